#include "support/ReadFile.h"

#include "DicomTestSupport.h"

#include "zelk/layers/DicomLoader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <atomic>
#include <cstdlib>
#include <new>

using Zelk::Layers::DicomLoader;
using namespace ZelkTest;
using ZelkTest::ReadAll;

// The largest single allocation made while tracking is on, to show that no length read from a file
// allocates more than the file holds.
namespace {
std::atomic<bool> g_tracking { false };
std::atomic<std::size_t> g_largest { 0 };

void* Allocate(std::size_t size)
{
    if (g_tracking.load(std::memory_order_relaxed) && size > g_largest.load(std::memory_order_relaxed))
        g_largest = size;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace {

// The decoder's four Huffman tables are allocated whatever the file holds.
constexpr std::size_t kFixedOverhead = 8192;

// Loads the bytes and reports the largest allocation the reader made.
bool LoadTracked(const QByteArray& bytes, std::size_t& largest)
{
    DicomLoader reader;
    g_largest = 0;
    g_tracking = true;
    const bool result
        = reader.LoadBuffer(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()), false);
    g_tracking = false;
    largest = g_largest;
    return result;
}

void AppendU16(QByteArray& out, std::uint16_t value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void AppendU32(QByteArray& out, std::uint32_t value)
{
    AppendU16(out, std::uint16_t(value & 0xFFFF));
    AppendU16(out, std::uint16_t(value >> 16));
}

// An explicit-VR element with a 16-bit length.
void AppendShort(QByteArray& out, std::uint16_t group, std::uint16_t element, const char* vr, const QByteArray& value)
{
    AppendU16(out, group);
    AppendU16(out, element);
    out.append(vr, 2);
    AppendU16(out, std::uint16_t(value.size()));
    out.append(value);
}

// A file with "DICM" at offset 0, its transfer syntax, the image description and then the body.
QByteArray MakeFile(const char* syntax, const QByteArray& body)
{
    QByteArray out("DICM");
    QByteArray uid(syntax);
    if (uid.size() % 2)
        uid.append('\0');
    AppendShort(out, 0x0002, 0x0010, "UI", uid);
    QByteArray word;
    AppendU16(word, 4);
    AppendShort(out, 0x0028, 0x0010, "US", word);
    AppendShort(out, 0x0028, 0x0011, "US", word);
    word.clear();
    AppendU16(word, 1);
    AppendShort(out, 0x0028, 0x0002, "US", word);
    word.clear();
    AppendU16(word, 16);
    AppendShort(out, 0x0028, 0x0101, "US", word);
    return out + body;
}

} // namespace

TEST(DicomHostileInput, EveryTruncationFailsCleanly)
{
    TempDir scratch;
    ASSERT_TRUE(MakeDicomFiles(QStringLiteral(R"([{"path":"%1","rows":9,"columns":11,"bits":12,"noise":200}])")
                                   .arg(scratch.FilePath("small.dcm"))
                                   .toUtf8(),
        scratch));
    ASSERT_TRUE(RunTool("dcmcjpeg", { "+el", "+sv", "6", scratch.FilePath("small.dcm"), scratch.FilePath("jpeg.dcm") }));
    // Two frames placed by the per-frame groups, whose sequences have defined lengths.
    ASSERT_TRUE(MakeDicomFiles(QStringLiteral(R"([{"path":"%1","rows":3,"columns":4,"position":[0,0,0]}])")
                                   .arg(scratch.FilePath("placed.dcm"))
                                   .toUtf8(),
        scratch));
    ASSERT_TRUE(ReshapeDicom({ "slices", scratch.FilePath("placed.dcm"), scratch.Path(), "1\\0\\0\\0\\1\\0", "0", "5" }));
    ASSERT_TRUE(ReshapeDicom({ "enhanced", scratch.FilePath("enhanced.dcm"), scratch.FilePath("s0.dcm"), scratch.FilePath("s1.dcm") }));
    // And a rescale in the shared groups and one in the second frame's.
    ASSERT_TRUE(ReshapeDicom({ "rescale", scratch.Path(), "1", "-7", "2", "-5" }));
    ASSERT_TRUE(ReshapeDicom({ "enhanced", "--mixed", scratch.FilePath("rescaled.dcm"), scratch.FilePath("s0.dcm"),
        scratch.FilePath("s1.dcm") }));
    for (const QString& path : { PydicomFile("MR_small.dcm"), scratch.FilePath("jpeg.dcm"), scratch.FilePath("enhanced.dcm"),
             scratch.FilePath("rescaled.dcm") }) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray whole = ReadAll(path);
        std::size_t largest = 0;
        ASSERT_TRUE(LoadTracked(whole, largest));
        // A cut anywhere in the trailing padding leaves the image whole: nothing after the pixel data is read.
        const int padding = whole.indexOf(QByteArray("\xFC\xFF\xFC\xFF", 4));
        for (int size = 0; size < whole.size(); ++size) {
            const QByteArray cut = whole.left(size);
            ASSERT_EQ(LoadTracked(cut, largest), padding >= 0 && size >= padding) << size;
            // The reader's own buffers stay within the file's bytes.
            ASSERT_LE(largest, std::size_t(size) + kFixedOverhead) << size;
        }
    }
}

TEST(DicomHostileInput, HostileLengthsAndStreams)
{
    TempDir scratch;
    ASSERT_TRUE(MakeDicomFiles(QStringLiteral(R"([{"path":"%1","rows":9,"columns":11,"bits":12,"noise":200}])")
                                   .arg(scratch.FilePath("small.dcm"))
                                   .toUtf8(),
        scratch));
    ASSERT_TRUE(RunTool("dcmcjpeg", { "+el", "+sv", "1", scratch.FilePath("small.dcm"), scratch.FilePath("jpeg.dcm") }));
    const QByteArray jpeg = ReadAll(scratch.FilePath("jpeg.dcm"));
    const int soi = jpeg.indexOf(QByteArray("\xFF\xD8", 2));
    const int sof = jpeg.indexOf(QByteArray("\xFF\xC3", 2), soi);
    const int dht = jpeg.indexOf(QByteArray("\xFF\xC4", 2), soi);
    const int sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2), soi);
    ASSERT_TRUE(soi > 0 && sof > 0 && dht > 0 && sos > 0);
    auto patchedFrom = [&](QByteArray out, int offset, std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t byte : bytes)
            out[offset++] = char(byte);
        return out;
    };
    auto patched = [&](int offset, std::initializer_list<std::uint8_t> bytes) {
        QByteArray out = jpeg;
        for (std::uint8_t byte : bytes)
            out[offset++] = char(byte);
        return out;
    };

    QByteArray textUndefined;
    AppendU16(textUndefined, 0x0010);
    AppendU16(textUndefined, 0x0010);
    textUndefined.append("OB", 2);
    AppendU16(textUndefined, 0);
    AppendU32(textUndefined, 0xFFFFFFFFu);
    textUndefined.append("Doe^John");
    QByteArray implicitText;
    AppendU16(implicitText, 0x0010);
    AppendU16(implicitText, 0x0010);
    AppendU32(implicitText, 0xFFFFFFFFu);
    implicitText.append("Doe^John");
    QByteArray bigSequence;
    AppendU16(bigSequence, 0x0008);
    AppendU16(bigSequence, 0x1115);
    bigSequence.append("SQ", 2);
    AppendU16(bigSequence, 0);
    AppendU32(bigSequence, 0x80000000u);
    bigSequence.append(QByteArray(64, '\0'));
    QByteArray deep;
    for (int i = 0; i < 10000; ++i) {
        AppendU16(deep, 0x0009);
        AppendU16(deep, 0x1010);
        deep.append("SQ", 2);
        AppendU16(deep, 0);
        AppendU32(deep, 0xFFFFFFFFu);
        AppendU16(deep, 0xFFFE);
        AppendU16(deep, 0xE000);
        AppendU32(deep, 0xFFFFFFFFu);
    }

    // Native words under a lossless syntax: a value of defined length, no fragments.
    QByteArray plainWords;
    AppendU16(plainWords, 0x7FE0);
    AppendU16(plainWords, 0x0010);
    plainWords.append("OW", 2);
    AppendU16(plainWords, 0);
    AppendU32(plainWords, 32);
    plainWords.append(QByteArray(32, '\x11'));

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        { "lossless syntax, pixels not encapsulated", MakeFile("1.2.840.10008.1.2.4.70", plainWords),
            "lossless JPEG pixel data that is not encapsulated is not read" },
        { "text of undefined length", MakeFile("1.2.840.10008.1.2.1", textUndefined), "ReadStringData - undefined length" },
        { "implicit text of FFFFFFFF", MakeFile("1.2.840.10008.1.2", implicitText), "" },
        { "2 GB sequence", MakeFile("1.2.840.10008.1.2.1", bigSequence), "ReadDataSequence - length beyond" },
        { "sequences nested 10000 deep", MakeFile("1.2.840.10008.1.2.1", deep), "nested too deep" },
        { "fragment longer than the file", patched(soi - 4, { 0xF0, 0xFF, 0xFF, 0x7F }),
            "ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (3)" },
        { "X differs from the columns", patched(sof + 7, { 0x00, 0x0C }), "is no lossless JPEG image of 11 x 9" },
        { "Y differs from the rows", patched(sof + 5, { 0x00, 0x08 }), "is no lossless JPEG image of 11 x 9" },
        { "precision 17", patched(sof + 4, { 17 }), "is no lossless JPEG image of 11 x 9" },
        { "point transform of the precision", patchedFrom(patched(sof + 4, { 8 }), sos + 9, { 9 }), "is no lossless JPEG image of 11 x 9" },
        { "table id 5", patched(dht + 4, { 0x05 }), "is no lossless JPEG image of 11 x 9" },
        { "restart interval", patched(sof, { 0xFF, 0xDD }), "Decode() - unsoported StartOfFrame type " },
        { "stream runs out", patched(sos + 14, { 0xFF, 0xD9 }), "is no lossless JPEG image of 11 x 9" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        std::size_t largest = 0;
        EXPECT_FALSE(LoadTracked(c.bytes, largest));
        EXPECT_LE(largest, std::size_t(c.bytes.size()) + kFixedOverhead);
        EXPECT_TRUE(log.Contains(c.message)) << log.Read();
        EXPECT_FALSE(log.Read().empty());
    }
    std::size_t largest = 0;
    EXPECT_TRUE(LoadTracked(jpeg, largest));
}

