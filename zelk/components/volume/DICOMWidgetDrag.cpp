// The slice view's left-press hit tests and what each drag mode does on a move: the reference lines
// (cross point, one line, turning, slab thickness), the panoramic curve's points and tooth
// positions and the pick-point tool; the manipulator handle goes to the active object tool.
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/components/volume/DICOMWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/ViewCursors.h"
#include "zelk/components/volume/imagetools/ObjectToolHandler.h"
#include "zelk/components/volume/imagetools/ObjectToolRegistry.h"
#include "zelk/components/volume/imagetools/RotateObjectTool.h"
#include "zelk/components/volume/imagetools/ScreenGeometry.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/implants/Implant.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/SliceUtils.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

using ScreenGeometry::PixelDistance;
using ScreenGeometry::SignedAngle;
using ScreenGeometry::ToPoint;

// This pixel radius is shared by the reference lines, the measurement points and the implant
// outlines. Nerve circles use their own radius and panoramic marks use 3.5.
constexpr float kNear = 4.0f;

// Distance from the line through a and b in the widget plane.
float DistanceFromLine(const Math::Point& p, const Math::Point& a, const Math::Point& b)
{
    // The third point lies straight out of the widget plane, so the plane stands upright on the
    // line and the distance to it equals the 2D distance to the line. The line counts as endless,
    // so callers that need a segment also check the ends. a and b must differ, or no plane is
    // defined.
    Math::Plane plane;
    plane.SetByPoints(a, b, b + Math::Vector(0, 0, 1));
    return float(plane.GetDistance(p));
}

// Whether p lies between the planes through a and through b that stand across the line a-b.
bool IsBetween(const Math::Point& p, const Math::Point& a, const Math::Point& b)
{
    // Only the position along a-b counts, not the distance from it. With a = (0, 0), b = (10, 0)
    // and p = (4, 3), t is 40 / 100 = 0.4, so p is between.
    const Math::Vector along(b - a);
    // This is the squared length, which lets one division turn the dot product into a fraction of
    // a-b. The negated test below rejects a zero length and also a NaN.
    const float length = float(along.Dot(along));
    if (!(length > 0.0f))
        return false;
    const float t = float(Math::Vector(p - a).Dot(along)) / length;
    return t >= 0.0f && t <= 1.0f;
}

} // namespace

int DICOMWidget::HitTestHandle(const Math::Point& p, const Math::Point& h, int tool, bool shift, bool ctrl, Math::Point* ringPoint)
{
    return ObjectToolRegistry::Shared().Find(tool).HitTest(p, h, shift, ctrl, ringPoint);
}

std::vector<QPointF> DICOMWidget::GetSweptArc(const Math::Point& centre, const Math::Point& start, const Math::Point& current)
{
    return RotateObjectTool::GetSweptArc(centre, start, current);
}

// Returns the drag mode that PressLeft stores: 7 or 8 for the slab thickness of line one or two, 3
// for turning, 2 for the cross point, 11 or 12 for line one or two alone, and 0 for no hit. The
// order of the tests decides where their zones overlap.
int DICOMWidget::HitTestReferenceLines(const QPoint& position) const
{
    const CrossLineGeometry::Line& one = m_crossLines.lines[0];
    const CrossLineGeometry::Line& two = m_crossLines.lines[1];
    if (!m_study || m_study->IsComparison() || !m_state.showCrossLines || !m_showInfo
        || (one.endCount != 2 && two.endCount != 2))
        return 0;
    const Math::Point p = ToPoint(position);
    // A line without two ends gets a distance that can't pass the kNear test, so the checks at the
    // end need no separate case for it.
    const float huge = 1e9f;
    const float d1 = one.endCount == 2 ? DistanceFromLine(p, one.ends[0], one.ends[1]) : huge;
    const float d2 = two.endCount == 2 ? DistanceFromLine(p, two.ends[0], two.ends[1]) : huge;
    // A thin slab has its thickness grip on the line itself, within 20 pixels of an end. Otherwise
    // the grips are the two slab border lines, tested along their whole length.
    auto thickness = [&](const CrossLineGeometry::Line& line, float d, bool thin) {
        if (line.endCount != 2)
            return false;
        if (thin)
            return d < kNear && (PixelDistance(p, line.ends[0]) < 20.0f || PixelDistance(p, line.ends[1]) < 20.0f);
        return DistanceFromLine(p, line.slab[0], line.slab[1]) < kNear || DistanceFromLine(p, line.slab[2], line.slab[3]) < kNear;
    };
    // The turning zone reaches 50 pixels from an end and so contains the 20 pixel thickness zone
    // of a thin slab. Thickness must therefore be tested first for each line, or it could not be
    // reached there.
    auto rotation = [&](const CrossLineGeometry::Line& line, float d) {
        return line.endCount == 2 && d < kNear && (PixelDistance(p, line.ends[0]) < 50.0f || PixelDistance(p, line.ends[1]) < 50.0f);
    };
    if (thickness(one, d1, m_thinSlab[0]))
        return 7;
    if (rotation(one, d1))
        return 3;
    if (thickness(two, d2, m_thinSlab[1]))
        return 8;
    if (rotation(two, d2))
        return 3;
    // Near both lines means the cross point. As the end zones were tested before, a cross point
    // close to the end of a line turns the lines instead of moving them.
    if (d1 < kNear)
        return d2 < kNear ? 2 : 11;
    return d2 < kNear ? 12 : 0;
}

