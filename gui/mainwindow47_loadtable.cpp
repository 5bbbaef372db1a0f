// Load table: one checkable row per load case with the forces the joint can carry.
#include <QStandardItemModel>
#include <QTreeWidget>
#include <cmath>

#include "app/fram52_data.h"
#include "app/fram52_names.h"
#include "lastzellen.h"
#include "mainwindow47.h"
#include "qlabelheader.h"
#include "spinboxdelegate.h"
#include "typed_text_hint_qt.h"

namespace {

constexpr int SPALTEN = 6;
constexpr int ZEILE_NUTZLASTEN = 2;   // the imposed load's row
constexpr int KLED_MITTEL = 2;        // load-duration class "mittel"
constexpr int ROLLE_LASTART = Qt::UserRole + 1;
constexpr double KRAFT_NULL = 0.0001; // forces of this size or less count as none
constexpr double KRAFT_MAX = 9999.0;

struct Titel {
    const char* text;
    const char* tooltip;
    Qt::Alignment ausrichtung;
};

const Titel TITEL[SPALTEN] = {
    {"<html><head/><body><p><span style=\" font-size:12pt; font-weight:600;\">Lastart</span></p></body></html>",
     "", Qt::AlignCenter},
    {"<html><head/><body><p><span style=\" font-size:12pt; font-weight:600;\">n</span><span style=\" "
     "font-size:12pt; font-weight:600; vertical-align:sub;\">yy,k</span></p></body></html>",
     "Fugennormalkraft", Qt::AlignRight},
    {"<html><head/><body><p><span style=\" font-size:12pt; font-weight:600;\">q</span><span style=\" "
     "font-size:12pt; font-weight:600; vertical-align:sub;\">y,k</span></p></body></html>",
     "Querkraft aus Plattenwirkung", Qt::AlignRight},
    {"<html><head/><body><p><span style=\" font-size:12pt; font-weight:600;\">n</span><span style=\" "
     "font-size:12pt; font-weight:600; vertical-align:sub;\">xy,k</span></p></body></html>",
     "Querkraft aus Scheibenwirkung", Qt::AlignRight},
    {"<html><head/><body><p><span style=\" font-size:12pt; font-weight:600;\">m</span><span style=\" "
     "font-size:12pt; font-weight:600; vertical-align:sub;\">yy,k</span></p></body></html>",
     "Moment aus Plattenwirkung", Qt::AlignRight},
    {"<html><head/><body><p><span style=\" font-size:12pt; font-weight:600;\">Kommentar</span></p></body></html>",
     "beliebiger Text", Qt::AlignCenter},
};

// A value as the table writes it: fixed, 3 decimals, "." in every locale.
QString Kraft_Text(double wert) { return QString::number(wert, 'f', 3); }

// The force of a value cell; an emptied cell holds none.
double Zellen_Kraft(const QStandardItem* zelle) {
    bool ok = false;
    const double wert = zelle->data(Qt::EditRole).toDouble(&ok);
    return ok ? wert : 0.0;
}

// An int of an item's data; 0 when the value is no int.
int Als_Int(const QVariant& wert) {
    bool ok = false;
    const int n = wert.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

void MainWindow47::init_schnittgroessen() {
    ml_schnittgroessen = new QStandardItemModel(0, SPALTEN, this);
    tv_schnittgroessen->setModel(ml_schnittgroessen);

    auto* header = new QLabelHeader(Qt::Horizontal, tv_schnittgroessen);
    for (const Titel& t : TITEL)
        header->addSectionLabel(QString::fromUtf8(t.text), QString::fromUtf8(t.tooltip), t.ausrichtung);
    header->setSectionResizeMode(QHeaderView::Interactive);
    tv_schnittgroessen->setHeader(header);

    for (int i = 0; i < 4; ++i) {
        const double minimum = i == 3 ? -KRAFT_MAX : 0.0;
        spinDelegates[i] = new SpinBoxDelegate(this, Daten.druck.nachkommastellen, minimum, KRAFT_MAX, 1.0);
        tv_schnittgroessen->setItemDelegateForColumn(i + 1, spinDelegates[i]);
    }
    // The comment: the input file keeps it as a blank-free token.
    tv_schnittgroessen->setItemDelegateForColumn(SPALTEN - 1, new Typed_Text_Delegate(this, Text_Field::Token));
}

void MainWindow47::newLast(int aktiv, int typ, double N, double Vs, double Vp, double M, QString name) {
    auto* art = new QStandardItem(Lastart_Name(typ));
    art->setData(typ, ROLLE_LASTART);
    art->setCheckable(true);
    art->setEditable(false);
    art->setCheckState(aktiv != 0 ? Qt::Checked : Qt::Unchecked);
    art->setData(int(Qt::AlignLeft), Qt::TextAlignmentRole);

    QList<QStandardItem*> zeile{art};
    for (double wert : {N, Vs, Vp, M}) zeile << new QStandardItem(Kraft_Text(wert));
    zeile << new QStandardItem(name);
    const bool an = Als_Int(art->data(Qt::CheckStateRole)) != 0;
    for (int c = 1; c < zeile.size(); ++c) zeile[c]->setEnabled(an);

    ml_schnittgroessen->appendRow(zeile);
    if (!lastzeilen_werden_gefuellt) lastspalten_messen();
}

void MainWindow47::lastspalten_messen() {
    for (int c = 0; c < ml_schnittgroessen->columnCount(); ++c) tv_schnittgroessen->resizeColumnToContents(c);
}

bool MainWindow47::check_last_myy_nyy() {
    for (int r = 0; r < ml_schnittgroessen->rowCount(); ++r) {
        if (!lastzeile_aktiv(r)) continue;
        for (int c : {1, 4}) {
            const QStandardItem* kraft = ml_schnittgroessen->item(r, c);
            if (kraft && std::fabs(kraft->data(Qt::EditRole).toDouble()) > KRAFT_NULL) return true;
        }
    }
    return false;
}

void MainWindow47::ml_schnittgroessen_click(QStandardItem* item) {
    if (!item) return;
    // Enabling cells changes their items: that is the program's doing, no input.
    Eigene_Aenderung eigene(this);
    const int r = item->row();
    const QStandardItem* lastfall = ml_schnittgroessen->item(r, 0);
    const Regel_Lauf regel_lauf(this, lastfall ? lastfall->text() : QString());
    const bool aktiv = lastzeile_aktiv(r);
    const int typ = get_verbindungstyp();
    const bool nadelholz = rbDeckNH->isChecked();
    const int art = aktuelle_vm_art();
    for (int c = 1; c < ml_schnittgroessen->columnCount(); ++c)
        if (QStandardItem* zelle = ml_schnittgroessen->item(r, c))
            zelle->setEnabled(Lastzelle_Editierbar(typ, nadelholz, art, aktiv, c, Zellen_Kraft(zelle)));
    // Loads across the joint load the panels' edges: their edge distance, and with it
    // the rows' least distance from the joint and the board's least width, follow; on a
    // metal plate they bear across the fasteners along the joint, whose least spacing
    // follows as well.
    set_min_a1();
    set_min_DeckB();
    set_VM_rand();
}

void MainWindow47::tv_schnittgroessen_enableColumn(int col, bool sw) {
    if (sw) tv_schnittgroessen_enableColumn_checked(col);
    else tv_schnittgroessen_disableColumn(col);
}

void MainWindow47::tv_schnittgroessen_enableColumn_checked(int col) {
    Eigene_Aenderung regel(this);
    for (int r = 0; r < ml_schnittgroessen->rowCount(); ++r)
        if (QStandardItem* zelle = ml_schnittgroessen->item(r, col)) zelle->setEnabled(lastzeile_aktiv(r));
}

void MainWindow47::tv_schnittgroessen_disableColumn(int col) {
    Eigene_Aenderung regel(this);
    // A force the connection does not carry stays open to be cleared in an active row:
    // the calculation refuses the joint with it.
    for (int r = 0; r < ml_schnittgroessen->rowCount(); ++r)
        if (QStandardItem* zelle = ml_schnittgroessen->item(r, col))
            zelle->setEnabled(lastzeile_aktiv(r) && Lastzelle_Haelt_Kraft(Zellen_Kraft(zelle)));
}

void MainWindow47::set_kled_nutzlast_auto() {
    const QStandardItem* nutzlasten = ml_schnittgroessen->item(ZEILE_NUTZLASTEN, 0);
    if (!nutzlasten) return;
    Eigene_Aenderung regel(this);
    const bool aktiv = Als_Int(nutzlasten->data(Qt::CheckStateRole)) != 0;
    cb_kled_nutzlast_auto->setEnabled(aktiv);
    cob_kled_nutzlast->setEnabled(aktiv);
    if (!aktiv) return;
    const bool automatisch = cb_kled_nutzlast_auto->isChecked();
    cob_kled_nutzlast->setEnabled(!automatisch);
    if (automatisch) cob_kled_nutzlast->setCurrentIndex(cob_kled_nutzlast->findData(KLED_MITTEL));
}

bool MainWindow47::lastzeile_aktiv(int row) const {
    const QStandardItem* art = ml_schnittgroessen->item(row, 0);
    return art && Als_Int(art->data(Qt::CheckStateRole)) != 0;
}

int MainWindow47::aktuelle_vm_art() const {
    const QTreeWidgetItem* item = tree_vm->currentItem();
    return item ? Als_Int(item->data(0, Qt::UserRole)) : 0;
}
