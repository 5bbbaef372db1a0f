#pragma once
// Every row of a tree, also below closed items: the items are opened for the count and
// closed again, so their flags stay as they were.
#include <vector>

#include "tree_view.h"

inline std::vector<platform::Tree_Row> All_Tree_Rows(TREEVIEW* tree) {
    std::vector<TREEVIEW_ITEM*> opened;
    for (bool more = true; more;) {
        more = false;
        for (const platform::Tree_Row& r : platform::Tree_Rows(tree))
            if (!(r.item->flags & TREEVIEW_ITEM_EXPANDED)) {
                r.item->flags |= TREEVIEW_ITEM_EXPANDED;
                opened.push_back(r.item);
                more = true;
            }
    }
    std::vector<platform::Tree_Row> rows = platform::Tree_Rows(tree);
    for (TREEVIEW_ITEM* item : opened) item->flags &= ~TREEVIEW_ITEM_EXPANDED;
    return rows;
}
