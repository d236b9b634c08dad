#include "support/ReadFile.h"

#include "DicomTestSupport.h"

#include "zelk/layers/DicomLoader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

using Zelk::Layers::DicomLoader;
using namespace ZelkTest;
using ZelkTest::ReadAll;

namespace {

float Decimal(const QString& text, int index)
{
    return text.section('\\', index, index).toFloat();
}

} // namespace

// Geometry and samples of real files against what DCMTK reads from them.
TEST(DicomLoader, RealFilesMatchDcmtk)
{
    TempDir scratch;
    for (const char* name : { "CT_small.dcm", "MR_small.dcm", "MR_small_implicit.dcm" }) {
        SCOPED_TRACE(name);
        const QString path = PydicomFile(name);
        ASSERT_FALSE(path.isEmpty());
        DicomLoader reader;
        ASSERT_TRUE(reader.LoadFile(ToWide(path), false));
        EXPECT_EQ(reader.rows, DcmdumpValue(path, "0028,0010").toUShort());
        EXPECT_EQ(reader.columns, DcmdumpValue(path, "0028,0011").toUShort());
        EXPECT_EQ(reader.pixelRepresentation, DcmdumpValue(path, "0028,0103").toUShort());
        const QString spacing = DcmdumpValue(path, "0028,0030");
        EXPECT_FLOAT_EQ(reader.pixelSpacing[0], Decimal(spacing, 0));
        EXPECT_FLOAT_EQ(reader.pixelSpacing[1], Decimal(spacing, 1));
        const QString position = DcmdumpValue(path, "0020,0032");
        ASSERT_EQ(reader.GetImagePositionCount(), 1u);
        EXPECT_FLOAT_EQ(reader.GetImagePositionX(0), Decimal(position, 0));
        EXPECT_FLOAT_EQ(reader.GetImagePositionY(0), Decimal(position, 1));
        EXPECT_FLOAT_EQ(reader.GetImagePositionZ(0), Decimal(position, 2));
        EXPECT_EQ(reader.seriesInstanceUID, DcmdumpValue(path, "0020,000e").toStdString());
        // The reader keeps the value's trailing pad space; dcmdump drops it.
        EXPECT_EQ(QString::fromStdString(reader.patientName).trimmed(), DcmdumpValue(path, "0010,0010"));

        const std::vector<std::uint16_t> expected = DcmtkSamples(path, scratch);
        ASSERT_EQ(reader.frames.size(), 1u);
        ASSERT_EQ(reader.frames[0].samples.size(), expected.size());
        std::size_t differences = 0;
        for (std::size_t i = 0; i < expected.size(); ++i)
            differences += std::uint16_t(reader.frames[0].samples[i] - 0x8000) != expected[i];
        EXPECT_EQ(differences, 0u);
    }
    DicomLoader ct;
    ASSERT_TRUE(ct.LoadFile(ToWide(PydicomFile("CT_small.dcm")), true));
    EXPECT_EQ(ct.rows, 128);
    EXPECT_EQ(ct.pixelRepresentation, 1);
    EXPECT_FLOAT_EQ(ct.rescaleIntercept, -1024.0f);
    EXPECT_FLOAT_EQ(ct.sliceThickness, 5.0f);
    EXPECT_EQ(ct.studyTime, "072730");
    EXPECT_TRUE(ct.frames.empty());
}

TEST(DicomLoader, BareExplicitDataSet)
{
    const QString path = PydicomFile("ExplVR_LitEndNoMeta.dcm");
    DicomLoader reader;
    ASSERT_TRUE(reader.LoadFile(ToWide(path), true));
    EXPECT_EQ(reader.studyDate, DcmdumpValue(path, "0008,0020").toStdString());
    EXPECT_EQ(reader.studyTime, DcmdumpValue(path, "0008,0030").toStdString());
    EXPECT_EQ(reader.seriesInstanceUID, DcmdumpValue(path, "0020,000e").toStdString());
    EXPECT_EQ(reader.instanceNumber, DcmdumpValue(path, "0020,0013").toInt());
    EXPECT_TRUE(reader.hasInstanceNumber);
    // It has no pixels, so it is no image.
    LogCapture log;
    DicomLoader whole;
    EXPECT_FALSE(whole.LoadFile(ToWide(path), false));
    EXPECT_TRUE(log.Contains("DicomLoader::LoadFile no pixel data in")) << log.Read();
}

