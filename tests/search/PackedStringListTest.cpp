#include "PackedStringList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each list is pushed entry by entry, then read back by index, as C strings and by range.
void ExpectHolds(const CPackedStringList& list, const std::vector<std::string>& entries) {
    ASSERT_EQ(list.size(), entries.size());
    EXPECT_EQ(list.empty(), entries.empty());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(list[i], entries[i]) << i;
        EXPECT_EQ(std::strlen(list.c_str(i)), entries[i].size()) << i;
        EXPECT_EQ(std::string(list.c_str(i)), entries[i]) << i;
    }
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), entries);
}

std::vector<std::string> ManyEntries() {
    std::vector<std::string> entries;
    for (int i = 0; i < 20000; ++i)
        entries.push_back("/tree/" + std::string(static_cast<std::size_t>(i % 300), 'x') +
                          std::to_string(i));
    return entries;
}

// The entries are made when a test runs, not when the tests are registered: every test of the
// program runs in a process of its own, and each would make them again.
struct Case {
    const char* name;
    std::vector<std::string> (*entries)();
};

class PackedStringListTest : public ::testing::TestWithParam<Case> {};

TEST_P(PackedStringListTest, HoldsWhatWasPushed) {
    const std::vector<std::string> entries = GetParam().entries();
    CPackedStringList list;
    for (const std::string& entry : entries)
        list.push_back(entry);
    ExpectHolds(list, entries);
}

TEST_P(PackedStringListTest, ClearedListIsReusedFromTheStart) {
    CPackedStringList list;
    list.reserve(4);
    for (const char* stale : {"stale one", "", "stale three"})
        list.push_back(stale);
    list.clear();
    ExpectHolds(list, {});
    const std::vector<std::string> entries = GetParam().entries();
    for (const std::string& entry : entries)
        list.push_back(entry);
    ExpectHolds(list, entries);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PackedStringListTest,
    ::testing::Values(Case{"Nothing", [] { return std::vector<std::string>{}; }},
                      Case{"OneEmpty", [] { return std::vector<std::string>{""}; }},
                      // Empty entries between others, first and last: unreadable files' sizes.
                      Case{"EmptiesAmongOthers",
                           [] { return std::vector<std::string>{"", "4096", "", "", "12", ""}; }},
                      // Names that are not UTF-8 are kept byte for byte.
                      Case{"NotUtf8",
                           [] {
                               return std::vector<std::string>{"/d/caf\xE9", "/d/\xFF\xFE",
                                                               "/d/\xC3\x28", "/d/ok"};
                           }},
                      Case{"Many", &ManyEntries}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
