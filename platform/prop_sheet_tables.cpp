// Tables and registers of the sheets.
#include <algorithm>

#include "platform_record.h"
#include "prop_sheet_state.h"

using platform::Arg;
using platform::Element;
using platform::Element_Kind;
using platform::Record_Call;

namespace {

// Looks the number up and checks the kind as well, so the functions below treat an unknown number
// and the number of a button or a list alike: both give null.
Element* Table_Of(int table) {
    Element* e = platform::Find_Element(table);
    return e && e->kind == Element_Kind::Table ? e : nullptr;
}

// Column numbers count from 0, as Add_Column returns them. The pointer goes into the table's
// vector of columns: a change in the number of rows leaves it valid, but adding a column may
// reallocate the vector and leave it dangling.
platform::Table_Column* Column_Of(int table, int column) {
    Element* t = Table_Of(table);
    if (!t || column < 0 || column >= static_cast<int>(t->columns.size())) return nullptr;
    return &t->columns[static_cast<size_t>(column)];
}

// Every column of the table holds rows entries.
void Set_Rows(Element& t, int rows) {
    // Both vectors of a column are resized whatever its type, so a row check against either one
    // agrees with table_rows. Growing keeps the old entries and appends 0.0 and empty strings;
    // shrinking drops the tail. rows must not be negative, because the cast would turn it into a
    // huge size; the Fill functions reject that beforehand.
    t.table_rows = rows;
    for (auto& c : t.columns) {
        c.values.resize(static_cast<size_t>(rows), 0.0);
        c.texts.resize(static_cast<size_t>(rows));
    }
}

int Add_Column(int table, platform::Table_Column column) {
    Element* t = Table_Of(table);
    if (!t) return -1;
    t->columns.push_back(std::move(column));
    // The new column arrives without entries and is brought to the length of the others here: in a
    // table of 5 rows it gets 5 zeros and 5 empty texts.
    Set_Rows(*t, t->table_rows);
    platform::Notify_Element(*t);
    // The index of the column just appended, so the first column of a table gives 0.
    return static_cast<int>(t->columns.size()) - 1;
}

} // namespace

int Add_Tabel_to_PS(int x1, int y1, int x2, int y2, int code) {
    Record_Call("Add_Tabel_to_PS", {Arg(x1), Arg(y1), Arg(x2), Arg(y2), Arg(code)});
    Element& e = platform::New_Element(Element_Kind::Table, x1, y1, x2, y2, code);
    platform::Notify_Element(e);
    return e.number;
}

int Add_Doub_Column_to_Tabel(int table, const char* title, int chars, const char* format) {
    Record_Call("Add_Doub_Column_to_Tabel", {Arg(table), Arg(title), Arg(chars), Arg(format)});
    platform::Table_Column c;
    c.number = true;
    c.title = title ? title : "";
    c.chars = chars;
    c.format = format ? format : "%g";
    return Add_Column(table, std::move(c));
}

int Add_Text_Column_to_Tabel(int table, const char* title, int chars) {
    Record_Call("Add_Text_Column_to_Tabel", {Arg(table), Arg(title), Arg(chars)});
    platform::Table_Column c;
    c.number = false;
    c.title = title ? title : "";
    c.chars = chars;
    return Add_Column(table, std::move(c));
}

void Fill_Doub_Column_of_Tabel(int table, int column, const double* values, int n) {
    Record_Call("Fill_Doub_Column_of_Tabel", {Arg(table), Arg(column), Arg(n)});
    platform::Table_Column* c = Column_Of(table, column);
    // A text column, a null array or a negative n changes nothing. With n = 0 no value is copied,
    // but the window side is still told.
    if (!c || !c->number || !values || n < 0) return;
    Element& t = *Table_Of(table);
    // A fill can lengthen the table but does not shorten it: 3 values put into a table of 5 rows
    // replace rows 0 to 2 and leave rows 3 and 4 as they were. Set_Rows resizes only inside the
    // columns, so c stays valid.
    if (n > t.table_rows) Set_Rows(t, n);
    std::copy(values, values + n, c->values.begin());
    platform::Notify_Element(t);
}

