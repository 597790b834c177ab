// The window's freeing commands beside Delete All, on a worker of their own.
#include "SearchCore.h"

#include "CoreTexts.h"
#include "SearchFlags.h"

void CSearchCore::FreeCopies(std::vector<CFreeAct> acts, ReclaimAction action,
                             std::vector<CActionOutcome::Result>* outcomes) {
    const CActionKind& kind = KindOf(action);
    // Filled with Failed beforehand, so acts never reached after a stop or an exception read as
    // Failed too, though the failed count leaves them out.
    if (outcomes)
        outcomes->assign(acts.size(), CActionOutcome::Result::Failed);
    std::int64_t done = 0;
    std::int64_t failed = 0;
    try {
        const auto n = static_cast<std::int64_t>(acts.size());
        m_reporter.SetRange64(n);
        for (std::size_t i = 0; i < acts.size(); ++i) {
            // Reading the request also clears it. It is looked at only between acts, so one
            // already begun is finished.
            if (g_bStopRequested.exchange(0))
                break;
            std::int64_t keeperCtime = 0;
            const CActionOutcome outcome = ActOnCopy(*this, acts[i], action, false, &keeperCtime);
            if (outcomes)
                (*outcomes)[i] = outcome.result;
            PassOnKeeperCtime(acts, i, keeperCtime);
            // A result that is neither Done nor Failed adds to neither count, and its row stays.
            if (outcome.result == CActionOutcome::Result::Done) {
                ++done;
                m_reporter.RemoveResultRow(acts[i].freesRecord);
            } else if (outcome.result == CActionOutcome::Result::Failed) {
                ++failed;
            }
            m_reporter.SetPos64(static_cast<std::int64_t>(i) + 1);
            m_reporter.SetStatusText(kind.progressLine(static_cast<std::int64_t>(i) + 1, n));
        }
        // Reached after a stop as well, with the counts so far.
        m_reporter.SetStatusText(kind.resultLine(done, m_nWastedBytes, failed));
    } catch (...) {
        // Out of memory for a text, say: what was freed is already off the list.
        try {
            m_reporter.RunFailed(RunFailedText(RunKind::Freeing));
        } catch (...) {
        }
    }
    // Outside the try, so the controls are unlocked after a full run, a stop or an exception
    // alike.
    m_reporter.UnlockControls();
}
