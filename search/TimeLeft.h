#pragma once

#include <cstdint>
#include <deque>
#include <optional>

// How long the rest of a pass will take, from the bytes done so far: the rate over the last
// kWindow seconds, so that an estimate follows a run that speeds up or slows down, said only
// once that window holds kSteady seconds of progress. Times are seconds on any clock that
// only moves forward; the caller passes them in, so that a test can run it on a fake one.
class CTimeLeft {
public:
    static constexpr double kWindow = 10;
    static constexpr double kSteady = 3;

    // `done` of `total` bytes at time `now`; the seconds left, when steady. A window without
    // progress (a stall) has no estimate: nothing says when it ends.
    std::optional<std::int64_t> Update(double now, std::int64_t done, std::int64_t total);

private:
    struct Sample {
        double time;
        std::int64_t done;
    };
    // One sample at least every kStep seconds, none older than the window needs: a few dozen.
    static constexpr double kStep = 0.25;
    std::deque<Sample> m_samples;
};
