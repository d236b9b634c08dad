// What a series is read from: regular files only, links followed, and of each no more than the
// header needs.
#include "DicomSeriesLoad.h"
#include "DicomTestSupport.h"

#include "zelk/layers/DicomLoader.h"
#include "zelk/layers/LayerContainer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>
#include <unistd.h>

using Zelk::Layers::DicomLoader;
using Zelk::Layers::LayerContainer;
using namespace ZelkTest;

namespace SourceFilesTest {
namespace {

// Bytes the process has read from files so far (Linux's own count).
std::uint64_t BytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toULongLong();
    return 0;
}

// Axial 64 x 64 slices s<first>.dcm... 1 mm apart in dir, or described only, without pixel data.
QJsonArray Slices(const TempDir& dir, int first, int count, bool pixels = true)
{
    QJsonArray list;
    for (int k = first; k < first + count; ++k) {
        QJsonObject slice { { "path", dir.FilePath(QStringLiteral("s%1.dcm").arg(k)) }, { "rows", 64 }, { "columns", 64 },
            { "seed", k }, { "instance", k + 1 }, { "position", QJsonArray { 0, 0, double(k) } } };
        if (!pixels)
            slice["nopixels"] = true;
        list.append(slice);
    }
    return list;
}

bool Make(const QJsonArray& list, const TempDir& scratch)
{
    return MakeDicomFiles(QJsonDocument(list).toJson(QJsonDocument::Compact), scratch);
}

// Loads the chosen file's series; the count of its layers in layers.
SeriesLoad Load(const QString& chosen, bool folder, std::size_t& layers)
{
    LayerContainer volume;
    const SeriesLoad loaded = LoadSeries(volume, chosen, folder);
    layers = volume.GetLayerCount();
    return loaded;
}

} // namespace

// Links to a pipe and to a device among the slices are left out and named, the rest loads, a link
// to a slice elsewhere among them; chosen, the link to the pipe is refused unread.
TEST(LayerContainerDICOMSourceFiles, LinksToAPipeAndADeviceAreLeftOutAndNamed)
{
    TempDir dir, elsewhere, scratch;
    QJsonArray list = Slices(dir, 0, 3);
    list.append(Slices(elsewhere, 3, 1)[0]);
    ASSERT_TRUE(Make(list, scratch));
    const QByteArray pipe = QFile::encodeName(elsewhere.FilePath("pipe"));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(elsewhere.FilePath("pipe"), dir.FilePath("link-to-pipe.dcm")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.FilePath("zero.dcm")));
    ASSERT_TRUE(QFile::link(elsewhere.FilePath("s3.dcm"), dir.FilePath("s3.dcm")));

    std::size_t layers = 0;
    const SeriesLoad folder = Load(dir.FilePath("s0.dcm"), true, layers);
    ASSERT_TRUE(folder.ok) << QString::fromStdWString(folder.failure).toStdString();
    EXPECT_EQ(layers, 4u);
    EXPECT_EQ(folder.notice, L"2 of the folder's entries are not files and were left out: link-to-pipe.dcm, zero.dcm");

    for (const bool asFolder : { false, true }) {
        const SeriesLoad chosen = Load(dir.FilePath("link-to-pipe.dcm"), asFolder, layers);
        EXPECT_FALSE(chosen.ok);
        EXPECT_EQ(chosen.failure, L"link-to-pipe.dcm: it is not a file");
    }
    DicomLoader reader;
    EXPECT_FALSE(reader.LoadFile(ToWide(dir.FilePath("zero.dcm")), true));
    EXPECT_EQ(reader.failure, "it is not a file");
}

// The header pass reads no further than the pixel data's tag: 3 KB of header followed by 4 GB of
// zeros (a sparse file) is refused, alone and among slices, having read a few kilobytes of it; zeros
// after the pixel data are not read either.
TEST(LayerContainerDICOMSourceFiles, NothingPastThePixelDataIsRead)
{
    TempDir dir, scratch;
    QJsonArray list = Slices(dir, 0, 3);
    QJsonArray header = Slices(dir, 3, 1, false);
    QJsonObject padded = header[0].toObject();
    padded["patient"] = QString(2900, QLatin1Char('A')); // the header's 3 KB
    list.append(padded);
    ASSERT_TRUE(Make(list, scratch));
    const qint64 zeros = qint64(4) << 30;
    QFile headerOnly(dir.FilePath("s3.dcm"));
    ASSERT_GT(headerOnly.size(), 3000);
    ASSERT_TRUE(headerOnly.resize(headerOnly.size() + zeros));
    QFile tail(dir.FilePath("s2.dcm"));
    ASSERT_TRUE(tail.resize(tail.size() + zeros));

    std::uint64_t before = BytesRead();
    DicomLoader reader;
    EXPECT_FALSE(reader.LoadFile(ToWide(dir.FilePath("s3.dcm")), true));
    EXPECT_EQ(reader.failure.rfind("it is damaged at byte ", 0), 0u) << reader.failure;
    EXPECT_LT(BytesRead() - before, 1u << 20);

    before = BytesRead();
    DicomLoader padding;
    EXPECT_TRUE(padding.LoadFile(ToWide(dir.FilePath("s2.dcm")), false));
    EXPECT_LT(BytesRead() - before, 1u << 20);

    before = BytesRead();
    std::size_t layers = 0;
    const SeriesLoad series = Load(dir.FilePath("s0.dcm"), true, layers);
    ASSERT_TRUE(series.ok) << QString::fromStdWString(series.failure).toStdString();
    EXPECT_EQ(layers, 3u);
    EXPECT_NE(series.notice.find(L"s3.dcm (it is damaged at byte "), std::wstring::npos)
        << QString::fromStdWString(series.notice).toStdString();
    EXPECT_LT(BytesRead() - before, 4u << 20);
}

} // namespace SourceFilesTest
