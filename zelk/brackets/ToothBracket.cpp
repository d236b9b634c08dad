/*
 * Keeps the bracket of one tooth: its settings record, its seat on the tooth, and the picking,
 * dragging and drawing that work from them. SetSeat takes in the surface points and the cut
 * through the tooth, while GetPositionMatrixOf derives a placing matrix from the position points
 * in a settings record. The angle setters add a history command before they write, so the command
 * is made while the old value is still in place. Work on the handles is passed to the gizmo, which
 * receives a Seat that points into this object's settings. Outside the measuring display, painting
 * and point picking need all reference points to be set.
 */
#include "zelk/brackets/ToothBracket.h"

#include "zelk/brackets/BracketGizmo.h"
#include "zelk/brackets/HistoryCommandBracketSettings.h"
#include "zelk/brackets/BracketScene.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"
#include "zelk/opengl/DrawSphere.h"
#include "zelk/opengl/Extensions.h"

#include <GL/gl.h>

#include <memory>

namespace Zelk::Brackets {

namespace {

Math::Point Mid(const Math::Point& a, const Math::Point& b) { return (a + b) * 0.5f; }

void Colour(float r, float g, float b, float a)
{
    if (const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance())
        gl->Color4f(r, g, b, a);
    glColor4f(r, g, b, a);
}

void Line(const Math::Point& a, const Math::Point& b)
{
    glBegin(GL_LINES);
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(b.x, b.y, b.z);
    glEnd();
}

} // namespace

// The type starts out equal to the tooth index. IsIncisorOrCanine goes by the type, not by the
// index, so the two answers can part if the type is changed later.
ToothBracket::ToothBracket(BracketScene* model, int toothIndex, int torqueIndex)
    : m_model(model)
{
    m_settings.toothIndex = toothIndex;
    m_settings.type = toothIndex;
    m_settings.tork = torqueIndex;
}

// Assigns everything and then empties the cut, the edge intersections, the near faces, the list of
// available brackets and the measures. A copy therefore has to have these worked out again before
// anything relies on them.
ToothBracket::ToothBracket(const ToothBracket& other)
    : ToothBracket()
{
    *this = other;
    m_sectionPoints.clear();
    m_section.clear();
    m_edgeIntersections.clear();
    m_nearFaces.clear();
    m_availableBrackets.clear();
    m_sectionValid = false;
    m_measures = Measures();
}

bool ToothBracket::HasAllReferencePoints() const { return m_settings.HasAllReferencePoints(); }

bool ToothBracket::HasAllMeasurementPoints() const
{
    return m_settings.HasAllMeasurementPoints(IsIncisorOrCanine());
}

// Numbers run from 0 to 31 in four groups of eight, and the first three of each group qualify: 10
// % 8 is 2 and passes, 11 % 8 is 3 and does not. The lower bound is needed because -1 % 8 is -1 in
// C++ and would pass the last test.
bool ToothBracket::IsIncisorOrCanineNumber(int number)
{
    return number >= 0 && number < 32 && number % 8 <= 2;
}

bool ToothBracket::IsIncisorOrCanine() const { return IsIncisorOrCanineNumber(m_settings.type); }

// Like the getters below, answers an index out of range with a default point instead of reading
// past the array, so the caller cannot tell that case from a stored point of the same value.
Math::Point ToothBracket::GetLongAxisPoint(int index) const
{
    return index >= 0 && index < 2 ? m_settings.longAxisPoints[index] : Math::Point();
}

Math::Point ToothBracket::GetComputedPositionPoint(int index) const
{
    return index >= 0 && index < 3 ? m_settings.positionPoints[index].position : Math::Point();
}

Math::Point ToothBracket::GetAxisPoint(int index) const
{
    return index >= 0 && index < 2 ? m_settings.axisPoints[index].position : Math::Point();
}

Math::Point ToothBracket::GetReferencePoint(int index) const
{
    return index >= 0 && index < 4 ? m_settings.referencePoints[index].position : Math::Point();
}

Math::Point ToothBracket::GetMeasurementPoint(int index) const
{
    return index >= 0 && index < 4 ? m_settings.measurementPoints[index] : Math::Point();
}

float ToothBracket::GetAngulation() const { return m_settings.GetAngulation(); }

// The origin is midway between position points 0 and 2; the axes come from the directions to point
// 1 from points 2 and 3. Axes that cannot be inverted are replaced by the identity, so the bracket
// is then only moved, not turned. The translation goes in before the axes, so that a point is
// turned about the bracket's own origin first and moved afterwards.
Math::Matrix ToothBracket::GetPositionMatrixOf(const BracketSettings& settings)
{
    const Math::GeometryObjectPoint* p = settings.positionPoints;
    const Math::Point origin = Mid(p[0].position, p[2].position);
    Math::Matrix axes;
    axes.SetAxes(Math::Vector(p[1].position - p[2].position), Math::Vector(p[1].position - p[3].position));
    if (!axes.Invert())
        axes.SetIdentity();
    Math::Matrix result;
    result.Translate(origin.x, origin.y, origin.z);
    result.Multiply(axes);
    return result;
}

void ToothBracket::SetSeat(const Math::Point surface[3], std::vector<Math::Point> sectionPoints, float maxOffset)
{
    for (int i = 0; i < 3; ++i)
        m_settings.pointTripleA[i] = surface[i];
    m_sectionPoints = std::move(sectionPoints);
    m_section.clear();
    // Joins neighbouring points into an open chain: four points give (0,1), (1,2) and (2,3), while
    // none or one gives no segment. The pairs are indices into m_sectionPoints, so both lists have
    // to be replaced together.
    for (std::size_t i = 1; i < m_sectionPoints.size(); ++i)
        m_section.emplace_back(static_cast<std::uint32_t>(i - 1), static_cast<std::uint32_t>(i));
    m_maxBracketOffset = maxOffset;
}

// Call this before changing the settings, as the setters below do. With a model the command is
// given the model and the tooth index; without one it gets the settings alone. It joins the given
// set, or goes straight to the history manager when set is null.
void ToothBracket::AddSettingsToHistory(History::HistorySet* set, History::Kind kind)
{
    auto* command = m_model
        ? new History::Brackets::HistoryCommandBracketSettings(set, kind, m_model, m_settings.toothIndex, false, m_settings)
        : new History::Brackets::HistoryCommandBracketSettings(set, kind, m_settings, m_settings);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

void ToothBracket::SetAngulation(float degrees)
{
    // Recorded before the mode is looked at and the value written. The angle set after positioning
    // has its own field, so changing it leaves the earlier angle as it was.
    AddSettingsToHistory(nullptr);
    (IsAfterPositioningMode() ? m_settings.angulationAfterPositioning : m_settings.angulation) = degrees;
}

void ToothBracket::SetAroundSagittal(float degrees)
{
    AddSettingsToHistory(nullptr);
    m_settings.aroundSagittal = degrees;
}

void ToothBracket::SetAroundAxial(float degrees)
{
    AddSettingsToHistory(nullptr);
    m_settings.aroundAxial = degrees;
}

void ToothBracket::ClearReferencePoints() { m_settings.ClearReferencePointFlags(); }

// False leaves the settings untouched. Success only means that they were reset for placement; no
// seat is worked out here.
bool ToothBracket::PlaceOnTooth(float)
{
    if (!HasAllReferencePoints())
        return false;
    m_settings.ResetForPlacement();
    return true;
}

void ToothBracket::BuildPickMesh()
{
    if (m_pickMesh.built)
        return;
    // Marked before the mesh is asked for, so that a bracket without one is not looked up again on
    // every pick; present remembers the outcome.
    m_pickMesh.built = true;
    BracketMesh shape;
    m_pickMesh.present = BracketMeshSource::GetBracketMesh(m_settings.library, m_settings.type, m_settings.tork, shape);
    if (!m_pickMesh.present)
        return;
    const Math::Matrix position = GetPositionMatrix();
    // The position is worked into the points, so picking needs no bracket matrix of its own. The
    // mesh is tied to the position at build time: built has to be cleared when the bracket moves,
    // or picks would meet it in its old place.
    for (Math::Point& p : shape.points)
        p = p * position;
    m_pickMesh.mesh = std::move(shape);
}

bool ToothBracket::PickPoint(float x, float y, float& depth, const Math::Matrix& m, Math::GeometryObjectPoint& out,
    const std::function<bool(const Math::Point&)>& filter)
{
    if (!HasAllReferencePoints())
        return false;
    BuildPickMesh();
    return m_pickMesh.present && m_pickMesh.mesh.Pick(x, y, depth, m, out, filter);
}

// The settings and the surface are passed as pointers to this object's own members, so a Seat must
// not outlive it. The other fields are copies, which is why a new Seat is made for each gizmo call
// instead of being kept.
ApplianceGizmo::Seat ToothBracket::GetSeat()
{
    ApplianceGizmo::Seat seat;
    seat.settings = &m_settings;
    seat.surface = m_settings.pointTripleA;
    seat.hasSection = HasCrossSection();
    seat.maxOffset = m_maxBracketOffset;
    seat.lingual = IsLingual();
    return seat;
}

int ToothBracket::PickHandle(const Math::Matrix& view, const Math::Point& cursor, float& depth)
{
    return m_gizmo.PickHandle(GetSeat(), view, cursor, depth);
}

bool ToothBracket::DragHandle(const Math::Matrix& view, const Math::Point& previous, const Math::Point& current,
    bool isStart, bool onWires, bool attachmentDrag)
{
    // The history step is passed as a callback, leaving it to the gizmo when to record. Its kind
    // covers the seat as well, whereas the angle setters use the default kind.
    return m_gizmo.DragHandle(GetSeat(), view, previous, current, isStart, onWires, attachmentDrag,
        [this]() { AddSettingsToHistory(nullptr, History::kStateAndSeat); });
}

bool ToothBracket::FinishDrag() { return m_gizmo.FinishDrag(GetSeat()); }

void ToothBracket::Paint(const Math::Matrix& modelView, bool selected, bool toothMeasurement, bool onWires) const
{
    const BracketSettings& s = m_settings;
    // The measuring display stands alone: it draws the points, restores lighting and the matrix,
    // and returns before any of the bracket is drawn.
    if (toothMeasurement) {
        glDisable(GL_LIGHTING);
        glPointSize(7.0f);
        glPushMatrix();
        glMultMatrixd(modelView.m);
        const Math::Point& m0 = s.measurementPoints[0];
        const float alpha = selected ? 1.0f : 0.35f;
        const double radius = selected ? 0.3 : 0.2;
        const bool front = IsIncisorOrCanine();
        // Front teeth use yellow, green and red; the others use yellow, green, cyan and red. The
        // third colour depends on the tooth so that the last point is red in both cases.
        const float colours[4][3] = { { 1, 1, 0 }, { 0, 1, 0 }, { front ? 1.0f : 0.0f, front ? 0.0f : 1.0f, front ? 0.0f : 1.0f },
            { 1, 0, 0 } };
        if (s.roundTaken > 0) {
            // A round under way shows the axis points it has taken, in the colours of their places.
            static constexpr int kPlaceOfOther[4] = { 0, 2, 1, 3 };
            // The first two points of a round are not drawn: with roundTaken at 4, points 2 and 3
            // appear. On a back tooth these take places 0 and 2, yellow and cyan. While a round is
            // under way the stored measurement points stay hidden.
            for (int i = 2; i < s.roundTaken && i < 6; ++i) {
                const int place = front ? i - 2 : kPlaceOfOther[(i - 2) & 3];
                Colour(colours[place][0], colours[place][1], colours[place][2], alpha);
                OpenGL::DrawSphere(s.roundPoints[i].position, radius);
            }
        } else if (m0.x != 0.0f && m0.y != 0.0f && m0.z != 0.0f) {
            for (int i = 0; i < (front ? 3 : 4); ++i) {
                Colour(colours[i][0], colours[i][1], colours[i][2], alpha);
                OpenGL::DrawSphere(s.measurementPoints[i], radius);
            }
        }
        glEnable(GL_LIGHTING);
        glPopMatrix();
        return;
    }
    if (!s.use || !HasAllReferencePoints())
        return;
    glPushMatrix();
    glMultMatrixd(modelView.m);
    const float total = m_settings.GetTotalAngulation();
    // Acceptance outranks the angle: an accepted bracket is green even at 95 degrees. Otherwise 95
    // gives blue and exactly 90 is still red.
    if (IsAccepted())
        Colour(0.0f, 1.0f, 0.0f, 1.0f);
    else if (total > 90.0f || total < -90.0f)
        Colour(0.0f, 0.4f, 0.6f, 1.0f);
    else
        Colour(1.0f, 0.0f, 0.0f, 1.0f);
    // The bracket's own matrix is confined to this inner push and pop, because the cut, the
    // handles and the spheres that follow are given in the tooth's coordinates.
    if (IsUsedAndPositioned()) {
        glPushMatrix();
        glMultMatrixd(GetPositionMatrix().m);
        BracketMeshSource::DrawBracket(s.library, s.type, s.tork);
        glPopMatrix();
    }
    if (selected && s.positioned) {
        glDisable(GL_LIGHTING);
        glLineWidth(2.0f);
        Colour(0.0f, 1.0f, 0.0f, 1.0f);
        // The cut the slot was found on, then the bracket's base line.
        glBegin(GL_LINES);
        for (const auto& segment : m_section) {
            const Math::Point& a = m_sectionPoints[segment.first];
            const Math::Point& b = m_sectionPoints[segment.second];
            glVertex3f(a.x, a.y, a.z);
            glVertex3f(b.x, b.y, b.z);
        }
        glEnd();
        Line(s.positionPoints[0].position, s.positionPoints[2].position);
        glLineWidth(1.0f);
        glEnable(GL_LIGHTING);
    }
    m_gizmo.Paint(s, m_settings.pointTripleA, false, ApplianceGizmo::GetBracketColours(), onWires);
    // The crown's edge point (green from the first end of the cut, cyan from the second) and the slot.
    if (HasCrossSection()) {
        Colour(0.0f, 1.0f, m_edgeEnd == 0 ? 0.0f : 1.0f, 1.0f);
        // The mask keeps the index at 0 or 1.
        OpenGL::DrawSphere(m_edgePoints[m_edgeEnd & 1], 0.25);
    }
    Colour(1.0f, 0.0f, 0.0f, 1.0f);
    OpenGL::DrawSphere(m_settings.pointTripleA[0], 0.25);
    glPopMatrix();
}

// The end points are transformed here rather than through the OpenGL matrix stack. The axis is
// drawn twice: first without the depth test at half opacity, then with it at full opacity. With
// blending on, the stretch hidden inside the tooth shows faintly and the visible stretch strongly.
// The order matters, as the faint line would otherwise be laid over the strong one.
void ToothBracket::PaintLongAxis(const Math::Matrix& modelView, float red, float green, float blue) const
{
    if (!IsToothMeasured())
        return;
    const Math::Point a = m_settings.longAxisPoints[0] * modelView;
    const Math::Point b = m_settings.longAxisPoints[1] * modelView;
    glDisable(GL_LIGHTING);
    glLineWidth(3.0f);
    glDisable(GL_DEPTH_TEST);
    Colour(red, green, blue, 0.5f);
    Line(a, b);
    glEnable(GL_DEPTH_TEST);
    Colour(red, green, blue, 1.0f);
    Line(a, b);
    glLineWidth(1.0f);
}

} // namespace Zelk::Brackets
