// Every voxel where its file says it is: the corner pixels of each file in a volume, placed by
// pydicom's arithmetic, must be the samples the volume holds there, the volume laid along the
// patient's axes (columns to +X, rows to +Y, layer 0 at the top of Z).
#include "DicomSeriesLoad.h"
#include "DicomTestSupport.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <map>

using Zelk::Layers::LayerContainer;
using namespace ZelkTest;

namespace {

constexpr int kRows = 5;
constexpr int kColumns = 6;
// Rows 0.6 mm apart, columns 0.5 mm: a swap of the two shows.
const QJsonArray kSpacing { 0.6, 0.5 };
constexpr double kHalfPixel = 0.25;
constexpr double kPi = 3.14159265358979323846;

struct Corner {
    double position[3];
    double value;
};
struct FileCorners {
    std::vector<std::vector<Corner>> frames;
    bool oblique = false;
};

// pydicom's corners of each file, by path; files it cannot place or decode are absent.
std::map<QString, FileCorners> ReadCorners(const QStringList& files, std::map<QString, QString>* skipped = nullptr)
{
    std::map<QString, FileCorners> result;
    QByteArray json;
    if (!CornerPixels(files, json))
        return result;
    for (const QJsonValue& entry : QJsonDocument::fromJson(json).array()) {
        const QJsonObject object = entry.toObject();
        const QString path = object["path"].toString();
        if (object.contains("skip")) {
            if (skipped)
                (*skipped)[path] = object["skip"].toString();
            continue;
        }
        FileCorners& file = result[path];
        file.oblique = object["oblique"].toBool();
        auto& frames = file.frames;
        for (const QJsonValue& frame : object["frames"].toArray()) {
            std::vector<Corner> corners;
            for (const QJsonValue& c : frame.toArray()) {
                const QJsonArray p = c.toObject()["position"].toArray();
                corners.push_back({ { p[0].toDouble(), p[1].toDouble(), p[2].toDouble() }, c.toObject()["value"].toDouble() });
            }
            frames.push_back(corners);
        }
    }
    return result;
}

// Undoes the volume's placement (voxel 0 of layer 0 at the least X and Y and the greatest Z of the
// files' pixels) and checks that the voxel nearest each file's corner pixel, no farther than
// tolerance mm, holds that pixel.
void ExpectCornersInPlace(const LayerContainer& volume, const std::vector<const FileCorners*>& files, double tolerance)
{
    ASSERT_GT(volume.GetLayerCount(), 0u);
    const std::int64_t width = volume.GetLayer(0)->GetWidth(), height = volume.GetLayer(0)->GetHeight();
    const std::int64_t layers = std::int64_t(volume.GetLayerCount());
    float size[3];
    volume.GetVoxelSize(0, size[0], size[1], size[2]);
    double origin[3] = { INFINITY, INFINITY, -INFINITY };
    for (const FileCorners* file : files)
        for (const std::vector<Corner>& corners : file->frames)
            for (const Corner& c : corners) {
                origin[0] = std::min(origin[0], c.position[0]);
                origin[1] = std::min(origin[1], c.position[1]);
                origin[2] = std::max(origin[2], c.position[2]);
            }
    const std::int64_t extent[3] = { width, height, layers };
    for (const FileCorners* file : files)
        for (const std::vector<Corner>& corners : file->frames)
            for (const Corner& c : corners) {
                const double along[3] = { c.position[0] - origin[0], c.position[1] - origin[1], origin[2] - c.position[2] };
                std::int64_t index[3];
                for (int a = 0; a < 3; ++a) {
                    const double steps = extent[a] == 1 ? 0.0 : along[a] / double(size[a]);
                    index[a] = std::llround(steps);
                    EXPECT_LE(std::fabs(steps - double(index[a])) * size[a], tolerance + 1e-4)
                        << "axis " << a << " at " << c.position[0] << " " << c.position[1] << " " << c.position[2];
                    ASSERT_GE(index[a], 0);
                    ASSERT_LT(index[a], extent[a]) << "axis " << a;
                }
                const double expected = std::clamp(std::trunc(c.value + 32768.0), 0.0, 65535.0);
                EXPECT_EQ(volume.GetLayer(std::size_t(index[2]))->GetSamples()[std::size_t(index[1] * width + index[0])],
                    std::uint16_t(expected))
                    << "the pixel of " << c.position[0] << " " << c.position[1] << " " << c.position[2] << " in voxel "
                    << index[0] << " " << index[1] << " " << index[2];
            }
}

struct Slice {
    QJsonArray position; // texts, as a scanner writes them
};

struct MadeCase {
    std::string name;
    std::vector<double> orientation;
    std::vector<Slice> slices;
    int chosen = 0;
    std::size_t layers = 0;
    double tolerance = 0.01;
    // Slices left out and why, in a few words of the notice; empty for none.
    std::string notice;
};

QJsonArray Texts(double x, double y, double z)
{
    return { QString::number(x, 'g', 9), QString::number(y, 'g', 9), QString::number(z, 'g', 9) };
}

// count slices from origin, each step further, each drift further within the plane.
std::vector<Slice> Stack(const double origin[3], const double step[3], int count, const double drift[3] = nullptr)
{
    std::vector<Slice> slices;
    for (int k = 0; k < count; ++k) {
        double p[3];
        for (int a = 0; a < 3; ++a)
            p[a] = origin[a] + k * step[a] + (drift ? k * drift[a] : 0.0);
        slices.push_back({ Texts(p[0], p[1], p[2]) });
    }
    return slices;
}

std::vector<double> Cross(const std::vector<double>& o)
{
    return { o[1] * o[5] - o[2] * o[4], o[2] * o[3] - o[0] * o[5], o[0] * o[4] - o[1] * o[3] };
}

std::vector<MadeCase> MadeCases()
{
    std::vector<MadeCase> cases;
    const std::vector<double> axial { 1, 0, 0, 0, 1, 0 };
    const double origin[3] = { -72.199997, -80.5, 12.0 };
    const double up[3] = { 0, 0, 2.0 };
    {
        MadeCase c { "one slice's x written -72.20001 against -72.199997", axial, Stack(origin, up, 5), 0, 5, 0.01, "" };
        c.slices[1].position[0] = QStringLiteral("-72.20001");
        cases.push_back(c);
    }
    for (int axis : { 0, 1 })
        for (double perSlice : { 0.001, -0.001, 0.05, -0.05 }) {
            double drift[3] = { 0, 0, 0 };
            drift[axis] = perSlice;
            cases.push_back({ std::to_string(perSlice) + " mm per slice of drift along " + (axis ? "y" : "x"), axial,
                Stack(origin, up, 5, drift), 0, 5, std::max(0.01, 4 * std::fabs(perSlice) + 1e-3), "" });
        }
    {
        const double tilt = 2 * kPi / 180;
        const std::vector<double> tilted { 1, 0, 0, 0, std::cos(tilt), std::sin(tilt) };
        const double step[3] = { 0, 0, 2.5 };
        // The pixels of the last row lie 0.08 mm higher than the first's.
        cases.push_back({ "gantry tilt 2 degrees", tilted, Stack(origin, step, 3), 0, 3, 0.1, "" });
    }
    {
        // 12 slices, 5 missing between the 4th and the 5th: the chosen file's part is the volume.
        std::vector<Slice> slices;
        for (int slot : { 0, 1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16 })
            slices.push_back({ Texts(origin[0], origin[1], origin[2] + 2.0 * slot) });
        cases.push_back({ "a gap, the chosen file in the smaller part", axial, slices, 1, 4, 0.01,
            "more than 6.00 mm from the rest of the series" });
        cases.push_back({ "a gap, the chosen file in the larger part", axial, slices, 6, 8, 0.01,
            "more than 6.00 mm from the rest of the series" });
    }
    // Every orientation of the three planes, the positions rising and falling along the normal.
    const char* const planes[3] = { "axial", "coronal", "sagittal" };
    const int inPlane[3][2] = { { 0, 1 }, { 0, 2 }, { 1, 2 } };
    for (int plane = 0; plane < 3; ++plane)
        for (int swap : { 0, 1 })
            for (int signs = 0; signs < 4; ++signs)
                for (double direction : { 1.0, -1.0 }) {
                    std::vector<double> o(6, 0.0);
                    o[std::size_t(inPlane[plane][swap])] = signs & 1 ? -1.0 : 1.0;
                    o[std::size_t(3 + inPlane[plane][1 - swap])] = signs & 2 ? -1.0 : 1.0;
                    const std::vector<double> n = Cross(o);
                    const double step[3] = { 2.0 * direction * n[0], 2.0 * direction * n[1], 2.0 * direction * n[2] };
                    QString name = QStringLiteral("%1 %2\\%3\\%4\\%5\\%6\\%7 %8")
                                       .arg(planes[plane])
                                       .arg(o[0])
                                       .arg(o[1])
                                       .arg(o[2])
                                       .arg(o[3])
                                       .arg(o[4])
                                       .arg(o[5])
                                       .arg(direction > 0 ? "rising" : "falling");
                    // Layers run down Z: the slices of an axial series, the rows or columns along Z otherwise.
                    const std::size_t layers = o[2] != 0.0 ? kColumns : o[5] != 0.0 ? kRows : 4;
                    cases.push_back({ name.toStdString(), o, Stack(origin, step, 4), 1, layers, 0.01, "" });
                }
    return cases;
}

} // namespace

