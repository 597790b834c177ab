#include "ListingPrefetcher.h"

#include "SearchFlags.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dirent.h>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

std::set<std::string> Names(const std::vector<char>& records) {
    std::set<std::string> names;
    for (std::size_t at = 0; at < records.size();) {
        const auto* entry = reinterpret_cast<const dirent64*>(records.data() + at);
        names.insert(entry->d_name);
        at += entry->d_reclen;
    }
    return names;
}

class ListingPrefetcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_bSearchActive.store(1);
        for (int d = 0; d < 20; ++d)
            for (int f = 0; f < 3; ++f)
                dir.WriteFile("d" + std::to_string(d) + "/f" + std::to_string(f), "x");
        for (int d = 0; d < 20; ++d)
            paths.push_back(dir / ("d" + std::to_string(d)));
    }
    void TearDown() override { g_bSearchActive.store(0); }

    TempDir dir;
    std::vector<std::string> paths;
};

// Every folder asked for comes back with its own entries, taken in any order; a folder not
// asked for, or asked for and vanished, is the caller's to read.
TEST_F(ListingPrefetcherTest, GivesEachFolderItsOwnEntries) {
    CListingPrefetcher prefetcher(4, 1 << 20);
    std::filesystem::remove_all(paths[7]);
    prefetcher.Ask(paths);
    const std::set<std::string> expected{".", "..", "f0", "f1", "f2"};
    for (int k = 19; k >= 0; --k) {
        CListingPrefetcher::Listing listing;
        if (k == 7) {
            EXPECT_FALSE(prefetcher.Take(paths[k], listing));
            continue;
        }
        if (prefetcher.Take(paths[k], listing)) {
            EXPECT_EQ(Names(listing.records), expected) << paths[k];
        }
    }
    CListingPrefetcher::Listing listing;
    EXPECT_FALSE(prefetcher.Take(dir.Path(), listing));
}

// With no room to read ahead, or once the search is stopped, nothing is read and nothing
// waits: the scan reads every folder itself.
TEST_F(ListingPrefetcherTest, NoRoomOrStoppedReadsNothingAndNeverWaits) {
    for (const bool stopped : {false, true}) {
        g_bSearchActive.store(stopped ? 0 : 1);
        CListingPrefetcher prefetcher(4, stopped ? 1 << 20 : 0);
        prefetcher.Ask(paths);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (const std::string& path : paths) {
            CListingPrefetcher::Listing listing;
            EXPECT_FALSE(prefetcher.Take(path, listing)) << path;
        }
    }
}

// Without helpers everything is the caller's.
TEST_F(ListingPrefetcherTest, NoHelpersReadsNothing) {
    CListingPrefetcher prefetcher(0, 1 << 20);
    prefetcher.Ask(paths);
    CListingPrefetcher::Listing listing;
    EXPECT_FALSE(prefetcher.Take(paths[0], listing));
}

} // namespace
