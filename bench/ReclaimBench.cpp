// Freeing the space of 10,000 small duplicates, each way: the time per item of moving them to
// the trash, replacing them by hard links or clones, next to the window's Delete command on the
// same kind of records. Every way re-checks both files of each pair first.
//
//     bench_reclaim [FOLDER [COUNT]]   (FOLDER: where the pairs are made, default /tmp)
//
// The trash is HOME and XDG_DATA_HOME set to a folder beside the pairs, so the home trash is
// on their file system, as a user's would be.
#include "ResultActions.h"
#include "SearchCore.h"
#include "TerminalReporter.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// COUNT pairs o/i, d/i of 4 KiB under dir, as records the way matching makes them.
std::vector<int> MakePairs(CSearchCore& core, const std::string& dir, int count) {
    fs::create_directories(dir + "/o");
    fs::create_directories(dir + "/d");
    std::vector<int> records;
    for (int i = 0; i < count; ++i) {
        const std::string content(4096, static_cast<char>('a' + i % 26));
        const std::string o = dir + "/o/" + std::to_string(i);
        const std::string d = dir + "/d/" + std::to_string(i);
        std::ofstream(o, std::ios::binary) << content << i;
        std::ofstream(d, std::ios::binary) << content << i;
        CRecordIdentity id;
        core.m_crcTable.GetFileStatus(d.c_str(), id.duplicate);
        core.m_crcTable.GetFileStatus(o.c_str(), id.original);
        id.hasOriginal = true;
        core.AppendRecord("1234ABCD", std::to_string(id.duplicate.size), o, d, id);
        core.m_nWastedBytes += id.duplicate.size;
        records.push_back(static_cast<int>(records.size()));
    }
    return records;
}

struct Way {
    const char* name;
    bool isDelete;
    ReclaimAction action;
};

} // namespace

int main(int argc, char** argv) {
    const std::string base = argc > 1 ? argv[1] : "/tmp";
    const int count = argc > 2 ? std::atoi(argv[2]) : 10000;
    std::string root = base + "/twinlook-reclaim-XXXXXX";
    if (::mkdtemp(root.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    ::setenv("HOME", root.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);

    const Way ways[] = {
        {"delete (window's Delete)", true, ReclaimAction::Delete},
        {"trash", false, ReclaimAction::Trash},
        {"hard link", false, ReclaimAction::HardLink},
        {"clone", false, ReclaimAction::Clone},
    };
    std::printf("%d duplicates of 4 KiB in %s\n", count, base.c_str());
    std::printf("| way | done | failed | total s | us per item |\n|---|---|---|---|---|\n");
    for (const Way& way : ways) {
        CTerminalReporter reporter;
        CSearchCore core(reporter);
        const std::string dir = root + "/" + std::to_string(static_cast<int>(way.action));
        const std::vector<int> records = MakePairs(core, dir, count);
        std::int64_t done = 0;
        std::int64_t failed = 0;
        const auto start = std::chrono::steady_clock::now();
        if (way.isDelete) {
            const auto tally = core.DeleteSelected(records, CSearchCore::DeleteTarget::Duplicate);
            done = tally.deleted;
            failed = tally.failed;
        } else {
            std::vector<CFreeAct> acts;
            for (const int k : records)
                acts.push_back(*RecordAct(core, k));
            std::vector<CActionOutcome::Result> outcomes;
            core.FreeCopies(acts, way.action, &outcomes);
            for (const CActionOutcome::Result result : outcomes)
                (result == CActionOutcome::Result::Done ? done : failed) += 1;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("| %s | %lld | %lld | %.3f | %.1f |\n", way.name, static_cast<long long>(done),
                    static_cast<long long>(failed), seconds, seconds * 1e6 / count);
    }
    std::error_code error;
    fs::remove_all(root, error);
    return 0;
}
