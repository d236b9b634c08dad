// Series whose slices are tilted (a gantry tilt) or turned off the patient's axes. Each series is
// written three times, each pixel a different sum of its column, row and slice each time (every pixel
// its own value in each), so that the three volumes together tell, voxel by voxel, which point of
// which files the voxel was made from; pydicom's corners of each frame say where that point lies in
// the patient. Every voxel must lie within half a voxel of it, along each axis.
#include "DicomSeriesLoad.h"
#include "DicomTestSupport.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

using Zelk::Layers::LayerContainer;
using namespace ZelkTest;

namespace TurnedSeriesTest {
namespace {

using Vec = std::array<double, 3>;

// 64 x 64 pixels over a 200 mm field; slices 2.5 mm apart along their normal (along Z when tilted).
constexpr int kSize = 64;
constexpr double kPixel = 200.0 / kSize;
constexpr int kSlices = 6;
constexpr double kGap = 2.5;
constexpr double kPi = 3.14159265358979323846;
// Each channel's value per column, row and slice, on top of kBase.
constexpr double kChannels[3][3] = { { 480, 7, 1 }, { 7, 480, 1 }, { 1, 64, 2048 } };
constexpr int kBase = 1000;

Vec Add(const Vec& a, const Vec& b, double s = 1.0) { return { a[0] + s * b[0], a[1] + s * b[1], a[2] + s * b[2] }; }

// The turn by degrees about a patient axis.
std::array<Vec, 3> Turn(int axis, double degrees)
{
    const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    std::array<Vec, 3> m {};
    for (int i = 0; i < 3; ++i)
        m[std::size_t(i)][std::size_t(i)] = 1.0;
    const std::size_t a = std::size_t((axis + 1) % 3), b = std::size_t((axis + 2) % 3);
    m[a][a] = c;
    m[a][b] = -s;
    m[b][a] = s;
    m[b][b] = c;
    return m;
}

Vec Apply(const std::array<Vec, 3>& m, const Vec& v)
{
    return { m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
        m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2] };
}

Vec Cross(const Vec& a, const Vec& b)
{
    return { a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0] };
}

struct Geometry {
    std::string name;
    Vec row, column;
    // From one file to the next in instance order.
    Vec step;
    // What the notice says: "tilted" or "turned", and the angle it names (0: not checked).
    const char* told;
    double degrees;
    // The farthest a voxel may lie from its point, in voxels along an axis.
    double bound = 0.5;
};

std::vector<Geometry> Geometries()
{
    std::vector<Geometry> out;
    for (const double sign : { 1.0, -1.0 }) {
        const std::string way = sign > 0 ? " rising" : " falling";
        // Up to just under the steepest tilt taken.
        for (const double tilt : { 1.0, 2.0, 5.0, 25.0, 30.0, 59.9 }) {
            const std::array<Vec, 3> m = Turn(0, tilt);
            out.push_back({ "gantry tilt " + QString::number(tilt).toStdString() + way, Apply(m, { 1, 0, 0 }),
                Apply(m, { 0, 1, 0 }), { 0, 0, sign * kGap }, "tilted", tilt });
        }
        // Rows and columns off a right angle by a cosine the stack would miss by a quarter and by
        // more than half a voxel, up to just under the most taken: placed by the frame's inverse.
        for (const double skew : { 0.004, 0.0099 }) {
            const Vec column { skew, std::sqrt(1.0 - skew * skew), 0.0 }, normal = Cross({ 1, 0, 0 }, column);
            const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
            out.push_back({ "rows and columns " + QString::number(skew).toStdString() + " off a right angle" + way,
                { 1, 0, 0 }, column, { sign * kGap * normal[0] / length, sign * kGap * normal[1] / length,
                    sign * kGap * normal[2] / length },
                nullptr, 0.0, 0.1 });
        }
        // Axial planes, each slice 20 degrees further along Y than its normal.
        out.push_back({ "axial slices stepped 20 degrees off their normal" + way, { 1, 0, 0 }, { 0, 1, 0 },
            { 0, sign * kGap * std::tan(20 * kPi / 180), sign * kGap }, "tilted", 20.0 });
        for (const double turn : { 2.0, 5.0, 15.0, 30.0, 49.0 })
            for (int axis = 0; axis <= 3; ++axis) {
                // About one axis, or about X, then Y, then Z.
                const auto turned = [&](const Vec& v) {
                    if (axis < 3)
                        return Apply(Turn(axis, turn), v);
                    return Apply(Turn(2, turn), Apply(Turn(1, turn), Apply(Turn(0, turn), v)));
                };
                const Vec row = turned({ 1, 0, 0 }), column = turned({ 0, 1, 0 });
                const Vec normal = Cross(row, column);
                // Against the nearest axes a turn past 45 degrees is its rest to 90.
                const double named = axis == 3 ? 0.0 : std::min(turn, 90.0 - turn);
                out.push_back({ std::string("turned ") + std::to_string(int(turn)) + " degrees about "
                        + (axis == 3 ? "X, Y and Z" : std::string(1, char('X' + axis))) + way,
                    row, column, { sign * kGap * normal[0], sign * kGap * normal[1], sign * kGap * normal[2] }, "turned",
                    named });
            }
    }
    return out;
}

