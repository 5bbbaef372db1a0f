/*
 * Edits a cross-laminated timber layup on a working copy and reads and writes such layups as text
 * bodies for a template store. Control runs in a circle: initSettings puts the working copy into
 * the widgets and rebuilds the layer table, the user edits, and storedata reads the widgets back
 * into the copy. The store works on that same copy, so storedata has to run before the store is
 * shown and initSettings after it has loaded something. The caller's record is read in the
 * constructor and written only at the end of a successful accept. Materials, grades and directions
 * stand in the table as names and are translated back to codes on storing.
 */
#include "matfreibsphdialog.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/ctext_convert.h"
#include "bereich_filter.h"
#include "app/fram52_file_format.h"
#include "app/fram52_names.h"
#include "catalogues/mat_names.h"
#include "clt/clt_section.h"
#include "comboboxdelegate.h"
#include "foundation/ttool_strings.h"
#include "helpview.h"
#include "typed_text_hint_qt.h"
#include "spinboxdelegate.h"
#include "ui_matfreibsphdialog.h"
#include "vrs_datastoragemanager.h"

namespace {

// Column numbers, passed straight to the table calls. The order matters: new_schicht creates items
// from HOLZART to DICKE and gives PAPIERKORB a cell widget instead.
enum Spalte : int { HOLZART = 0, GUETE = 1, AUSRICHTUNG = 2, DICKE = 3, PAPIERKORB = 4 };

// Format 2 adds the adhesive flag, the rolling shear strength and the charring rate in a
// line behind the layers, where a reader of format 1 stops.
constexpr int VORLAGE_VERSION = 2;
constexpr int VORLAGE_MIT_ZUSATZ = 2;
// Material codes run from 0 to 3. A further material also needs its grade list and a case in
// guete_liste.
constexpr int MATERIALIEN_AUFBAU = 4;            // softwood, hardwood, glulam EC, glulam DIN
// An index into the grade list of material 0, so it has to stay below that list's length of 12.
constexpr int NEUE_LAGE_GUETE = 5;
constexpr double NEUE_LAGE_DICKE = 40.0;  // mm
constexpr int ZEILEN_HOEHE = 20;
// The message in accept spells out the 3, so both change together.
constexpr int MINDEST_SCHICHTEN = 3;
constexpr double FESTIGKEIT_MIN = 0.01;  // N/mm², the smallest the boxes show

QString Material_Name(int material) { return QString::fromLatin1(Mat_Name(material, -1)); }
QString Guete_Name(int material, int guete) { return QString::fromLatin1(Mat_Guete_Name(material, guete)); }

// The position of a name in the list is its grade code, because storedata turns a name back into a
// code with indexOf. The list therefore starts at grade 0 and leaves no gaps.
QStringList Guete_Namen(int material, int anzahl) {
    QStringList namen;
    for (int i = 0; i < anzahl; ++i) namen << Guete_Name(material, i);
    return namen;
}

// Keeps every loop over the layers inside the array, whatever count the record holds: -1 counts as
// 0, and a count above the maximum as the maximum.
int Schichten(const CLT_LAYUP& a) { return std::clamp(a.n_schichten, 0, CLT_MAX_SCHICHTEN); }

// ---- body of a store entry ----

bool Ist_Leerraum(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The next blank-free token, of which the first `max` bytes are kept. False when the
// file ends before a token.
bool Token_Lesen(FILE* f, char* ziel, std::size_t max) {
    // An int, not a char, so that EOF stays distinct from every byte value, including the high
    // bytes used as placeholders in names.
    int c;
    while ((c = std::getc(f)) != EOF && Ist_Leerraum(c)) {
    }
    if (c == EOF) return false;
    std::size_t n = 0;
    // Bytes beyond max are still consumed, only not kept. Otherwise the rest of an over-long name
    // would be taken for the next number.
    for (; c != EOF && !Ist_Leerraum(c); c = std::getc(f))
        if (n < max) ziel[n++] = static_cast<char>(c);
    // With a full token n equals max here, so the buffer needs max + 1 bytes.
    ziel[n] = '\0';
    return true;
}

// Both overloads report a missing or malformed number as false; at the end of the file fscanf
// returns EOF, which is not 1 either.
bool Zahl(FILE* f, int* wert) { return std::fscanf(f, " %d", wert) == 1; }
// The %lf conversion also accepts "nan" and "inf", so the finite check is what keeps them out of a
// layup.
bool Zahl(FILE* f, double* wert) { return std::fscanf(f, " %lf", wert) == 1 && std::isfinite(*wert); }

} // namespace

// The order of the fields is the format: read_bsph_aufbau takes them by position, so a change here
// needs the same change there.
void write_bsph_aufbau(FILE* f, CLT_LAYUP* aufbau) {
    if (!f || !aufbau) return;
    const int n = Schichten(*aufbau);
    std::fprintf(f, " %d\n", VORLAGE_VERSION);
    // The name has to go out as a single blank-free token, since the reader ends it at the first
    // blank.
    std::fprintf(f, " %s\n", fram52_datei::Text_Token(aufbau->name, fram52_datei::AUFBAU_NAME_MAX).c_str());
    // The count written is the clamped one, so it matches the number of layer lines that follow.
    // %lf writes six decimals: 40 mm becomes 40.000000.
    std::fprintf(f, " %d  %lf  %lf %d\n", aufbau->schmal_verleimt, aufbau->f_v, aufbau->f_tor, n);
    for (int i = 0; i < n; ++i) {
        const CLT_LAYER& s = aufbau->schicht[i];
        std::fprintf(f, " %d  %d %d  %lf\n", s.richtung, s.mat_typ, s.mat_guete, s.d);
    }
    std::fprintf(f, " %d  %lf  %lf\n", aufbau->klebstoff, aufbau->f_r, aufbau->beta);
}

int read_bsph_aufbau(FILE* f, CLT_LAYUP* aufbau, bool* vollstaendig) {
    if (!f || !aufbau) return 0;
    // Read into a copy: a damaged body leaves the layup as it was.
    CLT_LAYUP gelesen = *aufbau;
    // A version above 2 is read like format 2, and whatever follows the known values is left
    // unread.
    int version = 0;
    char name[fram52_datei::AUFBAU_NAME_MAX + 1];
    if (!Zahl(f, &version) || !Token_Lesen(f, name, fram52_datei::AUFBAU_NAME_MAX)) return 0;
    // Turns the placeholder bytes back into blanks and line ends, in place, before the name goes
    // into the copy.
    fram52_datei::Token_Text(name);
    Copy_String_Bounded(gelesen.name, name, sizeof gelesen.name);
    if (!Zahl(f, &gelesen.schmal_verleimt) || !Zahl(f, &gelesen.f_v) || !Zahl(f, &gelesen.f_tor) ||
        !Zahl(f, &gelesen.n_schichten))
        return 0;
    // Checked before the loop, because the count comes from the file and indexes a fixed array.
    if (gelesen.n_schichten < 0 || gelesen.n_schichten > CLT_MAX_SCHICHTEN) return 0;
    for (int i = 0; i < gelesen.n_schichten; ++i) {
        CLT_LAYER& s = gelesen.schicht[i];
        if (!Zahl(f, &s.richtung) || !Zahl(f, &s.mat_typ) || !Zahl(f, &s.mat_guete) || !Zahl(f, &s.d)) return 0;
    }
    // For format 1 the three extra values are not read, so the copy keeps those of the layup
    // passed in.
    const bool zusatz = version >= VORLAGE_MIT_ZUSATZ;
    if (zusatz && (!Zahl(f, &gelesen.klebstoff) || !Zahl(f, &gelesen.f_r) || !Zahl(f, &gelesen.beta))) return 0;
    *aufbau = gelesen;
    // Set only on success; after a return of 0 the caller's flag still has its earlier value.
    if (vollstaendig) *vollstaendig = zusatz;
    return 1;
}

// The record must exist and outlive the dialog: it is copied here at once, and accept writes
// through the stored pointer later.
MatfreiBsphDialog::MatfreiBsphDialog(QWidget* parent, CLT_LAYUP* aufbau)
    : QDialog(parent), ui(new Ui_MatfreiBsphDialog), aufbau(aufbau), arbeit(*aufbau) {
    ui->setupUi(this);
    // The record holds a name of 255 bytes, one byte per character; the files keep it as a
    // blank-free token, and the field says at once what of a typed name they cannot keep.
    ui->name->setMaxLength(static_cast<int>(fram52_datei::AUFBAU_NAME_MAX));
    Watch_Typed_Text(ui->name, Text_Field::Token);

    // Filled in code order, so the index of a name is the material code, as with the grade lists
    // below.
    for (int k = 0; k < MATERIALIEN_AUFBAU; ++k) material_liste << Material_Name(k);
    guete_liste_0 = Guete_Namen(0, 12);
    guete_liste_1 = Guete_Namen(1, 8);
    guete_liste_3 = Guete_Namen(3, 8);
    guete_liste_2 = Guete_Namen(2, 14);

    const struct {
        QDialogButtonBox::StandardButton knopf;
        const char* bild;
    } knoepfe[] = {{QDialogButtonBox::Ok, ":/images/images/kelm_ok.png"},
                   {QDialogButtonBox::Help, ":/images/images/kelm_hilfe.png"},
                   {QDialogButtonBox::Cancel, ":/images/images/kelm_abbruch.png"}};
    for (const auto& k : knoepfe) {
        QPushButton* b = ui->buttonBox->button(k.knopf);
        b->setText(QString());
        b->setFlat(true);
        b->setIconSize(QSize(30, 28));
        QIcon icon;
        icon.addFile(QString::fromLatin1(k.bild), QSize(), QIcon::Normal, QIcon::Off);
        b->setIcon(icon);
    }

    // The two callbacks capture nothing and get the dialog back as an untyped pointer. Loading
    // goes through vorlage_lesen, which also notes whether the entry was complete; saving writes
    // the working copy directly.
    vorlagen = new VRS_DataStorageManager(
        BSPH_VORLAGEN_KEY, "Brettsperrholz", this,
        [](FILE* f, void* o) { return static_cast<MatfreiBsphDialog*>(o)->vorlage_lesen(f); },
        [](FILE* f, void* o) { write_bsph_aufbau(f, &static_cast<MatfreiBsphDialog*>(o)->arbeit); });
    vorlagen->setWindowFlags(vorlagen->windowFlags() | Qt::Window);
    // Three slots hang on this click and run in the order they are connected: the widgets go into
    // the working copy, the name is proposed, then the store appears. Showing the store first
    // would let it save a stale copy. It also means that values an older entry lacks stay as the
    // dialog showed them.
    connect(ui->pb_bibliothek, &QPushButton::clicked, this, &MatfreiBsphDialog::storedata);
    // The store proposes the layup's name to save it under.
    connect(ui->pb_bibliothek, &QPushButton::clicked, this,
            [this] { vorlagen->Namen_Vorschlagen(ui->name->text()); });
    // show returns at once, so the result of the store arrives later through its accepted signal,
    // connected below.
    connect(ui->pb_bibliothek, &QPushButton::clicked, vorlagen, &QWidget::show);

    QTableWidget* t = ui->table_schicht;
    QHeaderView* kopf = t->horizontalHeader();
    kopf->setSectionResizeMode(HOLZART, QHeaderView::Stretch);
    t->setHorizontalHeaderLabels({QStringLiteral("Holzart"), QStringLiteral("  Holzgüte  "),
                                  QStringLiteral(" Ausrichtung "), QStringLiteral(" d [mm] "), QString()});
    kopf->setSectionResizeMode(HOLZART, QHeaderView::Stretch);
    for (int s = GUETE; s <= PAPIERKORB; ++s) kopf->setSectionResizeMode(s, QHeaderView::ResizeToContents);

    auto* material_delegate = new ComboBoxDelegate(this, 2, t);
    guete_delegate_0 = new ComboBoxDelegate(this, 3, t);
    guete_delegate_1 = new ComboBoxDelegate(this, 4, t);
    guete_delegate_3 = new ComboBoxDelegate(this, 5, t);
    guete_delegate_2 = new ComboBoxDelegate(this, 6, t);
    auto* richtung_delegate = new ComboBoxDelegate(this, 1, nullptr);
    auto* dicke_delegate = new SpinBoxDelegate(this, 1, 4, 99, 1);
    t->setItemDelegateForColumn(HOLZART, material_delegate);
    t->setItemDelegateForColumn(GUETE, guete_delegate_0);
    t->setItemDelegateForColumn(AUSRICHTUNG, richtung_delegate);
    t->setItemDelegateForColumn(DICKE, dicke_delegate);

    // A strength of 0 would divide the calculation by zero: the boxes refuse it with
    // their range message, as every box of the main window does.
    for (QDoubleSpinBox* festigkeit :
         {ui->sb_schubfestigkeit, ui->sb_rollschubfestigkeit, ui->sb_torsionsschubfestigkeit})
        festigkeit->setMinimum(FESTIGKEIT_MIN);
    (new Bereich_Filter(this))->Ueberwachen(this);

    // Runs after the minimums are set, so a strength of 0 in the record appears as 0.01, and
    // storedata then stores 0.01. It also runs before cellChanged is connected, so filling the
    // table here does not recompute the sum for every cell.
    initSettings();

    connect(ui->pb_new_lage, &QPushButton::clicked, this, &MatfreiBsphDialog::new_schicht);
    connect(t, &QTableWidget::cellClicked, this, &MatfreiBsphDialog::delSchicht);
    connect(t, &QTableWidget::cellChanged, this, &MatfreiBsphDialog::cal_summe_d);
    kopf->setStyleSheet(QStringLiteral("QHeaderView { font-size: 10pt; }"));
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, &MatfreiBsphDialog::show_helpview);
    // initSettings has to be connected before fehlende_werte_nennen, whose message quotes the
    // texts of the widgets and would otherwise show the values from before the load.
    connect(vorlagen, &QDialog::accepted, this, &MatfreiBsphDialog::initSettings);
    connect(vorlagen, &QDialog::accepted, this, &MatfreiBsphDialog::fehlende_werte_nennen);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &MatfreiBsphDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &MatfreiBsphDialog::reject);
}