// Looks through the selected measurement first and then the current custom plane, and the first
// point in index order within kNear wins. Both outputs may be null and are written only on a hit.
// The index counts measurement points or plane defining points, depending on the flag, so the two
// outputs belong together.
bool DICOMWidget::HitTestCurrentMeasurementPoint(const QPoint& position, int* index, bool* plane) const
{
    const Geometry::Geometry* scene = GetScene();
    if (!scene || !DisplayOf(*scene).IsToolOn(Geometry::SceneTool::MeasurementEditing))
        return false;
    const SectionMapping mapping = GetSectionMapping();
    const Math::Point p = ToPoint(position);
    auto near = [&](const Math::Point& scenePoint) {
        // The comparison is made in widget pixels, so the grab radius stays the same at any zoom.
        return PixelDistance(mapping.ToPixel(Layers::LayerContainer::SceneToVolume(scenePoint)), p) < kNear;
    };
    auto found = [&](int k, bool onPlane) {
        if (index)
            *index = k;
        if (plane)
            *plane = onPlane;
        return true;
    };
    const auto& measurements = MeasuringOf(*scene).GetMeasurements();
    const int current = ParametersOf(*scene).GetParameters().selectedMeasurement;
    // The sign is checked before the cast, because a negative selection would turn into a huge
    // index.
    if (current >= 0 && std::size_t(current) < measurements.size() && measurements[std::size_t(current)]
        && measurements[std::size_t(current)]->IsVisible()) {
        const Measurements::Measurement& measurement = *measurements[std::size_t(current)];
        for (int j = 0; j < measurement.GetNumberOfPoints(); ++j) {
            Math::Point q;
            if (MeasurementsOf(scene)->GetMeasurementPointPosition(measurement, j, q) && near(q))
                return found(j, false);
        }
    }
    if (const Measurements::CustomPlane* customPlane = MeasuringOf(*scene).GetCurrentCustomPlane(); customPlane && customPlane->visible)
        for (int k = 0; k < customPlane->GetNumberOfPoints(); ++k) {
            Math::Point q;
            if (MeasuringOf(*scene).GetCustomPlaneDefiningPoint(*customPlane, k, q) && near(q))
                return found(k, true);
        }
    return false;
}

// Returns 5 to move the implant, 6 to turn it and 0 for a miss. The body gives 5, and the
// stretches between the body and the outer ends give 6.
int DICOMWidget::HitTestImplantOutline(const ImplantHandle& outline, const QPoint& position)
{
    const Math::Point p = ToPoint(position);
    // With both ends on nearly the same pixel there is no usable line for DistanceFromLine and no
    // stretch to turn by, so a hit near that spot can only move the implant.
    if (PixelDistance(outline.firstEnd, outline.secondEnd) < 0.5f)
        return PixelDistance(outline.firstEnd, p) < kNear ? 5 : 0;
    if (!(DistanceFromLine(p, outline.firstEnd, outline.secondEnd) < kNear))
        return 0;
    // The body is tested before the full span, because a point on the body normally lies between
    // the outer ends too and would otherwise turn the implant.
    if (IsBetween(p, outline.bodyFirst, outline.bodySecond))
        return 5;
    return IsBetween(p, outline.firstEnd, outline.secondEnd) ? 6 : 0;
}

