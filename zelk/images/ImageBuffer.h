#pragma once

#include "zelk/images/SampleGrid.h"

#include <cstdint>
#include <vector>

class QColor;
class QImage;

namespace Zelk::Images {

// One point of a colour transfer function: colour fractions 0..1 and a position in sample units.
struct ColorStop {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    int position = 0;
};

// Appends a stop and keeps the list sorted by position.
void AddColorStop(std::vector<ColorStop>& stops, const ColorStop& stop);

// A raw raster: windowed slices, colour tables, textures and view pictures pass through it.
// Formats: 0 four bytes a pixel (three colour bytes, then alpha; the bytes of a 32-bit QImage pixel
// unchanged), 1 one luminance byte, 2 one 16-bit luminance word, 3 luminance and alpha bytes.
class ImageBuffer {
public:
    explicit ImageBuffer(int format = 0);
    ImageBuffer(const ImageBuffer&) = delete;
    ImageBuffer& operator=(const ImageBuffer&) = delete;

    int GetFormat() const { return m_format; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetBytesPerPixel() const;
    const std::uint8_t* GetPixels() const { return m_pixels.data(); }
    std::uint8_t* GetPixels() { return m_pixels.data(); }
    const std::uint8_t* GetPixel(int column, int row) const
    {
        return m_pixels.data() + (std::size_t(row) * std::size_t(m_width) + std::size_t(column)) * std::size_t(GetBytesPerPixel());
    }

    // Zeroes every byte; unless clearOnly, every alpha byte (formats 0 and 3) becomes 255. A failed
    // allocation keeps the old pixels and size and returns false.
    bool Resize(int width, int height, bool clearOnly = true);
    void Clear();
    void SetAlpha(int value);
    // Takes a raw frame of this buffer's format unchanged.
    void CopyFrom(const std::uint8_t* pixels, int width, int height);

    // A 32-bit or 8-bit indexed picture as format 0; other formats are refused with a log line.
    bool FillFromImage(const QImage& image);
    // Into a 32-bit picture of the same size.
    bool CopyToImage(QImage& image) const;
    // Format 0 only, with the top-left corner at (x, y), clipped to the picture.
    bool DrawInto(QImage& image, int x, int y) const;
    // Both format 0: the source's pixels with its corner at (x, y), clipped to this buffer.
    void Paste(int x, int y, const ImageBuffer& source);

    // A slice through a value window as a texture: low -1 and high 0 stand for the slice's extremes;
    // with a colour table (format 0, one row) the window gives the alpha and the table the colour.
    bool WindowLayer(const SampleGrid& layer, bool powerOfTwo, int maxSize, int low, int high,
        const ImageBuffer* colorTable);
    // Grey levels: 0 below low, 255 above high, linear between; alpha 255.
    bool WindowToGrey(const SampleGrid& layer, int low, int high);
    // As WindowToGrey, then the pixels whose mask bit is set are blended half and half with the colour.
    bool WindowWithMask(const SampleGrid& layer, int low, int high, const std::uint8_t* maskBits, const QColor& color);
    // A one-row colour table interpolated between the stops.
    void FillGradient(const std::vector<ColorStop>& stops);
    void AdjustBrightnessContrast(int brightness, int contrast);
    // A new buffer the caller owns, sharpened by the 3 x 3 kernel of the level; null unless format 0.
    ImageBuffer* Sharpen(int level) const;

    // 8, 16, ..., 4096: the texture side a size rounds up to.
    static void NextPowerOfTwo(unsigned& size);

private:
    std::vector<std::uint8_t> m_pixels;
    int m_width = 0;
    int m_height = 0;
    int m_format = 0;
};

} // namespace Zelk::Images
