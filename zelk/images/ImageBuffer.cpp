/*
 * Turns 16-bit sample slices and QImage pictures into one packed byte raster without row padding,
 * works on its pixels and copies them back into a QImage. The methods that load a picture or
 * window a slice first go through Resize, which zeroes the raster, so whatever they then skip
 * stays zero. Format 0 holds blue, green, red, alpha in that order, as a 32-bit QImage does in
 * little-endian memory, so whole rows can be copied. FillGradient and AdjustBrightnessContrast
 * instead work on a raster that already has its size.
 */
#include "zelk/images/ImageBuffer.h"

#include "zelk/images/SharpenWeights.h"
#include "zelk/utils/Log.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstring>
#include <new>

namespace Zelk::Images {

namespace {

bool Is32Bit(const QImage& image)
{
    // Both formats lay out a pixel as the same 32-bit word, so rows can be copied as bytes.
    // Premultiplied ARGB is left out because its colour bytes are already scaled by alpha.
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

std::uint8_t ClampByte(int v) { return std::uint8_t(std::clamp(v, 0, 255)); }

} // namespace

void AddColorStop(std::vector<ColorStop>& stops, const ColorStop& stop)
{
    stops.push_back(stop);
    // FillGradient walks the stops in ascending order. The stable sort keeps stops at the same
    // position in the order they were added, so two of them can form a hard colour step.
    std::stable_sort(stops.begin(), stops.end(),
        [](const ColorStop& a, const ColorStop& b) { return a.position < b.position; });
}

ImageBuffer::ImageBuffer(int format)
    : m_format(format)
{
}

int ImageBuffer::GetBytesPerPixel() const { return m_format == 0 ? 4 : m_format == 2 || m_format == 3 ? 2 : 1; }

bool ImageBuffer::Resize(int width, int height, bool clearOnly)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width != m_width || height != m_height) {
        const std::size_t bytes = std::size_t(width) * std::size_t(height) * std::size_t(GetBytesPerPixel());
        try {
            // Allocated aside and swapped in, so that a throw happens before any member has
            // changed.
            std::vector<std::uint8_t> pixels(bytes);
            m_pixels.swap(pixels);
        } catch (const std::bad_alloc&) {
            Utils::Log("ImageBuffer::Resize out of memory for %d x %d", width, height);
            return false;
        }
        m_width = width;
        m_height = height;
    }
    Clear();
    if (!clearOnly)
        SetAlpha(255);
    return true;
}

void ImageBuffer::Clear() { std::fill(m_pixels.begin(), m_pixels.end(), std::uint8_t(0)); }

void ImageBuffer::SetAlpha(int value)
{
    if (m_format != 0 && m_format != 3)
        return;
    const std::size_t step = std::size_t(GetBytesPerPixel());
    for (std::size_t i = step - 1; i < m_pixels.size(); i += step)
        m_pixels[i] = std::uint8_t(value);
}

void ImageBuffer::CopyFrom(const std::uint8_t* pixels, int width, int height)
{
    // A null frame leaves a zeroed raster of the new size. Otherwise pixels must hold width *
    // height * GetBytesPerPixel() bytes with no padding between rows.
    if (!Resize(width, height) || !pixels)
        return;
    std::memcpy(m_pixels.data(), pixels, m_pixels.size());
}

bool ImageBuffer::FillFromImage(const QImage& image)
{
    if (!Is32Bit(image) && image.format() != QImage::Format_Indexed8) {
        Utils::Log("Unsupported image format (%d)", int(image.format()));
        return false;
    }
    m_format = 0;
    if (!Resize(image.width(), image.height()))
        return false;
    const QVector<QRgb> table = image.colorTable();
    for (int y = 0; y < m_height; ++y) {
        std::uint8_t* target = m_pixels.data() + std::size_t(y) * std::size_t(m_width) * 4;
        if (Is32Bit(image)) {
            std::memcpy(target, image.constScanLine(y), std::size_t(m_width) * 4);
            continue;
        }
        const uchar* source = image.constScanLine(y);
        for (int x = 0; x < m_width; ++x, target += 4) {
            // An index beyond the colour table becomes black. The alpha of a table entry is not
            // used: indexed pixels come out opaque, while 32-bit pictures keep their own alpha
            // bytes.
            const QRgb colour = source[x] < table.size() ? table[source[x]] : 0;
            target[0] = std::uint8_t(qBlue(colour));
            target[1] = std::uint8_t(qGreen(colour));
            target[2] = std::uint8_t(qRed(colour));
            target[3] = 255;
        }
    }
    return true;
}

