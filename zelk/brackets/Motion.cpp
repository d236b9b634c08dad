/*
 * Holds one motion appliance's settings and its seat on a tooth, and edits, picks and draws it.
 * Edits go into m_settings, after which the appliance is fitted again where a crown mesh is passed
 * in, and the scene, if there is one, is notified. GetPositionMatrix poses the head and
 * GetArmMatrix the arm, for the drawing as well as for the critical points, so marks and meshes
 * agree. SetSeat supplies the surface points, section and offset limit that GetSeat passes to the
 * gizmo for picking and dragging handles.
 */
#include "zelk/brackets/Motion.h"

#include "zelk/brackets/HistoryCommandBracketSettings.h"
#include "zelk/brackets/MotionShape.h"
#include "zelk/brackets/BracketScene.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/opengl/DrawSphere.h"
#include "zelk/opengl/Extensions.h"

#include <GL/gl.h>

#include <algorithm>
#include <limits>

namespace Zelk::Brackets {

namespace {

// Radius of the edge and slot spheres among the construction marks (mm).
constexpr double kMarkRadius = 0.25;

} // namespace

Motion::Motion(BracketScene* model, int toothIndex, int variant)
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
    // The head is long: faces far from the crown's middle may meet it, and a measured tooth's cut
    // takes every face on the appliance's side.
    m_cut.SetCutReach(10.5f, std::numeric_limits<float>::max());
}

