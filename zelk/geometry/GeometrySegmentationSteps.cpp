#include "zelk/geometry/GeometrySegmentationSteps.h"

#include "zelk/contours/HistoryCommandToothContourPoint.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/history/commands/HistoryCommandPointToPointMeasurement.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/math/Plane.h"

#include <cmath>
#include <memory>

namespace Zelk::Geometry::GeometrySegmentationSteps {

namespace {

constexpr int kContoursDefined = 3;
constexpr int kNoTooth = 99999;
constexpr int kPointHeld = 1;

// Segment and arch measurement ids with the FDI numbers of the teeth their first and second point
// lie on.
struct SegmentTeeth {
    int id;
    int first;
    int second;
};
constexpr SegmentTeeth kSegmentTeeth[] = {
    { 32, 15, 16 }, { 33, 13, 14 }, { 34, 11, 12 }, { 35, 21, 22 }, { 36, 23, 24 }, { 37, 25, 26 },
    { 38, 35, 36 }, { 39, 33, 34 }, { 40, 31, 32 }, { 41, 41, 42 }, { 42, 43, 44 }, { 43, 45, 46 },
    { 44, 13, 15 }, { 45, 23, 25 }, { 46, 33, 35 }, { 47, 43, 45 }, { 48, 16, 26 }, { 49, 14, 24 },
    { 50, 34, 44 }, { 51, 36, 46 }, { 54, 15, 16 }, { 55, 14, 15 }, { 56, 13, 14 }, { 57, 12, 13 },
    { 58, 11, 12 }, { 59, 21, 11 }, { 60, 21, 22 }, { 61, 22, 23 }, { 62, 23, 24 }, { 63, 24, 25 },
    { 64, 25, 26 }, { 65, 35, 36 }, { 66, 34, 35 }, { 67, 33, 34 }, { 68, 32, 33 }, { 69, 31, 32 },
    { 70, 41, 31 }, { 71, 41, 42 }, { 72, 42, 43 }, { 73, 43, 44 }, { 74, 44, 45 }, { 75, 45, 46 },
    { 121, 13, 23 }, { 122, 16, 26 }, { 124, 33, 43 }, { 125, 36, 46 },
};

unsigned ToothIndexOfFdi(int fdi)
{
    return static_cast<unsigned>((fdi / 10 - 1) * 8 + fdi % 10 - 1);
}

// The point moved onto the tooth: where it is in the world stays, its coordinates become the tooth's.
void BindPoint(const Geometry& scene, Measurements::MeasurementPoint& point, int fdi)
{
    const int tooth = Geometry::GetTypeOfToothIndex(ToothIndexOfFdi(fdi));
    if (point.point.objectType == tooth || !scene.GetGeometryObjectOfType(tooth))
        return;
    Math::Matrix toTooth = scene.GetGeometryObjectMatrix(tooth);
    if (!toTooth.Invert())
        return;
    const Math::Point world = point.point.position * scene.GetGeometryObjectMatrix(point.point.objectType);
    point.point.position = world * toTooth;
    point.point.objectType = tooth;
}

} // namespace

void BindSegmentMeasurementsToTeeth(Geometry& scene, History::HistorySet* given)
{
    std::unique_ptr<History::HistorySet> own;
    if (!given)
        own = std::make_unique<History::HistorySet>();
    History::HistorySet* set = given ? given : own.get();
    for (const SegmentTeeth& s : kSegmentTeeth) {
        auto found = scene.GetToothMeasurements().find(s.id);
        if (found == scene.GetToothMeasurements().end() || !found->second
            || found->second->GetMeasurementType() != Measurements::Measurement::Type::PointToPoint)
            continue;
        const std::shared_ptr<Measurements::Measurement>& m = found->second;
        set->AddCommand(new History::Measurements::HistoryCommandPointToPointMeasurement(set, 0, &scene, m, nullptr));
        BindPoint(scene, m->GetPoints()[0], s.first);
        BindPoint(scene, m->GetPoints()[1], s.second);
    }
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
}

void AcceptToothContours(Geometry& scene, History::HistorySet* set)
{
    Geometry::ToothContourMap& saved = scene.GetToothContourMap(Geometry::FirstSavedToothContours);
    saved.clear();
    for (const auto& [tooth, contour] : scene.GetToothContourMap())
        if (contour)
            saved[tooth] = std::make_shared<Contours::ToothContour>(*contour);

    std::unique_ptr<History::HistorySet> own;
    if (!set)
        own = std::make_unique<History::HistorySet>();
    History::HistorySet* target = set ? set : own.get();
    scene.RestoreUncutObjects(target, true);
    scene.AddParametersToHistory(target);
    GeometryParameters& p = scene.GetParameters();
    p.pickTool = 0;
    p.contourTooth = kNoTooth;
    p.currentContourTooth = kNoTooth;
    for (const auto& [tooth, contour] : scene.GetToothContourMap()) {
        (void)tooth;
        if (!contour || contour->IsFinished())
            continue;
        // From the last point back, so that undo puts them in again in their order.
        auto& points = contour->GetPoints();
        for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i)
            target->AddCommand(new History::Contours::HistoryCommandToothContourPoint(
                target, kPointHeld, contour.get(), static_cast<unsigned>(i)));
        points.clear();
    }
    scene.SetModelState(kContoursDefined, target);
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
    scene.NotifyModified();
    scene.NotifyComponentsChanged();
    scene.NotifyGeometryChanged();
}

void AddEllipticSpot(
    int x, int y, const Math::Vector& axisA, const Math::Vector& axisB, float* grid, int width, int height)
{
    if (!grid || width <= 0 || height <= 0)
        return;
    const auto a = static_cast<float>(axisA.Length());
    const auto b = static_cast<float>(axisB.Length());
    const int r = static_cast<int>((axisA + axisB).Length());
    if (!(a > 0.0f) || !(b > 0.0f))
        return;
    const Math::Point centre(static_cast<float>(x), static_cast<float>(y), 0.0f);
    Math::Plane alongA, alongB;
    alongA.SetByPointAndNormal(centre, axisA);
    alongB.SetByPointAndNormal(centre, axisB);
    for (int i = std::max(0, y - r); i < std::min(height, y + r); ++i) {
        for (int j = std::max(0, x - r); j < std::min(width, x + r); ++j) {
            const Math::Point cell(static_cast<float>(j), static_cast<float>(i), 0.0f);
            const auto u = static_cast<float>(alongA.GetDistance(cell));
            const auto v = static_cast<float>(alongB.GetDistance(cell));
            if (!(u < a) || !(v < b))
                continue;
            const float s = v * v / (b * b) + u * u / (a * a);
            if (s > 1.0f)
                continue;
            float& value = grid[static_cast<std::size_t>(i) * static_cast<std::size_t>(width) + static_cast<std::size_t>(j)];
            value += (1.0f - s) * (1.0f - value);
        }
    }
}

} // namespace Zelk::Geometry::GeometrySegmentationSteps
