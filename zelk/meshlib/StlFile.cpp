/*
 * Reads STL meshes from a memory buffer, binary or text, and writes the binary form. ParseStl
 * picks the format from the byte count and the opening words, then hands over to ParseBinaryStl or
 * ParseAsciiStl; the latter loops over AsciiStlReader, which yields one facet per call. The
 * parsers build a local StlData and move it into the caller's only on success, so a failed read
 * leaves the caller's data as it was. Sizes are computed in 64 bits, so no 32-bit facet count can
 * overflow them.
 */
#include "zelk/meshlib/StlFile.h"

#include "zelk/meshlib/FileNumbers.h"
#include "zelk/meshlib/TextScanner.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace MeshLib {

namespace {

constexpr std::size_t kHeaderSize = 80;
constexpr std::size_t kRecordSize = 50;

bool Fail(std::string* error, const char* reason)
{
    if (error)
        *error = reason;
    return false;
}

// A missing word at the end of the text fails too, as an empty word is no number. Values read
// before a fault stay in the output.
bool ReadNumbers(TextScanner& scanner, float* values, int count)
{
    for (int i = 0; i < count; ++i) {
        double value = 0.0;
        if (!TextScanner::ParseDouble(scanner.NextWord(), value))
            return false;
        values[i] = static_cast<float>(value);
    }
    return true;
}

// Folds only ASCII capitals of the word, so the keyword must be given in lower case. Both must end
// together: "solids" against "solid" stops at i = 5 with one letter left and is no match.
bool EqualsNoCase(std::string_view word, const char* keyword)
{
    std::size_t i = 0;
    for (; i < word.size() && keyword[i] != '\0'; ++i) {
        char c = word[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != keyword[i])
            return false;
    }
    return i == word.size() && keyword[i] == '\0';
}

} // namespace

void StlData::Clear()
{
    normals.clear();
    corners.clear();
    attributes.clear();
    trailingBytes = 0;
}

void StlData::Reserve(std::size_t facets)
{
    normals.reserve(facets * 3);
    corners.reserve(facets * 9);
    attributes.reserve(facets);
}

// The three arrays must grow together: GetFacetCount reads the attributes alone, and facet i is
// found at 3 * i and 9 * i in the others.
void StlData::AddFacet(const float normal[3], const float facetCorners[9], std::uint16_t attribute)
{
    normals.insert(normals.end(), normal, normal + 3);
    corners.insert(corners.end(), facetCorners, facetCorners + 9);
    attributes.push_back(attribute);
}

bool ParseStl(const char* data, std::size_t size, StlData& stl, std::string* error)
{
    std::uint64_t needed = 0;
    if (size >= kHeaderSize + 4) {
        const std::uint64_t count = FileNumbers::LoadU32(data + kHeaderSize);
        // Two facets need 80 + 4 + 2 * 50 = 184 bytes; a size that matches exactly settles it as
        // binary, whatever the header says.
        needed = kHeaderSize + 4 + count * kRecordSize;
        if (needed == size)
            return ParseBinaryStl(data, size, stl, error);
    }
    // Binary headers often begin with "solid" too, so text that does not read as STL may still
    // be a binary file with bytes after its records.
    std::string textError;
    StlData text;
    const char* startProblem = TextStlStartProblem(data, size);
    const bool isText = !startProblem && ParseAsciiStl(data, size, text, &textError);
    if (isText && text.GetFacetCount() > 0) {
        stl = std::move(text);
        return true;
    }
    // A text with no facets gets here as well and yields to a binary reading if the counted
    // records fit. In real text, bytes 80 to 83 make a huge count: four spaces give 538976288,
    // some 27 billion bytes of records, so the size test turns it down.
    if (size >= kHeaderSize + 4 && needed < size)
        return ParseBinaryStl(data, size, stl, error);
    if (isText) {
        stl = std::move(text);
        return true;
    }
    // Why a file that begins with "solid" but has no facet line after it is no text.
    if (textError.empty() && startProblem && std::strcmp(startProblem, "no solid") != 0)
        textError = startProblem;
    if (size < kHeaderSize + 4)
        return Fail(error, textError.empty() ? "file too short" : textError.c_str());
    return Fail(error, textError.empty() ? "file shorter than its facet count" : textError.c_str());
}

// An exactly 84-byte file with no facets also gives 0, so 0 does not mean that the file is
// unreadable.
std::uint64_t GetCertainBinaryStlFacetCount(const char* data, std::size_t size)
{
    if (size < kHeaderSize + 4)
        return 0;
    const std::uint64_t count = FileNumbers::LoadU32(data + kHeaderSize);
    const std::uint64_t needed = kHeaderSize + 4 + count * kRecordSize;
    if (needed == size)
        return count;
    if (needed < size && !StartsAsTextStl(data, size))
        return count;
    return 0;
}

bool ParseBinaryStl(const char* data, std::size_t size, StlData& stl, std::string* error)
{
    if (size < kHeaderSize + 4)
        return Fail(error, "file too short");
    const std::uint64_t count = FileNumbers::LoadU32(data + kHeaderSize);
    // The count is trusted only as far as the file holds its records; writers often end the
    // file with a newline or padding, which is ignored.
    const std::uint64_t needed = kHeaderSize + 4 + count * kRecordSize;
    // Must come before Reserve, or a damaged count could ask for gigabytes of memory.
    if (needed > size)
        return Fail(error, "file shorter than its facet count");
    StlData result;
    result.Reserve(static_cast<std::size_t>(count));
    const char* record = data + kHeaderSize + 4;
    for (std::uint64_t i = 0; i < count; ++i, record += kRecordSize) {
        float values[12];
        for (int k = 0; k < 12; ++k)
            values[k] = FileNumbers::LoadF32(record + 4 * k);
        result.AddFacet(values, values + 3, FileNumbers::LoadU16(record + 48));
    }
    result.trailingBytes = static_cast<std::size_t>(size - needed);
    stl = std::move(result);
    return true;
}