MatfreiBsphDialog::~MatfreiBsphDialog() {
    delete vorlagen;
    delete ui;
}

// Has an effect only while the working copy has no layers and the product has some, so an existing
// layup is not overwritten. The whole record is taken over, including values without a widget;
// storedata later reduces it to the inputs.
void MatfreiBsphDialog::vorlage(const CLT_LAYUP& produkt) {
    if (Schichten(arbeit) > 0 || Schichten(produkt) == 0) return;
    // The layers and values come from the product; the name is the user's own layup's,
    // which is no longer the product once it is edited.
    CLT_LAYUP start = produkt;
    std::memcpy(start.name, arbeit.name, sizeof start.name);
    arbeit = start;
    initSettings();
}

int MatfreiBsphDialog::vorlage_lesen(FILE* f) {
    bool vollstaendig = true;
    const int gelesen = read_bsph_aufbau(f, &arbeit, &vollstaendig);
    // A failed read clears the flag too, so a damaged entry does not trigger the message about
    // missing values.
    ohne_zusatz = gelesen == 1 && !vollstaendig;
    return gelesen;
}

void MatfreiBsphDialog::fehlende_werte_nennen() {
    if (!ohne_zusatz) return;
    // Cleared before the box opens, so one load is reported once.
    ohne_zusatz = false;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Hinweis"),
                    QStringLiteral("Die geladene Vorlage stammt aus einer früheren Programmversion: sie enthält "
                                   "weder Rollschubfestigkeit noch Abbrandgeschwindigkeit noch Klebstoff.\n\n"
                                   "Der Aufbau behält die Werte, die der Dialog zeigte:\n"
                                   "Rollschubfestigkeit %1 N/mm²\n"
                                   "Ideelle Abbrandgeschwindigkeit β %2 mm/min\n"
                                   "Klebstoff temperaturbeständig: %3\n\n"
                                   "Bitte prüfen Sie diese Werte.")
                        .arg(ui->sb_rollschubfestigkeit->text(), ui->sb_beta->text(),
                             ui->cb_Klebstoff->isChecked() ? QStringLiteral("ja") : QStringLiteral("nein")),
                    QMessageBox::Ok, this);
    box.exec();
}

