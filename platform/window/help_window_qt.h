#pragma once
// The environment's help for a person at the screen: one non-modal help window that
// shows the registered help file (HTML with one anchor per topic) at a topic.
#include <QRect>
#include <string>

class QTextBrowser;

// Installs the window as the handler of Helpview.
void Help_Window_Qt_Install();

// Shows the help file at the topic's anchor in the one help window (created on first
// use, raised afterwards); a topic without an anchor shows the start of the file.
// Returns the window.
QTextBrowser* Help_Window_Show(const std::string& file, const std::string& topic);

// Where a window of `size` opens: centred on `requester` (the window that asked; an
// empty rectangle centres it on the screen area) and moved inside `available`, the
// screen's area without panels. A window larger than that area keeps its top left
// corner inside it.
QRect Help_Window_Place(const QSize& size, const QRect& requester, const QRect& available);
