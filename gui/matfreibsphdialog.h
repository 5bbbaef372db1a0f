#pragma once
// The dialog "Freies Material": a panel's own cross-laminated timber layup, with its
// name, the two flags, three strengths, the notional charring rate and the table of
// board layers (material, grade, direction, thickness; a trash cell removes a layer).
//
// The dialog edits a copy of the panel's layup. The library button and a layup loaded
// from the store change only the copy; OK checks the layup and writes the copy back
// into the panel's record with its section values recomputed. Cancel, Esc and closing
// leave the panel's record as it was.
//
// Through the library button the layup is kept in the named data-set store under the
// kind "BRETTSPERRHOLZ"; write_bsph_aufbau and read_bsph_aufbau write and read the
// body of such an entry:
//
//   " %d\n"                    format version, 2
//   " %s\n"                    the name as one token (blank, LF, CR as 0xFE, 0xFD,
//                              0xFC; the empty name as a lone 0xFE)
//   " %d  %lf  %lf %d\n"       schmal_verleimt, f_v, f_tor, layer count
//   " %d  %d %d  %lf\n"        per layer: direction, material, grade, thickness
//   " %d  %lf  %lf\n"          klebstoff, f_r, beta
//
// Format 1 ends after the layers: its entries lack the adhesive flag, the rolling shear
// strength and the charring rate, and loading one keeps what the dialog showed of them
// and says so. A reader of format 1 reads a format-2 entry up to its layers. The section
// values are not part of an entry.
#include <QDialog>
#include <QStringList>
#include <cstdio>

#include "clt/clt_layup.h"

class ComboBoxDelegate;
class Ui_MatfreiBsphDialog;
class VRS_DataStorageManager;

// The kind of the layup entries in the named data-set store.
inline constexpr const char* BSPH_VORLAGEN_KEY = "BRETTSPERRHOLZ";

// Writes the body of a store entry of the layup. A null file does nothing.
void write_bsph_aufbau(FILE* f, CLT_LAYUP* aufbau);
// Reads the body of a store entry into the layup: name, edge-glued flag, shear and
// torsional shear strength, the layers and (format 2) the adhesive flag, the rolling
// shear strength and the charring rate; the rest of the layup keeps its values and the
// section values are not recomputed. Returns 1 when read; 0 (layup unchanged) for a
// null file or a damaged body: a number missing, or a layer count outside 0..20. An
// over-long name is cut to 255 bytes. `vollstaendig`, when given, tells after a read
// whether the entry held every value of the dialog (false for format 1).
int read_bsph_aufbau(FILE* f, CLT_LAYUP* aufbau, bool* vollstaendig = nullptr);

class MatfreiBsphDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog on the panel's layup record, which it writes only when accepted.
    MatfreiBsphDialog(QWidget* parent, CLT_LAYUP* aufbau);
    ~MatfreiBsphDialog() override;
    MatfreiBsphDialog(const MatfreiBsphDialog&) = delete;
    MatfreiBsphDialog& operator=(const MatfreiBsphDialog&) = delete;

    // A layup without layers starts from this one (the panel's product), so that the
    // user edits a layup instead of building one from nothing; it keeps its own name.
    // The record is written only when the dialog is accepted.
    void vorlage(const CLT_LAYUP& produkt);

    // The store dialog of the library button (for the tests).
    VRS_DataStorageManager* vorlagen_dialog() const { return vorlagen; }

private slots:
    // Widgets into the working copy, with its section values recomputed.
    void storedata();
    // The working copy into the widgets.
    void initSettings();
    void show_helpview();
    // Appends a layer: softwood, grade 5, 40 mm, directions alternating x, y, x, ...
    // from the first row. Nothing is appended to a full table.
    void new_schicht();
    // Removes the row when its trash cell was clicked.
    void delSchicht(int row, int col);
    // The sum of the thicknesses after a change of the thickness column.
    void cal_summe_d(int row, int col);
    // After a layup was loaded from the store: names the values an older entry lacked,
    // which the layup kept as the dialog showed them.
    void fehlende_werte_nennen();

public slots:
    // Checks the layup (at least 3 layers, the outer ones in x, an odd count, one in
    // y, a name that is not blank); on success writes it into the panel's record and
    // ends with Accepted, else says what is wrong and stays open.
    void accept() override;

private:
    // The sum of the thickness column, shown in sb_summe_d.
    void summe_zeigen();
    // The new-layer button is off once the table holds the most layers a layup can.
    void neue_lage_freigeben();
    // The grade names of a material type 0..3; null for another type.
    const QStringList* guete_liste(int material) const;
    // The store's read function: a stored body into the working copy.
    int vorlage_lesen(FILE* f);

    Ui_MatfreiBsphDialog* ui;
    CLT_LAYUP* aufbau;   // the panel's record
    CLT_LAYUP arbeit;    // the copy the dialog and the store work on
    ComboBoxDelegate* guete_delegate_0 = nullptr;
    ComboBoxDelegate* guete_delegate_1 = nullptr;
    ComboBoxDelegate* guete_delegate_2 = nullptr;
    ComboBoxDelegate* guete_delegate_3 = nullptr;
    QStringList material_liste;
    QStringList guete_liste_0;
    QStringList guete_liste_1;
    QStringList guete_liste_3;
    QStringList guete_liste_2;
    VRS_DataStorageManager* vorlagen = nullptr;  // no parent; released with this dialog
    bool ohne_zusatz = false;  // the last layup loaded lacked the values of format 2
};