const QStringList* MatfreiBsphDialog::guete_liste(int material) const {
    switch (material) {
    case 0: return &guete_liste_0;
    case 1: return &guete_liste_1;
    case 2: return &guete_liste_2;
    case 3: return &guete_liste_3;
    default: return nullptr;
    }
}

// Rebuilds the table from nothing, so edits not yet taken over by storedata are lost.
void MatfreiBsphDialog::initSettings() {
    ui->name->setText(CText_to_QString(arbeit.name));
    ui->cb_schmal_verleimt->setChecked(arbeit.schmal_verleimt != 0);
    ui->sb_schubfestigkeit->setValue(arbeit.f_v);
    ui->sb_torsionsschubfestigkeit->setValue(arbeit.f_tor);
    ui->cb_Klebstoff->setChecked(arbeit.klebstoff != 0);
    ui->sb_rollschubfestigkeit->setValue(arbeit.f_r);
    ui->sb_beta->setValue(arbeit.beta);

    QTableWidget* t = ui->table_schicht;
    t->setRowCount(0);
    // new_schicht appends at the end of the emptied table, so layer i lands in row i, and its
    // defaults are then overwritten. The clamped count keeps new_schicht from refusing a row,
    // which would leave no items to write to.
    for (int i = 0; i < Schichten(arbeit); ++i) {
        const CLT_LAYER& s = arbeit.schicht[i];
        new_schicht();
        t->item(i, HOLZART)->setData(Qt::EditRole, Material_Name(s.mat_typ));
        t->item(i, GUETE)->setData(Qt::EditRole, Guete_Name(s.mat_typ, s.mat_guete));
        t->item(i, AUSRICHTUNG)->setData(Qt::EditRole, Richtung_Name(s.richtung));
        t->item(i, DICKE)->setData(Qt::EditRole, s.d);
    }
    t->resizeRowsToContents();
    // Needed even though cell changes update the sum: emptying the table changes no cell, and in
    // the constructor the signal is not connected yet.
    summe_zeigen();
    neue_lage_freigeben();
}

