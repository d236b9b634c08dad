// The pixel readers of DicomLoader: native samples, encapsulated lossless JPEG and the private
// run-length and delta compression, each leaving 16-bit frames with 8000H added.
#include "zelk/layers/DicomLoader.h"

#include "zelk/layers/DicomStream.h"
#include "zelk/layers/LosslessJpegDecoder.h"
#include "zelk/layers/DicomLog.h"
#include "zelk/math/LittleEndian.h"

#include <QCoreApplication>

#include <algorithm>
#include <new>
#include <string>

namespace Zelk::Layers {

namespace {

// Stands for "no length given". Lengths are carried in 64 bits but this mark keeps its 32-bit
// value, so it has to be tested before a length is used as a byte count.
constexpr std::uint32_t kUndefinedLength = 0xFFFFFFFFu;

// Why the pixels are refused, in the user's language; numbers and names go into its %1, %2 ...
QString PixelReason(const char* text) { return QCoreApplication::translate("DicomLoader", text); }

// Callers reach this only for pixelEncoding 2 and above, the encodings that are refused; the
// default therefore names whatever is neither 2 nor 3.
const char* DescribeSyntax(int pixelEncoding)
{
    switch (pixelEncoding) {
    case 2:
        return "JPEG baseline or extended";
    case 3:
        return "JPEG 2000";
    default:
        return "not decoded";
    }
}

} // namespace

// Compares the bytes the header-only pass counted with the smallest size the claimed image can
// have. The bound is deliberately low: a true result means the claim is possible, not that the
// pixels will decode.
bool DicomLoader::HoldsItsPixels()
{
    if (!m_pixelDataSeen)
        return Refuse(PixelReason("it holds no pixel data").toStdString());
    if (pixelEncoding >= 2)
        return Refuse(PixelReason("the pixel data's compression (transfer syntax %1, %2) is not read")
                          .arg(QString::fromStdString(transferSyntaxUID), QLatin1String(DescribeSyntax(pixelEncoding)))
                          .toStdString());
    // Run-length data has no fixed size per pixel, so no minimum is worked out here;
    // ReadRLECompressedPixelData does its own size checks.
    if (m_privateRle)
        return true;
    // A frame count of 0 is taken as one frame, as ReadRawPixelData does.
    const std::uint64_t count = std::max<std::uint64_t>(1, numberOfFrames);
    const std::uint64_t pixels = std::uint64_t(rows) * columns;
    // Rounds up to whole bytes: 12 bits allocated give (12 + 7) / 8 = 2. Where the file gives no
    // Bits Allocated the field is 0 and the result is raised to 1, the least a sample can take.
    const std::uint64_t sampleBytes = std::max<std::uint64_t>(1, (std::uint64_t(bitsAllocated) + 7) / 8);
    // Colour with subsampled chroma holds fewer samples a pixel: two at 4:2:2, one and a half at 4:2:0.
    const bool halved = photometricInterpretation.find("_422") != std::string::npos;
    const bool quartered = photometricInterpretation.find("_420") != std::string::npos;
    // One and a half samples at 4:2:0 are rounded down to 1, so that the figure stays a lower
    // bound and no complete image is turned away.
    const std::uint64_t samples = quartered ? 1 : halved ? 2 : std::max<std::uint64_t>(1, samplesPerPixel);
    std::uint64_t held = m_pixelDataLength, needed = pixels * count * samples * sampleBytes;
    // Encapsulated data has no length of its own, so the summed item lengths stand in for it. At
    // one bit a pixel, rounded up per frame, a 512 x 512 frame needs at least 262144 / 8 = 32768
    // bytes.
    if (m_pixelDataLength == kUndefinedLength) {
        // Lossless JPEG codes every sample in one bit at the least.
        held = m_pixelItemBytes;
        needed = (pixels + 7) / 8 * count;
    }
    // Without the test for zero pixels, an image with no rows or no columns would need 0 bytes and
    // pass.
    if (pixels != 0 && held >= needed)
        return true;
    DicomLog("DicomLoader::HoldsItsPixels %llu bytes of pixel data for %llu frame(s) of %d x %d",
        static_cast<unsigned long long>(held), static_cast<unsigned long long>(count), int(columns), int(rows));
    return Refuse(PixelReason("the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5")
                      .arg(held)
                      .arg(needed)
                      .arg(count)
                      .arg(columns)
                      .arg(rows)
                      .toStdString());
}

// Returns false so that a caller can store the reason and leave in one statement. A reason stored
// earlier is replaced.
bool DicomLoader::Refuse(const std::string& reason)
{
    failure = reason;
    return false;
}

// Checks what the header claims, hands the value to the reader for its encoding, then shifts the
// samples. The refusals come first, so neither reader runs for a combination it can't handle.
bool DicomLoader::ReadPixelData(std::uint64_t length)
{
    frames.clear();
    const int samples = samplesPerPixel;
    const int bits = bitsStored;
    bool ok = false;
    if (pixelEncoding >= 2) {
        DicomLog("DicomLoader::ReadPixelData pixel data of transfer syntax %s (%s) is not decoded",
            transferSyntaxUID.c_str(), DescribeSyntax(pixelEncoding));
        failure = PixelReason("the pixel data's compression (transfer syntax %1, %2) is not read")
                      .arg(QString::fromStdString(transferSyntaxUID), QLatin1String(DescribeSyntax(pixelEncoding)))
                      .toStdString();
        return false;
    }
    // Encodings of 2 and above have already returned, so a nonzero encoding here is lossless JPEG,
    // which is read with one sample per pixel only.
    if (samples != 1 && pixelEncoding != 0) {
        DicomLog("DicomLoader::ReadPixelData unsupported samples per pixel (%d) and dicom type", samples);
        failure = PixelReason("compressed colour pixels (%1 samples per pixel) are not read").arg(samples).toStdString();
        return false;
    }
    // The native reader takes the first sample of a colour pixel as its grey, which holds for red
    // in RGB and luminance in YBR_FULL. An empty value is let through and treated the same way.
    if (samples == 3 && !photometricInterpretation.empty() && photometricInterpretation != "RGB"
        && photometricInterpretation != "YBR_FULL")
        return Refuse(PixelReason("the photometric interpretation %1 is not read")
                          .arg(QString::fromStdString(photometricInterpretation))
                          .toStdString());
    if (samples == 3 && planarConfiguration > 1)
        return Refuse(PixelReason("the planar configuration %1 is not read").arg(planarConfiguration).toStdString());
    // The two encodings want opposite lengths: native data must have a defined one, lossless JPEG
    // an undefined one, because its reader walks items up to a delimiter.
    if (pixelEncoding == 0) {
        ok = ReadRawPixelData(length);
    } else if (length == kUndefinedLength && bits >= 1 && bits <= 16) {
        ok = ReadJPEGLosslessFirstOrderReadDataAsSequence();
    } else if (length != kUndefinedLength) {
        DicomLog("DicomLoader::ReadPixelData lossless JPEG needs encapsulated data");
        failure = PixelReason("lossless JPEG pixel data that is not encapsulated is not read").toStdString();
        return false;
    } else {
        DicomLog("DicomLoader::ReadPixelData lossless JPEG needs encapsulated data of 1 to 16 bits (%d)", bits);
        failure = PixelReason("lossless JPEG pixels of %1 bits are not read").arg(bits).toStdString();
        return false;
    }
    if (!ok)
        return false;
    // Adding 8000H modulo 65536 flips the top bit: 0 becomes 32768 and FFFFH, which is -1 in two's
    // complement, becomes 32767. It must happen once per sample, so the two readers called above
    // leave their samples unshifted.
    for (Frame& frame : frames)
        for (std::uint16_t& sample : frame.samples)
            sample = std::uint16_t(sample + 0x8000);
    return true;
}

// The frames are as large as the image attributes say; the value may run on past them (a padded
// element), and what follows the last frame is skipped.
bool DicomLoader::ReadRawPixelData(std::uint64_t length)
{
    const int samples = samplesPerPixel;
    const int bits = bitsStored;
    // Bits Allocated decides the width of a stored sample; when it is 0, Bits Stored decides
    // instead. So 12 bits in 16 are words, 8 bits in 16 are also words, and 8 bits with nothing
    // allocated are bytes.
    const bool bytes = bits >= 1 && bits <= 8 && (bitsAllocated == 8 || (bitsAllocated == 0 && bits == 8));
    const bool words = bits >= 1 && bits <= 16 && (bitsAllocated == 16 || (bitsAllocated == 0 && bits > 8));
    if (samples != 1 && samples != 3) {
        DicomLog("ReadRawPixelData - unsupported SamplesPerPixel (%d)", samples);
        failure = PixelReason("%1 samples per pixel are not read").arg(samples).toStdString();
        return false;
    }
    // Colour is accepted only with byte samples; a single sample may be bytes or words.
    if ((samples == 1 && !bytes && !words) || (samples == 3 && !bytes)) {
        DicomLog("ReadRawPixelData - unsupported bit stored (%d) for SamplesPerPixel (%d)", bits, samples);
        failure = PixelReason("%1 bits stored in %2 with %3 samples per pixel are not read")
                      .arg(bits)
                      .arg(bitsAllocated)
                      .arg(samples)
                      .toStdString();
        return false;
    }
    // Has to come before the size arithmetic: past this point the length is a real byte count that
    // the stream can still deliver.
    if (length == kUndefinedLength || length > m_stream->GetRemaining()) {
        DicomLog(words ? "ReadRawPixelData - read error (1)" : "ReadRawPixelData - read error (0)");
        return length == kUndefinedLength ? Refuse(PixelReason("native pixel data of undefined length is not read").toStdString())
                                          : EndsEarly(length);
    }
    // Rows and columns are 16-bit, so their product stays below 2^32. With at most three samples
    // and 65535 frames the bytes needed stay below 2^50, so the 64-bit products can't wrap and
    // slip under the length.
    const std::size_t pixels = std::size_t(rows) * columns;
    const std::size_t count = std::max<std::size_t>(1, numberOfFrames);
    const std::uint64_t frameBytes = std::uint64_t(pixels) * std::size_t(samples) * (words ? 2 : 1);
    const std::uint64_t needed = frameBytes * count;
    // Also limits the allocation that follows: frames are made only when the file holds their
    // bytes, so they take at most twice the size of the value (a stored byte becomes a 16-bit
    // sample).
    if (pixels == 0 || length < needed) {
        return Refuse(PixelReason("the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5")
                          .arg(length)
                          .arg(needed)
                          .arg(count)
                          .arg(columns)
                          .arg(rows)
                          .toStdString());
    }
    try {
        frames.resize(count);
        for (Frame& frame : frames)
            frame.samples.resize(pixels);
    } catch (const std::bad_alloc&) {
        frames.clear();
        DicomLog("ReadRawPixelData - memory error (2)");
        // The size is rounded up to whole megabytes, so a small image is reported as 1 MB and not
        // 0.
        return Refuse(PixelReason("there is not enough memory for the %1 MB its pixels need")
                          .arg((pixels * count * 2 + (1u << 20) - 1) >> 20)
                          .toStdString());
    }
    // Stored words have the width of a sample and are read straight into the frame; stored bytes
    // need the buffer below to be widened.
    if (words) {
        for (Frame& frame : frames) {
            if (!m_stream->Read(frame.samples.data(), pixels * 2)) {
                DicomLog("ReadRawPixelData - read error (1)");
                return false;
            }
        }
    } else {
        // Holds one whole frame with all its colour samples and is reused for each. Reading it in
        // full moves the stream to the next frame even though only one sample per pixel is kept.
        std::vector<std::uint8_t> raw;
        try {
            raw.resize(std::size_t(frameBytes));
        } catch (const std::bad_alloc&) {
            DicomLog("ReadRawPixelData - memory error (0)");
            return false;
        }
        // The first sample of a pixel is its grey: red, or the luminance of YBR_FULL; side by side
        // it is every third byte, by plane the first plane.
        const std::size_t step = planarConfiguration == 1 ? 1 : std::size_t(samples);
        for (Frame& frame : frames) {
            if (!m_stream->Read(raw.data(), raw.size())) {
                DicomLog("ReadRawPixelData - read error (0)");
                return false;
            }
            // For three samples side by side, pixel 2 comes from byte 6; by plane it comes from
            // byte 2.
            for (std::size_t i = 0; i < pixels; ++i)
                frame.samples[i] = raw[i * step];
        }
    }
    // Leaves the stream at the end of the element, where the next one begins. A 3 x 3 image of
    // bytes needs 9, is padded to the even length 10, and has 1 byte skipped here.
    if (!m_stream->Skip(length - needed)) {
        DicomLog("ReadRawPixelData - read error (3)");
        return false;
    }
    return true;
}

namespace {

// The items of an encapsulated value: the offset table first, then the fragments.
struct Item {
    // The item's content starts 8 bytes further on, after four bytes of tag and four of length;
    // hence the "+ 8" in the seeks below.
    std::uint64_t position = 0; // of its tag in the file
    std::uint32_t length = 0;
};

// Whether a fragment's bytes end a JPEG image (its end-of-image marker, maybe with one pad byte).
bool EndsImage(const std::uint8_t* data, std::size_t size)
{
    // Only one zero is removed: FF D9 00 counts as an end, FF D9 00 00 does not. Both size tests
    // keep an empty fragment from being indexed.
    if (size >= 1 && data[size - 1] == 0)
        --size;
    return size >= 2 && data[size - 2] == 0xFF && data[size - 1] == 0xD9;
}

} // namespace

// A frame may span several fragments: the offset table, when it has one entry per frame, gives
// where each frame starts; without it, one frame takes every fragment, or each fragment is a frame
// when there are as many, or a frame ends with the fragment that ends its JPEG image.
bool DicomLoader::ReadJPEGLosslessFirstOrderReadDataAsSequence()
{
    // Works in passes: list the items up to the delimiter, load all fragments into one buffer,
    // work out which fragment opens each frame, then decode frame by frame.
    const char* const name = "ReadJPEGLosslessFirstOrderReadDataAsSequence()";
    std::vector<Item> items;
    for (;;) {
        const std::uint64_t position = m_stream->GetPosition();
        std::uint16_t group = 0, number = 0;
        if (!m_stream->ReadU16(group)) {
            DicomLog("%s - read error (0) ", name);
            return false;
        }
        if (!m_stream->ReadU16(number)) {
            DicomLog("%s - read error (1) ", name);
            return false;
        }
        // Anything that is not an item tag is stepped over four bytes at a time until a tag is
        // met. Each round consumes input, so the loop ends at the delimiter or at a failed read.
        if (group != 0xFFFE)
            continue;
        if (number == 0xE000) {
            std::uint32_t length = 0;
            if (!m_stream->ReadU32(length)) {
                DicomLog("%s - read error (2) ", name);
                return false;
            }
            // The length is checked against what is left before skipping, so each listed item lies
            // wholly inside the data.
            if (length > m_stream->GetRemaining() || !m_stream->Skip(length)) {
                DicomLog("%s - read error (3)", name);
                return false;
            }
            try {
                items.push_back({ position, length });
            } catch (const std::bad_alloc&) {
                DicomLog("%s - memory error (0)", name);
                return false;
            }
        } else if (number == 0xE0DD) {
            std::uint32_t length = 0;
            if (!m_stream->ReadU32(length)) {
                DicomLog("%s - read error (4) ", name);
                return false;
            }
            if (length != 0) {
                DicomLog("%s - not valid end of sequence", name);
                return false;
            }
            break;
        }
    }
    // The passes below seek back to the items; this position, just after the delimiter, is
    // restored once they are done.
    const std::uint64_t end = m_stream->GetPosition();
    if (items.empty())
        return Refuse(PixelReason("the compressed pixel data holds no image").toStdString());
    // The first item is the offset table, unless it is already a JPEG image (a file without one).
    std::uint8_t head[2] = { 0, 0 };
    // FF D8 opens a JPEG image. An item shorter than two bytes, such as an empty offset table,
    // counts as the table. The stream may have moved here, which does no harm because each later
    // read seeks first.
    const bool tableFirst = !(items[0].length >= 2 && m_stream->Seek(items[0].position + 8)
        && m_stream->Read(head, 2) && head[0] == 0xFF && head[1] == 0xD8);
    const std::size_t first = tableFirst ? 1 : 0;
    const std::size_t fragments = items.size() - first;
    if (fragments == 0)
        return Refuse(PixelReason("the compressed pixel data holds no image").toStdString());
    // Every fragment's bytes, one after the other, so that a frame's are one range.
    std::uint64_t total = 0;
    // The items were all passed over in the stream, one after the other, so this sum, and the
    // buffer made from it, can't exceed the size of the data.
    for (std::size_t i = first; i < items.size(); ++i)
        total += items[i].length;
    std::vector<std::uint8_t> table, data;
    std::vector<std::size_t> starts; // of each fragment in data, and the end
    try {
        table.resize(tableFirst ? items[0].length : 0);
        data.resize(std::size_t(total));
        starts.reserve(fragments + 1);
    } catch (const std::bad_alloc&) {
        DicomLog("%s - memory error (0)", name);
        return false;
    }
    // Fragments of 100 and 60 bytes give starts of 0, 100 and 160. The extra last entry lets
    // fragment i be the range from starts[i] to starts[i + 1] without a special case.
    std::size_t filled = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool isTable = i < first;
        if (!m_stream->Seek(items[i].position + 8)
            || !m_stream->Read(isTable ? table.data() : data.data() + filled, items[i].length)) {
            DicomLog("%s - read error (3)", name);
            return false;
        }
        if (!isTable) {
            starts.push_back(filled);
            filled += items[i].length;
        }
    }
    starts.push_back(filled);
    if (!m_stream->Seek(end)) {
        DicomLog("%s - read error (4) ", name);
        return false;
    }

