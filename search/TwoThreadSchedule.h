#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

// Items 0 to count - 1 of independent work, done by the calling thread and one helper thread
// in the order they are needed. The caller asks for items in increasing order; while the
// item it needs is still being done by the helper, it does later unclaimed items itself. The
// results are the same as doing every item in turn on one thread, only sooner.
class CTwoThreadSchedule {
public:
    // work(item, thread) does one item and returns false when it saw the stop flag. thread is
    // 0 on the caller's thread and 1 on the helper's, so each may have buffers of its own.
    using Work = std::function<bool(std::size_t item, int thread)>;

    CTwoThreadSchedule(std::size_t count, Work work);
    // Waits for the helper to finish the item it is on.
    ~CTwoThreadSchedule();
    CTwoThreadSchedule(const CTwoThreadSchedule&) = delete;
    CTwoThreadSchedule& operator=(const CTwoThreadSchedule&) = delete;

    // True once the item is done; false when its work stopped. Caller's thread only.
    bool Wait(std::size_t item);
    // For work that needs an earlier item done (already claimed, as items are claimed in
    // order): waits for it without taking other items, and does it again on this thread if
    // the other thread failed at it.
    bool Await(std::size_t item, int thread);

private:
    enum : std::uint8_t { kPending, kDone, kStopped, kFailed };

    void Helper();
    void Run(std::size_t item, int thread);
    bool Redo(std::size_t item, int thread);

    const std::size_t m_count;
    const Work m_work;
    std::unique_ptr<std::atomic<std::uint8_t>[]> m_state;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_quit{false};
    std::thread m_helper;
};
