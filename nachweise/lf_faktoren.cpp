/*
 * Carries load-case factor records between a stored file, the edit rows and the load-case
 * selection table. The edit rows and the table's entries are paired by index, so the rows have to
 * be loaded again after the table is rebuilt and before a record is made from them. A function
 * that takes a record to replace frees it, so the caller goes on only with the pointer it gets
 * back, which can be null.
 */
#include "lf_faktoren.h"

#include <cstring>

#include "c_zahlenformat.h"
#include "counted_alloc.h"
#include "lastauswahl.h"
#include "standard_lf_faktoren.h"

constinit LF_FAKTOREN_EDIT LF_Faktoren_Edit{};

namespace {

void Release(void* p) { Dbg_Free(__FILE__, __LINE__, "LFFAKT", p); }

LF_FAKTOR_ROW* New_Faktor_Rows(int n) {
    return static_cast<LF_FAKTOR_ROW*>(
        Dbg_Malloc(__FILE__, __LINE__, "LFFAKT", sizeof(LF_FAKTOR_ROW) * static_cast<size_t>(n)));
}

LF_FAKTOREN* New_Record(int type) {
    auto* r = static_cast<LF_FAKTOREN*>(Dbg_Malloc(__FILE__, __LINE__, "LFFAKT", sizeof(LF_FAKTOREN)));
    if (r) *r = LF_FAKTOREN{0, type, nullptr};
    return r;
}

} // namespace

void Free_LF_Faktoren(LF_FAKTOREN* record) {
    if (!record) return;
    Release(record->rows);
    Release(record);
}

void Load_LF_Faktoren(const LF_FAKTOREN* record) {
    LF_FAKTOREN_EDIT& e = LF_Faktoren_Edit;
    Release(e.rows);
    e.rows = nullptr;
    // Stays 0 when the allocation fails; the loops over the rows then do nothing, while every
    // entry is still unmarked below.
    e.n_rows = 0;
    const SEL_TABLE<SEL_LASTFALL>& cases = Lastauswahl.lastfall;
    if (cases.count > 0) {
        e.rows = New_Faktor_Rows(cases.count);
        if (e.rows) e.n_rows = cases.count;
    }
    for (int i = 0; i < cases.count; ++i) {
        SEL_LASTFALL& l = cases.entries[i];
        l.selected = 0;
        if (i >= e.n_rows) continue;
        LF_FAKTOR_ROW& row = e.rows[i];
        row = LF_FAKTOR_ROW{l.number, 0.0, 0.0, 0.0};
        // The first stored row with the entry's number wins, so a later duplicate is ignored;
        // stored load cases that left the table are dropped without notice.
        for (int k = 0; record && k < record->count; ++k) {
            const LF_FAKTOR_ROW& stored = record->rows[k];
            if (stored.number != l.number) continue;
            row.psi = stored.psi;
            row.gamma = stored.gamma;
            row.factor = stored.psi * stored.gamma;
            l.selected = 1;
            break;
        }
    }
}

LF_FAKTOREN* Make_LF_Faktoren(LF_FAKTOREN* old) {
    // The record can go first because the new one is built only from the edit rows and the marks.
    Free_LF_Faktoren(old);
    const LF_FAKTOREN_EDIT& e = LF_Faktoren_Edit;
    LF_FAKTOREN* r = New_Record(e.type);
    if (!r) return nullptr;
    const SEL_TABLE<SEL_LASTFALL>& cases = Lastauswahl.lastfall;
    int marked = 0;
    for (int i = 0; i < cases.count && i < e.n_rows; ++i)
        if (cases.entries[i].selected) ++marked;
    if (marked == 0) return r;
    r->rows = New_Faktor_Rows(marked);
    if (!r->rows) return r;
    for (int i = 0; i < cases.count && i < e.n_rows; ++i)
        if (cases.entries[i].selected) {
            LF_FAKTOR_ROW row = e.rows[i];
            row.number = cases.entries[i].number;
            r->rows[r->count++] = row;
        }
    return r;
}

LF_FAKTOREN* Prepare_LF_Faktoren(LF_FAKTOREN* record) {
    Build_Lastauswahl_Tables(0);
    LF_FAKTOREN_EDIT& e = LF_Faktoren_Edit;
    if (record && record->type == LF_FAKTOREN_BENUTZER) {
        e.type = LF_FAKTOREN_BENUTZER;
        Load_LF_Faktoren(record);
        // Loading comes before this call because it copies ψ and γ out of the record that is freed
        // here.
        return Make_LF_Faktoren(record);
    }
    // The type has to be read before the record is freed.
    const bool standard = record ? record->type == LF_FAKTOREN_STANDARD : e.standard_available != 0;
    Free_LF_Faktoren(record);
    if (standard) {
        LF_FAKTOREN* r = Build_Standard_Lastfall_Faktoren();
        if (r) {
            e.type = r->type;
            return r;
        }
    }
    // Also reached when the standard build gives null, so a standard record can end as no record
    // with zeroed, unmarked edit rows.
    e.type = LF_FAKTOREN_BENUTZER;
    Load_LF_Faktoren(nullptr);
    return nullptr;
}

LF_FAKTOREN* Reset_LF_Faktoren(LF_FAKTOREN* record, int type) {
    Free_LF_Faktoren(record);
    LF_FAKTOREN_EDIT& e = LF_Faktoren_Edit;
    if (type == LF_FAKTOREN_STANDARD) {
        LF_FAKTOREN* r = Build_Standard_Lastfall_Faktoren();
        if (r) {
            e.type = r->type;
            return r;
        }
    }
    e.type = LF_FAKTOREN_BENUTZER;
    return nullptr;
}

void Write_LF_Faktoren(std::FILE* file, const LF_FAKTOREN* record) {
    if (!file || !record) return;
    C_Zahlenformat c;
    std::fprintf(file, " %d %d\n", record->count, record->type);
    for (int i = 0; i < record->count && record->rows; ++i)
        std::fprintf(file, " %d %.2f %.2f\n", record->rows[i].number, record->rows[i].psi, record->rows[i].gamma);
}

LF_FAKTOREN* Read_LF_Faktoren(std::FILE* file, LF_FAKTOREN* old) {
    Free_LF_Faktoren(old);
    if (!file) return nullptr;
    C_Zahlenformat c;
    int count = 0, type = 0;
    if (std::fscanf(file, "%d %d", &count, &type) != 2 || count < 0) return nullptr;
    LF_FAKTOREN* r = New_Record(type);
    if (!r) return nullptr;
    // Rows grow as they are read: a stated count never sizes an allocation.
    int capacity = 0;
    for (int i = 0; i < count; ++i) {
        LF_FAKTOR_ROW row{};
        if (std::fscanf(file, "%d%lf%lf", &row.number, &row.psi, &row.gamma) != 3) break;
        // The file holds only ψ and γ, so the product is formed again: 0.9 and 1.5 give 1.35.
        row.factor = row.psi * row.gamma;
        // Capacity goes 8, 16, 32: a file with 20 rows allocates three times and copies 8, then 16
        // rows. A failed allocation keeps the rows read so far.
        if (r->count == capacity) {
            const int grown = capacity ? capacity * 2 : 8;
            LF_FAKTOR_ROW* rows = New_Faktor_Rows(grown);
            if (!rows) break;
            if (r->count) std::memcpy(rows, r->rows, sizeof(LF_FAKTOR_ROW) * static_cast<size_t>(r->count));
            Release(r->rows);
            r->rows = rows;
            capacity = grown;
        }
        r->rows[r->count++] = row;
    }
    return r;
}
