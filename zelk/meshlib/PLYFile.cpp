/*
 * Reads PLY files in ASCII and in both binary byte orders. ReadPLYHeader gathers the encoding and
 * the elements with their properties and finds where the body starts; the body has no markers of
 * its own, so its rows make sense only in the order and types the header declares. ReadRows
 * decodes them through a BodyReader, checking declared counts against the bytes left. ReadPLYBody
 * stores the rows in each element, whereas ReadPLYRows passes those of one element to a visitor.
 * ParsePLY runs header and body together.
 */
#include "zelk/meshlib/PLYFile.h"

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/TextScanner.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace MeshLib {

namespace {

bool Fail(std::string* error, const std::string& reason)
{
    if (error)
        *error = reason;
    return false;
}

// Converting a double outside the target's range is undefined in C++, so the value is clamped
// first. As a 32-bit signed integer 2.9 gives 2, 3e9 gives 2147483647 and NaN gives 0.
template <typename Target>
Target Truncate(double value)
{
    if (std::isnan(value))
        return 0;
    const double low = static_cast<double>(std::numeric_limits<Target>::min());
    const double high = static_cast<double>(std::numeric_limits<Target>::max());
    if (value <= low)
        return std::numeric_limits<Target>::min();
    if (value >= high)
        return std::numeric_limits<Target>::max();
    return static_cast<Target>(value);
}

// Splits a header line into words at spaces and tabs.
std::vector<std::string_view> SplitWords(std::string_view line)
{
    // The words are views into the header text and live no longer than it does. Form feeds and
    // vertical tabs separate words too.
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\f' || line[i] == '\v'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !(line[i] == ' ' || line[i] == '\t' || line[i] == '\f' || line[i] == '\v'))
            ++i;
        // Blanks at the end of a line would otherwise add an empty word.
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A missing word reads as empty, so a short header line needs no length check of its own; an empty
// type name, for one, becomes PLYType::Invalid.
std::string Word(const std::vector<std::string_view>& words, std::size_t i)
{
    return i < words.size() ? std::string(words[i]) : std::string();
}

// Puts the bytes in order from lowest to highest and builds the number by shifting, so neither the
// host's byte order nor alignment matters. The bytes 01 02 as a UShort give 258 in big-endian and
// 513 in little-endian form. The caller must have checked that the whole value is there.
template <bool BigEndian>
PLYValue LoadBinary(PLYType type, const char* p)
{
    unsigned char bytes[8];
    const std::size_t size = GetPLYTypeSize(type);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(BigEndian ? p[size - 1 - i] : p[i]);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < size; ++i)
        bits |= std::uint64_t(bytes[i]) << (8 * i);
    switch (type) {
    case PLYType::UChar: return PLYValue::FromInt(static_cast<std::uint8_t>(bits));
    // The narrowing cast restores the sign: byte 255 becomes -1.
    case PLYType::Char: return PLYValue::FromInt(static_cast<std::int8_t>(bits));
    case PLYType::UShort: return PLYValue::FromInt(static_cast<std::uint16_t>(bits));
    case PLYType::Short: return PLYValue::FromInt(static_cast<std::int16_t>(bits));
    case PLYType::UInt: return PLYValue::FromInt(static_cast<std::uint32_t>(bits));
    case PLYType::Int: return PLYValue::FromInt(static_cast<std::int32_t>(bits));
    case PLYType::Float: {
        const std::uint32_t low = static_cast<std::uint32_t>(bits);
        float value;
        // Copies the bit pattern; a cast would convert the integer's value instead.
        std::memcpy(&value, &low, sizeof value);
        return PLYValue::FromDouble(value);
    }
    case PLYType::Double: {
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return PLYValue::FromDouble(value);
    }
    default: return PLYValue();
    }
}

bool IsFloatType(PLYType type)
{
    return type == PLYType::Float || type == PLYType::Double;
}

// Reads values of one encoding from the body; tracks the bytes left for the count checks.
class BodyReader {
public:
    // Keeps two positions, of which one is in use: the scanner's for ASCII and m_offset for
    // binary. m_offset does not pass m_size, so the subtraction giving the bytes left cannot wrap.
    BodyReader(PLYEncoding encoding, const char* data, std::size_t size)
        : m_encoding(encoding), m_data(data), m_size(size), m_scanner(data, size)
    {
    }

    // Bytes of the body read so far.
    std::size_t GetOffset() const { return m_encoding == PLYEncoding::Ascii ? m_scanner.GetOffset() : m_offset; }
    std::size_t Remaining() const
    {
        return m_encoding == PLYEncoding::Ascii ? m_scanner.GetRemaining() : m_size - m_offset;
    }
    // Whether the bytes left can hold this many values of the given size at the least.
    bool CanHold(std::uint64_t values, std::size_t valueBytes) const
    {
        // Must come first, as 2 * values - 1 would wrap round to a huge number for zero.
        if (values == 0)
            return true;
        // In text a value takes at least one character, with a separator between two values: "1 2
        // 3" is three values in 5 bytes, which is 2 * 3 - 1.
        const std::uint64_t needed = m_encoding == PLYEncoding::Ascii ? 2 * values - 1 : values * valueBytes;
        return needed <= Remaining();
    }

    // Takes the least a row can need. In text that is one word per property; in binary it is the
    // size of each scalar or list count, since a list may be empty.
    bool CanHoldRows(std::uint64_t rows, std::size_t minValues, std::size_t minBytes) const
    {
        if (m_encoding == PLYEncoding::Ascii)
            return CanHold(rows * minValues, 1);
        return rows * minBytes <= Remaining();
    }

    bool Read(PLYType type, PLYValue& value)
    {
        if (m_encoding == PLYEncoding::Ascii) {
            const std::string_view word = m_scanner.NextWord();
            if (IsFloatType(type)) {
                double number = 0.0;
                if (!TextScanner::ParseDouble(word, number))
                    return false;
                // A float property holds the float the text names, as in a binary file. The shortest
                // text of the largest float ("3.4028235e+38") lies just above it as a double, within
                // the half step that still rounds down to it.
                if (type == PLYType::Float) {
                    // Neighbouring floats at this size are 2^104 apart, so 2^103 is the half step.
                    // Within the range, "0.1" becomes 0.10000000149011612, the same as a binary
                    // float would give. Numbers beyond the half step keep their double value.
                    const double largest = double(std::numeric_limits<float>::max());
                    if (std::fabs(number) <= largest)
                        number = double(float(number));
                    else if (std::fabs(number) < largest + std::ldexp(1.0, 103))
                        number = std::copysign(largest, number);
                }
                value = PLYValue::FromDouble(number);
            } else {
                std::int64_t number = 0;
                if (!TextScanner::ParseInt64(word, number))
                    return false;
                value = PLYValue::FromInt(number);
            }
            return true;
        }
        const std::size_t size = GetPLYTypeSize(type);
        // Compares with what is left instead of adding to the offset, so the sum cannot overflow.
        // On failure the position stays where it was.
        if (size > m_size - m_offset)
            return false;
        value = m_encoding == PLYEncoding::BinaryBigEndian ? LoadBinary<true>(type, m_data + m_offset)
                                                           : LoadBinary<false>(type, m_data + m_offset);
        m_offset += size;
        return true;
    }

private:
    PLYEncoding m_encoding;
    const char* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
    TextScanner m_scanner;
};

// Reads the rows of one element, each into values (reused from row to row), and gives them to visit.
bool ReadRows(const PLYElement& element, BodyReader& reader, std::vector<PLYValue>& values,
    const PLYRowVisitor& visit, std::string* error)
{
    // An element without rows or properties takes no bytes from the body and the visitor is not
    // called.
    if (element.count <= 0 || element.properties.empty())
        return true;
    std::size_t minValues = 0;
    std::size_t minBytes = 0;
    for (const PLYProperty& property : element.properties) {
        // A list starts with its count, so that is the part certain to be present in each row.
        const PLYType first = property.IsList() ? property.countType : property.type;
        // The header reader lets unknown type names through as Invalid; they are refused here, and
        // so matter only for an element that has rows.
        if (GetPLYTypeSize(first) == 0 || GetPLYTypeSize(property.type) == 0)
            return Fail(error, "Invalid data type");
        ++minValues;
        minBytes += GetPLYTypeSize(first);
    }
    const std::uint64_t rows = static_cast<std::uint64_t>(element.count);
    // A declared count is believed only as far as the bytes left can back it.
    if (!reader.CanHoldRows(rows, minValues, minBytes))
        return Fail(error, "element " + element.name + " declares more rows than the file holds");
    for (std::uint64_t row = 0; row < rows; ++row) {
        // Clearing keeps the capacity for the next row. A visitor must therefore copy what it
        // wants to keep, because the row's pointer refers to this buffer.
        values.clear();
        for (const PLYProperty& property : element.properties) {
            PLYValue value;
            if (!property.IsList()) {
                if (!reader.Read(property.type, value))
                    return Fail(error, "body ends early or holds a bad value in element " + element.name);
                values.push_back(value);
                continue;
            }
            if (!reader.Read(property.countType, value))
                return Fail(error, "body ends early or holds a bad list count in element " + element.name);
            // A negative count is taken as an empty list.
            const std::int64_t items = std::max<std::int64_t>(0, value.AsInt());
            // Checked before the items are read, so a huge count fails at once instead of filling
            // memory until the data runs out.
            if (!reader.CanHold(static_cast<std::uint64_t>(items), GetPLYTypeSize(property.type)))
                return Fail(error, "list longer than the file in element " + element.name);
            // The cleaned-up count goes in front of the items, and PLYRow::Get relies on that. A
            // list of three indices 0, 1, 2 takes four values: 3, 0, 1, 2.
            values.push_back(PLYValue::FromInt(items));
            for (std::int64_t i = 0; i < items; ++i) {
                if (!reader.Read(property.type, value))
                    return Fail(error, "body ends early or holds a bad list item in element " + element.name);
                values.push_back(value);
            }
        }
        // A visitor that returns false ends the reading without an error text from here.
        if (!visit(PLYRow { values.data(), values.size() }, reader.GetOffset()))
            return false;
    }
    return true;
}

bool ReadElement(PLYElement& element, BodyReader& reader, std::string* error)
{
    element.values.clear();
    element.rowStarts.clear();
    std::vector<PLYValue> values;
    // Appends each row to one flat array and notes where it starts.
    const auto keep = [&element](const PLYRow& row, std::size_t) {
        // Reserved once the count is known to fit the bytes.
        if (element.rowStarts.empty()) {
            // One value per property is exact for scalars; lists make the array grow past it.
            element.values.reserve(static_cast<std::size_t>(element.count) * element.properties.size());
            element.rowStarts.reserve(static_cast<std::size_t>(element.count) + 1);
        }
        element.rowStarts.push_back(element.values.size());
        element.values.insert(element.values.end(), row.values, row.values + row.size);
        return true;
    };
    if (!ReadRows(element, reader, values, keep, error))
        return false;
    // The extra entry marks the end of the last row, so row r runs from rowStarts[r] to
    // rowStarts[r + 1]. Two triangles stored as lists give 0, 4, 8. The condition matches the
    // early return of ReadRows, so an element without rows keeps rowStarts empty.
    if (element.count > 0 && !element.properties.empty())
        element.rowStarts.push_back(element.values.size());
    return true;
}

} // namespace

std::int32_t PLYValue::AsInt() const
{
    // Doubles are clamped, while integers keep their low 32 bits, so an unsigned 4294967295 reads
    // as -1.
    return m_isDouble ? Truncate<std::int32_t>(m_double) : static_cast<std::int32_t>(static_cast<std::uint32_t>(m_int));
}

std::uint32_t PLYValue::AsUInt() const
{
    // Here too the kinds differ: the integer -1 gives 4294967295, the double -1.0 gives 0.
    return m_isDouble ? Truncate<std::uint32_t>(m_double) : static_cast<std::uint32_t>(m_int);
}

// Accepts both the plain and the sized names, in lower case; anything else is Invalid, which the
// caller has to handle.
PLYType ParsePLYType(const std::string& name)
{
    if (name == "uchar" || name == "uint8")
        return PLYType::UChar;
    if (name == "char" || name == "int8")
        return PLYType::Char;
    if (name == "ushort" || name == "uint16")
        return PLYType::UShort;
    if (name == "short" || name == "int16")
        return PLYType::Short;
    if (name == "uint" || name == "uint32")
        return PLYType::UInt;
    if (name == "int" || name == "int32")
        return PLYType::Int;
    if (name == "float" || name == "float32")
        return PLYType::Float;
    if (name == "double" || name == "float64")
        return PLYType::Double;
    return PLYType::Invalid;
}

// Zero stands for an invalid type, and ReadRows uses it as its test for one.
std::size_t GetPLYTypeSize(PLYType type)
{
    switch (type) {
    case PLYType::UChar:
    case PLYType::Char: return 1;
    case PLYType::UShort:
    case PLYType::Short: return 2;
    case PLYType::UInt:
    case PLYType::Int:
    case PLYType::Float: return 4;
    case PLYType::Double: return 8;
    default: return 0;
    }
}

// Lists vary in length, so the place of a property is found by stepping over those before it. In
// the row 3, 7, 8, 9, 0.5 with a list and a scalar, property 0 gives the three values from
// position 1 and property 1 gives the one at position 4. The span of a list leaves out its count.
// A property that is not there gives an empty span.
PLYElement::Span PLYRow::Get(const PLYElement& element, std::size_t property) const
{
    std::size_t at = 0;
    for (std::size_t p = 0; p < element.properties.size() && at < size; ++p) {
        std::size_t count = 1;
        if (element.properties[p].IsList()) {
            count = static_cast<std::size_t>(values[at].AsDouble());
            ++at;
        }
        // Keeps the span inside the row if the values do not match the element's properties.
        if (at + count > size)
            return {};
        if (p == property)
            return { values + at, count };
        at += count;
    }
    return {};
}

PLYElement::Span PLYElement::GetValues(std::size_t row, std::size_t property) const
{
    // Written with row + 1 because rowStarts has one entry more than there are rows; an empty
    // rowStarts fails the test as well.
    if (row + 1 >= rowStarts.size() || property >= properties.size())
        return {};
    const std::size_t at = rowStarts[row];
    return PLYRow { values.data() + at, rowStarts[row + 1] - at }.Get(*this, property);
}

// Compares names exactly and returns the first match. The -1 for a missing name becomes a huge
// index when passed to GetValues, which then gives an empty span.
int PLYElement::FindProperty(const std::string& propertyName) const
{
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].name == propertyName)
            return static_cast<int>(i);
    }
    return -1;
}

