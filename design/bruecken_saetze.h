#pragma once
// The bridge factor sets that Faktoren_nach_Anwendung chooses by application number.
// Each set writes the four results ψ_lead, ψ_acc, γ_sup, γ_inf for a superposition
// code; codes up to 100 and from 128 on take the set's result for the other codes.
//
// Sets on the built-in record (its tables of the current bridge kind), after the
// built-in preparation: 331, 332, 333, 341, 342, 343, 350, 353, 355, 360, 364. Sets on
// the current annex (EC0 bridge factors, EC2 prestress factors), which run the annex
// preparation first: 531, 532, 533, 542, 550, 551, 562, 564; 93 reads the EC0 part
// with the built-in prestress factors.
//
// Unit prestress: the prestress codes take the factors 1.0. Restricted: the codes of
// the alternative traffic and settlement folders take no part (the codes listed with
// each set).

// ---- the sets on the built-in record ----
void Faktoren_331(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);
void Faktoren_332(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);
void Faktoren_333(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);
// Prestress from the annex's EC2 part; restricted: codes 102, 103, 113-118, 123-125.
void Faktoren_341(int code, bool unit_prestress, bool restricted, double* psi_lead, double* psi_acc, double* gamma_sup,
                  double* gamma_inf);
void Faktoren_342(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);
// The LM3 factor: 1.0 for application 63, else by the fourth option (1: 1.4, 2: 1.75,
// otherwise 1.0; null options count as zeros).
void Faktoren_343(int code, const int* options, int application, double* psi_lead, double* psi_acc, double* gamma_sup,
                  double* gamma_inf);
void Faktoren_350(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);
// Restricted: codes 102, 103, 113-118, 123-125.
void Faktoren_353(int code, bool unit_prestress, bool restricted, double* psi_lead, double* psi_acc, double* gamma_sup,
                  double* gamma_inf);
void Faktoren_355(int code, bool unit_prestress, bool restricted, double* psi_lead, double* psi_acc, double* gamma_sup,
                  double* gamma_inf);
void Faktoren_360(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);
void Faktoren_364(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);

// ---- the sets on the national annex ----
void Faktoren_531(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);
void Faktoren_532(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);
void Faktoren_533(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);
void Faktoren_542(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);
void Faktoren_550(int code, bool unit_prestress, double* psi_lead, double* psi_acc, double* gamma_sup,
                  double* gamma_inf);
// Restricted: codes 101-103, 113-118, 123-125.
void Faktoren_551(int code, bool restricted, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);
// Variant 0 to 3: 1 takes no part for codes 101-103, 113-118, 123-125; 2 and 3 fix the
// ψ of the traffic codes (0.3 and 0.2, or 0.5).
void Faktoren_562(int code, bool unit_prestress, int variant, double* psi_lead, double* psi_acc, double* gamma_sup,
                  double* gamma_inf);
void Faktoren_564(int code, double* psi_lead, double* psi_acc, double* gamma_sup, double* gamma_inf);
// Footbridges take no part; the application number is not read.
void Faktoren_93(int code, const int* options, int application, double* psi_lead, double* psi_acc, double* gamma_sup,
                 double* gamma_inf);

// ---- building blocks of the sets ----

struct BRUECKEN_WERTE {
    double psi_lead;
    double psi_acc;
    double gamma_sup;
    double gamma_inf;
};
inline constexpr BRUECKEN_WERTE BRUECKEN_NULL = {0.0, 0.0, 0.0, 0.0};

// Writes the four values into the outputs that are not null.
void Bruecken_Schreiben(const BRUECKEN_WERTE& w, double* psi_lead, double* psi_acc, double* gamma_sup,
                        double* gamma_inf);
// The value of the current bridge kind (of the working state).
BRUECKEN_WERTE Bruecken_Je_Art(const BRUECKEN_WERTE& road, const BRUECKEN_WERTE& foot, const BRUECKEN_WERTE& rail);
// 1 for the superposition codes of the bridge folders (101 to 127).
bool Ist_Bruecken_Code(int code);
// A code in the range first..last.
inline bool Im_Bereich(int code, int first, int last) { return code >= first && code <= last; }

// The prestress codes of the sets that take the upper factor for both bounds: 105 P+[0],
// 106 P+[1], 126 P+[0] and P-[0] (of the working state). False for any other code.
bool Bruecken_Vorspannung_Oben(int code, BRUECKEN_WERTE* w);

// The constant sets of the selection, by letter 'A' to 'I'.
BRUECKEN_WERTE Bruecken_Konstanter_Satz(char satz, int code);
