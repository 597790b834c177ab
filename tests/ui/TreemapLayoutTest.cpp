// The treemap's layout as pure functions: squarified rectangles for a table of weights and
// bounds, and the nested layout of a small searched tree.
#include "TreemapLayout.h"

#include "FolderFigures.h"
#include "MatchFixture.h"
#include "ResultGroups.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Checks the treemap's layout as arithmetic, with no window involved. A table of weights and
// bounds goes through SquarifiedLayout, and each result is held to the same rules: areas in
// proportion, inside the bounds, no overlap, no gap. Then a fixture searches a small tree of real
// files, turns the result into groups and those into folder figures, and hands the figures to
// LayoutFolders to check nesting, depth and headers. Positions are compared within this absolute
// slack, while areas in the table use tolerances that scale with the bounds.
constexpr double kSlack = 1e-6;

// The shared width is the nearer right edge less the farther left edge, negative when the two
// stand apart. Both sides are tested before multiplying, since two negative ones would give a
// positive area. {0,0,3,2} and {2,1,3,2} share 1 by 1.
double Overlap(const CTreemapRect& a, const CTreemapRect& b) {
    const double w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const double h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// Edges may pass the bounds by the slack, for rounding, but a negative width or height is refused
// outright.
bool Inside(const CTreemapRect& r, const CTreemapRect& bounds) {
    return r.x >= bounds.x - kSlack && r.y >= bounds.y - kSlack &&
           r.x + r.width <= bounds.x + bounds.width + kSlack &&
           r.y + r.height <= bounds.y + bounds.height + kSlack && r.width >= 0 && r.height >= 0;
}

struct LayoutCase {
    const char* name;
    std::vector<double> weights;
    CTreemapRect bounds;
};

class Squarified : public ::testing::TestWithParam<LayoutCase> {};

// Weights below zero count as zero, here as in the layout. ZeroAndLess has 5, 0, 3, -1, 2, so a
// total of 10 over 64 x 48 = 3072: areas of 1536, 0, 921.6, 0 and 614.4.
TEST_P(Squarified, AreasFollowTheWeightsInsideTheBoundsWithoutOverlap) {
    const LayoutCase& c = GetParam();
    const std::vector<CTreemapRect> rects = SquarifiedLayout(c.weights, c.bounds);
    ASSERT_EQ(rects.size(), c.weights.size());
    double total = 0;
    for (const double w : c.weights)
        total += std::max(w, 0.0);
    double covered = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Inside(rects[i], c.bounds));
        const double share = std::max(c.weights[i], 0.0) / total;
        EXPECT_NEAR(rects[i].Area(), share * c.bounds.Area(), c.bounds.Area() * 1e-9);
        covered += rects[i].Area();
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_LE(Overlap(rects[i], rects[j]), c.bounds.Area() * 1e-12) << j;
    }
    // With nothing outside and nothing overlapping, a sum equal to the bounds' area means there is
    // no gap either.
    EXPECT_NEAR(covered, c.bounds.Area(), c.bounds.Area() * 1e-9);
}