bool ImageBuffer::CopyToImage(QImage& image) const
{
    if (image.width() != m_width || image.height() != m_height || !Is32Bit(image))
        return false;
    for (int y = 0; y < m_height; ++y) {
        std::uint8_t* target = image.scanLine(y);
        const std::uint8_t* source = GetPixel(0, y);
        if (m_format == 0) {
            std::memcpy(target, source, std::size_t(m_width) * 4);
        } else if (m_format == 3) {
            // The luminance goes into all four bytes, alpha included; the buffer's own alpha byte
            // is not read.
            for (int x = 0; x < m_width; ++x)
                std::memset(target + 4 * x, source[2 * x], 4);
        }
    }
    return true;
}

bool ImageBuffer::DrawInto(QImage& image, int x, int y) const
{
    if (!Is32Bit(image))
        return false;
    if (m_format != 0)
        return true;
    // The range of buffer columns that land inside the picture. With x = -3, a buffer 10 wide and
    // a picture 5 wide it is 3 up to but not including 8, which fills picture columns 0 to 4.
    const int firstColumn = std::max(0, -x), lastColumn = std::min(m_width, image.width() - x);
    if (firstColumn >= lastColumn)
        return true;
    for (int row = std::max(0, -y); row < m_height && y + row < image.height(); ++row)
        std::memcpy(image.scanLine(y + row) + 4 * (x + firstColumn), GetPixel(firstColumn, row),
            std::size_t(lastColumn - firstColumn) * 4);
    return true;
}

void ImageBuffer::Paste(int x, int y, const ImageBuffer& source)
{
    if (m_format != 0 || source.m_format != 0)
        return;
    const int firstColumn = std::max(0, -x), lastColumn = std::min(source.m_width, m_width - x);
    if (firstColumn >= lastColumn)
        return;
    // Pixels are replaced together with their alpha, not blended. Starting at -y for a negative y
    // keeps y + row from pointing above the first row.
    for (int row = std::max(0, -y); row < source.m_height && y + row < m_height; ++row)
        std::memcpy(m_pixels.data() + (std::size_t(y + row) * std::size_t(m_width) + std::size_t(x + firstColumn)) * 4,
            source.GetPixel(firstColumn, row), std::size_t(lastColumn - firstColumn) * 4);
}

void ImageBuffer::NextPowerOfTwo(unsigned& size)
{
    // 0 gives 8, 100 gives 128 and 5000 gives 4096, so a size above 4096 comes back smaller than
    // it went in.
    unsigned side = 8;
    while (side < size && side < 4096)
        side *= 2;
    size = side;
}