// Files the reader parses but must not take, each with the line that says why.
TEST(DicomLoader, RefusedFilesSayWhy)
{
    struct Case {
        const char* name;
        bool headerResult;
        const char* message;
    };
    const Case cases[] = {
        { "MR_small_bigendian.dcm", false, "EXPLICIT_BIG_ENDIAN - found" },
        { "MR_small_RLE.dcm", true, "transfer syntax 1.2.840.10008.1.2.5 " },
        { "MR_small_jpeg_ls_lossless.dcm", true, "transfer syntax 1.2.840.10008.1.2.4.80 " },
        { "image_dfl.dcm", false, "(1.2.840.10008.1.2.1.99)" },
        { "JPEG-lossy.dcm", true, "transfer syntax 1.2.840.10008.1.2.4.51 (JPEG baseline or extended)" },
        { "JPEG2000.dcm", true, "transfer syntax 1.2.840.10008.1.2.4.91 (JPEG 2000)" },
        { "liver_1frame.dcm", true, "ReadRawPixelData - unsupported bit stored (1) for SamplesPerPixel (1)" },
        { "rtdose.dcm", true, "ReadRawPixelData - unsupported bit stored (32) for SamplesPerPixel (1)" },
        { "SC_ybr_full_422_uncompressed.dcm", true, "the photometric interpretation YBR_FULL_422 is not read" },
        { "SC_rgb_jpeg_gdcm.dcm", true, "compressed colour pixels (3 samples per pixel) are not read" },
        { "MR_truncated.dcm", false, "" },
        { "rtplan_truncated.dcm", false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring path = ToWide(PydicomFile(c.name));
        DicomLoader header;
        EXPECT_EQ(header.LoadFile(path, true), c.headerResult);
        LogCapture log;
        DicomLoader whole;
        EXPECT_FALSE(whole.LoadFile(path, false));
        EXPECT_TRUE(whole.frames.empty() || !c.headerResult);
        EXPECT_TRUE(log.Contains(c.message)) << log.Read();
        EXPECT_FALSE(log.Read().empty());
    }
}

TEST(DicomLoader, PrivateAndUnknownSequencesParse)
{
    for (const char* name : { "nested_priv_SQ.dcm", "priv_SQ.dcm", "UN_sequence.dcm" }) {
        SCOPED_TRACE(name);
        DicomLoader reader;
        EXPECT_TRUE(reader.LoadFile(ToWide(PydicomFile(name)), true));
    }
    // Its two-byte pixel value has no image description to go with it.
    LogCapture log;
    DicomLoader nested;
    EXPECT_FALSE(nested.LoadFile(ToWide(PydicomFile("nested_priv_SQ.dcm")), false));
    EXPECT_TRUE(log.Contains("ReadRawPixelData - unsupported SamplesPerPixel (0)")) << log.Read();
    DicomLoader unknown;
    ASSERT_TRUE(unknown.LoadFile(ToWide(PydicomFile("UN_sequence.dcm")), true));
    // The series UID lies three sequences deep inside a UN value of undefined length.
    EXPECT_EQ(unknown.seriesInstanceUID, "1.2.840.113619.2.327.3.185221411.476.1398588726.276");
}

TEST(DicomLoader, NamesAroundTheComma)
{
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    };
    for (const Case& c : { Case { "Doe,John", "Doe", "John" }, Case { "DOE^JOHN", "DOE^JOHN", "" },
             Case { "Doe,", "Doe", "" }, Case { "", "", "" } }) {
        DicomLoader reader;
        reader.patientName = c.name;
        EXPECT_EQ(reader.GetNameBeforeComma(), c.before);
        EXPECT_EQ(reader.GetNameAfterComma(), c.after);
    }
}

