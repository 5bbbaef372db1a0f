#pragma once
// Grades that a caller defines at run time (user grades) of the metal grade modules.
//
// A user grade carries bit 15 in its id; the rest of the id (bits 0..14) is the
// caller's. The records live in a growable array owned by the module: it grows by ten
// records when full and keeps its capacity until the process ends. Each record owns a
// heap copy of its name; when the copy cannot be made the record shares the text
// "?????", which is never released. The index of the last record found is kept as a
// hint and trusted only after the id check.
//
// REC must have the members `int id` and `const char* name`.
#include <cstddef>
#include <cstring>

#include "counted_alloc.h"
#include "ps_lists.h"

inline constexpr int GUETE_BENUTZER_BIT = 0x8000;

// The text of an undefined grade; shared, never released.
inline constexpr const char GUETE_UNDEFINIERT[] = "?????";

template <typename REC>
class Benutzer_Gueten {
public:
    int Anzahl() const { return anzahl_; }
    int Kapazitaet() const { return kapazitaet_; }

    // The id that a code names: bits 0..14 of the code with bit 15 set.
    static int Id_Von(int code) { return (code & 0x7FFF) | GUETE_BENUTZER_BIT; }

    // Position of the user grade with the id that code names; -1 when there is none.
    int Position(int code) {
        if (anzahl_ <= 0) return -1;
        const int id = Id_Von(code);
        if (gemerkt_ >= 0 && gemerkt_ < anzahl_ && satz_[gemerkt_].id == id) return gemerkt_;
        for (int i = 0; i < anzahl_; ++i) {
            if (satz_[i].id == id) {
                gemerkt_ = i;
                return i;
            }
        }
        return -1;
    }

    // The user grade that code names, or null.
    const REC* Finde(int code) {
        const int pos = Position(code);
        return pos >= 0 ? &satz_[pos] : nullptr;
    }

    // The record at position pos, or null outside 0..count-1.
    const REC* An(int pos) const { return (pos >= 0 && pos < anzahl_) ? &satz_[pos] : nullptr; }

    // Adds *rec or replaces the user grade with its id; returns the grade's code, 0
    // when rec is null or the array cannot grow (then nothing has changed).
    int Setze(const REC* rec) {
        if (!rec) return 0;
        const REC neu_satz = *rec; // rec may point into the array itself
        const int id = Id_Von(neu_satz.id);
        int pos = Position(id);
        if (pos < 0 && anzahl_ == kapazitaet_) {
            const int neu = anzahl_ + 10;
            void* block = Dbg_Realloc(__FILE__, __LINE__, "null", satz_, sizeof(REC) * static_cast<std::size_t>(neu));
            if (!block) return 0;
            satz_ = static_cast<REC*>(block);
            kapazitaet_ = neu;
        }
        const char* kopie =
            Dbg_Strdup(__FILE__, __LINE__, "null", neu_satz.name ? neu_satz.name : GUETE_UNDEFINIERT);
        if (pos >= 0) Gib_Namen_Frei(satz_[pos]);
        else pos = anzahl_++;
        satz_[pos] = neu_satz;
        satz_[pos].name = kopie ? kopie : GUETE_UNDEFINIERT;
        satz_[pos].id = id;
        gemerkt_ = pos;
        return id;
    }

    // Removes the user grade that code names; 1 when removed, 0 otherwise. Only a code
    // with bit 15 set names a user grade.
    int Loesche(int code) {
        if (!(code & GUETE_BENUTZER_BIT)) return 0;
        const int pos = Position(code);
        if (pos < 0) return 0;
        Gib_Namen_Frei(satz_[pos]);
        for (int i = pos; i + 1 < anzahl_; ++i) satz_[i] = satz_[i + 1];
        --anzahl_;
        gemerkt_ = -1;
        return 1;
    }

    // Releases every name and empties the array; the capacity stays.
    void Leere() {
        for (int i = 0; i < anzahl_; ++i) Gib_Namen_Frei(satz_[i]);
        anzahl_ = 0;
        gemerkt_ = -1;
    }

private:
    static void Gib_Namen_Frei(REC& r) {
        if (r.name && r.name != GUETE_UNDEFINIERT) Dbg_Free(__FILE__, __LINE__, "null", const_cast<char*>(r.name));
        r.name = nullptr;
    }

    REC* satz_ = nullptr;
    int anzahl_ = 0;
    int kapazitaet_ = 0;
    int gemerkt_ = -1;
};

// Appends the names of codes[0..n-1] in black to the property-sheet string list and
// returns the position of the last entry whose code equals key (0 when none does).
// Nothing is appended for null codes or n <= 0.
template <typename NAME_FN>
int Guete_Fill_List(int list, const int* codes, int n, int key, NAME_FN name) {
    if (!codes || n <= 0) return 0;
    int gefunden = 0;
    for (int i = 0; i < n; ++i) {
        Fill_Stringlist_of_PS(list, name(codes[i]), BLACK_CI);
        if (codes[i] == key) gefunden = i;
    }
    return gefunden;
}

// codes[pos], or otherwise when pos lies outside 0..n-1 (or codes is null).
inline int Guete_Code_At(int pos, const int* codes, int n, int otherwise) {
    return (codes && pos >= 0 && pos < n) ? codes[pos] : otherwise;
}
