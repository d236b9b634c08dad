#include "zelk/layers/LosslessJpegDecoder.h"

#include "zelk/layers/DicomLog.h"

#include <cstring>
#include <new>

namespace Zelk::Layers {

namespace {

constexpr int kLookAheadBits = 9;

// Entropy-coded bits of one scan. Bits past the end of the data or past a marker read as zeros so a
// look-ahead may run over the last code; the padding is counted, and consuming any of it is an error.
class BitReader {
public:
    BitReader(const std::uint8_t* data, std::size_t size, std::size_t position)
        : m_data(data)
        , m_size(size)
        , m_position(position)
    {
    }

    // At least 32 bits in the buffer afterwards, which one sample's code and extra bits never exceed.
    void Fill()
    {
        if (m_count >= 32)
            return;
        // Most of the data: the next eight bytes hold no 0xFF, so as many of them as fit go in at once.
        if (!m_stopped && m_size - m_position >= 8) {
            std::uint64_t word;
            std::memcpy(&word, m_data + m_position, 8);
            const std::uint64_t inverted = ~word;
            if (((inverted - 0x0101010101010101ull) & ~inverted & 0x8080808080808080ull) == 0) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
                word = __builtin_bswap64(word);
#endif
                const int bytes = (64 - m_count) / 8;
                m_buffer = bytes == 8 ? word : (m_buffer << (8 * bytes)) | (word >> (64 - 8 * bytes));
                m_position += std::size_t(bytes);
                m_count += 8 * bytes;
                return;
            }
        }
        while (m_count <= 56) {
            std::uint32_t byte = 0;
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
            m_buffer = (m_buffer << 8) | byte;
            m_count += 8;
        }
    }
    std::uint32_t Peek16() const { return std::uint32_t(m_buffer >> (m_count - 16)) & 0xFFFF; }
    void Skip(int bits) { m_count -= bits; }
    std::uint32_t Get(int bits)
    {
        m_count -= bits;
        return std::uint32_t(m_buffer >> m_count) & ((1u << bits) - 1);
    }
    // True while every bit consumed came from the data.
    bool IsValid() const { return m_count >= m_padding; }
    std::size_t GetPosition() const { return m_position; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position;
    std::uint64_t m_buffer = 0;
    int m_count = 0;
    int m_padding = 0;
    bool m_stopped = false;
};

} // namespace

struct LosslessJpegDecoder::HuffmanTable {
    std::uint8_t bits[17] = {};
    std::uint8_t values[256] = {};
    int valueCount = 0;
    std::int32_t maxCode[18] = {};
    std::int32_t valueOffset[17] = {};
    // Look-ahead entry: code length (0 none) in the high byte, value in the low byte.
    std::uint16_t lookAhead[1 << kLookAheadBits] = {};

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
                for (int i = 0; i < count; ++i, ++code, ++index) {
                    if (length <= kLookAheadBits) {
                        const int shift = kLookAheadBits - length;
                        for (int fill = 0; fill < (1 << shift); ++fill)
                            lookAhead[(code << shift) | fill] = std::uint16_t((length << 8) | values[index]);
                    }
                }
                maxCode[length] = code - 1;
            }
            code <<= 1;
        }
        maxCode[17] = 0xFFFFF;
        return true;
    }

    // The category, or -1 for a code no table entry has.
    int Decode(BitReader& bits) const
    {
        const std::uint32_t peek = bits.Peek16();
        const std::uint16_t entry = lookAhead[peek >> (16 - kLookAheadBits)];
        if (entry != 0) {
            bits.Skip(entry >> 8);
            return entry & 0xFF;
        }
        for (int length = kLookAheadBits + 1; length <= 16; ++length) {
            const std::int32_t code = std::int32_t(peek >> (16 - length));
            if (code <= maxCode[length]) {
                bits.Skip(length);
                return values[valueOffset[length] + code];
            }
        }
        return -1;
    }
};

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

// One difference: the category's extra bits extended to a signed value. Without branches on the
// category or the sign, which the data makes unpredictable: category 0 reads no bits and gives 0.
inline int ReadDifference(BitReader& bits, int category)
{
    if (category == 16)
        return 32768;
    const int value = int(bits.Get(category));
    const int half = (1 << category) >> 1;
    return value + (((value - half) >> 31) & (1 - (1 << category)));
}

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
    BitReader bits(m_data, m_size, m_position);
    const std::uint32_t width = m_columns;
    std::uint16_t* out = m_samples.data();
    const std::uint16_t* above = nullptr;
    bool valid = true;
    const auto next = [&]() {
        bits.Fill();
        const int category = table.Decode(bits);
        if (category < 0 || category > 16) {
            valid = false;
            return 0;
        }
        return ReadDifference(bits, category);
    };
    // The first row predicts from the left, the first column from above, the rest with the scan's
    // predictor: three loops, so the inner one has no branch on where it is.
    for (std::uint32_t y = 0; y < m_rows; ++y) {
        std::uint16_t* row = out + std::size_t(y) * width;
        const int first = y == 0 ? 1 << (m_precision - m_pointTransform - 1) : above[0];
        std::uint16_t left = std::uint16_t(first + next());
        row[0] = left;
        if (y == 0) {
            for (std::uint32_t x = 1; x < width && valid; ++x) {
                left = std::uint16_t(left + next());
                row[x] = left;
            }
        } else {
            for (std::uint32_t x = 1; x < width && valid; ++x) {
                left = std::uint16_t(Predict<Predictor>(left, above[x], above[x - 1]) + next());
                row[x] = left;
            }
        }
        if (!valid || !bits.IsValid())
            return false;
        above = row;
    }
    // Whatever the last bytes of the segment held, the next marker follows.
    std::size_t position = bits.GetPosition();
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
