// The operations on the three slicing sections, the volume's box, clipping and picking on a slice.
#include "zelk/layers/LayerContainer.h"

#include "zelk/history/CommandsSet.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/VolumePick.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/EdgeVertexMap.h"
#include "zelk/math/IndexedTriangle.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Layers {

namespace {

// The tolerance of the side tests of the volume views.

Math::Vector ToVector(const Math::Point& p) { return Math::Vector(p.x, p.y, p.z); }

} // namespace

// With the flag set, the current jaw is itself the index into sections, so SetCurrentJaw changes
// which section every later call with the flag reaches. Without it the free section, index 2, is
// meant, whatever the jaw.
const LayerSection& LayerContainer::GetChosenSection(bool usePanoramicSection) const
{
    return viewState.sections[usePanoramicSection ? viewState.panoramicCurves.GetCurrentJaw() : 2];
}

// Returns the id of the undo command, or 0 without layers. The state is recorded before the
// section moves, so that the command holds the position to go back to.
std::uint32_t LayerContainer::MoveSection(
    const Math::Vector& u, const Math::Vector& v, int steps, float scale, bool usePanoramicSection)
{
    if (m_layers.empty())
        return 0;
    const std::uint32_t id = RecordCommand(History::kState, nullptr);
    NotifyComponentsChanged();
    GetChosenSection(usePanoramicSection).Move(u, v, steps, scale, m_voxelSize[0], m_voxelSize[1], m_voxelSize[2]);
    NotifyVolumeViewsChanged();
    return id;
}

// A given set takes the undo record, and both notifications are then left to whoever owns the set.
// Without one this call stands alone and notifies before and after the turn.
void LayerContainer::RotateSectionInPlane(const Math::Vector& u, const Math::Vector& v, const Math::Point& angleDelta,
    History::HistorySet* set, bool usePanoramicSection)
{
    RecordCommand(History::kState, set);
    if (!set)
        NotifyComponentsChanged();
    GetChosenSection(usePanoramicSection).RotateInPlane(u, v, ToVector(angleDelta));
    if (!set)
        NotifyVolumeViewsChanged();
}

// Returns -1 without layers, so callers must test the sign before they use the scale. The extent
// is voxel counts times voxel size: 512 columns of 0.25 give 128. The first layer's width and
// height stand for all layers.
float LayerContainer::GetSectionScale(
    unsigned width, unsigned height, const Math::Vector& u, const Math::Vector& v, bool usePanoramicSection) const
{
    if (m_layers.empty())
        return -1.0f;
    const Layer& first = *m_layers.front();
    const Math::Point extent(float(first.GetWidth()) * m_voxelSize[0], float(first.GetHeight()) * m_voxelSize[1],
        float(m_layers.size()) * m_voxelSize[2]);
    return GetChosenSection(usePanoramicSection).GetScale(width, height, u, v, extent);
}

// Without layers the answer is the origin. The reference returned is out itself, for use inside a
// larger expression.
Math::Point& LayerContainer::GetSectionViewPosition(
    Math::Point& out, const Math::Vector& u, const Math::Vector& v, float scale, bool usePanoramicSection) const
{
    if (m_layers.empty())
        out = Math::Point(0, 0, 0);
    else
        GetChosenSection(usePanoramicSection).GetViewPosition(out, u, v, scale);
    return out;
}

// Dividing by the scale turns the centre into view units: a coordinate of 30 at scale 0.5 becomes
// 60. The scale must not be 0. Unlike its neighbours, this does not look at the layers, so an
// empty volume still answers with its section's centre.
Math::Point& LayerContainer::GetSectionCentre(Math::Point& out, float scale, bool usePanoramicSection) const
{
    out = GetChosenSection(usePanoramicSection).center * (1.0f / scale);
    return out;
}

Math::Point& LayerContainer::GetSectionPoint(Math::Point& out, const Math::Vector& u, const Math::Vector& v, float a,
    float b, float scale, bool usePanoramicSection) const
{
    if (m_layers.empty())
        out = Math::Point(0, 0, 0);
    else
        GetChosenSection(usePanoramicSection).GetPoint(out, u, v, int(a), int(b), scale);
    return out;
}

// u and v go in by reference, and the callers here read them back as the section's own axes. Pass
// copies when the original vectors are still needed.
Math::Matrix& LayerContainer::GetSectionMatrix(
    Math::Matrix& out, Math::Vector& u, Math::Vector& v, bool usePanoramicSection) const
{
    return GetChosenSection(usePanoramicSection).GetMatrix(out, u, v);
}

