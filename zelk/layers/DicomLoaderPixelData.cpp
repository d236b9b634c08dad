// The pixel readers of DicomLoader: native samples, encapsulated lossless JPEG and the private
// run-length and delta compression, each leaving 16-bit frames with 8000H added.
#include "zelk/layers/DicomLoader.h"

#include "zelk/layers/DicomStream.h"
#include "zelk/layers/LosslessJpegDecoder.h"
#include "zelk/layers/DicomLog.h"

#include <new>

namespace Zelk::Layers {

namespace {

constexpr std::uint32_t kUndefinedLength = 0xFFFFFFFFu;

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

bool DicomLoader::ReadPixelData(std::uint64_t length)
{
    frames.clear();
    const int samples = samplesPerPixel;
    const int bits = bitsStored;
    bool ok = false;
    if (pixelEncoding >= 2) {
        DicomLog("DicomLoader::ReadPixelData pixel data of transfer syntax %s (%s) is not decoded",
            transferSyntaxUID.c_str(), DescribeSyntax(pixelEncoding));
        return false;
    }
    if (samples != 1 && pixelEncoding != 0) {
        DicomLog("DicomLoader::ReadPixelData unsupported samples per pixel (%d) and dicom type", samples);
        return false;
    }
    if (pixelEncoding == 0) {
        ok = ReadRawPixelData(length);
    } else if (length == kUndefinedLength && bits >= 1 && bits <= 16) {
        ok = ReadJPEGLosslessFirstOrderReadDataAsSequence();
    } else {
        DicomLog("DicomLoader::ReadPixelData lossless JPEG needs encapsulated data of 1 to 16 bits (%d)", bits);
        return false;
    }
    if (!ok)
        return false;
    for (Frame& frame : frames)
        for (std::uint16_t& sample : frame.samples)
            sample = std::uint16_t(sample + 0x8000);
    return true;
}

bool DicomLoader::ReadRawPixelData(std::uint64_t length)
{
    const int samples = samplesPerPixel;
    const int bits = bitsStored;
    const bool bytes = bits >= 1 && bits <= 8 && (bitsAllocated == 8 || (bitsAllocated == 0 && bits == 8));
    const bool words = bits >= 9 && bits <= 16 && (bitsAllocated == 16 || bitsAllocated == 0);
    if (samples != 1 && samples != 3) {
        DicomLog("ReadRawPixelData - unsupported SamplesPerPixel (%d)", samples);
        return false;
    }
    if ((samples == 1 && !bytes && !words) || (samples == 3 && !bytes)) {
        DicomLog("ReadRawPixelData - unsupported bit stored (%d) for SamplesPerPixel (%d)", bits, samples);
        return false;
    }
    if (length == kUndefinedLength || length > m_stream->GetRemaining()) {
        DicomLog(words ? "ReadRawPixelData - read error (1)" : "ReadRawPixelData - read error (0)");
        return false;
    }
    std::vector<std::uint16_t> buffer;
    if (words) {
        try {
            buffer.resize(std::size_t((length + 1) / 2));
        } catch (const std::bad_alloc&) {
            DicomLog("ReadRawPixelData - memory error (2)");
            return false;
        }
        if (!m_stream->Read(buffer.data(), std::size_t(length))) {
            DicomLog("ReadRawPixelData - read error (1)");
            return false;
        }
        buffer.resize(std::size_t(length / 2));
    } else {
        std::vector<std::uint8_t> raw;
        try {
            raw.resize(std::size_t(length));
        } catch (const std::bad_alloc&) {
            DicomLog("ReadRawPixelData - memory error (0)");
            return false;
        }
        if (!m_stream->Read(raw.data(), raw.size())) {
            DicomLog("ReadRawPixelData - read error (0)");
            return false;
        }
        const std::size_t step = std::size_t(samples);
        try {
            buffer.resize(raw.size() / step);
        } catch (const std::bad_alloc&) {
            DicomLog("ReadRawPixelData - memory error (1)");
            return false;
        }
        for (std::size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = raw[i * step];
        bitsStored = 16;
    }
    if (numberOfFrames < 2) {
        frames.emplace_back();
        frames.back().samples = std::move(buffer);
    } else {
        DivideBufferOnFrames(buffer);
    }
    return true;
}

void DicomLoader::DivideBufferOnFrames(std::vector<std::uint16_t>& samples)
{
    const std::size_t count = numberOfFrames;
    if (count == 0)
        return;
    const std::size_t each = samples.size() / count;
    for (std::size_t k = 0; k < count; ++k) {
        try {
            Frame frame;
            frame.samples.assign(samples.begin() + std::ptrdiff_t(k * each),
                samples.begin() + std::ptrdiff_t((k + 1) * each));
            frames.push_back(std::move(frame));
        } catch (const std::bad_alloc&) {
            DicomLog("DivideBufferOnFrames - memory error");
            break;
        }
    }
    std::vector<std::uint16_t>().swap(samples);
}

bool DicomLoader::ReadJPEGLosslessFirstOrderReadDataAsSequence()
{
    bool anyDecoded = false;
    for (;;) {
        std::uint16_t group = 0, number = 0;
        if (!m_stream->ReadU16(group)) {
            DicomLog("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (0) ");
            return false;
        }
        if (!m_stream->ReadU16(number)) {
            DicomLog("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (1) ");
            return false;
        }
        if (group != 0xFFFE)
            continue;
        if (number == 0xE000) {
            std::uint32_t length = 0;
            if (!m_stream->ReadU32(length)) {
                DicomLog("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (2) ");
                return false;
            }
            if (length > m_stream->GetRemaining()) {
                DicomLog("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (3)");
                return false;
            }
            std::vector<std::uint8_t> fragment;
            try {
                fragment.resize(length);
            } catch (const std::bad_alloc&) {
                DicomLog("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error (0)");
                return false;
            }
            if (!m_stream->Read(fragment.data(), fragment.size())) {
                DicomLog("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (3)");
                return false;
            }
            LosslessJpegDecoder decoder;
            decoder.SetData(fragment.data(), fragment.size());
            decoder.SetExpectedSize(columns, rows);
            if (!decoder.Decode())
                continue; // the offset table, or a fragment that is no whole image
            if (frames.size() >= numberOfFrames) {
                DicomLog("ReadJPEGLosslessFirstOrderReadDataAsSequence() - number of frames are not valid! ");
                return false;
            }
            try {
                frames.emplace_back();
            } catch (const std::bad_alloc&) {
                DicomLog("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error(2)");
                return false;
            }
            frames.back().samples = decoder.TakeSamples();
            anyDecoded = true;
        } else if (number == 0xE0DD) {
            if (frames.size() != numberOfFrames) {
                DicomLog("ReadJPEGLosslessFirstOrderReadDataAsSequence() - number of frames are not valid! ");
                return false;
            }
            std::uint32_t length = 0;
            if (!m_stream->ReadU32(length)) {
                DicomLog("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (4) ");
                return false;
            }
            if (length != 0) {
                DicomLog("ReadJPEGLosslessFirstOrderReadDataAsSequence() - not valid end of sequence");
                return false;
            }
            if (!anyDecoded) {
                DicomLog("ReadJPEGLosslessFirstOrderReadDataAsSequence() - can`t decode any jpeg");
                return false;
            }
            // 8-bit images are widened like native ones.
            if (bitsStored <= 8)
                bitsStored = 16;
            return true;
        }
    }
}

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
    const std::size_t expected = std::size_t(rows) * columns;
    std::vector<std::uint16_t> samples;
    // One input byte stands for at most 256 bytes, so a larger image cannot be in the value.
    if (expected > input.size() * 128) {
        DicomLog("DicomLoader::ReadRLECompressedPixelData wrong data size. Should be %d and it is %d",
            int(expected), 0);
        return false;
    }
    try {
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
    auto nextByte = [&](std::uint8_t& out) {
        if (runLeft > 0) {
            --runLeft;
            out = runValue;
            return true;
        }
        if (position >= input.size())
            return false;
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
