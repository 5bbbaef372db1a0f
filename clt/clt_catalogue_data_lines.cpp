// The 24 CLT product lines: header, values stored alike in their products, and the
// rules that complete each product. Layer values and strengths in N/mm².
#include <iterator>

#include "clt/clt_catalogue_data.h"
#include "foundation/core_charset.h"

namespace {
using FM = BSPH_FM_REGEL;
using FV = BSPH_FV_REGEL;
using FR = BSPH_FR_REGEL;

// The grade given to the first and last layer of a line, and repeated in the exception entries
// below. It has to equal kC24 in the catalogue build, which grades the inner layers, and the
// default of rand_guete; if one of them moved alone, the outer layers would be looked up under a
// different grade from the inner ones. An exception entry that only changes the factor still has
// to name it, because Ausnahmen_Anwenden overwrites material, grade and factor together.
constexpr MAT_GUETE kC24Zeilen = 5;
constexpr MAT_GUETE kC40 = 9;
constexpr double kEinDurch1025 = 1.0 / 1.025;
} // namespace

// The position of an entry is its line index: Linie_Erstellen and both exception tables address
// lines by it, so entries cannot be reordered or inserted alone. anzahl_typen bounds the loops
// over produkte and must not exceed that table's length. Omitted fields take the struct's
// defaults. Layer values are multiplied by 1000 on completion, so e_modul 12000 becomes 12,000,000
// kN/m², while fv_wert and fr_wert stay in N/mm². A given f_m survives only under a rule that does
// not recompute it. Under MAL_MIN, five layers give 1.125 with limit 1.2, but 1.1 with limit 1.1.
constinit const BSPH_LINIEN_DATEN Bsph_Linien_Daten[BSPH_LINIEN_ANZAHL] = {
    {.name = "Leno", .listen_name = "Leno", .anzahl_typen = 27, .linien_faktor = 1.0,
     .dicke_min = 80, .dicke_max = 220, .produkte = Bsph_Produkte_00,
     .f_tor = 2.5, .f_r_gespeichert = 0.7, .rand_guete = kC24Zeilen,
     .klebstoff = 1, .beta = 0.7,
     .fv_regel = FV::REGEL_A, .fr_regel = FR::LENO},
    {.name = "Derix X-Lam", .listen_name = "Derix X-LAM", .anzahl_typen = 18, .linien_faktor = 1.0,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_01,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 1, .beta = 0.7,
     .fm_regel = FM::MAL_MIN, .fm_wert = 1.2,
     .fv_regel = FV::GESPEICHERT, .fr_regel = FR::KONSTANT, .fr_wert = 1.0},
    {.name = "Merkle X-Lam", .listen_name = "Merkle X-LAM", .anzahl_typen = 17, .linien_faktor = 1.0,
     .dicke_min = 80, .dicke_max = 240, .produkte = Bsph_Produkte_02,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 1, .beta = 0.7,
     .fv_regel = FV::GESPEICHERT, .fr_regel = FR::MERKLE},
    {.name = "Decker ED BSP", .listen_name = "Decker BSP", .anzahl_typen = 27, .linien_faktor = 1.0,
     .dicke_min = 80, .dicke_max = 240, .produkte = Bsph_Produkte_03,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.8,
     .fm_regel = FM::MAL_MIN, .fm_wert = 1.1,
     .fv_regel = FV::REGEL_A, .fr_regel = FR::KONSTANT, .fr_wert = 1.0},
    {.name = "Binderholz BBS 125", .listen_name = "Binderholz BBS 125", .anzahl_typen = 15, .linien_faktor = 1.1,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_04,
     .f_tor = 2.0, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.9,
     .e_modul = 12000, .f_m = 18, .f_t = 10.15, .f_c = 21,
     .fv_regel = FV::KONSTANT, .fv_wert = 2.0, .fr_regel = FR::KONSTANT, .fr_wert = 1.0},
    {.name = "Binderholz BBS XL", .listen_name = "Binderholz BBS XL", .anzahl_typen = 15, .linien_faktor = 1.1,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_05,
     .f_tor = 2.0, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.9,
     .e_modul = 12000, .f_m = 18, .f_t = 14.15, .f_c = 24,
     .fv_regel = FV::KONSTANT, .fv_wert = 2.0, .fr_regel = FR::KONSTANT, .fr_wert = 1.0},
    {.name = "KLH DL", .listen_name = "KLH DL", .anzahl_typen = 31, .linien_faktor = 1.0,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_06,
     .f_tor = 2.0, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.9,
     .e_modul = 12000, .g_modul = 690, .f_m = 24, .f_t = 16.5, .f_c = 24,
     .fv_regel = FV::KONSTANT, .fv_wert = 2.7, .fr_regel = FR::KONSTANT, .fr_wert = 1.2},
    {.name = "KLH DQ", .listen_name = "KLH DQ", .anzahl_typen = 14, .linien_faktor = 1.0,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_07,
     .f_tor = 2.0, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.9,
     .e_modul = 12000, .g_modul = 690, .f_m = 24, .f_t = 16.5, .f_c = 24,
     .fv_regel = FV::KONSTANT, .fv_wert = 2.7, .fr_regel = FR::KONSTANT, .fr_wert = 1.2},
    {.name = "best wood", .listen_name = "Schneider best wood", .anzahl_typen = 13, .linien_faktor = 1.05,
     .dicke_min = 40, .dicke_max = 300, .produkte = Bsph_Produkte_08,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.7,
     .e_modul = 12000, .f_t = 14.15,
     .fm_regel = FM::BEST_WOOD, .fm_wert = 24,
     .fv_regel = FV::REGEL_B, .fr_regel = FR::BEST_WOOD, .breiten_regel = 1},
    {.name = "Leno 2", .listen_name = "Leno 2", .anzahl_typen = 29, .linien_faktor = 1.0,
     .dicke_min = 80, .dicke_max = 220, .produkte = Bsph_Produkte_09,
     .f_tor = 2.5, .f_r_gespeichert = 0.7, .rand_guete = kC24Zeilen,
     .klebstoff = 1, .beta = 0.7,
     .fv_regel = FV::REGEL_A, .fr_regel = FR::LENO},
    {.name = "Storaenso Typ C", .listen_name = "Stora Enso TYP C", .anzahl_typen = 9, .linien_faktor = kEinDurch1025,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_10,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.9,
     .e_modul = 12000, .g_modul = 690, .f_t = 14, .f_c = 21,
     .fm_regel = FM::DURCH_MAX, .fm_wert = 26.4,
     .fv_regel = FV::KONSTANT, .fv_wert = 2.7, .fr_regel = FR::KONSTANT, .fr_wert = 1.25},
    {.name = "Storaenso Typ L", .listen_name = "Stora Enso TYP L", .anzahl_typen = 21, .linien_faktor = kEinDurch1025,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_11,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.9,
     .e_modul = 12000, .g_modul = 690, .f_t = 14, .f_c = 21,
     .fm_regel = FM::DURCH_MAX, .fm_wert = 26.4,
     .fv_regel = FV::KONSTANT, .fv_wert = 2.7, .fr_regel = FR::KONSTANT, .fr_wert = 1.25},
    {.name = "MMcrosslam", .listen_name = "Mayr", .anzahl_typen = 20, .linien_faktor = kEinDurch1025,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_12,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.9,
     .e_modul = 12000, .g_modul = 650, .f_t = 12, .f_c = 21,
     .fm_regel = FM::DURCH_MAX, .fm_wert = 26.4,
     .fv_regel = FV::KONSTANT, .fv_wert = 4.0, .fr_regel = FR::KONSTANT, .fr_wert = 1.1},
    {.name = "Hasslacher CL26 Großf"_ct, .listen_name = "Hasslacher CL26 Großf."_ct, .anzahl_typen = 27, .linien_faktor = kEinDurch1025,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_13,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.8,
     .e_modul = 11800, .g_modul = 690, .f_t = 14, .f_c = 21,
     .fm_regel = FM::DURCH_MAX, .fm_wert = 26.4,
     .fv_regel = FV::KONSTANT, .fv_wert = 4.0, .fr_regel = FR::KONSTANT, .fr_wert = 1.5},
    {.name = "Hasslacher CL26 Std", .listen_name = "Hasslacher CL26 Standardf.", .anzahl_typen = 16, .linien_faktor = kEinDurch1025,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_14,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.8,
     .e_modul = 11800, .g_modul = 690, .f_t = 14, .f_c = 21,
     .fm_regel = FM::DURCH_MAX, .fm_wert = 26.4,
     .fv_regel = FV::KONSTANT, .fv_wert = 4.0, .fr_regel = FR::KONSTANT, .fr_wert = 1.5},
    {.name = "Hasslacher CL36 Großf"_ct, .listen_name = "Hasslacher CL36 Großf."_ct, .anzahl_typen = 17, .linien_faktor = kEinDurch1025,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_15,
     .f_tor = 2.5, .rand_guete = kC40,
     .klebstoff = 0, .beta = 0.8,
     .e_modul = 14700, .g_modul = 690, .f_t = 19.5, .f_c = 24.5,
     .fm_regel = FM::DURCH_MAX, .fm_wert = 36,
     .fv_regel = FV::KONSTANT, .fv_wert = 4.0, .fr_regel = FR::KONSTANT, .fr_wert = 1.5},
    {.name = "Hasslacher CL36 Std", .listen_name = "Hasslacher CL36 Standardf.", .anzahl_typen = 9, .linien_faktor = kEinDurch1025,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_16,
     .f_tor = 2.5, .rand_guete = kC40,
     .klebstoff = 0, .beta = 0.8,
     .e_modul = 14700, .g_modul = 690, .f_t = 19.5, .f_c = 24.5,
     .fm_regel = FM::DURCH_MAX, .fm_wert = 36,
     .fv_regel = FV::KONSTANT, .fv_wert = 4.0, .fr_regel = FR::KONSTANT, .fr_wert = 1.5},
    {.name = "Pfeifer", .listen_name = "Pfeifer CLT", .anzahl_typen = 27, .linien_faktor = 1.0,
     .dicke_min = 40, .dicke_max = 300, .produkte = Bsph_Produkte_17,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.7,
     .e_modul = 11000, .f_m = 24, .f_t = 14.5, .f_c = 21,
     .fv_regel = FV::KONSTANT, .fv_wert = 3.5, .fr_regel = FR::KONSTANT, .fr_wert = 1.3, .breiten_regel = 1},
    {.name = "Ziegler", .listen_name = "Ziegler CLT", .anzahl_typen = 50, .linien_faktor = 1.0,
     .dicke_min = 40, .dicke_max = 300, .produkte = Bsph_Produkte_18,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 1.0,
     .e_modul = 11600, .g_modul = 690, .f_m = 24, .f_t = 14.5, .f_c = 21,
     .fv_regel = FV::KONSTANT, .fv_wert = 4.0, .fr_regel = FR::KONSTANT, .fr_wert = 0.9, .breiten_regel = 1},
    {.name = "Theurl CLTPlus Wand", .listen_name = "Theurl CLTPlus Wand", .anzahl_typen = 11, .linien_faktor = 1.0,
     .dicke_min = 40, .dicke_max = 300, .produkte = Bsph_Produkte_19,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 1.0,
     .e_modul = 11600, .g_modul = 690, .f_m = 24, .f_t = 14.5, .f_c = 21,
     .fv_regel = FV::KONSTANT, .fv_wert = 4.0, .fr_regel = FR::KONSTANT, .fr_wert = 0.9, .breiten_regel = 1},
    {.name = "Theurl CLTPlus Decke", .listen_name = "Theurl CLTPlus Decke", .anzahl_typen = 28, .linien_faktor = 1.0,
     .dicke_min = 40, .dicke_max = 300, .produkte = Bsph_Produkte_20,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 1.0,
     .e_modul = 11600, .g_modul = 690, .f_m = 24, .f_t = 14.5, .f_c = 21,
     .fv_regel = FV::KONSTANT, .fv_wert = 4.0, .fr_regel = FR::KONSTANT, .fr_wert = 0.9, .breiten_regel = 1},
    {.name = "Derix X-Lam L", .listen_name = "Derix L-LAM", .anzahl_typen = 34, .linien_faktor = 1.0,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_21,
     .f_tor = 2.5, .rand_guete = kC24Zeilen,
     .klebstoff = 1, .beta = 0.7,
     .fm_regel = FM::MAL_MIN, .fm_wert = 1.2,
     .fv_regel = FV::GESPEICHERT, .fr_regel = FR::KONSTANT, .fr_wert = 1.0},
    {.name = "Binderholz BBS 2 125", .listen_name = "Binderholz BBS 2 125", .anzahl_typen = 16, .linien_faktor = 1.1,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_22,
     .f_tor = 2.0, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.9,
     .e_modul = 12000, .f_m = 18, .f_t = 10.15, .f_c = 21,
     .fv_regel = FV::KONSTANT, .fv_wert = 2.0, .fr_regel = FR::KONSTANT, .fr_wert = 1.0},
    {.name = "Binderholz BBS 2 XL", .listen_name = "Binderholz BBS 2 XL", .anzahl_typen = 16, .linien_faktor = 1.1,
     .dicke_min = 80, .dicke_max = 260, .produkte = Bsph_Produkte_23,
     .f_tor = 2.0, .rand_guete = kC24Zeilen,
     .klebstoff = 0, .beta = 0.9,
     .e_modul = 12000, .f_m = 18, .f_t = 14.15, .f_c = 24,
     .fv_regel = FV::KONSTANT, .fv_wert = 2.0, .fr_regel = FR::KONSTANT, .fr_wert = 1.0},
};