void Motion::SetUp(int toothIndex, int library, int length, int variation, bool right, bool upper)
{
    // The choices share general settings fields: length goes into type, variation into motionKind,
    // side into motionOption1 and jaw into motionOption2. The mesh lookups in PickPoint and Paint
    // read them back from there, so the mapping must stay the same in all these places.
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

void Motion::SetUp(int toothIndex, int library, int length, int variation, bool right, bool upper,
    const ToothSurface* tooth, const MotionFitScene& scene)
{
    // The settings are stored first, so the placement works with the new appliance; without a
    // tooth mesh nothing beyond them changes.
    SetUp(toothIndex, library, length, variation, right, upper);
    if (tooth)
        PlaceOnTooth(*tooth, SetUpDistanceToEdge(upper), scene);
}

void Motion::NotifyEdited() const
{
    if (!m_model)
        return;
    m_model->NotifyModified();
    m_model->NotifyRepaint();
    m_model->NotifyComponentsChanged();
}

// Leaves out NotifyModified, unlike NotifyEdited, so the axis, ring and turn setters that end here
// do not report a modification to the scene.
void Motion::NotifyDisplayChanged() const
{
    if (!m_model)
        return;
    m_model->NotifyGeometryChanged();
    m_model->NotifyComponentsChanged();
}

// Without a crown mesh the settings keep their new value and the seat stays as it was. The false
// asks for the full fit, where a running drag passes true.
void Motion::Refit(const ToothSurface* tooth, const MotionFitScene& scene)
{
    if (tooth)
        GlueBracket(*tooth, false, scene);
}

// Puts the adjustments back to their starting values but keeps the library, length, variation,
// side and jaw. The values are written before the placement so that it starts from them, and the
// scene is notified even when there is no tooth mesh to place on.
void Motion::Reset(const ToothSurface* tooth, const MotionFitScene& scene)
{
    m_settings.accept = 0;
    m_canineStepPending = true;
    m_settings.mesialDistalCenter = 0.5f;
    m_settings.SetAngulation(0.0f);
    m_settings.showXAxis = m_settings.showYAxis = m_settings.showZAxis = true;
    if (tooth)
        PlaceOnTooth(*tooth, kResetDistanceToEdge, scene);
    if (m_model) {
        m_model->NotifyModified();
        m_model->NotifyGeometryChanged();
        m_model->NotifyComponentsChanged();
    }
}

void Motion::SetLength(int length, const ToothSurface* tooth, const MotionFitScene& scene)
{
    m_settings.type = length;
    // Another length means another head mesh, so the posed copy kept for picking is dropped. The
    // scene is not notified from here, unlike in the setters below.
    m_pickMesh.Reset();
    Refit(tooth, scene);
}

// Fits the appliance and notifies the scene but records no undo step; the overload taking just the
// degrees does the reverse.
void Motion::SetAngulation(const ToothSurface* tooth, float degrees, const MotionFitScene& scene)
{
    m_settings.SetAngulation(degrees);
    Refit(tooth, scene);
    NotifyEdited();
}

void Motion::SetBracketOffset(const ToothSurface* tooth, float offset, const MotionFitScene& scene)
{
    m_settings.SetBracketOffset(offset);
    Refit(tooth, scene);
    NotifyEdited();
}

void Motion::SetMesialDistalCenter(const ToothSurface* tooth, float fraction, const MotionFitScene& scene)
{
    m_settings.SetMesialDistalCenter(fraction);
    Refit(tooth, scene);
    NotifyEdited();
}

void Motion::SetUsed(bool used, bool notify)
{
    m_settings.use = used;
    if (notify)
        NotifyEdited();
}

void Motion::SetXAxisShown(bool shown)
{
    m_settings.showXAxis = shown;
    NotifyDisplayChanged();
}

void Motion::SetYAxisShown(bool shown)
{
    m_settings.showYAxis = shown;
    NotifyDisplayChanged();
}

void Motion::SetZAxisShown(bool shown)
{
    m_settings.showZAxis = shown;
    NotifyDisplayChanged();
}

void Motion::SetCoronalRingShown(bool shown)
{
    m_settings.SetShowCoronalRing(shown);
    NotifyDisplayChanged();
}

void Motion::SetAxialRingShown(bool shown)
{
    m_settings.SetShowAxialRing(shown);
    NotifyDisplayChanged();
}

void Motion::SetAroundAxial(float degrees)
{
    m_settings.SetAroundAxial(degrees);
    NotifyDisplayChanged();
}

void Motion::SetAroundSagittal(float degrees)
{
    m_settings.SetAroundSagittal(degrees);
    NotifyDisplayChanged();
}

void Motion::SetMotionValue(float degrees)
{
    // The turn is wrapped first and then limited, so the stored value lies within -180 to 180
    // degrees.
    m_settings.motionValue2 = std::clamp(BracketSettings::WrapDegrees(degrees), -180.0f, 180.0f);
    NotifyDisplayChanged();
}

void Motion::GetPaintColour(float rgb[3]) const
{
    const float angulation = m_settings.GetAngulation();
    // Acceptance outranks direction: an accepted appliance at 120 degrees is green, one not yet
    // accepted at 120 is blue-green, and at exactly 90 it is still red.
    if (m_settings.accept) {
        rgb[0] = 0.0f;
        rgb[1] = 1.0f;
        rgb[2] = 0.0f;
    } else if (angulation > 90.0f || angulation < -90.0f) {
        // Turned round: the arm points backwards.
        rgb[0] = 0.0f;
        rgb[1] = 0.4f;
        rgb[2] = 0.6f;
    } else {
        rgb[0] = 1.0f;
        rgb[1] = 0.0f;
        rgb[2] = 0.0f;
    }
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
    // The gizmo takes its ring from this member, through GetSeat and Paint, so it has to change
    // together with the settings' ring flag.
    m_showRing = !accepted;
}

Math::Matrix Motion::GetArmMatrix() const
{
    // Starting from the head's pose makes the arm follow the head. The two turns do not commute:
    // motionValue1 about z, 30 degrees from the constructor, is applied before motionValue2 about
    // x, which SetMotionValue changes.
    Math::Matrix arm = GetPositionMatrix();
    arm.RotateZ(m_settings.motionValue1);
    arm.RotateX(m_settings.motionValue2);
    return arm;
}

std::vector<Math::Point> Motion::GetHeadCriticalPoints() const
{
    // The points come in the appliance's own coordinates; the matrix that draws the head takes
    // them into the tooth's frame.
    std::vector<Math::Point> points = MotionShape::ReadHeadCriticalPoints(m_settings);
    const Math::Matrix position = GetPositionMatrix();
    for (Math::Point& p : points)
        p = p * position;
    return points;
}

std::vector<Math::Point> Motion::GetArmCriticalPoints() const
{
    std::vector<Math::Point> points = MotionShape::ReadArmCriticalPoints(m_settings);
    // The arm's points need the arm's own turns too; the position matrix alone would leave them
    // off the drawn arm.
    const Math::Matrix arm = GetArmMatrix();
    for (Math::Point& p : points)
        p = p * arm;
    return points;
}

bool Motion::IsFirstMolarIndex(int toothIndex)
{
    // The four indices lie eight apart, at place 5 of each run of eight counted from 0.
    return toothIndex == 5 || toothIndex == 13 || toothIndex == 21 || toothIndex == 29;
}

bool Motion::HasAllReferencePoints() const
{
    const bool* set = m_settings.referencePointSet;
    return set[0] && set[1] && set[2] && set[3];
}

// Takes over a finished fit's results for the gizmo and the construction marks. The section points
// must belong to the section held by m_cut, whose segments index into them.
void Motion::SetSeat(const Math::Point surface[3], std::vector<Math::Point> sectionPoints, float maxOffset)
{
    for (int i = 0; i < 3; ++i)
        m_surface[i] = surface[i];
    m_sectionPoints = std::move(sectionPoints);
    m_maxBracketOffset = maxOffset;
}

History::HistoryCommand* Motion::NewSettingsCommand(History::HistorySet* set)
{
    // With a scene the command stores the tooth and finds the appliance again at each swap, true
    // marking it as a motion appliance. Without one it is tied to this object's settings. Either
    // way it copies the settings as they are now, so it has to be made before the change it is to
    // undo.
    if (m_model)
        return new History::Brackets::HistoryCommandBracketSettings(set, History::kState, m_model, m_toothIndex, true, m_settings);
    return new History::Brackets::HistoryCommandBracketSettings(set, History::kState, m_settings, m_settings);
}

void Motion::SetAngulation(float degrees)
{
    // The undo step is recorded before the write; made afterwards, it would hold the new angle and
    // undo nothing.
    History::HistoryManager::Instance().AddCommand(NewSettingsCommand(nullptr));
    (m_settings.afterPositioningMode ? m_settings.angulationAfterPositioning : m_settings.angulation) = degrees;
}

bool Motion::PlaceOnTooth(float)
{
    // Refused while one of the four reference points is missing, and the settings are then left
    // untouched.
    if (!HasAllReferencePoints())
        return false;
    m_settings.ResetForPlacement();
    return true;
}

bool Motion::PickSource::operator==(const PickSource& other) const
{
    // Covers whatever the posed pick mesh is made from, the position included, so moving the
    // appliance makes the kept mesh stale just as choosing another one does.
    return library == other.library && length == other.length && variation == other.variation
        && right == other.right && upper == other.upper && position == other.position;
}

Motion::PickSource Motion::GetPickSource() const
{
    PickSource source;
    source.library = m_settings.library;
    source.length = m_settings.type;
    source.variation = m_settings.motionKind;
    source.right = m_settings.motionOption1;
    source.upper = m_settings.motionOption2;
    source.position = GetPositionMatrix();
    return source;
}

bool Motion::PickPoint(float x, float y, float& depth, const Math::Matrix& m, Math::GeometryObjectPoint& out,
    const std::function<bool(const Math::Point&)>& filter)
{
    if (!HasAllReferencePoints())
        return false;
    const PickSource source = GetPickSource();
    // The mesh is loaded and posed once and reused until its source changes. built is set even
    // when the load fails and present keeps the result, so a missing mesh is not looked up again
    // on every pick.
    if (!m_pickMesh.built || !(source == m_pickSource)) {
        m_pickMesh.Reset();
        m_pickSource = source;
        m_pickMesh.built = true;
        BracketMesh head;
        m_pickMesh.present = BracketMeshSource::GetMotionMesh(m_settings.library, m_settings.type,
            m_settings.motionKind, m_settings.motionOption1 != 0, m_settings.motionOption2 != 0, head);
        if (m_pickMesh.present) {
            const Math::Matrix position = GetPositionMatrix();
            // Posing the points here puts the mesh in the tooth's frame, so a pick needs no matrix
            // beyond m and the hit comes out in that frame.
            for (Math::Point& p : head.points)
                p = p * position;
            m_pickMesh.mesh = std::move(head);
        }
    }
    return m_pickMesh.present && m_pickMesh.mesh.Pick(x, y, depth, m, out, filter);
}

// The seat points at the live settings and surface points instead of copying them, so it must not
// outlive this object. It is built afresh for each gizmo call, which keeps its section flag and
// offset limit current.
ApplianceGizmo::Seat Motion::GetSeat()
{
    ApplianceGizmo::Seat seat;
    seat.settings = &m_settings;
    seat.surface = m_surface;
    // A section needs at least two points to form a line.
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

bool Motion::DragHandle(const ToothSurface& tooth, const Math::Matrix& view, const Math::Point& previous,
    const Math::Point& current, bool isStart, bool onWires, const MotionFitScene& scene)
{
    // When the gizmo reports no change, the costlier fit to the crown is skipped.
    if (!DragHandle(view, previous, current, isStart, onWires))
        return false;
    // Only the head's drop while the mouse moves; the release fits it in full.
    GlueBracket(tooth, true, scene);
    return true;
}

void Motion::FinishDrag(const ToothSurface& tooth, const MotionFitScene& scene)
{
    // The full fit replaces the drop-only fits made during the drag, but only if the gizmo reports
    // that the drag ended with something to fit.
    if (FinishDrag())
        GlueBracket(tooth, false, scene);
}

void Motion::Paint(const Math::Matrix& modelView, bool selected, bool onWires) const
{
    // An appliance switched off or lacking a reference point draws nothing, not even its marks
    // when selected.
    if (!m_settings.use || !HasAllReferencePoints())
        return;
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    float rgb[3];
    GetPaintColour(rgb);
    if (gl)
        gl->Color4f(rgb[0], rgb[1], rgb[2], 1.0f);
    glPushMatrix();
    glMultMatrixd(modelView.m);
    // The head and the arm hang off a positioned appliance only.
    if (m_settings.IsUsedAndPositioned()) {
        BracketMesh head;
        BracketMeshSource::GetMotionMesh(m_settings.library, m_settings.type, m_settings.motionKind,
            m_settings.motionOption1 != 0, m_settings.motionOption2 != 0, head);
        // Head and arm each get a matrix level of their own, because both matrices start from the
        // tooth's frame; without the pops the arm would be posed on top of the head's pose.
        glPushMatrix();
        glMultMatrixd(GetPositionMatrix().m);
        head.Draw();
        glPopMatrix();
        glPushMatrix();
        glMultMatrixd(GetArmMatrix().m);
        MotionShape::DrawArm(m_settings);
        glPopMatrix();
    }
    // Drawn in the tooth's frame, outside the positioned test, so a selected appliance shows its
    // marks and handles even before it has a position.
    if (selected) {
        PaintConstruction();
        m_gizmo.Paint(m_settings, m_surface, m_showRing, ApplianceGizmo::GetMotionColours(), onWires);
    }
    glPopMatrix();
}

void Motion::PaintConstruction() const
{
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    if (!gl)
        return;
    // The marks are flat coloured lines and points, which lighting would shade; it is switched on
    // again for the spheres at the end.
    glDisable(GL_LIGHTING);
    const auto vertex = [](const Math::Point& p) { glVertex3f(p.x, p.y, p.z); };
    gl->Color4f(0.0f, 1.0f, 0.0f, 1.0f);
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    for (const auto& segment : m_cut.GetSection()) {
        // The segments come from m_cut and the points from SetSeat, so the indices are checked
        // before use in case the two do not match.
        if (segment.first < m_sectionPoints.size() && segment.second < m_sectionPoints.size()) {
            vertex(m_sectionPoints[segment.first]);
            vertex(m_sectionPoints[segment.second]);
        }
    }
    glEnd();
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < 3; ++i)
        vertex(m_settings.positionPoints[i].position);
    glEnd();
    // The size has to be set outside glBegin and glEnd, and it serves the axis ends as well as the
    // measurement and critical points below.
    glPointSize(7.0f);
    if (m_settings.IsToothMeasured()) {
        gl->Color4f(1.0f, 0.55f, 0.0f, 1.0f);
        glLineWidth(3.0f);
        glBegin(GL_LINES);
        vertex(m_settings.longAxisPoints[0]);
        vertex(m_settings.longAxisPoints[1]);
        glEnd();
        glBegin(GL_POINTS);
        vertex(m_settings.longAxisPoints[0]);
        vertex(m_settings.longAxisPoints[1]);
        glEnd();
    }
    glBegin(GL_POINTS);
    gl->Color4f(1.0f, 0.0f, 0.0f, 1.0f);
    for (const Math::Point& p : m_settings.measurementPoints)
        vertex(p);
    gl->Color4f(1.0f, 0.0f, 1.0f, 1.0f);
    // These points are already in the tooth's frame, so head and arm points can share one block
    // without a matrix change.
    for (const Math::Point& p : GetHeadCriticalPoints())
        vertex(p);
    for (const Math::Point& p : GetArmCriticalPoints())
        vertex(p);
    glEnd();
    // Size and width are global OpenGL state, so they go back to their default of 1 for whatever
    // is drawn next.
    glPointSize(1.0f);
    glLineWidth(1.0f);
    // The cut's ends, the crown's edge among them, and the slot point the offset walked to.
    glEnable(GL_LIGHTING);
    // A value other than 0 counts as end 1. For edge end 1 the green sphere marks end 1 and the
    // cyan one end 1 - 1 = 0.
    const std::uint32_t edge = m_cut.GetEdgeEnd() == 0 ? 0 : 1;
    gl->Color4f(0.0f, 1.0f, 0.0f, 1.0f);
    OpenGL::DrawSphere(m_cut.GetEdgePoint(int(edge)), kMarkRadius);
    gl->Color4f(0.0f, 1.0f, 1.0f, 1.0f);
    OpenGL::DrawSphere(m_cut.GetEdgePoint(int(1 - edge)), kMarkRadius);
    gl->Color4f(1.0f, 0.0f, 0.0f, 1.0f);
    OpenGL::DrawSphere(m_cut.GetSlotPoint(), kMarkRadius);
}

} // namespace Zelk::Brackets
