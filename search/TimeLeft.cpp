#include "TimeLeft.h"

#include <cmath>

std::optional<std::int64_t> CTimeLeft::Update(double now, std::int64_t done, std::int64_t total) {
    if (m_samples.empty() || now - m_samples.back().time >= kStep)
        m_samples.push_back({now, done});
    // The oldest sample kept is the last one at or before the window's start, so the window
    // always spans kWindow seconds once the run is that old.
    while (m_samples.size() > 1 && now - m_samples[1].time >= kWindow)
        m_samples.pop_front();
    const Sample& oldest = m_samples.front();
    const double span = now - oldest.time;
    const std::int64_t gained = done - oldest.done;
    if (span < kSteady || gained <= 0)
        return std::nullopt;
    const double rate = static_cast<double>(gained) / span;
    const std::int64_t left = total > done ? total - done : 0;
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(left) / rate));
}