// Each line's product count is the length of its product table.
static_assert(std::size(Bsph_Produkte_00) == 27 && std::size(Bsph_Produkte_01) == 18 &&
              std::size(Bsph_Produkte_02) == 17 && std::size(Bsph_Produkte_03) == 27 &&
              std::size(Bsph_Produkte_04) == 15 && std::size(Bsph_Produkte_05) == 15 &&
              std::size(Bsph_Produkte_06) == 31 && std::size(Bsph_Produkte_07) == 14 &&
              std::size(Bsph_Produkte_08) == 13 && std::size(Bsph_Produkte_09) == 29 &&
              std::size(Bsph_Produkte_10) == 9 && std::size(Bsph_Produkte_11) == 21 &&
              std::size(Bsph_Produkte_12) == 20 && std::size(Bsph_Produkte_13) == 27 &&
              std::size(Bsph_Produkte_14) == 16 && std::size(Bsph_Produkte_15) == 17 &&
              std::size(Bsph_Produkte_16) == 9 && std::size(Bsph_Produkte_17) == 27 &&
              std::size(Bsph_Produkte_18) == 50 && std::size(Bsph_Produkte_19) == 11 &&
              std::size(Bsph_Produkte_20) == 28 && std::size(Bsph_Produkte_21) == 34 &&
              std::size(Bsph_Produkte_22) == 16 && std::size(Bsph_Produkte_23) == 16);

