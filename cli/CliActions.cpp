#include "CliActions.h"

#include "SearchCore.h"

#include <string>

namespace {

// A record's texts as they were before the action changed it.
struct CRecordTexts {
    explicit CRecordTexts(const CListedRecord& r)
        : crc(r.crc), size(r.size), original(r.original), duplicate(r.duplicate),
          emptyFile(r.emptyFile) {}
    CListedRecord Listed() const { return {crc, size, original, duplicate, emptyFile}; }

    std::string crc, size, original, duplicate;
    bool emptyFile;
};

} // namespace

bool RunCliAction(CSearchCore& core, ReclaimAction action, bool dryRun, RecordFormat format,
                  std::FILE* out, std::FILE* err) {
    const CActionKind& kind = KindOf(action);
    std::int64_t done = 0;
    std::int64_t failed = 0;
    std::int64_t wastedBytes = core.m_nWastedBytes;
    COutcomeListing listing(format, out);
    for (const int k : AllRecords(core)) {
        const CRecordTexts before(ListedRecord(*core.Record(k)));
        const CActionOutcome outcome = ActOnRecord(core, k, action, dryRun);
        if (outcome.result == CActionOutcome::Result::Done) {
            ++done;
            // A dry run leaves the record as it is; what the action would leave is counted here.
            if (dryRun)
                wastedBytes -= WhatActionFrees(core, {k}, action).bytes;
        } else if (outcome.result == CActionOutcome::Result::Failed) {
            ++failed;
        }
        listing.Add(before.Listed(), {kind, outcome.result, outcome.reason, dryRun});
    }
    listing.Finish();
    if (!dryRun)
        wastedBytes = core.m_nWastedBytes;
    std::fprintf(err, "%s%s\n", dryRun ? "Dry Run: " : "",
                 kind.resultLine(done, wastedBytes, failed).c_str());
    return failed == 0;
}