// The files the fuzzer starts from, each read within its bytes; with ZELK_FUZZ_SEEDS set they also
// go to its "dicom" subfolder. Real files of every kind the reader takes or refuses by its pixels.
TEST(DicomFuzzSeeds, RealFilesReadWithinTheirBytes)
{
    TempDir scratch;
    const QString small = PydicomFile("MR_small.dcm");
    const QString frames = scratch.FilePath("frames.dcm");
    ASSERT_TRUE(ReshapeDicom({ "frames", frames, small, small }));
    ASSERT_TRUE(ReshapeDicom({ "planar", PydicomFile("SC_rgb_small_odd.dcm"), scratch.FilePath("planar.dcm") }));
    ASSERT_TRUE(RunTool("dcmcjpeg", { "+e1", "+fs", "1", small, scratch.FilePath("fragments.dcm") }));
    ASSERT_TRUE(RunTool("dcmcjpeg", { "+e1", "+fs", "1", "-ot", frames, scratch.FilePath("frames-jpeg.dcm") }));
    // Enhanced files: functional groups of defined lengths, and of undefined lengths in implicit VR.
    ASSERT_TRUE(ReshapeDicom({ "slices", small, scratch.Path(), "1\\0\\0\\0\\1\\0", "0", "5" }));
    ASSERT_TRUE(ReshapeDicom({ "enhanced", scratch.FilePath("enhanced.dcm"), scratch.FilePath("s1.dcm"),
        scratch.FilePath("s0.dcm") }));
    ASSERT_TRUE(RunTool("dcmconv", { "-e", "+ti", scratch.FilePath("enhanced.dcm"), scratch.FilePath("enhanced-implicit.dcm") }));
    // Rescale in the shared groups and in a frame's own, in both encodings.
    ASSERT_TRUE(ReshapeDicom({ "rescale", scratch.Path(), "1", "-100", "2", "-1000" }));
    ASSERT_TRUE(ReshapeDicom({ "enhanced", "--mixed", scratch.FilePath("rescaled.dcm"), scratch.FilePath("s0.dcm"),
        scratch.FilePath("s1.dcm") }));
    ASSERT_TRUE(RunTool("dcmconv", { "-e", "+ti", scratch.FilePath("rescaled.dcm"), scratch.FilePath("rescaled-implicit.dcm") }));
    // Frames without their Plane Position and frames each with its own orientation, one turned; a
    // scout; a slice without its position and one whose rescale slope is 0.
    ASSERT_TRUE(ReshapeDicom({ "planes", scratch.FilePath("enhanced.dcm"), scratch.FilePath("unplaced.dcm"), "--unplace", "1" }));
    ASSERT_TRUE(ReshapeDicom({ "planes", scratch.FilePath("enhanced.dcm"), scratch.FilePath("tilted.dcm"), "--tilt", "0" }));
    ASSERT_TRUE(RunTool("dcmconv", { "-e", "+ti", scratch.FilePath("tilted.dcm"), scratch.FilePath("tilted-implicit.dcm") }));
    ASSERT_TRUE(ReshapeDicom({ "localizer", scratch.FilePath("s0.dcm"), scratch.FilePath("scout.dcm") }));
    ASSERT_TRUE(ReshapeDicom({ "rescale", scratch.Path(), "0", "-100" }));
    ASSERT_TRUE(ReshapeDicom({ "unplace", scratch.Path(), "1" }));
    const QString paths[] = { small, PydicomFile("MR_small_padded.dcm"), PydicomFile("CT_small.dcm"),
        PydicomFile("SC_rgb_small_odd.dcm"), PydicomFile("SC_ybr_full_422_uncompressed.dcm"),
        scratch.FilePath("planar.dcm"), scratch.FilePath("fragments.dcm"), scratch.FilePath("frames-jpeg.dcm"),
        scratch.FilePath("enhanced.dcm"), scratch.FilePath("enhanced-implicit.dcm"), scratch.FilePath("rescaled.dcm"),
        scratch.FilePath("rescaled-implicit.dcm"), scratch.FilePath("unplaced.dcm"), scratch.FilePath("tilted.dcm"),
        scratch.FilePath("tilted-implicit.dcm"), scratch.FilePath("scout.dcm"), scratch.FilePath("s0.dcm"),
        scratch.FilePath("s1.dcm") };
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/dicom")));
    }
    int index = 0;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = ReadAll(path);
        ASSERT_FALSE(bytes.isEmpty());
        std::size_t largest = 0;
        LoadTracked(bytes, largest);
        EXPECT_LE(largest, std::size_t(bytes.size()) + kFixedOverhead);
        if (!folder.isEmpty()) {
            QFile file(folder + QStringLiteral("/dicom/seed-%1.dcm").arg(index));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        ++index;
    }
}
