// The texts of the measurement lists.
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryParameters.h"

#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/Grid.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/math/Plane.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/utils/StringUtils.h"

#include <QCoreApplication>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

using Type = Measurements::Measurement::Type;

// Builds the name followed by three axis lines. For a point at X 1.2 that its object moved by 0.3,
// and an untranslated word, the first line reads "X:1.20 (offset:0.30)", with the decimal sign of
// the locale.
std::wstring GetReferencePointDescription(const Geometry& scene, const Measurements::Measurement& measurement)
{
    Math::Point coordinates;
    Math::Point offset;
    // Both results are zeros while the point is missing, so the text keeps its three lines in that
    // case too.
    GetReferencePointCoordinates(scene, measurement, coordinates, offset);
    const std::wstring word = QCoreApplication::translate("Geometry", "offset").toStdWString();
    std::wstring text = measurement.GetName();
    const wchar_t* const axes[3] = { L"\nX:", L"\nY:", L"\nZ:" };
    // The displayed X and Z are negated coordinates, so an exact zero can arrive here as -0;
    // adding 0.0f below turns it into +0 before it is formatted.
    const float values[3] = { coordinates.x, coordinates.y, coordinates.z };
    const float offsets[3] = { offset.x, offset.y, offset.z };
    // In the user's locale, as every other figure of the lists; no "-0.00".
    for (int i = 0; i < 3; ++i)
        text += axes[i] + Utils::StringUtils::FloatToWString(values[i] + 0.0f, 2) + L" (" + word + L":"
            + Utils::StringUtils::FloatToWString(offsets[i] + 0.0f, 2) + L")";
    return text;
}

// The three points of a complete angle, projected onto the measurement plane when asked; false
// while a point is missing.
bool GetAnglePoints(const Geometry& scene, const Measurements::Measurement& measurement, Math::Point p[3])
{
    const auto& points = measurement.GetPoints();
    for (std::size_t i = 0; i < 3; ++i) {
        // The size is tested before the element is read, so a short list ends in the first pass.
        // On false, p may be partly filled and must not be used.
        if (points.size() < 3 || !points[i].defined)
            return false;
        p[i] = GetWorldPosition(scene, points[i].point);
    }
    Math::Plane plane;
    // Angles look for the plane with the ordinary measurement role, 1, whatever kind the
    // measurement itself has.
    const Measurements::CustomPlane* projection = GetProjectionPlane(scene, 1);
    // Without such a plane, or when its points span none, the world points stay as they are and
    // the result is still true.
    if (measurement.IsProjected() && projection && GetCustomPlanePlane(scene, *projection, plane))
        for (int i = 0; i < 3; ++i)
            p[i] = plane.ProjectPoint(p[i]);
    return true;
}

// The angle again on each shown plane of the reference grid, one line each.
std::wstring GetAngleGridLines(const Geometry& scene, const Measurements::Measurement& measurement)
{
    Math::Point p[3];
    // An empty text leaves the full name as the plain description, so the caller needs no test of
    // its own.
    if (!RecordsOf(scene).IsGridShown() || !GetAnglePoints(scene, measurement, p))
        return std::wstring();
    // The grid is made on first use only; a shown grid has been made already.
    const Grid* grid = RecordsOf(const_cast<Geometry&>(scene)).GetGrid();
    if (!grid)
        return std::wstring();
    const GridParameters& shown = grid->GetParameters();
    // The array order is the order of the lines, and each label starts with a line break because
    // the text is appended to the description.
    const struct {
        bool show;
        Math::Plane plane;
        const wchar_t* label;
    } rows[3] = { { shown.showXY, grid->GetPlaneXY(), L"\n XY: " }, { shown.showYZ, grid->GetPlaneYZ(), L"\n YZ: " },
        { shown.showZX, grid->GetPlaneZX(), L"\n ZX: " } };
    std::wstring text;
    for (const auto& row : rows) {
        if (!row.show)
            continue;
        // The points are projected, not the angle. With arms to (1, 0, 1) and (1, 0, 0) from a
        // vertex at the origin the angle in space is 45; on the plane z = 0 both arms coincide and
        // the line shows 0.
        const float angle = Measurements::AngleMeasurement::GetAngle(
            row.plane.ProjectPoint(p[0]), row.plane.ProjectPoint(p[1]), row.plane.ProjectPoint(p[2]));
        text += row.label + Utils::StringUtils::FloatToWString(angle, 2) + L" deg.";
    }
    return text;
}

} // namespace

std::wstring GetFullName(const Geometry& scene, const Measurements::Measurement& measurement)
{
    const Type type = measurement.GetMeasurementType();
    if (type == Type::Angle)
        return GetDescription(scene, measurement) + GetAngleGridLines(scene, measurement);
    std::wstring text;
    // Projected angles are left out here because GetDescription puts the mark in front of them
    // itself.
    if (measurement.IsProjected() && (type == Type::PointToPoint || type == Type::Segment))
        text = L"(PROJECTED) ";
    return text + GetDescription(scene, measurement);
}

std::wstring GetDescription(const Geometry& scene, const Measurements::Measurement& measurement)
{
    // This has to come before the general form: GetValue gives 0 for a reference point, which has
    // three coordinates and no single value.
    if (measurement.GetMeasurementType() == Type::ReferencePoint)
        return GetReferencePointDescription(scene, measurement);
    // A projected angle of 45 reads "(PROJECTED)45.00 deg. " and then the name, with no space
    // after the bracket.
    if (measurement.GetMeasurementType() == Type::Angle && measurement.IsProjected())
        return L"(PROJECTED)" + Utils::StringUtils::FloatToWString(GetValue(scene, measurement), 2) + L" deg. "
            + measurement.GetName();
    return Utils::StringUtils::FloatToWString(GetValue(scene, measurement), 2) + L" " + measurement.GetUnit() + L". "
        + measurement.GetName();
}

} // namespace Zelk::Geometry::GeometryMeasurements
