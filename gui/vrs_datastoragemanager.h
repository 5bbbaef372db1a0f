#pragma once
// The store dialog "Vorlagen": saves the owner's object under a new name in the named
// data-set store, loads a stored entry into the object, renames and deletes entries.
//
// The owner passes the kind of its entries (a key), a title, its object and the two
// functions that write and read the object's body (see vrs_store_file.h). Only entries
// of that kind are shown; those of other kinds are kept byte for byte by every rewrite.
// Saving or renaming under the name of another entry asks first, and "Ja" replaces
// that entry. Renames and deletions wait until "Ok" writes them; cancelling drops them.
// Saving writes at once and closes the dialog; so does loading, which does not write.
//
// Every failure to write or read the store file is reported in a "Fehler" box naming
// the file; the dialog then stays open and the file and the pending changes stay as
// they were.
#include <QDialog>
#include <cstdint>

#include "ui_vrs_datastoragemanager.h"
#include "vrs_store_file.h"

class QString;

// The dialogs' error message: a box titled "Fehler" with the error picture and the
// OK button, without parent, shown modally.
void Fehler_Box(const QString& text);

class VRS_DataStorageManager : public QDialog, public Ui::VRS_DataStorageManager {
    Q_OBJECT
public:
    // The dialog on the store of the key (8-bit text that outlives the dialog), titled
    // "<title> speichern und laden".
    VRS_DataStorageManager(const char* key, const char* title, void* objekt, VRS_Lese_Funktion lese,
                           VRS_Schreib_Funktion schreib);
    // The form alone, without a store.
    VRS_DataStorageManager();
    ~VRS_DataStorageManager() override;
    VRS_DataStorageManager(const VRS_DataStorageManager&) = delete;
    VRS_DataStorageManager& operator=(const VRS_DataStorageManager&) = delete;

    // Reads the entry list of the key anew from the store file; no entry is chosen.
    void load_storobs_list(const char* key);
    // Writes the store file anew with the pending changes and, when a name is given, a
    // new entry of the object under that name. True when the file was written; a
    // failure has been reported.
    bool rewrite_storobs_file(const char* key, const char* name);
    // Reads the chosen entry into the object: 1 when it was read, else 0 (a refused
    // entry has been reported).
    int read_storob();
    // Saves the object under the name as typed, after the checks of an empty name and
    // of a name in use: 1 once the store file has been written, else 0.
    int check_storob_name(const char* key, const char* name);

    // The name the owner proposes for its object: it stands in the name field, ready to
    // be saved under, unless an entry is chosen (the field shows that one's name) or the
    // name is empty; cut to what the store keeps.
    void Namen_Vorschlagen(const QString& name);

    // The entries as of the last scan with the pending changes (for the tests).
    const VRS_Bestand& bestand() const { return vorlagen; }

private slots:
    void reload_objects();
    void Fill_Storobs_to_Area();
    void Fill_Bezeichnung(int r);
    void set_buttons_activity(int tab);
    void speicher_new_object();
    void lade_object();
    void save_object();
    void rename_object();
    void delete_object();

private:
    // The text of le_bezeichnung as Latin-1 bytes.
    QByteArray bezeichnung() const;

    VRS_Bestand vorlagen;
    void* objekt = nullptr;
    VRS_Lese_Funktion lese = nullptr;
    VRS_Schreib_Funktion schreib = nullptr;
};
