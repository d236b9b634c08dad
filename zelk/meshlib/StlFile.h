#pragma once

#include "zelk/meshlib/TextScanner.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace MeshLib {

// The facets of an STL file as stored: no welding, no change of axes.
struct StlData {
    std::vector<float> normals;            // three per facet
    std::vector<float> corners;            // nine per facet, corners in file order
    std::vector<std::uint16_t> attributes; // one per facet; 0 for ASCII files
    std::size_t trailingBytes = 0;         // bytes after the last record of a binary file, ignored

    std::size_t GetFacetCount() const { return attributes.size(); }
    void Clear();
    void Reserve(std::size_t facets);
    void AddFacet(const float normal[3], const float corners[9], std::uint16_t attribute);
};

// Binary when the size is exactly 84 bytes plus 50 per counted facet; otherwise ASCII when the
// text starts with "solid" in any case and reads as such; otherwise binary when the file holds at
// least the counted records (what follows them is ignored and counted in trailingBytes). False,
// with a short reason in error, for anything else; the data is only filled on success.
bool ParseStl(const char* data, std::size_t size, StlData& stl, std::string* error = nullptr);
// The facet count when the bytes are a binary STL without doubt: records that fill the file
// exactly, or a file that does not begin with "solid" and holds at least the counted records.
// Lets a reader take the records straight from the bytes; 0 otherwise.
std::uint64_t GetCertainBinaryStlFacetCount(const char* data, std::size_t size);
bool ParseBinaryStl(const char* data, std::size_t size, StlData& stl, std::string* error = nullptr);
bool ParseAsciiStl(const char* data, std::size_t size, StlData& stl, std::string* error = nullptr);

// True when the first word is "solid" in any case, the rest of its line (the solid's name, of any
// length) holds no byte text lacks, and the next line begins a facet or ends the solid: the bytes
// may be ASCII STL (or, rarely, a binary file whose header reads so). A binary header that only
// begins with "solid" is no text.
bool StartsAsTextStl(const char* data, std::size_t size);
// Why the bytes do not start as StartsAsTextStl asks ("no solid", "facet expected"); null when they do.
const char* TextStlStartProblem(const char* data, std::size_t size);

// The facets of an ASCII STL text one at a time, as ParseAsciiStl reads them, for a reader that keeps
// no copy of them all.
class AsciiStlReader {
public:
    AsciiStlReader(const char* data, std::size_t size);
    // The next facet; false at the end of the text or at a fault (IsFailed, with its reason).
    bool Next(float normal[3], float corners[9]);
    bool IsFailed() const { return m_failed; }
    const std::string& GetError() const { return m_error; }
    bool SawSolid() const { return m_sawSolid; }
    // Bytes of the text read so far.
    std::size_t GetOffset() const { return m_scanner.GetOffset(); }

private:
    TextScanner m_scanner;
    bool m_inSolid = false;
    bool m_sawSolid = false;
    bool m_failed = false;
    std::string m_error;
};

// 80 zero bytes, the facet count and the 50-byte records, little-endian.
bool WriteBinaryStl(std::ostream& stream, const StlData& stl);

} // namespace MeshLib