    const std::size_t count = numberOfFrames;
    std::vector<std::size_t> firsts; // the first fragment of each frame, and the count at the end
    // With any other number of entries, the empty table included, the offsets are ignored and the
    // frames are found from the fragments alone.
    const std::size_t entries = table.size() / 4;
    if (count > 0 && entries == count) {
        // Offsets count from the first fragment's tag.
        const std::uint64_t base = items[first].position;
        // The fragment index only moves forward, so offsets must ascend. Each must hit an item's
        // tag exactly and the first must hit the first fragment: three fragments of 1000 bytes
        // start at 0, 1008 and 2016. One miss discards the whole table and the rules below take
        // over.
        for (std::size_t k = 0, i = first; k < entries; ++k) {
            const std::uint64_t offset = Math::LoadLittleEndian32(table.data() + 4 * k);
            while (i < items.size() && items[i].position - base < offset)
                ++i;
            if (i == items.size() || items[i].position - base != offset || (k == 0 && i != first)) {
                firsts.clear();
                break;
            }
            firsts.push_back(i - first);
        }
    }
    // Tested before the fragment count, so that a single frame takes all its fragments however
    // many there are.
    if (firsts.empty() && count == 1) {
        firsts.push_back(0);
    } else if (firsts.empty() && count == fragments) {
        for (std::size_t i = 0; i < fragments; ++i)
            firsts.push_back(i);
    } else if (firsts.empty()) {
        // With three fragments of which the second and third end an image, the frames open at
        // fragments 0 and 2; the first frame then spans two fragments.
        bool opened = false;
        for (std::size_t i = 0; i < fragments; ++i) {
            if (!opened)
                firsts.push_back(i);
            opened = !EndsImage(data.data() + starts[i], starts[i + 1] - starts[i]);
        }
    }
    // Frames found must equal frames claimed, since the decoding loop indexes by the claimed
    // count. A claimed count of 0 is refused here, unlike in the native reader.
    if (firsts.size() != count || count == 0) {
        DicomLog("%s - number of frames are not valid! ", name);
        return Refuse(PixelReason("the header gives %1 frame(s), the compressed pixel data holds %2")
                          .arg(count)
                          .arg(firsts.size())
                          .toStdString());
    }
    // Closes the last frame's range. It may be added only after the comparison above, which would
    // otherwise count it as a frame.
    firsts.push_back(fragments);
    try {
        frames.resize(count);
    } catch (const std::bad_alloc&) {
        DicomLog("%s - memory error(2)", name);
        return false;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t from = starts[firsts[k]];
        LosslessJpegDecoder decoder;
        // The decoder is given a pointer into data, which stays unchanged and outlives each
        // decoder of this loop.
        decoder.SetData(data.data() + from, starts[firsts[k + 1]] - from);
        decoder.SetExpectedSize(columns, rows);
        if (!decoder.Decode()) {
            // One bad frame drops those already decoded, so a failure leaves no partial series of
            // frames.
            frames.clear();
            return Refuse(PixelReason("frame %1 of %2 is no lossless JPEG image of %3 x %4")
                              .arg(k + 1)
                              .arg(count)
                              .arg(columns)
                              .arg(rows)
                              .toStdString());
        }
        frames[k].samples = decoder.TakeSamples();
    }
    return true;
}

