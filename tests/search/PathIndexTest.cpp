// The table of paths to numbers, full to its size: numbers in the order inserted, a path found
// again however its slot was probed, and near misses (a prefix, one more slash) not found.
#include "PathIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PathIndexTest, NumbersThePathsInTheOrderInsertedAndFindsThemAgain) {
    std::vector<std::string> paths{""};
    for (int i = 0; i < 999; ++i)
        paths.push_back("/srv/photos/folder" + std::to_string(i % 37) + "/IMG_" +
                        std::to_string(i) + ".jpg");
    CPathIndex index(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        ASSERT_EQ(index.Insert(paths[i], CPathIndex::HashOf(paths[i])), i) << paths[i];
    EXPECT_EQ(index.Count(), paths.size());
    for (std::size_t i = paths.size(); i-- > 0;) {
        ASSERT_EQ(index.Find(paths[i]), i) << paths[i];
        ASSERT_EQ(index.Insert(paths[i], CPathIndex::HashOf(paths[i])), i) << paths[i];
    }
    EXPECT_EQ(index.Count(), paths.size());
    const std::string prefix = paths[5].substr(0, paths[5].size() - 1);
    for (const std::string& missing : {prefix, paths[5] + "/", std::string("/")})
        EXPECT_EQ(index.Find(missing), CPathIndex::kNone) << missing;
}

} // namespace
