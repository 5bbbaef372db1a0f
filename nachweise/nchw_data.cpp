/*
 * Owns the memory of the verifications and of the three kinds of records hanging on them, all kept
 * in doubly linked lists. The New functions allocate a record and link it in; the Free functions
 * release its tables, unlink it from its owner, clear the current selection if it points there,
 * and release the record last. The shared state is the global list Nchw_Liste and the selection
 * Nchw_Current. New records are not counted here although the Free functions lower the owner's
 * count, so raising it is left to the caller.
 */
#include "nchw_data.h"

#include <algorithm>
#include <cstdio>

#include "counted_alloc.h"
#include "message_window.h"

constinit NCHW_LIST Nchw_Liste{};
constinit NCHW_CURRENT Nchw_Current{};

namespace {

// On failure shows a message window with the given line and returns null, so callers only have to
// pass the null on.
template <class T>
T* Alloc_Nchw_Record(const char* failure_line) {
    T* r = static_cast<T*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", 1, sizeof(T)));
    if (!r) {
        Init_Message();
        Set_Message_Title("Speicherallokierungsfehler");
        Fill_Message("%s", failure_line);
        Draw_Message();
    }
    return r;
}

void Release_Nchw(void* p) { Dbg_Free(__FILE__, __LINE__, "NCHW", p); }

// Sets both links of r itself, and in an empty list r becomes first and last at once.
template <class T>
void Append(T*& first, T*& last, T* r) {
    r->prev = last;
    r->next = nullptr;
    if (last) last->next = r;
    else first = r;
    last = r;
}

// Moves an end of the list only if r really is that end, so a record whose links are both null and
// that lies in no list changes nothing. Taking B out of A, B, C joins A and C and leaves both ends
// alone.
template <class T>
void Unlink(T*& first, T*& last, T* r) {
    if (r->prev) r->prev->next = r->next;
    else if (first == r) first = r->next;
    if (r->next) r->next->prev = r->prev;
    else if (last == r) last = r->prev;
    r->prev = r->next = nullptr;
}

} // namespace

NCHW_DATA* New_Nachweis() {
    NCHW_DATA* n = Alloc_Nchw_Record<NCHW_DATA>("Nachweis kann nicht erzeugt werden!");
    if (n) Append(Nchw_Liste.first, Nchw_Liste.last, n);
    return n;
}

NCHW_EXTR* New_Extr(NCHW_DATA* nachweis) {
    if (!nachweis) return nullptr;
    NCHW_EXTR* e = Alloc_Nchw_Record<NCHW_EXTR>("Extremierung kann nicht erzeugt werden!");
    if (!e) return nullptr;
    e->owner = nachweis;
    Append(nachweis->extr_first, nachweis->extr_last, e);
    return e;
}

// Puts the record before the present head instead of at the end. Its prev is not set here, as the
// code counts on the allocation being zeroed.
NCHW_EXTR* New_Extr_First(NCHW_DATA* nachweis) {
    if (!nachweis) return nullptr;
    NCHW_EXTR* e = Alloc_Nchw_Record<NCHW_EXTR>("Extremierung kann nicht erzeugt werden!");
    if (!e) return nullptr;
    e->owner = nachweis;
    // The old head must be taken over before extr_first is replaced below, or the rest of the list
    // would be lost.
    e->next = nachweis->extr_first;
    if (nachweis->extr_first) nachweis->extr_first->prev = e;
    else nachweis->extr_last = e;
    nachweis->extr_first = e;
    return e;
}

// Leaves owner null, unlike New_Extr; the holder is used only for its list.
NCHW_LKOM* New_Lkom(NCHW_DATA* holder) {
    if (!holder) return nullptr;
    NCHW_LKOM* l = Alloc_Nchw_Record<NCHW_LKOM>("Lastkollektiv kann nicht erzeugt werden!");
    if (l) Append(holder->lkom_first, holder->lkom_last, l);
    return l;
}

