#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Why a results file could not be read: "line 12: expected a string for \"original\"".
class CReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file read from its descriptor one buffer at a time, byte by byte, counting lines: however
// long the file, only the buffer is held, so a reader built on it holds what it keeps and
// nothing more. A pipe and standard input read as a file does.
class CByteInput {
public:
    explicit CByteInput(int fd);

    // The next byte without taking it; -1 at the end of the file.
    int Peek() {
        if (m_at == m_end && !Fill())
            return -1;
        return static_cast<unsigned char>(m_buffer[m_at]);
    }
    // Takes the next byte; -1 at the end of the file.
    int Get() {
        const int c = Peek();
        if (c >= 0) {
            ++m_at;
            m_line += c == '\n';
        }
        return c;
    }
    // Takes spaces, tabs and line ends; the byte after them, as Peek.
    int SkipSpaces();
    // The bytes buffered from the next one on, refilled when none are; empty at the end of
    // the file. Take(n) then takes n of them, which must hold no line end.
    std::string_view Buffered() {
        if (m_at == m_end && !Fill())
            return {};
        return {m_buffer.data() + m_at, m_end - m_at};
    }
    void Take(std::size_t n) { m_at += n; }

    // The line the next byte is on, counted from 1.
    std::int64_t Line() const { return m_line; }
    // Throws "line N: what", N the line of the next byte (or the given one).
    [[noreturn]] void Fail(std::string_view what) const { FailAt(m_line, what); }
    [[noreturn]] static void FailAt(std::int64_t line, std::string_view what);

private:
    bool Fill();

    int m_fd;
    std::vector<char> m_buffer;
    std::size_t m_at = 0;
    std::size_t m_end = 0;
    std::int64_t m_line = 1;
    bool m_ended = false;
};
