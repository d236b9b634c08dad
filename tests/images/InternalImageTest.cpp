/*
 * Loads, saves, scales and crops pictures, using real files that ImageMagick writes once for the
 * whole suite into a shared folder. The general settings belong to the process, so SetUp keeps a
 * copy and TearDown puts it back after each test. Results are checked from two sides: the image
 * decoded in memory, and the saved file as an outside program identifies it. The last test uses
 * hand-built PNG and BMP headers to see that huge declared sizes are turned down before memory is
 * spent on them.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/images/InternalImage.h"
#include "zelk/images/PictureDecoding.h"

#include "support/ImageMagick.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <sys/resource.h>

using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Images::InternalImage;

namespace {

// The length is passed along, so zero bytes inside a picture do not end the copy.
QByteArray Bytes(const InternalImage& picture)
{
    return QByteArray(picture.GetData().data(), int(picture.GetData().size()));
}

// Real picture files of every kind the program takes in, made once by ImageMagick, and the picture
// limits at their defaults around each test.
class InternalImageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new ZelkTest::TempDir;
        const struct {
            const char* name;
            QStringList arguments;
        } files[] = {
            { "wide.jpg", { "-size", "4000x3000", "gradient:red-blue" } },
            { "tall.jpg", { "-size", "1000x3000", "gradient:white-green" } },
            { "square.png", { "-size", "1920x1920", "gradient:yellow-black" } },
            { "indexed.png", { "rose:", "-colors", "16", "-type", "Palette" } },
            { "logo.bmp", { "logo:" } },
            { "rose.tif", { "rose:" } },
            { "rose.jpg", { "rose:" } },
        };
        for (const auto& file : files) {
            // Only the palette file names its format: PNG8 makes ImageMagick write indexed colour,
            // which the colour table test relies on.
            const QString format = QString(file.name) == "indexed.png" ? "PNG8" : "";
            // Failures are only gathered here. SetUp reports them, so each test fails with the
            // reason instead of running on absent files.
            s_errors += ZelkTest::MakePictureFile(file.arguments, s_dir->FilePath(file.name), format);
        }
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_errors.isEmpty()) << s_errors.toStdString();
        m_saved = ApplicationSettings::Instance().GetGeneral();
    }
    void TearDown() override { ApplicationSettings::Instance().ChangeGeneral() = m_saved; }

    static QString File(const char* name) { return s_dir->FilePath(name); }

    static ZelkTest::TempDir* s_dir;
    static QString s_errors;
    Zelk::ApplicationSettings::GeneralValues m_saved;
};

ZelkTest::TempDir* InternalImageTest::s_dir = nullptr;
QString InternalImageTest::s_errors;

} // namespace

TEST_F(InternalImageTest, FilesAreStoredWithinTheLimits)
{
    // The longer side is brought down to 1920 and the other follows: 3000 * 1920 / 4000 is 1440,
    // and 1000 * 1920 / 3000 is 640. A side of exactly 1920 is still within the limit. Pictures
    // that need no scaling keep the file's own bytes; scaled ones are encoded anew.
    const struct {
        const char* file;
        bool doNotCrop;
        QSize stored;
        const char* format; // as identify names it
        bool sameBytes;
    } rows[] = {
        { "wide.jpg", false, { 1920, 1440 }, "JPEG", false },
        { "tall.jpg", false, { 640, 1920 }, "JPEG", false },
        { "square.png", false, { 1920, 1920 }, "PNG", true },
        { "indexed.png", false, { 70, 46 }, "PNG", true },
        { "logo.bmp", false, { 640, 480 }, "BMP", true },
        { "rose.tif", false, { 70, 46 }, "TIFF", true },
        { "wide.jpg", true, { 4000, 3000 }, "JPEG", true },
    };
    ZelkTest::TempDir out;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + (row.doNotCrop ? " with DoNotCropPictures" : ""));
        // Set for each row, since the value stays from the row before, and set ahead of the load,
        // which decides the stored size.
        ApplicationSettings::Instance().ChangeGeneral().doNotCropPictures = row.doNotCrop;
        InternalImage picture(-1);
        ASSERT_TRUE(picture.LoadFromFile(File(row.file), L"name", L"description"));
        EXPECT_EQ(picture.GetName(), L"name");
        EXPECT_EQ(picture.GetDescription(), L"description");
        EXPECT_EQ(Bytes(picture) == ZelkTest::ReadAll(File(row.file)), row.sameBytes);
        const QString saved = out.FilePath(QString("saved_") + row.file);
        ASSERT_TRUE(picture.SaveToFile(saved));
        const ZelkTest::PictureIdentity identity = ZelkTest::IdentifyPicture(saved);
        EXPECT_EQ(identity.size, row.stored);
        EXPECT_EQ(identity.format, row.format);
        ASSERT_NE(picture.GetImage(), nullptr);
        EXPECT_EQ(picture.GetImage()->size(), row.stored);
    }
}

TEST_F(InternalImageTest, IndexedPicturesDecodeWithTheirColourTable)
{
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromFile(File("indexed.png"), L"", L""));
    ASSERT_NE(picture.GetImage(), nullptr);
    EXPECT_EQ(picture.GetImage()->format(), QImage::Format_Indexed8);
}

TEST_F(InternalImageTest, DecodedPicturesAreScaledByTheSwitches)
{
    // The pixels are left unset, as only the size and the encoding are looked at.
    const QImage big = QImage(4000, 3000, QImage::Format_RGB32);
    // With allowScale false the picture keeps its size. doNotCrop spares pictures too, but an
    // X-ray only while doNotApplyForRTG is also true; otherwise it is reduced like the rest.
    const struct {
        const char* name;
        bool doNotCrop, doNotApplyForRTG, allowScale, cephalometry;
        QSize stored;
    } rows[] = {
        { "defaults", false, true, true, false, { 1920, 1440 } },
        { "scaling not allowed", false, true, false, false, { 4000, 3000 } },
        { "no cropping", true, true, true, false, { 4000, 3000 } },
        { "no cropping but an X-ray the switch does not spare", true, false, true, true, { 1920, 1440 } },
        { "no cropping, X-rays spared", true, true, true, true, { 4000, 3000 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto& general = ApplicationSettings::Instance().ChangeGeneral();
        general.doNotCropPictures = row.doNotCrop;
        general.doNotApplyForRTG = row.doNotApplyForRTG;
        InternalImage picture(-1);
        // Set beforehand to show that loading clears the flag, even in the rows that pass
        // cephalometry as true.
        picture.SetCephalogram(true);
        ASSERT_TRUE(picture.LoadFromImage(big, L"n", L"d", row.allowScale, row.cephalometry));
        EXPECT_FALSE(picture.IsCephalogram());
        ASSERT_NE(picture.GetImage(), nullptr);
        EXPECT_EQ(picture.GetImage()->size(), row.stored);
        // A decoded image brings no file bytes to keep, so even the unscaled rows are encoded.
        EXPECT_EQ(Bytes(picture).left(2), QByteArray("\xFF\xD8")) << "stored as JPEG";
    }
}

TEST_F(InternalImageTest, ThumbnailsAre150PixelsHighAndFollowTheBytes)
{
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromFile(File("logo.bmp"), L"", L""));
    // The width follows the height: 640 * 150 / 480 is 200, and for the tall picture, stored as
    // 640 x 1920, it is 50. The pointer has to be fetched again after a load, because the
    // thumbnail is replaced along with the bytes.
    const QImage* thumbnail = picture.GetSmallImageVersion();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->size(), QSize(200, 150));
    EXPECT_EQ(picture.GetSmallImageVersion(), thumbnail) << "made once";

    ASSERT_TRUE(picture.LoadFromFile(File("tall.jpg"), L"", L""));
    ASSERT_NE(picture.GetSmallImageVersion(), nullptr);
    EXPECT_EQ(picture.GetSmallImageVersion()->size(), QSize(50, 150)) << "new bytes, new thumbnail";

    // SetData takes the bytes unchecked; that they are no picture shows only on decoding, as null
    // pointers or a null image.
    picture.SetData(std::string("not a picture"));
    EXPECT_EQ(picture.GetSmallImageVersion(), nullptr);
    EXPECT_EQ(picture.GetImage(), nullptr);
    EXPECT_TRUE(picture.GetCroppedImage(QPoint(0, 0), QPoint(1, 1)).isNull());
}

TEST_F(InternalImageTest, CroppingSpansBothCorners)
{
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromFile(File("logo.bmp"), L"", L""));
    // The corners may come in either order and both belong to the result: 10 - 5 + 1 is 6 wide, 20
    // - 8 + 1 is 13 high.
    const QImage cropped = picture.GetCroppedImage(QPoint(10, 20), QPoint(5, 8));
    EXPECT_EQ(cropped.size(), QSize(6, 13));
    EXPECT_EQ(cropped.pixel(0, 0), picture.GetImage()->pixel(5, 8));
}

TEST_F(InternalImageTest, AFailedLoadKeepsThePictureAsItWas)
{
    ZelkTest::TempDir dir;
    const QByteArray jpeg = ZelkTest::ReadAll(File("rose.jpg"));
    const QString cut = dir.WriteFile("cut.jpg", jpeg.left(jpeg.size() / 2));
    const QString text = dir.WriteFile("text.png", "just words");
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromFile(File("logo.bmp"), L"kept", L"as it was"));
    const QByteArray before = Bytes(picture);
    // No file, a JPEG cut in half, and text under a picture's name. The load has to succeed as a
    // whole before bytes, name or description may change.
    for (const QString& path : { dir.FilePath("missing.jpg"), cut, text }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(picture.LoadFromFile(path, L"other", L"other"));
        EXPECT_EQ(Bytes(picture), before);
        EXPECT_EQ(picture.GetName(), L"kept");
        EXPECT_EQ(picture.GetDescription(), L"as it was");
    }
}

TEST_F(InternalImageTest, ASaveThatFailsLeavesTheTargetAlone)
{
    ZelkTest::TempDir dir;
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromFile(File("rose.jpg"), L"", L""));
    EXPECT_FALSE(picture.SaveToFile(dir.FilePath("no/such/folder/x.jpg")));
    // A save that succeeds replaces the old contents entirely. rose.jpg is small enough to be
    // stored unscaled, so the bytes can be compared with the source file.
    const QString existing = dir.WriteFile("old.jpg", "old bytes");
    ASSERT_TRUE(picture.SaveToFile(existing));
    EXPECT_EQ(ZelkTest::ReadAll(existing), ZelkTest::ReadAll(File("rose.jpg")));
}

namespace {

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        // Without the cast, a byte such as 0x89 could be sign-extended and disturb the upper 24
        // bits.
        crc ^= static_cast<unsigned char>(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void AppendBigEndian(QByteArray& bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xFF));
}

// A PNG whose header, with a valid checksum, declares the size; no pixel data follows.
QByteArray PngHeader(quint32 width, quint32 height)
{
    // The checksum covers the chunk's type and data but not its length, so those are gathered
    // first. The length written below, 13, is 4 + 4 + 5 bytes.
    QByteArray chunk("IHDR");
    AppendBigEndian(chunk, width);
    AppendBigEndian(chunk, height);
    chunk.append("\x08\x02\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendBigEndian(png, 13);
    png.append(chunk);
    AppendBigEndian(png, Crc32(chunk));
    return png;
}

// A BMP whose header declares the size; the pixels are missing.
QByteArray BmpHeader(qint32 width, qint32 height)
{
    QByteArray bmp("BM");
    auto little = [&bmp](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp.append(char((v >> (8 * i)) & 0xFF));
    };
    // The sum is unsigned 32-bit: 20000 x 20000 gives 1,200,000,054, which fits, but much larger
    // sizes would wrap. 54 is the length of the whole header built here.
    little(54 + quint32(width) * quint32(height) * 3u, 4);
    little(0, 4);
    little(54, 4);
    little(40, 4);
    little(quint32(width), 4);
    little(quint32(height), 4);
    little(1, 2);
    little(24, 2);
    for (int i = 0; i < 6; ++i)
        little(0, 4);
    return bmp;
}

// This is a high-water mark that does not fall when memory is freed, so a short-lived large buffer
// still shows. Linux counts it in kilobytes.
long PeakResidentKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

TEST_F(InternalImageTest, HugeHeadersAndCutJpegsAreRefusedWithoutTheMemory)
{
    ZelkTest::TempDir dir;
    // Earlier tests in the same process may have raised the peak already, so only the growth from
    // here on counts.
    const long peakBefore = PeakResidentKilobytes();
    const struct {
        const char* name;
        QByteArray bytes;
    } huge[] = {
        { "png 100000 x 100000", PngHeader(100000, 100000) },
        { "png 20000 x 20000", PngHeader(20000, 20000) },
        { "png 30001 x 10", PngHeader(30001, 10) },
        { "bmp 20000 x 20000", BmpHeader(20000, 20000) },
    };
    for (const auto& row : huge) {
        SCOPED_TRACE(row.name);
        InternalImage picture(-1);
        picture.SetData(row.bytes.toStdString());
        EXPECT_EQ(picture.GetImage(), nullptr);
        EXPECT_EQ(picture.GetAdjustedImage(10, 100, 100), nullptr);
        EXPECT_FALSE(picture.LoadFromFile(dir.WriteFile("huge", row.bytes), L"", L""));
    }
    const QByteArray jpeg = ZelkTest::ReadAll(File("rose.jpg"));
    // Guards the loop below, which would check nothing if the file came back empty.
    ASSERT_GT(jpeg.size(), 100);
    // Each shorter length is tried, from nothing up to one byte missing. The whole file decodes
    // afterwards, so the cut is what caused the refusals.
    for (int length = 0; length < jpeg.size(); ++length) {
        InternalImage picture(-1);
        picture.SetData(jpeg.left(length).toStdString());
        ASSERT_EQ(picture.GetImage(), nullptr) << "cut at " << length;
    }
    InternalImage whole(-1);
    whole.SetData(jpeg.toStdString());
    EXPECT_NE(whole.GetImage(), nullptr);
    // Null results could also come from the missing pixels; this tells whether a buffer was filled
    // first. 20000 x 20000 at three bytes a pixel would take 1.2 GB, against the 64 MiB allowed.
    EXPECT_LT(PeakResidentKilobytes() - peakBefore, 64 * 1024) << "no decoder buffer of the declared size";
}