// A table of made series: float rounding and drift within the plane, a shift off the normal, gantry
// tilt, a split series and every orientation. None is mirrored, none loses the chosen file.
TEST(LayerContainerDICOMPlacement, MadeSeriesKeepEveryVoxelWhereItsFileSays)
{
    const std::vector<MadeCase> cases = MadeCases();
    TempDir root, scratch;
    QJsonArray list;
    QStringList all;
    std::vector<std::vector<QString>> paths(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const MadeCase& c = cases[i];
        ASSERT_TRUE(QDir(root.Path()).mkdir(QString::number(i)));
        for (std::size_t k = 0; k < c.slices.size(); ++k) {
            const QString path = root.FilePath(QStringLiteral("%1/s%2.dcm").arg(i).arg(k, 2, 10, QLatin1Char('0')));
            QJsonArray orientation;
            for (double v : c.orientation)
                orientation.append(QString::number(v, 'g', 9));
            QJsonObject object { { "path", path }, { "rows", kRows }, { "columns", kColumns }, { "bits", 16 },
                { "seed", int(k) }, { "instance", int(k) + 1 }, { "position", c.slices[k].position },
                { "orientation", orientation }, { "spacing", kSpacing }, { "thickness", 2.0 } };
            list.append(object);
            paths[i].push_back(path);
            all << path;
        }
    }
    const QByteArray json = QJsonDocument(list).toJson(QJsonDocument::Compact);
    ASSERT_TRUE(MakeDicomFiles(json, scratch));
    const std::map<QString, FileCorners> corners = ReadCorners(all);
    ASSERT_EQ(corners.size(), std::size_t(all.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const MadeCase& c = cases[i];
        SCOPED_TRACE(c.name);
        LayerContainer volume;
        const QString chosen = QFileInfo(paths[i][std::size_t(c.chosen)]).absoluteFilePath();
        const SeriesLoad loaded = LoadSeries(volume, chosen, true);
        ASSERT_TRUE(loaded.ok) << QString::fromStdWString(loaded.failure).toStdString();
        const std::string notice = QString::fromStdWString(loaded.notice).toStdString();
        EXPECT_EQ(volume.GetLayerCount(), c.layers) << notice;
        if (c.notice.empty())
            EXPECT_TRUE(notice.empty()) << notice;
        else
            EXPECT_NE(notice.find(c.notice), std::string::npos) << notice;
        EXPECT_TRUE(loaded.files.contains(chosen)) << notice;
        std::vector<const FileCorners*> in;
        for (const QString& file : loaded.files)
            in.push_back(&corners.at(file));
        ExpectCornersInPlace(volume, in, c.tolerance);
    }
}

// A chosen file off its series' spacing lies in none of its volumes: it is refused, and says why.
TEST(LayerContainerDICOMPlacement, AChosenFileOffTheSpacingIsRefused)
{
    TempDir dir, scratch;
    QJsonArray list;
    const double zs[] = { 0, 2, 4, 5, 6, 8 };
    for (int k = 0; k < 6; ++k)
        list.append(QJsonObject { { "path", dir.FilePath(QStringLiteral("s%1.dcm").arg(k)) }, { "rows", kRows },
            { "columns", kColumns }, { "bits", 16 }, { "seed", k }, { "instance", k + 1 },
            { "position", Texts(-72.199997, -80.5, zs[k]) }, { "spacing", kSpacing } });
    ASSERT_TRUE(MakeDicomFiles(QJsonDocument(list).toJson(QJsonDocument::Compact), scratch));
    LayerContainer volume;
    const SeriesLoad loaded = LoadSeries(volume, dir.FilePath("s3.dcm"), true);
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.failure, L"s3.dcm: it lies off its series' spacing of 2.00 mm, so it is in no volume of the series");
    // Chosen on the spacing, the same folder loads without it.
    LayerContainer other;
    const SeriesLoad beside = LoadSeries(other, dir.FilePath("s2.dcm"), true);
    ASSERT_TRUE(beside.ok) << QString::fromStdWString(beside.failure).toStdString();
    EXPECT_EQ(other.GetLayerCount(), 5u);
    EXPECT_FALSE(beside.files.contains(QFileInfo(dir.FilePath("s3.dcm")).absoluteFilePath()));
}

