#include "support/ReadFile.h"

#include "DicomTestSupport.h"

#include "zelk/layers/DicomLoader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