void MatfreiBsphDialog::new_schicht() {
    QTableWidget* t = ui->table_schicht;
    const int r = t->rowCount();
    if (r >= CLT_MAX_SCHICHTEN) return;
    t->insertRow(r);
    auto* papierkorb = new QLabel(t);
    papierkorb->setStyleSheet(QStringLiteral("image: url(:/images/images/trash.png);"));
    t->setCellWidget(r, PAPIERKORB, papierkorb);
    for (int s = HOLZART; s <= DICKE; ++s) t->setItem(r, s, new QTableWidgetItem);
    t->item(r, HOLZART)->setData(Qt::EditRole, Material_Name(0));
    t->item(r, GUETE)->setData(Qt::EditRole, Guete_Name(0, NEUE_LAGE_GUETE));
    // The direction follows from the row number alone, so five new rows give x, y, x, y, x.
    // Existing rows are not realigned after a deletion: removing row 1 from x, y, x leaves x, x,
    // and the next new row, number 2, is x again.
    t->item(r, AUSRICHTUNG)->setData(Qt::EditRole, Richtung_Name(r % 2 == 1 ? CLT_RICHTUNG_Y : CLT_RICHTUNG_X));
    // Once cellChanged is connected, setting the thickness also brings the sum up to date, so this
    // method does not call summe_zeigen itself.
    t->item(r, DICKE)->setData(Qt::EditRole, NEUE_LAGE_DICKE);
    t->setRowHeight(r, ZEILEN_HOEHE);
    neue_lage_freigeben();
}

