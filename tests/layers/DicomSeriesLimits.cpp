/*
 * Builds a table of small series, each aimed at one limit, and has them written by a single run of
 * the Python tool. Each table entry gives the geometry and the words its refusal must hold; the
 * loop at the end turns it into one JSON object per slice and one LimitSeries per folder. Numbers
 * reach the files as text where their exact form matters. The paths returned lie under root, so
 * root has to outlive their use.
 */
#include "DicomSeriesLimits.h"

#include "DicomTestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace ZelkTest {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Filled by position in the table below, so the order of the fields matters. rows stands last
// because it has a default that entries may leave out.
struct Description {
    std::string name;
    // Row and column directions as written (texts, so that 1e20 and NaN stay as they are).
    QStringList orientation;
    // The first slice's position and the step to the next; no positions when step is empty.
    std::vector<double> origin, step;
    int slices;
    // Spacing between rows, then between columns, as numbers or as texts such as "1e30".
    QJsonArray spacing;
    QJsonValue thickness;
    int columns;
    const char* refusal;
    int rows = 8;
};

// Ten significant digits: 2.5 * sqrt(0.5) is written as 1.767766953.
QJsonArray Texts(const std::vector<double>& values)
{
    QJsonArray out;
    for (const double v : values)
        out.append(QString::number(v, 'g', 10));
    return out;
}

// Row first, then column, with six fixed decimals: a tilt of 59.9 degrees gives the column 0,
// 0.501511, 0.865151.
QStringList Directions(const std::vector<double>& row, const std::vector<double>& column)
{
    QStringList out;
    for (const std::vector<double>* v : { &row, &column })
        for (const double x : *v)
            out << QString::number(x, 'f', 6);
    return out;
}

} // namespace

