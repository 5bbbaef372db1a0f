/*
 * Builds the tree of groups and types from the colour and structure chapters of the type file. The
 * types themselves must have been read before, because a type node takes its label from the type
 * list. Colours come first, since each node's style is resolved through the colour table while the
 * node is read. The nodes belong to one list that frees them together, and the root is handed out
 * only after the whole structure was read.
 */
#include "nchw_typ_tree.h"

#include <cstring>
#include <vector>

#include "counted_alloc.h"
#include "nchw_typ.h"
#include "ps_lists.h"
#include "section_io.h"
#include "textfile.h"
#include "ttool_strings.h"

int NCHW_TYP_COLORS_TABLE[NCHW_TYP_COLORS] = {};

namespace {

// Every node made, so that the tree is freed without walking it.
std::vector<NCHW_TYP_NODE*> g_nodes;
NCHW_TYP_NODE* g_root = nullptr;
bool g_tree = false;

// Sets only the style defaults. The id, the links and the expanded flag rely on the allocation
// being zero-filled, which also makes groups start closed.
NCHW_TYP_NODE* New_Node() {
    auto* node = static_cast<NCHW_TYP_NODE*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW_TYP_NODE", 1, sizeof(NCHW_TYP_NODE)));
    if (!node) return nullptr;
    node->font = NCHW_NODE_FONT_NORMAL;
    node->text_color = BLACK_CI;
    node->mark_color = BLACK_CI;
    node->back_color = WHITE_CI;
    node->select_color = BLACK_CI;
    return node;
}

void Free_Node(NCHW_TYP_NODE* node) { Dbg_Free(__FILE__, __LINE__, "NCHW_TYP_NODE", node); }

// The colour at a table index; the default for an index outside the table.
int Table_Color(int index, int fallback) {
    return index >= 0 && index < NCHW_TYP_COLORS ? NCHW_TYP_COLORS_TABLE[index] : fallback;
}

// With (0 1 1 0 2) the label is normal, text and symbol take table entry 1, the background entry 0
// and the selected row entry 2. If the five integers cannot be read, the defaults from New_Node
// stay.
void Read_Style(FILE* f, NCHW_TYP_NODE* node) {
    Skip_White(f);  // opening delimiter
    int v[5] = {};
    if (Read_Decimals(f, v, 5)) {
        node->font = v[0] ? NCHW_NODE_FONT_EMPHASISED : NCHW_NODE_FONT_NORMAL;
        node->text_color = Table_Color(v[1], node->text_color);
        node->mark_color = Table_Color(v[2], node->mark_color);
        node->back_color = Table_Color(v[3], node->back_color);
        node->select_color = Table_Color(v[4], node->select_color);
    }
    Skip_White(f);  // closing delimiter
}

void Read_Colors(FILE* f) {
    for (int& color : NCHW_TYP_COLORS_TABLE) color = BLACK_CI;
    char line[512];
    while (!std::feof(f)) {
        Read_Line_Bounded(f, line, sizeof line);
        int v[4] = {};
        // The closing "-1" yields one number instead of four and so ends the chapter, as a blank
        // line does. An index of 33 or more is skipped and reading goes on.
        if (std::sscanf(line, "%d%d%d%d", &v[0], &v[1], &v[2], &v[3]) != 4 || v[0] < 0) return;
        if (v[0] < NCHW_TYP_COLORS) NCHW_TYP_COLORS_TABLE[v[0]] = Nearest_Color_Index(v[1], v[2], v[3]);
    }
}

// Hangs the node under parent, after its last child.
void Append_Child(NCHW_TYP_NODE* parent, NCHW_TYP_NODE* node) {
    node->parent = parent;
    NCHW_TYP_NODE** slot = &parent->child;
    while (*slot) slot = &(*slot)->next;
    *slot = node;
}

bool Read_Structure(FILE* f) {
    NCHW_TYP_NODE* current = g_root;
    bool first_child = true;  // the next node is the first child of current
    for (;;) {
        const int c = Skip_White(f);
        if (c == '*' || c == '+') {
            NCHW_TYP_NODE* node = Read_Nachweis_Def_Node(f, c == '*' ? NCHW_NODE_GROUP : NCHW_NODE_TYPE);
            if (!node) return false;
            g_nodes.push_back(node);
            // In "* A { + 211 + 212 } + 221", 211 hangs under A because of the brace, 212 becomes
            // its sibling through current->parent, and "}" makes A current again, so 221 lands
            // beside A under the root. The root has no parent, so a node that follows it goes
            // below it in either case.
            NCHW_TYP_NODE* parent = first_child || !current->parent ? current : current->parent;
            Append_Child(parent, node);
            current = node;
            first_child = false;
        } else if (c == '{') {
            first_child = true;
        } else if (c == '}') {
            // After empty braces the node read last simply has no children.
            if (!first_child && current->parent) current = current->parent;
            first_child = false;
        } else if (c == '#') {
            return true;
        } else if (c == EOF) {
            return false;
        } else {
            std::printf("Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n");
            std::fflush(stdout);
            return false;
        }
    }
}

} // namespace

// The node is allocated only once its id or name has been read, so an error up to there leaves
// nothing to free. Groups keep id 0, which is why a type id must be above 0.
NCHW_TYP_NODE* Read_Nachweis_Def_Node(FILE* f, int kind) {
    if (!f) return nullptr;
    char label[NCHW_NODE_LABEL_LEN + 1] = {};
    int id = 0;
    if (kind == NCHW_NODE_TYPE) {
        if (!Read_Decimal(f, &id) || id <= 0) {
            std::printf("Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n");
            std::fflush(stdout);
            return nullptr;
        }
        const NCHW_TYP* typ = Find_Nachweis_Typ(id);
        Copy_String_Bounded(label, typ ? typ->name : "????????", sizeof label);
    } else if (!Read_Quoted_Field(f, label, NCHW_NODE_LABEL_LEN)) {
        return nullptr;
    }
    NCHW_TYP_NODE* node = New_Node();
    if (!node) return nullptr;
    node->id = id;
    std::memcpy(node->label, label, sizeof label);
    Read_Style(f, node);
    return node;
}

int Read_Nachweis_Def_Tree(FILE* f) {
    // The old tree goes first, even if the new reading then fails; node pointers held elsewhere
    // are invalid from here on.
    Free_Nachweis_Typ_Tree();
    if (!f || !Find_Keyword_Line("#COLORS", f, nullptr)) return 0;
    Read_Colors(f);
    if (!Find_Keyword_Line("#STRUCTURE", f, nullptr)) return 0;
    g_root = New_Node();
    if (!g_root) return 0;
    g_root->expanded = 1;
    Copy_String_Bounded(g_root->label, "ROOT", sizeof g_root->label);
    g_nodes.push_back(g_root);
    g_tree = Read_Structure(f);
    // Frees the nodes read before the error, so a half-built tree is not kept.
    if (!g_tree) Free_Nachweis_Typ_Tree();
    return g_tree ? 1 : 0;
}

NCHW_TYP_NODE* Nchw_Typ_Tree_Root() { return g_tree ? g_root : nullptr; }

void Free_Nachweis_Typ_Tree() {
    for (NCHW_TYP_NODE* node : g_nodes) Free_Node(node);
    g_nodes.clear();
    g_root = nullptr;
    g_tree = false;
}
