#include "zelk/layers/LosslessJpegDecoder.h"

#include "zelk/layers/DicomLog.h"

#include <cstring>
#include <memory>
#include <new>

namespace Zelk::Layers {

namespace {

// Bits the decode table looks at: a code and its extra bits that fit decode in one look-up.
constexpr int kTableBits = 11;

// The per-sample steps go inline into the row loops, whatever the compiler's estimate of their
// size; the rare ones stay out of them.
#if defined(__GNUC__)
#define ZELK_LIKELY(x) __builtin_expect(!!(x), 1)
#define ZELK_PER_SAMPLE inline __attribute__((always_inline))
#define ZELK_RARE __attribute__((noinline))
#else
#define ZELK_LIKELY(x) (x)
#define ZELK_PER_SAMPLE inline
#define ZELK_RARE
#endif

// The bits the row loop keeps in registers: the next one at the top of the buffer, count of them
// valid and zeros below. Passed by value, so that nothing takes its address.
struct BitWindow {
    std::uint64_t buffer = 0;
    int count = 0;

    std::uint32_t Peek(int bits) const { return std::uint32_t(buffer >> (64 - bits)); }
    void Skip(int bits)
    {
        buffer <<= bits;
        count -= bits;
    }
    // 0 to 16 bits.
    std::uint32_t Get(int bits)
    {
        const std::uint32_t value = std::uint32_t((buffer >> 1) >> (63 - bits));
        Skip(bits);
        return value;
    }
};

// The entropy-coded bytes of one scan behind a window. Bits past the end of the data or past a
// marker read as zeros so a look-ahead may run over the last code; the padding is counted, and
// consuming any of it is an error.
class ByteSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size, std::size_t position)
        : m_data(data)
        , m_size(size)
        , m_position(position)
    {
    }

    // At least 56 bits in the window afterwards; one sample's code and extra bits never pass 32.
    ZELK_PER_SAMPLE BitWindow Refill(BitWindow window)
    {
        // Most of the data: the next eight bytes hold no 0xFF, so as many of them as fit go in at once.
        if (ZELK_LIKELY(m_size - m_position >= 8)) {
            std::uint64_t word;
            std::memcpy(&word, m_data + m_position, 8);
            const std::uint64_t inverted = ~word;
            if (ZELK_LIKELY(((inverted - 0x0101010101010101ull) & ~inverted & 0x8080808080808080ull) == 0)) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
                word = __builtin_bswap64(word);
#endif
                const int bytes = (63 - window.count) >> 3;
                window.buffer |= (word >> (64 - 8 * bytes)) << (64 - window.count - 8 * bytes);
                window.count += 8 * bytes;
                m_position += std::size_t(bytes);
                return window;
            }
        }
        return RefillByBytes(window);
    }
    // True while every bit the window lost came from the data.
    bool IsValid(BitWindow window) const { return window.count >= m_padding; }
    std::size_t GetPosition() const { return m_position; }

private:
    // Byte by byte: a stuffed 0xFF, a marker or the end ahead.
    ZELK_RARE BitWindow RefillByBytes(BitWindow window)
    {
        while (window.count <= 56) {
            std::uint64_t byte = 0;
            if (!m_stopped && m_position < m_size) {
                byte = m_data[m_position];
                if (byte == 0xFF) {
                    if (m_position + 1 < m_size && m_data[m_position + 1] == 0x00) {
                        m_position += 2;
                    } else {
                        m_stopped = true; // a marker or the end: leave it for the marker reader
                        byte = 0;
                        m_padding += 8;
                    }
                } else {
                    ++m_position;
                }
            } else {
                m_stopped = true;
                m_padding += 8;
            }
            window.buffer |= byte << (56 - window.count);
            window.count += 8;
        }
        return window;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position;
    int m_padding = 0;
    bool m_stopped = false;
};

// The difference that a category's extra bits stand for: the upper half as is, the lower half
// negative. Category 16 has no extra bits and stands for 32768.
inline int ExtendDifference(std::uint32_t value, int category)
{
    if (category == 16)
        return 32768;
    const int half = (1 << category) >> 1;
    return int(value) + (((int(value) - half) >> 31) & (1 - (1 << category)));
}

// A difference decoded off the look-up's fast path, with the window after it.
struct SlowDifference {
    BitWindow window;
    int difference = 0;
    bool valid = false;
};

// A scan's Huffman table by the next kTableBits bits, for a code that fits them: the bits the
// look-up consumes (low byte), kKnown and the difference in the high half where the code's extra
// bits fit too, else the count of extra bits still to read (second byte). So most samples take one
// look-up. Longer codes and categories past 16 have no entry (0).
struct LookUp {
    static constexpr std::uint32_t kKnown = 0x8000;
    std::uint32_t entries[1 << kTableBits] = {};
};

} // namespace

