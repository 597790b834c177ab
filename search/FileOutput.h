#pragma once

#include <cstdio>
#include <string_view>

// Writes through one FILE and remembers whether every write got through, so that a writer
// tells a full disk or a closed pipe once, at the end.
class CFileOutput {
public:
    explicit CFileOutput(std::FILE* out) : m_out(out) {}
    void Write(std::string_view text) {
        if (m_ok && !text.empty() && std::fwrite(text.data(), 1, text.size(), m_out) != text.size())
            m_ok = false;
    }
    bool Ok() const { return m_ok && !std::ferror(m_out); }

private:
    std::FILE* m_out;
    bool m_ok = true;
};
