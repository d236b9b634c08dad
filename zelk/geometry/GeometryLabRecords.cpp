// What a read laboratory model carries besides its objects, filed in the scene's own lists.
#include "zelk/geometry/Geometry.h"

#include "zelk/arches/Arch.h"
#include "zelk/geometry/Grid.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PointToPTPMeasurement.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/Symetry.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

Measurements::MeasurementPoint ToMeasurementPoint(const LabObjectPoint& source)
{
    Measurements::MeasurementPoint point;
    point.point.position = source.position;
    point.point.objectType = source.type;
    point.defined = source.defined;
    return point;
}

std::shared_ptr<Measurements::Measurement> MakeToothMeasurement(const LabToothMeasurement& source)
{
    if (source.referenceId >= 0) {
        auto measurement = std::make_shared<Measurements::PointToPTPMeasurement>(source.referenceId);
        measurement->GetPoints()[0] = ToMeasurementPoint(source.points[0]);
        measurement->SetVisible(source.visible);
        return measurement;
    }
    auto measurement = std::make_shared<Measurements::PointToPointMeasurement>();
    measurement->SetKind(source.kind);
    for (int i = 0; i < 2; ++i)
        measurement->GetPoints()[static_cast<std::size_t>(i)] = ToMeasurementPoint(source.points[i]);
    measurement->SetVisible(source.visible);
    measurement->SetSkipped(source.skipped);
    return measurement;
}

std::shared_ptr<Measurements::Measurement> MakeFreeMeasurement(const LabMeasurement& source)
{
    std::shared_ptr<Measurements::Measurement> measurement;
    switch (source.kind) {
    case LabMeasurement::Kind::PointToPoint:
        measurement = std::make_shared<Measurements::PointToPointMeasurement>();
        break;
    case LabMeasurement::Kind::PointToPlane: {
        auto toPlane = std::make_shared<Measurements::PointToPlaneMeasurement>();
        toPlane->GetPlane().copy.SetByPoints(
            source.planePoints[0], source.planePoints[1], source.planePoints[2]);
        measurement = toPlane;
        break;
    }
    case LabMeasurement::Kind::Angle:
        measurement = std::make_shared<Measurements::AngleMeasurement>();
        break;
    case LabMeasurement::Kind::Overbite:
        measurement = std::make_shared<Measurements::OverbiteMeasurement>();
        break;
    case LabMeasurement::Kind::Overjet:
        measurement = std::make_shared<Measurements::OverjetMeasurement>();
        break;
    }
    measurement->SetName(source.name);
    std::copy(
        std::begin(source.storedField), std::end(source.storedField), measurement->GetStoredField().begin());
    measurement->SetVisible(source.visible);
    auto& points = measurement->GetPoints();
    const std::size_t count = std::min(points.size(), source.points.size());
    for (std::size_t i = 0; i < count; ++i)
        points[i] = ToMeasurementPoint(source.points[i]);
    return measurement;
}

std::vector<Math::GeometryObjectPoint> ToObjectPoints(const std::vector<Math::Point>& points)
{
    std::vector<Math::GeometryObjectPoint> out(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        out[i].position = points[i];
    return out;
}

void Append(std::vector<Math::GeometryObjectPoint>& list, const std::vector<Math::Point>& points)
{
    const std::vector<Math::GeometryObjectPoint> added = ToObjectPoints(points);
    list.insert(list.end(), added.begin(), added.end());
}

// A PAR score the file leaves out is not scored.
std::int8_t ToScore(int value)
{
    return value == LabParIndex::kNotGiven ? std::int8_t(-1) : static_cast<std::int8_t>(value);
}

void SetArch(Arches::Arch& arch, const LabArch& source, int firstToothIndex)
{
    if (source.present) {
        // A form the arch does not have keeps the current one.
        if (source.formIndex >= 0)
            arch.RestoreShapeByIndex(static_cast<std::size_t>(source.formIndex));
        Arches::ArchParameters& p = arch.Parameters;
        p.Scale = Math::Vector(source.scale.x, source.scale.y, source.scale.z);
        p.Rotation = Math::Vector(source.rotation.x, source.rotation.y, source.rotation.z);
        p.Position = source.position;
        p.BeginClipping = source.beginClipping;
        p.EndClipping = source.endClipping;
        p.MiddlePointOffset = source.middlePointOffset;
    }
    if (source.hasToothValues)
        for (int i = 0; i < 16; ++i)
            arch.StoreToothValue(firstToothIndex + i, source.toothValues[i]);
}

} // namespace

void Geometry::AddLabModelRecords(const LabModel& model)
{
    for (const auto& entry : model.toothMeasurements)
        m_toothMeasurements[entry.first] = MakeToothMeasurement(entry.second);
    for (const LabMeasurement& source : model.measurements)
        m_measurements.push_back(MakeFreeMeasurement(source));
    for (const LabGuideLine& source : model.guideLines) {
        auto line = std::make_shared<Measurements::GuideLine>();
        line->name = source.name;
        line->visible = source.visible;
        for (int i = 0; i < 2; ++i)
            line->points[i] = ToMeasurementPoint(source.points[i]);
        m_guideLines.push_back(line);
    }
    Measurements::Symetry& symetry = GetSymetry();
    Append(symetry.axisPoints, model.symmetry.axis);
    Append(symetry.upperJawPoints, model.symmetry.second);
    Append(symetry.lowerJawPoints, model.symmetry.third);

    if (model.parIndex.present) {
        if (Measurements::PARIndexAnalyse* par = GetPARIndexAnalyse()) {
            const LabParIndex& source = model.parIndex;
            auto& scores = par->GetScores();
            for (int k = 0; k < 3; ++k) {
                scores[static_cast<std::size_t>(k)] = ToScore(source.firstBuccal[k]);
                scores[static_cast<std::size_t>(10 + k)] = ToScore(source.secondBuccal[k]);
            }
            if (source.overjetMarkerCleared) {
                scores[3] = 0;
                scores[5] = ToScore(source.overjetSecond);
            }
            scores[4] = ToScore(source.overjetFirst);
            scores[6] = static_cast<std::int8_t>(source.overbiteSelector);
            scores[7] = ToScore(source.overbite);
            scores[8] = ToScore(source.openBite);
            scores[9] = ToScore(source.centreline);
        }
    }

    AddLabToothContours(model);

    if (m_upperArch)
        SetArch(*m_upperArch, model.upperArch, 0);
    if (m_lowerArch)
        SetArch(*m_lowerArch, model.lowerArch, 16);
    if (model.grid.present) {
        GridParameters& grid = GetGrid()->GetParameters();
        grid.position = model.grid.position;
        grid.rotation = Math::Vector(model.grid.rotation.x, model.grid.rotation.y, model.grid.rotation.z);
    }
}

} // namespace Zelk::Geometry