struct LosslessJpegDecoder::HuffmanTable {
    std::uint8_t bits[17] = {};
    std::uint8_t values[256] = {};
    int valueCount = 0;
    std::int32_t maxCode[18] = {};
    std::int32_t valueOffset[17] = {};

    // False when the code lengths overflow their code space.
    bool Build()
    {
        int code = 0;
        int index = 0;
        for (int length = 1; length <= 16; ++length) {
            const int count = bits[length];
            if (count == 0) {
                maxCode[length] = -1;
            } else {
                valueOffset[length] = index - code;
                if (code + count > (1 << length))
                    return false;
                code += count;
                index += count;
                maxCode[length] = code - 1;
            }
            code <<= 1;
        }
        maxCode[17] = 0xFFFFF;
        return true;
    }

    void FillLookUp(LookUp& lookUp) const
    {
        int code = 0;
        int index = 0;
        for (int length = 1; length <= kTableBits; ++length, code <<= 1)
            for (int i = 0; i < bits[length]; ++i, ++code, ++index) {
                const int category = values[index];
                if (category > 16)
                    continue;
                const int shift = kTableBits - length;
                const int extra = category == 16 ? 0 : category;
                for (int fill = 0; fill < (1 << shift); ++fill) {
                    std::uint32_t& entry = lookUp.entries[(code << shift) | fill];
                    if (length + extra <= kTableBits) {
                        const std::uint32_t value = std::uint32_t(fill >> (shift - extra)) & ((1u << extra) - 1);
                        const std::uint16_t difference = std::uint16_t(ExtendDifference(value, category));
                        entry = (std::uint32_t(difference) << 16) | LookUp::kKnown | std::uint32_t(length + extra);
                    } else {
                        entry = (std::uint32_t(extra) << 8) | std::uint32_t(length);
                    }
                }
            }
    }

    // A code the look-up has no entry for: one longer than it, one of a category past 16 (invalid)
    // or the bits of no code (invalid). Decoded from the shortest length up, as the canonical codes
    // are assigned, so a short code of a category the look-up left out is found at its own length.
    ZELK_RARE SlowDifference DecodeLong(BitWindow window) const
    {
        SlowDifference result;
        int category = -1;
        const std::uint32_t peek = window.Peek(16);
        for (int length = 1; length <= 16 && category < 0; ++length) {
            const std::int32_t code = std::int32_t(peek >> (16 - length));
            if (code <= maxCode[length]) {
                const std::int32_t index = valueOffset[length] + code;
                if (index < 0 || index >= valueCount)
                    return result;
                window.Skip(length);
                category = values[index];
            }
        }
        if (category < 0 || category > 16)
            return result;
        result.difference = ExtendDifference(window.Get(category == 16 ? 0 : category), category);
        result.window = window;
        result.valid = true;
        return result;
    }
};

namespace {

// One sample's difference into the row loop's registers; false for a bad code.
ZELK_PER_SAMPLE bool NextDifference(const LosslessJpegDecoder::HuffmanTable& table, const LookUp& lookUp,
    ByteSource& source, BitWindow& window, int& difference)
{
    if (!ZELK_LIKELY(window.count >= 32))
        window = source.Refill(window);
    const std::uint32_t entry = lookUp.entries[window.Peek(kTableBits)];
    if (ZELK_LIKELY(entry & LookUp::kKnown)) {
        window.Skip(int(entry & 0xFF));
        difference = std::int16_t(entry >> 16);
        return true;
    }
    if (entry != 0) {
        window.Skip(int(entry & 0xFF));
        const int category = int(entry >> 8);
        difference = ExtendDifference(window.Get(category), category);
        return true;
    }
    const SlowDifference slow = table.DecodeLong(window);
    window = slow.window;
    difference = slow.difference;
    return slow.valid;
}

} // namespace

LosslessJpegDecoder::LosslessJpegDecoder() = default;
LosslessJpegDecoder::~LosslessJpegDecoder() = default;

void LosslessJpegDecoder::SetData(const std::uint8_t* data, std::size_t size)
{
    m_data = data;
    m_size = data ? size : 0;
}

void LosslessJpegDecoder::SetExpectedSize(std::uint32_t columns, std::uint32_t rows)
{
    m_expectedColumns = columns;
    m_expectedRows = rows;
}

bool LosslessJpegDecoder::ReadU8(int& value)
{
    if (m_position >= m_size)
        return false;
    value = m_data[m_position++];
    return true;
}

