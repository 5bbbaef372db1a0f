/*
 * Keeps a generator run's collectives free of duplicates. A collective must stand last in
 * Lkom_Holding before RBTreeInsert is called, which looks for an equal one and frees the newcomer
 * or leaves it in the list. With Lkom_Tree_In_Use at 1 the search is a tree descent, after which
 * Rebalance restores the colours through the rotations; otherwise it walks the list. Both ways
 * judge equality by Lkom_Compare.
 */
#include "lkom_rbtree.h"

#include <cstdio>

#include "counted_alloc.h"
#include "lkom_limits.h"
#include "lkomgen.h"
#include "message_window.h"

namespace {

// An absolute difference. Of the factors 1.0000, 1.0008 and 1.0016 each equals its neighbour, but
// the outer two differ by 0.0016, so which are kept depends on their order of arrival.
constexpr double kTolerance = 0.001;

void Release_Node(void* p) { Dbg_Free(__FILE__, __LINE__, "RBTREE", p); }

// x needs a right child other than nil: it rises into x's place and hands its left subtree to x,
// which keeps the key order.
void Left_Rotate(LKOM_RBTREE* t, LKOM_RBNODE* x) {
    LKOM_RBNODE* nil = t->nil;
    LKOM_RBNODE* y = x->right;
    x->right = y->left;
    if (y->left != nil) y->left->parent = x;
    y->parent = x->parent;
    // The top node needs no case of its own, as it is the left child of the root sentinel.
    if (x == x->parent->left) x->parent->left = y;
    else x->parent->right = y;
    y->left = x;
    x->parent = y;
    Assert_Message(!nil->red, "nil_node not red in LeftRotate");
}

void Right_Rotate(LKOM_RBTREE* t, LKOM_RBNODE* y) {
    LKOM_RBNODE* nil = t->nil;
    LKOM_RBNODE* x = y->left;
    y->left = x->right;
    if (x->right != nil) x->right->parent = y;
    x->parent = y->parent;
    if (y == y->parent->left) y->parent->left = x;
    else y->parent->right = x;
    x->right = y;
    y->parent = x;
    Assert_Message(!nil->red, "nil_node not red in RightRotate");
}

// The descent; false (node not linked) when z equals a stored key.
bool Tree_Insert_Help(LKOM_RBTREE* t, LKOM_RBNODE* z) {
    LKOM_RBNODE* nil = t->nil;
    LKOM_RBNODE* y = t->root;
    LKOM_RBNODE* x = t->root->left;
    while (x != nil) {
        y = x;
        const int c = t->compare(x->key, z->key);
        if (c > 0) x = x->left;
        else if (c != 0 || t->allow_equal) x = x->right;
        else return false;
    }
    z->parent = y;
    // The sentinel has no key, so it must be tested before compare is called; equal keys go right,
    // as in the descent.
    if (y == t->root || t->compare(y->key, z->key) > 0) y->left = z;
    else y->right = z;
    Assert_Message(!nil->red, "nil_node not red in TreeInsertHelp");
    return true;
}

// A red uncle allows recolouring and moves the conflict two levels up; a black one ends it with
// one or two rotations. A red parent is never the top node, which is black, so the grandparent is
// a real node.
void Rebalance(LKOM_RBTREE* t, LKOM_RBNODE* x) {
    x->red = 1;
    while (x->parent->red) {
        LKOM_RBNODE* p = x->parent;
        LKOM_RBNODE* g = p->parent;
        if (p == g->left) {
            LKOM_RBNODE* u = g->right;
            if (u->red) {
                p->red = 0;
                u->red = 0;
                g->red = 1;
                x = g;
            } else {
                if (x == p->right) {
                    x = p;
                    Left_Rotate(t, x);
                }
                x->parent->red = 0;
                x->parent->parent->red = 1;
                Right_Rotate(t, x->parent->parent);
            }
        } else {
            LKOM_RBNODE* u = g->left;
            if (u->red) {
                p->red = 0;
                u->red = 0;
                g->red = 1;
                x = g;
            } else {
                if (x == p->left) {
                    x = p;
                    Right_Rotate(t, x);
                }
                x->parent->red = 0;
                x->parent->parent->red = 1;
                Left_Rotate(t, x->parent->parent);
            }
        }
    }
    t->root->left->red = 0;
    Assert_Message(!t->nil->red, "nil_node not red in RBTreeInsert");
    Assert_Message(!t->root->red, "root not red in RBTreeInsert");
}

// The linear search: k = the collectives before z; true when one of them equals z.
bool Linear_Duplicate(const NCHW_LKOM* z, int* k) {
    *k = 0;
    for (const NCHW_LKOM* l = Lkom_Holding.lkom_first; l && l != z; l = l->next, ++*k)
        if (Lkom_Compare(l, z) == 0) return true;
    return false;
}

void Show_Progress(int f) {
    const LKOMGEN_PROGRESS* p = LkomGen_Progress();
    // A limit of 0 or less cannot serve as divisor; 250 against a limit of 1000 reports 0.25.
    if (!p || !p->set || Lkom_Limits.stop_limit <= 0) return;
    p->set(static_cast<double>(f) / Lkom_Limits.stop_limit);
}

} // namespace