bool ImageBuffer::WindowLayer(
    const SampleGrid& layer, bool powerOfTwo, int maxSize, int low, int high, const ImageBuffer* colorTable)
{
    unsigned width = layer.width, height = layer.height;
    unsigned stepX = 1, stepY = 1;
    if (powerOfTwo || maxSize != 0) {
        NextPowerOfTwo(width);
        NextPowerOfTwo(height);
    }
    if (maxSize != 0) {
        unsigned limit = unsigned(std::max(maxSize, 1));
        NextPowerOfTwo(limit);
        // Both numbers are powers of two, so the step divides evenly. A layer 600 wide with
        // maxSize 256 first becomes 1024 and then 256 with step 4: samples 0, 4, ..., 596 fill 150
        // columns, and the rest stay zero.
        if (width > limit) {
            stepX = width / limit;
            width = limit;
        }
        if (height > limit) {
            stepY = height / limit;
            height = limit;
        }
    }
    if (!Resize(int(width), int(height)))
        return false;
    if (low == -1)
        low = layer.minValue;
    if (high == 0)
        high = layer.maxValue;
    // The width of the window is taken modulo 65536 and 0 becomes 1, so the divisions below have a
    // divisor from 1 to 65535.
    int range = std::uint16_t(high - low);
    if (range == 0)
        range = 1;
    const int bytes = GetBytesPerPixel();
    if (colorTable) {
        if (colorTable->m_format != 0 || m_format != 0)
            return false;
        const int entries = colorTable->m_width;
        if (entries == 0 || !layer.samples || layer.width == 0 || layer.height == 0)
            return true;
        int tableLow = low, tableRange = range;
        // Inside a volume the table spans the layer's minValue to maxValue instead of the window,
        // so moving the window changes a sample's alpha but not its colour.
        if (layer.inVolume) {
            tableLow = layer.minValue;
            tableRange = layer.maxValue - layer.minValue;
            if (tableRange == 0)
                tableRange = 1;
        }
        for (unsigned j = 0; j * stepY < layer.height && j < height; ++j) {
            const std::uint16_t* row = layer.samples + std::size_t(j * stepY) * layer.width;
            std::uint8_t* target = m_pixels.data() + std::size_t(j) * width * 4;
            for (unsigned i = 0; i * stepX < layer.width && i < width; ++i, target += 4) {
                const int s = row[i * stepX];
                // Both ends of the window are exclusive, and a skipped texel stays fully
                // transparent. For low 100, high 300 and a table of 256 entries spread over the
                // window, sample 200 gets entry 128 and alpha 127.
                if (s <= low || s >= high)
                    continue;
                // The clamp is needed when the table spans the layer: a sample equal to maxValue
                // would compute the index entries, one past the last.
                const long long index = std::clamp<long long>((long long)(s - tableLow) * entries / tableRange, 0, entries - 1);
                std::memcpy(target, colorTable->m_pixels.data() + index * 4, 3);
                target[3] = std::uint8_t((s - low) * 255 / range);
            }
        }
        return true;
    }
    if (!layer.samples)
        return true;
    // The bounds on j and i also cut off a layer larger than the texture, which would otherwise
    // write into the next row or past the end.
    for (unsigned j = 0; j * stepY < layer.height && j < height; ++j) {
        const std::uint16_t* row = layer.samples + std::size_t(j * stepY) * layer.width;
        std::uint8_t* target = m_pixels.data() + std::size_t(j) * width * std::size_t(bytes);
        for (unsigned i = 0; i * stepX < layer.width && i < width; ++i, target += bytes) {
            const long long s = row[i * stepX];
            switch (m_format) {
            case 0:
                // This ramp reaches full white at the middle of the window: for low 0 and high
                // 200, sample 50 gives 129, and sample 100 gives 256, clamped to 255. Alpha gets
                // the same value.
                std::memset(target, ClampByte(int((s - low - range / 2) * 511 / range + 256)), 4);
                break;
            case 3:
                std::memset(target, std::uint8_t((s - low) * 255 / range), 2);
                break;
            case 2: {
                const std::uint16_t v = std::uint16_t((s - low) * 65535 / range);
                // Copied as bytes, so the word is stored in the machine's own byte order.
                std::memcpy(target, &v, 2);
                break;
            }
            default:
                *target = std::uint8_t((s - low) * 255 / range);
            }
        }
    }
    return true;
}

bool ImageBuffer::WindowToGrey(const SampleGrid& layer, int low, int high)
{
    if (!Resize(int(layer.width), int(layer.height)))
        return false;
    if (m_format != 0 || !layer.samples)
        return true;
    const int range = high == low ? 1 : high - low;
    const std::size_t count = std::size_t(layer.width) * layer.height;
    for (std::size_t i = 0; i < count; ++i) {
        const int s = layer.samples[i];
        const std::uint8_t v = s < low ? 0 : s > high ? 255 : std::uint8_t((long long)(s - low) * 255 / range);
        std::uint8_t* target = m_pixels.data() + 4 * i;
        target[0] = target[1] = target[2] = v;
        target[3] = 255;
    }
    return true;
}

bool ImageBuffer::WindowWithMask(
    const SampleGrid& layer, int low, int high, const std::uint8_t* maskBits, const QColor& color)
{
    if (!WindowToGrey(layer, low, high))
        return false;
    if (m_format != 0 || !maskBits)
        return true;
    const std::size_t count = std::size_t(m_width) * std::size_t(m_height);
    // Blue first, to match the byte order of the raster. Halving both parts keeps the sum at 254
    // or less: grey 200 under a channel of 255 gives 127 + 100 = 227.
    const int add[3] = { color.blue() / 2, color.green() / 2, color.red() / 2 };
    for (std::size_t k = 0; k < count; ++k) {
        // Mask bits run on across rows without padding, lowest bit first: pixel 10 is bit 2 of
        // byte 1.
        if (!(maskBits[k / 8] >> (k % 8) & 1))
            continue;
        std::uint8_t* target = m_pixels.data() + 4 * k;
        for (int c = 0; c < 3; ++c)
            target[c] = std::uint8_t(add[c] + target[c] / 2);
    }
    return true;
}

