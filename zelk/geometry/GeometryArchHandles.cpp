// The handles of the arches and the arch curves: what a press hits, and the drags that follow.
#include "zelk/geometry/Geometry.h"

#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/arches/HistoryCommandArch.h"
#include "zelk/geometry/ArchPositioningPoint.h"
#include "zelk/math/Vector.h"

#include <memory>

namespace Zelk::Geometry {

// The upper curve is tested first, so it wins where both are hit. With testOnly just the axis is
// written, and no handle is taken for a drag; on a miss m_handle stays untouched.
bool Geometry::CheckArchCurveHandles(
    float x, float y, const Math::Matrix& r, const Math::Matrix& view, bool testOnly)
{
    if (!AreCurvesDrawn())
        return false;
    const Arches::ArchCurve* curves[2] = { m_upperArchCurve.get(), m_lowerArchCurve.get() };
    const bool shown[2] = { m_upperJawShown, m_lowerJawShown };
    for (int jaw = 0; jaw < 2; ++jaw) {
        if (!curves[jaw] || !shown[jaw])
            continue;
        // A negative result means a miss; index 0 is a valid first point.
        const int point = curves[jaw]->HitTestPoint(x, y, jaw == 0 ? r : ApplyLowerJawMatrix(view));
        if (point < 0)
            continue;
        m_handle.axis = 2;
        if (!testOnly) {
            m_handle.kind = jaw == 0 ? UpperArchCurveHandle : LowerArchCurveHandle;
            m_handle.index = point;
        }
        return true;
    }
    return false;
}

bool Geometry::CheckArchHandles(
    float x, float y, const Math::Matrix& r, const Math::Matrix& view, bool testOnly)
{
    // Arches answer with their own tool, or during contour editing if they are shown. While either
    // jaw's arch is being positioned from points, both arches ignore the press.
    const bool archesShown = IsToolOn(SceneTool::ArchHandles)
        || (m_parameters.archesShown && IsToolOn(SceneTool::ContourEditing));
    if (!archesShown || m_archPositioning[0] || m_archPositioning[1])
        return false;
    const Arches::Arch* arches[2] = { m_upperArch, m_lowerArch };
    const bool shown[2] = { m_upperJawShown, m_lowerJawShown };
    for (int jaw = 0; jaw < 2; ++jaw) {
        if (!arches[jaw] || !shown[jaw])
            continue;
        const int hit = arches[jaw]->HitTest(x, y, jaw == 0 ? r : ApplyLowerJawMatrix(view));
        if (hit < 0)
            continue;
        // A hit on the whole arch leaves the axis at 0 and is still a hit, so the return value has
        // to be used to tell it from a miss.
        m_handle.axis = hit == Arches::Arch::kWholeArch ? 0 : 2;
        if (!testOnly) {
            m_handle.kind = jaw == 0 ? UpperArchHandle : LowerArchHandle;
            m_handle.index = hit;
        }
        return true;
    }
    return false;
}

void Geometry::MoveArchHandle(const Math::Matrix& view, const Math::Point& from, const Math::Point& to,
    const Math::Vector& delta, bool firstMove)
{
    const bool lower = m_handle.kind == LowerArchHandle;
    Arches::Arch* arch = lower ? m_lowerArch : m_upperArch;
    if (!arch)
        return;
    // The upper arch uses the given delta, and so does the lower one if the matrix below cannot be
    // inverted.
    Math::Vector displacement = delta;
    if (lower) {
        // The lower arch moves in the lower jaw's frame: the mouse step unprojected at its depth.
        Math::Matrix unproject = view;
        unproject.Multiply(m_parameters.globalMatrix);
        if (unproject.Invert()) {
            // Both ends of the step are unprojected before subtracting, so any fixed offset in the
            // matrix drops out of the difference.
            const Math::Point step = to * unproject - from * unproject;
            displacement = Math::Vector(step.x, step.y, step.z);
        }
    }
    // A whole drag is one undo step: the first move records the arch and makes it the active one.
    if (firstMove) {
        // The arch is recorded before Move touches it, and SetCurrentArch gets the same set, so
        // one undo reverts both the position and the choice of the active arch.
        auto set = std::make_unique<History::HistorySet>();
        set->AddCommand(new History::Arches::HistoryCommandArch(set.get(), 0, arch, &arch->Parameters));
        SetCurrentArch(arch, set.get());
        History::HistoryManager::Instance().AddHistorySet(set.release());
    }
    arch->Move(displacement);
    PutOnWire(false, false, nullptr);
    NotifyRepaint();
    NotifyModified();
}

void Geometry::MoveArchCurveHandle(const Math::Vector& delta, bool firstMove)
{
    if (!AreCurvesDrawn())
        return;
    Arches::ArchCurve* curve
        = m_handle.kind == LowerArchCurveHandle ? m_lowerArchCurve.get() : m_upperArchCurve.get();
    // The index was stored at the press, so it is checked against the curve as it is now: with 5
    // points, 0 to 4 pass.
    if (!curve || m_handle.index < 0 || m_handle.index >= static_cast<int>(curve->Points.size()))
        return;
    // The first move of a drag records the curve; Shift moves the mirrored point too.
    if (firstMove)
        curve->MovePoint(m_handle.index, delta);
    else
        curve->MovePointUnrecorded(m_handle.index, delta);
    NotifyComponentsChanged();
    NotifyRepaint();
    NotifyModified();
}

void Geometry::PositionArchFromPoints(int jaw)
{
    Arches::Arch* arch = jaw == 0 ? m_upperArch : m_lowerArch;
    // One array serves both jaws: entries 0 to 3 belong to the upper arch, 4 to 7 to the lower.
    const Math::Point* points = &m_parameters.archPositioningPoints[jaw == 0 ? 0 : 4];
    if (!arch)
        return;
    // All four points must be picked; until then the arch stays where it is, so a call after a
    // partial set does no harm.
    for (int i = 0; i < 4; ++i)
        if (!IsArchPositioningPointPicked(points[i]))
            return;
    arch->PositionArchByPoints(points);
}

void Geometry::FinishArchHandleDrag()
{
    // Needs m_handle.kind as the drag left it. The occlusion is updated here, once per drag,
    // because MoveArchHandle does not do it for its single steps.
    if (m_handle.kind != UpperArchHandle && m_handle.kind != LowerArchHandle)
        return;
    UpdateOcclusion();
    NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
