/*
 * Edits, picks, describes and draws guide lines, each made of two points tied to scene objects by
 * type. Undoable edits call Record with the untouched line, then write, then notify the scene.
 * Painting and PickOnLine both start from GetDrawnEnds, so only what is drawn can be picked.
 * GrabPoint records once on the press, and SetPoint calls that follow add nothing to history.
 */
#include "zelk/geometry/GeometryGuideLines.h"

#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/Grid.h"
#include "zelk/geometry/HistoryCommandGuideLine.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QtGui/qopengl.h>

#include <cmath>
#include <iomanip>
#include <sstream>

namespace Zelk::Geometry::GeometryGuideLines {

namespace {

constexpr float kExtension = 50.0f;

// Must run before the line is changed, as the command is there to keep the old state. With a set
// the command joins that set; with null it becomes an undo step of its own.
void Record(Geometry& scene, const GuideLinePtr& line, History::HistorySet* set)
{
    auto* command = new HistoryCommandGuideLine(set, History::kState, &scene, line);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

void NotifyAll(Geometry& scene)
{
    NotificationsOf(scene).NotifyModified();
    NotificationsOf(scene).NotifyComponentsChanged();
    NotificationsOf(scene).NotifyGeometryChanged();
}

// The ends of the drawn line; false while a point is missing or when no point's object is shown.
bool GetDrawnEnds(const Geometry& scene, const Measurements::GuideLine& line, Math::Point& s, Math::Point& e)
{
    if (!line.visible || !line.points[0].defined || !line.points[1].defined)
        return false;
    bool visible[2] = { false, false };
    Math::Point w[2];
    for (int k = 0; k < 2; ++k) {
        const Math::GeometryObjectPoint& p = line.points[k].point;
        // The call gives the matrix and also fills visible[k]; one shown object is enough for the
        // line to be drawn.
        w[k] = p.position * ItemsOf(scene).GetGeometryObjectMatrixAndVisibility(p.objectType, visible[k]);
    }
    if (!visible[0] && !visible[1])
        return false;
    Math::Vector d(w[1] - w[0]);
    // Points at x = 0 and x = 10 give the direction 1, scaled to 50, so the ends lie at -50 and
    // 60.
    d.Normalize();
    d = d * kExtension;
    s = w[0] - d;
    e = w[1] + d;
    return true;
}

// The angle between the line and its own projection onto a plane, in degrees.
float GetAngleToPlane(const Math::Plane& plane, const Math::Point& a, const Math::Point& b)
{
    Math::Vector u(a - b);
    // Subtracting the two projections cancels the plane's offset, so only its tilt matters. A line
    // direction (1, 0, 1) against XY projects to (1, 0, 0); the cosine is 0.707 and the angle 45
    // degrees.
    Math::Vector v(plane.ProjectPoint(a) - plane.ProjectPoint(b));
    if (u.SquaredLength() <= 0.0 || v.SquaredLength() <= 0.0)
        return u.SquaredLength() <= 0.0 ? 0.0f : 90.0f; // a line along the normal stands upright
    u.Normalize();
    v.Normalize();
    const double k = u.Dot(v);
    // Rounding can push k just past 1, where acos would return NaN, so values outside the range
    // are handled apart.
    const double radians = k > 1.0 ? 0.0 : (k < -1.0 ? Math::kPi : std::acos(k));
    return static_cast<float>(radians * 180.0 / Math::kPi);
}

} // namespace

bool AddPoint(Geometry& scene, const GuideLinePtr& line, const Math::GeometryObjectPoint& point)
{
    if (!line)
        return false;
    const bool restart = !line->points[0].defined || line->points[1].defined;
    if (!restart) {
        // Compared in world space because the two points may sit on different objects with
        // different matrices. The test comes before Record, so a refusal leaves no undo step.
        const Math::Point first = GeometryMeasurements::GetWorldPosition(scene, line->points[0].point);
        if (GeometryMeasurements::GetWorldPosition(scene, point).Distance(first) <= 0.0f) {
            Utils::Log("GuideLine::AddPoint zero-length line(1)");
            return false;
        }
    }
    Record(scene, line, nullptr);
    if (restart) {
        line->points[0] = Measurements::MeasurementPoint { point, true };
        line->points[1].defined = false;
    } else {
        line->points[1] = Measurements::MeasurementPoint { point, true };
    }
    line->visible = true;
    NotifyAll(scene);
    return true;
}

void SetPoint(Geometry& scene, Measurements::GuideLine& line, int index, const Math::GeometryObjectPoint& point)
{
    if (index < 0 || index > 1)
        return;
    line.points[index] = Measurements::MeasurementPoint { point, true };
    line.visible = true;
    NotifyAll(scene);
}

void SetVisible(Geometry& scene, const GuideLinePtr& line, bool visible)
{
    if (!line || line->visible == visible)
        return;
    Record(scene, line, nullptr);
    line->visible = visible;
    NotifyAll(scene);
}

void SetName(Geometry& scene, const GuideLinePtr& line, const std::wstring& name)
{
    if (!line || line->name == name)
        return;
    Record(scene, line, nullptr);
    line->name = name;
    // A name moves nothing, so the geometry notification of NotifyAll is left out.
    NotificationsOf(scene).NotifyModified();
    NotificationsOf(scene).NotifyComponentsChanged();
}

bool GetDefiningPoint(const Geometry& scene, const Measurements::GuideLine& line, int index, Math::Point& out)
{
    if (index < 0 || index > 1 || !line.points[index].defined)
        return false;
    out = GeometryMeasurements::GetWorldPosition(scene, line.points[index].point);
    return true;
}

int PickPoint(Geometry& scene, const GuideLinePtr& line, float x, float y, const Math::Matrix& view)
{
    if (!line || !line->visible)
        return -1;
    return GeometryMeasurements::FindPointNear(scene, line->points, 2, x, y, view);
}

int GrabPoint(Geometry& scene, const GuideLinePtr& line, float x, float y, const Math::Matrix& view)
{
    const int picked = PickPoint(scene, line, x, y, view);
    if (picked >= 0)
        Record(scene, line, nullptr);
    return picked;
}

bool PickOnLine(const Geometry& scene, const Measurements::GuideLine& line, double x, double y, float& depth,
    const Math::Matrix& view, Math::GeometryObjectPoint& out)
{
    Math::Point s;
    Math::Point e;
    if (!GetDrawnEnds(scene, line, s, e))
        return false;
    // Here x and y give the place on screen and z the depth. The copies below drop z so that
    // distances are measured on the screen alone.
    const Math::Point sd = s * view;
    const Math::Point ed = e * view;
    const Math::Point s2(sd.x, sd.y, 0.0f);
    const Math::Point e2(ed.x, ed.y, 0.0f);
    // A line seen end-on covers one screen point only; nothing along it can be told apart.
    if (s2.Distance(e2) <= 0.0f)
        return false;
    const Math::Point k(static_cast<float>(x), static_cast<float>(y), 0.0f);
    Math::Plane along;
    // The third point lies straight along z, so this plane stands upright on the screen line, and
    // the distance of k to it is the distance to that line on the screen.
    along.SetByPoints(s2, e2, e2 + Math::Vector(0.0f, 0.0f, 1.0f));
    if (!(along.GetDistance(k) < 0.02))
        return false;
    Math::Vector direction(e2 - s2);
    direction.Normalize();
    Math::Plane atStart;
    Math::Plane atEnd;
    atStart.SetByPointAndNormal(s2, direction);
    atEnd.SetByPointAndNormal(e2, direction);
    // Both planes face the same way, so k lies between the ends when the answers differ. With ends
    // at 0 and 10 along the line, 4 is past the start only; 12 is past both and -1 past neither.
    if (atStart.IsPointOnOrAbove(k, Math::kEpsilonD) == atEnd.IsPointOnOrAbove(k, Math::kEpsilonD))
        return false;
    const Math::Point f = along.ProjectPoint(k);
    // The fraction t runs from 0 at the start to 1 at the end and also gives the depth on the
    // line: z of 0.2 and 0.6 with t = 0.25 give 0.3.
    const float t = f.Distance(s2) / e2.Distance(s2);
    const Math::Point h = sd + Math::Vector(ed - sd) * t;
    if (!(h.z < depth))
        return false;
    Math::Matrix inverse = view;
    if (!inverse.Invert())
        return false;
    depth = h.z;
    const Math::Point world = h * inverse;
    out = Math::GeometryObjectPoint(world.x, world.y, world.z);
    out.objectType = GeometryObjectTypes::GetNoneType();
    out.elementIndex = 0;
    return true;
}

std::wstring GetDescription(const Geometry& scene, const Measurements::GuideLine& line)
{
    std::wostringstream text;
    // The format holds for all numbers written later, so an angle of 45 reads 45.00.
    text << std::fixed << std::setprecision(2) << line.name;
    if (!RecordsOf(scene).IsGridShown())
        return text.str();
    // The grid is made on first use only; a shown grid has been made already.
    const Grid* grid = RecordsOf(const_cast<Geometry&>(scene)).GetGrid();
    if (!grid)
        return text.str();
    Math::Point a;
    Math::Point b;
    const bool complete = GetDefiningPoint(scene, line, 0, a) && GetDefiningPoint(scene, line, 1, b);
    const GridParameters& shown = grid->GetParameters();
    const struct {
        bool show;
        Math::Plane plane;
        const wchar_t* label;
    } rows[3] = { { shown.showXY, grid->GetPlaneXY(), L"\n XY: " }, { shown.showYZ, grid->GetPlaneYZ(), L"\n YZ: " },
        { shown.showZX, grid->GetPlaneZX(), L"\n ZX: " } };
    for (const auto& row : rows)
        if (row.show)
            text << row.label << (complete ? GetAngleToPlane(row.plane, a, b) : 0.0f);
    return text.str();
}

void ReassignJawObjects(Geometry& scene, const GuideLinePtr& line, int lowerJawType, int upperJawType,
    History::HistorySet* set)
{
    if (!line)
        return;
    // A null set means no history at all here, whereas Record would turn it into a separate undo
    // step.
    if (set)
        Record(scene, line, set);
    for (Measurements::MeasurementPoint& p : line->points) {
        if (GeometryObjectTypes::IsUpperJawType(p.point.objectType))
            p.point.objectType = upperJawType;
        else if (GeometryObjectTypes::IsLowerJawType(p.point.objectType))
            p.point.objectType = lowerJawType;
        // Reset for both points, even one whose object belongs to neither jaw and keeps its type.
        p.point.elementIndex = 0;
    }
}

void AddGuideLinePoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    // AddPoint comes last because it changes the line and also records and notifies. If it refuses
    // the point, the search goes on and may end in a new line.
    for (const GuideLinePtr& line : MeasuringOf(scene).GetGuideLines())
        if (line && !(line->points[0].defined && line->points[1].defined) && AddPoint(scene, line, point))
            return;
    auto line = std::make_shared<Measurements::GuideLine>();
    line->name = QCoreApplication::translate("Geometry", "Guide").toStdWString();
    line->points[0] = Measurements::MeasurementPoint { point, true };
    MeasuringOf(scene).GetGuideLines().push_back(line);
    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new HistoryCommandGuideLine(set.get(), History::kAdded, &scene, line));
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyAll(scene);
}

