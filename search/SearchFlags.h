#pragma once

#include <atomic>

// The two process-wide flags shared between the UI thread and a worker.
// g_bSearchActive: a search run may go on (cleared by Stop and at the end of a run).
// g_bStopRequested: the user asked the delete-all worker to stop.
extern std::atomic<int> g_bSearchActive;
extern std::atomic<int> g_bStopRequested;

// Whether the current run may go on; the loops of a run ask it between steps.
inline bool SearchActive() {
    return g_bSearchActive.load(std::memory_order_relaxed) != 0;
}