// The plane goes through the origin, which is also the middle of the box in GetBoundingBox. It is
// spanned by v and v x u, so for perpendicular axes its normal lies along u, before the section's
// matrix is applied to both vectors.
double LayerContainer::GetSectionDistance(const Math::Vector& u, const Math::Vector& v, bool usePanoramicSection) const
{
    if (m_layers.empty())
        return 0.0;
    Math::Vector first = v, second = v.Cross(u);
    Math::Matrix matrix;
    GetSectionMatrix(matrix, first, second, usePanoramicSection);
    Math::Plane plane;
    plane.SetByPoints(Math::Point(0, 0, 0), Math::Point(first), Math::Point(second));
    // Rounded to a whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::round(plane.GetSignedDistance(GetChosenSection(usePanoramicSection).center));
}

// Puts the section at an absolute distance from the origin along the normal; it does not add to
// the present one. Without layers nothing is recorded, and the id returned is that of the last
// undo command, not 0.
std::uint32_t LayerContainer::MoveSectionBy(
    float amount, const Math::Vector& u, const Math::Vector& v, int mode, bool usePanoramicSection)
{
    if (m_layers.empty())
        return std::uint32_t(History::HistoryManager::Instance().GetLastUndoID());
    const std::uint32_t id = RecordCommand(History::kState, nullptr);
    NotifyComponentsChanged();
    Math::Vector ru = u, rv = v;
    Math::Matrix matrix;
    GetSectionMatrix(matrix, ru, rv, usePanoramicSection);
    // The order of the cross product fixes which way is positive. MoveSectionAlongNormal takes u x
    // v, so for the same axes the two directions are opposite.
    const Math::Vector n = Math::Unit(rv.Cross(ru));
    LayerSection& section = GetChosenSection(usePanoramicSection);
    const float along = ToVector(section.center).Dot(n);
    // Subtracting the present distance makes mode times amount the final one. With along 12,
    // amount 5 and mode 1 the shift is -7 and the centre ends at 5; mode -1 ends at -5. The part
    // of the centre within the plane does not change.
    section.center = section.center + n * (float(mode) * amount - along);
    NotifyVolumeViewsChanged();
    return id;
}

void LayerContainer::CopyFreeSectionTo(int index)
{
    if (index < 0 || index > 2)
        return;
    // The record has to come before the assignment, which overwrites the whole target section.
    // Index 2 passes the check as well: it copies the section onto itself and still records a
    // command.
    History::CommandsSet scope(true);
    RecordCommand(History::kState, &scope);
    viewState.sections[index] = viewState.sections[2];
}

void LayerContainer::SetSectionCenterFromView(const Math::Vector& u, const Math::Vector& v, float x, float y,
    float scale, History::HistorySet* set, bool usePanoramicSection)
{
    if (m_layers.empty())
        return;
    RecordCommand(History::kState, set);
    GetChosenSection(usePanoramicSection).SetCenterFromView(u, v, x, y, scale);
    if (set) {
        set->UpdateObserver0();
        set->UpdateObserver1();
    }
    // For a panoramic section moved without a set nothing is notified from here, so the refresh is
    // up to the caller.
    if (!usePanoramicSection) {
        if (set)
            set->UpdateObserver1();
        else
            NotifyVolumeViewsChanged();
    }
}

// Starts from the plane vectors that StartPanoramicCurve stored in the current jaw's curve and
// passes them through the chosen section's matrix. The curve is always the current jaw's, even
// when the flag picks the free section.
void LayerContainer::GetPanoramicAxes(Math::Vector& u, Math::Vector& v, bool usePanoramicSection) const
{
    const PanoramicCurves::Curve& curve = viewState.panoramicCurves.GetCurrentCurve();
    u = curve.planeVectorA;
    v = curve.planeVectorB;
    Math::Matrix matrix;
    GetSectionMatrix(matrix, u, v, usePanoramicSection);
}

// A relative move: 10 and then 5 add up to 15, where MoveSectionBy would end at 5. The 3D view is
// notified as well.
void LayerContainer::MoveSectionAlongNormal(float distance, bool usePanoramicSection)
{
    RecordCommand(History::kState, nullptr);
    Math::Vector u, v;
    GetPanoramicAxes(u, v, usePanoramicSection);
    LayerSection& section = GetChosenSection(usePanoramicSection);
    section.center = section.center + Math::Unit(u.Cross(v)) * distance;
    NotifyVolumeViewsChanged();
    NotifyView3DChanged();
}