// Returns an index into the cursor table of UpdateHoverCursor, not a drag mode, so the modes of
// the hit tests are translated here. The first match wins, with the texts and buttons ahead of
// anything drawn in the slice.
int DICOMWidget::GetHoverCursorClass(const QPoint& position) const
{
    const Math::Point p = ToPoint(position);
    if (m_study && m_showInfo) {
        const bool onText = m_thicknessTextRect.contains(position) || m_densityTextRect.contains(position)
            || m_sharpenTextRect.contains(position) || (m_showPanoramicCurveText && m_panoramicCurveTextRect.contains(position));
        const bool onButton = (m_showLayoutButtons
                                  && (m_fullScreenButtonRect.contains(position) || m_twoByTwoButtonRect.contains(position)
                                      || m_oneByThreeButtonRect.contains(position)))
            || (m_showOneByTwoButton && m_oneByTwoButtonRect.contains(position));
        if (onText || onButton)
            return 1;
    }
    const Geometry::Geometry* scene = GetScene();
    if (scene && !AppliancesOf(*scene).IsImplantsMovementLocked())
        for (const NerveCircle& circle : m_nerveCircles)
            if (PixelDistance(circle.centre, p) < circle.radius)
                return 1;
    for (const Math::Point& mark : m_panoramicPointMarks)
        if (PixelDistance(mark, p) < 3.5f)
            return 1;
    switch (HitTestReferenceLines(position)) {
    case 7: return 4;
    case 8: return 5;
    case 3: return 2;
    case 2: return 3;
    case 11: return 6;
    case 12: return 7;
    default: break;
    }
    for (const ImplantHandle& outline : m_implantOutlines)
        if (const int mode = HitTestImplantOutline(outline, position))
            return mode == 5 ? 3 : 2;
    if (HitTestCurrentMeasurementPoint(position))
        return 1;
    if (!m_handleVisible)
        return 0;
    const bool editingAllowed = scene && DisplayOf(*scene).IsEditingAllowed();
    // The active object tool is asked last, so its handle shows a cursor only where nothing above
    // was hit.
    return ObjectToolRegistry::Shared().Find(m_activeObjectTool).GetHoverCursorClass(p, m_handlePosition, editingAllowed);
}

void DICOMWidget::UpdateHoverCursor(const QPoint& position)
{
    const int kind = GetHoverCursorClass(position);
    if (kind == 2) {
        setCursor(ViewCursors::Get(QStringLiteral("rotate.png")));
        return;
    }
    // Entry 2 is only a filler that keeps the later classes at their index, since class 2 is
    // served by the picture above. Any class that GetHoverCursorClass returns, also from an object
    // tool, needs an entry here.
    static const Qt::CursorShape kShapes[] = { Qt::ArrowCursor, Qt::PointingHandCursor, Qt::ArrowCursor, Qt::SizeAllCursor,
        Qt::SplitHCursor, Qt::SplitVCursor, Qt::SizeHorCursor, Qt::SizeVerCursor };
    setCursor(kShapes[kind]);
}

