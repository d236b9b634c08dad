#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zelk::Layers {

// Decodes one lossless, Huffman-coded JPEG image of one component (all seven predictors, any point
// transform) into 16-bit samples, row by row. The bytes are the caller's and must outlive Decode.
class LosslessJpegDecoder {
public:
    LosslessJpegDecoder();
    ~LosslessJpegDecoder();
    LosslessJpegDecoder(const LosslessJpegDecoder&) = delete;
    LosslessJpegDecoder& operator=(const LosslessJpegDecoder&) = delete;

    void SetData(const std::uint8_t* data, std::size_t size);
    // The image must have exactly this size; checked before anything is allocated. 0 accepts any.
    void SetExpectedSize(std::uint32_t columns, std::uint32_t rows);

    // False for anything but one whole image whose every code is valid and inside the bytes.
    bool Decode();

    std::uint32_t GetColumns() const { return m_columns; }
    std::uint32_t GetRows() const { return m_rows; }
    int GetPrecision() const { return m_precision; }
    int GetPredictor() const { return m_predictor; }
    int GetPointTransform() const { return m_pointTransform; }
    const std::vector<std::uint16_t>& GetSamples() const { return m_samples; }
    std::vector<std::uint16_t> TakeSamples() { return std::move(m_samples); }

    struct HuffmanTable;

private:
    bool ReadFrameHeader();
    bool ReadHuffmanTables();
    bool ReadScanHeader();
    bool SkipSegment();
    bool ReadU8(int& value);
    bool ReadU16(int& value);
    bool DecodeScan();
    template <int Predictor> bool DecodeRows(const HuffmanTable& table);

    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_position = 0;
    std::uint32_t m_expectedColumns = 0;
    std::uint32_t m_expectedRows = 0;

    std::uint32_t m_columns = 0;
    std::uint32_t m_rows = 0;
    int m_precision = 0;
    bool m_frameRead = false;
    struct Component {
        int id = 0;
        int sampling = 0;
    };
    std::vector<Component> m_components;

    int m_scanComponent = -1;
    int m_scanTable = 0;
    int m_predictor = 0;
    int m_pointTransform = 0;
    bool m_scanHeaderRead = false;
    bool m_scanDecoded = false;

    std::vector<HuffmanTable> m_tables;
    std::vector<bool> m_tablePresent;

    std::vector<std::uint16_t> m_samples;
};

} // namespace Zelk::Layers
