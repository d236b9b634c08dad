#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace MeshLib {

// Type codes of PLY properties; Invalid for names outside the table.
enum class PLYType : int { Invalid = 0, UChar, Char, UShort, Short, UInt, Int, Float, Double };
enum class PLYEncoding : int { None = 0, Ascii, BinaryLittleEndian, BinaryBigEndian };

PLYType ParsePLYType(const std::string& name);
// Bytes of one value in a binary body; 0 for Invalid.
std::size_t GetPLYTypeSize(PLYType type);

// One value: a signed 64-bit integer (integer types) or a double (float types).
class PLYValue {
public:
    static PLYValue FromInt(std::int64_t value)
    {
        PLYValue v;
        v.m_int = value;
        v.m_isDouble = false;
        return v;
    }
    static PLYValue FromDouble(double value)
    {
        PLYValue v;
        v.m_double = value;
        v.m_isDouble = true;
        return v;
    }

    bool IsDouble() const { return m_isDouble; }
    // Low 32 bits of an integer; a double truncated toward zero (saturated where out of range).
    std::int32_t AsInt() const;
    std::uint32_t AsUInt() const;
    float AsFloat() const { return m_isDouble ? static_cast<float>(m_double) : static_cast<float>(m_int); }
    double AsDouble() const { return m_isDouble ? m_double : static_cast<double>(m_int); }

private:
    union {
        std::int64_t m_int = 0;
        double m_double;
    };
    bool m_isDouble = false;
};

struct PLYProperty {
    std::string name;
    PLYType countType = PLYType::Invalid; // Invalid for a property that is not a list
    PLYType type = PLYType::Invalid;

    bool IsList() const { return countType != PLYType::Invalid; }
};

// One declared element with its rows. The values of all rows are kept in one array: per row and
// property in declaration order, a plain property's value, or a list's item count followed by
// its items.
struct PLYElement {
    std::string name;
    std::int32_t count = 0;
    std::vector<PLYProperty> properties;
    std::vector<PLYValue> values;
    std::vector<std::size_t> rowStarts; // count + 1 entries once the body is read

    // The values of a property of a row (a list's items without their count).
    struct Span {
        const PLYValue* data = nullptr;
        std::size_t size = 0;
        const PLYValue& operator[](std::size_t i) const { return data[i]; }
    };
    Span GetValues(std::size_t row, std::size_t property) const;
    // Index of the first property with the name, or -1.
    int FindProperty(const std::string& name) const;
};

// One row of an element as the body gives it: the values in the layout of PLYElement::values.
struct PLYRow {
    const PLYValue* values = nullptr;
    std::size_t size = 0;
    // The values of a property of the row (a list's items without their count).
    PLYElement::Span Get(const PLYElement& element, std::size_t property) const;
};
// Gets each row and the bytes of the body read up to its end; false stops the reading.
using PLYRowVisitor = std::function<bool(const PLYRow& row, std::size_t offset)>;

struct PLYData {
    PLYEncoding encoding = PLYEncoding::None;
    std::vector<PLYElement> elements;
};

// Reads the header lines up to and including "end_header" and its line end; bodyOffset is
// where the body starts. False for an unknown encoding, a property before any element, a
// negative or malformed count, or a buffer that ends before "end_header".
bool ReadPLYHeader(PLYData& ply, const char* data, std::size_t size, std::size_t& bodyOffset,
                   std::string* error = nullptr);
// Reads every declared row of every element. False for a type outside the table, a count that
// the bytes left cannot hold, a value that does not parse, or a body that ends early.
bool ReadPLYBody(PLYData& ply, const char* data, std::size_t size, std::string* error = nullptr);
// Reads the rows of one element from data, where its first row starts, without keeping them: the
// values of a row live until the next. consumed is where the element's rows end. The checks and
// reasons of ReadPLYBody; a visitor that stops makes it false with error untouched.
bool ReadPLYRows(PLYEncoding encoding, const PLYElement& element, const char* data, std::size_t size,
    const PLYRowVisitor& visit, std::size_t& consumed, std::string* error = nullptr);
// Header and body; false also when no "format" line was seen.
bool ParsePLY(const char* data, std::size_t size, PLYData& ply, std::string* error = nullptr);

} // namespace MeshLib