bool LosslessJpegDecoder::ReadU16(int& value)
{
    if (m_size - m_position < 2 || m_position > m_size)
        return false;
    value = (m_data[m_position] << 8) | m_data[m_position + 1];
    m_position += 2;
    return true;
}

bool LosslessJpegDecoder::Decode()
{
    m_position = 0;
    m_samples.clear();
    m_frameRead = m_scanHeaderRead = m_scanDecoded = false;
    m_tables.clear();
    m_tablePresent.assign(4, false);
    try {
        m_tables.resize(4);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (m_size < 2 || m_data[0] != 0xFF || m_data[1] != 0xD8)
        return false;
    m_position = 2;
    for (;;) {
        if (m_scanHeaderRead) {
            m_scanHeaderRead = false;
            if (m_scanDecoded || !DecodeScan())
                return false;
            m_scanDecoded = true;
        }
        int marker = 0;
        int code = 0;
        if (!ReadU8(marker) || marker != 0xFF || !ReadU8(code))
            return false;
        while (code == 0xFF) // fill bytes before a marker
            if (!ReadU8(code))
                return false;
        bool ok = false;
        switch (code) {
        case 0xC3:
            ok = ReadFrameHeader();
            break;
        case 0xC4:
            ok = ReadHuffmanTables();
            break;
        case 0xDA:
            ok = ReadScanHeader();
            break;
        case 0xD9:
            if (m_position % 2 == 1)
                ++m_position;
            ok = true;
            break;
        case 0xE0:
        case 0xFE:
            ok = SkipSegment();
            break;
        default:
            DicomLog("Decode() - unsoported StartOfFrame type ");
            return false;
        }
        if (!ok)
            return false;
        if (m_position == m_size)
            return m_scanDecoded;
        if (m_position > m_size)
            return false;
    }
}

bool LosslessJpegDecoder::SkipSegment()
{
    int length = 0;
    if (!ReadU16(length))
        return false;
    const std::size_t skip = length < 2 ? std::size_t(length) : std::size_t(length - 2);
    if (skip > m_size - m_position)
        return false;
    m_position += skip;
    return true;
}

bool LosslessJpegDecoder::ReadFrameHeader()
{
    int length = 0, precision = 0, rows = 0, columns = 0, count = 0;
    if (m_frameRead || !ReadU16(length) || !ReadU8(precision) || !ReadU16(rows) || !ReadU16(columns)
        || !ReadU8(count))
        return false;
    if (length != 3 * count + 8 || count < 1 || precision < 2 || precision > 16 || rows < 1 || columns < 1)
        return false;
    if ((m_expectedColumns && std::uint32_t(columns) != m_expectedColumns)
        || (m_expectedRows && std::uint32_t(rows) != m_expectedRows))
        return false;
    m_components.clear();
    for (int i = 0; i < count; ++i) {
        Component component;
        int quantisation = 0;
        if (!ReadU8(component.id) || !ReadU8(component.sampling) || !ReadU8(quantisation))
            return false;
        m_components.push_back(component);
    }
    m_precision = precision;
    m_rows = std::uint32_t(rows);
    m_columns = std::uint32_t(columns);
    m_frameRead = true;
    return true;
}

bool LosslessJpegDecoder::ReadHuffmanTables()
{
    int length = 0;
    if (!ReadU16(length) || length < 2 || std::size_t(length - 2) > m_size - m_position)
        return false;
    int read = 0;
    while (read < length - 2) {
        int classAndId = 0;
        if (!ReadU8(classAndId))
            return false;
        const int tableClass = classAndId >> 4;
        const int id = classAndId & 0x0F;
        if (tableClass > 1 || id > 3)
            return false;
        HuffmanTable table;
        int total = 0;
        for (int i = 1; i <= 16; ++i) {
            int count = 0;
            if (!ReadU8(count))
                return false;
            table.bits[i] = std::uint8_t(count);
            total += count;
        }
        if (total > 256)
            return false;
        for (int i = 0; i < total; ++i) {
            int value = 0;
            if (!ReadU8(value))
                return false;
            table.values[i] = std::uint8_t(value);
        }
        table.valueCount = total;
        read += 17 + total;
        if (tableClass == 0) {
            if (!table.Build())
                return false;
            m_tables[std::size_t(id)] = table;
            m_tablePresent[std::size_t(id)] = true;
        }
    }
    return read == length - 2;
}

bool LosslessJpegDecoder::ReadScanHeader()
{
    int length = 0, count = 0;
    if (!m_frameRead || !ReadU16(length) || !ReadU8(count))
        return false;
    if (count < 1 || count > 4 || length != 2 * count + 6)
        return false;
    int firstComponent = -1, firstTable = 0;
    for (int i = 0; i < count; ++i) {
        int selector = 0, tables = 0;
        if (!ReadU8(selector) || !ReadU8(tables))
            return false;
        int index = -1;
        for (std::size_t c = 0; c < m_components.size(); ++c)
            if (m_components[c].id == selector)
                index = int(c);
        if (index < 0 || (tables >> 4) > 3)
            return false;
        if (i == 0) {
            firstComponent = index;
            firstTable = tables >> 4;
        }
    }
    int predictor = 0, end = 0, approximation = 0;
    if (!ReadU8(predictor) || !ReadU8(end) || !ReadU8(approximation))
        return false;
    if (count != 1)
        return false; // interleaved components are not decoded
    const int pointTransform = approximation & 0x0F;
    if (pointTransform >= m_precision)
        return false;
    m_scanComponent = firstComponent;
    m_scanTable = firstTable;
    m_predictor = predictor;
    m_pointTransform = pointTransform;
    m_scanHeaderRead = true;
    return true;
}

namespace {

template <int Predictor> inline int Predict(int a, int b, int c)
{
    switch (Predictor) {
    case 1:
        return a;
    case 2:
        return b;
    case 3:
        return c;
    case 4:
        return a + b - c;
    case 5:
        return a + ((b - c) >> 1);
    case 6:
        return b + ((a - c) >> 1);
    case 7:
        return (a + b) >> 1;
    default:
        return 0;
    }
}

} // namespace

template <int Predictor> bool LosslessJpegDecoder::DecodeRows(const HuffmanTable& table)
{
    const std::unique_ptr<LookUp> owned(new (std::nothrow) LookUp);
    if (!owned)
        return false;
    const LookUp& lookUp = *owned;
    table.FillLookUp(*owned);
    ByteSource source(m_data, m_size, m_position);
    BitWindow window;
    const std::uint32_t width = m_columns;
    std::uint16_t* out = m_samples.data();
    const std::uint16_t* above = nullptr;
    // The first row predicts from the left, the first column from above, the rest with the scan's
    // predictor: the inner loop has no branch on where it is, and a row stops at its first bad code.
    for (std::uint32_t y = 0; y < m_rows; ++y) {
        std::uint16_t* row = out + std::size_t(y) * width;
        int difference = 0;
        if (!NextDifference(table, lookUp, source, window, difference))
            return false;
        std::uint16_t left = std::uint16_t((y == 0 ? 1 << (m_precision - m_pointTransform - 1) : above[0]) + difference);
        row[0] = left;
        std::uint32_t x = 1;
        if (y == 0 || Predictor == 1) {
            for (; x < width && NextDifference(table, lookUp, source, window, difference); ++x) {
                left = std::uint16_t(left + difference);
                row[x] = left;
            }
        } else {
            for (; x < width && NextDifference(table, lookUp, source, window, difference); ++x) {
                left = std::uint16_t(Predict<Predictor>(left, above[x], above[x - 1]) + difference);
                row[x] = left;
            }
        }
        if (x < width || !source.IsValid(window))
            return false;
        above = row;
    }
    // Whatever the last bytes of the segment held, the next marker follows.
    std::size_t position = source.GetPosition();
    while (position + 1 < m_size && !(m_data[position] == 0xFF && m_data[position + 1] != 0x00))
        ++position;
    m_position = position;
    return true;
}

bool LosslessJpegDecoder::DecodeScan()
{
    for (const Component& component : m_components)
        if (component.sampling != 0x11)
            return false;
    if (m_scanComponent < 0 || !m_tablePresent[std::size_t(m_scanTable)])
        return false;
    // Every sample costs at least one bit, so a larger image cannot be in the bytes.
    const std::uint64_t count = std::uint64_t(m_columns) * m_rows;
    if (count > 8 * std::uint64_t(m_size))
        return false;
    try {
        m_samples.assign(std::size_t(count), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const HuffmanTable& table = m_tables[std::size_t(m_scanTable)];
    bool ok = false;
    switch (m_predictor) {
    case 1: ok = DecodeRows<1>(table); break;
    case 2: ok = DecodeRows<2>(table); break;
    case 3: ok = DecodeRows<3>(table); break;
    case 4: ok = DecodeRows<4>(table); break;
    case 5: ok = DecodeRows<5>(table); break;
    case 6: ok = DecodeRows<6>(table); break;
    case 7: ok = DecodeRows<7>(table); break;
    default: ok = DecodeRows<0>(table); break;
    }
    if (!ok) {
        m_samples.clear();
        return false;
    }
    if (m_pointTransform > 0)
        for (std::uint16_t& sample : m_samples)
            sample = std::uint16_t(sample << m_pointTransform);
    return true;
}

} // namespace Zelk::Layers
