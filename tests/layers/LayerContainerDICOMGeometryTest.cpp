// Where the slices of a series land: multi-frame files against the same slices as files, uneven
// series, and the reasons damaged files give. The files are made from pydicom's CT_small with
// pydicom and DCMTK.
#include "DicomTestSupport.h"

#include "zelk/layers/DicomLoader.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

using Zelk::Layers::DicomLoader;
using Zelk::Layers::LayerContainer;
using Zelk::Layers::LayerContainerDICOMLoader;
using namespace ZelkTest;

namespace {

const QString kAxial = QStringLiteral("1\\0\\0\\0\\1\\0");
// Rows running towards the patient's front: the normal points to the feet.
const QString kAxialToTheFeet = QStringLiteral("1\\0\\0\\0\\-1\\0");

struct Volume {
    bool loaded = false;
    std::wstring notice;
    std::wstring failure;
    std::vector<std::vector<std::uint16_t>> layers;
    // The patient z of each layer's slice.
    std::vector<float> z;
    float voxel[3] = { 0, 0, 0 };
};

Volume Load(const QString& file, bool wholeFolder = true)
{
    Volume result;
    LayerContainer volume;
    LayerContainerDICOMLoader loader;
    if (wholeFolder)
        loader.SetSourceFolder(ToWide(file), nullptr);
    else
        loader.SetSourceFile(ToWide(file), nullptr);
    result.loaded = loader.Execute(&volume);
    result.notice = loader.GetNotice();
    result.failure = loader.GetFailure();
    volume.GetVoxelSize(0, result.voxel[0], result.voxel[1], result.voxel[2]);
    for (std::size_t i = 0; i < volume.GetLayerCount(); ++i) {
        result.layers.push_back(volume.GetLayer(i)->GetSamples());
        Zelk::Math::Point position;
        result.z.push_back(loader.GetLayerPosition(i, position) ? position.z : NAN);
    }
    return result;
}

// Slices s0.dcm... of CT_small's pixels, each turned its own way, at these z.
bool MakeSlices(const TempDir& dir, const QString& orientation, const std::vector<double>& zs)
{
    QStringList arguments { "slices", PydicomFile("CT_small.dcm"), dir.Path(), orientation };
    for (double z : zs)
        arguments << QString::number(z);
    return ReshapeDicom(arguments);
}

// The slices of a folder in this order as one enhanced file, its sequences of defined length, of
// undefined length (DCMTK's rewrite) or implicit VR. Their rescale goes to the shared groups when
// they all agree, else to each frame's; sharedFirst puts the first slice's in the shared groups and
// gives a frame its own only where it differs.
bool MakeEnhanced(const TempDir& slices, const std::vector<int>& order, const QString& encoding, const QString& out,
    bool sharedFirst = false)
{
    QStringList arguments { "enhanced" };
    if (sharedFirst)
        arguments << "--mixed";
    arguments << out + ".defined";
    for (int k : order)
        arguments << slices.FilePath(QStringLiteral("s%1.dcm").arg(k));
    if (!ReshapeDicom(arguments))
        return false;
    if (encoding == "defined")
        return QFile::rename(out + ".defined", out);
    const QString option = encoding == "undefined" ? QStringLiteral("-e") : QStringLiteral("+ti");
    return RunTool("dcmconv", { option, out + ".defined", out }) && QFile::remove(out + ".defined");
}

void ExpectSameVolume(const Volume& actual, const Volume& expected)
{
    ASSERT_TRUE(actual.loaded) << QString::fromStdWString(actual.failure).toStdString();
    ASSERT_EQ(actual.layers.size(), expected.layers.size());
    for (std::size_t i = 0; i < expected.layers.size(); ++i) {
        EXPECT_TRUE(actual.layers[i] == expected.layers[i]) << "layer " << i;
        EXPECT_FLOAT_EQ(actual.z[i], expected.z[i]) << "layer " << i;
    }
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(actual.voxel[axis], expected.voxel[axis], 1e-5f) << "axis " << axis;
}

} // namespace

