#pragma once
// Duplicate-free load collectives within one generator run: every new collective is
// offered to a red-black tree ordered by Lkom_Compare; one that compares equal to a
// stored one is freed at once. The tree only refers to the collectives; they stay owned
// by the generator's holding list. Lkom_Compare is no strict weak order (factors equal
// within 0.001 are equal, which is not transitive), so the tree keeps its own descent
// instead of a standard ordered container.
#include "nchw_data.h"

struct LKOM_RBNODE {
    NCHW_LKOM* key;  // not owned
    void* info;      // always null
    int red;         // 1 red, 0 black
    LKOM_RBNODE* left;
    LKOM_RBNODE* right;
    LKOM_RBNODE* parent;
};

using LKOM_COMPARE_FCT = int (*)(const NCHW_LKOM* a, const NCHW_LKOM* b);

struct LKOM_RBTREE {
    int allow_equal;  // 0: a key equal to a stored one is rejected
    int n_nodes;
    LKOM_COMPARE_FCT compare;
    void (*destroy_key)(NCHW_LKOM* key);
    void (*destroy_info)(void* info);
    LKOM_RBNODE* root;  // sentinel; its left child is the top node
    LKOM_RBNODE* nil;   // the shared black leaf
    LKOM_RBNODE root_node;
    LKOM_RBNODE nil_node;
};

// The key order: row count first, then the row numbers in row order, then the row
// factors (a difference beyond 0.001, strictly, decides by its sign).
int Lkom_Compare(const NCHW_LKOM* a, const NCHW_LKOM* b);

// A fresh tree (Dbg_Malloc), or null.
LKOM_RBTREE* Create_Lkom_RBTree();
// Offers the last collective of the holding list: 1 kept, 0 freed (empty or a duplicate,
// found through the tree, or by a walk over the holding list when no tree is in use).
int RBTreeInsert();
void Free_RBTree_Nodes(LKOM_RBTREE* tree, LKOM_RBNODE* node);
void Destroy_Lkom_RBTree(LKOM_RBTREE* tree);
// Prints "Assertion Failed: <text>" through the message window when condition is 0.
void Assert_Message(int condition, const char* text);
// The count check at the end of a run (standard output).
void Msg_Lkom_Count_Mismatch(int n_nodes, int count);
