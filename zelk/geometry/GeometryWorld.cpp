/*
 * Computes the matrices that place objects in the scene, and from them bounding boxes, contacts
 * between the jaws and a correction for standard views. The drawn position of an object combines
 * the indirect corrections, the global matrix and its model matrix, in that order; most boxes and
 * the contact test fetch it by type code. Boxes are grown from all eight transformed corners,
 * since a rotation can make any of them the outermost. A box with nothing in it is the single
 * point at the origin, so callers with a count should look at that first.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/VertexBoxMemo.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Point.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/math/Vector.h"

namespace Zelk::Geometry {

namespace {

// Every correction the drawing applies: articulator and superimposition.
constexpr int kAllCorrections = 255;

// A negative code becomes a very large unsigned value, so it falls outside ranges such as 0 to
// 0xFF00.
bool InRange(int code, unsigned first, unsigned last)
{
    const auto u = static_cast<unsigned>(code);
    return u >= first && u <= last;
}

} // namespace

Math::Matrix Geometry::GetGeometryObjectMatrix(int code) const
{
    bool visible = false;
    return GetGeometryObjectMatrixAndVisibility(code, visible);
}

Math::Matrix Geometry::GetGeometryObjectMatrixAndVisibility(int code, bool& visible) const
{
    // The none type counts as visible and gets a default matrix; a code that no object has gets
    // the same matrix but is reported as not visible.
    visible = code == GeometryObjectTypes::GetNoneType();
    const GeometryObject* object = visible ? nullptr : FindObjectOfType(code);
    if (!object)
        return Math::Matrix();
    visible = object->IsVisible();
    Math::Matrix m = GeometryObjectIndirectMatrix(this, kAllCorrections).GetMatrix(object);
    m.Multiply(m_parameters.globalMatrix);
    m.Multiply(object->GetModelMatrix());
    return m;
}

Math::Matrix Geometry::GetGeometryObjectSceneMatrix(int code) const
{
    const GeometryObject* object = FindObjectOfType(code);
    return object ? GetMoveableWorldMatrix(object) : Math::Matrix();
}

Math::Matrix Geometry::GetMoveableWorldMatrix(const Moveable* item) const
{
    if (!item)
        return Math::Matrix();
    // Leaves out the articulator and superimposition corrections that GetGeometryObjectMatrix puts
    // in front.
    Math::Matrix m = m_parameters.globalMatrix;
    m.Multiply(item->GetModelMatrix());
    return m;
}

Math::Matrix Geometry::ApplyLowerJawMatrix(const Math::Matrix& matrix) const
{
    const GeometryObject* jaw = FindObjectOfType(GeometryObjectTypes::GetMandibleType());
    if (!jaw)
        jaw = FindObjectOfType(GeometryObjectTypes::GetMandibleType() + 0x700);
    if (!jaw)
        return matrix;
    // The caller's matrix takes the leading place and the global matrix is not added, so a caller
    // who needs it must have it in the matrix passed in.
    Math::Matrix m = matrix;
    m.Multiply(GeometryObjectIndirectMatrix(this, kAllCorrections).GetMatrix(jaw));
    m.Multiply(jaw->GetModelMatrix());
    return m;
}

Math::BoundingBox Geometry::GetBoundingBoxOfTypeRange(unsigned first, unsigned last, int& count) const
{
    Math::BoundingBox box;
    box.Reset(Math::Point(0.0f, 0.0f, 0.0f));
    count = 0;
    for (const Moveable* item : m_objects) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object || !InRange(object->GetType(), first, last))
            continue;
        const Math::Matrix m = GetGeometryObjectMatrix(object->GetType());
        Math::Point corners[8];
        object->GetBoundBox().GetCorners(corners);
        for (int i = 0; i < 8; ++i) {
            corners[i].Transform(m);
            // The first corner replaces the starting point at the origin, which would otherwise
            // stretch the box.
            if (count == 0 && i == 0)
                box.Reset(corners[i]);
            else
                box.AddPoint(corners[i]);
        }
        ++count;
    }
    return box;
}

Math::BoundingBox Geometry::GetBoundingBoxOfAll() const
{
    int count = 0;
    // The upper limit leaves out just code -1, which converts to 0xFFFFFFFF.
    return GetBoundingBoxOfTypeRange(0u, 0xFFFFFFFEu, count);
}

// The result holds the asked code and the objects of the other jaw whose boxes meet its box. It is
// just the code itself when that object is absent, belongs to neither jaw's range or is passed
// over by the filter.
std::set<int> Geometry::GetOpposingJawContacts(int code) const
{
    std::set<int> contacts { code };
    const bool separateTeeth = HasSeparateTeeth();
    auto taken = [separateTeeth](const GeometryObject* object, int gingiva) {
        const int type = object->GetType();
        // The object's own flag: a tooth hidden in one view still touches in another.
        const bool hidden = !object->GetMoveableParameters().visible;
        // Being hidden rules out teeth and clipped teeth only; a hidden jaw model still takes
        // part.
        if (hidden
            && (GeometryObjectTypes::IsToothType(type) || GeometryObjectTypes::IsClippedTeethType(type)))
            return false;
        // Where the teeth are separate objects, the jaw's object at base code + 0x700 is left out
        // of the test.
        return !(separateTeeth && type == gingiva);
    };
    const int upperGingiva = GeometryObjectTypes::GetMaxillaType() + 0x700;
    const int lowerGingiva = GeometryObjectTypes::GetMandibleType() + 0x700;
    for (const Moveable* upperItem : m_objects) {
        const auto* p = dynamic_cast<const GeometryObject*>(upperItem);
        if (!p || !InRange(p->GetType(), 0u, 0xFF00u) || !taken(p, upperGingiva))
            continue;
        const Math::Matrix pm = GetGeometryObjectMatrix(p->GetType());
        for (const Moveable* lowerItem : m_objects) {
            const auto* q = dynamic_cast<const GeometryObject*>(lowerItem);
            if (!q || !InRange(q->GetType(), 0x10000u, 0x1FF00u) || !taken(q, lowerGingiva))
                continue;
            // Pairs without the asked object are skipped before the costlier matrix and box test.
            if (code != p->GetType() && code != q->GetType())
                continue;
            // Compares the placed boxes, not the surfaces, so a pair can be reported although its
            // meshes do not touch.
            if (p->GetBoundBox().Intersects(pm, q->GetBoundBox(), GetGeometryObjectMatrix(q->GetType()))) {
                contacts.insert(p->GetType());
                contacts.insert(q->GetType());
            }
        }
    }
    return contacts;
}

} // namespace Zelk::Geometry

namespace Zelk::Geometry {

namespace {

void Grow(Math::BoundingBox& box, bool& empty, const Math::Point& p)
{
    if (empty)
        box.Reset(p);
    else
        box.AddPoint(p);
    empty = false;
}

// With a null matrix the corners are taken in the object's own coordinates.
void GrowByBox(Math::BoundingBox& box, bool& empty, const Math::BoundingBox& local, const Math::Matrix* m)
{
    Math::Point corners[8];
    local.GetCorners(corners);
    for (Math::Point& c : corners) {
        if (m)
            c.Transform(*m);
        Grow(box, empty, c);
    }
}

// A cut object stands for the object it was cut from.
const GeometryObject* UncutSource(const GeometryObject* object)
{
    return object->GetCutOriginal() ? object->GetCutOriginal() : object;
}

} // namespace

// With at least one cut object in the scene, the uncut source's box is used under the cut object's
// matrix, so cutting does not shrink the box.
Math::BoundingBox Geometry::GetSceneBoundingBox() const
{
    bool anyCut = false;
    for (const Moveable* item : m_objects) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        anyCut = anyCut || (object && object->GetCutOriginal());
    }
    if (!anyCut)
        return GetBoundingBoxOfAll();
    Math::BoundingBox box;
    box.Reset(Math::Point(0.0f, 0.0f, 0.0f));
    bool empty = true;
    for (const Moveable* item : m_objects) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object)
            continue;
        const Math::Matrix m = GetGeometryObjectMatrix(object->GetType());
        GrowByBox(box, empty, UncutSource(object)->GetBoundBox(), &m);
    }
    return box;
}

// Applies no matrices: each object adds its box as if its own coordinates were shared by all, so
// moving an object does not change the result.
Math::BoundingBox Geometry::GetLocalObjectsBoundingBox() const
{
    Math::BoundingBox box;
    box.Reset(Math::Point(0.0f, 0.0f, 0.0f));
    bool empty = true;
    for (const Moveable* item : m_objects)
        if (const auto* object = dynamic_cast<const GeometryObject*>(item))
            GrowByBox(box, empty, UncutSource(object)->GetBoundBox(), nullptr);
    return box;
}

Math::BoundingBox Geometry::GetVisibleBoundingBoxOfTypeRange(
    unsigned first, unsigned last, int& count, const Math::Matrix& extra) const
{
    Math::BoundingBox box;
    box.Reset(Math::Point(0.0f, 0.0f, 0.0f));
    bool empty = true;
    count = 0;
    for (Moveable* item : m_objects) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object || !InRange(object->GetType(), first, last) || !object->IsVisible())
            continue;
        if (object->IsInGroup()) {
            // An object in a group is also left out when its outermost group is hidden; groups in
            // between are not asked.
            const Moveable* outermost = GetOutermostGroup(item);
            if (outermost != item && !outermost->IsVisible())
                continue;
        }
        Math::Matrix m = extra;
        m.Multiply(GetGeometryObjectMatrix(object->GetType()));
        // The vertices' smallest and largest coordinates grow the box as the vertices one by one would.
        Math::Point low, high;
        if (VertexBoxMemo::Measure(object->GetVertices(), object->GetVertexCount(), m, low, high)) {
            Grow(box, empty, low);
            Grow(box, empty, high);
        }
        // The box corners are added besides the vertices. After a rotation they can reach further
        // than the vertices do, so the result may be larger than the tight extent.
        GrowByBox(box, empty, object->GetBoundBox(), &m);
        ++count;
    }
    return box;
}

Math::Matrix Geometry::GetViewCorrectionMatrix(int viewKind) const
{
    Math::Matrix m;
    // For kind 4 the half turns about X and Z together equal one half turn about Y; kind 5 gets a
    // half turn about Z and other kinds none.
    if (viewKind == 4) {
        m.RotateX(-180.0f);
        m.RotateZ(-180.0f);
    } else if (viewKind == 5) {
        m.RotateZ(-180.0f);
    }
    Math::Vector angles;
    m_parameters.globalMatrix.GetEulerAngles(angles);
    // The global matrix's angles are taken back one axis at a time, so an X angle of 30 adds a
    // turn of -30. Rotations do not commute, so the order X, Y, Z has to stay.
    m.RotateX(-angles.x);
    m.RotateY(-angles.y);
    m.RotateZ(-angles.z);
    return m;
}

} // namespace Zelk::Geometry