// Elements are appended, so the PLYData should come in empty. Lines may end in LF, CR or both. The
// type names and the presence of a format line are not checked here but when the body is read.
bool ReadPLYHeader(PLYData& ply, const char* data, std::size_t size, std::size_t& bodyOffset, std::string* error)
{
    std::size_t at = 0;
    for (;;) {
        // Skips a whole run of line ends, which covers both CR LF and blank lines.
        while (at < size && (data[at] == '\n' || data[at] == '\r'))
            ++at;
        if (at >= size)
            return Fail(error, "header ends before end_header");
        const std::size_t start = at;
        while (at < size && data[at] != '\n' && data[at] != '\r')
            ++at;
        const std::vector<std::string_view> words = SplitWords(std::string_view(data + start, at - start));
        if (words.empty())
            continue;
        const std::string_view first = words[0];
        if (first == "end_header") {
            // Only this line's own terminator belongs to the header.
            if (at < size && data[at] == '\r')
                ++at;
            // Takes a lone LF or the LF of a CR LF pair, and no more: a binary body may itself
            // begin with a byte of value 10, and skipping that would shift all the values after
            // it.
            if (at < size && data[at] == '\n' && (at == 0 || data[at - 1] != '\n'))
                ++at;
            bodyOffset = at;
            return true;
        }
        if (first == "ply" || first == "comment")
            continue;
        if (first == "format") {
            // The version number after the encoding's name is not looked at.
            const std::string name = Word(words, 1);
            if (name == "ascii")
                ply.encoding = PLYEncoding::Ascii;
            else if (name == "binary_little_endian")
                ply.encoding = PLYEncoding::BinaryLittleEndian;
            else if (name == "binary_big_endian")
                ply.encoding = PLYEncoding::BinaryBigEndian;
            else
                return Fail(error, "unknown encoding " + name);
        } else if (first == "element") {
            PLYElement element;
            element.name = Word(words, 1);
            const std::string countWord = Word(words, 2);
            std::int64_t count = 0;
            std::size_t consumed = 0;
            // The upper limit is 2147483647, so the conversion to 32 bits below loses nothing.
            if (!TextScanner::ParseLeadingInt64(countWord, count, consumed) || count < 0 ||
                count > std::numeric_limits<std::int32_t>::max())
                return Fail(error, "bad count of element " + element.name);
            element.count = static_cast<std::int32_t>(count);
            ply.elements.push_back(std::move(element));
        } else if (first == "property") {
            // A property belongs to the element declared last, so there has to be one.
            if (ply.elements.empty())
                return Fail(error, "property before any element");
            PLYProperty property;
            std::size_t next = 1;
            // "property list uchar int vertex_indices" has its count type at word 2, item type at
            // word 3 and name at word 4; "property float x" has its type at word 1 and name at
            // word 2.
            if (Word(words, next) == "list") {
                property.countType = ParsePLYType(Word(words, next + 1));
                property.type = ParsePLYType(Word(words, next + 2));
                next += 3;
            } else {
                property.type = ParsePLYType(Word(words, next));
                next += 1;
            }
            property.name = Word(words, next);
            ply.elements.back().properties.push_back(std::move(property));
        } else {
            // An unknown keyword is logged and skipped, so the rest of the header is still read.
            LogWarning("Unknown header value:", std::string(first));
        }
    }
}

