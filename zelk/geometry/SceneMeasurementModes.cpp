/*
 * Starts, prepares and cancels the picking modes of the measurement, surgery, wafer and
 * superimposition tools, and checks picked point pairs for mistakes. Most functions that change
 * several things open a ParameterChange first, so the setters called while it lives belong to one
 * change. The cancel commands differ only in the flags they give CancelPickTool. The pair checks
 * change nothing in the scene; they compare distances and hand back a warning text.
 */
#include "zelk/geometry/SceneMeasurementModes.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryWaferPlane.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Vector.h"

#include <QCoreApplication>

#include <cmath>
#include <cstddef>
#include <memory>

namespace Zelk::Geometry {

namespace {

// Differences between the two lists' pair distances up to this many millimetres are picking noise.
constexpr float kSuspiciousDifference = 5.0f;

// Picked points are dropped while the tool is still current, the polygon only after the switch to
// no tool; one change spans all of it.
void CancelPickTool(Geometry& scene, bool dropPickedPoints, bool dropPolygon)
{
    ParameterChange change(scene, nullptr, kEdit);
    if (dropPickedPoints)
        scene.SetCoordinateSystemPoints({});
    scene.SwitchPickTool(PickTool::None);
    if (dropPolygon)
        scene.SetCuttingPolygon({});
}

// Compares the distance between the last two points of one list with that of their partners in the
// other. The result is true on every path, so a suspicious pair shows only as a non-empty warning.
bool CheckPairs(const Geometry& scene, bool afterPointA, QString& warning)
{
    warning.clear();
    const GeometryParameters& p = scene.GetParameters();
    const std::size_t countA = p.superimpositionPoints.size();
    const std::size_t countB = p.superimpositionTargets.size();
    if (countA < 2 || countB < 2)
        return true;
    // The newest point has no partner yet, so there is nothing to compare. Passing this test also
    // guarantees that index e exists in both lists.
    if ((afterPointA && countB < countA) || (!afterPointA && countA < countB))
        return true;
    // Zero-based index of the newest point on the side just picked. With three points on each side
    // e is 2, so the entries 1 and 2 are compared and the text calls them points 2 and 3.
    const std::size_t e = (afterPointA ? countA : countB) - 1;
    Math::Point a0 = p.superimpositionPoints[e - 1].position;
    Math::Point a1 = p.superimpositionPoints[e].position;
    // Model points are measured in world coordinates; the stored positions are only the starting
    // values of a0 and a1.
    scene.GetGeometryObjectPointWorldPosition(p.superimpositionPoints[e - 1], a0);
    scene.GetGeometryObjectPointWorldPosition(p.superimpositionPoints[e], a1);
    const float f = a0.Distance(a1);
    const float g = p.superimpositionTargets[e - 1].point.Distance(p.superimpositionTargets[e].point);
    // The limit itself still passes: 12 mm against 17 mm is accepted, 12 mm against 18.5 mm gives
    // the warning.
    if (std::fabs(f - g) <= kSuspiciousDifference)
        return true;
    const char* text = scene.IsSuperimpositionCompare()
        ? QT_TRANSLATE_NOOP("Geometry",
            "Distance between point %1 and %2 is\n    %3 mm on first compared study\n    %4 mm on second compared "
            "study\n\nPlease check if points are picked correctly")
        : QT_TRANSLATE_NOOP("Geometry",
            "Distance between point %1 and %2 is\n    %3 mm on Zelk model\n    %4 mm on volume data (DICOM "
            "files)\n\nPlease check if points are picked correctly");
    warning = QCoreApplication::translate("Geometry", text)
                  .arg(static_cast<qulonglong>(e))
                  .arg(static_cast<qulonglong>(e + 1))
                  .arg(static_cast<double>(f), 0, 'f', 2)
                  .arg(static_cast<double>(g), 0, 'f', 2);
    return true;
}

} // namespace

void PreparePARAssessmentView(Geometry& scene, int button)
{
    float turn = 0.0f;
    switch (button) {
    case 7: // right buccal occlusion
        turn = -90.0f;
        break;
    case 10: // centre line
        turn = 0.0f;
        break;
    case 11: // left buccal occlusion
        turn = 90.0f;
        break;
    default:
        // Other buttons leave before the change is opened, so tool, camera and visibility stay as
        // they are.
        return;
    }
    ParameterChange change(scene, nullptr, kWorkingState);
    scene.RestartPickTool(PickTool::None);
    // Only the third angle depends on the button: button 7 gives (90, 180, -90). Camera and jaw
    // visibility both receive this change's set, which keeps them together.
    scene.SetCameraXYZ(Math::Vector(0.0f, 0.0f, 0.0f), Math::Vector(90.0f, 180.0f, turn), 0.6f, change.Set());
    scene.SetJawsVisibility(true, true, change.Set());
}

void StartCuttingPolygon(Geometry& scene)
{
    ParameterChange change(scene, nullptr, kEdit);
    scene.RestartPickTool(PickTool::CuttingPolygon);
}

void PrepareCuttingPolygon(Geometry& scene)
{
    // An outline of three or more points is kept, so calling this again does not replace it with
    // the default plane.
    if (scene.GetParameters().planePoints.size() >= 3)
        return;
    ParameterChange change(scene, nullptr, kUndo | kNotifyGeometry | kNotifyComponents);
    scene.SwitchPickTool(PickTool::None);
    scene.SetCoordinateSystemPoints({});
    scene.SetAdditionalPoints({});
    // The surgery tab's view polygon goes; the wafer's plane and outline take its place.
    scene.SetCuttingPolygon({});
    CreateDefaultWaferPlane(scene);
    UpdateWaferOutline(scene);
}

void CancelCondylePoints(Geometry& scene)
{
    CancelPickTool(scene, false, false);
}

void CancelSplitObject(Geometry& scene)
{
    CancelPickTool(scene, false, false);
}

void CancelOrientationPoints(Geometry& scene)
{
    CancelPickTool(scene, true, false);
}

void CancelSurgeryPoints(Geometry& scene)
{
    CancelPickTool(scene, false, true);
}

// Switching off selects no tool whatever tool was current, not only the soft-tissue one.
void SetDrawSoftTissue(Geometry& scene, bool on)
{
    scene.SetPickMode(on ? PickTool::DrawSoftTissue : PickTool::None, nullptr);
}

bool IsEraseSoftTissueTool(const Geometry& scene)
{
    return scene.GetPickTool() == PickTool::EraseSoftTissue;
}

bool IsPointMeasurementTool(const Geometry& scene) { return scene.GetPickToolHandler().Points().TakesVolumePoints(); }

// Counts the same plane points as PrepareCuttingPolygon, with the same minimum of three.
bool HasCuttingPolygon(const Geometry& scene)
{
    return scene.GetParameters().planePoints.size() > 2;
}

void RemoveLastSuperimpositionPointA(Geometry& scene)
{
    // Works on a copy and hands the whole list back through the setter; the empty test matters
    // because pop_back on an empty vector is undefined.
    auto points = scene.GetParameters().superimpositionPoints;
    if (points.empty())
        return;
    points.pop_back();
    scene.SetSuperimpositionPoints(std::move(points));
}

void RemoveLastSuperimpositionPointB(Geometry& scene)
{
    auto targets = scene.GetParameters().superimpositionTargets;
    if (targets.empty())
        return;
    targets.pop_back();
    scene.SetSuperimpositionTargets(std::move(targets));
}

void ClearSuperimpositionPoints(Geometry& scene)
{
    // One scope around both setters makes clearing the two lists a single change.
    ParameterChange change(scene);
    scene.SetSuperimpositionPoints({});
    scene.SetSuperimpositionTargets({});
}

bool CheckSuperimpositionPointsOnModel(const Geometry& scene, QString& warning)
{
    // Outside study comparison the model side always counts as the one just picked. In a
    // comparison both sides are models, so the last pick side decides, and any value but 1 means
    // the second list.
    const bool afterPointA = !scene.IsSuperimpositionCompare() || scene.GetLastPickSide() == 1;
    return CheckPairs(scene, afterPointA, warning);
}

bool CheckSuperimpositionPointsInVolume(const Geometry& scene, QString& warning)
{
    // Volume points are always in the second list, so the check waits until the model list has at
    // least as many points.
    return CheckPairs(scene, false, warning);
}

QString GetSuspiciousPointsTitle()
{
    return QCoreApplication::translate("Geometry", "Suspicious points");
}

} // namespace Zelk::Geometry