QJsonArray Texts(const Vec& v, std::size_t count = 3)
{
    QJsonArray out;
    for (std::size_t i = 0; i < count; ++i)
        out.append(QString::number(v[i], 'f', 6));
    return out;
}

// Where pydicom puts frame k's first pixel and its steps per column and per row.
struct Frame {
    Vec first, perColumn, perRow;
    Vec At(double c, double r) const { return Add(Add(first, perColumn, c), perRow, r); }
};

std::vector<Frame> Frames(const QJsonObject& file, int columns, int rows)
{
    std::vector<Frame> out;
    for (const QJsonValue& frame : file["frames"].toArray()) {
        Vec corner[4];
        for (int i = 0; i < 4; ++i) {
            const QJsonArray p = frame.toArray()[i].toObject()["position"].toArray();
            corner[i] = { p[0].toDouble(), p[1].toDouble(), p[2].toDouble() };
        }
        out.push_back({ corner[0], Add(corner[1], corner[0], -1.0), Add(corner[2], corner[0], -1.0) });
        for (std::size_t a = 0; a < 3; ++a) {
            out.back().perColumn[a] /= columns - 1;
            out.back().perRow[a] /= rows - 1;
        }
    }
    return out;
}

// The inverse of the channels' sums: column, row and slice of a voxel from its three samples.
struct Decoder {
    double inverse[3][3];
    Decoder()
    {
        const auto& m = kChannels;
        const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
            - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const int a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, d = (i + 2) % 3;
                inverse[i][j] = (m[a][c] * m[b][d] - m[a][d] * m[b][c]) / det;
            }
    }
    Vec operator()(const std::uint16_t samples[3]) const
    {
        Vec out { 0, 0, 0 };
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                out[std::size_t(i)] += inverse[i][j] * (double(samples[j]) - 32768.0 - kBase);
        return out;
    }
};

struct Placement {
    double worstVoxels = 0.0; // the largest distance along an axis, in that axis' voxels
    double worstMillimetres = 0.0;
    std::size_t voxels = 0;
};

