#include "CliActions.h"

#include "ResultGroups.h"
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

// The counts of a run of acts, and the wasted space a dry run would leave.
struct CActTally {
    std::int64_t done = 0;
    std::int64_t failed = 0;
    std::int64_t wouldFree = 0;

    void Count(const CActionOutcome& outcome, std::int64_t bytes) {
        if (outcome.result == CActionOutcome::Result::Done) {
            ++done;
            wouldFree += bytes;
        } else if (outcome.result == CActionOutcome::Result::Failed) {
            ++failed;
        }
    }
};

// Acts on record k's duplicate against its original, as found.
void ActOnListedRecord(CSearchCore& core, int k, ReclaimAction action, bool dryRun,
                       COutcomeListing& listing, CActTally& tally) {
    const CActionKind& kind = KindOf(action);
    const CRecordTexts before(ListedRecord(*core.Record(k)));
    // What the action frees is counted before it blanks the record.
    const std::int64_t bytes = WhatActionFrees(core, {k}, action).bytes;
    const CActionOutcome outcome = ActOnRecord(core, k, action, dryRun);
    tally.Count(outcome, bytes);
    listing.Add(before.Listed(), {kind, outcome.result, outcome.reason, dryRun});
}

// Frees every copy of group g but its keeper, against the keeper: one line a copy, the copy as
// the duplicate and the keeper as the original. A protected copy is refused as the act finds it.
void ActOnGroup(CSearchCore& core, const CResultGroups& groups, std::size_t g,
                const CKeepChoice& keep, ReclaimAction action, bool dryRun,
                COutcomeListing& listing, CActTally& tally) {
    const CActionKind& kind = KindOf(action);
    const std::vector<CMatchedFile> copies = CopiesOf(core, groups, g);
    if (copies.empty())
        return;
    const std::size_t keeper = ChooseKeeper(copies, keep, core.m_protected);
    std::vector<std::size_t> others;
    for (std::size_t c = 0; c < copies.size(); ++c)
        others.push_back(c);
    std::vector<CFreeAct> acts = GroupActs(groups, g, copies, keeper, others);
    const CRecordView first = *core.Record(groups.Records(g).front());
    const std::string crc(first.crc);
    const std::string size(first.size);
    const std::int64_t bytes = first.SizeValue();
    const std::string& kept = copies[keeper].path;
    for (std::size_t i = 0; i < acts.size(); ++i) {
        std::int64_t keeperCtime = 0;
        const CActionOutcome outcome = ActOnCopy(core, acts[i], action, dryRun, &keeperCtime);
        PassOnKeeperCtime(acts, i, keeperCtime);
        tally.Count(outcome, bytes);
        listing.Add({crc, size, kept, acts[i].copy.path, false},
                    {kind, outcome.result, outcome.reason, dryRun, kept});
    }
}

} // namespace

bool RunCliAction(CSearchCore& core, ReclaimAction action, bool dryRun, const CKeepChoice* keep,
                  RecordFormat format, std::FILE* out, std::FILE* err) {
    const CActionKind& kind = KindOf(action);
    CActTally tally;
    const std::int64_t wastedBefore = core.m_nWastedBytes;
    COutcomeListing listing(format, out);
    const CResultGroups groups = keep ? CResultGroups(core) : CResultGroups();
    std::vector<bool> groupDone(groups.Count(), false);
    for (const int k : AllRecords(core)) {
        const std::size_t g = keep ? groups.GroupOf(k) : CResultGroups::kNone;
        if (g == CResultGroups::kNone) {
            ActOnListedRecord(core, k, action, dryRun, listing, tally);
        } else if (!groupDone[g]) {
            // A group is acted on whole, in the place of its first record.
            groupDone[g] = true;
            ActOnGroup(core, groups, g, *keep, action, dryRun, listing, tally);
        }
    }
    listing.Finish();
    // A dry run leaves the records as they are; what the action would leave is counted.
    const std::int64_t wastedBytes = dryRun ? wastedBefore - tally.wouldFree : core.m_nWastedBytes;
    if (err)
        std::fprintf(err, "%s%s\n", dryRun ? "Dry Run: " : "",
                     kind.resultLine(tally.done, wastedBytes, tally.failed).c_str());
    return tally.failed == 0;
}
