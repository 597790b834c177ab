#include "ThreadSchedule.h"

#include <algorithm>
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

void MakeThreadNicer(int by) {
    if (by <= 0)
        return;
    const pid_t thread = ::gettid();
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(thread), nice + by);
}

void UseOwnDescriptorTable() {
    // ThreadSanitizer keeps one record per descriptor number for the whole process: threads
    // whose own tables hand out the same numbers would look to it like threads racing on one
    // descriptor. Under it the table stays shared, which changes nothing but the time.
#ifndef __SANITIZE_THREAD__
    ::close_range(3, ~0U, CLOSE_RANGE_UNSHARE);
#endif
}

CThreadSchedule::CThreadSchedule(std::size_t count, int helpers, Work work, int helperNice)
    : m_count(count), m_wantedHelpers(helpers), m_helperNice(helperNice), m_work(std::move(work)),
      m_state(new std::atomic<State>[count]) {
    for (std::size_t k = 0; k < count; ++k)
        m_state[k].store(State::Pending, std::memory_order_relaxed);
}

void CThreadSchedule::StartHelpers() {
    m_started = true;
    // No more helpers than items; without any, everything is done on the caller's thread.
    const std::size_t wanted =
        std::min<std::size_t>(m_wantedHelpers > 0 ? m_wantedHelpers : 0, m_count);
    try {
        m_helpers.reserve(wanted);
        for (std::size_t t = 1; t <= wanted; ++t)
            m_helpers.emplace_back(&CThreadSchedule::Helper, this, static_cast<int>(t));
    } catch (const std::exception&) {
    }
}

CThreadSchedule::~CThreadSchedule() {
    m_quit.store(true);
    for (std::thread& helper : m_helpers)
        helper.join();
}

bool CThreadSchedule::WaitForItem(std::size_t item) {
    if (!m_started)
        StartHelpers();
    for (;;) {
        const State state = m_state[item].load(std::memory_order_acquire);
        if (state == State::Done)
            return true;
        if (state == State::Stopped)
            return false;
        // A helper could not do it (say, memory ran short there): do it here, where a
        // failure ends the run as any other would.
        if (state == State::Failed)
            return Redo(item, 0);
        const std::size_t next = m_next.fetch_add(1);
        if (next < m_count)
            Run(next, 0);
        else
            m_state[item].wait(State::Pending, std::memory_order_acquire);
    }
}

bool CThreadSchedule::WaitForEarlierItem(std::size_t item, int thread) {
    for (;;) {
        const State state = m_state[item].load(std::memory_order_acquire);
        if (state == State::Done)
            return true;
        if (state == State::Stopped)
            return false;
        if (state == State::Failed)
            return Redo(item, thread);
        m_state[item].wait(State::Pending, std::memory_order_acquire);
    }
}

void CThreadSchedule::Finish(std::size_t item, State state) {
    m_state[item].store(state, std::memory_order_release);
    m_state[item].notify_all();
}

bool CThreadSchedule::Redo(std::size_t item, int thread) {
    // Two threads may find the same failed item; only the one that claims it again redoes it.
    State failed = State::Failed;
    if (!m_state[item].compare_exchange_strong(failed, State::Pending, std::memory_order_acq_rel))
        return WaitForEarlierItem(item, thread);
    bool finished;
    try {
        finished = m_work(item, thread);
    } catch (...) {
        // Failed again: leave it failed, not pending, so nobody waits for it forever.
        Finish(item, State::Failed);
        throw;
    }
    Finish(item, finished ? State::Done : State::Stopped);
    return finished;
}

void CThreadSchedule::Helper(int thread) {
    MakeThreadNicer(m_helperNice);
    UseOwnDescriptorTable();
    while (!m_quit.load()) {
        const std::size_t next = m_next.fetch_add(1);
        if (next >= m_count)
            return;
        Run(next, thread);
    }
}

void CThreadSchedule::Run(std::size_t item, int thread) {
    State state;
    try {
        state = m_work(item, thread) ? State::Done : State::Stopped;
    } catch (...) {
        // Marked failed either way, so that a thread waiting for this item does it itself
        // instead of waiting forever. The caller's failure ends the run.
        Finish(item, State::Failed);
        if (thread == 0)
            throw;
        return;
    }
    Finish(item, state);
}