void Paint(const Geometry& scene, const Measurements::GuideLine& line)
{
    Math::Point s;
    Math::Point e;
    if (!GetDrawnEnds(scene, line, s, e))
        return;
    Math::Point w[2];
    // The results need no check: GetDrawnEnds succeeds only when both points are defined.
    GetDefiningPoint(scene, line, 0, w[0]);
    GetDefiningPoint(scene, line, 1, w[1]);
    // The first pass ignores depth and draws thin at half alpha; the second is depth tested and
    // has to come later so that the solid line ends up on top. Alpha shows only if the caller has
    // blending enabled.
    for (int pass = 0; pass < 2; ++pass) {
        const bool solid = pass == 1;
        glLineWidth(solid ? 2.0f : 1.0f);
        if (solid)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        glColor4f(0.0f, 1.0f, 0.0f, solid ? 1.0f : 0.5f);
        glBegin(GL_LINES);
        glVertex3f(s.x, s.y, s.z);
        glVertex3f(e.x, e.y, e.z);
        glEnd();
        glPointSize(4.0f);
        glBegin(GL_POINTS);
        for (const Math::Point& p : w)
            glVertex3f(p.x, p.y, p.z);
        glEnd();
    }
    // Only the line width is put back. Depth testing stays enabled and the point size stays at 4
    // for whatever is drawn next.
    glLineWidth(1.0f);
}

} // namespace Zelk::Geometry::GeometryGuideLines