// Every file of pydicom's own that the loader takes alone, and every series of its folders, against
// pydicom's placement and pixels.
TEST(LayerContainerDICOMPlacement, PydicomFilesKeepEveryVoxelWhereTheySay)
{
    const QString data = QFileInfo(PydicomFile("CT_small.dcm")).path();
    QStringList files, folders;
    for (QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        if (QStringList { "py", "json", "txt", "gz", "dump" }.contains(QFileInfo(file).suffix()))
            continue;
        files << file;
        const QString folder = QFileInfo(file).path();
        if (folder != data && !folders.contains(folder))
            folders << folder;
    }
    files.sort();
    std::map<QString, QString> skipped;
    const std::map<QString, FileCorners> corners = ReadCorners(files, &skipped);
    ASSERT_FALSE(corners.empty());
    QStringList checked, passed;
    const auto check = [&](const QString& chosen, bool folder) {
        SCOPED_TRACE(chosen.toStdString() + (folder ? " and its folder" : ""));
        const QString name = QDir(data).relativeFilePath(chosen) + (folder ? "/.." : "");
        LayerContainer volume;
        const SeriesLoad loaded = LoadSeries(volume, chosen, folder);
        if (!loaded.ok) {
            passed << name + " (refused: " + QString::fromStdWString(loaded.failure) + ")";
            return;
        }
        // pydicom's CT2 chosen by its file 17106, a slice 10 mm from the other three, is that slice.
        EXPECT_TRUE(loaded.files.contains(chosen)) << QString::fromStdWString(loaded.notice).toStdString();
        std::vector<const FileCorners*> in;
        for (const QString& file : loaded.files) {
            const auto found = corners.find(file);
            if (found == corners.end()) {
                passed << name + " (" + skipped[file] + ")";
                return;
            }
            in.push_back(&found->second);
        }
        // Frames that all give one place are stacked by the loader's own rule, not placed.
        const auto& frames = in.front()->frames;
        // A turned file is resampled, its samples made anew: LayerContainerDICOMTurnedSeriesTest
        // places MR700's planes by pixels that say where they came from.
        if (in.front()->oblique) {
            passed << name + " (turned, resampled)";
            return;
        }
        bool apart = true;
        for (std::size_t k = 1; k < frames.size(); ++k)
            apart = apart && frames[k][0].position[2] != frames[0][0].position[2];
        if (!apart) {
            passed << name + " (frames in one place)";
            return;
        }
        ExpectCornersInPlace(volume, in, 0.01);
        checked << name;
    };
    for (const QString& file : files)
        check(file, false);
    for (const QString& folder : folders)
        check(QDir(folder).absoluteFilePath(QDir(folder).entryList(QDir::Files, QDir::Name).value(0)), true);
    // CT_small, MR_small in its encodings, 25 files of the folders and their 6 series.
    EXPECT_GE(checked.size(), 31) << checked.join(", ").toStdString() << "; not checked: "
                                 << passed.join(", ").toStdString();
}
