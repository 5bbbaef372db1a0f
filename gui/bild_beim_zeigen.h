#pragma once
// A picture of a label that may stand on a page not shown yet: decoding a sketch costs
// more than building the widgets of its page, so a hidden label gets a transparent
// picture of the file's size (read from the file's header) and the file itself when the
// label first shows. The page is laid out as with the picture itself.
#include <QString>

class QLabel;

// Sets the picture of the file on the label, at once when the label is visible, else
// when it shows. A file that cannot be read gives no picture, as QPixmap does.
void Bild_Beim_Zeigen(QLabel* label, const QString& datei);
