/*
 * Formats layups as text in fixed static buffers. Both designation functions run through
 * Aufbau_Schreiben and differ in whether layers are marked bold; it appends piece by piece through
 * a writer that cuts instead of overflowing. The two comparison functions at the end steer it
 * towards one common name, short grade names or full names. The single-layer text is formatted
 * directly, without the writer.
 */
#include "clt/clt_designation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "clt/clt_material_names.h"
#include "foundation/core_charset.h"

namespace {

constexpr const char* kKeinTypBezeichnung = "nicht definierter Typ";

// Layers that a text may read: a damaged count never reaches past the layer array.
int Schichten(const CLT_LAYUP* a) { return std::clamp(a->n_schichten, 0, CLT_MAX_SCHICHTEN); }

// A text growing in a fixed buffer; whatever does not fit is cut off at the end.
class Text_Puffer {
public:
    // The buffer stays the caller's and must hold at least one byte, as the terminator is written
    // at once.
    Text_Puffer(char* puffer, int groesse) : puffer_(puffer), groesse_(groesse) { puffer_[0] = '\0'; }

    void Anhaengen(const char* text) {
        // One byte is kept back for the terminator, so laenge_ never passes groesse_ − 1 and frei
        // is never negative. With frei at 0, further appends change nothing.
        const int frei = groesse_ - 1 - laenge_;
        int n = std::min(static_cast<int>(std::strlen(text)), frei);
        std::memcpy(puffer_ + laenge_, text, static_cast<size_t>(n));
        // A cut never leaves half of an inline code behind.
        if (n > 0 && n < static_cast<int>(std::strlen(text)) && text[n - 1] == BYTE_INLINE_CODE) --n;
        laenge_ += n;
        puffer_[laenge_] = '\0';
    }

private:
    char* puffer_;
    int groesse_;
    int laenge_ = 0;
};

// One thickness of the sequence: "%.1lf", after the first with a leading "-", in bold
// between the inline codes b and r when asked.
void Dicke_Anhaengen(Text_Puffer* t, bool erste, double d, bool fett) {
    char zahl[48];
    std::snprintf(zahl, sizeof zahl, "%.1lf", d);
    // Large enough for the longest piece: separator 1, opening code 2, number 47, closing code 2
    // and terminator 1 make 53 bytes, so a closing code is not lost here.
    char stueck[64];
    if (fett)
        std::snprintf(stueck, sizeof stueck, "%s%cb%s%cr", erste ? "" : "-", BYTE_INLINE_CODE, zahl,
                      BYTE_INLINE_CODE);
    else
        std::snprintf(stueck, sizeof stueck, "%s%s", erste ? "" : "-", zahl);
    t->Anhaengen(stueck);
}

void Aufbau_Schreiben(Text_Puffer* t, const CLT_LAYUP* a, int richtung, bool markiert, int guete) {
    const int n = Schichten(a);
    // Leaves the text empty, unlike a null layup, which gets the fixed wording from the callers.
    if (n == 0) return;
    for (int i = 0; i < n; ++i)
        Dicke_Anhaengen(t, i == 0, a->schicht[i].d, markiert && a->schicht[i].richtung == richtung);
    if (guete != 1) return;

    const CLT_LAYER& erste = a->schicht[0];
    if (Bsph_Gleiche_Guete(a)) {
        t->Anhaengen(" ");
        t->Anhaengen(Bsph_Mat_Name(erste.mat_typ, erste.mat_guete));
        return;
    }
    t->Anhaengen("\n");
    t->Anhaengen(Bsph_Mat_Name(erste.mat_typ, erste.mat_guete));
    // The first layer's full name already states the type, so with one common type the grade names
    // are enough for the rest.
    const bool gleicher_typ = Bsph_Gleicher_Typ(a) != 0;
    for (int i = 1; i < n; ++i) {
        const CLT_LAYER& s = a->schicht[i];
        t->Anhaengen("-");
        // Each name is copied into the text before the next one is looked up, so no two lookup
        // results are needed at once.
        t->Anhaengen(gleicher_typ ? Bsph_Mat_Guete_Name(s.mat_typ, s.mat_guete)
                                  : Bsph_Mat_Name(s.mat_typ, s.mat_guete));
    }
}

} // namespace

const char* Bsph_Aufbau_Text(const CLT_LAYUP* a, int richtung, int guete) {
    static char puffer[BSPH_AUFBAU_TEXT_LAENGE];
    // The constructor empties the static buffer, so nothing of the previous call's text remains.
    Text_Puffer t(puffer, sizeof puffer);
    if (a == nullptr) t.Anhaengen(kKeinTypBezeichnung);
    else Aufbau_Schreiben(&t, a, richtung, true, guete);
    return puffer;
}

// Has a buffer of its own, so its result can be used beside that of Bsph_Aufbau_Text. The
// direction 0 passed on has no effect, because the cleared mark flag already rules out bold.
const char* Bsph_Aufbau_Text_Einfach(const CLT_LAYUP* a, int, int guete) {
    static char puffer[BSPH_AUFBAU_TEXT_LAENGE];
    Text_Puffer t(puffer, sizeof puffer);
    if (a == nullptr) t.Anhaengen(kKeinTypBezeichnung);
    else Aufbau_Schreiben(&t, a, 0, false, guete);
    return puffer;
}

const char* Bsph_Schicht_Text(const CLT_LAYUP* a, int richtung, int schicht) {
    static char puffer[BSPH_SCHICHT_TEXT_LAENGE];
    // The index is checked against the clamped count, so it stays inside the layer array even if
    // the stored count is too large.
    if (a == nullptr || schicht < 0 || schicht >= Schichten(a)) {
        std::snprintf(puffer, sizeof puffer, "%s", kKeinTypBezeichnung);
        return puffer;
    }
    const CLT_LAYER& s = a->schicht[schicht];
    const char* name = Bsph_Mat_Name(s.mat_typ, s.mat_guete);
    if (s.richtung == richtung) {
        // The text is cut before the closing code, so the bold always ends.
        char innen[BSPH_SCHICHT_TEXT_LAENGE - 4];
        std::snprintf(innen, sizeof innen, "%s, %.1lf mm, x-Richtung", name, s.d);
        // The inner text has at most 251 characters; with two codes of 2 bytes each and the
        // terminator that fills exactly 256.
        std::snprintf(puffer, sizeof puffer, "%cb%s%cr", BYTE_INLINE_CODE, innen, BYTE_INLINE_CODE);
    } else {
        std::snprintf(puffer, sizeof puffer, "%s, %.1lf mm, y-Richtung", name, s.d);
    }
    return puffer;
}

int Bsph_Gleiche_Guete(const CLT_LAYUP* a) {
    if (a == nullptr) return 1;
    const int n = Schichten(a);
    // Comparing with layer 0 is enough to show that all are equal; with no layer or one the loop
    // does not run and the answer is 1.
    for (int i = 1; i < n; ++i)
        if (a->schicht[i].mat_typ != a->schicht[0].mat_typ || a->schicht[i].mat_guete != a->schicht[0].mat_guete)
            return 0;
    return 1;
}

int Bsph_Gleicher_Typ(const CLT_LAYUP* a) {
    if (a == nullptr) return 1;
    const int n = Schichten(a);
    // Weaker than Bsph_Gleiche_Guete, as the grade may differ. Aufbau_Schreiben asks for it only
    // after that stricter test has failed.
    for (int i = 1; i < n; ++i)
        if (a->schicht[i].mat_typ != a->schicht[0].mat_typ) return 0;
    return 1;
}
