// Scanning through the scanner library against its own test and file-reading devices: what the
// programs write must be what scanimage writes for the same device and settings.
#include "programs/older/SaneScanner.h"
#include "programs/older/Scanner.h"
#include "programs/older/ScannerDialogs.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ImageMagick.h"
#include "support/SaneTestDevice.h"
#include "support/TempDir.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Older::SaneScanner::Scan;
using Older::SaneScanner::WriteBitmap;

// Where two pictures first differ, or the empty text when they are the same.
QString FirstDifference(const QImage& a, const QImage& b)
{
    // Sizes go first: the loops below run over the first picture's size and would read outside a
    // smaller second one.
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    // Rows from the top, each from the left, so the pixel reported is the topmost difference. Its
    // values are printed as eight hexadecimal digits, alpha first.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 and %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
    return QString();
}

// scanimage's picture file: 1-bit, 8-bit or big-endian 16-bit gray or colour samples, as RGB32 with
// Qt's own 16-to-8-bit rounding. A line longer than its pixels (the device's padding, which scanimage
// writes along) is cut to them.
QImage ReadPnm(const QByteArray& bytes)
{
    // The words of the header: the kind, the width, the height and, except for P4, the largest
    // sample value. They may be spread over lines in any way, with comment lines between them.
    QList<QByteArray> header;
    int at = 0;
    while (header.size() < 4 && at < bytes.size()) {
        const int end = bytes.indexOf('\n', at);
        if (end < 0)
            return QImage();
        const QByteArray line = bytes.mid(at, end - at);
        // When the loop ends, this is the offset of the first picture byte.
        at = end + 1;
        if (line.startsWith('#'))
            continue;
        for (const QByteArray& word : line.split(' '))
            if (!word.isEmpty())
                header << word;
        // A P4 header has no largest value. Going on for a fourth word would take picture bytes
        // for header text.
        if (header.value(0) == "P4" && header.size() == 3)
            break;
    }
    const QByteArray kind = header.value(0);
    const int width = header.value(1).toInt();
    const int height = header.value(2).toInt();
    // A largest value above 255 means two bytes a sample. For P4 the missing word reads as 0, so
    // it is never wide.
    const bool wide = header.value(3).toInt() > 255;
    const int channels = kind == "P6" ? 3 : 1;
    // Missing or unreadable words give 0 and end here, which also keeps the division below from
    // dividing by zero.
    if (width <= 0 || height <= 0)
        return QImage();
    // The line length comes from the file's size and not from the width, so padding is counted in.
    // Ten lines of 100 colour pixels in 3070 bytes give 307 a line, of which 300 are pixels.
    const int stride = int((bytes.size() - at) / height);
    QImage picture(width, height, kind == "P4" ? QImage::Format_Mono : wide ? QImage::Format_RGBX64 : QImage::Format_RGB32);
    // In P4 a set bit is black, so index 0 is white and index 1 black.
    if (kind == "P4")
        picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uchar*>(bytes.constData()) + at + qsizetype(y) * stride;
        if (kind == "P4") {
            // Eight pixels a byte, rounded up: 101 pixels take 13 bytes. Both sides put the
            // leftmost pixel in the highest bit, so the bytes can be copied as they are.
            std::memcpy(picture.scanLine(y), row, size_t((width + 7) / 8));
            continue;
        }
        for (int x = 0; x < width; ++x) {
            int sample[3];
            for (int c = 0; c < 3; ++c) {
                // For colour, pixel 5 has the samples 15, 16 and 17. For gray, sample 5 is used
                // three times, which gives equal red, green and blue.
                const int index = x * channels + (channels == 3 ? c : 0);
                // The high byte comes first: 0x12 and 0x34 make 0x1234.
                sample[c] = wide ? (row[2 * index] << 8) | row[2 * index + 1] : row[index];
            }
            if (wide)
                reinterpret_cast<QRgba64*>(picture.scanLine(y))[x] = QRgba64::fromRgba64(quint16(sample[0]), quint16(sample[1]), quint16(sample[2]), 65535);
            else
                reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = qRgb(sample[0], sample[1], sample[2]);
        }
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

// A private library configuration naming only the test and the file-reading devices; the test
// device's picture comes from its own configuration file.
class ScannerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ZelkTest::KeepSaneTestDeviceLoaded(); }
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        m_config = m_dir.FilePath(QStringLiteral("sane.d"));
        ASSERT_TRUE(QDir().mkpath(m_config));
        // The names of the drivers that SANE's dll driver may load, one a line.
        WriteConfig(QStringLiteral("dll.conf"), "test\npnm\n");
        SetTestDevice("");
        // Taken before the variable is changed, so that TearDown can put it back.
        m_previous = qgetenv("SANE_CONFIG_DIR");
        qputenv("SANE_CONFIG_DIR", QFile::encodeName(m_config));
        // The chosen source outlives a test. It is cleared before and after each one, so that no
        // test starts with the choice of another.
        Older::Scanner::ForgetSource();
        Zelk::Components::UserDialogs::SetCurrent(&m_dialogs);
    }
    void TearDown() override
    {
        // The fake dialogs are a member of the fixture and go with it, so they must not stay the
        // current ones.
        Zelk::Components::UserDialogs::SetCurrent(nullptr);
        Older::Scanner::ForgetSource();
        qputenv("SANE_CONFIG_DIR", m_previous);
    }
    // Replaces the whole file. A failed assertion leaves only this helper, not the test that
    // called it, though the test is still marked as failed.
    void WriteConfig(const QString& name, const QByteArray& text)
    {
        QFile file(QDir(m_config).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The test device's settings: a patterned picture of 80 by 100 mm unless the lines say otherwise.
    void SetTestDevice(const QByteArray& lines)
    {
        WriteConfig(QStringLiteral("test.conf"), ZelkTest::SaneTestDeviceSettings(lines));
    }
    // What scanimage writes for the device and arguments.
    QImage ScanimagePicture(const QString& device, const QStringList& arguments)
    {
        // The same file is used for each call, and its content is read into memory before the next
        // one.
        const QString pnm = m_dir.FilePath(QStringLiteral("scanimage.pnm"));
        QProcess process;
        process.setProcessEnvironment(ZelkTest::SaneTestDeviceEnvironment());
        process.start(QStringLiteral("scanimage"),
            QStringList{QStringLiteral("-d"), device, QStringLiteral("--format=pnm"), QStringLiteral("-o"), pnm} + arguments);
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns nothing.
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        QFile file(pnm);
        // A file that cannot be opened gives a null picture, which the caller has to check for.
        return file.open(QIODevice::ReadOnly) ? ReadPnm(file.readAll()) : QImage();
    }
    // Answers the source choice with the row of the device and sets the resolution field, as a user would.
    void AnswerDialogs(const QString& device, const QString& resolution)
    {
        // One callback serves both dialogs and tells them apart by type. It runs long after this
        // function has returned, so it holds copies of the two texts.
        m_dialogs.beforeAccept = [device, resolution](QDialog* dialog) {
            ASSERT_TRUE(ZelkTest::ShowActive(dialog));
            if (auto* source = qobject_cast<Older::ScannerSourceDialog*>(dialog)) {
                QListWidget* list = source->List();
                const QList<QListWidgetItem*> items = list->findItems(device, Qt::MatchContains);
                // The text is looked for anywhere in the row, so the device name must be distinct
                // enough to match a single one.
                ASSERT_EQ(items.size(), 1) << device.toStdString();
                // The item's rectangle is in the coordinates of the list's viewport, so the click
                // must go there and not to the list itself.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(items[0]).center());
            } else if (!resolution.isEmpty()) {
                auto* field = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("resolution"));
                ASSERT_NE(field, nullptr);
                // Typing then replaces the old value instead of adding digits to it.
                field->selectAll();
                QTest::keyClicks(field, resolution);
                // Leaving the field ends the edit, so the typed number is taken before the dialog
                // is accepted.
                QTest::keyClick(field, Qt::Key_Tab);
            }
        };
    }

    ZelkTest::TempDir m_dir;
    QString m_config;
    QByteArray m_previous;
    FakeUserDialogs m_dialogs;
};