// Family and given names of real files, in their declared character sets, and of files DCMTK makes.
TEST(DicomLoader, PatientNamesInTheDeclaredCharacterSet)
{
    TempDir scratch;
    const QString testFiles = QFileInfo(PydicomFile("CT_small.dcm")).path();
    ASSERT_FALSE(testFiles.isEmpty());
    const QString charsets = QDir(testFiles).filePath(QStringLiteral("../charset_files/"));
    const auto made = [&](const char* name, const char* value) {
        const QString dump = scratch.FilePath(QString::fromLatin1(name) + ".txt");
        QFile file(dump);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("(0010,0010) PN [") + value + "]\n");
        file.close();
        const QString path = scratch.FilePath(QString::fromLatin1(name) + ".dcm");
        EXPECT_TRUE(RunTool(QStringLiteral("dump2dcm"), { dump, path }));
        return path;
    };
    const struct {
        QString path;
        const char* declared;
        QString last;
        QString first;
    } rows[] = {
        { QDir(testFiles).filePath("CT_small.dcm"), "ISO_IR 100", "CompressedSamples", "CT1" },
        { charsets + "chrFren.dcm", "ISO_IR 100", QString::fromUtf8("Buc"), QString::fromUtf8("J\xc3\xa9r\xc3\xb4me") },
        { charsets + "chrRuss.dcm", "ISO_IR 144",
            QString::fromUtf8("\xd0\x9b\xd1\x8e\xd0\xba""ce\xd0\xbc\xd0\xb1y""p\xd0\xb3"), QString() },
        { charsets + "chrGerm.dcm", "ISO_IR 100", QString::fromUtf8("\xc3\x84neas"), QString::fromUtf8("R\xc3\xbc""diger") },
        // The alphabetic group only; the ideographic one follows "=".
        { charsets + "chrX1.dcm", "ISO_IR 192", "Wang", "XiaoDong" },
        { made("comma", "alpha,beta"), "", "alpha", "beta" },
        { made("trailing", "alpha,"), "", "alpha", "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        DicomLoader reader;
        ASSERT_TRUE(reader.LoadFile(ToWide(row.path), true));
        EXPECT_EQ(reader.specificCharacterSet, row.declared);
        EXPECT_EQ(QString::fromStdString(reader.GetPatientLastName()), row.last);
        EXPECT_EQ(QString::fromStdString(reader.GetPatientFirstName()), row.first);
    }
}

TEST(DicomLoader, PatientNameWithoutADeclaredCharacterSetIsLatin1)
{
    DicomLoader reader;
    reader.patientName = "M\xfcller^Ren\xe9 ";
    EXPECT_EQ(reader.GetPatientLastName(), "M\xc3\xbcller");
    EXPECT_EQ(reader.GetPatientFirstName(), "Ren\xc3\xa9");
    reader.specificCharacterSet = "ISO_IR 192";
    reader.patientName = "Doe^John^Middle^Dr";
    EXPECT_EQ(reader.GetPatientLastName(), "Doe");
    EXPECT_EQ(reader.GetPatientFirstName(), "John");
}

// The three prefixes of one data set read the same elements.
TEST(DicomLoader, PrefixForms)
{
    const QByteArray file = ReadAll(PydicomFile("MR_small.dcm"));
    ASSERT_EQ(file.mid(128, 4), QByteArray("DICM"));
    const QByteArray bodies[] = { file, file.mid(128), file.mid(132) };
    // The bare form has no meta group, so the data set starts after the group's last element.
    for (const QByteArray& body : bodies) {
        DicomLoader reader;
        EXPECT_TRUE(reader.LoadBuffer(reinterpret_cast<const std::uint8_t*>(body.constData()),
            std::size_t(body.size()), false));
        EXPECT_EQ(reader.rows, 64);
        ASSERT_EQ(reader.frames.size(), 1u);
    }
}

namespace {

// The frames of a file the reader took, without the 8000H it adds.
std::vector<std::uint16_t> ReaderSamples(const DicomLoader& reader)
{
    std::vector<std::uint16_t> samples;
    for (const DicomLoader::Frame& frame : reader.frames)
        for (std::uint16_t sample : frame.samples)
            samples.push_back(std::uint16_t(sample - 0x8000));
    return samples;
}

std::size_t Differences(const std::vector<std::uint16_t>& a, const std::vector<std::uint16_t>& b)
{
    std::size_t count = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        count += a[i] != b[i];
    return count;
}

} // namespace