// Expands run lengths and deltas in a single pass into exactly one frame, whatever the frame count
// says. It adds 8000H itself, so its result must not go through the shift in ReadPixelData as
// well.
bool DicomLoader::ReadRLECompressedPixelData(std::uint64_t length)
{
    frames.clear();
    if (length == kUndefinedLength || length > m_stream->GetRemaining()) {
        DicomLog("DicomLoader::ReadRLECompressedPixelData - read error (0)");
        return false;
    }
    std::vector<std::uint8_t> input;
    try {
        input.resize(std::size_t(length));
    } catch (const std::bad_alloc&) {
        DicomLog("DicomLoader::ReadRLECompressedPixelData - memory error (0) size: %d", int(length));
        return false;
    }
    if (!m_stream->Read(input.data(), input.size())) {
        DicomLog("DicomLoader::ReadRLECompressedPixelData - read error (0)");
        return false;
    }
    // The size test below can't reject a valid image: a run of three input bytes yields at most
    // 256 bytes and a sample uses at least one of them, fewer than 128 samples per input byte.
    const std::size_t expected = std::size_t(rows) * columns;
    std::vector<std::uint16_t> samples;
    // One input byte stands for at most 256 bytes, so a larger image cannot be in the value.
    if (expected > input.size() * 128) {
        DicomLog("DicomLoader::ReadRLECompressedPixelData wrong data size. Should be %d and it is %d",
            int(expected), 0);
        return false;
    }
    try {
        // Reserved once for the full image; the loop below stops storing at that count, so its
        // push_back doesn't have to allocate outside this try.
        samples.reserve(expected);
    } catch (const std::bad_alloc&) {
        DicomLog("DicomLoader::ReadRLECompressedPixelData - memory error (1) size: %d", int(expected));
        return false;
    }
    // The run-length bytes feed the delta pass one at a time; samples past the expected count are
    // only counted, so a hostile run cannot grow the buffer.
    std::size_t position = 0;
    int runLeft = 0;
    std::uint8_t runValue = 0;
    // Gives the next byte after run-length expansion, or false at the end of the input. Run state
    // lives outside the call, so one run may spread over several samples or the parts of an
    // absolute value.
    auto nextByte = [&](std::uint8_t& out) {
        if (runLeft > 0) {
            --runLeft;
            out = runValue;
            return true;
        }
        if (position >= input.size())
            return false;
        // A5 n v yields v n + 1 times: A5 03 07 gives 07 four times, the first at once and three
        // through runLeft. A single A5 as data can be written A5 00 A5. With fewer than two bytes
        // after it, A5 is taken as itself.
        if (input[position] == 0xA5 && position + 2 < input.size()) {
            runLeft = input[position + 1];
            runValue = input[position + 2];
            position += 3;
            out = runValue;
            return true;
        }
        out = input[position++];
        return true;
    };
    std::uint16_t running = 0;
    std::size_t produced = 0;
    std::uint8_t byte = 0;
    while (nextByte(byte)) {
        // 5A sets the value outright, low byte first: 5A 34 12 gives 1234H. Other bytes are signed
        // steps from the previous sample, so FF lowers it by 1; the sum wraps at 16 bits. If the
        // input ends inside an absolute value, no sample is made.
        if (byte == 0x5A) {
            std::uint8_t low = 0, high = 0;
            if (!nextByte(low) || !nextByte(high))
                break;
            running = std::uint16_t(high * 256 + low);
        } else {
            running = std::uint16_t(running + std::int8_t(byte));
        }
        if (samples.size() < expected)
            samples.push_back(running);
        ++produced;
    }
    // An odd last sample is dropped.
    const std::size_t count = produced - produced % 2;
    if (count != expected) {
        DicomLog("DicomLoader::ReadRLECompressedPixelData wrong data size. Should be %d and it is %d",
            int(expected), int(count));
        return false;
    }
    for (std::uint16_t& sample : samples)
        sample = std::uint16_t(sample + 0x8000);
    frames.emplace_back();
    frames.back().samples = std::move(samples);
    return true;
}

} // namespace Zelk::Layers
