#pragma once
// The tree of verification types from the chapters "#COLORS" and "#STRUCTURE" of the
// type file: groups and types, each with its text style and colours, from which the
// user picks a type.
//
//     #COLORS
//     1 255 0 0                 index 0..32, red, green, blue
//     -1
//     #STRUCTURE
//     * «Stahl» (0 1 1 0 2) { + 211 (0 1 1 0 2) + 212 (0 1 1 0 2) } + 221 (1 0 0 0 0) #
//
// "*" a group, "+" a type by id, "{" the following nodes are children of the node read
// last, "}" back to the parent, "#" the end. A style is a delimiter, five integers
// (emphasis, text, symbol, background and selected background colour as indexes into
// the colour table) and a delimiter.
#include <cstdio>

inline constexpr int NCHW_TYP_COLORS = 33;
inline constexpr int NCHW_NODE_LABEL_LEN = 50;
// Text styles of a node's label.
inline constexpr int NCHW_NODE_FONT_NORMAL = 0x1000;
inline constexpr int NCHW_NODE_FONT_EMPHASISED = 0x11000;
// Node kinds of Read_Nachweis_Def_Node.
inline constexpr int NCHW_NODE_GROUP = 1;
inline constexpr int NCHW_NODE_TYPE = 2;

struct NCHW_TYP_NODE {
    int id;            // the type id; 0 for a group and for the root
    int expanded;      // 1 = children shown (the root starts expanded)
    int font;          // NCHW_NODE_FONT_*
    int text_color;    // colour indexes: label, row symbol, row background, selected row
    int mark_color;
    int back_color;
    int select_color;
    char label[NCHW_NODE_LABEL_LEN + 1];  // group name, type name, "????????" or "ROOT"
    NCHW_TYP_NODE* next;    // next sibling
    NCHW_TYP_NODE* child;   // first child
    NCHW_TYP_NODE* parent;
};

// The colour table filled from "#COLORS" (palette indexes).
extern int NCHW_TYP_COLORS_TABLE[NCHW_TYP_COLORS];

// Reads both chapters from the file (each found from the file's start) and builds the
// tree anew. 1 when "#STRUCTURE" ended with "#"; without "#COLORS" or on a format error
// there is no tree and 0.
int Read_Nachweis_Def_Tree(FILE* f);
// Reads one node after its "*" (kind 1) or "+" (kind 2): the group name or the type
// id, then the style. Null on an error (a type id that is missing or not above 0
// writes its format message). The node is not yet in the tree.
NCHW_TYP_NODE* Read_Nachweis_Def_Node(FILE* f, int kind);
// The root of the tree, or null when the file gave no tree.
NCHW_TYP_NODE* Nchw_Typ_Tree_Root();
// Frees the tree.
void Free_Nachweis_Typ_Tree();
