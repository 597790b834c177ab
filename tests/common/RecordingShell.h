#pragma once

#include "Shell.h"

#include <QUrl>

#include <vector>

// Stands in for the desktop while it lives: records every URL the program asks to open and
// answers with `m_result`. Restores the shell that was current before when destroyed.
class RecordingShell final : public platform::Shell {
public:
    RecordingShell() : m_previous(platform::Shell::SetCurrent(this)) {}
    ~RecordingShell() override { platform::Shell::SetCurrent(m_previous); }
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    bool Open(const QUrl& url) override {
        m_opened.push_back(url);
        return m_result;
    }

    std::vector<QUrl> m_opened;
    bool m_result = true;

private:
    platform::Shell* m_previous;
};