void LayerContainer::StartPanoramicCurve(int jaw, const Math::Vector& u, const Math::Vector& v, int viewWidth,
    int viewHeight, float scale, const Math::Point& pan)
{
    History::CommandsSet scope(true);
    RecordCommand(History::kState, &scope);
    // The pan is turned into a position in volume units, with x and y reversed: a pan of (10, -4)
    // at scale 0.5 gives (-5, 2). The z computed here is replaced below by the height of the
    // panoramic section.
    Math::Point centre(-pan.x * scale, -pan.y * scale, pan.z * scale);
    PanoramicCurves& curves = viewState.panoramicCurves;
    // The jaw must be set before the lines below, since GetCurrentCurve and the panoramic section
    // both follow it. It must also come after the record, so that undo brings the former jaw back.
    curves.SetCurrentJaw(jaw);
    PanoramicCurves::Curve& curve = curves.GetCurrentCurve();
    // The curve keeps the vectors as given, before the section's matrix. GetPanoramicAxes applies
    // that matrix on each call, so storing the turned ones would apply it twice.
    curve.planeVectorA = u;
    curve.planeVectorB = v;
    Math::Vector startU = u, startV = v;
    Math::Matrix matrix;
    GetSectionMatrix(matrix, startU, startV, true);
    centre.z = GetSectionHeight(true);
    curves.CreateDefaultCurve(viewWidth, viewHeight, scale, centre, startU, startV);
    scope.UpdateObserver0();
    scope.UpdateObserver1();
}

// Builds the box centred on the origin, moves its eight corners through m and encloses them. 100 x
// 100 x 50 voxels of 0.5 have corners at ±25, ±25 and ±12.5. Without layers all corners fall on
// the origin, and the box shrinks to the point m takes it to.
void LayerContainer::GetBoundingBox(Math::BoundingBox& out, const Math::Matrix& m) const
{
    const Layer* first = m_layers.empty() ? nullptr : m_layers.front().get();
    const float w = (first ? float(first->GetWidth()) : 0.0f) * m_voxelSize[0];
    const float h = (first ? float(first->GetHeight()) : 0.0f) * m_voxelSize[1];
    const float d = float(m_layers.size()) * m_voxelSize[2];
    static const int kSigns[8][3] = { { -1, -1, -1 }, { 1, -1, -1 }, { 1, 1, -1 }, { -1, 1, -1 }, { -1, -1, 1 },
        { 1, -1, 1 }, { 1, 1, 1 }, { -1, 1, 1 } };
    for (int i = 0; i < 8; ++i) {
        const Math::Point corner(kSigns[i][0] * w * 0.5f, kSigns[i][1] * h * 0.5f, kSigns[i][2] * d * 0.5f);
        const Math::Point p = corner * m;
        // The first corner discards what out held before; the others only widen it.
        if (i == 0)
            out.Reset(p);
        else
            out.AddPoint(p);
    }
}

// in and out must be different vectors, because out is emptied before in is read. Twice the input
// is reserved since a triangle cut by one plane leaves at most a quadrilateral, which is two
// triangles.
void LayerContainer::ClipTriangles(std::vector<Math::IndexedTriangle>& out,
    const std::vector<Math::IndexedTriangle>& in, const Math::Plane& plane, Math::EdgeVertexMap& vertexTable)
{
    out.clear();
    out.reserve(in.size() * 2);
    for (const Math::IndexedTriangle& triangle : in)
        for (const Math::IndexedTriangle& piece : plane.ClipTriangle(triangle, vertexTable))
            out.push_back(piece);
}

// Switching off keeps the last origin and normal in the members. PickOnSliceQuad looks at the flag
// first, so these old values have no effect there.
void LayerContainer::SetClipPlane(bool enable, const Math::Point& origin, const Math::Vector& normal)
{
    m_clipPlaneEnabled = enable;
    if (enable) {
        m_clipOrigin = origin;
        m_clipNormal = normal;
    }
    EnableOpenGLClipPlane(enable, origin, normal);
}