// The same slices as files and as one multi-frame file, whatever the frames' order, the way the
// normal points and the encoding of the functional groups: one volume, layer 0 at the top.
TEST(LayerContainerDICOMGeometry, MultiFrameFilesStackAsTheirSlices)
{
    const std::vector<double> zs = { -1.24, 1.26, 3.76, 6.26, 8.76 };
    for (const QString& orientation : { kAxial, kAxialToTheFeet }) {
        SCOPED_TRACE(orientation.toStdString());
        TempDir slices;
        ASSERT_TRUE(MakeSlices(slices, orientation, zs));
        const Volume files = Load(slices.FilePath("s0.dcm"));
        ASSERT_TRUE(files.loaded);
        ASSERT_EQ(files.layers.size(), 5u);
        EXPECT_FLOAT_EQ(files.z.front(), 8.76f);
        EXPECT_FLOAT_EQ(files.z.back(), -1.24f);
        EXPECT_NEAR(files.voxel[2], 2.5f, 1e-5f);
        EXPECT_NEAR(files.voxel[0], 0.661468f, 1e-6f);
        EXPECT_TRUE(files.notice.empty());
        for (const std::vector<int>& order : { std::vector<int> { 0, 1, 2, 3, 4 }, std::vector<int> { 3, 1, 0, 4, 2 } })
            for (const char* encoding : { "defined", "undefined", "implicit" }) {
                SCOPED_TRACE(std::string(encoding) + " lengths, frame order starting " + std::to_string(order[0]));
                TempDir dir;
                const QString path = dir.FilePath("enhanced.dcm");
                ASSERT_TRUE(MakeEnhanced(slices, order, encoding, path));
                const Volume one = Load(path, false);
                ExpectSameVolume(one, files);
                EXPECT_TRUE(one.notice.empty());
            }
    }
}

