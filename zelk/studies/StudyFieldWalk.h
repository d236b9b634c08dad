#pragma once

// A chunk whose fields one walk names in file order, for its reader and its writer alike, so the two
// cannot drift apart. The walk calls io.Field(name, value) for each field and goes on while that is
// true; the name, a field number or a bracket's text, is what a read error's line ends with. A count
// of entries is io.Count, the entries io.Entries; io.HasMore tells a walk whose later fields an older
// form may lack whether the payload goes on (always, when writing).

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::Studies {

// A field's name in a read error: its number, logged in brackets, or a bracket's text as it is.
struct FieldName {
    FieldName(int fieldNumber)
        : number(fieldNumber)
    {
    }
    FieldName(const char* text)
        : bracket(text)
    {
    }
    int number = 0;
    const char* bracket = nullptr;
};

// Reads the fields the walk names; the first that cannot be read logs "<errorLine>(<number>)", or
// the line and the bracket, and ends the walk.
class FieldWalkReader {
public:
    FieldWalkReader(Utils::ChunkInput& in, const char* errorLine)
        : m_in(in)
        , m_errorLine(errorLine)
    {
    }

    bool Field(FieldName name, Math::Matrix& value) { return Took(name, m_in.ReadMatrix(value)); }
    bool Field(FieldName name, Math::Point& value) { return Took(name, m_in.ReadPoint(value)); }
    bool Field(FieldName name, float& value) { return Took(name, m_in.ReadFloat(value)); }
    bool Field(FieldName name, std::int32_t& value) { return Took(name, m_in.ReadI32(value)); }
    bool Field(FieldName name, std::uint32_t& value) { return Took(name, m_in.ReadU32(value)); }
    bool Field(FieldName name, std::wstring& value) { return Took(name, m_in.ReadText(value)); }
    // A flag byte: 1 sets it, any other byte clears it.
    bool Field(FieldName name, bool& value) { return Took(name, m_in.ReadFlagByte(value)); }
    // A flag byte that any byte but 0 sets.
    bool AnyByteFlag(FieldName name, bool& value)
    {
        std::uint8_t byte = 0;
        if (!Took(name, m_in.ReadU8(byte)))
            return false;
        value = byte != 0;
        return true;
    }
    // A count of entries of at least entryBytes each: one the payload cannot hold fails before
    // anything is made for it.
    bool Count(FieldName name, std::uint32_t& count, std::size_t entryBytes)
    {
        return Took(name, m_in.ReadU32(count) && std::uint64_t(count) * entryBytes <= m_in.GetRemaining());
    }
    // count entries, each read by entry into a fresh element; an entry read whole joins the list,
    // a map's under its key, replacing what the key held.
    template <class T, class Entry>
    bool Entries(std::vector<T>& list, std::uint32_t count, Entry&& entry)
    {
        for (std::uint32_t i = 0; i < count; ++i) {
            T element {};
            if (!entry(element))
                return false;
            list.push_back(std::move(element));
        }
        return true;
    }
    template <class Key, class Value, class Entry>
    bool Entries(std::map<Key, Value>& map, std::uint32_t count, Entry&& entry)
    {
        for (std::uint32_t i = 0; i < count; ++i) {
            Key key {};
            Value value {};
            if (!entry(key, value))
                return false;
            map[std::move(key)] = std::move(value);
        }
        return true;
    }
    bool HasMore() const { return m_in.GetRemaining() > 0; }
    bool Failed() const { return m_failed; }
    const Utils::ChunkInput& Input() const { return m_in; }

private:
    bool Took(FieldName name, bool read)
    {
        if (read)
            return true;
        if (name.bracket)
            Utils::Log("%s%s", m_errorLine, name.bracket);
        else
            Utils::Log("%s(%d)", m_errorLine, name.number);
        m_failed = true;
        return false;
    }

    Utils::ChunkInput& m_in;
    const char* m_errorLine;
    bool m_failed = false;
};

// Writes the fields the walk names, as the reader takes them.
class FieldWalkWriter {
    using Out = Utils::ChunkOutput;

public:
    explicit FieldWalkWriter(Utils::ChunkOutput& out)
        : m_out(out)
    {
    }

    bool Field(FieldName, const Math::Matrix& value) { return Wrote(&Out::WriteMatrix, value); }
    bool Field(FieldName, const Math::Point& value) { return Wrote(&Out::WritePoint, value); }
    bool Field(FieldName, const float& value) { return Wrote(&Out::WriteFloat, value); }
    bool Field(FieldName, const std::int32_t& value) { return Wrote(&Out::WriteI32, value); }
    bool Field(FieldName, const std::uint32_t& value) { return Wrote(&Out::WriteU32, value); }
    bool Field(FieldName, const std::wstring& value) { return Wrote(&Out::WriteText, value); }
    bool Field(FieldName, const bool& value) { return Wrote(&Out::WriteFlagByte, value); }
    bool AnyByteFlag(FieldName, const bool& value) { return Wrote(&Out::WriteFlagByte, value); }
    bool Count(FieldName, const std::uint32_t& count, std::size_t) { return Wrote(&Out::WriteU32, count); }
    template <class T, class Entry>
    bool Entries(const std::vector<T>& list, std::uint32_t, Entry&& entry)
    {
        for (const T& element : list)
            entry(element);
        return true;
    }
    template <class Key, class Value, class Entry>
    bool Entries(const std::map<Key, Value>& map, std::uint32_t, Entry&& entry)
    {
        for (const auto& [key, value] : map)
            entry(key, value);
        return true;
    }
    bool HasMore() const { return true; }

private:
    template <class Write, class T>
    bool Wrote(Write write, const T& value)
    {
        (m_out.*write)(value);
        return true;
    }

    Utils::ChunkOutput& m_out;
};

// The number of entries a writer writes; a reader's count is read over it.
template <class List>
std::uint32_t EntryCount(const List& list)
{
    return static_cast<std::uint32_t>(list.size());
}

// One chunk of the fields walk(io) names, written with a FieldWalkWriter.
template <class Walk>
bool WriteWalkedChunk(std::ostream& out, std::uint32_t id, Walk&& walk)
{
    Utils::ChunkOutput chunk;
    FieldWalkWriter writer(chunk);
    walk(writer);
    return chunk.WriteChunk(out, id);
}

} // namespace Zelk::Studies