// Runs the hit tests in a fixed order and stops at the first hit, leaving the mode in m_dragMode
// and the picked item in the matching member. DragMode reads both on later moves, so a new mode
// needs its picked data stored here as well.
void DICOMWidget::PressLeft(const QPoint& position, bool wasActive)
{
    Layers::LayerContainer* volume = GetVolume();
    m_dragMode = HitTestReferenceLines(position);
    if (m_dragMode != 0)
        return;
    for (const ImplantHandle& outline : m_implantOutlines) {
        m_dragMode = HitTestImplantOutline(outline, position);
        if (m_dragMode == 0)
            continue;
        // DragMode needs the implant for both modes and the outline's midpoint for turning.
        m_pickedImplantOutline = outline;
        // Moving works with steps between volume points, so the press point is the start of the
        // first step.
        m_pressVolumePoint = GetVolumePointAt(position.x(), position.y());
        return;
    }
    if (const Geometry::Geometry* scene = GetScene(); scene && !AppliancesOf(*scene).IsImplantsMovementLocked())
        for (const NerveCircle& circle : m_nerveCircles)
            if (PixelDistance(circle.centre, ToPoint(position)) < circle.radius) {
                m_pickedSpecialPoint = circle;
                m_dragMode = 1;
                return;
            }
    for (std::size_t i = 0; i < m_panoramicPointMarks.size(); ++i)
        if (PixelDistance(m_panoramicPointMarks[i], ToPoint(position)) < 3.5f) {
            m_pickedPanoramicPoint = int(i);
            m_dragMode = 10;
            return;
        }
    History::CommandsSet scope(true);
    // A tooth is looked for only while the view shows the panoramic section. The command set
    // opened above stays alive until the method returns.
    if (volume && m_state.usePanoramicSection && PickToothPosition(position, &scope)) {
        m_dragMode = 24;
        // Picking again at the same mouse position neither centres the sections again nor emits
        // the signal, though the drag mode is still set.
        if (m_lastMousePosition != s_lastToothPick) {
            // The offset is taken from the view centre and freed of the pan. With a width of 800,
            // a mouse x of 450 and a pan of 10 it is 450 - 400 - 10 = 40 pixels.
            const float x = float(m_lastMousePosition.x() - width() / 2) - m_state.pan.x;
            const float y = float(m_lastMousePosition.y() - height() / 2) - m_state.pan.y;
            const float scale = GetEffectiveScale();
            // The sections follow the picked tooth; the pick is the step.
            const History::GestureScope unrecorded(History::kUnrecorded);
            // The last argument chooses the section, so the two calls centre both the ordinary and
            // the panoramic one.
            volume->SetSectionCenterFromView(m_state.axisU, m_state.axisV, x, y, scale, nullptr, false);
            volume->SetSectionCenterFromView(m_state.axisU, m_state.axisV, x, y, scale, nullptr, true);
            emit ToothPositionSelected(m_pickedToothNumber);
        }
        s_lastToothPick = m_lastMousePosition;
        return;
    }
    bool onPlane = false;
    if (HitTestCurrentMeasurementPoint(position, &m_pickedMeasurementPoint, &onPlane)) {
        // Modes 9 and 14 share m_pickedMeasurementPoint. The mode alone tells whether it indexes a
        // measurement or a custom plane.
        m_dragMode = onPlane ? 14 : 9;
        return;
    }
    if (m_handleVisible) {
        // The modifiers are applied before the lookup, so that the press goes to the tool that is
        // active with them.
        UpdateObjectToolFromModifiers(m_pressModifiers);
        const Geometry::Geometry* scene = GetScene();
        if (ObjectToolRegistry::Shared().Find(m_activeObjectTool).Press(*this, position, m_handlePosition, m_pressModifiers,
                scene && DisplayOf(*scene).IsEditingAllowed(), m_handleDrag)) {
            // Press fills in m_handleDrag, and its mode is copied because DragMode hands moves to
            // the tool only while the two modes agree.
            m_dragMode = m_handleDrag.mode;
            return;
        }
    }
    // When the view was not active before the press, no point is set and the press falls through
    // to the plain drag at the end.
    if (m_state.viewTool == PickPoint && volume && wasActive) {
        Math::Point q = GetVolumePointAt(position.x(), position.y());
        Utils::MirrorPoint(q);
        if (m_state.usePanoramicSection) {
            volume->AddPanoramicPoint(q, m_state.axisU, m_state.axisV);
            // Adding a point is complete with the press, so the button is marked as up and no drag
            // follows. Mask painting below leaves it down, because its stroke goes on in DragMode.
            m_leftButtonDown = false;
            return;
        }
        if (Geometry::Geometry* scene = GetScene(); scene && PickingOf(*scene).IsMeasurementPickActive()) {
            Geometry::GeometryMeasurements::AddSliceMeasurementPoint(*scene, q);
            m_leftButtonDown = false;
            UpdateImage();
            return;
        }
        if (volume->GetMaskEditMode() != 0) {
            volume->PaintMask(q);
            m_dragMode = 13;
            UpdateImage();
            return;
        }
    }
    // Nothing was hit, so the press belongs to the view tool. The tool is remembered as it was at
    // the press.
    m_dragMode = 4;
    m_dragTool = m_state.viewTool;
}

// Turns a mouse step into a volume step. The axis marked by the mask gets no movement and the
// other two take dx and dy. With the mask on y, a step of (6, -2) pixels and a scale of 0.5, the
// vector is (3, 0, -1) before the matrix and the mirroring. The pan plays no part, as it cancels
// out in a difference.
Math::Vector DICOMWidget::ScreenDeltaToVolume(const QPoint& from, const QPoint& to) const
{
    const float dx = float(to.x() - from.x()), dy = float(to.y() - from.y());
    const Math::Vector mask = GetViewGeometry().axisMask;
    Math::Vector d = mask.x > 0.5f ? Math::Vector(0, dx, dy) : mask.y > 0.5f ? Math::Vector(dx, 0, dy) : Math::Vector(dx, dy, 0);
    d = (d * GetEffectiveScale()) * GetViewGeometry().matrix;
    Utils::MirrorVector(d);
    return d;
}

