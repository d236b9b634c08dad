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
#include <QCoreApplication>
#include <QTranslator>

#include <cmath>
#include <functional>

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
            L"1 of 4 slices of the series were left out: each lies where a slice of a lower instance number lies "
            L"(s2.dcm)" },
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

// pydicom's CT5N series as shipped: five slices 2.5 mm apart whose acquisition numbers are 1, 1, 1, 2, 2,
// two passes beside each other as a sequential scan writes them: one volume whichever file is chosen.
TEST(LayerContainerDICOMGeometry, PydicomCT5NIsOneVolumeOfTwoAcquisitions)
{
    const QDir folder(QFileInfo(PydicomFile("CT_small.dcm")).path() + QStringLiteral("/dicomdirtests/98892001/CT5N"));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 5);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const Volume volume = Load(folder.filePath(name));
        ASSERT_TRUE(volume.loaded) << QString::fromStdWString(volume.failure).toStdString();
        ASSERT_EQ(volume.layers.size(), 5u);
        EXPECT_NEAR(volume.voxel[2], 2.5f, 1e-4f);
        EXPECT_NEAR(volume.z.front(), 8.7625f, 1e-4f);
        EXPECT_NEAR(volume.z.back(), -1.2375f, 1e-4f);
        EXPECT_TRUE(volume.notice.empty()) << QString::fromStdWString(volume.notice).toStdString();
    }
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

