#include "nchw_sort.h"

namespace {

// Exchanges the places of two distinct elements of a doubly linked list.
template <class T>
void Swap_Elements(T*& first, T*& last, T* a, T* b) {
    if (a->next == b) {  // neighbours: a b -> b a
        T* before = a->prev;
        T* after = b->next;
        b->prev = before;
        b->next = a;
        a->prev = b;
        a->next = after;
        (before ? before->next : first) = b;
        (after ? after->prev : last) = a;
        return;
    }
    if (b->next == a) {
        Swap_Elements(first, last, b, a);
        return;
    }
    T* a_prev = a->prev;
    T* a_next = a->next;
    T* b_prev = b->prev;
    T* b_next = b->next;
    a->prev = b_prev;
    a->next = b_next;
    b->prev = a_prev;
    b->next = a_next;
    (a_prev ? a_prev->next : first) = b;
    (a_next ? a_next->prev : last) = b;
    (b_prev ? b_prev->next : first) = a;
    (b_next ? b_next->prev : last) = a;
}

// From the head: the first later element with a smaller number changes places with
// the current one, which is then examined again; otherwise the walk advances.
template <class T>
void Sort_By_Number(T*& first, T*& last) {
    T* current = first;
    while (current) {
        T* smaller = nullptr;
        for (T* later = current->next; later; later = later->next)
            if (later->number < current->number) {
                smaller = later;
                break;
            }
        if (smaller) {
            Swap_Elements(first, last, current, smaller);
            current = smaller;
        } else {
            current = current->next;
        }
    }
}

} // namespace

void Sort_Nachweise() { Sort_By_Number(Nchw_Liste.first, Nchw_Liste.last); }

void Sort_Extr_List(NCHW_DATA* nachweis) {
    if (nachweis) Sort_By_Number(nachweis->extr_first, nachweis->extr_last);
}

void Sort_Lkom_List(NCHW_DATA* nachweis) {
    if (nachweis) Sort_By_Number(nachweis->lkom_first, nachweis->lkom_last);
}

void Sort_LkomGen_List(NCHW_DATA* nachweis) {
    if (nachweis) Sort_By_Number(nachweis->lkomgen_first, nachweis->lkomgen_last);
}
