#include "TwoThreadSchedule.h"

CTwoThreadSchedule::CTwoThreadSchedule(std::size_t count, Work work)
    : m_count(count), m_work(std::move(work)), m_state(new std::atomic<std::uint8_t>[count]) {
    for (std::size_t k = 0; k < count; ++k)
        m_state[k].store(kPending, std::memory_order_relaxed);
    // Without a helper everything is done on the caller's thread, as before.
    try {
        m_helper = std::thread(&CTwoThreadSchedule::Helper, this);
    } catch (const std::system_error&) {
    }
}

CTwoThreadSchedule::~CTwoThreadSchedule() {
    m_quit.store(true);
    if (m_helper.joinable())
        m_helper.join();
}

bool CTwoThreadSchedule::Wait(std::size_t item) {
    for (;;) {
        const std::uint8_t state = m_state[item].load(std::memory_order_acquire);
        if (state == kDone)
            return true;
        if (state == kStopped)
            return false;
        // The helper could not do it (say, memory ran short there): do it here, where a
        // failure ends the run as any other would.
        if (state == kFailed)
            return Redo(item, 0);
        const std::size_t next = m_next.fetch_add(1);
        if (next < m_count)
            Run(next, 0);
        else
            m_state[item].wait(kPending, std::memory_order_acquire);
    }
}

bool CTwoThreadSchedule::Await(std::size_t item, int thread) {
    for (;;) {
        const std::uint8_t state = m_state[item].load(std::memory_order_acquire);
        if (state == kDone)
            return true;
        if (state == kStopped)
            return false;
        if (state == kFailed)
            return Redo(item, thread);
        m_state[item].wait(kPending, std::memory_order_acquire);
    }
}

bool CTwoThreadSchedule::Redo(std::size_t item, int thread) {
    m_state[item].store(kPending, std::memory_order_relaxed);
    bool finished;
    try {
        finished = m_work(item, thread);
    } catch (...) {
        // Failed again: leave it failed, not pending, so nobody waits for it forever.
        m_state[item].store(kFailed, std::memory_order_release);
        m_state[item].notify_all();
        throw;
    }
    m_state[item].store(finished ? kDone : kStopped, std::memory_order_release);
    m_state[item].notify_all();
    return finished;
}

void CTwoThreadSchedule::Helper() {
    while (!m_quit.load()) {
        const std::size_t next = m_next.fetch_add(1);
        if (next >= m_count)
            return;
        Run(next, 1);
    }
}

void CTwoThreadSchedule::Run(std::size_t item, int thread) {
    std::uint8_t state;
    try {
        state = m_work(item, thread) ? kDone : kStopped;
    } catch (...) {
        // Marked failed either way, so that the other thread, which may be waiting for this
        // item, does it itself instead of waiting forever. The caller's failure ends the run.
        m_state[item].store(kFailed, std::memory_order_release);
        m_state[item].notify_all();
        if (thread == 0)
            throw;
        return;
    }
    m_state[item].store(state, std::memory_order_release);
    m_state[item].notify_all();
}
