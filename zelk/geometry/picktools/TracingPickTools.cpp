#include "zelk/geometry/picktools/TracingPickTools.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryPoint.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/math/Matrix.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <cstddef>

namespace Zelk::Geometry {

namespace {

// Picture millimetres within which a click lies on a contour or a help line, and the eraser's reach.
constexpr float kSoftTissueRadius = 1.0f;
constexpr float kEraseRadius = 0.5f;

bool IsCtrlHeld()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

// The soft-tissue tools' clicks on the picture go to the tracing in any mode.
void PressOnPicture(Geometry& scene, float x, float y, const Math::Matrix& view)
{
    Math::GeometryObjectPoint hit;
    scene.PickCephalometryPoint(x, y, view, hit, false, false);
}

bool GrabSoftTissue(Cephalometry::Cephalometry& tracing, const Math::Point& position, PickToolTracing::TracingGrab& grab)
{
    if (!tracing.FindNearestContour(position, kSoftTissueRadius, grab.line, grab.point))
        return false;
    tracing.SetCurrentContour(grab.line);
    grab.helpLine = false;
    return true;
}

} // namespace

bool DrawSoftTissuePickTool::PressOnTracing(
    Geometry& scene, Cephalometry::Cephalometry& tracing, const Math::GeometryObjectPoint& point, bool selectOnly) const
{
    if (selectOnly) {
        int contour = -1;
        int index = -1;
        if (tracing.FindNearestContour(point.position, kSoftTissueRadius, contour, index))
            tracing.SetCurrentContour(contour);
        return true;
    }
    tracing.AddContourPoint(point, IsCtrlHeld());
    scene.NotifyComponentsChanged();
    scene.NotifyRepaint();
    return true;
}

bool DrawSoftTissuePickTool::GrabOnTracing(
    Cephalometry::Cephalometry& tracing, const Math::Point& position, TracingGrab& grab) const
{
    return GrabSoftTissue(tracing, position, grab);
}

void DrawSoftTissuePickTool::DragOnTracing(Geometry& scene, Cephalometry::Cephalometry& tracing,
    const TracingGrab& grab, const Math::Point& to, bool firstMove) const
{
    if (grab.helpLine || grab.line < 0) {
        PickToolTracing::DragOnTracing(scene, tracing, grab, to, firstMove);
        return;
    }
    if (firstMove)
        tracing.MoveContourPoint(to, grab.line, grab.point);
    else
        tracing.MoveContourPointUnrecorded(to, grab.line, grab.point);
    tracing.SetCurrentContour(grab.line);
}


TracingStroke DrawSoftTissuePickTool::BeginStroke(
    Geometry& scene, Cephalometry::Cephalometry& tracing, const Math::GeometryObjectPoint& point, bool primaryMode) const
{
    int contour = -1;
    int index = -1;
    const bool onContour = tracing.FindNearestContour(point.position, kSoftTissueRadius, contour, index);
    if (!primaryMode)
        return !onContour && tracing.HasCurrentContour() ? TracingStroke::MayStart : TracingStroke::None;
    if (onContour)
        return TracingStroke::Taken;
    tracing.AddContourPoint(point, IsCtrlHeld());
    scene.NotifyComponentsChanged();
    scene.NotifyRepaint();
    return tracing.HasCurrentContour() ? TracingStroke::Taken : TracingStroke::None;
}

bool DrawSoftTissuePickTool::PickBesideObjects(
    Geometry& scene, float x, float y, const Math::Matrix& view, Math::Point&) const
{
    PressOnPicture(scene, x, y, view);
    return false;
}

bool EraseSoftTissuePickTool::PressOnTracing(
    Geometry&, Cephalometry::Cephalometry& tracing, const Math::GeometryObjectPoint& point, bool) const
{
    tracing.RemoveContourOrPointNear(point.position, kEraseRadius, IsCtrlHeld());
    return true;
}

bool EraseSoftTissuePickTool::GrabOnTracing(
    Cephalometry::Cephalometry& tracing, const Math::Point& position, TracingGrab& grab) const
{
    return GrabSoftTissue(tracing, position, grab);
}

// The eraser drags nothing: neither the contour point nor the landmark under its press.
void EraseSoftTissuePickTool::DragOnTracing(
    Geometry&, Cephalometry::Cephalometry&, const TracingGrab&, const Math::Point&, bool) const
{
}


bool EraseSoftTissuePickTool::PickBesideObjects(
    Geometry& scene, float x, float y, const Math::Matrix& view, Math::Point&) const
{
    PressOnPicture(scene, x, y, view);
    return false;
}

bool HelpLinePickTool::PressOnTracing(
    Geometry&, Cephalometry::Cephalometry& tracing, const Math::GeometryObjectPoint& point, bool) const
{
    tracing.AddHelpLinePoint(point);
    return true;
}

bool HelpLinePickTool::GrabOnTracing(
    Cephalometry::Cephalometry& tracing, const Math::Point& position, TracingGrab& grab) const
{
    if (!tracing.FindNearestHelpLine(position, kSoftTissueRadius, grab.line, grab.point))
        return false;
    grab.helpLine = true;
    return true;
}

void HelpLinePickTool::DragOnTracing(Geometry& scene, Cephalometry::Cephalometry& tracing,
    const TracingGrab& grab, const Math::Point& to, bool firstMove) const
{
    if (grab.helpLine && firstMove)
        tracing.MoveHelpLineEnd(to, grab.line, grab.point);
    else if (grab.helpLine)
        tracing.MoveHelpLineEndUnrecorded(to, grab.line, grab.point);
    else
        PickToolTracing::DragOnTracing(scene, tracing, grab, to, firstMove);
}

// A click on the model places the tracing's current landmark when it lies on a tooth; else the
// press goes on as any tool's.
bool TracingToothPointPickTool::PickBesideObjects(
    Geometry& scene, float x, float y, const Math::Matrix& view, Math::Point& out) const
{
    Cephalometry::Cephalometry* tracing = scene.GetCurrentCephalometry();
    const int current = tracing ? tracing->GetCurrentPointIndex() : -1;
    Math::GeometryObjectPoint hit;
    if (!tracing || !tracing->IsPointIndex(current) || !tracing->GetPoints()[std::size_t(current)].toothPoint
        || !scene.PickGeometryObjectPoint(x, y, view, hit, 0, 999999))
        return PickToolPoints::PickBesideObjects(scene, x, y, view, out);
    Cephalometry::CephalometryPoint& point = tracing->GetPoints()[std::size_t(current)];
    point.picked = hit;
    point.placed = true;
    return true;
}

void TracingLandmarkPickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    if (!scene.IsCephalometryMode())
        return;
    const Cephalometry::Cephalometry* tracing = scene.GetCurrentCephalometry();
    const Cephalometry::CephalometryPoint* next = tracing ? tracing->GetPoint(tracing->GetCurrentPointIndex()) : nullptr;
    if (next)
        canvas.WriteHintLine(QCoreApplication::translate("QLabel", "Right mouse click to pick cephalometry point %1 [ %2 ]")
                                 .arg(QString::fromStdWString(next->name), QString::fromStdWString(next->sign)));
}

} // namespace Zelk::Geometry