bool ReadPLYBody(PLYData& ply, const char* data, std::size_t size, std::string* error)
{
    if (ply.encoding == PLYEncoding::None)
        return Fail(error, "Invalid format");
    // One reader serves all elements, since each begins where the one before it ended. Bytes after
    // the last element are ignored.
    BodyReader reader(ply.encoding, data, size);
    for (PLYElement& element : ply.elements) {
        if (!ReadElement(element, reader, error))
            return false;
    }
    return true;
}

// Reads one element from the start of data without storing its rows. On success consumed tells how
// far to advance for the next element; on failure it is left alone.
bool ReadPLYRows(PLYEncoding encoding, const PLYElement& element, const char* data, std::size_t size,
    const PLYRowVisitor& visit, std::size_t& consumed, std::string* error)
{
    if (encoding == PLYEncoding::None)
        return Fail(error, "Invalid format");
    BodyReader reader(encoding, data, size);
    std::vector<PLYValue> values;
    if (!ReadRows(element, reader, values, visit, error))
        return false;
    consumed = reader.GetOffset();
    return true;
}

bool ParsePLY(const char* data, std::size_t size, PLYData& ply, std::string* error)
{
    // The caller's data is replaced only when header and body have both been read.
    PLYData result;
    std::size_t bodyOffset = 0;
    if (!ReadPLYHeader(result, data, size, bodyOffset, error))
        return false;
    if (!ReadPLYBody(result, data + bodyOffset, size - bodyOffset, error))
        return false;
    ply = std::move(result);
    return true;
}

} // namespace MeshLib
