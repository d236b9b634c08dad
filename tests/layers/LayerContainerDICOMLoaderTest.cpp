#include "DicomTestSupport.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using Zelk::Layers::Layer;
using Zelk::Layers::LayerContainer;
using Zelk::Layers::LayerContainerDICOMLoader;
using namespace ZelkTest;

namespace {

constexpr int kRows = 3;
constexpr int kColumns = 4;

// The sample make_dicom.py writes at (x, y) of the file with this seed.
std::uint16_t Sample(int x, int y, int seed) { return std::uint16_t((seed * 1000 + y * 13 + x * 7 + (x * y) % 11) % 65536); }

struct SliceFile {
    QString name;
    QJsonValue instance; // null: none
    double z = 0.0;
    int seed = 0;
    QString series = "1.2.3.4";
    int rows = kRows;
};

QJsonObject Describe(const TempDir& dir, const SliceFile& file)
{
    QJsonObject object;
    object["path"] = dir.FilePath(file.name);
    object["rows"] = file.rows;
    object["columns"] = kColumns;
    object["bits"] = 16;
    object["seed"] = file.seed;
    object["series"] = file.series;
    object["instance"] = file.instance;
    object["position"] = QJsonArray { -1.0, -2.0, file.z };
    object["spacing"] = QJsonArray { 0.25, 0.5 };
    return object;
}

bool Write(const TempDir& dir, const std::vector<QJsonObject>& objects)
{
    QJsonArray list;
    for (const QJsonObject& object : objects)
        list.append(object);
    return MakeDicomFiles(QJsonDocument(list).toJson(QJsonDocument::Compact), dir);
}

bool WriteSeries(const TempDir& dir, const std::vector<SliceFile>& files)
{
    std::vector<QJsonObject> objects;
    for (const SliceFile& file : files)
        objects.push_back(Describe(dir, file));
    return Write(dir, objects);
}

// The seed of the file each layer holds, or -1 when a layer matches none.
std::vector<int> LayerSeeds(const LayerContainer& volume, int seeds)
{
    std::vector<int> result;
    for (std::size_t z = 0; z < volume.GetLayerCount(); ++z) {
        const Layer* layer = volume.GetLayer(z);
        int found = -1;
        for (int seed = 0; seed < seeds && found < 0; ++seed) {
            bool all = true;
            for (int y = 0; y < kRows && all; ++y)
                for (int x = 0; x < kColumns && all; ++x)
                    all = layer->GetSamples()[std::size_t(y * kColumns + x)] == std::uint16_t(Sample(x, y, seed) + 0x8000);
            if (all)
                found = seed;
        }
        result.push_back(found);
    }
    return result;
}

bool Load(LayerContainer& volume, const QString& file, int threads = 0)
{
    LayerContainerDICOMLoader loader;
    loader.SetSourceFolder(ToWide(file), nullptr);
    loader.SetThreadCount(threads);
    return loader.Execute(&volume);
}

} // namespace