std::vector<LimitSeries> WriteSeriesAtTheLimits(const TempDir& root, const TempDir& scratch)
{
    std::vector<Description> descriptions;
    for (const double tilt : { 59.9, 60.1 }) {
        // The row (1, 0, 0) and the column (0, c, s) have the normal (0, -s, c). The slices step
        // along z, so the angle between step and normal is the tilt itself.
        const double c = std::cos(tilt * kPi / 180), s = std::sin(tilt * kPi / 180);
        descriptions.push_back({ "gantry tilt " + QString::number(tilt).toStdString() + " degrees",
            Directions({ 1, 0, 0 }, { 0, c, s }), { -4, -4, 10 }, { 0, 0, 2.5 }, 4, { 1, 1 }, 2.5, 8,
            tilt < 60 ? nullptr : "60.1 degrees off their normal, past the steepest gantry tilt of 60 degrees" });
    }
    for (const double skew : { 0.0099, 0.0101 }) {
        // The column keeps unit length, so only the right angle is in question: its dot product
        // with the row is skew.
        const std::vector<double> column { skew, std::sqrt(1 - skew * skew), 0 };
        descriptions.push_back({ "rows and columns " + QString::number(skew).toStdString() + " off a right angle",
            Directions({ 1, 0, 0 }, column), { -4, -4, 10 }, { 0, 0, 2.5 }, 4, { 1, 1 }, 2.5, 8,
            skew < 0.01 ? nullptr : "not at right angles" });
    }
    descriptions.push_back({ "a row direction of 1e20", { "1e20", "0", "0", "0", "1", "0" }, { -4, -4, 10 },
        { 0, 0, 2.5 }, 4, { 1, 1 }, 2.5, 8, "not two directions of unit length" });
    descriptions.push_back({ "a column direction of NaN", { "1", "0", "0", "NaN", "1", "0" }, { -4, -4, 10 },
        { 0, 0, 2.5 }, 4, { 1, 1 }, 2.5, 8, "not two directions of unit length" });
    // Compared as std::string below, because == on two char pointers would compare addresses.
    for (const char* spacing : { "1e6", "1e30" }) {
        descriptions.push_back({ std::string("a pixel spacing of ") + spacing, Directions({ 1, 0, 0 }, { 0, 1, 0 }),
            { -4, -4, 10 }, { 0, 0, 2.5 }, 4, { spacing, spacing }, 2.5, 8,
            std::string(spacing) == "1e6" ? "pixel spacing of 1e+06 mm is more than the 100 mm" : "pixel spacing of 1e+30 mm" });
        descriptions.push_back({ std::string("a slice thickness of ") + spacing, Directions({ 1, 0, 0 }, { 0, 1, 0 }),
            { -4, -4, 10 }, { 0, 0, 2.5 }, 4, { 1, 1 }, spacing, 8,
            std::string(spacing) == "1e6" ? "slice thickness of 1e+06 mm is more than the 1000 mm" : "slice thickness of 1e+30 mm" });
    }
    descriptions.push_back({ "slices 150 mm apart", Directions({ 1, 0, 0 }, { 0, 1, 0 }), { -4, -4, 10 },
        { 0, 0, 150 }, 4, { 1, 1 }, 2.5, 8, "its slices lie 150 mm apart, more than the 100 mm" });
    // Without positions only the thickness can tell how far apart the slices lie, hence 500 mm in
    // the refusal.
    descriptions.push_back({ "slices without positions 500 mm thick", Directions({ 1, 0, 0 }, { 0, 1, 0 }), {}, {}, 4,
        { 1, 1 }, 500, 8, "its slices lie 500 mm apart, more than the 100 mm" });
    // Turned 45 degrees about Y: 40 slices 99 mm apart of columns 0.002 mm apart along X, 1.4 million
    // of them by 64 rows by 29 layers; one slice of 64 columns 99 mm apart, 1.1e-6 mm thick, 4e9 layers.
    // Turned 45 degrees about X, the first pixels 99,000 mm up, the last rows 1,500 mm higher.
    const double h = std::sqrt(0.5);
    // The step is 2.5 mm along the normal (0, -h, h). The last of the 24 rows lies 23 * 99 * h,
    // about 1610 mm, above the first, which takes it past 100,000 mm.
    descriptions.push_back({ "pixels past the reach of any scanner", Directions({ 1, 0, 0 }, { 0, h, h }), { 0, 0, 99000 },
        { 0, -2.5 * h, 2.5 * h }, 4, { 99, 99 }, 2.5, 8, "its pixels reach further", 24 });
    // 39 steps of 99 mm at 45 degrees cover about 2730 mm along X, or 1.365 million columns of
    // 0.002 mm. Times 64 rows and 29 layers that is some 2533 million voxels, where 2^31 is 2147
    // million.
    descriptions.push_back({ "a grid past 2^31 voxels", Directions({ h, 0, -h }, { 0, 1, 0 }), { 0, 0, 0 },
        { 99 * h, 0, 99 * h }, 40, { 1, 0.002 }, 99, 8, "would need 2533.", 64 });
    // 63 * 99 * h is about 4410 mm of height, and layers of 1.1e-6 mm make 4e9 of it. The step
    // moves nothing with a single slice, but it must not be empty or no position would be written.
    descriptions.push_back({ "a grid past 2^31 layers", Directions({ h, 0, -h }, { 0, 1, 0 }), { 0, 0, 0 },
        { 99 * h, 0, 99 * h }, 1, { 1, 99 }, "1.1e-6", 64, "would need 1475420.8 million voxels" });
    QJsonArray list;
    std::vector<LimitSeries> out;
    for (std::size_t d = 0; d < descriptions.size(); ++d) {
        const Description& description = descriptions[d];
        const QString folder = QStringLiteral("limit-%1").arg(d);
        QDir(root.Path()).mkpath(folder);
        QJsonArray orientation;
        for (const QString& text : description.orientation)
            orientation.append(text);
        for (int k = 0; k < description.slices; ++k) {
            QJsonObject file { { "path", root.FilePath(QStringLiteral("%1/s%2.dcm").arg(folder).arg(k, 2, 10, QChar('0'))) },
                { "rows", description.rows }, { "columns", description.columns }, { "bits", 16 }, { "instance", k + 1 }, { "orientation", orientation },
                { "spacing", description.spacing }, { "thickness", description.thickness },
                { "linear", QJsonArray { 7, 100, 1000 * k } } };
            // Counted from the origin for each slice, so rounding does not add up from slice to
            // slice.
            if (!description.step.empty()) {
                std::vector<double> position = description.origin;
                for (std::size_t a = 0; a < 3; ++a)
                    position[a] += k * description.step[a];
                file["position"] = Texts(position);
            }
            list.append(file);
        }
        // refusal points to a string literal, so it stays valid after descriptions is gone.
        out.push_back({ description.name, root.FilePath(folder + QStringLiteral("/s00.dcm")), description.refusal });
    }
    // A failed run gives an empty list, which callers have to check for.
    if (!MakeDicomFiles(QJsonDocument(list).toJson(QJsonDocument::Compact), scratch))
        return {};
    return out;
}

} // namespace ZelkTest
