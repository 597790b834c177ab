#pragma once

#include "RecordingReporter.h"

#include <functional>
#include <string>

// Records like RecordingReporter and lets a test act at a given status text.
class HookReporter : public RecordingReporter {
public:
    std::function<void(int textNumber)> m_onText;

    void SetStatusText(const std::string& text) override {
        RecordingReporter::SetStatusText(text);
        ++m_texts;
        if (m_onText)
            m_onText(m_texts);
    }

private:
    int m_texts = 0;
};