void MatfreiBsphDialog::delSchicht(int row, int col) {
    // Connected to clicks on the whole table, so clicks outside the trash column are dropped here.
    if (row < 0 || col != PAPIERKORB || row >= ui->table_schicht->rowCount()) return;
    ui->table_schicht->removeRow(row);
    // Removing a row emits no cellChanged, so the sum has to be refreshed explicitly.
    summe_zeigen();
    neue_lage_freigeben();
}

void MatfreiBsphDialog::cal_summe_d(int, int col) {
    if (col == DICKE || col == PAPIERKORB) summe_zeigen();
}

void MatfreiBsphDialog::summe_zeigen() {
    const QTableWidget* t = ui->table_schicht;
    double summe = 0.0;
    // A row just inserted has no items until new_schicht sets them, and a cell change can arrive
    // in between; such a row adds nothing to the sum.
    for (int r = 0; r < t->rowCount(); ++r)
        if (const QTableWidgetItem* item = t->item(r, DICKE)) summe += item->data(Qt::EditRole).toDouble();
    ui->sb_summe_d->setValue(summe);
}

void MatfreiBsphDialog::neue_lage_freigeben() {
    ui->pb_new_lage->setEnabled(ui->table_schicht->rowCount() < CLT_MAX_SCHICHTEN);
}

