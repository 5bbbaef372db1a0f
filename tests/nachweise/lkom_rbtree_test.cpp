// The duplicate-free store of one generator run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counted_alloc.h"
#include "lkomgen_fresh.h"
#include "platform_record.h"

namespace {

struct Row_LkomRbtree {
    int number;
    double factor;
};

// A collective appended to the holding list, as the generator makes them.
NCHW_LKOM* Collective(const std::vector<Row_LkomRbtree>& rows) {
    NCHW_LKOM* k = New_Lkom(&Lkom_Holding);
    k->owner = &Lkom_Holding;
    ++Lkom_Holding.n_lkom;
    k->number = Lkom_Holding.n_lkom;
    if (!rows.empty()) {
        k->rows = static_cast<NCHW_LKOM_ROW*>(
            Dbg_Malloc(__FILE__, __LINE__, "TEST", sizeof(NCHW_LKOM_ROW) * rows.size()));
        for (const Row_LkomRbtree& r : rows) k->rows[k->n_rows++] = NCHW_LKOM_ROW{r.number, 0, 1.0, r.factor, r.factor};
    }
    return k;
}

int Sign(int v) { return (v > 0) - (v < 0); }

class Lkom_RBTree_Test : public LkomGenFresh {};

TEST_F(Lkom_RBTree_Test, Compare) {
    const struct {
        std::vector<Row_LkomRbtree> a, b;
        int sign;
    } cases[] = {
        {{}, {}, 0},
        {{{1, 1.0}}, {{1, 1.0}}, 0},
        // the tolerance 0.001 is strict: exactly 0.001 apart is equal, 0.0011 is not
        {{{1, 1.0}}, {{1, 1.001}}, 0},
        {{{1, 1.001}}, {{1, 1.0}}, 0},
        {{{1, 1.0}}, {{1, 1.0011}}, -1},
        {{{1, 1.0011}}, {{1, 1.0}}, 1},
        // row count first, whatever the numbers
        {{{9, 1.0}}, {{1, 1.0}, {2, 1.0}}, -1},
        {{{1, 1.0}, {2, 1.0}}, {{9, 5.0}}, 1},
        // numbers before factors, in row order
        {{{1, 9.0}, {2, 1.0}}, {{1, 1.0}, {3, 1.0}}, -1},
        {{{1, 1.0}, {2, 1.0}}, {{2, 1.0}, {1, 1.0}}, -1},
        {{{1, 1.0}, {2, 1.5}}, {{1, 1.35}, {2, 1.5}}, -1},
        // names, numbers and the separate ψ and γ do not count
        {{{-1, -1.0}}, {{-1, -1.0}}, 0},
    };
    for (const auto& c : cases) {
        NCHW_LKOM* a = Collective(c.a);
        NCHW_LKOM* b = Collective(c.b);
        if (b->rows) b->rows[0].psi = 7.0;
        EXPECT_EQ(Sign(Lkom_Compare(a, b)), c.sign) << c.a.size() << " " << c.b.size();
        Free_Lkom(b);
        Free_Lkom(a);
    }
}

TEST_F(Lkom_RBTree_Test, FreshTree) {
    LKOM_RBTREE* t = Create_Lkom_RBTree();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->allow_equal, 0);
    EXPECT_EQ(t->n_nodes, 0);
    EXPECT_EQ(t->compare, &Lkom_Compare);
    EXPECT_EQ(t->root, &t->root_node);
    EXPECT_EQ(t->nil, &t->nil_node);
    EXPECT_EQ(t->root->left, t->nil);
    EXPECT_EQ(t->nil->parent, t->nil);
    EXPECT_EQ(t->nil->red, 0);
    Destroy_Lkom_RBTree(t);
}

// Offers collectives one after the other; the ones kept, by their first factor.
std::vector<int> Offer(const std::vector<std::vector<Row_LkomRbtree>>& collectives) {
    std::vector<int> kept;
    for (const auto& rows : collectives) {
        Collective(rows);
        kept.push_back(RBTreeInsert());
    }
    return kept;
}

class Insert_Test : public LkomGenFresh, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        LkomGenFresh::SetUp();
        Reset_Generated_Lkoms();
        Lkom_Tree_In_Use = 1;
        LKOM_RBTree = GetParam() ? Create_Lkom_RBTree() : nullptr;
    }
    void TearDown() override {
        Destroy_Lkom_RBTree(LKOM_RBTree);
        LKOM_RBTree = nullptr;
        LkomGenFresh::TearDown();
    }
};

// With the tree and with the walk over the holding list the same collectives stay.
TEST_P(Insert_Test, KeepsEachCollectiveOnce) {
    const std::vector<int> kept = Offer({
        {},                      // empty, also as the first of a run
        {{1, 1.0}},
        {{1, 1.0005}},           // equal within 0.001
        {{1, 1.35}},
        {{1, 1.0}, {2, 1.5}},
        {{2, 1.5}, {1, 1.0}},    // another row order
        {},
        {{1, 1.35}},
        {{1, 1.0}, {2, 1.5}},
    });
    EXPECT_EQ(kept, (std::vector<int>{0, 1, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(Lkom_Holding.n_lkom, 4);
    int n = 0;
    for (const NCHW_LKOM* k = Lkom_Holding.lkom_first; k; k = k->next) ++n;
    EXPECT_EQ(n, 4);
    if (GetParam()) {
        EXPECT_EQ(LKOM_RBTree->n_nodes, 4);
        EXPECT_EQ(Lkom_Tree_In_Use, 1);
    } else {
        EXPECT_EQ(Lkom_Tree_In_Use, 0);  // no tree: the walk takes over
    }
}

// Many collectives in ascending, descending and mixed order: every rotation case runs,
// no consistency message is printed and the node count is the list's count.
TEST_P(Insert_Test, ManyCollectives) {
    std::vector<std::vector<Row_LkomRbtree>> offers;
    for (int i = 0; i < 200; ++i) offers.push_back({{1, i * 0.01}});
    for (int i = 200; i > 0; --i) offers.push_back({{2, i * 0.01}});
    for (int i = 0; i < 200; ++i) offers.push_back({{3, ((i * 37) % 200) * 0.01}});
    for (int i = 0; i < 200; ++i) offers.push_back({{1, i * 0.01}});  // all duplicates
    Offer(offers);
    EXPECT_EQ(Lkom_Holding.n_lkom, 600);
    if (GetParam()) {
        EXPECT_EQ(LKOM_RBTree->n_nodes, 600);
    }
    EXPECT_TRUE(platform::Recorded_Calls_Of("PrintMessage").empty());
}

INSTANTIATE_TEST_SUITE_P(TreeAndWalk, Insert_Test, ::testing::Bool());

TEST_F(Lkom_RBTree_Test, AssertionAndCountLines) {
    Assert_Message(1, "nothing");
    Assert_Message(0, "nil_node not red in LeftRotate");
    const auto calls = platform::Recorded_Calls_Of("PrintMessage");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], "Assertion Failed: nil_node not red in LeftRotate\n");
    testing::internal::CaptureStdout();
    Msg_Lkom_Count_Mismatch(3, 4);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Do_Generate_Lkoms: LKOM_RBTree->n_nodes [3] != N_GENERATED_LKOMS_EXIST [4]\n");
}

} // namespace