TEST_F(ScannerTest, AcquiredBitmapEqualsScanimagePicture)
{
    const struct {
        const char* name;
        // Lines for the test device's configuration file. Between them the cases cover each sample
        // size, separate colour frames, an unknown height and padded lines.
        QByteArray device;
    } cases[] = {
        {"gray 8 bits", "mode Gray\ndepth 8\n"},
        {"gray 16 bits", "mode Gray\ndepth 16\n"},
        {"line art", "mode Gray\ndepth 1\ntest-picture \"Grid\"\n"},
        {"colour 8 bits", "mode Color\ndepth 8\n"},
        {"colour 16 bits", "mode Color\ndepth 16\n"},
        {"three frames in blue, green, red order", "mode Color\nthree-pass true\nthree-pass-order BGR\n"},
        {"height unknown beforehand", "mode Gray\nhand-scanner true\n"},
        {"lines longer than their pixels", "mode Color\nppl-loss 7\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTestDevice(c.device);
        AnswerDialogs(QStringLiteral("test:1"), QStringLiteral("30"));
        const QString bitmap = m_dir.FilePath(QStringLiteral("scan.bmp"));
        // 0 stands for success and 1 for a cancel or a failure. The choice made here is the device
        // the next call scans from.
        ASSERT_EQ(Older::Scanner::TwainSelectSource(nullptr), 0);
        EXPECT_EQ(Older::Scanner::ChosenSource(), QStringLiteral("test:1"));
        ASSERT_EQ(Older::Scanner::TwainAcquire(bitmap, nullptr), 0);
        const QImage ours = QImage(bitmap).convertToFormat(QImage::Format_RGB32);
        // The resolution must be the one typed into the dialog, or the two pictures would differ
        // in size.
        const QImage theirs = ScanimagePicture(QStringLiteral("test:1"), {QStringLiteral("--resolution"), QStringLiteral("30")});
        // Checked first, so that a failed scanimage run is not reported as a difference between
        // pictures.
        ASSERT_FALSE(theirs.isNull());
        EXPECT_EQ(ours.size(), theirs.size());
        EXPECT_EQ(FirstDifference(ours, theirs), QString());
    }
}

TEST_F(ScannerTest, FileDeviceReturnsPictureUnchanged)
{
    const QString ppm = m_dir.FilePath(QStringLiteral("rose.ppm"));
    // "rose:" is a picture built into ImageMagick, so no sample file is needed. An empty result
    // means it was made.
    ASSERT_EQ(ZelkTest::MakePictureFile({QStringLiteral("rose:")}, ppm), QString());
    QImage picture;
    QString error;
    // Options go to Scan as pairs of name and value. This calls it directly, without any dialog.
    ASSERT_TRUE(Scan(QStringLiteral("pnm:0"), {{QStringLiteral("filename"), ppm}}, picture, error)) << error.toStdString();
    EXPECT_TRUE(picture.convertToFormat(QImage::Format_RGB32) == QImage(ppm).convertToFormat(QImage::Format_RGB32));
}

// The steps share one fixture and build on each other: no source is ever chosen, and the bitmap
// must not exist at any point, so a file left by one step would fail the next.
TEST_F(ScannerTest, CancelsAndFailuresReturnOne)
{
    const QString bitmap = m_dir.FilePath(QStringLiteral("scan.bmp"));
    // A cancelled choice keeps no device.
    m_dialogs.acceptDialogs = false;
    EXPECT_EQ(Older::Scanner::TwainSelectSource(nullptr), 1);
    EXPECT_EQ(Older::Scanner::ChosenSource(), QString());
    // Accepted without a row chosen.
    m_dialogs.acceptDialogs = true;
    EXPECT_EQ(Older::Scanner::TwainSelectSource(nullptr), 1);
    // A cancelled settings dialog writes no file.
    m_dialogs.acceptDialogs = false;
    EXPECT_EQ(Older::Scanner::TwainAcquire(bitmap, nullptr), 1);
    EXPECT_FALSE(QFileInfo::exists(bitmap));
    // A device that fails while reading writes no file either.
    m_dialogs.acceptDialogs = true;
    ZelkTest::UseTestScannerDevices();
    // The device list now names only the failing device.
    WriteConfig(QStringLiteral("dll.conf"), "jammed\n");
    EXPECT_EQ(Older::Scanner::TwainAcquire(bitmap, nullptr), 1);
    EXPECT_FALSE(QFileInfo::exists(bitmap));
    {
        QImage jammed;
        QString why;
        // The return value of 1 does not say why. Scanning directly shows that the jam was the
        // cause, in the words the user would see.
        EXPECT_FALSE(Scan(QStringLiteral("jammed:0"), {}, jammed, why));
        EXPECT_EQ(why, QStringLiteral("the scan stopped: Document feeder jammed"));
    }
    // No device at all: no dialog is shown.
    WriteConfig(QStringLiteral("dll.conf"), "");
    // Dialogs have been run by the steps above, so the count is compared with its value just
    // before the call and not with 0.
    const int shown = m_dialogs.dialogsRun;
    EXPECT_EQ(Older::Scanner::TwainSelectSource(nullptr), 1);
    EXPECT_EQ(m_dialogs.dialogsRun, shown);
    // A value the device refuses.
    QImage picture;
    QString error;
    // The device list was emptied above, so the test device has to be named again.
    WriteConfig(QStringLiteral("dll.conf"), "test\n");
    EXPECT_FALSE(Scan(QStringLiteral("test:0"), {{QStringLiteral("mode"), QStringLiteral("Sepia")}}, picture, error));
    // The message must name the option that was refused.
    EXPECT_TRUE(error.contains(QStringLiteral("mode"))) << error.toStdString();
}

TEST_F(ScannerTest, BitmapFileLayout)
{
    const struct {
        QImage::Format format;
        int width;
        // A 14-byte file header, a 40-byte picture header, the palette if any, then ten lines
        // padded to a multiple of 4 bytes. 101 colour pixels take 303 bytes, padded to 304, and
        // the file is 3094 bytes. 101 gray ones are padded to 104 and follow a palette of 256
        // entries of 4 bytes, which makes 2118.
        qint64 fileSize;
        quint32 pixelOffset;
    } cases[] = {
        {QImage::Format_RGB32, 101, 14 + 40 + 304 * 10, 54},
        {QImage::Format_Grayscale8, 101, 14 + 40 + 1024 + 104 * 10, 1078},
    };
    for (const auto& c : cases) {
        QImage picture(c.width, 10, c.format);
        picture.fill(Qt::gray);
        picture.setPixel(3, 4, c.format == QImage::Format_RGB32 ? qRgb(200, 10, 30) : 77u);
        const QString path = m_dir.FilePath(QStringLiteral("layout.bmp"));
        QString error;
        ASSERT_TRUE(WriteBitmap(picture, path, error)) << error.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes.size(), c.fileSize);
        quint32 offset = 0;
        // The file header keeps the offset of the pixels at byte 10. It is stored low byte first,
        // so this plain copy expects a machine of the same byte order.
        std::memcpy(&offset, bytes.constData() + 10, 4);
        EXPECT_EQ(offset, c.pixelOffset);
        EXPECT_TRUE(QImage(path).convertToFormat(QImage::Format_RGB32) == picture.convertToFormat(QImage::Format_RGB32));
    }
    // A failed write leaves the file that was there.
    const QString kept = m_dir.WriteFile(QStringLiteral("kept.bmp"), "old");
    QString error;
    // A null picture has nothing to write, which forces the failure.
    EXPECT_FALSE(WriteBitmap(QImage(), kept, error));
    EXPECT_TRUE(error.contains(QStringLiteral("kept.bmp")));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

} // namespace
