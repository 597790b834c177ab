// The groups of 1,000,000 records and each group's keeper under every rule: what the group
// window, the command line's --keep and the writers compute once per run.
//
//     bench_groups [RECORDS [COPIES]]   (default 1,000,000 records, 4 copies a group)
//
// The records are made as matching makes them (each group's duplicates one after another),
// with modification times spread so that every rule has work to do.
#include "KeepRules.h"
#include "ProtectedFolders.h"
#include "ResultGroups.h"
#include "SearchCore.h"
#include "TerminalReporter.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    const int records = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int copies = argc > 2 ? std::atoi(argv[2]) : 4;
    CTerminalReporter reporter;
    CSearchCore core(reporter);
    for (int k = 0; k < records; ++k) {
        const int group = k / (copies - 1);
        const std::string folder = "/home/user/Pictures/" + std::to_string(group % 1000) + "/";
        CRecordIdentity id;
        id.hasOriginal = true;
        id.original.mtimeNs = group;
        id.duplicate.mtimeNs = (k * 7919) % 100003;
        core.AppendRecord("1234ABCD", "4096", folder + std::to_string(group) + ".jpg",
                          "/media/backup/" + std::to_string(k % 97) + "/" + folder +
                              std::to_string(k) + ".jpg",
                          id);
    }
    std::printf("%d records, %d copies a group\n", records, copies);

    auto start = std::chrono::steady_clock::now();
    const CResultGroups groups(core);
    std::printf("| groups from the records | %zu groups | %.3f s |\n", groups.Count(),
                SecondsSince(start));

    const CProtectedFolders none;
    const struct {
        const char* name;
        KeepRule rule;
    } rules[] = {{"first", KeepRule::First},
                 {"oldest", KeepRule::Oldest},
                 {"newest", KeepRule::Newest},
                 {"shortest", KeepRule::Shortest},
                 {"longest", KeepRule::Longest}};
    for (const auto& rule : rules) {
        start = std::chrono::steady_clock::now();
        std::size_t kept = 0;
        for (std::size_t g = 0; g < groups.Count(); ++g) {
            const std::vector<CMatchedFile> files = CopiesOf(core, groups, g);
            kept += ChooseKeeper(files, {rule.rule, {"/media/backup/3"}}, none);
        }
        std::printf("| keepers, %s (below a folder) | %zu | %.3f s |\n", rule.name, kept,
                    SecondsSince(start));
    }
    return 0;
}
