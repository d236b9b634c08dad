#include "zelk/geometry/GeometrySegmentationSteps.h"

#include "zelk/contours/HistoryCommandToothContourPoint.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Plane.h"

#include <cmath>
#include <memory>

namespace Zelk::Geometry::GeometrySegmentationSteps {

namespace {

constexpr int kContoursDefined = 3;
constexpr int kNoTooth = 99999;
constexpr int kPointHeld = 1;

} // namespace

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
