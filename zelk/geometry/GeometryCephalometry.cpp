/*
 * Connects the pointer with the cephalometric tracing of the current X-ray picture. A screen point
 * is first cast onto the picture, and the resulting position is given to the tracing or its pick
 * tool. A handle drag takes two steps: CheckCephalometryHandles stores what was grabbed in
 * m_handle and m_cephalometryIndices, and MoveCephalometryHandle rebuilds the grab from them. Soft
 * tissue strokes run through begin, continue and end in that order. The tracing is looked up by
 * the current picture index on each call, so it follows a change of picture.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/GeometryPatientRecords.h"
#include "zelk/geometry/HistoryCommandCephalometryRecord.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/opengl/BigImage.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zelk::Geometry {

namespace {

// How near to the hit a landmark must lie to be grabbed, in the units of the hit position.
constexpr float kLandmarkRadius = 1.0f;
// The starting depth of the search; a hit has to be nearer than this to count.
constexpr float kNoDepth = 10000.0f;

float Cross2D(const Math::Point& a, const Math::Point& b, float x, float y)
{
    // The sign tells on which side of the line from a to b the point lies. For a (0, 0) and b (2,
    // 0), the point (1, 1) gives 2, (1, -1) gives -2, and a point on the line gives 0.
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

} // namespace

void Geometry::PatientRecords::GetPictureHalfSize(float& width, float& height) const
{
    // The picture's corner (W, 0, H) of its own frame; its x is y of the analysis frame.
    const Math::Point& corner = scene.GetXRayImage(0).GetCorner(0);
    width = std::abs(corner.x);
    height = std::abs(corner.z);
}

bool Geometry::PatientRecords::IsPictureCalibrated() const
{
    const int index = scene.GetParameters().xrayIndex;
    const std::vector<Images::InternalImage*> list = scene.GetStudyPictureList();
    // An index outside the list or an empty entry counts as not calibrated.
    return index >= 0 && index < static_cast<int>(list.size()) && list[std::size_t(index)]
        && list[std::size_t(index)]->IsCalibrated();
}

Cephalometry::Cephalometry* Geometry::GetCurrentCephalometry() const
{
    const int index = m_parameters.xrayIndex;
    const std::vector<Images::InternalImage*> pictures = GetStudyPictureList();
    if (index < 0 || index >= static_cast<int>(pictures.size()) || !pictures[std::size_t(index)])
        return nullptr;
    Cephalometry::Cephalometry* tracing = pictures[std::size_t(index)]->GetCephalometry();
    // A tracing is given its scene at the first lookup, so callers receive one that is already
    // connected.
    if (tracing && !tracing->GetScene())
        tracing->SetScene(&GetPatientRecords());
    return tracing;
}

bool Geometry::PickCephalometryPicturePoint(
    float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out, bool bounded)
{
    if (!m_cephalometryMode)
        return false;
    Math::Matrix m = view;
    Math::Matrix turn;
    // Turns the picture's own frame into the analysis frame before the view is applied.
    turn.RotateZ(90.0f);
    m.Multiply(turn);
    const OpenGL::BigImage& picture = GetXRayImage(0);
    Math::Point c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = picture.GetCorner(i) * m;
    // Both windings of both halves, so the side the picture is seen from does not matter.
    static const int kTriangles[4][3] = { { 0, 1, 2 }, { 3, 2, 1 }, { 0, 2, 1 }, { 3, 1, 2 } };
    float depth = kNoDepth;
    int hitTriangle = -1;
    for (int t = 0; t < 4; ++t) {
        const Math::Point& a = c[kTriangles[t][0]];
        const Math::Point& b = c[kTriangles[t][1]];
        const Math::Point& d = c[kTriangles[t][2]];
        // Without bounds the triangle's plane is used beyond its edges, so a point outside the
        // picture can still be hit.
        if (bounded) {
            // A cheap box test that rejects most points before the edge test.
            if (x < std::min({ a.x, b.x, d.x }) || x > std::max({ a.x, b.x, d.x })
                || y < std::min({ a.y, b.y, d.y }) || y > std::max({ a.y, b.y, d.y }))
                continue;
            // Inside means no negative side, so points on an edge count and the diagonal shared by
            // both halves leaves no gap. A triangle wound the other way fails here, and its
            // reversed twin in the table takes the hit.
            if (Cross2D(a, b, x, y) < 0.0f || Cross2D(b, d, x, y) < 0.0f || Cross2D(d, a, x, y) < 0.0f)
                continue;
        }
        // The plane of the triangle along the screen line through (x, y).
        const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const float vx = d.x - a.x, vy = d.y - a.y, vz = d.z - a.z;
        const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        // The triangle is seen edge on, so the screen line has no single crossing with it and the
        // division below would be by nearly zero.
        if (std::abs(nz) < 1e-12f)
            continue;
        // Solves the plane equation for z: with a at depth 5, normal (1, 0, 2) and x 4 past a.x at
        // the same y, z is 5 - 4 / 2, or 3.
        const float z = a.z - (nx * (x - a.x) + ny * (y - a.y)) / nz;
        // Smaller z is nearer, and at equal depth the earlier triangle stays. Written as a
        // negation, the test also drops a depth that is not a number.
        if (!(z < depth))
            continue;
        depth = z;
        hitTriangle = t;
    }
    if (hitTriangle < 0)
        return false;
    Math::Matrix back = view;
    // The quarter turn is left out of the way back, so the position comes out in the analysis
    // frame and not in the picture's own.
    back.Multiply(m_parameters.globalMatrix);
    back.Invert();
    out.position = Math::Point(x, y, depth) * back;
    out.objectType = 0;
    out.elementIndex = hitTriangle;
    return true;
}

bool Geometry::PickCephalometryPoint(float x, float y, const Math::Matrix& view,
    Math::GeometryObjectPoint& out, bool selectOnly, bool dragging)
{
    if (!PickCephalometryPicturePoint(x, y, view, out, true))
        return false;
    Cephalometry::Cephalometry* tracing = GetCurrentCephalometry();
    // True means that the picture was hit, even if there is no tracing to change.
    if (!tracing)
        return true;
    // The tracing gets the press first; if it takes it, no landmark is placed by the same click.
    if (!dragging && GetPickToolHandler().Tracing().PressOnTracing(*this, *tracing, out, selectOnly))
        return true;
    if (!selectOnly && tracing->IsPointIndex(tracing->GetCurrentPointIndex())) {
        // Placing the landmark and moving on to the next one share one set, so they are undone
        // together. The history takes over the released set.
        auto set = std::make_unique<History::HistorySet>();
        tracing->SetPointPosition(tracing->GetCurrentPointIndex(), out.position, set.get());
        tracing->NextPoint(set.get());
        History::HistoryManager::Instance().AddHistorySet(set.release());
        NotifyComponentsChanged();
    }
    return true;
}

bool Geometry::CheckCephalometryHandles(float x, float y, const Math::Matrix& view, bool)
{
    if (!m_cephalometryMode || m_cephalometryCompare)
        return false;
    Math::GeometryObjectPoint hit;
    if (!PickCephalometryPicturePoint(x, y, view, hit, true))
        return false;
    Cephalometry::Cephalometry* tracing = GetCurrentCephalometry();
    if (!tracing)
        return false;
    // Cleared before the search: a landmark grab leaves the line at -1, which is how
    // MoveCephalometryHandle recognizes it.
    m_cephalometryIndices = { -1, -1 };
    // Landmarks are tried first, so one lying close to a line wins over it.
    const int landmark = tracing->FindNearestPoint(hit.position, kLandmarkRadius);
    if (landmark >= 0) {
        m_handle.kind = CephalometryPointHandle;
        m_handle.index = landmark;
        return true;
    }
    PickToolTracing::TracingGrab grab;
    if (!GetPickToolHandler().Tracing().GrabOnTracing(*tracing, hit.position, grab))
        return false;
    m_handle.kind = grab.helpLine ? CephalometryHelpLineHandle : CephalometryPointHandle;
    // A grab that is neither a landmark nor a help line shares the point handle kind; index -1 and
    // the line stored below tell it apart.
    m_handle.index = grab.helpLine ? grab.line : -1;
    m_cephalometryIndices = { grab.line, grab.point };
    return true;
}

void Geometry::MoveCephalometryHandle(const Math::Matrix& view, const Math::Point& to, bool firstMove)
{
    Math::GeometryObjectPoint hit;
    Cephalometry::Cephalometry* tracing = GetCurrentCephalometry();
    // With both flags set the pick only finds the position: it neither presses on the tracing nor
    // places a landmark. Off the picture the drag pauses, because the pick is bounded.
    if (!tracing || !PickCephalometryPoint(to.x, to.y, view, hit, true, true))
        return;
    PickToolTracing::TracingGrab grab;
    grab.helpLine = m_handle.kind == CephalometryHelpLineHandle;
    grab.line = m_cephalometryIndices[0];
    grab.point = m_cephalometryIndices[1];
    if (!grab.helpLine && grab.line < 0)
        grab.landmark = m_handle.index;
    GetPickToolHandler().Tracing().DragOnTracing(*this, *tracing, grab, hit.position, firstMove);
}

TracingStroke Geometry::BeginSoftTissueStroke(const Math::Matrix& view, float x, float y, bool primaryMode)
{
    Cephalometry::Cephalometry* tracing = GetCurrentCephalometry();
    Math::GeometryObjectPoint hit;
    // A stroke must start on the picture, while ContinueSoftTissueStroke picks without bounds, so
    // it can run past the edge.
    if (!tracing || !PickCephalometryPicturePoint(x, y, view, hit, true))
        return TracingStroke::None;
    return GetPickToolHandler().Tracing().BeginStroke(*this, *tracing, hit, primaryMode);
}

void Geometry::ContinueSoftTissueStroke(
    const Math::Matrix& view, const Math::Point& point, const Math::Vector&, bool first)
{
    Cephalometry::Cephalometry* tracing = GetCurrentCephalometry();
    Math::GeometryObjectPoint hit;
    if (tracing && PickCephalometryPicturePoint(point.x, point.y, view, hit, false))
        tracing->ExtendCurrentContour(hit.position, first);
}

void Geometry::EndSoftTissueStroke()
{
    if (Cephalometry::Cephalometry* tracing = GetCurrentCephalometry())
        tracing->EndContourStroke();
}

void Geometry::SetCephalometryRecord(Cephalometry::Cephalometry* record)
{
    // The command is built before the pointer changes, because it needs the old record as well as
    // the new one.
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandCephalometryRecord(nullptr, this, GetCephalometryRecord(), record));
    SetCephalometryRecordPointer(record);
    NotifyComponentsChanged();
}

void Geometry::SetCephalometryRecordPointer(Cephalometry::Cephalometry* record)
{
    m_cephalometryRecord = record;
    // The weak pointer tracks the record's life without owning it; a null record leaves it empty.
    m_cephalometryRecordLife = record ? record->WatchLife() : std::weak_ptr<const void>();
}

void Geometry::AttachCephalometryToPicture(std::unique_ptr<Cephalometry::Cephalometry> tracing)
{
    const std::vector<Images::InternalImage*> pictures = GetStudyPictureList();
    const int index = m_parameters.xrayIndex;
    // With no current picture the tracing passed in is destroyed on return.
    if (index < 0 || index >= static_cast<int>(pictures.size()) || !pictures[std::size_t(index)])
        return;
    pictures[std::size_t(index)]->SetCephalometry(std::move(tracing));
    // Called for its effect: the lookup connects the newly attached tracing to its scene.
    GetCurrentCephalometry();
}

void Geometry::ResetCephalometricTracing()
{
    Cephalometry::Cephalometry* tracing = GetCurrentCephalometry();
    if (!tracing) {
        AttachCephalometryToPicture(std::make_unique<Cephalometry::Cephalometry>());
        tracing = GetCurrentCephalometry();
        // Still null when there is no current picture to attach to, and then the mode is not
        // switched either.
        if (!tracing)
            return;
    }
    // The reset and the switch of mode are gathered in one set, so a single undo takes back both.
    auto set = std::make_unique<History::HistorySet>();
    tracing->ResetPoints(set.get());
    SetCephalometryMode(true, true, set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
}

} // namespace Zelk::Geometry
