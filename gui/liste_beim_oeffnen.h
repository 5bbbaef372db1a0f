#pragma once
// A combo box given its font builds its drop-down list at once, only to hand the font
// on; the list takes the box's font anyway when it is first built. While a
// Liste_Beim_Oeffnen lives, the font of a combo box whose list is not built yet leaves
// the list unbuilt, so that a form's lists are built when they are first opened.
#include <QObject>

class QComboBox;

// Whether Qt has built the drop-down list of the box (a child it makes on first need).
bool Liste_Gebaut(const QComboBox* box);

class Liste_Beim_Oeffnen : public QObject {
public:
    Liste_Beim_Oeffnen();
    ~Liste_Beim_Oeffnen() override;
    Liste_Beim_Oeffnen(const Liste_Beim_Oeffnen&) = delete;
    Liste_Beim_Oeffnen& operator=(const Liste_Beim_Oeffnen&) = delete;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};