AsciiStlReader::AsciiStlReader(const char* data, std::size_t size) : m_scanner(data, size) { }

bool AsciiStlReader::Next(float normal[3], float corners[9])
{
    // A fault is final: later calls return false and the first reason stays.
    if (m_failed)
        return false;
    const auto fail = [this](const char* reason) {
        m_failed = true;
        m_error = reason;
        return false;
    };
    for (;;) {
        const std::string_view word = m_scanner.NextWord();
        // The text may end only between facets; inside one, the empty word fails the next keyword
        // or number check.
        if (word.empty())
            return false;
        if (EqualsNoCase(word, "solid") && !m_inSolid) {
            m_inSolid = m_sawSolid = true;
            m_scanner.TakeLine(); // the solid's name
            continue;
        }
        if (!m_inSolid)
            return fail("text outside a solid");
        if (EqualsNoCase(word, "endsolid")) {
            m_inSolid = false;
            m_scanner.TakeLine();
            continue;
        }
        if (!EqualsNoCase(word, "facet"))
            return fail("facet expected");
        normal[0] = normal[1] = normal[2] = 0.0f;
        if (!EqualsNoCase(m_scanner.NextWord(), "normal") || !ReadNumbers(m_scanner, normal, 3))
            return fail("bad facet normal");
        if (!EqualsNoCase(m_scanner.NextWord(), "outer") || !EqualsNoCase(m_scanner.NextWord(), "loop"))
            return fail("outer loop expected");
        for (int c = 0; c < 3; ++c) {
            if (!EqualsNoCase(m_scanner.NextWord(), "vertex") || !ReadNumbers(m_scanner, corners + 3 * c, 3))
                return fail("bad vertex");
        }
        if (!EqualsNoCase(m_scanner.NextWord(), "endloop") || !EqualsNoCase(m_scanner.NextWord(), "endfacet"))
            return fail("facet end expected");
        return true;
    }
}

bool ParseAsciiStl(const char* data, std::size_t size, StlData& stl, std::string* error)
{
    AsciiStlReader reader(data, size);
    StlData result;
    float normal[3];
    float corners[9];
    while (reader.Next(normal, corners))
        result.AddFacet(normal, corners, 0);
    if (reader.IsFailed())
        return Fail(error, reader.GetError().c_str());
    // Empty or blank text raises no fault in the reader, so it has to be caught here.
    if (!reader.SawSolid())
        return Fail(error, "no solid");
    // Files cut short after a complete facet still end inside a solid; what they hold is whole.
    stl = std::move(result);
    return true;
}

bool StartsAsTextStl(const char* data, std::size_t size) { return TextStlStartProblem(data, size) == nullptr; }

const char* TextStlStartProblem(const char* data, std::size_t size)
{
    // The keyword must be a whole word: "solidify" fails on the byte after "solid". The calls
    // below keep at <= size, so size - at cannot wrap.
    const auto keywordAt = [&](std::size_t at, const char* keyword) {
        const std::size_t length = std::strlen(keyword);
        return size - at >= length && EqualsNoCase(std::string_view(data + at, length), keyword)
            && (size - at == length || TextScanner::IsSpace(data[at + length]));
    };
    std::size_t at = 0;
    while (at < size && TextScanner::IsSpace(data[at]))
        ++at;
    if (!keywordAt(at, "solid"))
        return "no solid";
    // The solid's name, of any length, ends at its line's end. A byte no text holds ends it too: a
    // binary header that begins with "solid" is told there, and its records are never scanned.
    for (at += 5; at < size && !TextScanner::IsLineEnd(data[at]); ++at) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 names, are not taken for control bytes
        // where char is signed.
        const auto c = static_cast<unsigned char>(data[at]);
        if (c < 0x20 && !TextScanner::IsSpace(data[at]))
            return "facet expected";
    }
    while (at < size && TextScanner::IsSpace(data[at]))
        ++at;
    return keywordAt(at, "facet") || keywordAt(at, "endsolid") ? nullptr : "facet expected";
}

bool WriteBinaryStl(std::ostream& stream, const StlData& stl)
{
    const std::size_t count = stl.GetFacetCount();
    // Checked before the first write, so inconsistent arrays or a count beyond 32 bits leave the
    // stream untouched.
    if (count > 0xFFFFFFFFull || stl.normals.size() != count * 3 || stl.corners.size() != count * 9)
        return false;
    std::string block(kHeaderSize, '\0');
    FileNumbers::AppendU32(block, static_cast<std::uint32_t>(count));
    constexpr std::size_t kFacetsPerBlock = 4096;
    // The first block carries the header too: 4096 * 50 + 84 = 204884 bytes.
    block.reserve(kFacetsPerBlock * kRecordSize + kHeaderSize + 4);
    for (std::size_t i = 0; i < count; ++i) {
        for (int k = 0; k < 3; ++k)
            FileNumbers::AppendF32(block, stl.normals[3 * i + k]);
        for (int k = 0; k < 9; ++k)
            FileNumbers::AppendF32(block, stl.corners[9 * i + k]);
        FileNumbers::AppendU16(block, stl.attributes[i]);
        if ((i + 1) % kFacetsPerBlock == 0) {
            stream.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
    stream.write(block.data(), static_cast<std::streamsize>(block.size()));
    // A failed write leaves the stream in a failed state, so this one test covers the earlier
    // blocks.
    return static_cast<bool>(stream);
}

} // namespace MeshLib
