#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace MeshLib {

// Reads whitespace-separated words and numbers from a text buffer without copying it and
// without the C locale. Never reads outside the buffer.
class TextScanner {
public:
    TextScanner(const char* data, std::size_t size) : m_begin(data), m_position(data), m_end(data + size) {}

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
    static bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

    bool AtEnd() const { return m_position >= m_end; }
    std::size_t GetOffset() const { return static_cast<std::size_t>(m_position - m_begin); }
    std::size_t GetRemaining() const { return static_cast<std::size_t>(m_end - m_position); }

    void SkipSpace()
    {
        while (m_position < m_end && IsSpace(*m_position))
            ++m_position;
    }
    // Spaces and tabs only, so that the caller sees where the line ends.
    void SkipBlanks()
    {
        while (m_position < m_end && IsSpace(*m_position) && !IsLineEnd(*m_position))
            ++m_position;
    }
    // Up to and past the next run of line ends.
    void SkipLine()
    {
        while (m_position < m_end && !IsLineEnd(*m_position))
            ++m_position;
        while (m_position < m_end && IsLineEnd(*m_position))
            ++m_position;
    }
    // Up to and past the end of this line only (LF, CR LF or a lone CR).
    void SkipOneLine()
    {
        while (m_position < m_end && !IsLineEnd(*m_position))
            ++m_position;
        if (m_position < m_end && *m_position == '\r') {
            ++m_position;
            if (m_position < m_end && *m_position == '\n')
                ++m_position;
        } else if (m_position < m_end) {
            ++m_position;
        }
    }
    // The next word, after any white space; empty at the end.
    std::string_view NextWord()
    {
        SkipSpace();
        return TakeWord();
    }
    // The next word on this line; empty when the line has no more.
    std::string_view NextWordOnLine()
    {
        SkipBlanks();
        return TakeWord();
    }
    // The rest of the line without its end, and the scanner past the line ends.
    std::string_view TakeLine()
    {
        const char* start = m_position;
        while (m_position < m_end && !IsLineEnd(*m_position))
            ++m_position;
        std::string_view line(start, static_cast<std::size_t>(m_position - start));
        return line;
    }

    // The whole word must be a number (a leading '+' allowed).
    static bool ParseDouble(std::string_view word, double& value)
    {
        std::size_t consumed = 0;
        return ParseLeadingDouble(word, value, consumed) && consumed == word.size();
    }
    static bool ParseInt64(std::string_view word, std::int64_t& value)
    {
        std::size_t consumed = 0;
        return ParseLeadingInt64(word, value, consumed) && consumed == word.size();
    }
    // The longest leading number of the word; false when it does not start with one.
    static bool ParseLeadingDouble(std::string_view word, double& value, std::size_t& consumed)
    {
        const char* first = word.data();
        const char* last = first + word.size();
        if (first < last && *first == '+')
            ++first;
        const std::from_chars_result result = std::from_chars(first, last, value);
        if (result.ec != std::errc())
            return false;
        consumed = static_cast<std::size_t>(result.ptr - word.data());
        return true;
    }
    static bool ParseLeadingInt64(std::string_view word, std::int64_t& value, std::size_t& consumed)
    {
        const char* first = word.data();
        const char* last = first + word.size();
        if (first < last && *first == '+')
            ++first;
        const std::from_chars_result result = std::from_chars(first, last, value);
        if (result.ec != std::errc())
            return false;
        consumed = static_cast<std::size_t>(result.ptr - word.data());
        return true;
    }

private:
    std::string_view TakeWord()
    {
        const char* start = m_position;
        while (m_position < m_end && !IsSpace(*m_position))
            ++m_position;
        return std::string_view(start, static_cast<std::size_t>(m_position - start));
    }

    const char* m_begin;
    const char* m_position;
    const char* m_end;
};

} // namespace MeshLib
