// The joint by keyboard: a list, the fastener tree or a group of radio buttons applies
// the entry the user settles on (Return, Space, a click, the focus leaving, an action
// that reads the form), not the entries the arrow keys pass on the way; and Tab walks
// the load table through every cell that can be used, the same road back with Backtab.
//
// The sample position: SPAX countersunk fully threaded screw d = 6 mm × 100 mm, plywood
// board on top, two rows 60 mm apart, the rows 40 mm from the joint edge, board 300 mm
// wide. Passing "SPAX benutzerdefiniert" (its user-defined screw is thicker) raised the
// edge distance to 48 mm and the board to 329 mm, and a bolt reached by the keys kept
// them; M20 on the way from M10 to M12 left its 80 / 60 / 441 mm.
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "fenster_hilfen.h"
#include "mainwindow47.h"
#include "platform_record.h"
#include "rmx_position.h"
#include "test_support.h"
#include "vm_seite.h"

namespace {

class KeyboardWalkTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

// What a way through the window leaves: the input file as a save then writes it, and
// the notes shown on the way.
struct Ergebnis {
    std::string datei;
    std::vector<std::string> hinweise;
};

// The sample position opened afresh on the fastener page, the step, then a save.
Ergebnis Weg(const j7test::RmxPosition& pos, const std::string& anfang,
             const std::function<void(MainWindow47&)>& schritt) {
    j7test::Daten_Zuruecksetzen();
    EXPECT_TRUE(j7test::Write_File(pos.inp(), anfang));
    MainWindow47 w;
    j7test::Aktiv_Zeigen(w);
    w.tabWidget->setCurrentIndex(1);
    j7test::Hinweise();
    Ergebnis e;
    schritt(w);
    e.hinweise = j7test::Hinweise();
    EXPECT_TRUE(QMetaObject::invokeMethod(&w, "fileSave"));
    e.datei = j7test::Read_File(pos.inp());
    return e;
}

QString Aktuell(const MainWindow47& w) {
    return w.tree_vm->currentItem() ? w.tree_vm->currentItem()->text(0) : QString();
}

// What the arrow keys must leave as it is while they pass the entries.
struct Stand {
    int a2, rand, breite;
    QString d;
};
Stand Stand_Von(const MainWindow47& w) {
    return {w.sb_Vm_a2->value(), w.sb_VM_rand->value(), w.sb_deck_b->value(), w.cob_vm_d->currentText()};
}
void Erwarte_Stand(const Stand& s, const MainWindow47& w) {
    const Stand jetzt = Stand_Von(w);
    EXPECT_EQ(jetzt.a2, s.a2);
    EXPECT_EQ(jetzt.rand, s.rand);
    EXPECT_EQ(jetzt.breite, s.breite);
    EXPECT_EQ(jetzt.d, s.d);
}

// The ways to settle on the entry the keys have marked in a list or tree.
struct Festlegen {
    const char* was;
    std::function<void(MainWindow47&, QWidget*)> tun;
};
const std::vector<Festlegen>& Festlegungen() {
    static const std::vector<Festlegen> wege = {
        {"Return", [](MainWindow47&, QWidget* liste) { QTest::keyClick(liste, Qt::Key_Return); }},
        {"Space", [](MainWindow47&, QWidget* liste) { QTest::keyClick(liste, Qt::Key_Space); }},
        {"Tab, the focus leaves", [](MainWindow47&, QWidget* liste) { QTest::keyClick(liste, Qt::Key_Tab); }},
        // The tool bar's keys leave the focus where it is: the save reads the form.
        {"Ctrl+S", [](MainWindow47&, QWidget* liste) { QTest::keySequence(liste, QKeySequence(QStringLiteral("Ctrl+S"))); }},
    };
    return wege;
}

} // namespace