// Checks every voxel of the three volumes (loaded from the channels) against the frames, and that
// the voxel nearest each frame's corner pixel holds a point of the series.
Placement Check(const LayerContainer* volumes[3], const std::vector<Frame>& frames, int columns, int rows)
{
    Placement result;
    const LayerContainer& v = *volumes[0];
    EXPECT_GT(v.GetLayerCount(), 0u);
    if (v.GetLayerCount() == 0)
        return result;
    const std::int64_t width = v.GetLayer(0)->GetWidth(), height = v.GetLayer(0)->GetHeight();
    const std::int64_t layers = std::int64_t(v.GetLayerCount());
    for (int ch = 1; ch < 3; ++ch) {
        EXPECT_EQ(volumes[ch]->GetLayerCount(), v.GetLayerCount());
        if (volumes[ch]->GetLayerCount() != v.GetLayerCount())
            return result;
    }
    float size[3];
    v.GetVoxelSize(0, size[0], size[1], size[2]);
    Vec origin { INFINITY, INFINITY, -INFINITY };
    for (const Frame& f : frames)
        for (const double c : { 0.0, double(columns - 1) })
            for (const double r : { 0.0, double(rows - 1) }) {
                const Vec p = f.At(c, r);
                origin = { std::min(origin[0], p[0]), std::min(origin[1], p[1]), std::max(origin[2], p[2]) };
            }
    const Decoder decode;
    const auto samplesAt = [&](std::int64_t i, std::int64_t j, std::int64_t l, std::uint16_t out[3]) {
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = volumes[ch]->GetLayer(std::size_t(l))->GetSamples()[std::size_t(j * width + i)];
    };
    const std::uint16_t background = std::uint16_t(32768 + kBase);
    const auto isBackground = [&](const std::uint16_t s[3]) {
        return s[0] == background && s[1] == background && s[2] == background;
    };
    const auto centre = [&](std::int64_t i, std::int64_t j, std::int64_t l) {
        return Vec { origin[0] + double(i) * size[0], origin[1] + double(j) * size[1], origin[2] - double(l) * size[2] };
    };
    // Where the files put the point a voxel's samples say it was made from.
    const auto source = [&](const std::uint16_t s[3]) {
        const Vec crk = decode(s);
        const int last = int(frames.size()) - 1;
        const int k0 = std::clamp(int(std::floor(crk[2])), 0, std::max(0, last - 1));
        const int k1 = std::min(k0 + 1, last);
        const double t = k1 == k0 ? 0.0 : crk[2] - k0;
        const Vec low = frames[std::size_t(k0)].At(crk[0], crk[1]), high = frames[std::size_t(k1)].At(crk[0], crk[1]);
        return Add(low, Add(high, low, -1.0), t);
    };
    for (std::int64_t l = 0; l < layers; ++l)
        for (std::int64_t j = 0; j < height; ++j)
            for (std::int64_t i = 0; i < width; ++i) {
                std::uint16_t s[3];
                samplesAt(i, j, l, s);
                if (isBackground(s))
                    continue;
                ++result.voxels;
                const Vec at = centre(i, j, l), from = source(s);
                double squared = 0.0;
                for (std::size_t a = 0; a < 3; ++a) {
                    const double off = std::fabs(from[a] - at[a]);
                    squared += off * off;
                    result.worstVoxels = std::max(result.worstVoxels, off / size[a]);
                }
                result.worstMillimetres = std::max(result.worstMillimetres, std::sqrt(squared));
            }
    const std::int64_t extent[3] = { width, height, layers };
    for (const Frame& f : frames)
        for (const double c : { 0.0, double(columns - 1) })
            for (const double r : { 0.0, double(rows - 1) }) {
                const Vec p = f.At(c, r);
                const double along[3] = { p[0] - origin[0], p[1] - origin[1], origin[2] - p[2] };
                std::int64_t index[3];
                for (int a = 0; a < 3; ++a) {
                    index[a] = std::llround(along[a] / size[a]);
                    EXPECT_GE(index[a], 0) << "axis " << a;
                    EXPECT_LT(index[a], extent[a]) << "axis " << a;
                    if (index[a] < 0 || index[a] >= extent[a])
                        return result;
                }
                std::uint16_t s[3];
                samplesAt(index[0], index[1], index[2], s);
                // The first pixel of the first file holds the background's value itself.
                if (isBackground(s)) {
                    EXPECT_TRUE(c == 0 && r == 0) << "the corner pixel at " << p[0] << " " << p[1] << " " << p[2]
                                                  << " is in no voxel";
                }
            }
    return result;
}

