#pragma once

#include <new>

// A seam for failures in the middle of a run: a reporter calls Tick() where the core hands it
// a row, and the n-th call (from 1) throws, as an allocation that fails there would. Each call
// throws through `thrower`, so a test picks the kind of failure.
class FailAt {
public:
    using Thrower = void (*)();
    static void BadAlloc() { throw std::bad_alloc(); }

    explicit FailAt(int n, Thrower thrower = &BadAlloc) : m_n(n), m_thrower(thrower) {}
    void Tick() {
        if (++m_calls == m_n)
            m_thrower();
    }

private:
    int m_n;
    Thrower m_thrower;
    int m_calls = 0;
};
