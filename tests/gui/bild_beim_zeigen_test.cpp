// A sketch on a page not shown yet is read when the page shows; until then the label
// holds a transparent picture of the file's size, so the page is laid out as with it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include "bild_beim_zeigen.h"
#include "test_support.h"

namespace {

// A picture of one colour, written as PNG; returns its path.
QString Bild_Datei(const j7test::TempDir& dir, const char* name, QColor farbe, QSize groesse) {
    QImage bild(groesse, QImage::Format_ARGB32);
    bild.fill(farbe);
    const QString pfad = QString::fromStdString(dir.file(name));
    EXPECT_TRUE(bild.save(pfad, "PNG"));
    return pfad;
}

QRgb Mitte(const QLabel* label) {
    const QImage bild = label->pixmap(Qt::ReturnByValue).toImage();
    return bild.pixel(bild.width() / 2, bild.height() / 2);
}

struct Seite {
    QWidget fenster;
    QLabel* label = new QLabel;
    Seite() {
        auto* l = new QVBoxLayout(&fenster);
        l->addWidget(label);
    }
};

} // namespace

TEST(BildBeimZeigen, AHiddenLabelReadsTheFileWhenItShowsAndIsLaidOutAsWithIt) {
    j7test::TempDir dir;
    const QString rot = Bild_Datei(dir, "rot.png", Qt::red, QSize(37, 23));
    const QString blau = Bild_Datei(dir, "blau.png", Qt::blue, QSize(37, 23));

    QLabel mit_bild;
    mit_bild.setPixmap(QPixmap(blau));

    Seite s;
    Bild_Beim_Zeigen(s.label, rot);
    // The choice changes before the page is shown: the last file counts.
    Bild_Beim_Zeigen(s.label, blau);
    ASSERT_FALSE(s.label->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(s.label->pixmap(Qt::ReturnByValue).size(), QSize(37, 23));
    EXPECT_EQ(qAlpha(Mitte(s.label)), 0) << "read before the label shows";
    EXPECT_EQ(s.label->sizeHint(), mit_bild.sizeHint());

    s.fenster.show();
    EXPECT_EQ(Mitte(s.label), QColor(Qt::blue).rgba());

    // Shown, the next picture comes at once; hidden again, it waits for the show.
    Bild_Beim_Zeigen(s.label, rot);
    EXPECT_EQ(Mitte(s.label), QColor(Qt::red).rgba());
    s.fenster.hide();
    Bild_Beim_Zeigen(s.label, blau);
    EXPECT_EQ(qAlpha(Mitte(s.label)), 0);
    s.fenster.show();
    EXPECT_EQ(Mitte(s.label), QColor(Qt::blue).rgba());
}

TEST(BildBeimZeigen, AFileThatCannotBeReadGivesNoPictureShownOrNot) {
    j7test::TempDir dir;
    const QString fehlt = QString::fromStdString(dir.file("fehlt.png"));
    const QString rot = Bild_Datei(dir, "rot.png", Qt::red, QSize(5, 5));
    Seite s;
    Bild_Beim_Zeigen(s.label, rot);
    Bild_Beim_Zeigen(s.label, fehlt);
    EXPECT_TRUE(s.label->pixmap(Qt::ReturnByValue).isNull());
    s.fenster.show();
    // The earlier file waits no longer.
    EXPECT_TRUE(s.label->pixmap(Qt::ReturnByValue).isNull());
    Bild_Beim_Zeigen(s.label, fehlt);
    EXPECT_TRUE(s.label->pixmap(Qt::ReturnByValue).isNull());
}