NCHW_LKOMGEN* New_LkomGen(NCHW_DATA* nachweis) {
    if (!nachweis) return nullptr;
    NCHW_LKOMGEN* g = Alloc_Nchw_Record<NCHW_LKOMGEN>("Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
    if (!g) return nullptr;
    // These two start at 1, in contrast to the zeroed rest; owner is left unset here too.
    g->standard_factors = 1;
    g->factor_mode = 1;
    Append(nachweis->lkomgen_first, nachweis->lkomgen_last, g);
    return g;
}

void Free_Extr(NCHW_EXTR* extr) {
    if (!extr) return;
    Release_Nchw(extr->rows);
    if (NCHW_DATA* owner = extr->owner) {
        // The owner must be the verification in whose list the record lies, since the ends of that
        // list are the ones adjusted.
        Unlink(owner->extr_first, owner->extr_last, extr);
        --owner->n_extr;
    } else {
        std::printf("Free_Extr: keine Nachweiszuordnung\n");
        std::fflush(stdout);
    }
    // Keeps the selection from pointing to released memory.
    if (Nchw_Current.extr == extr) Nchw_Current.extr = nullptr;
    Release_Nchw(extr);
}

void Free_Lkom(NCHW_LKOM* lkom) {
    if (!lkom) return;
    Release_Nchw(lkom->rows);
    if (NCHW_DATA* owner = lkom->owner) {
        Unlink(owner->lkom_first, owner->lkom_last, lkom);
        --owner->n_lkom;
    }
    if (Nchw_Current.lkom == lkom) Nchw_Current.lkom = nullptr;
    Release_Nchw(lkom);
}

void Free_LkomGen(NCHW_LKOMGEN* lkomgen) {
    if (!lkomgen) return;
    Release_Nchw(lkomgen->rows);
    Release_Nchw(lkomgen->case_factors);
    Release_Nchw(lkomgen->action_factors);
    Release_Nchw(lkomgen->imperf_factors);
    if (NCHW_DATA* owner = lkomgen->owner) {
        Unlink(owner->lkomgen_first, owner->lkomgen_last, lkomgen);
        --owner->n_lkomgen;
    }
    if (Nchw_Current.lkomgen == lkomgen) Nchw_Current.lkomgen = nullptr;
    Release_Nchw(lkomgen);
}

void Free_Nachweis(NCHW_DATA* nachweis) {
    if (!nachweis) return;
    // Always the current head, so the unlinking keeps each list consistent. A record
    // lies in its owner's list; its owner field is made to say so.
    while (NCHW_EXTR* e = nachweis->extr_first) {
        e->owner = nachweis;
        Free_Extr(e);
    }
    while (NCHW_LKOM* l = nachweis->lkom_first) {
        // With a null owner, as New_Lkom leaves it, Free_Lkom would skip the unlinking and this
        // loop would meet the released record again.
        l->owner = nachweis;
        Free_Lkom(l);
    }
    while (NCHW_LKOMGEN* g = nachweis->lkomgen_first) {
        g->owner = nachweis;
        Free_LkomGen(g);
    }
    // The loop variable is a reference to the pointer, so setting it to null reaches the array
    // itself.
    for (int*& list : nachweis->object_list) {
        Release_Nchw(list);
        list = nullptr;
    }
    Release_Nchw(nachweis->comment);
    Unlink(Nchw_Liste.first, Nchw_Liste.last, nachweis);
    if (Nchw_Current.nachweis == nachweis) Nchw_Current.nachweis = nullptr;
    Release_Nchw(nachweis);
}

void Free_All_Nachweise() {
    for (NCHW_DATA* n = Nchw_Liste.first; n;) {
        // Read before the record is released, because n->next is gone afterwards.
        NCHW_DATA* next = n->next;
        Free_Nachweis(n);
        n = next;
    }
    Nchw_Liste = {};
    Nchw_Current = {};
}

void Free_Nachweis_Data() {
    Free_All_Nachweise();
    Free_Nachweis_Typen();
}

// An index past the end runs off the list and gives null, as does a negative one.
NCHW_DATA* Get_Nachweis_by_Index(int index) {
    if (index < 0) return nullptr;
    NCHW_DATA* n = Nchw_Liste.first;
    for (int i = 0; n && i < index; ++i) n = n->next;
    return n;
}

// Returns 0 for a record not in the list as well, so 0 alone does not prove that it is the first.
int Nachweis_Index(const NCHW_DATA* nachweis) {
    int i = 0;
    for (const NCHW_DATA* n = Nchw_Liste.first; n; n = n->next, ++i)
        if (n == nachweis) return i;
    return 0;
}

// Numbers 3, 7, 5 give 7. The search starts at 0, which is also the result for an empty list.
int Max_LkomGen_Number(const NCHW_DATA* nachweis) {
    if (!nachweis) return 0;
    int largest = 0;
    for (const NCHW_LKOMGEN* g = nachweis->lkomgen_first; g; g = g->next) largest = std::max(largest, g->number);
    return largest;
}
