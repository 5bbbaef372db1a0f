#include "eindringtiefe.h"

#include <algorithm>
#include <cmath>

#include "ec5_anhang.h"

VM_MELDUNGS_LISTE VM_HINWEIS_LISTE = {};
VM_MELDUNGS_LISTE VM_FEHLER_LISTE = {};

namespace {

constexpr double GRAD = 0.017453292519944444; // π / 180

// Minimum penetration: d under an annex without national rules, 4 d otherwise.
double Mindesteindringung(double d) { return EC5_Anhang_ohne_Nationale_Regeln() ? d : 4.0 * d; }

void Hinweis(int code) { VM_Meldung_Anfuegen(&VM_HINWEIS_LISTE, code); }
void Fehler(int code) { VM_Meldung_Anfuegen(&VM_FEHLER_LISTE, code); }

// A fastener of length l driven from an outer member of thickness t towards the middle
// member t2: how far it reaches past the outer member (or past the middle member when
// it gets through it), and how many of the two members beyond the outer one it reaches
// with the minimum penetration m. `erste` is the count of the first of them alone.
struct Durchgang {
    double e;
    int anzahl;
    int erste;
};

Durchgang Durch_Mittelholz(double l, double t, double t2, double m) {
    Durchgang g{l - t, 0, 0};
    g.anzahl = g.erste = g.e >= m ? 1 : 0;
    if (g.e > 0.0) {
        if (g.e - t2 >= m) ++g.anzahl;
        if (g.e - t2 > 0.0) g.e -= t2;
    }
    if (l - t <= 0.0) g.e = l;
    return g;
}

} // namespace

void VM_Meldung_Anfuegen(VM_MELDUNGS_LISTE* liste, int code) {
    if (!liste || liste->anzahl < 0 || liste->anzahl >= VM_MELDUNGS_LISTE_GROESSE) return;
    liste->code[liste->anzahl++] = code;
}

void VM_Meldungslisten_Leeren() {
    VM_HINWEIS_LISTE.anzahl = 0;
    VM_FEHLER_LISTE.anzahl = 0;
}

int Eindringtiefe_VM(int k, double d, double l, double alpha, double t1, double t2, double* eindringtiefe,
                     int* klasse) {
    const double L = l * std::sin(alpha * GRAD);
    const double h = Mindesteindringung(d);
    const double vier_d = 4.0 * d;
    // Minimum met, but short of 4 d: the annex's smaller minimum is in use.
    const auto unter_4d = [&](double e) {
        if (e >= h && e < vier_d) Hinweis(VM_EINSCHLAGTIEFE_UNTER_4D);
    };

    int ergebnis = 0;
    int kl = 0;
    double e = 0.0;
    if (t1 >= L) {
        Fehler(VM_SPITZE_IM_BAUTEIL_1);
        e = L;
    } else {
        const double o = L - t1;
        if (o <= t2) {
            if (L > t2 - o) {
                Hinweis(VM_SPITZE_IM_BAUTEIL_2_LANG);
                if (o < vier_d) Hinweis(VM_EINSCHLAGTIEFE_UNTER_4D);
                ergebnis = k == 1 ? 1 : 2;
            } else {
                Hinweis(VM_SPITZE_IM_BAUTEIL_2);
                ergebnis = t2 - o > 0.0 ? 2 : 1;
            }
            kl = o >= h ? 1 : 0;
            unter_4d(o);
            e = o;
        } else {
            const double o2 = o - t2;
            if (k == 1) {
                ergebnis = 4;
                e = t2;
                kl = t2 >= h ? 1 : 0;
                unter_4d(t2);
            } else if (k == 2 && o2 <= t1) {
                Hinweis(VM_SPITZE_IM_BAUTEIL_3);
                if (o2 < vier_d) Hinweis(VM_EINSCHLAGTIEFE_UNTER_4D);
                ergebnis = 3;
                kl = o2 >= h ? 2 : 1;
                e = o2;
            } else if (k == 2) {
                Fehler(VM_DURCHGETRIEBEN);
                ergebnis = 4;
                e = t1;
                kl = t1 >= h ? 2 : 1;
                unter_4d(t1);
            } else {
                e = o2;
            }
        }
    }
    if (EC5_Mit_Anhang() && e < 8.0 * d) Hinweis(VM_EINDRINGTIEFE_MINDESTENS_8D);
    if (eindringtiefe) *eindringtiefe = e;
    if (klasse) *klasse = kl;
    return ergebnis;
}