// Handles one mouse move for the mode chosen by PressLeft. Several modes add the step from
// m_lastMousePosition to the current state, so that member must still hold the previous position
// during the call and advance afterwards, or movement is counted twice.
void DICOMWidget::DragMode(const QPoint& position)
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    const bool first = m_newUndoStep;
    // The previous gesture has to end before the scope below opens, or the first step of this drag
    // would join the drag before it.
    if (first)
        m_dragGesture.End();
    const History::GestureScope gesture(m_dragGesture);
    const float scale = GetEffectiveScale();
    const Math::Point centre(float(width() / 2), float(height() / 2), 0.0f);
    const Math::Point at = ToPoint(position);
    // A drag the object tool took at the press stays with that tool.
    if (m_handleDrag.tool && m_dragMode == m_handleDrag.mode) {
        m_handleDrag.tool->Move(*this, m_lastMousePosition, position, m_handlePosition, first, m_handleDrag);
        UpdateImage();
        return;
    }
    switch (m_dragMode) {
    case 2:
    case 11:
    case 12: {
        // The cross point is set from the absolute pointer position, measured from the view
        // centre, so it follows the pointer without adding up steps.
        Math::Point r(at.x - centre.x, at.y - centre.y, 0.0f);
        if (m_dragMode != 2)
            r = m_crossLines.lines[m_dragMode == 11 ? 1 : 0].plane.ProjectPoint(r);
        volume->SetSectionCenterFromView(m_state.axisU, m_state.axisV, r.x - m_state.pan.x, r.y - m_state.pan.y, scale,
            nullptr, m_state.usePanoramicSection);
        break;
    }
    case 3: {
        // The cross point is stored relative to the view centre, while the mouse positions count
        // from the widget corner, so the centre is added before the angle is measured.
        const Math::Point cross = GetCrossPointOffset() + centre;
        const float angle = SignedAngle(cross, ToPoint(m_lastMousePosition), at);
        // The rotation vector stands across the view, with the angle since the last move as its
        // length, so each move adds a small turn.
        volume->RotateSectionInPlane(m_state.axisU, m_state.axisV,
            Math::Point(m_state.axisU.Cross(m_state.axisV) * (angle * m_rotationSign)), nullptr, m_state.usePanoramicSection);
        NotifyOwner();
        break;
    }
    case 7:
    case 8: {
        const CrossLineGeometry::Line& line = m_crossLines.lines[m_dragMode == 7 ? 0 : 1];
        if (line.endCount != 2)
            break;
        // The pointer marks one border of a slab that is centred on the line, hence the factor 2.
        // At 15 pixels from the line and a scale of 0.1 the thickness is 0.1 * 2 * 15 = 3.
        const float t = scale * 2.0f * DistanceFromLine(at, line.ends[0], line.ends[1]);
        const Math::Vector& a = m_dragMode == 7 ? m_state.axisU : m_state.axisV;
        // The current thickness is read first so that only the component along the view axis
        // changes and the other two keep their values.
        Math::Vector thickness = volume->GetChosenSection(m_state.usePanoramicSection).thickness;
        if (std::fabs(a.x) > 0.5f)
            thickness.x = t;
        else if (std::fabs(a.y) > 0.5f)
            thickness.y = t;
        else if (std::fabs(a.z) > 0.5f)
            thickness.z = t;
        volume->SetSectionThickness(thickness, m_state.usePanoramicSection);
        break;
    }
    case 1: {
        Geometry::Geometry* scene = GetScene();
        auto* nerve = scene ? const_cast<Geometry::GeometryObject*>(ItemsOf(*scene).GetSelectedGeometryObject()) : nullptr;
        const int index = m_pickedSpecialPoint.index;
        // The selection is read anew on each move, so the object and the index kept from the press
        // are checked again before a point is touched.
        if (!nerve || !nerve->IsNerve() || index < 0 || std::size_t(index) >= nerve->GetNervePoints().size())
            break;
        const Math::Point moved = nerve->GetNervePoints()[std::size_t(index)] + ScreenDeltaToVolume(m_lastMousePosition, position);
        nerve->SetNervePoint(unsigned(index), moved);
        break;
    }
    case 5:
    case 6: {
        Implants::Implant* implant = m_pickedImplantOutline.implant;
        const Geometry::Geometry* scene = GetScene();
        if (!implant || !scene)
            break;
        const auto& implants = ItemsOf(*scene).GetImplants();
        // The implant pointer was kept at the press. It is used only while the scene still lists
        // it, since the implant may have gone in the meantime.
        if (std::find(implants.begin(), implants.end(), static_cast<Geometry::Moveable*>(implant)) == implants.end())
            break;
        if (m_dragMode == 5) {
            const Math::Point now = GetVolumePointAt(position.x(), position.y());
            Math::Vector step(now - m_pressVolumePoint);
            Utils::MirrorVector(step);
            // The reference point moves along with the pointer, so the next step covers only the
            // new distance. Without this, each move would add the whole way from the press again.
            m_pressVolumePoint = now;
            // The first move is recorded and holds the state from before the drag. The later ones
            // are unrecorded, so one undo takes back the whole drag.
            if (first)
                MoveImplantBy(implant, step);
            else
                MoveImplantByUnrecorded(implant, step);
        } else {
            // The implant turns about the midpoint of its picked outline, by the angle the pointer
            // swept since the last move.
            const Math::Point middle = m_pickedImplantOutline.GetMidpoint();
            const float degrees = SignedAngle(middle, ToPoint(m_lastMousePosition), at);
            if (first)
                RotateImplantBy(m_pickedImplantOutline, degrees);
            else
                RotateImplantByUnrecorded(m_pickedImplantOutline, degrees);
        }
        break;
    }
    case 9:
    case 14: {
        Geometry::Geometry* scene = GetScene();
        if (!scene)
            break;
        Math::GeometryObjectPoint point;
        point.objectType = Geometry::GeometryObjectTypes::GetNoneType();
        // The step is added to the point's present position, which is read from the scene on each
        // move. The point thus keeps its offset from the pointer instead of jumping under it.
        const Math::Vector step = ScreenDeltaToVolume(m_lastMousePosition, position);
        if (m_dragMode == 9) {
            const int index = ParametersOf(*scene).GetParameters().selectedMeasurement;
            const auto& list = MeasuringOf(*scene).GetMeasurements();
            // The selected measurement may be missing or have no such point, in which case the
            // move changes nothing.
            if (index < 0 || std::size_t(index) >= list.size() || !list[std::size_t(index)]
                || !MeasurementsOf(scene)->GetMeasurementPointPosition(*list[std::size_t(index)], m_pickedMeasurementPoint, point.position))
                break;
            point.position = point.position + step;
            if (first)
                Geometry::GeometryMeasurements::MovePoint(*scene, list[std::size_t(index)], m_pickedMeasurementPoint, point);
            else
                Geometry::GeometryMeasurements::SetPoint(*scene, list[std::size_t(index)], m_pickedMeasurementPoint, point);
        } else {
            const Measurements::CustomPlane* current = MeasuringOf(*scene).GetCurrentCustomPlane();
            // The current plane is known only as a plain pointer, while MovePoint takes the
            // element held by the scene's list, so the list is searched for the matching entry.
            for (const auto& plane : MeasuringOf(*scene).GetCustomPlanes()) {
                if (plane.get() != current
                    || !MeasuringOf(*scene).GetCustomPlaneDefiningPoint(*plane, m_pickedMeasurementPoint, point.position))
                    continue;
                point.position = point.position + step;
                if (first)
                    Geometry::GeometryCustomPlanes::MovePoint(*scene, plane, m_pickedMeasurementPoint, point);
                else
                    Geometry::GeometryCustomPlanes::SetPoint(*scene, *plane, m_pickedMeasurementPoint, point);
            }
        }
        break;
    }
    case 10:
        // The index is passed on as unsigned, so a negative one must be stopped here.
        if (m_pickedPanoramicPoint >= 0)
            volume->MovePanoramicPoint(unsigned(m_pickedPanoramicPoint), ScreenDeltaToVolume(m_lastMousePosition, position));
        break;
    case 13: {
        Math::Point q = GetVolumePointAt(position.x(), position.y());
        Utils::MirrorPoint(q);
        // The mask is painted at each reported mouse position, continuing the stroke that began at
        // the press.
        volume->PaintMask(q);
        break;
    }
    case 24: {
        const Math::Vector mask = GetViewGeometry().axisMask;
        // Unlike the panoramic points, the tooth is placed at the pointer itself rather than moved
        // by a step. An offset of 50 pixels from the centre with a pan of 10 and a scale of 0.2
        // gives 8.
        const float dx = (at.x - centre.x - m_state.pan.x) * scale, dy = (at.y - centre.y - m_state.pan.y) * scale;
        Math::Vector q = mask.x > 0.5f ? Math::Vector(0, dx, dy) : mask.y > 0.5f ? Math::Vector(dx, 0, dy) : Math::Vector(dx, dy, 0);
        q = q * GetViewGeometry().matrix;
        Utils::MirrorVector(q);
        volume->MoveToothPosition(m_pickedToothNumber, Math::Point(q));
        break;
    }
    default:
        break;
    }
    // Cases that leave early because their item is gone also end up here, so the view is repainted
    // after them too.
    UpdateImage();
}

