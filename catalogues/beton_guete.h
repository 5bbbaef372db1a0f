#pragma once
// Concrete strength classes and reinforcing steels: grade records filled from a grade
// index, the derived concrete values, the old grades of the former German rules, and
// the EC2 partial factors of the current national annex.
//
// Units: strengths and moduli in kN/m² (N/mm² x 1000), strains as negative fractions
// for compression (-0.0035 is -3.5 per mille), densities in kg/m³.
//
// Grades: normal concrete C12/15 .. C100/115 (index 0..14), lightweight concrete
// LC12/13 .. LC60/66 (0..10, taking f_ck, eps_c2, eps_c2u and n from the normal row of
// the same index), reinforcing steel BSt 500 (A)/(B) (B500A/B500B in the EC2 form),
// and for old data B15..B55 and BSt 220/340, BSt 420 S, BSt 500 S.

inline constexpr int BETON_NAME_SIZE = 56;
inline constexpr int BETON_ALT_NAME_SIZE = 24;
inline constexpr int BETON_KLASSEN = 15;        // normal concrete classes
inline constexpr int LEICHTBETON_KLASSEN = 11;  // lightweight classes
inline constexpr int BETON_ALT_KLASSEN = 5;     // old grades B15..B55
inline constexpr int BETONSTAHL_ALT_SORTEN = 3; // old steels

// One concrete grade.
struct BETON_GUETE {
    char name[BETON_NAME_SIZE];  // e.g. "C25/30"
    double f_ck;                 // characteristic cylinder strength
    double alpha;                // design strength reduction: 0.85 normal, 0.8 lightweight
    double eps_c1;               // strain at peak stress
    double eps_c1u;              // ultimate strain of the stress-strain curve
    double eps_c2;               // strain at the end of the parabola
    double eps_c2u;              // ultimate strain of the design curve
    double n;                    // exponent of the parabola
    int leicht;                  // 1 for lightweight concrete
    double rho;                  // dry density; 2200 for normal concrete
    int e_auto;                  // 1: E_cm follows f_ck
    double e_cm;                 // modulus of elasticity
};

// One reinforcing steel.
struct BETONSTAHL_GUETE {
    char name[BETON_NAME_SIZE];
    double f_yk;
    double f_tk;
    double eps_su;
    double e_s;
};

// An old concrete grade.
struct BETON_DIN1045_88 {
    char name[BETON_ALT_NAME_SIZE];
    double beta_wn;               // nominal strength
    double beta_r;                // design strength
    double grenzen[5];            // stress limits
    double e_b;
};

// An old reinforcing steel.
struct BETONSTAHL_DIN1045_88 {
    char name[BETON_ALT_NAME_SIZE];
    double beta_s;
    double eps_grenz;             // strain limit 0.005
    double faktor;
    double e_s;
};

// ---- initialisation ----
// The normal class index 0..14, or with lightweight set the lightweight class 0..10
// with the dry density rho. Another index changes only the flag and rho.
void Beton_Init(BETON_GUETE* b, int index, int lightweight, double rho);
// The old grade 0..4 in the current form, named "<old name> (nicht mehr genormt!)".
void Beton_Init_DIN1045_88(BETON_GUETE* b, int index);
// The old record 0..4 (5 or more gives 4); returns the index used + 5.
int Beton_Alt_Init(BETON_DIN1045_88* b, int index);
// The old rules have no free definition: says so on standard output, fills B25, 1.
int Beton_Alt_Frei(BETON_DIN1045_88* b);
// 0 "BSt 500 (A)", 1 "BSt 500 (B)"; another index changes nothing.
void Betonstahl_Init(BETONSTAHL_GUETE* s, int index);
// The same named "B500A", "B500B".
void Betonstahl_Init_EC2(BETONSTAHL_GUETE* s, int index);
// The old steel 0..2 in the current form.
void Betonstahl_Init_DIN1045_88(BETONSTAHL_GUETE* s, int index);
// The old steel record 0..2 (3 or more gives 2).
void Betonstahl_Alt_Init(BETONSTAHL_DIN1045_88* s, int index);
// Says on standard output that no free definition exists, fills BSt 500 S, 1.
int Betonstahl_Alt_Frei(BETONSTAHL_DIN1045_88* s);
// The old rules have no editable definition: 1.
int Beton_Alt_Dialog();
int Betonstahl_Alt_Dialog();
// Every field; the name bounded to 50 bytes with zero fill.
void Beton_Kopieren(BETON_GUETE* dst, const BETON_GUETE* src);

// ---- derived values (f_ck in kN/m²) ----
double Beton_Ec0m(double f_ck);
double Beton_Ecm(double f_ck);
double Beton_Eta1(double rho);
double Beton_Flctm(double f_ck, double rho);
double Beton_Flctk005(double f_ck, double rho);
// Development of strength with age t (days) for the cement class 1..3.
double Beton_Beta_cc(double t, int cement_class);
// Partial factor of concrete: 1.3 for situation 1, 1.0 for 4, else 1.5, raised for
// high strength classes.
double Beton_Gamma_c(double f_ck, int situation);
double Betonstahl_Gamma_s(int situation);
// eps_c1 and eps_c1u interpolated over the normal classes.
void Beton_Dehnungen(double f_ck, double* eps_c1, double* eps_c1u);
// -a b / c, 0 for |c| < 0.00001.
double Beton_Quotient(double a, double b, double c);

// ---- EC2 values of the current national annex ----
// The first int of the EC2 part, gamma_c[0..4] and v[0..8]: index 0 the persistent
// situation, 1 and 4 the accidental one, 2 earthquake, 3 fatigue; v[0..4] gamma_s
// alike, v[5] and v[6] the serviceability gamma_c and gamma_s, v[7] alpha_cc, v[8]
// alpha_lcc.
struct BETON_NAD_WERTE {
    int kennung;
    double gamma_c[5];
    double v[9];
};
void Beton_NAD_Laden();
// These three load the values from the current EC2 part at every call.
const BETON_NAD_WERTE* Beton_NAD_Werte();
int Beton_NAD_Kennung();
// f_ck v[7] / gamma_c[index]; 0 for an index outside 0..4.
double Beton_Fcd(double f_ck, int index);
// From the values as last loaded; 0 outside the block.
double Beton_NAD_Gamma_c(int index);
double Beton_NAD_Wert(int index);

// ---- mode of the selection panels ----
// 0: the panels show the free-definition parameters inline; non-zero: a link to the
// parameter dialog.
void Set_Beton_Link_Modus(int flag);
int Beton_Link_Modus();