// Colour files give the first sample of each pixel, whether the samples lie side by side or one
// plane after the other: red for RGB (as dcm2pnm shows it), the luminance for YBR_FULL.
TEST(DicomLoader, ColourFilesGiveTheFirstSampleOfEachPixel)
{
    TempDir scratch;
    const QString lossless = PydicomFile("SC_rgb_jpeg_gdcm.dcm"); // RGB, lossless JPEG
    const QString ybr = PydicomFile("SC_rgb_jpeg_dcmtk.dcm"); // YBR_FULL, baseline JPEG
    ASSERT_TRUE(RunTool("dcmdrle", { PydicomFile("SC_rgb_rle_2frame.dcm"), scratch.FilePath("two.dcm") }));
    struct Case {
        const char* name;
        QStringList make; // the tool and its arguments; the output file is added
        const char* planar;
        const char* photometric;
        std::size_t frames;
    };
    const std::vector<Case> cases = {
        { "by pixel", { "dcmdjpeg", "+px", lossless }, "0", "RGB", 1 },
        { "by plane", { "dcmdjpeg", "+pl", lossless }, "1", "RGB", 1 },
        { "two frames by plane", { "reshape", "planar", scratch.FilePath("two.dcm") }, "1", "RGB", 2 },
        { "luminance by pixel", { "dcmdjpeg", "+cn", "+px", ybr }, "0", "YBR_FULL", 1 },
        { "luminance by plane", { "dcmdjpeg", "+cn", "+pl", ybr }, "1", "YBR_FULL", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = scratch.FilePath(QString::fromLatin1(c.name).replace(' ', '_') + ".dcm");
        const bool made = c.make[0] == "reshape" ? ReshapeDicom(c.make.mid(1) << path)
                                                 : RunTool(c.make[0], c.make.mid(1) << path);
        ASSERT_TRUE(made);
        ASSERT_EQ(DcmdumpValue(path, "0028,0006"), c.planar);
        ASSERT_EQ(DcmdumpValue(path, "0028,0004"), c.photometric);
        DicomLoader reader;
        ASSERT_TRUE(reader.LoadFile(ToWide(path), false));
        EXPECT_EQ(reader.planarConfiguration, QString(c.planar).toUShort());
        ASSERT_EQ(reader.frames.size(), c.frames);
        const std::size_t pixels = std::size_t(reader.rows) * reader.columns;
        std::vector<std::uint16_t> expected;
        if (std::string(c.photometric) == "RGB") {
            for (const std::vector<std::uint8_t>& red : DcmtkRedPlanes(path, scratch))
                expected.insert(expected.end(), red.begin(), red.end());
        } else {
            // dcm2pnm shows YBR as RGB; the stored luminance is every third sample or the first plane.
            const QByteArray stored = DcmtkPixelBytes(path, scratch);
            for (std::size_t i = 0; i < pixels && std::size_t(stored.size()) == 3 * pixels; ++i)
                expected.push_back(std::uint8_t(stored[int(c.planar[0] == '1' ? i : 3 * i)]));
        }
        ASSERT_EQ(expected.size(), pixels * c.frames);
        EXPECT_EQ(Differences(ReaderSamples(reader), expected), 0u);
    }
}

// Pixel data longer than the image attributes ask for is read to their size, as DCMTK does; a value
// shorter than that is refused, saying how many bytes were there and how many were needed.
TEST(DicomLoader, PixelDataIsReadToTheAttributesSize)
{
    TempDir scratch;
    const QString small = PydicomFile("MR_small.dcm");
    const QString frames = scratch.FilePath("frames.dcm");
    ASSERT_TRUE(ReshapeDicom({ "frames", frames, small, small, small }));
    struct Case {
        const char* name;
        QString source;
        int bytes; // added to the pixel data; 0: the file as it is
        std::size_t frames;
        const char* failure; // empty: read
    };
    const std::vector<Case> cases = {
        { "pydicom's padded file", PydicomFile("MR_small_padded.dcm"), 0, 1, "" },
        { "128 bytes more", small, 128, 1, "" },
        { "three frames and 2 bytes more", frames, 2, 3, "" },
        { "2 bytes short", small, -2, 1, "the pixel data holds 8190 bytes, 8192 are needed for 1 frame(s) of 64 x 64" },
        { "three frames, one row short", frames, -128, 3,
            "the pixel data holds 24448 bytes, 24576 are needed for 3 frame(s) of 64 x 64" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString path = c.source;
        if (c.bytes != 0) {
            path = scratch.FilePath(QString::fromLatin1(c.name).replace(' ', '_') + ".dcm");
            ASSERT_TRUE(ReshapeDicom({ "pad", c.source, path, QString::number(c.bytes) }));
        }
        LogCapture log;
        DicomLoader reader;
        const bool read = reader.LoadFile(ToWide(path), false);
        if (*c.failure) {
            EXPECT_FALSE(read);
            EXPECT_EQ(reader.failure, c.failure);
            EXPECT_TRUE(log.Contains(c.failure)) << log.Read();
            continue;
        }
        ASSERT_TRUE(read) << log.Read();
        ASSERT_EQ(reader.frames.size(), c.frames);
        const std::vector<std::uint16_t> expected = DcmtkSamples(path, scratch);
        ASSERT_EQ(expected.size(), 64u * 64u * c.frames);
        EXPECT_EQ(Differences(ReaderSamples(reader), expected), 0u);
    }
}

// A lossless frame may be split over several fragments: the offset table, or without it the
// fragment that ends the JPEG image, tells where each frame ends.
TEST(DicomLoader, LosslessFramesOverSeveralFragments)
{
    TempDir scratch;
    const QString small = PydicomFile("MR_small.dcm");
    const QString frames = scratch.FilePath("frames.dcm");
    ASSERT_TRUE(ReshapeDicom({ "frames", frames, small, small, small }));
    struct Case {
        const char* name;
        QString source;
        QStringList options;
        std::size_t frames;
        int items; // fragments and the offset table
    };
    const std::vector<Case> cases = {
        { "one frame in 1 KB fragments", small, { "+fs", "1" }, 1, 6 },
        { "one frame in 1 KB fragments, no offsets", small, { "+fs", "1", "-ot" }, 1, 6 },
        { "three frames in 1 KB fragments", frames, { "+fs", "1" }, 3, 16 },
        { "three frames in 1 KB fragments, no offsets", frames, { "+fs", "1", "-ot" }, 3, 16 },
        { "three frames in one fragment each, no offsets", frames, { "-ot" }, 3, 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = scratch.FilePath(QString::fromLatin1(c.name).replace(' ', '_') + ".dcm");
        ASSERT_TRUE(RunTool("dcmcjpeg", QStringList { "+e1" } + c.options + QStringList { c.source, path }));
        ASSERT_EQ(DcmdumpItemCount(path), c.items);
        LogCapture log;
        DicomLoader reader;
        ASSERT_TRUE(reader.LoadFile(ToWide(path), false)) << log.Read();
        ASSERT_EQ(reader.frames.size(), c.frames);
        const std::vector<std::uint16_t> expected = DcmtkSamples(path, scratch);
        ASSERT_EQ(expected.size(), 64u * 64u * c.frames);
        EXPECT_EQ(Differences(ReaderSamples(reader), expected), 0u);
    }
    // A frame count the fragments do not bear out is refused, with both counts.
    const QString three = scratch.FilePath("three.dcm");
    ASSERT_TRUE(RunTool("dcmcjpeg", { "+e1", "+fs", "1", "-ot", frames, three }));
    ASSERT_TRUE(RunTool("dcmodify", { "-nb", "-m", "(0028,0008)=2", three }));
    LogCapture log;
    DicomLoader reader;
    EXPECT_FALSE(reader.LoadFile(ToWide(three), false));
    EXPECT_EQ(reader.failure, "the header gives 2 frame(s), the compressed pixel data holds 3");
    EXPECT_TRUE(log.Contains(reader.failure)) << log.Read();
}