namespace {

Math::Matrix Translation(const Math::Vector& step)
{
    Math::Matrix move;
    move.Translate(step.x, step.y, step.z);
    return move;
}

// The selected object or group, when it is shown.
Geometry::Moveable* VisibleSelection(Geometry::Geometry& scene)
{
    const Geometry::GeometryParameters& selection = ParametersOf(scene).GetParameters();
    Geometry::Moveable* item = selection.selectionIsObject
        ? static_cast<Geometry::Moveable*>(const_cast<Geometry::GeometryObject*>(ItemsOf(scene).GetSelectedGeometryObject()))
        : ItemsOf(scene).GetGeometryGroupByID(selection.selectedGroupId);
    return item && item->IsVisible() ? item : nullptr;
}

} // namespace

// This is the recorded form, meant for the first step of a drag, and the unrecorded form below
// continues it. Without a scene both do nothing.
void DICOMWidget::TranslateSelected(const Math::Vector& sceneStep)
{
    if (Geometry::Geometry* scene = GetScene())
        ItemsOf(*scene).MoveSelectedByMatrix(Translation(sceneStep));
}

void DICOMWidget::TranslateSelectedUnrecorded(const Math::Vector& sceneStep)
{
    if (Geometry::Geometry* scene = GetScene())
        ItemsOf(*scene).MoveSelectedByMatrixUnrecorded(Translation(sceneStep));
}