// 1, 2, ... count: the lightest comes first, so the layout also meets weights that are not sorted
// downwards.
std::vector<double> Ramp(int count) {
    std::vector<double> weights(static_cast<std::size_t>(count));
    std::iota(weights.begin(), weights.end(), 1.0);
    return weights;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Squarified,
    ::testing::Values(LayoutCase{"One", {7}, {10, 20, 100, 50}},
                      LayoutCase{"ThePapersExample", {6, 6, 4, 3, 2, 2, 1}, {0, 0, 6, 4}},
                      LayoutCase{"Equal", {1, 1, 1, 1}, {0, 0, 10, 10}},
                      LayoutCase{"Tall", {3, 1, 2, 5}, {0, 0, 20, 300}},
                      LayoutCase{"OneHeavy", {1000, 1, 1, 1}, {0, 0, 300, 20}},
                      LayoutCase{"ZeroAndLess", {5, 0, 3, -1, 2}, {0, 0, 64, 48}},
                      LayoutCase{"FarApart", {1e12, 1, 3e6}, {0, 0, 1280, 800}},
                      LayoutCase{"TwoHundred", Ramp(200), {5, 5, 1280, 800}},
                      LayoutCase{"ThinStrip", std::vector<double>(100, 1.0), {0, 0, 1, 1000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Squarified, LaysThePapersExampleAsThePaperDoes) {
    const std::vector<CTreemapRect> r = SquarifiedLayout({{6, 6, 4, 3, 2, 2, 1}}, {0, 0, 6, 4});
    // The two 6s stand in a column along the shorter side, the 4 and 3 in one across the top
    // of what is left, then the rest.
    EXPECT_NEAR(r[0].width, 3, kSlack);
    // Weights and area both come to 24, so each rectangle's area is its weight: the two 6s fill 12
    // along a side of 4, making a column 3 wide with each 2 high.
    EXPECT_NEAR(r[0].height, 2, kSlack);
    EXPECT_NEAR(r[1].y, 2, kSlack);
    EXPECT_NEAR(r[2].x, 3, kSlack);
    EXPECT_NEAR(r[2].y, 0, kSlack);
    EXPECT_NEAR(r[3].y, 0, kSlack);
    // The 4 and the 3 share a strip of height 7/3 over the remaining width of 3: 12/7 and 9/7
    // wide.
    EXPECT_NEAR(r[2].width + r[3].width, 3, kSlack);
    for (const CTreemapRect& rect : r)
        EXPECT_LE(std::max(rect.width / rect.height, rect.height / rect.width), 3.0) << rect.x;
}

// These cases stay out of the table because a total of zero would make its shares 0/0.
TEST(Squarified, NothingToLayOut) {
    EXPECT_TRUE(SquarifiedLayout({}, {0, 0, 10, 10}).empty());
    for (const CTreemapRect& r : SquarifiedLayout({{0, 0}}, {0, 0, 10, 10}))
        EXPECT_EQ(r.Area(), 0);
    for (const CTreemapRect& r : SquarifiedLayout({{1, 2}}, {0, 0, 0, 10}))
        EXPECT_EQ(r.Area(), 0);
}

// A searched tree: three folders of copies of different weight, one with a folder inside.
class NestedLayout : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        const std::string a = Pattern(4000, 1), b = Pattern(2000, 2), c = Pattern(1000, 3);
        m_tree.WriteFile("o/a", a);
        m_tree.WriteFile("o/b", b);
        m_tree.WriteFile("o/c", c);
        m_tree.WriteFile("c/big/a", a);
        m_tree.WriteFile("c/big/inner/b", b);
        m_tree.WriteFile("c/small/c", c);
        m_tree.WriteFile("c/none/unique", Pattern(10, 4));
        // All waste is expected under c, listed after o: 6000 bytes in big, 2000 of them in inner,
        // and 1000 in small. none holds a unique file and wastes nothing.
        m_core.m_saSearchPaths = {m_tree / "o", m_tree / "c"};
        m_core.RunSearch();
        // The order matters: groups are taken from the finished search, and the figures from both.
        m_groups = CResultGroups(m_core);
        m_figures.emplace(m_core, m_groups);
    }
    std::string NameOf(const CTreemapCell& cell) const {
        return std::string(m_figures->NameOf(cell.folder));
    }

    CResultGroups m_groups;
    std::optional<CFolderFigures> m_figures;
};

TEST_F(NestedLayout, FoldersNestInsideTheirParentsSizedByWaste) {
    const CTreemapRect bounds{0, 0, 400, 300};
    const std::vector<CTreemapCell> cells =
        LayoutFolders(*m_figures, CFolderFigures::kNone, bounds, CTreemapStyle{});
    std::vector<std::string> names;
    for (const CTreemapCell& cell : cells)
        names.push_back(NameOf(cell));
    // Only folders with waste; the search path's folder fills the bounds alone.
    EXPECT_EQ(names, (std::vector<std::string>{m_tree / "c", "big", "inner", "small"}));
    EXPECT_NEAR(cells[0].rect.Area(), bounds.Area(), 1e-6);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const CTreemapCell& cell = cells[i];
        const std::uint32_t parent = m_figures->Tree()[cell.folder].parent;
        // Only the cells before this one are searched, so the test also requires each parent to
        // come ahead of its children.
        const auto above = std::find_if(cells.begin(), cells.begin() + long(i),
                                        [&](const CTreemapCell& c) { return c.folder == parent; });
        ASSERT_NE(above, cells.begin() + long(i)) << NameOf(cell);
        EXPECT_TRUE(Inside(cell.rect, above->rect)) << NameOf(cell);
        EXPECT_EQ(cell.depth, above->depth + 1);
    }
    // big wastes 6000 bytes, small 1000: their rectangles in that proportion.
    EXPECT_NEAR(cells[1].rect.Area() / cells[3].rect.Area(), 6.0, 1e-6);
    EXPECT_LE(Overlap(cells[1].rect, cells[3].rect), 1e-9);
    EXPECT_TRUE(cells[0].header);

    // Zoomed into big: big fills the bounds; inner shares big's inside with big's own a.
    const std::vector<CTreemapCell> zoomed =
        LayoutFolders(*m_figures, cells[1].folder, bounds, CTreemapStyle{});
    // big's own file takes up room but gets no cell, so only big and inner are listed.
    ASSERT_EQ(zoomed.size(), 2u);
    EXPECT_NEAR(zoomed[0].rect.Area(), bounds.Area(), 1e-6);
    const CTreemapStyle style;
    // The inside loses a margin at the left and right, but in height one margin and the header. Of
    // it, inner takes 2000 of big's 6000 bytes, a third.
    const double inside = (400 - 2 * style.margin) * (300 - style.margin - style.header);
    EXPECT_NEAR(zoomed[1].rect.Area(), inside * 2000 / 6000, 1e-6);
}

// In 8 x 8 the outermost folder still gets its cell, but neither a header nor cells for the
// folders below it.
TEST_F(NestedLayout, NoRoomLaysOutNothingBelow) {
    const std::vector<CTreemapCell> cells =
        LayoutFolders(*m_figures, CFolderFigures::kNone, {0, 0, 8, 8}, CTreemapStyle{});
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_FALSE(cells[0].header);
}

} // namespace