// Layers whose material or factor differs from C24 softwood with factor 1.0.
constinit const BSPH_SCHICHT_AUSNAHME Bsph_Schicht_Ausnahmen[] = {
    // Leno "80 plus" and "100 plus": the middle layer is laminated veneer lumber.
    {0, 2, "80 plus", 1, MAT_FURNIERSCHICHTHOLZ, kC24Zeilen, 1.0},
    {0, 7, "100 plus", 1, MAT_FURNIERSCHICHTHOLZ, kC24Zeilen, 1.0},
    // Factor 0 for the last layer.
    {0, 11, "150", 4, MAT_NADELHOLZ, kC24Zeilen, 0.0},
    {0, 25, "300", 8, MAT_NADELHOLZ, kC24Zeilen, 0.0},
    {0, 26, "310", 8, MAT_NADELHOLZ, kC24Zeilen, 0.0},
    {9, 27, "300 9s", 8, MAT_NADELHOLZ, kC24Zeilen, 0.0},
    {9, 28, "320 9s", 8, MAT_NADELHOLZ, kC24Zeilen, 0.0},
    // MMcrosslam "300 9ss": the ninth layer is empty, with material code 0 and grade 0.
    {12, 18, "300 9ss", 8, MAT_NADELHOLZ, 0, 1.0},
    // Factor 2.0 for the eighth layer.
    {20, 24, "280/9s-2", 7, MAT_NADELHOLZ, kC24Zeilen, 2.0},
    {20, 25, "320/9s-2", 7, MAT_NADELHOLZ, kC24Zeilen, 2.0},
    {20, 26, "340/9s-2", 7, MAT_NADELHOLZ, kC24Zeilen, 2.0},
    {20, 27, "360/9s-2", 7, MAT_NADELHOLZ, kC24Zeilen, 2.0},
};
// The header declares the table without a bound, so its length is known only here and other
// sources need this count, now 12, to loop over it; new entries are included automatically.
// Ausnahmen_Anwenden runs after all products of the line are filled and before any is completed,
// so the layer lookup already sees the changed material and grade. Product and layer indices count
// from 0: layer 8 is the ninth. If two entries named the same layer, the later one would win.
constinit const int Bsph_Schicht_Ausnahmen_Anzahl = static_cast<int>(std::size(Bsph_Schicht_Ausnahmen));

constinit const BSPH_FTOR_AUSNAHME Bsph_Ftor_Ausnahmen[] = {
    {17, 12, "CLT 180/5s", 3.7},
};
// Loop bound for the second pass of Ausnahmen_Anwenden, at present 1. The cast turns the unsigned
// result of std::size into the int that the loop counter uses. The table must keep at least one
// entry, because C++ does not allow an array of unknown bound to be initialised from an empty
// list. A const object at namespace scope is local to its source by default; the extern
// declarations in the included header are what make this count and the tables visible to the
// catalogue build.
constinit const int Bsph_Ftor_Ausnahmen_Anzahl = static_cast<int>(std::size(Bsph_Ftor_Ausnahmen));