// Down from "SPAX Senkkopf Vollgewinde" to "Bolzen" passes five items; the joint the
// user settles on is the one a click on "Bolzen" gives (d 10 mm, edge distance 40 mm,
// board 300 mm), byte for byte in the saved file, and no item passed says a word. The
// bolt's note names its diameter, the third of its list as 6 mm was of the screw's, and
// the length it has not.
TEST_F(KeyboardWalkTest, TheTreeAppliesTheKindTheUserSettlesOnNotTheKindsThatArePassed) {
    const std::string anfang = j7test::Read_File(pos.inp());
    const Ergebnis klick = Weg(pos, anfang, [](MainWindow47& w) { j7test::Klick(w, VM_BOLZEN); });
    EXPECT_EQ(klick.hinweise, std::vector<std::string>{"Die Eingabe \"Bolzen\" erfordert diese Änderungen:\n"
                                                        "Durchmesser d: 6.00 mm → 10.00 mm\n"
                                                        "Länge l: 100 mm → –"});

    std::vector<Festlegen> wege = Festlegungen();
    // A click on the item the keys have marked applies it as any click does.
    wege.push_back({"a click on the marked item", [](MainWindow47& w, QWidget*) { j7test::Klick(w, VM_BOLZEN); }});
    for (const Festlegen& f : wege) {
        SCOPED_TRACE(f.was);
        const Ergebnis tasten = Weg(pos, anfang, [&f](MainWindow47& w) {
            ASSERT_EQ(Aktuell(w), QStringLiteral("SPAX Senkkopf Vollgewinde"));
            const Stand vorher = Stand_Von(w);
            w.tree_vm->setFocus();
            for (int i = 0; i < 10 && Aktuell(w) != QStringLiteral("Bolzen"); ++i) {
                QTest::keyClick(w.tree_vm, Qt::Key_Down);
                EXPECT_TRUE(j7test::Hinweise().empty()) << Aktuell(w).toStdString();
                Erwarte_Stand(vorher, w);
                EXPECT_EQ(w.cob_vm_l->currentText(), QStringLiteral("100 mm"));
            }
            ASSERT_EQ(Aktuell(w), QStringLiteral("Bolzen"));
            f.tun(w, w.tree_vm);
            EXPECT_EQ(w.cob_vm_d->currentText(), QStringLiteral("10.00 mm"));
            EXPECT_EQ(w.sb_VM_rand->value(), 40);
            EXPECT_EQ(w.sb_deck_b->value(), 300);
        });
        EXPECT_EQ(tasten.hinweise, klick.hinweise);
        EXPECT_EQ(tasten.datei, klick.datei);
    }
}

// M10 → Down ×3 to M20 → Up ×2 to M12: the bolt is the M12 a click on it gives, with
// the spacings and the board width of an M12; M16 and M20 passed leave nothing.
TEST_F(KeyboardWalkTest, TheDiameterListAppliesTheDiameterTheUserSettlesOn) {
    const std::string anfang = j7test::Read_File(pos.inp());
    const auto bolzen = [](MainWindow47& w) {
        j7test::Klick(w, VM_BOLZEN);
        ASSERT_EQ(w.cob_vm_d->currentText(), QStringLiteral("10.00 mm"));
        j7test::Hinweise();
    };
    const Ergebnis klick = Weg(pos, anfang, [&bolzen](MainWindow47& w) {
        bolzen(w);
        w.cob_vm_d->setCurrentIndex(w.cob_vm_d->findText(QStringLiteral("12.00 mm")));
    });
    std::vector<Festlegen> wege = Festlegungen();
    // A click on the marked entry in the list opened.
    wege.push_back({"a click on the marked entry in the open list", [](MainWindow47&, QWidget* liste) {
                        auto* box = static_cast<QComboBox*>(liste);
                        box->showPopup();
                        QAbstractItemView* v = box->view();
                        ASSERT_TRUE(QTest::qWaitForWindowExposed(v->window()));
                        const QRect eintrag = v->visualRect(v->model()->index(box->currentIndex(), 0));
                        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, eintrag.center());
                        ASSERT_FALSE(v->isVisible());
                    }});
    for (const Festlegen& f : wege) {
        SCOPED_TRACE(f.was);
        const Ergebnis tasten = Weg(pos, anfang, [&f, &bolzen](MainWindow47& w) {
            bolzen(w);
            const Stand vorher = Stand_Von(w);
            w.cob_vm_d->setFocus();
            for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
                QTest::keyClick(w.cob_vm_d, k);
                EXPECT_TRUE(j7test::Hinweise().empty()) << w.cob_vm_d->currentText().toStdString();
                EXPECT_EQ(w.sb_Vm_a2->value(), vorher.a2);
                EXPECT_EQ(w.sb_VM_rand->value(), vorher.rand);
                EXPECT_EQ(w.sb_deck_b->value(), vorher.breite);
            }
            ASSERT_EQ(w.cob_vm_d->currentText(), QStringLiteral("12.00 mm"));
            f.tun(w, w.cob_vm_d);
            // Applied at once: the spacing along the joint (on its "min") is the M12's
            // a1 = (4 + |cos 0°|) d = 5 · 12 = 60 mm.
            EXPECT_EQ(w.sb_Vm_a1->value(), 60);
        });
        EXPECT_EQ(tasten.hinweise, klick.hinweise);
        EXPECT_EQ(tasten.datei, klick.datei);
    }
}