void MatfreiBsphDialog::storedata() {
    Copy_String_Bounded(arbeit.name, Typed_Text_Bytes(ui->name->text(), Text_Field::Token).c_str(), sizeof arbeit.name);
    arbeit.schmal_verleimt = ui->cb_schmal_verleimt->isChecked() ? 1 : 0;
    arbeit.klebstoff = ui->cb_Klebstoff->isChecked() ? 1 : 0;
    arbeit.f_v = ui->sb_schubfestigkeit->value();
    arbeit.f_r = ui->sb_rollschubfestigkeit->value();
    arbeit.beta = ui->sb_beta->value();
    arbeit.f_tor = ui->sb_torsionsschubfestigkeit->value();

    const QTableWidget* t = ui->table_schicht;
    arbeit.n_schichten = std::min(t->rowCount(), CLT_MAX_SCHICHTEN);
    const auto text = [t](int r, int s) {
        const QTableWidgetItem* item = t->item(r, s);
        return item ? item->data(Qt::EditRole).toString() : QString();
    };
    for (int r = 0; r < arbeit.n_schichten; ++r) {
        CLT_LAYER& s = arbeit.schicht[r];
        // The material comes first because it selects the list in which the grade name is looked
        // up.
        s.mat_typ = material_liste.indexOf(text(r, HOLZART));
        if (const QStringList* gueten = guete_liste(s.mat_typ)) s.mat_guete = gueten->indexOf(text(r, GUETE));
        s.richtung = Richtung_Index(text(r, AUSRICHTUNG));
        // QVariant and QString both convert numbers with a decimal point whatever the system's
        // language, so 40.5 survives the way through text.
        s.d = text(r, DICKE).toDouble();
    }
    // Only what the input file keeps stays: a layup started from a product would
    // otherwise calculate with that product line's rules until the position is opened
    // again, and with other numbers afterwards.
    Bsph_Nur_Eingaben(&arbeit);
    // Comes last, so that the section values rest on the inputs that remain.
    Bsph_Update_Aufbau(&arbeit);
}

void MatfreiBsphDialog::show_helpview() { Helpview("bsph_frei"); }

void MatfreiBsphDialog::accept() {
    const QTableWidget* t = ui->table_schicht;
    const int n = t->rowCount();
    const auto richtung = [t](int r) {
        const QTableWidgetItem* item = t->item(r, AUSRICHTUNG);
        return Richtung_Index(item ? item->data(Qt::EditRole).toString() : QString());
    };
    bool y_lage = false;
    for (int r = 0; r < n; ++r) y_lage = y_lage || richtung(r) == CLT_RICHTUNG_Y;
    const char* fehler = nullptr;
    // The first failing check decides the message. This one also protects the next, which reads
    // rows 0 and n - 1 and needs a table that is not empty. Examples: x, y, x passes; x, y, y, x
    // fails as even; x, x, x fails for want of a y layer.
    if (n < MINDEST_SCHICHTEN)
        fehler = "Mindestens  3 Schichten erforderlich!";
    else if (richtung(0) != CLT_RICHTUNG_X || richtung(n - 1) != CLT_RICHTUNG_X)
        fehler = "Die erste und letzte Schicht müssen immer in x-Richtung zeigen!";
    else if (n % 2 == 0)
        fehler = "Die Schichtanzahl muss ungerade sein!";
    else if (!y_lage)
        fehler = "Mindestens eine Schicht muss in y-Richtung zeigen!";
    // The report names the panel by its layup's name: a layup without one would stand
    // there as an empty row.
    const bool ohne_name = !fehler && ui->name->text().trimmed().isEmpty();
    if (ohne_name) fehler = "Bitte geben Sie dem Aufbau einen Namen: die Druckliste nennt die Platte mit diesem Namen.";
    // Returning here leaves the working copy and the caller's record untouched, and the dialog
    // stays open with the user's entries.
    if (fehler) {
        Fehler_Box(QString::fromUtf8(fehler));
        if (ohne_name) ui->name->setFocus();
        return;
    }
    // Fills the working copy from the widgets first; copying it to the record before that would
    // hand over the state of the last load or store.
    storedata();
    *aufbau = arbeit;
    QDialog::accept();
}