namespace {

// The notices in French, as the program shows them with its French translation installed.
class French {
public:
    French() { m_loaded = m_translator.load(QStringLiteral(":/language/surgery_fr.qm")) && QCoreApplication::installTranslator(&m_translator); }
    ~French() { QCoreApplication::removeTranslator(&m_translator); }
    bool Loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

const std::vector<double> kFalling = { 8.76, 6.26, 3.76, 1.26, -1.24 };
const std::vector<double> kRising = { -1.24, 1.26, 3.76, 6.26, 8.76 };

struct Notice {
    const wchar_t* english;
    const wchar_t* french;
};

void ExpectNotice(const std::function<Volume()>& load, const Notice& notice)
{
    EXPECT_EQ(QString::fromStdWString(load().notice).toStdString(), QString::fromWCharArray(notice.english).toStdString());
    French french;
    ASSERT_TRUE(french.Loaded());
    EXPECT_EQ(QString::fromStdWString(load().notice).toStdString(), QString::fromWCharArray(notice.french).toStdString());
}

// The layers of a volume picked by the files' slices: expected.layers[i] for each index.
void ExpectLayersOf(const Volume& actual, const Volume& full, const std::vector<int>& picked)
{
    ASSERT_TRUE(actual.loaded) << QString::fromStdWString(actual.failure).toStdString();
    ASSERT_EQ(actual.layers.size(), picked.size());
    for (std::size_t i = 0; i < picked.size(); ++i) {
        EXPECT_TRUE(actual.layers[i] == full.layers[std::size_t(picked[i])]) << "layer " << i;
        EXPECT_FLOAT_EQ(actual.z[i], full.z[std::size_t(picked[i])]) << "layer " << i;
    }
}

} // namespace

// The readers' reasons are templates of the translation files: the user reads them, numbers and all,
// in the program's language.
TEST(LayerContainerDICOMGeometry, DamagedFilesSayWhyInTheUsersLanguage)
{
    TempDir sources;
    const QString odd = sources.FilePath("odd.dcm");
    ASSERT_TRUE(ReshapeDicom({ "oddui", PydicomFile("CT_small.dcm"), odd }));
    const QString text = sources.WriteFile("notes.txt", "plain text, not a data set");
    French french;
    ASSERT_TRUE(french.Loaded());
    const struct {
        QString file;
        const char* refusal;
    } cases[] = {
        { PydicomFile("MR_truncated.dcm"), "il se termine trop t\u00f4t : 8192 octets sont annonc\u00e9s pour les donn\u00e9es "
                                           "de pixels, le fichier n'en contient plus que 8130" },
        { odd, "son \u00e9l\u00e9ment UID (0020,000E) a une longueur impaire (7 octets) et aucun octet de remplissage "
               "apr\u00e8s lui" },
        { text, "aucune image DICOM lisible" },
        { PydicomFile("dicomdirtests/DICOMDIR"), "c'est un DICOMDIR, un r\u00e9pertoire d'autres fichiers : choisissez "
                                                 "l'une des images qu'il \u00e9num\u00e8re" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Volume volume = Load(c.file, false);
        EXPECT_FALSE(volume.loaded);
        EXPECT_EQ(QString::fromStdWString(volume.failure).toStdString(),
            (QFileInfo(c.file).fileName() + ": " + QString::fromUtf8(c.refusal)).toStdString());
    }
}

// Slices without Image Position (Patient) among slices that give theirs: placed by their instance
// numbers where those leave one place between two placed neighbours, else left out and named; with
// no order at all, stacked by instance number and said so. Whichever way the numbers run against z,
// the volume is never mirrored.
TEST(LayerContainerDICOMGeometry, SlicesWithoutPositionsArePlacedOrNamed)
{
    struct Case {
        const char* name;
        std::vector<double> zs; // of s0.dcm, s1.dcm... numbered 1, 2...
        std::vector<int> unplaced;
        std::vector<int> numbers; // other instance numbers; empty: 1, 2...
        std::vector<int> layers; // the full series' layers the volume holds, from layer 0
        bool positioned; // layers where the full series has them
        float depth;
        Notice notice;
    };
    const std::vector<Case> cases = {
        { "numbers rising as z falls", kFalling, { 2 }, {}, { 0, 1, 2, 3, 4 }, true, 2.5f,
            { L"1 of 5 slices give no position; each was placed by its instance number between its neighbours (s2.dcm)",
                L"1 des 5 coupes ne donnent pas de position ; chacune a été placée par son numéro d'instance entre "
                L"ses voisines (s2.dcm)" } },
        { "numbers rising with z", kRising, { 2 }, {}, { 0, 1, 2, 3, 4 }, true, 2.5f,
            { L"1 of 5 slices give no position; each was placed by its instance number between its neighbours (s2.dcm)",
                L"1 des 5 coupes ne donnent pas de position ; chacune a été placée par son numéro d'instance entre "
                L"ses voisines (s2.dcm)" } },
        { "two in a row", kFalling, { 1, 2 }, {}, { 0, 1, 2, 3, 4 }, true, 2.5f,
            { L"2 of 5 slices give no position; each was placed by its instance number between its neighbours (s1.dcm, "
              L"s2.dcm)",
                L"2 des 5 coupes ne donnent pas de position ; chacune a été placée par son numéro d'instance entre "
                L"ses voisines (s1.dcm, s2.dcm)" } },
        // The positions alone make a series of 5 mm; two numbers per place are no one place each.
        { "every other one", kFalling, { 1, 3 }, {}, { 0, 2, 4 }, true, 5.0f,
            { L"2 of 5 slices of the series were left out: they give no position, and their instance numbers place "
              L"them between no two slices that do (s1.dcm, s3.dcm)",
                L"2 des 5 coupes de la série ont été écartées : elles ne donnent pas de position, et leurs numéros "
                L"d'instance ne les placent entre aucune paire de coupes qui en donnent une (s1.dcm, s3.dcm)" } },
        { "the end slice", kFalling, { 4 }, {}, { 0, 1, 2, 3 }, true, 2.5f,
            { L"1 of 5 slices of the series were left out: they give no position, and their instance numbers place "
              L"them between no two slices that do (s4.dcm)",
                L"1 des 5 coupes de la série ont été écartées : elles ne donnent pas de position, et leurs numéros "
                L"d'instance ne les placent entre aucune paire de coupes qui en donnent une (s4.dcm)" } },
        { "numbers out of order", kFalling, { 2 }, { 1, 2, 3, 5, 4 }, { 0, 1, 2, 3, 4 }, true, 2.5f,
            { L"1 slice(s) missing between s3.dcm and s1.dcm (5.00 mm apart, the series' spacing is 2.50 mm) were made "
              L"from those two, so that distances in the volume stay true; 1 of 5 slices of the series were left out: "
              L"they give no position, and their instance numbers place them between no two slices that do (s2.dcm)",
                L"1 coupe(s) manquante(s) entre s3.dcm et s1.dcm (distantes de 5.00 mm, l'espacement de la série est "
                L"de 2.50 mm) ont été calculées à partir de ces deux coupes, pour que les distances dans le volume "
                L"restent exactes; 1 des 5 coupes de la série ont été écartées : elles ne donnent pas de position, "
                L"et leurs numéros d'instance ne les placent entre aucune paire de coupes qui en donnent une "
                L"(s2.dcm)" } },
        { "none gives one", kRising, { 0, 1, 2, 3, 4 }, {}, { 4, 3, 2, 1, 0 }, false, 5.0f,
            { L"the order of the slices is not given by the files; they are stacked by instance number, the first at "
              L"the top",
                L"l'ordre des coupes n'est pas donné par les fichiers ; elles sont empilées par numéro d'instance, la "
                L"première en haut" } },
        { "one gives one", kFalling, { 0, 1, 3, 4 }, {}, { 0, 1, 2, 3, 4 }, false, 5.0f,
            { L"the order of the slices is not given by the files; they are stacked by instance number, the first at "
              L"the top",
                L"l'ordre des coupes n'est pas donné par les fichiers ; elles sont empilées par numéro d'instance, la "
                L"première en haut" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir full;
        ASSERT_TRUE(MakeSlices(full, kAxial, c.zs));
        const Volume whole = Load(full.FilePath("s0.dcm"));
        ASSERT_TRUE(whole.loaded);
        ASSERT_EQ(whole.layers.size(), 5u);
        EXPECT_FLOAT_EQ(whole.z.front(), 8.76f);
        TempDir dir;
        ASSERT_TRUE(MakeSlices(dir, kAxial, c.zs));
        QStringList unplace { "unplace", dir.Path() };
        for (int k : c.unplaced)
            unplace << QString::number(k);
        ASSERT_TRUE(ReshapeDicom(unplace));
        if (!c.numbers.empty()) {
            QStringList number { "number", dir.Path() };
            for (int n : c.numbers)
                number << QString::number(n);
            ASSERT_TRUE(ReshapeDicom(number));
        }
        // The chosen file is one that gives its position, where one does.
        const QString chosen = dir.FilePath(c.unplaced.size() == 4 ? "s2.dcm" : "s0.dcm");
        const Volume volume = Load(chosen);
        ASSERT_TRUE(volume.loaded) << QString::fromStdWString(volume.failure).toStdString();
        ASSERT_EQ(volume.layers.size(), c.layers.size());
        for (std::size_t i = 0; i < c.layers.size(); ++i) {
            if (c.numbers.empty() || c.layers[i] != 2) {
                EXPECT_TRUE(volume.layers[i] == whole.layers[std::size_t(c.layers[i])]) << "layer " << i;
            }
            if (c.positioned) {
                EXPECT_FLOAT_EQ(volume.z[i], whole.z[std::size_t(c.layers[i])]) << "layer " << i;
            }
        }
        EXPECT_NEAR(volume.voxel[2], c.depth, 1e-5f) << "the slice thickness without positions";
        ExpectNotice([&] { return Load(chosen); }, c.notice);
    }
}

// An enhanced file whose per-frame groups leave out frames' Plane Position, or whose frames lie in
// another plane than the rest (first or last, 15 degrees about X): the frames that are there are
// placed by their positions, a frame without one by its number between two placed neighbours or
// left out, a frame of another plane left out; each named.
TEST(LayerContainerDICOMGeometry, EnhancedFramesArePlacedByTheirOwnPlanes)
{
    struct Case {
        const char* name;
        std::vector<double> zs; // of the frames, in order
        QStringList planes; // the planes command's options
        std::vector<int> layers; // the frames' slices as files, by layer of the full volume
        bool positioned;
        float depth;
        Notice notice;
    };
    const std::vector<Case> cases = {
        { "one position missing, rising frames", kRising, { "--unplace", "2" }, { 0, 1, 2, 3, 4 }, true, 2.5f,
            { L"1 of 5 slices give no position; each was placed by its frame number between its neighbours (frame 3 of "
              L"mf.dcm)",
                L"1 des 5 coupes ne donnent pas de position ; chacune a été placée par son numéro de trame entre ses "
                L"voisines (trame 3 de mf.dcm)" } },
        { "one position missing, falling frames", kFalling, { "--unplace", "1" }, { 0, 1, 2, 3, 4 }, true, 2.5f,
            { L"1 of 5 slices give no position; each was placed by its frame number between its neighbours (frame 2 of "
              L"mf.dcm)",
                L"1 des 5 coupes ne donnent pas de position ; chacune a été placée par son numéro de trame entre ses "
                L"voisines (trame 2 de mf.dcm)" } },
        { "the first frame's position missing", kFalling, { "--unplace", "0" }, { 1, 2, 3, 4 }, true, 2.5f,
            { L"1 of 5 slices of the series were left out: they give no position, and their frame numbers place them "
              L"between no two frames that do (frame 1 of mf.dcm)",
                L"1 des 5 coupes de la série ont été écartées : elles ne donnent pas de position, et leurs numéros de "
                L"trame ne les placent entre aucune paire de trames qui en donnent une (trame 1 de mf.dcm)" } },
        { "no position at all", kRising, { "--unplace", "0", "1", "2", "3", "4" }, { 4, 3, 2, 1, 0 }, false, 5.0f,
            { L"the order of the slices is not given by the file; they are stacked in the order of its frames, the "
              L"first at the top",
                L"l'ordre des coupes n'est pas donné par le fichier ; elles sont empilées dans l'ordre de ses trames, "
                L"la première en haut" } },
        { "the last frame tilted", kFalling, { "--tilt", "4" }, { 0, 1, 2, 3 }, true, 2.5f,
            { L"1 of 5 slices of the series were left out: their orientation differs from that of the file's other "
              L"frames (frame 5 of mf.dcm)",
                L"1 des 5 coupes de la série ont été écartées : leur orientation diffère de celle des autres trames "
                L"du fichier (trame 5 de mf.dcm)" } },
        { "the first frame tilted", kFalling, { "--tilt", "0" }, { 1, 2, 3, 4 }, true, 2.5f,
            { L"1 of 5 slices of the series were left out: their orientation differs from that of the file's other "
              L"frames (frame 1 of mf.dcm)",
                L"1 des 5 coupes de la série ont été écartées : leur orientation diffère de celle des autres trames "
                L"du fichier (trame 1 de mf.dcm)" } },
        { "every frame its own orientation, none tilted", kFalling, { "--tilt" }, { 0, 1, 2, 3, 4 }, true, 2.5f,
            { L"", L"" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir slices;
        ASSERT_TRUE(MakeSlices(slices, kAxial, c.zs));
        const Volume whole = Load(slices.FilePath("s0.dcm"));
        ASSERT_EQ(whole.layers.size(), 5u);
        for (const char* encoding : { "defined", "implicit" }) {
            SCOPED_TRACE(encoding);
            TempDir dir;
            const QString made = dir.FilePath("made.dcm"), path = dir.FilePath("mf.dcm");
            ASSERT_TRUE(MakeEnhanced(slices, { 0, 1, 2, 3, 4 }, "defined", made));
            ASSERT_TRUE(ReshapeDicom(QStringList { "planes", made, dir.FilePath("planes.dcm") } + c.planes));
            if (std::string(encoding) == "defined")
                ASSERT_TRUE(QFile::rename(dir.FilePath("planes.dcm"), path));
            else
                ASSERT_TRUE(RunTool("dcmconv", { "-e", "+ti", dir.FilePath("planes.dcm"), path }));
            const Volume volume = Load(path, false);
            ASSERT_TRUE(volume.loaded) << QString::fromStdWString(volume.failure).toStdString();
            ASSERT_EQ(volume.layers.size(), c.layers.size());
            for (std::size_t i = 0; i < c.layers.size(); ++i) {
                EXPECT_TRUE(volume.layers[i] == whole.layers[std::size_t(c.layers[i])]) << "layer " << i;
                if (c.positioned) {
                    EXPECT_FLOAT_EQ(volume.z[i], whole.z[std::size_t(c.layers[i])]) << "layer " << i;
                }
            }
            EXPECT_NEAR(volume.voxel[2], c.depth, 1e-5f);
            ExpectNotice([&] { return Load(path, false); }, c.notice);
        }
    }
}

// A slice of another pixel spacing, a rescale slope of 0 and a chosen scout: the slice is left out,
// the slope taken as 1, the series of the scout's study loaded; the notice says each.
TEST(LayerContainerDICOMGeometry, SpacingSlopesAndScoutsAreTold)
{
    TempDir slices;
    ASSERT_TRUE(MakeSlices(slices, kAxial, kFalling));
    const Volume whole = Load(slices.FilePath("s0.dcm"));
    ASSERT_EQ(whole.layers.size(), 5u);

    // CT_small's spacing is 0.661468 mm.
    {
        TempDir dir;
        ASSERT_TRUE(MakeSlices(dir, kAxial, kFalling));
        ASSERT_TRUE(ReshapeDicom({ "spacing", dir.Path(), "4", "0.68", "0.68" }));
        const Volume volume = Load(dir.FilePath("s0.dcm"));
        ExpectLayersOf(volume, whole, { 0, 1, 2, 3 });
        ExpectNotice([&] { return Load(dir.FilePath("s0.dcm")); },
            { L"1 of 5 slices of the series were left out: their pixel spacing differs from the chosen slice's 0.661 x "
              L"0.661 mm (s4.dcm)",
                L"1 des 5 coupes de la série ont été écartées : leur espacement des pixels diffère des 0.661 x 0.661 mm "
                L"de la coupe choisie (s4.dcm)" });
    }

    // A slope of 0 in a file, and in one frame of an enhanced file.
    {
        TempDir dir;
        ASSERT_TRUE(MakeSlices(dir, kAxial, kFalling));
        ASSERT_TRUE(ReshapeDicom({ "rescale", dir.Path(), "1", "-1024", "0", "-1024", "1", "-1024", "0", "-1024" }));
        const Volume volume = Load(dir.FilePath("s0.dcm"));
        ExpectLayersOf(volume, whole, { 0, 1, 2, 3, 4 });
        ExpectNotice([&] { return Load(dir.FilePath("s0.dcm")); },
            { L"s1.dcm, s3.dcm give a rescale slope of 0; taken as 1",
                L"s1.dcm, s3.dcm donnent une pente de rééchelonnage de 0 ; prise égale à 1" });
        ASSERT_TRUE(ReshapeDicom({ "rescale", dir.Path(), "1", "-1024", "1", "-1024", "0", "-1024", "1", "-1024" }));
        TempDir enhanced;
        const QString path = enhanced.FilePath("mf.dcm");
        ASSERT_TRUE(MakeEnhanced(dir, { 0, 1, 2, 3, 4 }, "defined", path));
        ExpectLayersOf(Load(path, false), whole, { 0, 1, 2, 3, 4 });
        ExpectNotice([&] { return Load(path, false); },
            { L"frame 3 of mf.dcm gives a rescale slope of 0; taken as 1",
                L"trame 3 de mf.dcm donne une pente de rééchelonnage de 0 ; prise égale à 1" });
    }

    // The scout chosen in a folder that holds the CT series of its study; chosen alone it is loaded.
    {
        TempDir dir;
        ASSERT_TRUE(MakeSlices(dir, kAxial, kFalling));
        const QString scout = dir.FilePath("scout.dcm");
        ASSERT_TRUE(ReshapeDicom({ "localizer", dir.FilePath("s2.dcm"), scout }));
        DicomLoader header;
        ASSERT_TRUE(header.LoadFile(ToWide(scout), true));
        EXPECT_TRUE(header.IsLocalizer());
        const Volume volume = Load(scout);
        ExpectLayersOf(volume, whole, { 0, 1, 2, 3, 4 });
        EXPECT_NEAR(volume.voxel[2], 2.5f, 1e-5f);
        ExpectNotice([&] { return Load(scout); },
            { L"scout.dcm is a localizer (scout) and was left out; the series of its study beside it was loaded",
                L"scout.dcm est un repérage (scout) et a été écarté ; la série de son étude à côté a été chargée" });
        const Volume alone = Load(scout, false);
        ASSERT_TRUE(alone.loaded);
        EXPECT_EQ(alone.layers.size(), 128u) << "one coronal slice";
        EXPECT_TRUE(alone.notice.empty());
    }
}

namespace {

// A frame of reference no scanner gave CT_small's slices.
const QString kOtherFrame = QStringLiteral("1.2.826.0.1.3680043.9.7133.196");

// One reshape_dicom.py command over the slices' folder, written in place of "DIR".
QStringList Over(const TempDir& dir, QStringList command)
{
    command.replaceInStrings(QStringLiteral("DIR"), dir.Path());
    return command;
}

} // namespace

// A volume is one coordinate system, one pass over the patient and one image size. Slices of another
// frame of reference are left out wherever they lie, a second pass over the chosen one's part of the
// patient too (passes beside each other, as a sequential scan gives, stay one volume); of two slices
// in one place the chosen file's acquisition wins, then the lower instance number, then the files'
// order, at the top of the stack as at its foot; a slice of another image size or a position no
// scanner gives is named. CT_small gives a frame of reference and acquisition number 2.
TEST(LayerContainerDICOMGeometry, OneAcquisitionInOneCoordinateSystem)
{
    const std::vector<double> lower = { -3.74, -6.24, -8.74, -11.24, -13.74 };
    struct Case {
        const char* name;
        std::vector<double> first; // of s0.dcm...
        std::vector<double> second; // of the files after them, with pixels of their own
        std::vector<QStringList> reshapes;
        const char* chosen;
        std::vector<int> layers; // the file each layer is, from layer 0
        Notice notice;
    };
    const Notice otherFrame = { L"5 of 10 slices of the series were left out: they lie in another frame of reference "
                                L"than the chosen slice's (s5.dcm, s6.dcm, s7.dcm, s8.dcm and 1 more)",
        L"5 des 10 coupes de la série ont été écartées : elles se trouvent dans un autre référentiel que celui de la "
        L"coupe choisie (s5.dcm, s6.dcm, s7.dcm, s8.dcm et 1 de plus)" };
    const Notice secondPass = { L"5 of 10 slices of the series were left out: they are of another acquisition than the "
                                L"chosen slice's (number 2) over the same part of the patient (s5.dcm, s6.dcm, s7.dcm, "
                                L"s8.dcm and 1 more)",
        L"5 des 10 coupes de la série ont été écartées : elles appartiennent à une autre acquisition que celle de la "
        L"coupe choisie (numéro 2) sur la même partie du patient (s5.dcm, s6.dcm, s7.dcm, s8.dcm et 1 de plus)" };
    const QStringList frameOf5To9 = { "tag", "DIR", "FrameOfReferenceUID", kOtherFrame, "5", "6", "7", "8", "9" };
    const QStringList pass3Of5To9 = { "tag", "DIR", "AcquisitionNumber", "3", "5", "6", "7", "8", "9" };
    const std::vector<int> first5 = { 0, 1, 2, 3, 4 };
    const std::vector<Case> cases = {
        { "another frame of reference 12.5 mm lower", kFalling, lower, { frameOf5To9 }, "s0.dcm", first5, otherFrame },
        { "another frame of reference in the same places", kFalling, kFalling, { frameOf5To9 }, "s0.dcm", first5,
            otherFrame },
        { "another frame of reference 20 mm lower", kFalling, { -21.24, -23.74, -26.24, -28.74, -31.24 },
            { frameOf5To9 }, "s0.dcm", first5, otherFrame },
        { "a second pass in the same places", kFalling, kFalling, { pass3Of5To9 }, "s0.dcm", first5, secondPass },
        { "a second pass in the same places, the chosen file in it", kFalling, kFalling, { pass3Of5To9 }, "s7.dcm",
            { 5, 6, 7, 8, 9 },
            { L"5 of 10 slices of the series were left out: they are of another acquisition than the chosen slice's "
              L"(number 3) over the same part of the patient (s0.dcm, s1.dcm, s2.dcm, s3.dcm and 1 more)",
                L"5 des 10 coupes de la série ont été écartées : elles appartiennent à une autre acquisition que celle "
                L"de la coupe choisie (numéro 3) sur la même partie du patient (s0.dcm, s1.dcm, s2.dcm, s3.dcm et 1 de "
                L"plus)" } },
        { "a second pass half a spacing lower", kFalling, { 7.51, 5.01, 2.51, 0.01, -2.49 }, { pass3Of5To9 }, "s0.dcm",
            first5, secondPass },
        // Every notice counts out of the whole series, the slices the headers left out too.
        { "a second pass and a slice of another image size", kFalling,
            { 8.76, 6.26, 3.76, 1.26, -1.24, -3.74 }, { pass3Of5To9, { "shrink", "DIR", "10" } }, "s0.dcm", first5,
            { L"1 of 11 slices of the series were left out: their image size differs from the chosen slice's 128 x 128 "
              L"(s10.dcm (64 x 64)); 5 of 11 slices of the series were left out: they are of another acquisition than "
              L"the chosen slice's (number 2) over the same part of the patient (s5.dcm, s6.dcm, s7.dcm, s8.dcm and 1 "
              L"more)",
                L"1 des 11 coupes de la série ont été écartées : leur taille d'image diffère des 128 x 128 de la coupe "
                L"choisie (s10.dcm (64 x 64)); 5 des 11 coupes de la série ont été écartées : elles appartiennent à une "
                L"autre acquisition que celle de la coupe choisie (numéro 2) sur la même partie du patient (s5.dcm, "
                L"s6.dcm, s7.dcm, s8.dcm et 1 de plus)" } },
        { "passes beside each other", kFalling, lower, { pass3Of5To9 }, "s0.dcm", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 },
            { L"", L"" } },
        // Only the slice of the shared place is the first pass's; the rest of the second are beside it.
        { "passes beside each other sharing one place", kFalling, { -1.24, -3.74, -6.24, -8.74, -11.24 },
            { pass3Of5To9 }, "s0.dcm", { 0, 1, 2, 3, 4, 6, 7, 8, 9 },
            { L"1 of 10 slices of the series were left out: each lies where a slice of the chosen slice's acquisition "
              L"lies (s5.dcm)",
                L"1 des 10 coupes de la série ont été écartées : chacune se trouve à la place d'une coupe de "
                L"l'acquisition de la coupe choisie (s5.dcm)" } },
        { "a slice where the lowest lies", kFalling, { -1.24 }, {}, "s0.dcm", first5,
            { L"1 of 6 slices of the series were left out: each lies where a slice of a lower instance number lies "
              L"(s5.dcm)",
                L"1 des 6 coupes de la série ont été écartées : chacune se trouve à la place d'une coupe de numéro "
                L"d'instance inférieur (s5.dcm)" } },
        { "a slice where the highest lies", kFalling, { 8.76 }, {}, "s0.dcm", first5,
            { L"1 of 6 slices of the series were left out: each lies where a slice of a lower instance number lies "
              L"(s5.dcm)",
                L"1 des 6 coupes de la série ont été écartées : chacune se trouve à la place d'une coupe de numéro "
                L"d'instance inférieur (s5.dcm)" } },
        { "a slice of no acquisition and the lowest number where the lowest lies", kFalling, { -1.24 },
            { { "tag", "DIR", "AcquisitionNumber", "-", "5" }, { "tag", "DIR", "InstanceNumber", "0", "5" } }, "s0.dcm",
            first5,
            { L"1 of 6 slices of the series were left out: each lies where a slice of the chosen slice's acquisition "
              L"lies (s5.dcm)",
                L"1 des 6 coupes de la série ont été écartées : chacune se trouve à la place d'une coupe de "
                L"l'acquisition de la coupe choisie (s5.dcm)" } },
        { "two in one place without instance numbers", kFalling, { -1.24 },
            { { "tag", "DIR", "InstanceNumber", "-", "0", "1", "2", "3", "4", "5" } }, "s0.dcm", first5,
            { L"1 of 6 slices of the series were left out: each lies where another slice lies that comes before it in "
              L"the files' order (s5.dcm)",
                L"1 des 6 coupes de la série ont été écartées : chacune se trouve à la place d'une autre coupe qui la "
                L"précède dans l'ordre des fichiers (s5.dcm)" } },
        { "a slice of another image size", kFalling, { -3.74 }, { { "shrink", "DIR", "5" } }, "s0.dcm", first5,
            { L"1 of 6 slices of the series were left out: their image size differs from the chosen slice's 128 x 128 "
              L"(s5.dcm (64 x 64))",
                L"1 des 6 coupes de la série ont été écartées : leur taille d'image diffère des 128 x 128 de la coupe "
                L"choisie (s5.dcm (64 x 64))" } },
        { "the chosen slice of another image size among its own", kFalling, { -3.74, -6.24 },
            { { "shrink", "DIR", "5", "6" } }, "s6.dcm", { 5, 6 },
            { L"5 of 7 slices of the series were left out: their image size differs from the chosen slice's 64 x 64 "
              L"(s0.dcm (128 x 128), s1.dcm (128 x 128), s2.dcm (128 x 128), s3.dcm (128 x 128) and 1 more)",
                L"5 des 7 coupes de la série ont été écartées : leur taille d'image diffère des 64 x 64 de la coupe "
                L"choisie (s0.dcm (128 x 128), s1.dcm (128 x 128), s2.dcm (128 x 128), s3.dcm (128 x 128) et 1 de "
                L"plus)" } },
        { "positions no scanner gives", { 0, 1, 2, 5e18, 1e19 }, {}, {}, "s0.dcm", { 2, 1, 0 },
            { L"2 of 5 slices of the series were left out: their position lies more than 100000 mm from the origin of "
              L"the patient's coordinates (s3.dcm, s4.dcm)",
                L"2 des 5 coupes de la série ont été écartées : leur position se trouve à plus de 100000 mm de "
                L"l'origine des coordonnées du patient (s3.dcm, s4.dcm)" } },
        { "the chosen slice of no frame of reference", kFalling, { -3.74, -6.24 },
            { { "tag", "DIR", "FrameOfReferenceUID", "-", "0" },
                { "tag", "DIR", "FrameOfReferenceUID", kOtherFrame, "5", "6" } },
            "s0.dcm", { 0, 1, 2, 3, 4, 5, 6 },
            { L"the chosen slice gives no frame of reference, and not all slices of the series give the same: s5.dcm, "
              L"s6.dcm give another than s1.dcm",
                L"la coupe choisie ne donne pas de référentiel, et les coupes de la série n'en donnent pas toutes le "
                L"même : s5.dcm, s6.dcm en donnent un autre que s1.dcm" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_TRUE(MakeSlices(dir, kAxial, c.first));
        if (!c.second.empty()) {
            ASSERT_TRUE(MakeSlices(dir, kAxial, c.second, int(c.first.size())));
        }
        for (const QStringList& reshape : c.reshapes)
            ASSERT_TRUE(ReshapeDicom(Over(dir, reshape)));
        std::vector<double> zs = c.first;
        zs.insert(zs.end(), c.second.begin(), c.second.end());
        const Volume volume = Load(dir.FilePath(c.chosen));
        ASSERT_TRUE(volume.loaded) << QString::fromStdWString(volume.failure).toStdString();
        ASSERT_EQ(volume.layers.size(), c.layers.size());
        for (std::size_t i = 0; i < c.layers.size(); ++i) {
            const Volume file = Load(dir.FilePath(QStringLiteral("s%1.dcm").arg(c.layers[i])), false);
            ASSERT_EQ(file.layers.size(), 1u);
            EXPECT_TRUE(volume.layers[i] == file.layers[0]) << "layer " << i << " is not s" << c.layers[i] << ".dcm";
            EXPECT_NEAR(volume.z[i], float(zs[std::size_t(c.layers[i])]), 1e-4f) << "layer " << i;
        }
        // The measured height is the patient's.
        if (c.layers.size() > 1) {
            EXPECT_NEAR(volume.voxel[2] * float(c.layers.size() - 1),
                std::fabs(zs[std::size_t(c.layers.front())] - zs[std::size_t(c.layers.back())]), 1e-4f);
        }
        ExpectNotice([&] { return Load(dir.FilePath(c.chosen)); }, c.notice);
    }
}

// A chosen file that can be no slice of its series' volume is refused with the reason, never loaded
// as a volume of one slice: the only one of its image size, or at a position no scanner gives.
// The frames of an enhanced file follow the rules of the files of a series by their own acquisition
// numbers and frames of reference: a second pass half a spacing lower is named, not woven in.
TEST(LayerContainerDICOMGeometry, EnhancedFramesKeepToOneAcquisitionAndCoordinateSystem)
{
    const std::vector<double> halfLower = { 7.51, 5.01, 2.51, 0.01, -2.49 };
    struct Case {
        const char* name;
        std::vector<double> second;
        QStringList reshape;
        const char* notice;
    };
    const std::vector<Case> cases = {
        { "a second pass half a spacing lower", halfLower,
            { "tag", "DIR", "AcquisitionNumber", "3", "5", "6", "7", "8", "9" },
            "5 of 10 slices of the series were left out: they are of another acquisition than the chosen slice's "
            "(number 2) over the same part of the patient (frame 2 of enhanced.dcm, frame 4 of enhanced.dcm, frame 6 "
            "of enhanced.dcm, frame 8 of enhanced.dcm and 1 more)" },
        { "another frame of reference in the same places", kFalling,
            { "tag", "DIR", "FrameOfReferenceUID", kOtherFrame, "5", "6", "7", "8", "9" },
            "5 of 10 slices of the series were left out: they lie in another frame of reference than the chosen "
            "slice's (frame 2 of enhanced.dcm, frame 4 of enhanced.dcm, frame 6 of enhanced.dcm, frame 8 of "
            "enhanced.dcm and 1 more)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir slices, alone;
        ASSERT_TRUE(MakeSlices(slices, kAxial, kFalling));
        ASSERT_TRUE(MakeSlices(slices, kAxial, c.second, 5));
        ASSERT_TRUE(ReshapeDicom(Over(slices, c.reshape)));
        const Volume files = Load(slices.FilePath("s0.dcm"));
        ASSERT_EQ(files.layers.size(), 5u);
        // The two sets' frames alternate in the file.
        const QString path = alone.FilePath("enhanced.dcm");
        ASSERT_TRUE(MakeEnhanced(slices, { 0, 5, 1, 6, 2, 7, 3, 8, 4, 9 }, "defined", path));
        const Volume enhanced = Load(path);
        ExpectSameVolume(enhanced, files);
        EXPECT_EQ(QString::fromStdWString(enhanced.notice).toStdString(), c.notice);
    }
}

TEST(LayerContainerDICOMGeometry, AChosenSliceThatFitsNoVolumeIsRefused)
{
    struct Case {
        const char* name;
        std::vector<double> zs;
        QStringList reshape;
        const char* chosen;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        { "the only one of its size", { 8.76, 6.26, 3.76, 1.26, -1.24, -3.74 }, { "shrink", "DIR", "5" }, "s5.dcm",
            "s5.dcm: its image size of 64 x 64 is that of no other slice of its series (s0.dcm (128 x 128), s1.dcm "
            "(128 x 128), s2.dcm (128 x 128), s3.dcm (128 x 128) and 1 more)",
            "s5.dcm: sa taille d'image de 64 x 64 n'est celle d'aucune autre coupe de sa série (s0.dcm (128 x 128), "
            "s1.dcm (128 x 128), s2.dcm (128 x 128), s3.dcm (128 x 128) et 1 de plus)" },
        { "far from any scanner", { 0, 1, 2, 5e18, 1e19 }, {}, "s4.dcm",
            "s4.dcm: its position lies more than 100000 mm from the origin of the patient's coordinates",
            "s4.dcm: sa position se trouve à plus de 100000 mm de l'origine des coordonnées du patient" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_TRUE(MakeSlices(dir, kAxial, c.zs));
        if (!c.reshape.isEmpty()) {
            ASSERT_TRUE(ReshapeDicom(Over(dir, c.reshape)));
        }
        const Volume volume = Load(dir.FilePath(c.chosen));
        EXPECT_FALSE(volume.loaded);
        EXPECT_TRUE(volume.layers.empty());
        EXPECT_EQ(QString::fromStdWString(volume.failure).toStdString(), c.english);
        French french;
        ASSERT_TRUE(french.Loaded());
        EXPECT_EQ(QString::fromStdWString(Load(dir.FilePath(c.chosen)).failure).toStdString(), c.french);
    }
}