void ImageBuffer::FillGradient(const std::vector<ColorStop>& stops)
{
    SetAlpha(255);
    if (m_format != 0 || stops.size() < 2 || m_width == 1)
        return;
    const long long last = stops.back().position;
    std::size_t k = 0;
    for (int j = 0; j + 1 < m_width; ++j) {
        const long long p = last * j / m_width;
        // k moves only forward, which relies on the stops being sorted by position. The test on k
        // + 2 keeps stops[k + 1] within the list.
        if (k + 2 < stops.size() && stops[k + 1].position < p)
            ++k;
        const ColorStop& current = stops[k];
        const ColorStop& next = stops[k + 1];
        const int span = next.position - current.position;
        const float t = span == 0 ? 0.0f : float(p - current.position) / float(span);
        const std::uint8_t colour[3] = {
            std::uint8_t(int(((next.red - current.red) * t + current.red) * 255)),
            std::uint8_t(int(((next.green - current.green) * t + current.green) * 255)),
            std::uint8_t(int(((next.blue - current.blue) * t + current.blue) * 255)),
        };
        for (int row = 0; row < m_height; ++row) {
            std::uint8_t* target = m_pixels.data() + (std::size_t(row) * std::size_t(m_width) + std::size_t(j)) * 4;
            std::memcpy(target, colour, 3);
            // The next column gets the colour too and is normally overwritten by the next pass.
            // The loop ends one column early, so the last column repeats its neighbour.
            std::memcpy(target + 4, colour, 3);
        }
    }
}

void ImageBuffer::AdjustBrightnessContrast(int brightness, int contrast)
{
    if (brightness == 0 && contrast == 0)
        return;
    brightness = std::clamp(brightness, -100, 100);
    double factor = 0.0;
    // Handled apart because the formula below would divide by zero at 100. Contrast 50 doubles the
    // distance from 128, -50 halves it, and -100 turns every value into 128.
    if (contrast >= 100)
        factor = 100.0;
    else if (contrast > 0)
        factor = 100.0 / (100.0 - contrast);
    else
        factor = (std::max(contrast, -100) + 100) / 100.0;
    // Computed once for the 256 byte values, with brightness applied and clamped before contrast.
    // Brightness 10 and contrast 50 take 150 to 160 and then to 192.
    std::uint8_t table[256];
    for (int v = 0; v < 256; ++v)
        table[v] = ClampByte(int((std::clamp(v + brightness, 0, 255) - 128) * factor + 128));
    const std::size_t count = std::size_t(m_width) * std::size_t(m_height);
    for (std::size_t i = 0; i < count; ++i) {
        // Alpha bytes are left alone in formats 0 and 3, and 16-bit words are not changed at all.
        if (m_format == 0) {
            for (int c = 0; c < 3; ++c)
                m_pixels[4 * i + c] = table[m_pixels[4 * i + c]];
        } else if (m_format == 3) {
            m_pixels[2 * i] = table[m_pixels[2 * i]];
        } else if (m_format != 2) {
            m_pixels[i] = table[m_pixels[i]];
        }
    }
}

ImageBuffer* ImageBuffer::Sharpen(int level) const
{
    if (m_format != 0)
        return nullptr;
    ImageBuffer* result = new (std::nothrow) ImageBuffer(0);
    if (!result || !result->Resize(m_width, m_height)) {
        delete result;
        return nullptr;
    }
    const SharpenWeights weights = GetSharpenWeights(level);
    // The outermost pixels lack a full set of neighbours and are skipped, so in the result they
    // stay zero, alpha included.
    for (int y = 1; y + 1 < m_height; ++y) {
        for (int x = 1; x + 1 < m_width; ++x) {
            double sum = 0.0;
            // Only the first byte of each pixel is read, so the picture is treated as grey and the
            // result is grey. Reading from this buffer and writing to the new one keeps sharpened
            // values out of the neighbouring sums.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    sum += (dx == 0 && dy == 0 ? weights.centre : weights.neighbour) * GetPixel(x + dx, y + dy)[0];
            std::uint8_t* target = result->m_pixels.data() + (std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * 4;
            const std::uint8_t v = std::uint8_t(std::clamp(sum, 0.0, 255.0));
            target[0] = target[1] = target[2] = v;
            target[3] = GetPixel(x, y)[3];
        }
    }
    return result;
}

} // namespace Zelk::Images