int Lkom_Compare(const NCHW_LKOM* a, const NCHW_LKOM* b) {
    if (a->n_rows != b->n_rows) return a->n_rows - b->n_rows;
    if (a->n_rows <= 0) return 0;
    // The numbers of all rows are compared before any factor, so the same rows in another order
    // make a different key.
    for (int i = 0; i < a->n_rows; ++i)
        if (a->rows[i].number != b->rows[i].number) return a->rows[i].number - b->rows[i].number;
    for (int i = 0; i < a->n_rows; ++i) {
        const double d = a->rows[i].factor - b->rows[i].factor;
        if (d < -kTolerance) return -1;
        if (d > kTolerance) return 1;
    }
    return 0;
}

LKOM_RBTREE* Create_Lkom_RBTree() {
    auto* t = static_cast<LKOM_RBTREE*>(Dbg_Malloc(__FILE__, __LINE__, "RBTREE", sizeof(LKOM_RBTREE)));
    if (!t) return nullptr;
    t->allow_equal = 0;
    t->n_nodes = 0;
    t->compare = Lkom_Compare;
    t->destroy_key = nullptr;
    t->destroy_info = nullptr;
    // root and nil point into the struct itself, so a tree must not be copied by value. nil has to
    // be set before the two nodes below take it as their link.
    t->nil = &t->nil_node;
    t->root = &t->root_node;
    t->nil_node = LKOM_RBNODE{nullptr, nullptr, 0, t->nil, t->nil, t->nil};
    t->root_node = LKOM_RBNODE{nullptr, nullptr, 0, t->nil, t->nil, t->nil};
    return t;
}

int RBTreeInsert() {
    NCHW_LKOM* z = Lkom_Holding.lkom_last;
    if (!z) return 0;
    if (z->n_rows == 0) {
        Free_Lkom(z);
        return 0;
    }
    if (Lkom_Tree_In_Use == 1 && !LKOM_RBTree) Lkom_Tree_In_Use = 0;
    if (Lkom_Tree_In_Use == 1) {
        LKOM_RBTREE* t = LKOM_RBTree;
        auto* node = static_cast<LKOM_RBNODE*>(Dbg_Malloc(__FILE__, __LINE__, "RBTREE", sizeof(LKOM_RBNODE)));
        // Without memory for the node the collective stays in the list and counts as kept, but the
        // tree does not know it.
        if (node) {
            *node = LKOM_RBNODE{z, nullptr, 0, t->nil, t->nil, t->nil};
            if (!Tree_Insert_Help(t, node)) {
                Release_Node(node);
                Free_Lkom(z);
                return 0;
            }
            ++t->n_nodes;
            Rebalance(t, node);
        }
        Show_Progress(t->n_nodes);
        return 1;
    }
    int k = 0;
    if (Linear_Duplicate(z, &k)) {
        Free_Lkom(z);
        return 0;
    }
    Show_Progress(k);
    return 1;
}

void Free_RBTree_Nodes(LKOM_RBTREE* tree, LKOM_RBNODE* node) {
    if (!tree || !node || node == tree->nil) return;
    Free_RBTree_Nodes(tree, node->left);
    Free_RBTree_Nodes(tree, node->right);
    if (tree->destroy_key) tree->destroy_key(node->key);
    if (tree->destroy_info) tree->destroy_info(node->info);
    Release_Node(node);
}

void Destroy_Lkom_RBTree(LKOM_RBTREE* tree) {
    if (!tree) return;
    // Starts below the sentinel: root and nil lie in the tree's own block and go with it.
    Free_RBTree_Nodes(tree, tree->root->left);
    Release_Node(tree);
}

void Assert_Message(int condition, const char* text) {
    if (!condition) PrintMessage("Assertion Failed: %s\n", text);
}

void Msg_Lkom_Count_Mismatch(int n_nodes, int count) {
    std::printf("Do_Generate_Lkoms: LKOM_RBTree->n_nodes [%d] != N_GENERATED_LKOMS_EXIST [%d]\n", n_nodes, count);
    std::fflush(stdout);
}