// The order of the layers, from the Instance Numbers or, without them, from the positions.
TEST(LayerContainerDICOMLoader, SeriesOrders)
{
    const QJsonValue none;
    struct Case {
        const char* name;
        std::vector<SliceFile> files;
        std::vector<int> layerSeeds;
        const char* logged;
        const char* notLogged;
    };
    const std::vector<Case> cases = {
        { "numbers rising with z",
            { { "a.dcm", 1, 0.0, 0 }, { "b.dcm", 2, 2.0, 1 }, { "c.dcm", 3, 4.0, 2 }, { "d.dcm", 4, 6.0, 3 } },
            { 3, 2, 1, 0 }, "Used calculated distanse between slices", "Position Z reverse" },
        { "numbers falling with z",
            { { "a.dcm", 1, 6.0, 0 }, { "b.dcm", 2, 4.0, 1 }, { "c.dcm", 3, 2.0, 2 }, { "d.dcm", 4, 0.0, 3 } },
            { 0, 1, 2, 3 }, "Used calculated distanse between slices", "ordered by position" },
        { "shuffled names",
            { { "d.dcm", 1, 0.0, 0 }, { "a.dcm", 2, 2.0, 1 }, { "c.dcm", 3, 4.0, 2 }, { "b.dcm", 4, 6.0, 3 } },
            { 3, 2, 1, 0 }, "Used calculated distanse between slices", "Position Z reverse" },
        { "a second series and another size",
            { { "a.dcm", 1, 0.0, 0 }, { "b.dcm", 2, 2.0, 1 }, { "c.dcm", 3, 4.0, 2 }, { "d.dcm", 4, 6.0, 3 },
                { "e.dcm", 5, 8.0, 4, "9.9.9" }, { "f.dcm", 6, 10.0, 5, "1.2.3.4", 5 } },
            { 3, 2, 1, 0 }, "Required ID 1.2.3.4 and it is: 9.9.9", "Position Z reverse" },
        { "no numbers",
            { { "a.dcm", none, 4.0, 2 }, { "b.dcm", none, 0.0, 0 }, { "c.dcm", none, 6.0, 3 }, { "d.dcm", none, 2.0, 1 } },
            { 3, 2, 1, 0 }, "4 files ordered by position", "Position Z reverse" },
        { "repeated numbers",
            { { "a.dcm", 7, 4.0, 2 }, { "b.dcm", 7, 0.0, 0 }, { "c.dcm", 7, 6.0, 3 }, { "d.dcm", 7, 2.0, 1 } },
            { 3, 2, 1, 0 }, "ordered by position", "Slice missing" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_TRUE(WriteSeries(dir, c.files));
        for (int threads : { 1, 3 }) {
            LogCapture log;
            LayerContainer volume;
            ASSERT_TRUE(Load(volume, dir.FilePath(c.files[0].name), threads)) << log.Read();
            EXPECT_EQ(LayerSeeds(volume, 4), c.layerSeeds);
            EXPECT_TRUE(log.Contains(c.logged)) << log.Read();
            EXPECT_FALSE(log.Contains(c.notLogged)) << log.Read();
            float x = 0, y = 0, z = 0;
            volume.GetVoxelSize(0, x, y, z);
            EXPECT_FLOAT_EQ(x, 0.5f);
            EXPECT_FLOAT_EQ(y, 0.25f);
            EXPECT_FLOAT_EQ(z, 2.0f);
            EXPECT_EQ(volume.GetFileNames().size(), 4u);
            EXPECT_EQ(volume.GetFirstName(), "Doe");
            EXPECT_EQ(volume.GetLastName(), "John");
            EXPECT_EQ(volume.GetBirthDate(), "1980.01.02");
            EXPECT_EQ(volume.scanTexts[0], "2024.03.15");
            EXPECT_EQ(volume.scanTexts[1], "10:11:12");
        }
    }
}

// Unsigned samples above 32767 with a slope keep their size and end clamped, and signed ones keep their sign.
TEST(LayerContainerDICOMLoader, RescaledValues)
{
    struct Case {
        const char* name;
        QJsonObject extra;
        std::vector<int> values;
        std::vector<std::uint16_t> expected;
    };
    const std::vector<Case> cases = {
        { "unsigned, slope 2", { { "slope", 2 } }, { 0, 100, 16000, 40000, 65535, 1, 2, 3, 4, 5, 6, 7 },
            { 32768, 32968, 64768, 65535, 65535, 32770, 32772, 32774, 32776, 32778, 32780, 32782 } },
        { "signed, intercept -1024", { { "signed", true }, { "intercept", -1024 } },
            { 0, 1024, 65535, 32768, 32767, 2000, 0, 0, 0, 0, 0, 0 },
            { 31744, 32768, 31743, 0, 64511, 33744, 31744, 31744, 31744, 31744, 31744, 31744 } },
        { "12 bits stored, signed, high bits set", { { "signed", true }, { "bits", 12 } },
            { 0xF001, 0x0800, 0x07FF, 0xFFFF, 0, 0, 0, 0, 0, 0, 0, 0 },
            { 32769, 32768 - 2048, 32768 + 2047, 32767, 32768, 32768, 32768, 32768, 32768, 32768, 32768, 32768 } },
        // Bytes keep their own sign bit and their stored bits below the high bit.
        { "8 bits, signed", { { "signed", true }, { "bits", 8 } }, { 0, 1, 127, 128, 255, 0, 0, 0, 0, 0, 0, 0 },
            { 32768, 32769, 32768 + 127, 32768 - 128, 32767, 32768, 32768, 32768, 32768, 32768, 32768, 32768 } },
        { "6 bits stored in 8 at high bit 7, signed", { { "signed", true }, { "bits", 6 }, { "highbit", 7 } },
            { 0xFD, 0x04, 0x80, 0x03, 0x7C, 0, 0, 0, 0, 0, 0, 0 },
            { 32767, 32769, 32768 - 32, 32768, 32768 + 31, 32768, 32768, 32768, 32768, 32768, 32768, 32768 } },
        { "8 bits stored in 16", { { "bits", 8 }, { "allocated", 16 } }, { 1, 0xFF, 0xFF05, 0x80, 0, 0, 0, 0, 0, 0, 0, 0 },
            { 32769, 32768 + 255, 32768 + 5, 32768 + 128, 32768, 32768, 32768, 32768, 32768, 32768, 32768, 32768 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        QJsonObject object = Describe(dir, { "a.dcm", 1, 0.0, 0 });
        for (auto it = c.extra.begin(); it != c.extra.end(); ++it)
            object[it.key()] = it.value();
        QJsonArray values;
        for (int v : c.values)
            values.append(v);
        object["values"] = values;
        ASSERT_TRUE(Write(dir, { object }));
        LayerContainer volume;
        ASSERT_TRUE(Load(volume, dir.FilePath("a.dcm")));
        ASSERT_EQ(volume.GetLayerCount(), 1u);
        std::vector<std::uint16_t> samples = volume.GetLayer(0)->GetSamples();
        EXPECT_EQ(samples, c.expected);
    }
}

// Files of one series may carry their own rescale: each slice is mapped with its file's, also when
// one worker decodes them all in turn.
TEST(LayerContainerDICOMLoader, EachFileKeepsItsOwnRescale)
{
    TempDir dir;
    std::vector<QJsonObject> objects;
    const double intercepts[3] = { 0, 100, -50 };
    for (int i = 0; i < 3; ++i) {
        QJsonObject object = Describe(dir, { QStringLiteral("%1.dcm").arg(i), i + 1, 0.5 * i, i });
        object["intercept"] = intercepts[i];
        object["values"] = QJsonArray { 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7 };
        objects.push_back(object);
    }
    ASSERT_TRUE(Write(dir, objects));
    for (int threads : { 1, 2 }) {
        SCOPED_TRACE(threads);
        LayerContainer volume;
        ASSERT_TRUE(Load(volume, dir.FilePath("0.dcm"), threads));
        ASSERT_EQ(volume.GetLayerCount(), 3u);
        // The slices lie in the reverse of the files' order along z.
        for (int z = 0; z < 3; ++z)
            EXPECT_EQ(volume.GetLayer(std::size_t(z))->GetSamples(),
                std::vector<std::uint16_t>(12, std::uint16_t(32768 + 7 + intercepts[2 - z])))
                << "slice " << z;
    }
}

TEST(LayerContainerDICOMLoader, LosslessSeriesEqualsNative)
{
    TempDir native;
    TempDir compressed;
    std::vector<SliceFile> files = { { "a.dcm", 1, 0.0, 0 }, { "b.dcm", 2, 0.5, 1 }, { "c.dcm", 3, 1.0, 2 } };
    ASSERT_TRUE(WriteSeries(native, files));
    for (const SliceFile& file : files)
        ASSERT_TRUE(RunTool("dcmcjpeg", { "+e1", native.FilePath(file.name), compressed.FilePath(file.name) }));
    LayerContainer plain, jpeg;
    ASSERT_TRUE(Load(plain, native.FilePath("a.dcm")));
    ASSERT_TRUE(Load(jpeg, compressed.FilePath("b.dcm")));
    ASSERT_EQ(jpeg.GetLayerCount(), 3u);
    for (std::size_t z = 0; z < 3; ++z)
        EXPECT_EQ(jpeg.GetLayer(z)->GetSamples(), plain.GetLayer(z)->GetSamples());
    EXPECT_EQ(LayerSeeds(jpeg, 3), (std::vector<int> { 2, 1, 0 }));
}

TEST(LayerContainerDICOMLoader, RefusedSeries)
{
    struct Case {
        const char* name;
        QJsonObject change; // applied to the second file
        QJsonArray orientation; // of every file; empty: axial
        const char* logged;
    };
    const std::vector<Case> cases = {
        { "a file whose pixels cannot be read", { { "allocated", 32 } }, {}, "Error during loading" },
        { "rows and columns 6 degrees apart", {}, { 1, 0, 0, 0.994522, 0.104528, 0 }, "not at right angles" },
        { "no orientation", {}, { 0, 0, 0, 0, 0, 0 }, "GetStudyInformation no voxel resolution" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::vector<QJsonObject> objects;
        for (const SliceFile& file : { SliceFile { "a.dcm", 1, 0.0, 0 }, SliceFile { "b.dcm", 2, 1.0, 1 } }) {
            QJsonObject object = Describe(dir, file);
            if (!c.orientation.isEmpty())
                object["orientation"] = c.orientation;
            objects.push_back(object);
        }
        for (auto it = c.change.begin(); it != c.change.end(); ++it)
            objects[1][it.key()] = it.value();
        ASSERT_TRUE(Write(dir, objects));
        LogCapture log;
        LayerContainer volume;
        EXPECT_FALSE(Load(volume, dir.FilePath("a.dcm")));
        EXPECT_TRUE(log.Contains(c.logged)) << log.Read();
    }
}

// A coronal series: rows run down the patient, slices from front to back.
TEST(LayerContainerDICOMLoader, CoronalAxes)
{
    TempDir dir;
    std::vector<QJsonObject> objects;
    for (int j = 0; j < 2; ++j) {
        QJsonObject object = Describe(dir, { QStringLiteral("s%1.dcm").arg(j), j + 1, 0.0, j });
        object["orientation"] = QJsonArray { 1, 0, 0, 0, 0, -1 };
        object["position"] = QJsonArray { 0, 3.0 * j, 0 };
        objects.push_back(object);
    }
    ASSERT_TRUE(Write(dir, objects));
    LayerContainer volume;
    ASSERT_TRUE(Load(volume, dir.FilePath("s0.dcm")));
    ASSERT_EQ(volume.GetLayerCount(), std::size_t(kRows));
    EXPECT_EQ(volume.GetLayer(0)->GetWidth(), std::uint32_t(kColumns));
    EXPECT_EQ(volume.GetLayer(0)->GetHeight(), 2u);
    float x = 0, y = 0, z = 0;
    volume.GetVoxelSize(0, x, y, z);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 3.0f);
    EXPECT_FLOAT_EQ(z, 0.25f);
    // Every sample of both files lands once.
    std::vector<int> seen(2 * kRows * kColumns, 0);
    for (std::size_t layer = 0; layer < volume.GetLayerCount(); ++layer)
        for (std::uint16_t sample : volume.GetLayer(layer)->GetSamples())
            for (int seed = 0; seed < 2; ++seed)
                for (int r = 0; r < kRows; ++r)
                    for (int k = 0; k < kColumns; ++k)
                        seen[std::size_t(seed * kRows * kColumns + r * kColumns + k)]
                            += sample == std::uint16_t(Sample(k, r, seed) + 0x8000);
    for (int count : seen)
        EXPECT_GE(count, 1);
}

// Ordinary pictures as a series, when the settings allow it: grey levels in name order.
TEST(LayerContainerDICOMLoader, PlainImageSeries)
{
    TempDir dir;
    auto write = [&dir](const QString& name, int width, QRgb first) {
        QImage image(width, 2, QImage::Format_RGB32);
        image.fill(qRgb(255, 255, 255));
        image.setPixel(0, 0, first);
        return image.save(dir.FilePath(name));
    };
    ASSERT_TRUE(write("b.png", 3, qRgb(0, 0, 0)));
    ASSERT_TRUE(write("a.png", 3, qRgb(30, 60, 90)));
    ASSERT_TRUE(write("c.png", 4, qRgb(0, 0, 0))); // another size
    QFile broken(dir.FilePath("d.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    {
        LogCapture log;
        LayerContainer volume;
        EXPECT_FALSE(Load(volume, dir.FilePath("a.png")));
        EXPECT_TRUE(log.Contains("LayerContainerDICOMLoader::GetStudyInformation upsopported DICOM type")) << log.Read();
    }
    LayerContainerDICOMLoader::ForcePlainImages(true);
    LogCapture log;
    LayerContainer volume;
    const bool loaded = Load(volume, dir.FilePath("b.png"));
    LayerContainerDICOMLoader::ForcePlainImages(false);
    ASSERT_TRUE(loaded) << log.Read();
    ASSERT_EQ(volume.GetLayerCount(), 2u);
    EXPECT_EQ(volume.GetLayer(0)->GetWidth(), 3u);
    EXPECT_EQ(volume.GetLayer(0)->GetSamples()[0], (30 + 60 + 90) * 8 / 3 + 0x7C00);
    EXPECT_EQ(volume.GetLayer(0)->GetSamples()[1], 33784);
    EXPECT_EQ(volume.GetLayer(1)->GetSamples()[0], 31744);
    ASSERT_EQ(volume.GetFileNames().size(), 2u);
    EXPECT_EQ(QFileInfo(QString::fromStdWString(volume.GetFileNames()[1])).fileName(), "b.png");
    EXPECT_TRUE(log.Contains("Required columns 3 and it is: 4")) << log.Read();
    EXPECT_TRUE(log.Contains("Error during loading")) << log.Read();
    EXPECT_TRUE(log.Contains("Loading DICOM(s) finished")) << log.Read();
    EXPECT_EQ(volume.GetMinValue(), 31744);
    EXPECT_EQ(volume.GetMaxValue(), 33784);
}

namespace {

// The samples a volume of these files should hold, in any order: DCMTK's stored words of each,
// signed and not rescaled, raised by 8000H.
std::vector<std::uint16_t> ExpectedSamples(const QStringList& files, const TempDir& scratch)
{
    std::vector<std::uint16_t> samples;
    for (const QString& file : files)
        for (std::uint16_t word : DcmtkSamples(file, scratch))
            samples.push_back(std::uint16_t(word ^ 0x8000));
    std::sort(samples.begin(), samples.end());
    return samples;
}

std::vector<std::uint16_t> VolumeSamples(const LayerContainer& volume)
{
    std::vector<std::uint16_t> samples;
    for (std::size_t z = 0; z < volume.GetLayerCount(); ++z)
        samples.insert(samples.end(), volume.GetLayer(z)->GetSamples().begin(), volume.GetLayer(z)->GetSamples().end());
    std::sort(samples.begin(), samples.end());
    return samples;
}

bool Copy(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

// Slices of the chosen slice's series that lie in another plane, or beside its stack, are left out
// of the volume, and the user is told how many and why.
TEST(LayerContainerDICOMLoader, SlicesOfAnotherStackAreLeftOut)
{
    const QString series = QFileInfo(PydicomFile("CT_small.dcm")).path() + QStringLiteral("/dicomdirtests/98892003/");
    const QString small = PydicomFile("MR_small.dcm");
    struct Slice {
        QString source;
        QStringList changes; // dcmodify's arguments
    };
    // MR_small's slice at a position along its normal, or beside it.
    const auto at = [&](int instance, const char* position, const char* orientation = "1\\0\\0\\0\\1\\0") {
        return Slice { small,
            { "-m", QStringLiteral("(0020,0013)=%1").arg(instance), "-m", QStringLiteral("(0020,0032)=%1").arg(position),
                "-m", QStringLiteral("(0020,0037)=%1").arg(orientation) } };
    };
    struct Case {
        const char* name;
        std::vector<Slice> slices; // the first is chosen
        std::vector<int> kept;
        const wchar_t* notice;
    };
    std::vector<Case> cases = {
        { "seven radial slices", {}, { 0 },
            L"6 of 7 slices of the series were left out: their orientation differs from the chosen slice's (s1.dcm, s2.dcm, "
              L"s3.dcm, s4.dcm and 2 more); the slices are turned 40.8 degrees from the patient's axes; the series was "
              L"resampled onto them, every voxel where its file says" },
        { "an axial, a coronal and a sagittal slice", {}, { 0 },
            L"2 of 3 slices of the series were left out: their orientation differs from the chosen slice's (s1.dcm, "
              L"s2.dcm)" },
        { "a slice beside the stack",
            { at(1, "0\\0\\0"), at(2, "0\\0\\5"), at(3, "0\\0\\10"), at(4, "10\\0\\15") }, { 0, 1, 2 },
            L"1 of 4 slices of the series were left out: they lie off the line the other slices follow (s3.dcm)" },
        { "within a fraction of a pixel and of a degree",
            { at(1, "0\\0\\0"), at(2, "0\\0\\5"), at(3, "0.1\\-0.1\\10", "1\\0.0005\\0\\0\\1\\0.0005") }, { 0, 1, 2 },
            L"" },
    };
    for (const char* name : { "4467", "4528", "4558", "4588", "4618", "4648", "4678" })
        cases[0].slices.push_back({ series + "MR700/" + name, {} });
    // The folder holds two more series, whose slices are not counted.
    for (const char* name : { "4981", "4950", "5011", "6273", "6605", "6935", "15970" })
        cases[1].slices.push_back({ series + "MR2/" + name, {} });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TempDir scratch;
        QStringList paths;
        for (std::size_t i = 0; i < c.slices.size(); ++i) {
            const QString path = dir.FilePath(QStringLiteral("s%1.dcm").arg(i));
            ASSERT_TRUE(Copy(c.slices[i].source, path));
            if (!c.slices[i].changes.isEmpty()) {
                ASSERT_TRUE(RunTool("dcmodify", QStringList { "-nb" } + c.slices[i].changes + QStringList { path }));
            }
            paths << path;
        }
        QStringList kept;
        for (int i : c.kept)
            kept << paths[i];
        LogCapture log;
        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        loader.SetSourceFolder(ToWide(paths[0]), nullptr);
        ASSERT_TRUE(loader.Execute(&volume)) << log.Read();
        // A turned slice is laid onto the patient's axes, its samples made anew (see
        // LayerContainerDICOMTurnedSeriesTest).
        if (std::wstring(c.notice).find(L"resampled") == std::wstring::npos) {
            EXPECT_EQ(VolumeSamples(volume), ExpectedSamples(kept, scratch));
        }
        EXPECT_EQ(loader.GetNotice(), c.notice);
        EXPECT_EQ(volume.GetFileNames().size(), c.kept.size());
        EXPECT_EQ(log.Contains(" left out: "), *c.notice != 0) << log.Read();
        EXPECT_FALSE(log.Contains("Slice missing")) << log.Read();
    }
}

// Files the reader takes once it reads frames to the attributes' size and joins fragments.
TEST(LayerContainerDICOMLoader, PaddedAndFragmentedFilesLoad)
{
    const QString small = PydicomFile("MR_small.dcm");
    struct Case {
        const char* name;
        QString tool;
        QStringList arguments; // the output file is added
    };
    const std::vector<Case> cases = {
        { "pydicom's padded file", "cp", { PydicomFile("MR_small_padded.dcm") } },
        { "1 KB fragments with offsets", "dcmcjpeg", { "+e1", "+fs", "1", small } },
        { "1 KB fragments without offsets", "dcmcjpeg", { "+e1", "+fs", "1", "-ot", small } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TempDir scratch;
        const QString path = dir.FilePath("slice.dcm");
        ASSERT_TRUE(RunTool(c.tool, c.arguments + QStringList { path }));
        LogCapture log;
        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        loader.SetSourceFile(ToWide(path), nullptr);
        ASSERT_TRUE(loader.Execute(&volume)) << log.Read();
        ASSERT_EQ(volume.GetLayerCount(), 1u);
        EXPECT_EQ(VolumeSamples(volume), ExpectedSamples({ path }, scratch));
        EXPECT_TRUE(loader.GetFailure().empty());
    }
}

// A series the reader refuses says which file and why.
TEST(LayerContainerDICOMLoader, RefusalsNameTheFileAndTheReason)
{
    TempDir sources;
    const QString small = PydicomFile("MR_small.dcm");
    // Secondary captures give no place in the patient; they get one, and a pixel size.
    const auto placed = [&](const char* source, const char* name) {
        const QString path = sources.FilePath(name);
        return Copy(PydicomFile(source), path)
            && RunTool("dcmodify", { "-nb", "-i", "(0020,0037)=1\\0\\0\\0\\1\\0", "-i", "(0020,0032)=0\\0\\0", "-i",
                "(0028,0030)=1\\1", path });
    };
    const QString ybr = sources.FilePath("ybr.dcm");
    ASSERT_TRUE(placed("SC_ybr_full_422_uncompressed.dcm", "ybr.dcm"));
    const QString lossy = sources.FilePath("lossy.dcm");
    ASSERT_TRUE(placed("JPEG-lossy.dcm", "lossy.dcm"));
    const QString short2 = sources.FilePath("short.dcm");
    ASSERT_TRUE(ReshapeDicom({ "pad", small, short2, "-2" }));
    ASSERT_TRUE(RunTool("dcmodify", { "-nb", "-m", "(0020,0013)=2", "-m", "(0020,0032)=-83.9063\\-91.2\\11.6406", short2 }));
    const QString three = sources.FilePath("three.dcm");
    ASSERT_TRUE(ReshapeDicom({ "frames", three, small, small, small }));
    const QString jpeg = sources.FilePath("jpeg.dcm");
    ASSERT_TRUE(RunTool("dcmcjpeg", { "+e1", "+fs", "1", "-ot", three, jpeg }));
    ASSERT_TRUE(RunTool("dcmodify", { "-nb", "-m", "(0028,0008)=2", jpeg }));
    struct Case {
        const char* name;
        QStringList files; // the first is chosen
        const wchar_t* failure;
    };
    const std::vector<Case> cases = {
        { "no place in the patient", { PydicomFile("SC_rgb_small_odd.dcm") },
            L"SC_rgb_small_odd.dcm: it gives no pixel spacing or no image orientation" },
        { "YBR_FULL_422", { ybr }, L"ybr.dcm: the photometric interpretation YBR_FULL_422 is not read" },
        { "a short slice", { small, short2 },
            L"short.dcm: the pixel data holds 8190 bytes, 8192 are needed for 1 frame(s) of 64 x 64" },
        { "frames the fragments do not bear out", { jpeg },
            L"jpeg.dcm: the header gives 2 frame(s), the compressed pixel data holds 3" },
        { "JPEG baseline", { lossy },
            L"lossy.dcm: the pixel data's compression (transfer syntax 1.2.840.10008.1.2.4.51, JPEG baseline or "
            L"extended) is not read" },
        { "a DICOMDIR", { PydicomFile("dicomdirtests/DICOMDIR") },
            L"DICOMDIR: it is a DICOMDIR, a directory of other files: choose one of the images it lists" },
        { "big endian", { PydicomFile("MR_small_bigendian.dcm") },
            L"MR_small_bigendian.dcm: big endian data (transfer syntax 1.2.840.10008.1.2.2) is not read" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        for (const QString& file : c.files)
            ASSERT_TRUE(Copy(file, dir.FilePath(QFileInfo(file).fileName())));
        LogCapture log;
        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        loader.SetSourceFolder(ToWide(dir.FilePath(QFileInfo(c.files[0]).fileName())), nullptr);
        EXPECT_FALSE(loader.Execute(&volume));
        EXPECT_EQ(loader.GetFailure(), c.failure) << log.Read();
    }
}