namespace {

using j7test::Knopf_Klick;

QString Fokus() {
    const QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QStringLiteral("(none)");
}

} // namespace

// A group of radio buttons is a list of its own: the arrow keys move the focus and the
// check from button to button, and the button the user settles on is applied as a click
// on it applies it. Before, every button passed was clicked on the way:
// - "oben" → Down ×4 → "SLOT" passed "beidseitig", whose note ("Länge l: 100 mm →
//   80 mm") popped up and took the next key, and "Vollgewinde", which put in the 45°
//   screw 8 × 120 mm; the SLOT joint kept that screw, a click on "SLOT" keeps 6 × 100.
// - "Sperrholz" → Down ×3 → "Stahlblech" passed "Nadelholz" (the SPAX screw's least
//   softwood board raised the 27 mm board to 30 mm) and "OSB" (at most 25 mm): the
//   steel plate was 25 mm thick, with a click it stays 27 mm.
// No note on the way, the window unmodified until the user settles; then the notes and
// the saved file of the click, and Tab goes on to the field a Tab after the click
// reaches (back on "oben", the board's material, which "SLOT" had greyed).
TEST_F(KeyboardWalkTest, ARadioGroupAppliesTheButtonTheUserSettlesOn) {
    const std::string anfang = j7test::Read_File(pos.inp());
    const struct {
        const char* was;
        QRadioButton* MainWindow47::*von;
        QRadioButton* MainWindow47::*ziel;
        Qt::Key taste;
    } gruppen[] = {
        {"connection type, oben to SLOT", &MainWindow47::rbDeckOben, &MainWindow47::rbSLOT, Qt::Key_Down},
        {"connection type, SLOT back to oben", &MainWindow47::rbSLOT, &MainWindow47::rbDeckOben, Qt::Key_Up},
        {"board material, Sperrholz to Stahlblech", &MainWindow47::rbDeckSperrholz, &MainWindow47::rbDeckStahl,
         Qt::Key_Down},
    };
    for (const auto& g : gruppen) {
        SCOPED_TRACE(g.was);
        // The group's first button chosen by a click, the notes of that step read.
        const auto anfangen = [&g](MainWindow47& w) {
            w.tabWidget->setCurrentIndex(0);
            Knopf_Klick(w.*g.von);
            ASSERT_TRUE((w.*g.von)->isChecked());
            j7test::Hinweise();
            w.setClean();
        };
        QString fokus_nach_klick;
        const Ergebnis klick = Weg(pos, anfang, [&](MainWindow47& w) {
            anfangen(w);
            Knopf_Klick(w.*g.ziel);
            ASSERT_TRUE((w.*g.ziel)->isChecked());
            QTest::keyClick(w.*g.ziel, Qt::Key_Tab);
            fokus_nach_klick = Fokus();
        });
        std::vector<Festlegen> wege = Festlegungen();
        wege.push_back({"a click on the checked button", [&g](MainWindow47& w, QWidget*) { Knopf_Klick(w.*g.ziel); }});
        for (const Festlegen& f : wege) {
            SCOPED_TRACE(f.was);
            const Ergebnis tasten = Weg(pos, anfang, [&](MainWindow47& w) {
                anfangen(w);
                const Stand vorher = Stand_Von(w);
                const QString laenge = w.cob_vm_l->currentText();
                const double dicke = w.sb_deck_t->value();
                (w.*g.von)->setFocus();
                for (int i = 0; i < 8 && QApplication::focusWidget() != w.*g.ziel; ++i) {
                    QTest::keyClick(QApplication::focusWidget(), g.taste);
                    EXPECT_TRUE(j7test::Hinweise().empty()) << Fokus().toStdString();
                    EXPECT_TRUE(static_cast<QAbstractButton*>(QApplication::focusWidget())->isChecked());
                    Erwarte_Stand(vorher, w);
                    EXPECT_EQ(w.cob_vm_l->currentText(), laenge);
                    EXPECT_EQ(w.sb_deck_t->value(), dicke);
                    EXPECT_FALSE(w.isWindowModified());
                }
                ASSERT_EQ(QApplication::focusWidget(), w.*g.ziel);
                f.tun(w, w.*g.ziel);
                EXPECT_TRUE((w.*g.ziel)->isChecked());
                if (QString::fromLatin1(f.was).startsWith(QLatin1String("Tab"))) {
                    EXPECT_EQ(Fokus().toStdString(), fokus_nach_klick.toStdString());
                }
            });
            EXPECT_EQ(tasten.hinweise, klick.hinweise);
            EXPECT_EQ(tasten.datei, klick.datei);
        }
    }
}

