/*
 * Finds what lies under a screen position by casting it onto the scene's objects, and answers
 * later questions about that hit. The picks walk m_objects with one shared depth, skip what is not
 * shown, and hand PickPoint a filter that rejects points cut away by the clip planes. The general
 * pick records its result, position and view in m_lastPick, from which GetViewOfPick later
 * rebuilds the viewing ray. The loops count on PickPoint to return true only for a hit nearer than
 * the depth passed in, and to lower that depth.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"

namespace Zelk::Geometry {

namespace {

// Slack of the plane tests, so that a point lying on a clip plane is not lost to rounding.
constexpr double kClipTolerance = Math::kEpsilonD;
constexpr float kNoDepth = 10000.0f;

} // namespace

// Combines the view, the object's indirect matrix and the global matrix, in that order; matrix
// products do not commute. The object's own model matrix is not included, so EyewardOfPick has to
// multiply it in.
Math::Matrix Geometry::GetPickMatrix(const Math::Matrix& view, const GeometryObject* object) const
{
    Math::Matrix m = view;
    m.Multiply(GeometryObjectIndirectMatrix(this, GeometryObjectIndirectMatrix::Full).GetMatrix(object));
    m.Multiply(m_parameters.globalMatrix);
    return m;
}

// Takes p in the normalized device coordinates of view and carries it back through the inverse
// view, where the jaw and side planes are defined. A view that cannot be inverted clips nothing.
bool Geometry::PassesClipPlanes(const Math::Point& p, const Math::Matrix& view) const
{
    Math::Matrix inverse = view;
    if (!inverse.Invert())
        return true;
    const Math::Point w = p * inverse;
    if (m_parameters.jawClip) {
        Math::Plane planes[2];
        bool used[2];
        GetJawClipPlanes(planes, used);
        // A jaw plane whose used flag is false is not tested.
        for (int k = 0; k < 2; ++k)
            if (used[k] && !planes[k].IsPointOnOrAbove(w, kClipTolerance))
                return false;
    }
    if (m_parameters.sideClip == 0)
        return true;
    // The normal points to the side that is kept. With sideClip 1 it is (1, 0, 0), so a point at x
    // = -3 is rejected and one at x = 3 passes; another nonzero value keeps the opposite side.
    Math::Plane side;
    side.SetByPointAndNormal(
        Math::Point(0.0f, 0.0f, 0.0f), Math::Vector(m_parameters.sideClip == 1 ? 1.0f : -1.0f, 0.0f, 0.0f));
    return side.IsPointOnOrAbove(w, kClipTolerance);
}

bool Geometry::PickGeometryObjectPoint(float x, float y, const Math::Matrix& view,
    Math::GeometryObjectPoint& out, unsigned firstType, unsigned lastType)
{
    return PickShownGeometryObjectPoint(x, y, view, out, firstType, lastType, true, true);
}

bool Geometry::PickShownGeometryObjectPoint(float x, float y, const Math::Matrix& view,
    Math::GeometryObjectPoint& out, unsigned firstType, unsigned lastType, bool upperShown, bool lowerShown)
{
    // Tools whose handles take the click switch surface picking off, and the recorded pick stays
    // as it was. Arch handles leave it on while a jaw is being positioned, because
    // PickAdditionalPoint collects its points through this method.
    if (IsToolOn(SceneTool::MotionHandles)
        || (IsToolOn(SceneTool::BracketHandles) && m_toothMeasurementMode == 0)
        || (IsToolOn(SceneTool::ArchHandles) && !m_archPositioning[0] && !m_archPositioning[1])
        || (m_parameters.bracketsShown && IsToolOn(SceneTool::ContourEditing)))
        return false;
    const auto filter = [this, &view](const Math::Point& ndc) { return PassesClipPlanes(ndc, view); };
    float depth = kNoDepth;
    bool found = false;
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        // As unsigned, a type of -1 becomes 0xFFFFFFFF and so falls outside a range that ends at
        // 0xFFFFFFFE.
        const auto type = static_cast<unsigned>(object->GetType());
        if (type < firstType || type > lastType)
            continue;
        if (IsAttachmentDisabled(object))
            continue;
        // A grouped object is shown only if both it and its outermost group are visible.
        const Moveable* owner = object->IsInGroup() ? GetOutermostGroup(object) : object;
        if (!owner || !owner->IsVisible() || !object->IsVisible())
            continue;
        if (GeometryObjectTypes::IsInHiddenJaw(object->GetType(), upperShown, lowerShown))
            continue;
        if (object->PickPoint(x, y, depth, GetPickMatrix(view, object), out, filter))
            found = true;
    }
    if (found)
        m_lastPick = { out, x, y, view, true };
    // Aligning a tooth's bracket, a click that lands on another object in front of its crown (the
    // gingiva over the crown's edge) is cast again along the same ray onto the crown alone.
    const int tooth = m_parameters.toothMeasurementId;
    if (!found || !IsToolOn(SceneTool::BracketHandles) || m_toothMeasurementMode == 0 || tooth < 0
        || tooth > 31 || !GetToothBracket(tooth))
        return found;
    GeometryObject* crown = GetToothObjectOrJaw(static_cast<unsigned>(tooth));
    if (!crown || out.objectType == crown->GetType() || !crown->IsVisible()
        || GeometryObjectTypes::IsInHiddenJaw(crown->GetType(), upperShown, lowerShown))
        return found;
    // The crown starts from a fresh depth; with the depth of the object in front of it, its own
    // hit would lose. If the ray misses the crown, the first hit stands.
    float crownDepth = kNoDepth;
    Math::GeometryObjectPoint onCrown;
    if (crown->PickPoint(x, y, crownDepth, GetPickMatrix(view, crown), onCrown, filter)) {
        out = onCrown;
        // Keeps the record equal to the point returned, since GetViewOfPick compares the two.
        // Position and view stay valid because the ray is the same.
        m_lastPick.point = out;
    }
    return found;
}

// Returns the unit direction toward the eye in the object's own coordinates, or a zero vector if
// the object is missing, the matrix has no inverse or both depths fall on one point.
Math::VectorD Geometry::EyewardOfPick(float x, float y, const Math::Matrix& view, int objectType) const
{
    const GeometryObject* object = GetGeometryObjectOfType(objectType);
    if (!object)
        return {};
    // As the object's pick casts its ray: through the scene's matrices and its own.
    Math::Matrix inverse = GetPickMatrix(view, object);
    inverse.Multiply(object->GetModelMatrix());
    if (!inverse.Invert())
        return {};
    // Two depths along the pick's ray, the nearer one toward the eye, as the views cast their rays.
    Math::Point nearer(x, y, -0.75f), farther(x, y, -0.5f);
    nearer.Transform(inverse);
    farther.Transform(inverse);
    Math::VectorD eyeward(double(nearer.x) - farther.x, double(nearer.y) - farther.y, double(nearer.z) - farther.z);
    if (eyeward.Normalize() == 0.0)
        return {};
    return eyeward;
}

// Answers only for the latest recorded pick, using the view stored with it, so a camera turned
// since then does not matter.
bool Geometry::GetViewOfPick(const Math::GeometryObjectPoint& point, Math::VectorD& eyeward) const
{
    if (!m_lastPick.made || m_lastPick.point != point)
        return false;
    eyeward = EyewardOfPick(m_lastPick.x, m_lastPick.y, m_lastPick.view, point.objectType);
    return eyeward.SquaredLength() > 0.0;
}

// Tests all shown objects, not just the selected one, so a selection hidden behind something else
// does not count as hit.
bool Geometry::IsOnSelected(const Math::Matrix& view, float x, float y) const
{
    const Moveable* selected = GetSelectedMoveable();
    if (!selected)
        return false;
    const auto filter = [this, &view](const Math::Point& ndc) { return PassesClipPlanes(ndc, view); };
    float depth = kNoDepth;
    const Moveable* nearest = nullptr;
    Math::GeometryObjectPoint hit;
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object || IsAttachmentDisabled(object))
            continue;
        const Moveable* owner = object->IsInGroup() ? GetOutermostGroup(object) : object;
        if (!owner || !owner->IsVisible() || !object->IsVisible())
            continue;
        if (object->PickPoint(x, y, depth, GetPickMatrix(view, object), hit, filter))
            nearest = object == selected ? object : owner;
    }
    return nearest && nearest == selected;
}

// Unlike the general pick, this one ignores tools, hidden jaws and group visibility and leaves
// m_lastPick alone.
bool Geometry::PickPoint(
    float x, float y, float& depth, const Math::Matrix& view, Math::GeometryObjectPoint& out)
{
    const auto filter = [this, &view](const Math::Point& ndc) { return PassesClipPlanes(ndc, view); };
    // The caller's value is overwritten; after a miss it reads 100000.
    depth = 100000.0f;
    bool found = false;
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object || !object->IsVisible())
            continue;
        // The global matrix on both sides of the indirect matrix, as the point drags expect.
        Math::Matrix m = view;
        m.Multiply(m_parameters.globalMatrix);
        m.Multiply(GeometryObjectIndirectMatrix(this, GeometryObjectIndirectMatrix::Full).GetMatrix(object));
        m.Multiply(m_parameters.globalMatrix);
        if (object->PickPoint(x, y, depth, m, out, filter))
            found = true;
    }
    return found;
}

} // namespace Zelk::Geometry
