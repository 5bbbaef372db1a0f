/*
 * Runs the store dialog on top of a VRS_Bestand, which holds the entries of the last scan, the
 * chosen entry and the mark for pending changes. A click on a list row sets the chosen entry, and
 * loading, renaming and deleting act on it. Renaming and deleting only change an entry's status in
 * memory; rewrite_storobs_file turns the statuses into a new file, both for "Ok" and when a new
 * entry is saved. A scan has to follow each successful rewrite, since the entries still hold
 * positions in the old file.
 */
#include "vrs_datastoragemanager.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <cstring>
#include <ctime>
#include <string>

#include "foundation/textfile_trim.h"
#include "platform/rmx_env.h"
#include "typed_text_hint_qt.h"

namespace {

// Row height in pixels for the two lines of an entry, name and date; the list items have no text
// of their own to take a height from.
constexpr int ZEILEN_HOEHE_STORE = 34;

// The left padding keeps the text clear of the picture at the left edge.
const QString EINTRAG_STIL = QStringLiteral(
    "background-image: url(:/images/images/storob.png);\nbackground-repeat: no-repeat;\n"
    "background-position: center left; padding-left:20px;");

QString Datei_Text(const std::string& datei) { return QFile::decodeName(datei.c_str()); }

// What a failed rewrite tells the user.
QString Schreibfehler_Text(VRS_Schreiben ergebnis, const std::string& datei) {
    switch (ergebnis) {
    case VRS_Schreiben::kein_dateiname:
        return QStringLiteral("Die Vorlagen-Datei %1.VRS kann nicht geschrieben werden:\n"
                              "der Benutzerordner (ZUDO) ist nicht bekannt.")
            .arg(QString::fromLatin1(CurOb_Programstring()));
    case VRS_Schreiben::nicht_lesbar:
        return QStringLiteral("Die Vorlagen-Datei\n%1\nkann nicht gelesen werden; sie bleibt unverändert.")
            .arg(Datei_Text(datei));
    // Stands for nicht_schreibbar; the caller has already returned on geschrieben.
    default:
        return QStringLiteral("Die Vorlagen-Datei\n%1\nkann nicht geschrieben werden; sie bleibt unverändert.")
            .arg(Datei_Text(datei));
    }
}

// A question or a note of the store: no parent, no title, no icon.
int Frage(const QString& text, QMessageBox::StandardButtons knoepfe) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, knoepfe);
    return box.exec();
}