// Each frame of an enhanced file is rescaled by its own transformation, or by the shared one where it
// gives none: the same samples as the slices given as files, each file with its own rescale.
TEST(LayerContainerDICOMGeometry, FramesKeepTheirOwnRescale)
{
    struct Rescale {
        const char* slope;
        const char* intercept;
    };
    struct Case {
        const char* name;
        std::vector<Rescale> rescales; // of s0.dcm, s1.dcm...
        bool sharedFirst;
    };
    // CT_small's own is 1 and -1024.
    const std::vector<Rescale> differing
        = { { "1", "-1024" }, { "2", "-1000" }, { "1", "-1024" }, { "0.5", "-2048" }, { "1", "-1024" } };
    const Case cases[] = {
        { "each frame its own", differing, false },
        { "the shared one where a frame gives none", differing, true },
        { "the shared one only", std::vector<Rescale>(5, Rescale { "0.25", "-3000" }), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir slices;
        ASSERT_TRUE(MakeSlices(slices, kAxial, { -1.24, 1.26, 3.76, 6.26, 8.76 }));
        QStringList rescale { "rescale", slices.Path() };
        for (const Rescale& r : c.rescales)
            rescale << r.slope << r.intercept;
        ASSERT_TRUE(ReshapeDicom(rescale));
        const Volume files = Load(slices.FilePath("s0.dcm"));
        ASSERT_TRUE(files.loaded);
        ASSERT_EQ(files.layers.size(), 5u);
        // Orders that start with a slice of CT_small's rescale (the shared one when sharedFirst) and
        // end with one of another; one order for frames that all agree.
        std::vector<std::vector<int>> orders = { { 4, 1, 0, 2, 3 } };
        if (std::string(c.rescales[1].slope) != c.rescales[0].slope)
            orders.push_back({ 0, 3, 4, 2, 1 });
        for (const std::vector<int>& order : orders)
            for (const char* encoding : { "defined", "undefined", "implicit" }) {
                SCOPED_TRACE(std::string(encoding) + " lengths, frame order starting " + std::to_string(order[0]));
                TempDir dir;
                const QString path = dir.FilePath("enhanced.dcm");
                ASSERT_TRUE(MakeEnhanced(slices, order, encoding, path, c.sharedFirst));
                ExpectSameVolume(Load(path, false), files);
            }
    }
}

// Slices off the series' regular spacing: a missing one is made from its neighbours, a stray or far
// one is left out; the volume's lengths are the patient's, and the notice names the slices.
TEST(LayerContainerDICOMGeometry, UnevenSeriesKeepTheirLengths)
{
    struct Case {
        const char* name;
        std::vector<double> zs; // of s0.dcm, s1.dcm...
        std::size_t layers;
        float top, bottom; // the patient z of the first and last layers
        const wchar_t* notice;
    };
    const std::vector<Case> cases = {
        { "the middle slice missing", { 0, 2.5, 7.5, 10 }, 5, 10.0f, 0.0f,
            L"1 slice(s) missing between s1.dcm and s2.dcm (5.00 mm apart, the series' spacing is 2.50 mm) were made "
            L"from those two, so that distances in the volume stay true" },
        { "two missing in a row", { 0, 2.5, 10, 12.5 }, 6, 12.5f, 0.0f,
            L"2 slice(s) missing between s1.dcm and s2.dcm (7.50 mm apart, the series' spacing is 2.50 mm) were made "
            L"from those two, so that distances in the volume stay true" },
        { "a stray slice", { 0, 2.5, 6, 7.5, 10 }, 5, 10.0f, 0.0f,
            L"1 slice(s) missing between s1.dcm and s3.dcm (5.00 mm apart, the series' spacing is 2.50 mm) were made "
            L"from those two, so that distances in the volume stay true; 1 of 5 slices of the series were left out: "
            L"they lie off the series' spacing of 2.50 mm (s2.dcm)" },
        { "a far slice", { -200, 0, 2.5, 5 }, 3, 5.0f, 0.0f,
            L"1 of 4 slices of the series were left out: they lie more than 7.50 mm from the rest of the series "
            L"(s0.dcm)" },
        { "two slices in one place", { 0, 2.5, 2.5, 5 }, 3, 5.0f, 0.0f,
            L"1 of 4 slices of the series were left out: each lies where another slice lies (s2.dcm)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_TRUE(MakeSlices(dir, kAxial, c.zs));
        const Volume volume = Load(dir.FilePath("s1.dcm"));
        ASSERT_TRUE(volume.loaded) << QString::fromStdWString(volume.failure).toStdString();
        EXPECT_EQ(volume.notice, c.notice);
        ASSERT_EQ(volume.layers.size(), c.layers);
        EXPECT_NEAR(volume.z.front(), c.top, 1e-4f);
        EXPECT_NEAR(volume.z.back(), c.bottom, 1e-4f);
        // The measured height is the patient's.
        EXPECT_NEAR(volume.voxel[2] * float(c.layers - 1), c.top - c.bottom, 1e-4f);
    }

    // Slices that all give one place have no geometry to go by: stacked in order, and said so.
    {
        TempDir same;
        ASSERT_TRUE(MakeSlices(same, kAxial, { 4, 4, 4 }));
        const Volume volume = Load(same.FilePath("s0.dcm"));
        ASSERT_TRUE(volume.loaded);
        EXPECT_EQ(volume.layers.size(), 3u);
        EXPECT_FLOAT_EQ(volume.voxel[2], 5.0f); // CT_small's slice thickness
        EXPECT_EQ(volume.notice, L"all 3 slices of the series give one position: they are stacked in the order of "
                                 L"their instance numbers or names, as far apart as their slice thickness says");
    }

    // A slice made from its neighbours lies between them sample by sample.
    TempDir dir;
    ASSERT_TRUE(MakeSlices(dir, kAxial, { 0, 2.5, 7.5, 10 }));
    const Volume volume = Load(dir.FilePath("s0.dcm"));
    ASSERT_EQ(volume.layers.size(), 5u);
    EXPECT_FLOAT_EQ(volume.z[2], 5.0f);
    for (std::size_t i = 0; i < volume.layers[2].size(); i += 97) {
        const int low = volume.layers[3][i], high = volume.layers[1][i];
        EXPECT_NEAR(volume.layers[2][i], (low + high) / 2.0, 0.5) << i;
    }
    // Across the layers too: in a coronal stack a slice is a row of every layer.
    {
        TempDir coronal;
        ASSERT_TRUE(MakeSlices(coronal, QStringLiteral("1\\0\\0\\0\\0\\-1"), { 0, 2.5, 7.5, 10 }));
        const Volume across = Load(coronal.FilePath("s0.dcm"));
        ASSERT_TRUE(across.loaded);
        EXPECT_NEAR(across.voxel[1], 2.5f, 1e-5f);
        ASSERT_EQ(across.layers.size(), 128u);
        const std::size_t width = 128;
        for (std::size_t layer = 0; layer < across.layers.size(); layer += 9) {
            const std::vector<std::uint16_t>& samples = across.layers[layer];
            ASSERT_EQ(samples.size(), 5 * width);
            for (std::size_t c = 0; c < width; c += 7)
                EXPECT_NEAR(samples[2 * width + c], (samples[width + c] + samples[3 * width + c]) / 2.0, 0.5)
                    << layer << " " << c;
        }
    }

    // The same frames in one file say so by frame.
    TempDir enhanced;
    ASSERT_TRUE(MakeEnhanced(dir, { 0, 1, 2, 3 }, "defined", enhanced.FilePath("mf.dcm")));
    const Volume one = Load(enhanced.FilePath("mf.dcm"), false);
    ExpectSameVolume(one, volume);
    EXPECT_EQ(one.notice,
        L"1 slice(s) missing between frame 2 of mf.dcm and frame 3 of mf.dcm (5.00 mm apart, the series' spacing is "
        L"2.50 mm) were made from those two, so that distances in the volume stay true");
}

// pydicom's CT2 series as shipped: one slice 200 mm from three 1.25 mm apart.
TEST(LayerContainerDICOMGeometry, PydicomCT2KeepsItsThreeSlices)
{
    const QString folder = QFileInfo(PydicomFile("CT_small.dcm")).path() + QStringLiteral("/dicomdirtests/77654033/CT2/");
    const Volume volume = Load(folder + QStringLiteral("17136"));
    ASSERT_TRUE(volume.loaded);
    ASSERT_EQ(volume.layers.size(), 3u);
    EXPECT_NEAR(volume.voxel[2], 1.25f, 1e-4f);
    EXPECT_NEAR(volume.z.front(), 105.52f, 1e-4f);
    EXPECT_EQ(volume.notice,
        L"1 of 4 slices of the series were left out: they lie more than 3.75 mm from the rest of the series (17106)");
}

// Every refusal names the file and why, the damaged ones too; a damaged slice of a series is left
// out with its reason.
TEST(LayerContainerDICOMGeometry, DamagedFilesSayWhy)
{
    TempDir sources;
    const QString odd = sources.FilePath("odd.dcm");
    ASSERT_TRUE(ReshapeDicom({ "oddui", PydicomFile("CT_small.dcm"), odd }));
    const QString text = sources.WriteFile("notes.txt", "plain text, not a data set");
    struct Case {
        QString file;
        bool headerReads;
        const char* reason; // of the whole read; empty: no DICOM at all
        const char* refusal; // of the series after the file's name; empty: the reason
    };
    const Case cases[] = {
        { odd, false, "its UID element (0020,000E) has an odd length (7 bytes) and no pad byte after it", "" },
        { PydicomFile("MR_truncated.dcm"), false,
            "it ends early: its pixel data gives 8192 bytes, the file holds 8130 more", "" },
        // A data set in implicit VR behind a JPEG transfer syntax, and no place in the patient.
        { PydicomFile("SC_rgb_jpeg.dcm"), true,
            "the pixel data's compression (transfer syntax 1.2.840.10008.1.2.4.50, JPEG baseline or extended) is not "
            "read",
            "it gives no pixel spacing or no image orientation" },
        { text, false, "", "no DICOM image that can be read" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        DicomLoader header;
        EXPECT_EQ(header.LoadFile(ToWide(c.file), true), c.headerReads);
        if (!c.headerReads) {
            EXPECT_EQ(header.failure, c.reason);
        }
        DicomLoader reader;
        EXPECT_FALSE(reader.LoadFile(ToWide(c.file), false));
        EXPECT_EQ(reader.failure, c.reason);
        const Volume volume = Load(c.file, false);
        EXPECT_FALSE(volume.loaded);
        EXPECT_EQ(QString::fromStdWString(volume.failure),
            QFileInfo(c.file).fileName() + ": " + QString::fromLatin1(*c.refusal ? c.refusal : c.reason));
    }

    // One slice of five cut short inside its pixels.
    TempDir dir;
    ASSERT_TRUE(MakeSlices(dir, kAxial, { 0, 2.5, 5, 7.5, 10 }));
    const QString whole = dir.FilePath("s2.dcm"), cut = dir.FilePath("s2.cut");
    ASSERT_TRUE(ReshapeDicom({ "cut", whole, cut, QString::number(QFileInfo(whole).size() - 10000) }));
    ASSERT_TRUE(QFile::remove(whole));
    ASSERT_TRUE(QFile::rename(cut, whole));
    const Volume volume = Load(dir.FilePath("s0.dcm"));
    ASSERT_TRUE(volume.loaded);
    EXPECT_EQ(volume.notice,
        L"1 file(s) of the series could not be read and were left out: s2.dcm (it ends early: its pixel data gives "
        L"32768 bytes, the file holds 22906 more); 1 slice(s) missing between s1.dcm and s3.dcm (5.00 mm apart, the "
        L"series' spacing is 2.50 mm) were made from those two, so that distances in the volume stay true");
    EXPECT_EQ(volume.layers.size(), 5u);
}