// The stacked layout's miss the loader logs before it resamples: what the volume was before.
std::string StackedMiss(const std::string& log)
{
    const std::string key = "would lie up to ";
    const std::size_t at = log.find(key);
    if (at == std::string::npos)
        return "-";
    const std::size_t end = log.find(')', at);
    return log.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size() + 1);
}

struct Case {
    std::string name;
    // Per channel, the files of the series and the one chosen.
    QStringList files[3];
    QString chosen[3];
    bool folder = true;
    // What the notice says ("tilted" or "turned"); null: nothing is checked of it.
    const char* told = nullptr;
    double degrees = 0.0;
    double bound = 0.5;
};

// Loads each case's three channels, checks them and prints the misses before and after.
void CheckCases(const std::vector<Case>& cases)
{
    QStringList first;
    for (const Case& c : cases)
        first << c.files[0];
    QByteArray json;
    ASSERT_TRUE(CornerPixels(first, json));
    std::map<QString, QJsonObject> corners;
    for (const QJsonValue& entry : QJsonDocument::fromJson(json).array())
        corners[entry.toObject()["path"].toString()] = entry.toObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerContainer volumes[3];
        SeriesLoad loaded[3];
        for (int ch = 0; ch < 3; ++ch) {
            loaded[ch] = LoadSeries(volumes[ch], c.chosen[ch], c.folder);
            ASSERT_TRUE(loaded[ch].ok) << QString::fromStdWString(loaded[ch].failure).toStdString();
        }
        const std::string notice = QString::fromStdWString(loaded[0].notice).toStdString();
        if (c.told) {
            EXPECT_NE(notice.find(c.told), std::string::npos) << notice;
            EXPECT_NE(notice.find("resampled"), std::string::npos) << notice;
        }
        if (c.degrees > 0) {
            char angle[32];
            std::snprintf(angle, sizeof(angle), " %.1f degrees", c.degrees);
            EXPECT_NE(notice.find(angle), std::string::npos) << notice;
        }
        std::vector<Frame> frames;
        for (const QString& file : c.files[0]) {
            ASSERT_TRUE(corners.count(file)) << file.toStdString();
            ASSERT_FALSE(corners[file].contains("skip")) << corners[file]["skip"].toString().toStdString();
        }
        const QJsonObject& sample = corners[c.files[0][0]];
        const int columns = sample["columns"].toInt(), rows = sample["rows"].toInt();
        for (const QString& file : c.files[0]) {
            const std::vector<Frame> own = Frames(corners[file], columns, rows);
            frames.insert(frames.end(), own.begin(), own.end());
        }
        const LayerContainer* views[3] = { &volumes[0], &volumes[1], &volumes[2] };
        const Placement placed = Check(views, frames, columns, rows);
        EXPECT_GT(placed.voxels, 0u);
        EXPECT_LE(placed.worstVoxels, c.bound) << "worst " << placed.worstMillimetres << " mm";
        std::printf("%-52s before %-24s after %.4f voxels (%.4f mm)\n", c.name.c_str(), StackedMiss(loaded[0].log).c_str(),
            placed.worstVoxels, placed.worstMillimetres);
    }
}

} // namespace

