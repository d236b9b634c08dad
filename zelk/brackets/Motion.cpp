#include "zelk/brackets/Motion.h"

#include "zelk/brackets/HistoryCommandBracketSettings.h"
#include "zelk/brackets/MotionShape.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/opengl/Extensions.h"

#include <GL/gl.h>

namespace Zelk::Brackets {

Motion::Motion(Geometry::Geometry* model, int toothIndex, int variant)
    : m_model(model)
    , m_toothIndex(toothIndex)
{
    // The appliance's own field only: a motion library is no bracket line.
    m_settings.SetApplianceLibraryNr(0);
    m_settings.toothIndex = toothIndex;
    m_settings.type = 0;
    m_settings.tork = variant;
    m_settings.motionKind = 0;
    m_settings.motionOption1 = 1;
    m_settings.motionOption2 = 1;
    m_settings.motionValue1 = 30.0f;
    m_settings.motionValue2 = 0.0f;
}

void Motion::SetUp(int toothIndex, int library, int length, int variation, bool right, bool upper)
{
    m_toothIndex = toothIndex;
    m_settings.toothIndex = toothIndex;
    m_settings.SetApplianceLibraryNr(library);
    m_settings.type = length;
    m_settings.motionKind = variation;
    m_settings.motionOption1 = right ? 1 : 0;
    m_settings.motionOption2 = upper ? 1 : 0;
    m_settings.use = true;
    m_pickMesh.Reset();
    m_canineStepPending = true;
}

const char* Motion::GetCatalogNr() const { return MotionShape::GetCatalogNr(m_settings); }

const char* Motion::GetCatalogNrAdditonalInfo() const { return MotionShape::GetCatalogNrAdditonalInfo(m_settings); }

void Motion::SetAccepted(bool accepted)
{
    m_settings.SetAccepted(accepted);
    m_settings.SetShowXAxis(!accepted);
    m_settings.SetShowYAxis(!accepted);
    m_settings.SetShowZAxis(!accepted);
    m_settings.SetShowRing(!accepted);
    m_showRing = !accepted;
}

Math::Matrix Motion::GetArmMatrix() const
{
    Math::Matrix arm = GetPositionMatrix();
    arm.RotateZ(m_settings.motionValue1);
    arm.RotateX(m_settings.motionValue2);
    return arm;
}

std::vector<Math::Point> Motion::GetHeadCriticalPoints() const
{
    std::vector<Math::Point> points = MotionShape::ReadHeadCriticalPoints(m_settings);
    const Math::Matrix position = GetPositionMatrix();
    for (Math::Point& p : points)
        p = p * position;
    return points;
}

std::vector<Math::Point> Motion::GetArmCriticalPoints() const
{
    std::vector<Math::Point> points = MotionShape::ReadArmCriticalPoints(m_settings);
    const Math::Matrix arm = GetArmMatrix();
    for (Math::Point& p : points)
        p = p * arm;
    return points;
}

bool Motion::IsFirstMolarIndex(int toothIndex)
{
    return toothIndex == 5 || toothIndex == 13 || toothIndex == 21 || toothIndex == 29;
}

bool Motion::HasAllReferencePoints() const
{
    const bool* set = m_settings.referencePointSet;
    return set[0] && set[1] && set[2] && set[3];
}

void Motion::SetSeat(const Math::Point surface[3], std::vector<Math::Point> sectionPoints, float maxOffset)
{
    for (int i = 0; i < 3; ++i)
        m_surface[i] = surface[i];
    m_sectionPoints = std::move(sectionPoints);
    m_maxBracketOffset = maxOffset;
}

History::HistoryCommand* Motion::NewSettingsCommand(History::HistorySet* set)
{
    if (m_model)
        return new History::Brackets::HistoryCommandBracketSettings(set, 0, m_model, m_toothIndex, true, m_settings);
    return new History::Brackets::HistoryCommandBracketSettings(set, 0, m_settings, m_settings);
}

void Motion::SetAngulation(float degrees, bool record)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(NewSettingsCommand(nullptr));
    (m_settings.afterPositioningMode ? m_settings.angulationAfterPositioning : m_settings.angulation) = degrees;
}

bool Motion::PlaceOnTooth(float, bool recordUndo, History::HistorySet* set)
{
    if (!HasAllReferencePoints())
        return false;
    if (recordUndo) {
        auto* command = NewSettingsCommand(set);
        if (set)
            set->AddCommand(command);
        else
            History::HistoryManager::Instance().AddCommand(command);
    }
    m_settings.ResetForPlacement();
    return true;
}

bool Motion::PickPoint(float x, float y, float& depth, const Math::Matrix& m, Math::GeometryObjectPoint& out,
    const std::function<bool(const Math::Point&)>& filter)
{
    if (!HasAllReferencePoints())
        return false;
    if (!m_pickMesh.built) {
        m_pickMesh.built = true;
        BracketMesh head;
        m_pickMesh.present = BracketMeshSource::GetMotionMesh(m_settings.library, m_settings.type,
            m_settings.motionKind, m_settings.motionOption1 != 0, m_settings.motionOption2 != 0, head);
        if (m_pickMesh.present) {
            const Math::Matrix position = GetPositionMatrix();
            for (Math::Point& p : head.points)
                p = p * position;
            m_pickMesh.mesh = std::move(head);
        }
    }
    return m_pickMesh.present && m_pickMesh.mesh.Pick(x, y, depth, m, out, filter);
}

ApplianceGizmo::Seat Motion::GetSeat()
{
    ApplianceGizmo::Seat seat;
    seat.settings = &m_settings;
    seat.surface = m_surface;
    seat.hasSection = m_sectionPoints.size() >= 2;
    seat.maxOffset = m_maxBracketOffset;
    seat.showArmRing = m_showRing;
    return seat;
}

int Motion::PickHandle(const Math::Matrix& view, const Math::Point& cursor, float& depth)
{
    return m_gizmo.PickHandle(GetSeat(), view, cursor, depth);
}

bool Motion::DragHandle(
    const Math::Matrix& view, const Math::Point& previous, const Math::Point& current, bool isStart, bool onWires)
{
    return m_gizmo.DragHandle(GetSeat(), view, previous, current, isStart, onWires, false, []() { });
}

bool Motion::FinishDrag() { return m_gizmo.FinishDrag(GetSeat()); }

void Motion::Paint(const Math::Matrix& modelView, bool selected, bool onWires) const
{
    if (!m_settings.use || !HasAllReferencePoints())
        return;
    BracketMesh head;
    BracketMeshSource::GetMotionMesh(m_settings.library, m_settings.type, m_settings.motionKind,
        m_settings.motionOption1 != 0, m_settings.motionOption2 != 0, head);
    const float green = selected ? 1.0f : 0.6f;
    if (const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance())
        gl->Color4f(0.6f, green, 0.6f, 1.0f);
    glPushMatrix();
    glMultMatrixd(modelView.m);
    glPushMatrix();
    glMultMatrixd(GetPositionMatrix().m);
    head.Draw();
    glPopMatrix();
    // The arm hangs off a positioned head only.
    if (m_settings.IsUsedAndPositioned()) {
        glPushMatrix();
        glMultMatrixd(GetArmMatrix().m);
        MotionShape::DrawArm(m_settings);
        glPopMatrix();
    }
    if (selected)
        m_gizmo.Paint(m_settings, m_surface, m_showRing, ApplianceGizmo::GetMotionColours(), onWires);
    glPopMatrix();
}

} // namespace Zelk::Brackets