// Asks whether the entry of that name (as typed) is to be replaced.
bool Ueberschreiben(const char* name) {
    const QString frage = QStringLiteral("Der Datensatz mit der Bezeichnung\n") + QString::fromLatin1(name) +
                          QStringLiteral("\nexistiert bereits! Soll der Datensatz überschrieben werden?");
    // Only "Yes" replaces the entry; closing the box with Escape counts as "No".
    return Frage(frage, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

void Fehler_Box(const QString& text) {
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Fehler"));
    box.setText(text);
    box.setIconPixmap(QPixmap(QStringLiteral(":/buttonbox/images/MsgSymbole/error_msg_symbol.png")));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

VRS_DataStorageManager::VRS_DataStorageManager(const char* key, const char* title, void* objekt,
                                               VRS_Lese_Funktion lese, VRS_Schreib_Funktion schreib)
    : QDialog(nullptr) {
    setupUi(this);
    // Names longer than the store keeps cannot be typed.
    le_bezeichnung->setMaxLength(VRS_TEXT_MAX);
    // The store keeps its names in Latin-1: the field says at once what it cannot keep.
    Watch_Typed_Text(le_bezeichnung, Text_Field::Latin1);
    setWindowTitle(QString::fromLatin1(title) + QStringLiteral(" speichern und laden"));
    load_storobs_list(key);
    this->schreib = schreib;
    this->lese = lese;
    this->objekt = objekt;

    connect(tabWidget, &QTabWidget::tabBarClicked, this, &VRS_DataStorageManager::Fill_Storobs_to_Area);
    connect(tabWidget, &QTabWidget::currentChanged, this, &VRS_DataStorageManager::set_buttons_activity);
    for (QListWidget* liste : {lw_speichern, lw_laden, lw_bearbeiten})
        connect(liste, &QListWidget::currentRowChanged, this, &VRS_DataStorageManager::Fill_Bezeichnung);
    // Escape and the window's close button also end in rejected, so these ways out drop the
    // pending changes too.
    connect(this, &QDialog::rejected, this, &VRS_DataStorageManager::reload_objects);
    connect(pb_abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(pb_ok, &QPushButton::clicked, this, &VRS_DataStorageManager::save_object);
    connect(pb_save, &QPushButton::clicked, this, &VRS_DataStorageManager::speicher_new_object);
    connect(pb_laden, &QPushButton::clicked, this, &VRS_DataStorageManager::lade_object);
    connect(pb_delete, &QPushButton::clicked, this, &VRS_DataStorageManager::delete_object);
    connect(pb_rename, &QPushButton::clicked, this, &VRS_DataStorageManager::rename_object);

    tabWidget->setCurrentIndex(0);
    // Called directly because setCurrentIndex sends no currentChanged when tab 0 is already the
    // current one.
    set_buttons_activity(0);
    Fill_Storobs_to_Area();
}

VRS_DataStorageManager::VRS_DataStorageManager() : QDialog(nullptr) { setupUi(this); }

VRS_DataStorageManager::~VRS_DataStorageManager() = default;

QByteArray VRS_DataStorageManager::bezeichnung() const {
    return QByteArray::fromStdString(Typed_Text_Bytes(le_bezeichnung->text(), Text_Field::Latin1));
}

void VRS_DataStorageManager::load_storobs_list(const char* key) {
    // Without ZUDO or a program string the file name is empty: the scan then finds no entries, and
    // a later write reports kein_dateiname.
    vorlagen.setze(VRS_Datei_Name(RMXGetEnv("ZUDO"), CurOb_Programstring()), key ? key : "");
    vorlagen.scan();
}

bool VRS_DataStorageManager::rewrite_storobs_file(const char* key, const char* name) {
    // setze replaces only the file name and the key, so entries and pending changes stay. It takes
    // its strings by value, which lets key point into the store's own key, as the callers here
    // pass it.
    if (key) vorlagen.setze(vorlagen.datei(), key);
    const VRS_Schreiben ergebnis =
        vorlagen.schreiben(name, schreib, objekt, static_cast<std::uint32_t>(std::time(nullptr)));
    if (ergebnis == VRS_Schreiben::geschrieben) return true;
    Fehler_Box(Schreibfehler_Text(ergebnis, vorlagen.datei()));
    return false;
}

int VRS_DataStorageManager::read_storob() {
    if (!vorlagen.gewaehlt) return 0;
    // Only a result of exactly 1 counts as read. A pending rename does not matter here, because
    // the entry keeps the position of its body.
    if (vorlagen.lesen(lese, objekt) == 1) return 1;
    Fehler_Box(QStringLiteral("Die Vorlage \"%1\" in\n%2\nist beschädigt oder nicht lesbar; sie wurde nicht geladen.")
                   .arg(QString::fromLatin1(vorlagen.gewaehlt->name), Datei_Text(vorlagen.datei())));
    return 0;
}

int VRS_DataStorageManager::check_storob_name(const char* key, const char* name) {
    const char* getrimmt = Trim_Copy(name);
    if (!*getrimmt) {
        Frage(QStringLiteral("Bitte geben Sie einen lesbaren Namen für das zu speichernde Lastschema ein."),
              QMessageBox::Ok);
        return 0;
    }
    // Compared in trimmed form, because schreiben trims the name before storing it.
    STOROB* vorhanden = vorlagen.gleichnamig(getrimmt);
    int status_vorher = STOROB_SICHTBAR;
    if (vorhanden) {
        if (!Ueberschreiben(name)) return 0;
        // The earlier status may be STOROB_UMBENANNT; restoring just that keeps a pending rename
        // alive after a failed write.
        status_vorher = vorhanden->status;
        // The rewrite leaves out the old entry and appends the new one at the end of the file.
        vorhanden->status = STOROB_GELOESCHT;
    }
    if (rewrite_storobs_file(key, name)) return 1;
    // Not written: the entry that was to be saved over stays.
    if (vorhanden) vorhanden->status = status_vorher;
    return 0;
}

void VRS_DataStorageManager::reload_objects() {
    // The scan clears the list and the choice, so pointers to entries from before are no longer
    // valid.
    vorlagen.scan();
    Fill_Storobs_to_Area();
}

void VRS_DataStorageManager::Fill_Storobs_to_Area() {
    lw_speichern->clear();
    lw_laden->clear();
    lw_bearbeiten->clear();
    for (const STOROB& e : vorlagen.eintraege()) {
        // Must pass the same entries as VRS_Bestand::sichtbar, since a row number is turned back
        // into an entry there. With the entries foreign, A, deleted, B the rows are 0 = A and 1 =
        // B, and sichtbar(1) gives B.
        if (e.status != STOROB_SICHTBAR && e.status != STOROB_UMBENANNT) continue;
        const QString text = QStringLiteral("<html><head/><body><p><span style=\" font-size:10pt;\">") +
                             QString::fromLatin1(e.name).toHtmlEscaped() +
                             QStringLiteral("</span><br/><span style=\" color:#757575;\">") +
                             QString::fromLatin1(e.datum) + QStringLiteral("</span></p></body></html>");
        // Each list needs an item and a label of its own, as it takes ownership of both.
        for (QListWidget* liste : {lw_speichern, lw_laden, lw_bearbeiten}) {
            auto* item = new QListWidgetItem;
            // The height alone: setSizeHint would drop a size without a width.
            item->setData(Qt::SizeHintRole, QSize(-1, ZEILEN_HOEHE_STORE));
            auto* label = new QLabel(text);
            label->setStyleSheet(EINTRAG_STIL);
            liste->addItem(item);
            // Works only after addItem, because the item has no place in the list before that.
            liste->setItemWidget(item, label);
        }
    }
}

void VRS_DataStorageManager::Fill_Bezeichnung(int r) {
    // Row -1, sent when no row is current, gives null, so the name field and the choice stay as
    // they are.
    STOROB* e = vorlagen.sichtbar(r);
    if (!e) return;
    le_bezeichnung->setText(QString::fromLatin1(e->name));
    // Points into the store's list and holds until the next scan; the three lists share this one
    // choice.
    vorlagen.gewaehlt = e;
}

void VRS_DataStorageManager::Namen_Vorschlagen(const QString& name) {
    const QString vorschlag = name.trimmed();
    if (vorlagen.gewaehlt || vorschlag.isEmpty()) return;
    // The field keeps no more than the store does.
    le_bezeichnung->setText(vorschlag);
}

void VRS_DataStorageManager::set_buttons_activity(int tab) {
    // Tab 0 saves, 1 loads, 2 edits. "Ok" belongs to tab 2 alone, because saving and loading close
    // the dialog themselves.
    if (tab < 0 || tab > 2) return;
    pb_save->setEnabled(tab == 0);
    pb_laden->setEnabled(tab == 1);
    pb_rename->setEnabled(tab == 2);
    pb_delete->setEnabled(tab == 2);
    pb_abbruch->setEnabled(true);
    pb_ok->setEnabled(tab == 2);
}

void VRS_DataStorageManager::speicher_new_object() {
    const QByteArray name = bezeichnung();
    if (check_storob_name(vorlagen.key().c_str(), name.constData()) != 1) return;
    vorlagen.scan();
    Fill_Storobs_to_Area();
    accept();
}

void VRS_DataStorageManager::lade_object() {
    if (read_storob() == 1) accept();
}

void VRS_DataStorageManager::save_object() {
    // Without pending changes the file is not touched.
    if (vorlagen.aenderungen) {
        if (!rewrite_storobs_file(vorlagen.key().c_str(), nullptr)) return;
        vorlagen.scan();
    }
    accept();
}

void VRS_DataStorageManager::rename_object() {
    if (!vorlagen.gewaehlt) return;
    const QByteArray text = bezeichnung();
    // Copied into a string of its own, as it is still needed after the question box.
    const std::string getrimmt = Trim_Copy(text.constData());
    if (getrimmt.empty()) return;
    // Passed to gleichnamig as the exception, so that giving an entry its own name again raises no
    // question.
    STOROB* e = vorlagen.gewaehlt;
    // Another entry of that name is replaced only when the user agrees, as when saving.
    if (STOROB* anderer = vorlagen.gleichnamig(getrimmt.c_str(), e)) {
        if (!Ueberschreiben(text.constData())) return;
        anderer->status = STOROB_GELOESCHT;
    }
    // strncpy sets no terminator when the name fills all VRS_TEXT_MAX characters; the next line
    // does.
    std::strncpy(e->name, getrimmt.c_str(), VRS_TEXT_MAX);
    e->name[VRS_TEXT_MAX] = '\0';
    // Makes the rewrite put new header lines with the new name and the old save time before the
    // unchanged body.
    e->status = STOROB_UMBENANNT;
    vorlagen.aenderungen = true;
    Fill_Storobs_to_Area();
}

void VRS_DataStorageManager::delete_object() {
    if (!vorlagen.gewaehlt) return;
    // The entry stays in the store's list with this mark, hidden from the lists and passed over by
    // the rewrite.
    vorlagen.gewaehlt->status = STOROB_GELOESCHT;
    vorlagen.aenderungen = true;
    // Without a choice, a further click on load, rename or delete does nothing until another row
    // is picked.
    vorlagen.gewaehlt = nullptr;
    Fill_Storobs_to_Area();
}
