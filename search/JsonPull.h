#pragma once

#include "ByteInput.h"
#include "TextEscapes.h"

#include <cstdint>
#include <string>
#include <string_view>

// A strict JSON reader that pulls one value at a time from the input, as the caller expects
// it, and keeps nothing it has read: an object is read member by member, an array element by
// element. What the caller does not expect is an error naming the line and what was expected
// ("expected a string for \"original\""). Strings are bounded (kMaxStringBytes), and so is
// the depth of the values it passes over.
class CJsonPull {
public:
    static constexpr std::size_t kMaxStringBytes = 1 << 20;
    static constexpr int kMaxDepth = 64;

    explicit CJsonPull(CByteInput& in) : m_in(in) {}

    // The first byte of the next value after white space: '{', '[', '"', a digit or '-', 't',
    // 'f', 'n'; -1 at the end of the input.
    int Next() { return m_in.SkipSpaces(); }
    std::int64_t Line() const { return m_in.Line(); }

    // Each reads one value of its kind for the member or element `name` (say "\"original\"",
    // quotes included) and fails when another comes.
    std::string String(std::string_view name);
    bool Boolean(std::string_view name);
    // A whole number within [min, max].
    std::int64_t Integer(std::string_view name, std::int64_t min, std::int64_t max);
    std::uint64_t Unsigned(std::string_view name);
    // Takes a null and returns true, or takes nothing and returns false.
    bool Null();
    // Passes over one value of any kind, checking that it is well formed.
    void Skip() { Skip(0); }

    // Reads an object, calling member(key) with the input at each member's value, which the
    // callee reads (or Skip()s).
    template <typename Member> void Object(std::string_view name, Member&& member) {
        Open('{', "an object", name);
        if (Next() == '}') {
            m_in.Get();
            return;
        }
        for (;;) {
            if (Next() != '"')
                Expected("a member name in quotes");
            const std::string key = ReadString();
            if (Next() != ':')
                Expected("':' after \"" + EscapeForLine(key) + "\"");
            m_in.Get();
            member(key);
            if (!MoreIn('}'))
                return;
        }
    }
    // Reads an array, calling element() with the input at each element.
    template <typename Element> void Array(std::string_view name, Element&& element) {
        Open('[', "an array", name);
        if (Next() == ']') {
            m_in.Get();
            return;
        }
        do
            element();
        while (MoreIn(']'));
    }

    // Fails naming what was expected; at the end of the input, that the file ends too soon.
    [[noreturn]] void Expected(std::string_view what);

private:
    void Open(char bracket, std::string_view kind, std::string_view name);
    // After an element: true for a ',' taken, false for the closing bracket taken.
    bool MoreIn(char close);
    std::string ReadString();
    // The bytes of a number, or of true, false or null; valid until the next word is read.
    std::string_view ReadWord();
    void AppendEscape(std::string& out);
    unsigned ReadHex4();
    void Skip(int depth);
    // A whole number of the type; a '-' allowed only when negative.
    template <typename Number> Number WholeNumber(std::string_view name, bool negative);

    CByteInput& m_in;
    // The last word read, kept so that its buffer is reused: a number of 19 digits, such as a
    // time in nanoseconds, would otherwise allocate every time.
    std::string m_word;
};