// Esc takes the mark back to the entry applied: the joint is the one the window opened
// with, the tree shows its kind again and the connection types their button; leaving
// the tree or the group then applies nothing.
TEST_F(KeyboardWalkTest, EscTakesTheMarkBackToTheItemApplied) {
    const std::string anfang = j7test::Read_File(pos.inp());
    const Ergebnis ohne = Weg(pos, anfang, [](MainWindow47&) {});
    const struct {
        const char* was;
        std::function<QWidget*(MainWindow47&)> anfang;  // where the keys start
        std::function<QString(const MainWindow47&)> zeigt;
    } faelle[] = {
        {"fastener tree", [](MainWindow47& w) -> QWidget* { return w.tree_vm; }, Aktuell},
        {"connection types",
         [](MainWindow47& w) -> QWidget* {
             w.tabWidget->setCurrentIndex(0);
             return w.rbDeckOben;
         },
         [](const MainWindow47& w) {
             for (const QRadioButton* b : w.groupBox->findChildren<QRadioButton*>())
                 if (b->isChecked()) return b->objectName();
             return QString();
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const Ergebnis esc = Weg(pos, anfang, [&f](MainWindow47& w) {
            f.anfang(w)->setFocus();
            const QString vorher = f.zeigt(w);
            for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            ASSERT_NE(f.zeigt(w), vorher);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(f.zeigt(w), vorher);
            // Leaving applies nothing now.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(f.zeigt(w), vorher);
            EXPECT_FALSE(w.isWindowModified());
        });
        EXPECT_EQ(esc.datei, ohne.datei);
        EXPECT_TRUE(esc.hinweise.empty());
    }
}

// Tab walks the load table column by column through every cell that can be used (the
// load cases' boxes, then each force and the comment of the active load cases), from
// the field before it to the field after it, and Backtab the same road back; a number
// typed on the road is taken as a typed number is in any field. The sample's load cases
// 4 and 6 (rows 3 and 5) are off: their value cells are greyed.
TEST_F(KeyboardWalkTest, TabWalksTheLoadTableThroughEveryUsableCellAndBacktabTheSameRoadBack) {
    MainWindow47 w;
    j7test::Aktiv_Zeigen(w);
    w.tabWidget->setCurrentIndex(2);
    QTreeView* tabelle = w.tv_schnittgroessen;
    using Zelle = std::pair<int, int>;
    std::vector<Zelle> erwartet;
    for (int r = 0; r < 6; ++r) erwartet.push_back({r, 0});
    for (int c = 1; c <= 5; ++c)
        for (int r : {0, 1, 2, 4}) erwartet.push_back({r, c});

    // The focus is in the table while the table or a cell's editor has it.
    const auto in_tabelle = [tabelle] {
        const QWidget* f = QApplication::focusWidget();
        return f && (f == tabelle || tabelle->isAncestorOf(f));
    };
    const auto zelle = [tabelle] { return Zelle{tabelle->currentIndex().row(), tabelle->currentIndex().column()}; };
    const auto gehen = [&](QWidget* von, Qt::Key taste) {
        std::vector<Zelle> weg;
        QTest::keyClick(von, taste);
        for (int i = 0; i < 100 && in_tabelle(); ++i) {
            weg.push_back(zelle());
            QTest::keyClick(QApplication::focusWidget(), taste);
        }
        return weg;
    };

    // A click somewhere first: Tab enters at the first cell, Backtab at the last.
    tabelle->setCurrentIndex(tabelle->model()->index(2, 3));
    QWidget* davor = tabelle->previousInFocusChain();
    while (!(davor->focusPolicy() & Qt::TabFocus) || !davor->isVisible()) davor = davor->previousInFocusChain();
    davor->setFocus();
    const std::vector<Zelle> vor = gehen(davor, Qt::Key_Tab);
    EXPECT_EQ(vor, erwartet);
    EXPECT_EQ(QApplication::focusWidget(), w.cb_Schnee_gt_1000NN);

    tabelle->setCurrentIndex(tabelle->model()->index(1, 1));
    const std::vector<Zelle> zurueck = gehen(w.cb_Schnee_gt_1000NN, Qt::Key_Backtab);
    EXPECT_EQ(zurueck, std::vector<Zelle>(erwartet.rbegin(), erwartet.rend()));
    EXPECT_EQ(QApplication::focusWidget(), davor);
    EXPECT_FALSE(w.isWindowModified());

    // n_yy,k of load case 2 reached by Tab: "12,5" typed and Tab is 12.5 kN/m.
    davor->setFocus();
    QTest::keyClick(davor, Qt::Key_Tab);
    for (int i = 0; i < 100 && zelle() != Zelle{1, 1}; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(zelle(), (Zelle{1, 1}));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12,5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(zelle(), (Zelle{2, 1}));
    EXPECT_DOUBLE_EQ(tabelle->model()->index(1, 1).data(Qt::EditRole).toDouble(), 12.5);
    EXPECT_TRUE(w.isWindowModified());
}

// Every key moves the mark as the plain arrows do, whatever modifier it carries, and
// after Esc as before it; Return or Tab then applies the entry marked, and the joint is
// the one a click on that entry gives, byte for byte in the saved file:
// - Alt+Down in the fastener tree applied the next kind at once ("SPAX benutzerdefiniert":
//   its thicker screw raised the edge distance to 48 mm and the board to 329 mm); Ctrl
//   and Shift with the arrow mark as the arrow does.
// - Alt+Down in the board material applied "Nadelholz" at once (the 27 mm board became
//   30 mm, the least softwood board of the SPAX screw).
// - Alt+Up and Ctrl+End in the diameter list applied their diameter at once.
// - After Esc in the board material (Down, Down, Esc) the arrows moved only the focus
//   frame, from "OSB" where the marked button had stood, and Tab applied nothing: the
//   joint stayed plywood where the user had marked "Nadelholz".
TEST_F(KeyboardWalkTest, EveryKeyMarksAsTheArrowsDoBeforeAndAfterEsc) {
    const std::string anfang = j7test::Read_File(pos.inp());
    using Taste = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    const auto baum = [](MainWindow47& w) -> QWidget* {
        w.tabWidget->setCurrentIndex(1);
        return w.tree_vm;
    };
    const auto material = [](MainWindow47& w) -> QWidget* {
        w.tabWidget->setCurrentIndex(0);
        return w.rbDeckSperrholz;
    };
    const auto durchmesser = [](MainWindow47& w) -> QWidget* {
        w.tabWidget->setCurrentIndex(1);
        return w.cob_vm_d;
    };
    const auto spax_benutzer = [](MainWindow47& w) { j7test::Klick(w, VM_SPAX_BENUTZER); };
    const auto d_waehlen = [](const char* d) {
        return [d](MainWindow47& w) { w.cob_vm_d->setCurrentIndex(w.cob_vm_d->findText(QString::fromLatin1(d))); };
    };
    const auto nadelholz = [](MainWindow47& w) {
        w.tabWidget->setCurrentIndex(0);
        Knopf_Klick(w.rbDeckNH);
    };
    const struct {
        const char* was;
        std::function<QWidget*(MainWindow47&)> anfang;
        std::vector<Taste> tasten;
        Qt::Key festlegen;
        std::function<void(MainWindow47&)> klick;  // the click on the entry the keys reach
    } faelle[] = {
        {"tree, Alt+Down", baum, {{Qt::Key_Down, Qt::AltModifier}}, Qt::Key_Return, spax_benutzer},
        {"tree, Ctrl+Down", baum, {{Qt::Key_Down, Qt::ControlModifier}}, Qt::Key_Return, spax_benutzer},
        {"tree, Shift+Down", baum, {{Qt::Key_Down, Qt::ShiftModifier}}, Qt::Key_Tab, spax_benutzer},
        // In a list Alt+Up moved to the entry above and Ctrl+End to the last one at once
        // (Alt+Down opens the list); of the sample's diameters 4.50, 5.00, 6.00, 8.00 and
        // 10.00 mm the last is greyed (a screw through the board on top ends in the
        // panel, l <= (150 - 27) + 27 = 150 mm, and the 10 mm screw's shortest is 200 mm),
        // so Ctrl+End reaches 8.00 mm.
        {"diameter list, Alt+Up", durchmesser, {{Qt::Key_Up, Qt::AltModifier}}, Qt::Key_Return, d_waehlen("5.00 mm")},
        {"diameter list, Ctrl+End", durchmesser, {{Qt::Key_End, Qt::ControlModifier}}, Qt::Key_Tab,
         d_waehlen("8.00 mm")},
        {"board material, Alt+Down", material, {{Qt::Key_Down, Qt::AltModifier}}, Qt::Key_Return, nadelholz},
        {"board material, Ctrl+Down", material, {{Qt::Key_Down, Qt::ControlModifier}}, Qt::Key_Tab, nadelholz},
        {"board material, Down after Esc",
         material,
         {{Qt::Key_Down, Qt::NoModifier},
          {Qt::Key_Down, Qt::NoModifier},
          {Qt::Key_Escape, Qt::NoModifier},
          {Qt::Key_Down, Qt::NoModifier}},
         Qt::Key_Tab,
         nadelholz},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const Ergebnis klick = Weg(pos, anfang, f.klick);
        const Ergebnis tasten = Weg(pos, anfang, [&f](MainWindow47& w) {
            QWidget* anfang = f.anfang(w);
            anfang->setFocus();
            ASSERT_TRUE(anfang->hasFocus());
            // What the entry applied would change: the spacings, the board, the lengths.
            const Stand vorher = Stand_Von(w);
            const double dicke = w.sb_deck_t->value();
            const QString laenge = w.cob_vm_l->currentText();
            for (const Taste& t : f.tasten) {
                QTest::keyClick(QApplication::focusWidget(), t.first, t.second);
                EXPECT_TRUE(j7test::Hinweise().empty());
                EXPECT_EQ(w.sb_Vm_a2->value(), vorher.a2);
                EXPECT_EQ(w.sb_VM_rand->value(), vorher.rand);
                EXPECT_EQ(w.sb_deck_b->value(), vorher.breite);
                EXPECT_EQ(w.cob_vm_l->currentText(), laenge);
                EXPECT_EQ(w.sb_deck_t->value(), dicke);
                EXPECT_FALSE(w.isWindowModified());
                // Esc takes the mark back, and the focus with it: the next arrow moves on
                // from the entry applied.
                if (t.first == Qt::Key_Escape) {
                    EXPECT_EQ(QApplication::focusWidget(), anfang);
                }
            }
            QTest::keyClick(QApplication::focusWidget(), f.festlegen);
        });
        EXPECT_EQ(tasten.hinweise, klick.hinweise);
        EXPECT_EQ(tasten.datei, klick.datei);
        EXPECT_NE(tasten.datei, anfang);
    }
}