int Ueberdeckung_VM(double t1, double t2, double t3, int flag, double l, double d) {
    const double h = Mindesteindringung(d);
    const Durchgang a = Durch_Mittelholz(l, t1, t2, h);
    if (l <= t3) return 0;
    const Durchgang b = Durch_Mittelholz(l, t3, t2, h);
    const int r = a.anzahl, w = b.anzahl;
    // Only one fastener holding in each member qualifies.
    if (r != 1 || w != 1) return 0;
    if (flag) return t2 + 1.0 > a.e + b.e ? 1 : 0;
    return (h < t2 - a.e + 1.0 && h < t2 - b.e + 1.0) ? 1 : 0;
}

int Eindringtiefe_Zwei_VM(double t1, double t2, double t3, int flag, double l1, double d1, double alpha1,
                          double* e1, int* anzahl1, int* zustand, double l2, double d2, double alpha2,
                          double* e2, int* anzahl2, int* art) {
    const bool eu = EC5_Anhang_ohne_Nationale_Regeln();
    const double m1 = eu ? d1 : 4.0 * d1;
    const double m2 = eu ? d2 : 4.0 * d2;
    const Durchgang a = Durch_Mittelholz(l1, t1, t2, m1);
    const Durchgang b = Durch_Mittelholz(l2, t3, t2, m2);
    const int c1 = a.anzahl;
    int c2 = b.anzahl;
    int erste = b.erste;
    int zst = t1 < l1 * std::sin(alpha1 * GRAD) ? 1 : 0;
    int at = 4;
    int ergebnis = 0;

    // Fastener 2 stays in its own member (o = 0) or no rule places them (o = 1).
    const auto keine_Regel = [&](int o) {
        if (c1 != 2) {
            at = o;
        } else {
            at = t1 < b.e + 1.0 ? 4 : o;
            if (t3 < a.e + 1.0) zst = 4;
        }
    };
    // Both hold in the middle member next to each other.
    const auto nebeneinander = [&]() {
        c2 = 1;
        ergebnis = 1;
        at = 2;
        zst = 2;
    };

    bool regel = false; // go on with the rules for one fastener in the middle member
    if (t3 >= l2 * std::sin(alpha2 * GRAD)) {
        keine_Regel(0);
    } else if (l2 - t3 > 0.0) {
        if (c1 == 1 && c2 == 2) {
            // fastener 2 reaches through the middle member: nothing to place
        } else if (c1 == 2 && c2 == 1) {
            at = t1 < b.e + 1.0 ? 4 : 1;
            zst = 4;
        } else if (c1 == 2 && c2 == 2) {
            zst = 4;
        } else {
            erste = c2 == 1 ? 1 : 0;
            regel = true;
        }
    } else if (c1 == 2 && erste) {
        c2 = 1;
        at = t1 < b.e + 1.0 ? 4 : 1;
        zst = 4;
    } else {
        regel = true;
    }

    if (regel) {
        if (flag && c1 == 1) {
            if (!erste) at = 1;
            else if (t2 + 1.0 > a.e + b.e) nebeneinander();
            else zst = 4;
        } else if (!flag && c1 == 1 && erste) {
            if (m1 < t2 - a.e + 1.0 && m2 < t2 - b.e + 1.0) nebeneinander();
            else zst = 4;
        } else {
            keine_Regel(1);
        }
    }

    if (e1) *e1 = a.e;
    if (anzahl1) *anzahl1 = c1;
    if (zustand) *zustand = zst;
    if (e2) *e2 = b.e;
    if (anzahl2) *anzahl2 = c2;
    if (art) *art = at;
    return ergebnis;
}

double Mindestwert_3d(double d) { return std::max(3.0 * d, 24.0); }

double Mindestwert_5d(double d) { return std::max(5.0 * d, 24.0); }