// Tests one triangle of a slice against the view line through (x, y). out and bestDepth are
// written together at the very end, so a triangle that fails a test leaves an earlier, farther
// pick in place.
bool LayerContainer::PickOnSliceQuad(float x, float y, float& bestDepth, const Math::Matrix& toScreen,
    const Math::Matrix& fromScreen, const Math::Point modelCorners[3], const Math::Point indexCorners[3],
    VolumePick& out) const
{
    const Math::Point screen[3] = { modelCorners[0] * toScreen, modelCorners[1] * toScreen, modelCorners[2] * toScreen };
    // A cheap rejection by the triangle's bounding rectangle on the screen, borders included,
    // before any plane is built.
    if (x < std::min({ screen[0].x, screen[1].x, screen[2].x }) || x > std::max({ screen[0].x, screen[1].x, screen[2].x })
        || y < std::min({ screen[0].y, screen[1].y, screen[2].y })
        || y > std::max({ screen[0].y, screen[1].y, screen[2].y }))
        return false;
    Math::Plane face;
    face.SetByPoints(screen[0], screen[1], screen[2]);
    // The line runs along the screen's depth axis, so hit.z is the depth under the cursor, and a
    // smaller value is nearer.
    const Math::Point hit = face.IntersectLine(Math::Point(x, y, 0.0f), Math::Point(x, y, 1.0f));
    // A hit no nearer than the best one returns true before the edge tests and leaves out
    // untouched. To learn whether out was filled, compare bestDepth before and after the call.
    if (!(bestDepth > hit.z))
        return true;
    // Edge planes along the face normal made positive. A slice seen from behind winds the other
    // way round, so inside means one side of all three edges, whichever side that is.
    Math::Vector n = face.normal;
    n.Abs();
    int positive = 0, negative = 0;
    for (int i = 0; i < 3; ++i) {
        const Math::Point& a = screen[i];
        const Math::Point& b = screen[(i + 1) % 3];
        Math::Plane edge;
        edge.SetByPoints(a, b, b + n);
        // A hit within the tolerance of an edge should count for neither side, so sides of +, +, 0
        // are still inside, while +, -, + is outside.
        const int side = edge.ClassifyPoint(hit, Math::kEpsilonD);
        positive += side > 0;
        negative += side < 0;
    }
    if (positive > 0 && negative > 0)
        return false;
    const Math::Point model = hit * fromScreen;
    // The voxel indices: the same combination of the index corners as of the model corners.
    const Math::Vector e1 = ToVector(modelCorners[1] - modelCorners[0]);
    const Math::Vector e2 = ToVector(modelCorners[2] - modelCorners[0]);
    const Math::Vector r = ToVector(model - modelCorners[0]);
    // Solves r = s e1 + t e2 through its normal equations. For e1 (10, 0, 0), e2 (0, 20, 0) and r
    // (5, 5, 0), det is 40000, s is 50 * 400 / 40000 = 0.5 and t is 100 * 100 / 40000 = 0.25.
    const double a11 = e1.Dot(e1), a12 = e1.Dot(e2), a22 = e2.Dot(e2);
    const double b1 = r.Dot(e1), b2 = r.Dot(e2);
    const double det = a11 * a22 - a12 * a12;
    // The determinant vanishes when the three corners lie on one line or two of them coincide; s
    // and t would then come from a division by zero.
    if (std::fabs(det) < 1e-20)
        return false;
    const double s = (b1 * a22 - b2 * a12) / det, t = (a11 * b2 - a12 * b1) / det;
    auto index = [&](float Math::Point::*axis) {
        const double value = indexCorners[0].*axis + s * (indexCorners[1].*axis - indexCorners[0].*axis)
            + t * (indexCorners[2].*axis - indexCorners[0].*axis);
        // The small addition lifts a result such as 2.9999999 to voxel 3 before the fraction is
        // cut off.
        return int(value + 1e-6);
    };
    std::uint16_t sample = 0;
    // A voxel that is refused does not count as a hit, and bestDepth stays as it was, so a slice
    // farther back can still be picked through it.
    if (!GetValueInVolumeRange(index(&Math::Point::x), index(&Math::Point::y), index(&Math::Point::z), sample))
        return false;
    // The clip plane is compared with the model point, not the screen point, since its origin and
    // normal are kept in model space.
    if (m_clipPlaneEnabled) {
        Math::Plane clip;
        clip.SetByPointAndNormal(m_clipOrigin, m_clipNormal);
        if (!clip.IsPointOnOrAbove(model, Math::kEpsilonD))
            return false;
    }
    out.point = model;
    out.value = sample;
    bestDepth = hit.z;
    return true;
}

} // namespace Zelk::Layers
