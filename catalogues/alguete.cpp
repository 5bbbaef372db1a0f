/*
 * Looks up aluminium grades by code from two sources: a constant table indexed by the code, and a
 * growable array of grades set at run time. Finde chooses the source from bit 15 and reports an
 * undefined code as null. AlGuete_Record replaces that null by the default record, so the getters
 * for single values can read a member without a check. The functions for user grades pass through
 * to one shared Benutzer_Gueten object. The list functions at the end translate between codes and
 * positions in a selection list.
 */
#include "alguete.h"

#include "core_charset.h"

namespace {

// One set of elastic constants serves the built-in grades and the default record, because Zeile
// inserts them itself. Only a user record can carry other values.
constexpr double kE = 70000.0;
// Stored, not derived: E / (2 (1 + nu)) would give 70000 / 2.6, about 26923, so computing G from
// the other two constants would change results.
constexpr double kG = 27000.0;
constexpr double kNu = 0.3;
constexpr double kAlphaT = 2.3e-5;

// Takes the members in the order of AL_GUETE but without the four elastic constants, which keeps
// the table rows short. Being constexpr, it lets the whole table be built at compile time.
constexpr AL_GUETE Zeile(int id, const char* name, const char* alloy, const char* temper, double t_min,
                         double t_max, double f_o, double f_u, double A_50, double f_o_haz, double f_u_haz,
                         double rho_o_haz, double rho_u_haz, const char* bc, double n_p) {
    // The list is matched to the members of AL_GUETE by position. Most neighbours are doubles, so
    // a member moved or inserted in the struct without the same change here would shift values
    // without a compile error. For row 0 the 6 becomes t_max, then come the four constants, then
    // 180 as f_o.
    return {id,  name, alloy,   temper,  t_min,     t_max,     kE, kG, kNu, kAlphaT, f_o, f_u,
            A_50, f_o_haz, f_u_haz, rho_o_haz, rho_u_haz, bc, n_p};
}

// EN 1999-1-1 Tables 3.2a (sheet, strip, plate), 3.2b (extrusions) and 3.3 (forgings).
// A 0 (or an empty buckling class) is a value that the tables do not give (forgings
// have no HAZ factors and no exponent) or that no available source gave: unknown,
// never a value. "≤" in names and tempers is the core's less-or-equal byte 0xF3.
constexpr AL_GUETE kTabelle[AL_GUETE_ANZAHL] = {
    Zeile(0, "3004 H14"_ct, "3004"_ct, "H14"_ct, 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, "B", 23),
    Zeile(1, "3004 H24/H34"_ct, "3004"_ct, "H24/H34"_ct, 0, 3, 170, 220, 3, 75, 155, 0.44, 0.7, "B", 18),
    Zeile(2, "3004 H16"_ct, "3004"_ct, "H16"_ct, 0, 4, 200, 240, 0, 0, 0, 0.38, 0.65, "", 0),
    Zeile(3, "3004 H26/H36"_ct, "3004"_ct, "H26/H36"_ct, 0, 3, 190, 240, 0, 0, 0, 0.39, 0.65, "", 0),
    Zeile(4, "3005 H14"_ct, "3005"_ct, "H14"_ct, 0, 6, 150, 170, 0, 0, 0, 0.37, 0.68, "", 0),
    Zeile(5, "3005 H24"_ct, "3005"_ct, "H24"_ct, 0, 3, 130, 170, 0, 0, 0, 0.43, 0.68, "", 0),
    Zeile(6, "3005 H16"_ct, "3005"_ct, "H16"_ct, 0, 4, 175, 195, 0, 0, 0, 0.32, 0.59, "", 0),
    Zeile(7, "3005 H26"_ct, "3005"_ct, "H26"_ct, 0, 3, 160, 195, 0, 0, 0, 0.35, 0.59, "", 0),
    Zeile(8, "3103 H14"_ct, "3103"_ct, "H14"_ct, 0, 25, 120, 140, 0, 0, 0, 0.37, 0.64, "", 0),
    Zeile(9, "3103 H24"_ct, "3103"_ct, "H24"_ct, 0, 12.5, 110, 140, 0, 0, 0, 0.4, 0.64, "", 0),
    Zeile(10, "3103 H16"_ct, "3103"_ct, "H16"_ct, 0, 4, 145, 160, 0, 0, 0, 0.3, 0.56, "", 0),
    Zeile(11, "3103 H26"_ct, "3103"_ct, "H26"_ct, 0, 4, 135, 160, 0, 0, 0, 0.33, 0.56, "", 0),
    Zeile(12, "5005 O/H111"_ct, "5005"_ct, "O/H111"_ct, 0, 50, 35, 100, 15, 35, 100, 1, 1, "B", 5),
    Zeile(13, "5005 H12"_ct, "5005/5005A"_ct, "H12"_ct, 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, "B", 18),
    Zeile(14, "5005 H22/H32"_ct, "5005"_ct, "H22/H32"_ct, 0, 12.5, 80, 125, 0, 0, 0, 0, 0.8, "", 0),
    Zeile(15, "5005 H14"_ct, "5005"_ct, "H14"_ct, 0, 12.5, 0, 145, 0, 0, 0, 0, 0.69, "", 0),
    Zeile(16, "5005 H24/H34"_ct, "5005"_ct, "H24/H34"_ct, 0, 12.5, 0, 145, 0, 0, 0, 0, 0.69, "", 0),
    Zeile(17, "5052 H12"_ct, "5052"_ct, "H12"_ct, 0, 40, 0, 210, 0, 0, 0, 0, 0.81, "", 0),
    Zeile(18, "5052 H22/H32"_ct, "5052"_ct, "H22/H32"_ct, 0, 40, 0, 210, 0, 0, 0, 0, 0.81, "", 0),
    Zeile(19, "5052 H14"_ct, "5052"_ct, "H14"_ct, 0, 25, 0, 230, 0, 0, 0, 0, 0.74, "", 0),
    Zeile(20, "5052 H24/H34"_ct, "5052"_ct, "H24/H34"_ct, 0, 25, 0, 230, 0, 0, 0, 0, 0.74, "", 0),
    Zeile(21, "5049 O/H111"_ct, "5049"_ct, "O/H111"_ct, 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6),
    Zeile(22, "5049 H14"_ct, "5049"_ct, "H14"_ct, 0, 25, 0, 240, 0, 0, 0, 0, 0.79, "", 0),
    Zeile(23, "5049 H24/H34"_ct, "5049"_ct, "H24/H34"_ct, 0, 25, 0, 240, 0, 0, 0, 0, 0.79, "", 0),
    Zeile(24, "5454 O/H111"_ct, "5454"_ct, "O/H111"_ct, 0, 80, 85, 215, 0, 0, 0, 1, 1, "", 0),
    Zeile(25, "5454 H14"_ct, "5454"_ct, "H14"_ct, 0, 25, 0, 270, 0, 0, 0, 0, 0.8, "", 0),
    Zeile(26, "5454 H24/H34"_ct, "5454"_ct, "H24/H34"_ct, 0, 25, 0, 270, 0, 0, 0, 0, 0.8, "", 0),
    Zeile(27, "5754 O/H111"_ct, "5754"_ct, "O/H111"_ct, 0, 100, 80, 190, 0, 0, 0, 1, 1, "", 0),
    Zeile(28, "5754 H14"_ct, "5754"_ct, "H14"_ct, 0, 25, 0, 240, 0, 0, 0, 0, 0.79, "", 0),
    Zeile(29, "5754 H24/H34"_ct, "5754"_ct, "H24/H34"_ct, 0, 25, 0, 240, 0, 0, 0, 0, 0.79, "", 0),
    Zeile(30, "5083 O/H111 " CT_BYTE_LE_DECODE " 50"_ct, "5083"_ct, "O/H111 " CT_BYTE_LE_DECODE " 50"_ct, 0, 50, 125, 275, 0, 0, 0, 1, 1, "B", 0),
    Zeile(31, "5083 O/H111 > 50"_ct, "5083"_ct, "O/H111 > 50"_ct, 50.001, 80, 115, 270, 0, 0, 0, 1, 1, "B", 0),
    Zeile(32, "5083 H12"_ct, "5083"_ct, "H12"_ct, 0, 40, 0, 305, 0, 0, 0, 0, 0.9, "", 0),
    Zeile(33, "5083 H22/H32"_ct, "5083"_ct, "H22/H32"_ct, 0, 40, 0, 305, 0, 0, 0, 0, 0.9, "", 0),
    Zeile(34, "5083 H14"_ct, "5083"_ct, "H14"_ct, 0, 25, 0, 340, 0, 0, 0, 0, 0.81, "", 0),
    Zeile(35, "5083 H24/H34"_ct, "5083"_ct, "H24/H34"_ct, 0, 25, 250, 340, 0, 0, 0, 0, 0.81, "", 0),
    Zeile(36, "6061 T4/T451"_ct, "6061"_ct, "T4/T451"_ct, 0, 12.5, 110, 205, 0, 0, 0, 0.86, 0.73, "", 0),
    Zeile(37, "6061 T6/T651"_ct, "6061"_ct, "T6/T651"_ct, 0, 12.5, 240, 290, 0, 0, 0, 0.48, 0.6, "", 0),
    Zeile(38, "6061 T651"_ct, "6061"_ct, "T651"_ct, 12.5, 80, 240, 290, 0, 0, 0, 0.48, 0.6, "", 0),
    Zeile(39, "6082 T4/T451"_ct, "6082"_ct, "T4/T451"_ct, 0, 12.5, 110, 205, 0, 0, 0, 0.91, 0.78, "", 0),
    Zeile(40, "6082 T61/T6151"_ct, "6082"_ct, "T61/T6151"_ct, 0, 12.5, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(41, "6082 T6151"_ct, "6082"_ct, "T6151"_ct, 12.5, 100, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(42, "6082 T6/T651"_ct, "6082"_ct, "T6/T651"_ct, 0, 6, 260, 310, 0, 0, 0, 0.48, 0.6, "", 0),
    Zeile(43, "6082 T6/T651"_ct, "6082"_ct, "T6/T651"_ct, 6.001, 12.5, 255, 300, 0, 0, 0, 0.49, 0.62, "", 0),
    Zeile(44, "6082 T651"_ct, "6082"_ct, "T651"_ct, 12.5, 100, 240, 295, 0, 0, 0, 0.52, 0.63, "", 0),
    Zeile(45, "7020 T6"_ct, "7020"_ct, "T6"_ct, 0, 12.5, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(46, "7020 T651"_ct, "7020"_ct, "T651"_ct, 0, 40, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(47, "8011A H14"_ct, "8011A"_ct, "H14"_ct, 0, 12.5, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(48, "8011A H24"_ct, "8011A"_ct, "H24"_ct, 0, 12.5, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(49, "8011A H16"_ct, "8011A"_ct, "H16"_ct, 0, 4, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(50, "8011A H26"_ct, "8011A"_ct, "H26"_ct, 0, 4, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(51, "5083 O/H111/F/H112"_ct, "5083"_ct, "O/H111/F/H112"_ct, 0, 200, 110, 270, 12, 110, 270, 1, 1, "B", 5),
    Zeile(52, "5083 H12/22/32"_ct, "5083"_ct, "H12/22/32"_ct, 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, "B", 14),
    Zeile(53, "5083 H14/24/34"_ct, "5083"_ct, "H14/24/34"_ct, 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, "A", 18),
    Zeile(54, "5454 O/H111/F/H112"_ct, "5454"_ct, "O/H111/F/H112"_ct, 0, 25, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(55, "5754 O/H111/F/H112"_ct, "5754"_ct, "O/H111/F/H112"_ct, 0, 25, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(56, "5754 H14/24/H34"_ct, "5754"_ct, "H14/24/H34"_ct, 0, 10, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(57, "6060 T5 " CT_BYTE_LE_DECODE " 5"_ct, "6060"_ct, "T5 " CT_BYTE_LE_DECODE " 5"_ct, 0, 5, 120, 160, 8, 50, 80, 0.42, 0.5, "B", 17),
    Zeile(58, "6060 T5 > 5"_ct, "6060"_ct, "T5 > 5"_ct, 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, "B", 14),
    Zeile(59, "6060 T6 " CT_BYTE_LE_DECODE " 15"_ct, "6060"_ct, "T6 " CT_BYTE_LE_DECODE " 15"_ct, 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, "A", 24),
    Zeile(60, "6060 T6 " CT_BYTE_LE_DECODE " 20"_ct, "6060"_ct, "T6 " CT_BYTE_LE_DECODE " 20"_ct, 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, "A", 16),
    Zeile(61, "6060 T64"_ct, "6060"_ct, "T64"_ct, 0, 15, 120, 180, 12, 60, 100, 0.5, 0.56, "A", 12),
    Zeile(62, "6060 T66 " CT_BYTE_LE_DECODE " 3"_ct, "6060"_ct, "T66 " CT_BYTE_LE_DECODE " 3"_ct, 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, "A", 16),
    Zeile(63, "6060 T66 > 3"_ct, "6060"_ct, "T66 > 3"_ct, 3, 25, 150, 195, 8, 65, 110, 0.43, 0.56, "A", 18),
    Zeile(64, "6061 T4 < 25"_ct, "6061"_ct, "T4 < 25"_ct, 0, 25, 110, 180, 0, 95, 150, 0.86, 0.83, "B", 8),
    Zeile(65, "6061 T4 " CT_BYTE_LE_DECODE " 20"_ct, "6061"_ct, "T4 " CT_BYTE_LE_DECODE " 20"_ct, 0, 20, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(66, "6061 T6 < 25"_ct, "6061"_ct, "T6 < 25"_ct, 0, 25, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(67, "6061 T6 " CT_BYTE_LE_DECODE " 20"_ct, "6061"_ct, "T6 " CT_BYTE_LE_DECODE " 20"_ct, 0, 20, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(68, "6063 T5 " CT_BYTE_LE_DECODE " 3"_ct, "6063"_ct, "T5 " CT_BYTE_LE_DECODE " 3"_ct, 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, "B", 16),
    Zeile(69, "6063 T5 > 3"_ct, "6063"_ct, "T5 > 3"_ct, 3, 25, 110, 160, 7, 60, 100, 0.55, 0.63, "B", 13),
    Zeile(70, "6063 T6 " CT_BYTE_LE_DECODE " 25"_ct, "6063"_ct, "T6 " CT_BYTE_LE_DECODE " 25"_ct, 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, "A", 24),
    Zeile(71, "6063 T6 " CT_BYTE_LE_DECODE " 20"_ct, "6063"_ct, "T6 " CT_BYTE_LE_DECODE " 20"_ct, 0, 20, 190, 220, 10, 65, 110, 0.34, 0.5, "A", 31),
    Zeile(72, "6063 T66 " CT_BYTE_LE_DECODE " 10"_ct, "6063"_ct, "T66 " CT_BYTE_LE_DECODE " 10"_ct, 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, "A", 22),
    Zeile(73, "6063 T66 > 10"_ct, "6063"_ct, "T66 > 10"_ct, 10, 25, 180, 225, 8, 75, 130, 0.42, 0.58, "A", 21),
    Zeile(74, "6063 T66 " CT_BYTE_LE_DECODE " 20"_ct, "6063"_ct, "T66 " CT_BYTE_LE_DECODE " 20"_ct, 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, "A", 28),
    Zeile(75, "6005A T6 " CT_BYTE_LE_DECODE " 5"_ct, "6005A"_ct, "T6, t " CT_BYTE_LE_DECODE " 5 mm"_ct, 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, "A", 25),
    Zeile(76, "6005A T6 " CT_BYTE_LE_DECODE " 10"_ct, "6005A"_ct, "T6, t " CT_BYTE_LE_DECODE " 10 mm"_ct, 5, 10, 215, 260, 8, 115, 165, 0.53, 0.63, "A", 24),
    Zeile(77, "6005A T6 > 10"_ct, "6005A"_ct, "T6, t > 10 mm"_ct, 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20),
    Zeile(78, "6005A T6 " CT_BYTE_LE_DECODE " 5"_ct, "6005A"_ct, "T6, t " CT_BYTE_LE_DECODE " 5 mm"_ct, 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, "A", 26),
    Zeile(79, "6005A T6 > 5"_ct, "6005A"_ct, "T6, t > 5 mm"_ct, 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20),
    Zeile(80, "6106 T6"_ct, "6106"_ct, "T6"_ct, 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, "A", 20),
    Zeile(81, "6082 T4"_ct, "6082"_ct, "T4"_ct, 0, 25, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(82, "6082 T5"_ct, "6082"_ct, "T5"_ct, 0, 5, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(83, "6082 T6 " CT_BYTE_LE_DECODE " 5 (EP,ET)"_ct, "6082"_ct, "T6 " CT_BYTE_LE_DECODE " 5 (EP,ET)"_ct, 0, 5, 250, 290, 0, 125, 185, 0.5, 0.64, "A", 0),
    Zeile(84, "6082 T6 > 5"_ct, "6082"_ct, "T6 > 5"_ct, 5.001, 15, 260, 310, 0, 0, 0, 0.48, 0.6, "A", 0),
    Zeile(85, "6082 T6 " CT_BYTE_LE_DECODE " 20"_ct, "6082"_ct, "T6 " CT_BYTE_LE_DECODE " 20"_ct, 0, 20, 250, 295, 0, 0, 0, 0, 0, "A", 0),
    Zeile(86, "6082 T6 > 20"_ct, "6082"_ct, "T6 > 20"_ct, 20.001, 150, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(87, "6082 T6 " CT_BYTE_LE_DECODE " 5 (DT)"_ct, "6082"_ct, "T6 " CT_BYTE_LE_DECODE " 5 (DT)"_ct, 0, 5, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(88, "6082 T6 > 5 (DT)"_ct, "6082"_ct, "T6 > 5 (DT)"_ct, 5.001, 20, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(89, "7020 T6 " CT_BYTE_LE_DECODE " 15"_ct, "7020"_ct, "T6 " CT_BYTE_LE_DECODE " 15"_ct, 0, 15, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(90, "7020 T6 " CT_BYTE_LE_DECODE " 40"_ct, "7020"_ct, "T6 " CT_BYTE_LE_DECODE " 40"_ct, 15.001, 40, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(91, "7020 T6 " CT_BYTE_LE_DECODE " 20"_ct, "7020"_ct, "T6 " CT_BYTE_LE_DECODE " 20"_ct, 0, 20, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(92, "5754 H112 (L)"_ct, "5754"_ct, "H112, längs"_ct, 0, 150, 80, 180, 15, 80, 180, 0, 0, "B", 0),
    Zeile(93, "5083 H112 (L)"_ct, "5083"_ct, "H112 (L)"_ct, 0, 150, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(94, "5083 H112 (T)"_ct, "5083"_ct, "H112 (T)"_ct, 0, 150, 0, 0, 0, 0, 0, 0, 0, "", 0),
    Zeile(95, "6082 T6 (L)"_ct, "6082"_ct, "T6, längs"_ct, 0, 100, 260, 310, 6, 125, 185, 0, 0, "A", 0),
    Zeile(96, "6082 T6 (T)"_ct, "6082"_ct, "T6, transversal"_ct, 0, 100, 250, 290, 5, 125, 185, 0, 0, "A", 0),
};

// The id 97 is one past the last table index, so it is itself an undefined code. The strengths are
// those of row 0 and look like real ones; a result of 180 from AlGuete_Fo therefore does not prove
// that the code exists.
constexpr AL_GUETE kDefault = Zeile(AL_GUETE_ANZAHL, GUETE_UNDEFINIERT, GUETE_UNDEFINIERT, GUETE_UNDEFINIERT, 0,
                                    10, 180, 220, 1, 75, 155, 0.42, 0.7, "B", 23);

// The object is built at the first call, so it is ready even when another static initialiser asks
// for it. A lookup also writes to it, since Position stores its hint; calls from several threads
// need a common lock.
Benutzer_Gueten<AL_GUETE>& benutzer() {
    static Benutzer_Gueten<AL_GUETE> b;
    return b;
}

// The record a code names, or null when the code is undefined.
const AL_GUETE* Finde(AL_GUETE_CODE code) {
    // Drops the high half, so 0x10005 names grade 5. It also makes the value non-negative, which
    // is why the table access below checks the upper bound only: -1 becomes 0xFFFF and goes to the
    // user grades.
    const int low = code & 0xFFFF;
    // A missing user grade ends here with null and does not fall back to the table: 0x8003 never
    // yields built-in row 3.
    if (low & GUETE_BENUTZER_BIT) return benutzer().Finde(low);
    // The row's place in the table is its code; the id column is not consulted. A row inserted in
    // the middle would change the meaning of the codes after it and the sheet range 0..50 in the
    // header.
    return low < AL_GUETE_ANZAHL ? &kTabelle[low] : nullptr;
}

} // namespace

// A pointer to a built-in grade or to the default stays valid for the whole run. One to a user
// grade points into the growable array: adding a grade may move the array, and deleting one shifts
// later records down. Fetch it again after such a call.
const AL_GUETE* AlGuete_Record(AL_GUETE_CODE code) {
    const AL_GUETE* g = Finde(code);
    return g ? g : &kDefault;
}

// The text of a user grade is released when that grade is replaced, deleted or emptied, so copy it
// if it must live longer.
const char* AlGuete_Name(AL_GUETE_CODE code) { return AlGuete_Record(code)->name; }
// Alloy and temper of a user grade are not copied, so the strings given to AlGuete_Set_User must
// outlive the grade.
const char* AlGuete_Legierung(AL_GUETE_CODE code) { return AlGuete_Record(code)->alloy; }
const char* AlGuete_Zustand(AL_GUETE_CODE code) { return AlGuete_Record(code)->temper; }
double AlGuete_T_Min(AL_GUETE_CODE code) { return AlGuete_Record(code)->t_min; }
double AlGuete_T_Max(AL_GUETE_CODE code) { return AlGuete_Record(code)->t_max; }
// May be 0 for a valid code whose value is unknown: code 15 has f_u 145 but f_o 0. Ask
// AlGuete_Waehlbar before dividing by either strength.
double AlGuete_Fo(AL_GUETE_CODE code) { return AlGuete_Record(code)->f_o; }
double AlGuete_Fu(AL_GUETE_CODE code) { return AlGuete_Record(code)->f_u; }
// This is the same address that AlGuete_Record returns for an undefined code, so comparing the two
// pointers tells an undefined code from a real grade.
const AL_GUETE* AlGuete_Default() { return &kDefault; }

int AlGuete_Waehlbar(AL_GUETE_CODE code) {
    // Finde is asked directly because the default record has 180 and 220 and would make each
    // undefined code selectable.
    const AL_GUETE* g = Finde(code);
    // Code 0 (180/220) gives 1; code 15 (0/145), code 40 (0/0) and the undefined code 97 give 0.
    // User grades pass the same test.
    return (g && g->f_o > 0.0 && g->f_u > 0.0) ? 1 : 0;
}

// Bit 15 is forced on, so a record with id 3 is stored and returned as 0x8003 and cannot replace a
// built-in grade. Test the result for 0 before using it as a code, since 0 also names the first
// built-in grade.
int AlGuete_Set_User(const AL_GUETE* rec) { return benutzer().Setze(rec); }
// A code without bit 15 is refused, so built-in grades cannot be deleted. The records behind the
// removed one move down by one position; a loop that deletes by position should run from the end.
int AlGuete_Delete_User(AL_GUETE_CODE code) { return benutzer().Loesche(code & 0xFFFF); }
// Frees the names but keeps the array, so grades added later reuse its room.
void AlGuete_Free_User() { benutzer().Leere(); }
int AlGuete_User_Count() { return benutzer().Anzahl(); }
// Goes from 0 to 10 with the first grade and to 20 with the eleventh; deleting does not lower it.
int AlGuete_User_Capacity() { return benutzer().Kapazitaet(); }

// Positions follow the order of adding, and replacing a grade keeps its position. As the result is
// never null, a loop has to stop at AlGuete_User_Count.
const AL_GUETE* AlGuete_User_At(int pos) {
    const AL_GUETE* g = benutzer().An(pos);
    return g ? g : &kDefault;
}

int AlGuete_Fill_List(int list, const int* codes, int n, AL_GUETE_CODE key) {
    return Guete_Fill_List(list, codes, n, key, AlGuete_Name);
}

// The way back from a chosen position to its code. The fallback 0 is a real code, "3004 H14", so a
// caller that must notice an invalid position has to check it first.
AL_GUETE_CODE AlGuete_Code_At(int pos, const int* codes, int n) { return Guete_Code_At(pos, codes, n, 0); }
