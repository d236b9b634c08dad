// The texts of the measurement lists.
#include "zelk/geometry/GeometryMeasurementEdits.h"

#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/utils/StringUtils.h"

#include <QCoreApplication>

#include <iomanip>
#include <sstream>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

using Type = Measurements::Measurement::Type;

std::wstring GetReferencePointDescription(const Geometry& scene, const Measurements::Measurement& measurement)
{
    Math::Point coordinates;
    Math::Point offset;
    GetReferencePointCoordinates(scene, measurement, coordinates, offset);
    const std::wstring word = QCoreApplication::translate("Geometry", "offset").toStdWString();
    std::wostringstream text;
    text << std::fixed << std::setprecision(2) << measurement.GetName();
    const wchar_t* const axes[3] = { L"\nX:", L"\nY:", L"\nZ:" };
    const float values[3] = { coordinates.x, coordinates.y, coordinates.z };
    const float offsets[3] = { offset.x, offset.y, offset.z };
    for (int i = 0; i < 3; ++i)
        text << axes[i] << values[i] + 0.0f << L" (" << word << L":" << offsets[i] + 0.0f << L")"; // no "-0.00"
    return text.str();
}

} // namespace

std::wstring GetFullName(const Geometry& scene, const Measurements::Measurement& measurement)
{
    const Type type = measurement.GetMeasurementType();
    std::wstring text;
    if (measurement.IsProjected() && (type == Type::PointToPoint || type == Type::Segment || type == Type::Angle))
        text = L"(PROJECTED) ";
    return text + GetDescription(scene, measurement);
}

std::wstring GetDescription(const Geometry& scene, const Measurements::Measurement& measurement)
{
    if (measurement.GetMeasurementType() == Type::ReferencePoint)
        return GetReferencePointDescription(scene, measurement);
    return Utils::StringUtils::FloatToWString(GetValue(scene, measurement), 2) + L" " + measurement.GetUnit() + L". "
        + measurement.GetName();
}

} // namespace Zelk::Geometry::GeometryMeasurements
