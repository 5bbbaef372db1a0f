#pragma once
// The environment's help for a person at the screen: one non-modal help window that
// shows the registered help file (HTML with one anchor per topic) at a topic.
#include <string>

class QTextBrowser;

// Installs the window as the handler of Helpview.
void Help_Window_Qt_Install();

// Shows the help file at the topic's anchor in the one help window (created on first
// use, raised afterwards); a topic without an anchor shows the start of the file.
// Returns the window.
QTextBrowser* Help_Window_Show(const std::string& file, const std::string& topic);