void Fill_Text_Column_of_Tabel(int table, int column, const char* const* texts, int n) {
    Record_Call("Fill_Text_Column_of_Tabel", {Arg(table), Arg(column), Arg(n)});
    platform::Table_Column* c = Column_Of(table, column);
    if (!c || c->number || !texts || n < 0) return;
    Element& t = *Table_Of(table);
    if (n > t.table_rows) Set_Rows(t, n);
    // The texts are copied, so the caller may release its strings afterwards; a null text empties
    // its cell.
    for (int i = 0; i < n; ++i) c->texts[static_cast<size_t>(i)] = texts[i] ? texts[i] : "";
    platform::Notify_Element(t);
}

int Get_Doub_Column_of_Tabel(int table, int column, double* values, int n) {
    Record_Call("Get_Doub_Column_of_Tabel", {Arg(table), Arg(column), Arg(n)});
    const platform::Table_Column* c = Column_Of(table, column);
    if (!c || !c->number || !values || n <= 0) return 0;
    // Limited by both the caller's room and the rows held; entries of values from count on are
    // left untouched.
    const int count = std::min(n, static_cast<int>(c->values.size()));
    std::copy(c->values.begin(), c->values.begin() + count, values);
    return count;
}

const char* Get_Text_Column_of_Tabel(int table, int column, int row) {
    const platform::Table_Column* c = Column_Of(table, column);
    if (!c || c->number || row < 0 || row >= static_cast<int>(c->texts.size())) return nullptr;
    // The pointer refers to the table's own string. It holds only until that cell is filled again,
    // the number of rows changes or a column is added, so a caller that needs the text longer must
    // copy it.
    return c->texts[static_cast<size_t>(row)].c_str();
}

void Set_Column_of_Tabel_Readonly(int table, int column) {
    Record_Call("Set_Column_of_Tabel_Readonly", {Arg(table), Arg(column)});
    if (platform::Table_Column* c = Column_Of(table, column)) {
        c->readonly = true;
        platform::Notify_Element(*Table_Of(table));
    }
}

int Inquire_Tabel_Length(int table) {
    const Element* t = Table_Of(table);
    return t ? t->table_rows : 0;
}

void Destroy_Tabel_Contents(int table) {
    Record_Call("Destroy_Tabel_Contents", {Arg(table)});
    if (Element* t = Table_Of(table)) {
        // Only the rows go; the columns keep their titles, formats and settings, so the table can
        // be filled again at once.
        Set_Rows(*t, 0);
        platform::Notify_Element(*t);
    }
}

void Change_Column_Activity_of_Tabel(int table, int column, int activity) {
    Record_Call("Change_Column_Activity_of_Tabel", {Arg(table), Arg(column), Arg(activity)});
    platform::Table_Column* c = Column_Of(table, column);
    // An unchanged activity returns early, which spares the window side a needless update.
    if (!c || c->activity == activity) return;
    c->activity = activity;
    platform::Notify_Element(*Table_Of(table));
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_bottom) {
    Record_Call("Add_Register_to_PS", {Arg(x1), Arg(y1), Arg(x2), Arg(y2), Arg(tab_bottom)});
    Element& e = platform::New_Element(Element_Kind::Register, x1, y1, x2, y2, 0);
    e.tab_bottom = tab_bottom;
    platform::Notify_Element(e);
    return e.number;
}

int Add_Member_to_Register(int reg, int x1, int x2, int code, int activity) {
    Record_Call("Add_Member_to_Register", {Arg(reg), Arg(x1), Arg(x2), Arg(code), Arg(activity)});
    Element* r = platform::Find_Element(reg);
    if (!r || r->kind != Element_Kind::Register) return 0;
    // A member gives only its horizontal extent; the vertical one is the register's tab strip,
    // from its y1 down to tab_bottom.
    const int y1 = r->y1, y2 = r->tab_bottom;
    Element& m = platform::New_Element(Element_Kind::Register_Member, x1, y1, x2, y2, code);
    m.parent = reg;
    m.activity = activity;
    // A selection of 0 means none yet, so the first member added becomes the selected one,
    // whatever its activity. r is still valid after New_Element because the element table is a
    // std::map, whose insertions do not move existing elements.
    if (r->selected == 0) r->selected = m.number;
    platform::Notify_Element(m);
    return m.number;
}

void Set_Selected_Register_Member(int member) {
    Record_Call("Set_Selected_Register_Member", {Arg(member)});
    Element* m = platform::Find_Element(member);
    if (!m || m->kind != Element_Kind::Register_Member) return;
    // The selection is stored in the register, not in the member, so the register is the element
    // reported as changed.
    if (Element* r = platform::Find_Element(m->parent)) {
        r->selected = member;
        platform::Notify_Element(*r);
    }
}