// Gantry tilts of 1 to 59.9 degrees, rows and columns just under a hundredth off a right angle (within
// a tenth of a voxel), turns of 2 to 49 degrees about each axis and all three, the slices rising and
// falling, as single-frame files and as one enhanced file.
TEST(LayerContainerDICOMTurnedSeries, EveryVoxelLiesWhereItsFileSays)
{
    const std::vector<Geometry> geometries = Geometries();
    TempDir root, scratch;
    QJsonArray list, enhanced;
    std::vector<Case> cases;
    for (std::size_t g = 0; g < geometries.size(); ++g) {
        const Geometry& geometry = geometries[g];
        Case single { geometry.name + ", single-frame", {}, {}, true, geometry.told, geometry.degrees, geometry.bound };
        Case multi { geometry.name + ", enhanced", {}, {}, false, geometry.told, geometry.degrees, geometry.bound };
        const Vec origin { -100.0 + 0.3 * double(g % 7), -95.0, 40.0 };
        for (int ch = 0; ch < 3; ++ch) {
            const QString folder = QStringLiteral("%1-%2").arg(g).arg(ch);
            EXPECT_TRUE(QDir(root.Path()).mkpath(folder + "/files") && QDir(root.Path()).mkpath(folder + "/enhanced"));
            QJsonArray sources;
            for (int k = 0; k < kSlices; ++k) {
                const QString path = root.FilePath(QStringLiteral("%1/files/s%2.dcm").arg(folder).arg(k));
                const Vec position = Add(origin, geometry.step, k);
                QJsonArray orientation = Texts(geometry.row);
                for (const QJsonValue& v : Texts(geometry.column))
                    orientation.append(v);
                list.append(QJsonObject { { "path", path }, { "rows", kSize }, { "columns", kSize }, { "bits", 16 },
                    { "instance", k + 1 }, { "position", Texts(position) }, { "orientation", orientation },
                    { "spacing", QJsonArray { kPixel, kPixel } }, { "thickness", kGap },
                    { "linear", QJsonArray { kChannels[ch][0], kChannels[ch][1], kChannels[ch][2] * k + kBase } } });
                single.files[ch] << path;
                sources.append(path);
            }
            single.chosen[ch] = single.files[ch][2];
            const QString target = root.FilePath(folder + "/enhanced/volume.dcm");
            enhanced.append(QJsonArray { target, sources });
            multi.files[ch] << target;
            multi.chosen[ch] = target;
        }
        cases.push_back(single);
        cases.push_back(multi);
    }
    ASSERT_TRUE(MakeDicomFiles(QJsonDocument(list).toJson(QJsonDocument::Compact), scratch));
    ASSERT_TRUE(ReshapeDicom({ "enhanced-each", scratch.WriteFile("enhanced.json", QJsonDocument(enhanced).toJson()) }));
    CheckCases(cases);
}

// pydicom's MR700 files, seven radial slices 8 to 41 degrees off the patient's axes, each alone: their
// own planes and spacing, the channels' pixels.
TEST(LayerContainerDICOMTurnedSeries, PydicomRadialSlicesLieWhereTheySay)
{
    const QString series = QFileInfo(PydicomFile("CT_small.dcm")).path() + QStringLiteral("/dicomdirtests/98892003/MR700/");
    TempDir root, scratch;
    QJsonArray list;
    std::vector<Case> cases;
    for (const char* name : { "4467", "4528", "4558", "4588", "4618", "4648", "4678" }) {
        // 4558 lies within 0.04 of a voxel of the axes and is stacked as it is.
        Case c { std::string("MR700 ") + name, {}, {}, false, nullptr, 0.0 };
        for (int ch = 0; ch < 3; ++ch) {
            const QString path = root.FilePath(QStringLiteral("%1-%2.dcm").arg(name).arg(ch));
            list.append(QJsonObject { { "path", path }, { "like", series + name }, { "bits", 16 },
                { "series", QStringLiteral("1.2.3.%1.%2").arg(name).arg(ch) },
                { "linear", QJsonArray { kChannels[ch][0], kChannels[ch][1], kBase } } });
            c.files[ch] << path;
            c.chosen[ch] = path;
        }
        cases.push_back(c);
    }
    ASSERT_TRUE(MakeDicomFiles(QJsonDocument(list).toJson(QJsonDocument::Compact), scratch));
    CheckCases(cases);
}

} // namespace TurnedSeriesTest
