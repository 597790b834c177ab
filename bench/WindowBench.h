#pragma once

// What the benches of the windows share: a reporter that keeps nothing, milliseconds, handling
// what is pending, a button found by its text, and the longest time the UI thread went without
// handling its events (a 1 ms timer's longest gap).
#include "NullReporter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

inline double Ms(const QElapsedTimer& t) {
    return t.nsecsElapsed() / 1e6;
}

// Handles what is pending: the relayout and the paint of what changed.
inline void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

inline QPushButton* ButtonOf(const QWidget& window, const char* text) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == QString::fromLatin1(text))
            return button;
    std::fprintf(stderr, "no button %s\n", text);
    std::exit(1);
}

class UiGapClock {
public:
    UiGapClock() {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            m_longestMs = std::max(m_longestMs, Ms(m_sinceTick));
            m_sinceTick.restart();
        });
    }
    void Start() {
        m_sinceTick.start();
        m_tick.start();
    }
    void Stop() { m_tick.stop(); }
    double LongestMs() const { return m_longestMs; }

private:
    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    double m_longestMs = 0;
};