// Moves the pivot of the selection through separate scene calls, with the same split into a
// recorded and an unrecorded form.
void DICOMWidget::TranslateSelectedPivot(const Math::Vector& sceneStep)
{
    if (Geometry::Geometry* scene = GetScene())
        ItemsOf(*scene).MoveSelectedPivotByMatrix(Translation(sceneStep));
}

void DICOMWidget::TranslateSelectedPivotUnrecorded(const Math::Vector& sceneStep)
{
    if (Geometry::Geometry* scene = GetScene())
        ItemsOf(*scene).MoveSelectedPivotByMatrixUnrecorded(Translation(sceneStep));
}

// Returns false without opening a command set when no visible selection exists, so the caller can
// tell that nothing was scaled.
bool DICOMWidget::ScaleSelectedBy(float f)
{
    Geometry::Geometry* scene = GetScene();
    Geometry::Moveable* item = scene ? VisibleSelection(*scene) : nullptr;
    if (!item)
        return false;
    History::CommandsSet scope(true);
    // The same amount goes to all three screen axes, with the sign turned for depth, so f = 0.1
    // gives (0.1, 0.1, -0.1). ScaleSelectedByUnrecorded must use the same vector, or the later
    // steps of a drag would scale differently from the first.
    item->AddScaleInScreenSpace(Math::Vector(f, f, -f), &scope);
    scope.UpdateObserver5();
    return true;
}

bool DICOMWidget::ScaleSelectedByUnrecorded(float f)
{
    Geometry::Geometry* scene = GetScene();
    Geometry::Moveable* item = scene ? VisibleSelection(*scene) : nullptr;
    if (!item)
        return false;
    // The drag's first step holds the scale from before it.
    const History::GestureScope unrecorded(History::kUnrecorded);
    // No command set is passed, and the scope above keeps the change out of the history.
    // ScaleSelectedBy has to run first in a drag, or undo has no state to return to.
    item->AddScaleInScreenSpace(Math::Vector(f, f, -f), nullptr);
    return true;
}

} // namespace Zelk::Components
