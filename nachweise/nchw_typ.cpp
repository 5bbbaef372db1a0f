#include "nchw_typ.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "c_zahlenformat.h"
#include "core_charset.h"
#include "counted_alloc.h"
#include "helpview.h"
#include "message_window.h"
#include "nachweis_val.h"
#include "nchw_typ_tree.h"
#include "paths.h"
#include "rmx_env.h"
#include "screen_text.h"
#include "section_io.h"
#include "system_error_text.h"
#include "textfile.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

constinit NCHW_TYP_LIST Nchw_Typen{};

namespace {

constexpr int kFileNameMax = 32;
char g_def_name[kFileNameMax + 1] = "nachweis.def";
bool g_read = false;

void Append(NCHW_TYP* t) {
    t->prev = Nchw_Typen.last;
    t->next = nullptr;
    if (Nchw_Typen.last) Nchw_Typen.last->next = t;
    else Nchw_Typen.first = t;
    Nchw_Typen.last = t;
}

void Drop_Last() {
    NCHW_TYP* t = Nchw_Typen.last;
    if (!t) return;
    Nchw_Typen.last = t->prev;
    if (t->prev) t->prev->next = nullptr;
    else Nchw_Typen.first = nullptr;
    Dbg_Free(__FILE__, __LINE__, "NCHW_TYP", t);
}

// Integers of the head line may carry a base prefix (0x, a leading 0).
bool Read_Head(FILE* f, int* v) {
    for (int i = 0; i < 11; ++i)
        if (std::fscanf(f, "%i", &v[i]) != 1) return false;
    return true;
}

// "#" or "(" a b ")": the button's dependency on another button.
void Read_Bracket(FILE* f, NCHW_PROPS_BUTTON* b) {
    b->dep_option = b->dep_value = 0;
    if (Skip_White(f) != '(') return;
    int pair[2] = {};
    if (Read_Decimals(f, pair, 2)) {
        b->dep_option = pair[0];
        b->dep_value = pair[1];
    }
    Skip_White(f);  // the closing bracket
}

// One button line after its id; false when it is incomplete.
bool Read_Button(FILE* f, NCHW_PROPS_BUTTON* b) {
    int c = Skip_White(f);
    while (c == 'Y') {  // extra height, then this button's id once more
        if (!Read_Decimal(f, &b->height) || !Read_Decimal(f, &b->id)) return false;
        c = Skip_White(f);
    }
    switch (c) {
    case 'L':
        b->element = NCHW_ELEMENT_CHECK;
        if (!Read_Decimal(f, &b->preset)) return false;
        Read_Bracket(f, b);
        break;
    case 'A':
        b->element = NCHW_ELEMENT_ALTERNATIVE;
        if (!Read_Decimal(f, &b->preset) || !Read_Decimal(f, &b->group) || !Read_Decimal(f, &b->value)) return false;
        Read_Bracket(f, b);
        break;
    case 'T':
        b->element = NCHW_ELEMENT_TEXT;
        if (!Read_Decimal(f, &b->height) || !Read_Decimal(f, &b->value)) return false;
        break;
    default:
        b->element = NCHW_ELEMENT_NONE;
        break;
    }
    return Read_Decimal(f, &b->indent) && Read_Quoted_Field(f, b->text, NCHW_BUTTON_TEXT_LEN);
}

void Read_Buttons(FILE* f, NCHW_TYP* t) {
    int index = 0;
    for (;;) {
        int id = -1;
        if (!Read_Decimal(f, &id) || id < 0) break;
        NCHW_PROPS_BUTTON& b = t->buttons[index];
        b = {};
        b.id = id;
        if (!Read_Button(f, &b)) break;
        if (index < NCHW_BUTTONS_MAX) {
            ++index;
        } else {  // the next line overwrites the spare slot
            std::printf("maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n");
            std::fflush(stdout);
        }
    }
    t->n_buttons = index;
}

// The size of the options sheet's button area, from the labels in the standard font; a
// text line is measured in the font it is drawn in, so that it is not cut off.
void Options_Area(NCHW_TYP* t) {
    if (t->n_buttons <= 0) return;
    int width = 170;
    int height = 90;
    for (int i = 0; i < t->n_buttons; ++i) {
        const NCHW_PROPS_BUTTON& b = t->buttons[i];
        height += 19;
        if (b.element == NCHW_ELEMENT_NONE) continue;
        height += b.height;
        const int box = b.element == NCHW_ELEMENT_TEXT ? 30 : 50;
        const int font = b.element == NCHW_ELEMENT_TEXT ? (b.value ? b.value : RFONT_NORMAL) | 0x10000 : RFONT_NORMAL;
        width = std::max(width, b.indent + box + 20 + Text_Pixel_Width_Font(Trim_Copy(b.text), font));
    }
    t->options_width = width;
    t->options_height = height;
}

bool Read_Object_Kinds(FILE* f, NCHW_TYP* t) {
    int k = 0;
    if (!Read_Decimal(f, &k)) k = 0;
    if (k < 0) return false;
    for (int j = 0; j < k; ++j) {
        int v[2] = {};
        char name[NCHW_OBJECT_KIND_NAME_LEN + 1];
        if (!Read_Decimals(f, v, 2) || !Read_Quoted_Field(f, name, NCHW_OBJECT_KIND_NAME_LEN)) return false;
        if (j >= NCHW_OBJECT_KINDS_MAX) continue;  // a fourth kind has no place
        t->object_kind_id[j] = v[0];
        t->object_default_mode[j] = v[1];
        std::memcpy(t->object_kind_name[j], name, sizeof name);
    }
    t->n_object_kinds = std::min(k, NCHW_OBJECT_KINDS_MAX);
    return true;
}

// What follows a type's head line; false when the entry ends before its factor.
bool Read_Type_Body(FILE* f, NCHW_TYP* t) {
    if (!Read_Padded_Name(f, t->name, NCHW_TYP_NAME_LEN) || !Read_Quoted_Field(f, t->text, NCHW_TYP_TEXT_LEN) ||
        !Read_Quoted_Field(f, t->short_name, NCHW_TYP_SHORT_NAME_LEN) || !Read_Decimals(f, t->color, 3))
        return false;
    Read_Buttons(f, t);
    Options_Area(t);
    if (!Read_Object_Kinds(f, t)) return false;
    float factor = 0.0f;  // the file's factors are single precision
    if (std::fscanf(f, "%f", &factor) != 1) return false;
    t->char_factor = factor;
    return true;
}

// One type entry; false at the end of the list. An entry that ends before its factor
// is dropped and ends the list too.
bool Read_Type(FILE* f) {
    int head[11];
    if (!Read_Head(f, head)) return false;
    auto* t = static_cast<NCHW_TYP*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW_TYP", 1, sizeof(NCHW_TYP)));
    if (!t) return false;
    Append(t);
    t->id = head[0];
    t->materials = head[1];
    t->extr_modes = head[2];
    t->lkom_modes = head[3];
    t->kind_allowed = head[4];
    t->kind_preset = head[5];
    t->comb_allowed = head[6];
    t->comb_preset = head[7];
    t->rule_allowed = head[8];
    t->rule_preset = head[9];
    t->calc_mode = head[10];
    if (!Read_Type_Body(f, t)) {
        Drop_Last();
        return false;
    }
    ++Nchw_Typen.count;
    return true;
}

} // namespace

