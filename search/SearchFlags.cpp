/*
 * Defines both flags, each starting at 0: no run, no stop request.
 */
#include "SearchFlags.h"

std::atomic<int> g_bSearchActive{0};
std::atomic<int> g_bStopRequested{0};