int Read_Nachweis_Def() {
    if (g_read) return 1;
    Nchw_Typen.count = 0;
    const std::string path = platform::Path_Join(CurOb_Privat_Datapath(), g_def_name);
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) {
        Init_Message();
        Fill_Message("%s", "Dateieröffungsfehler:"_ct);
        Fill_Message("%s", System_Path_Text(path).c_str());
        Draw_Message();
        return 0;
    }
    const C_Zahlenformat c_format;
    char help[QUOTED_TOKEN_MAX + 1];
    if (Read_Quoted_Token(f, help) > 0) Init_Helpview(CurOb_Privat_Datapath(), help);
    while (Read_Type(f)) {}
    Read_Nachweis_Def_Tree(f);
    std::fclose(f);
    g_read = true;
    Read_Nachweis_Val();
    return 1;
}

int Nachweis_Def_Read() { return g_read ? 1 : 0; }

void Free_Nachweis_Typen() {
    for (NCHW_TYP* t = Nchw_Typen.first; t;) {
        NCHW_TYP* next = t->next;
        Dbg_Free(__FILE__, __LINE__, "NCHW_TYP", t);
        t = next;
    }
    Nchw_Typen = {};
    g_read = false;
}

NCHW_TYP* Find_Nachweis_Typ(int id) {
    for (NCHW_TYP* t = Nchw_Typen.first; t; t = t->next)
        if (t->id == id) return t;
    return nullptr;
}

int Nchw_Object_Kind_Has_Table(int kind_id) { return kind_id >= 0 && kind_id < NCHW_OBJECT_TABLES ? 1 : 0; }

void Set_Nachweis_Def_Name(const char* name) {
    Copy_String_Bounded(g_def_name, name ? name : "nachweis.def", sizeof g_def_name);
}

const char* Nachweis_Def_Name() { return g_def_name; }
