#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Point.h"

namespace Zelk::Geometry {

namespace {

// Every correction the drawing applies: articulator and superimposition.
constexpr int kAllCorrections = 255;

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
    return GetBoundingBoxOfTypeRange(0u, 0xFFFFFFFEu, count);
}

std::set<int> Geometry::GetOpposingJawContacts(int code) const
{
    std::set<int> contacts { code };
    const bool separateTeeth = HasSeparateTeeth();
    auto taken = [separateTeeth](const GeometryObject* object, int gingiva) {
        const int type = object->GetType();
        // The object's own flag: a tooth hidden in one view still touches in another.
        const bool hidden = !object->GetMoveableParameters().visible;
        if (hidden && (GeometryObjectTypes::IsToothType(type) || GeometryObjectTypes::IsClippedTeethType(type)))
            return false;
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
            if (code != p->GetType() && code != q->GetType())
                continue;
            if (p->GetBoundBox().Intersects(pm, q->GetBoundBox(), GetGeometryObjectMatrix(q->GetType()))) {
                contacts.insert(p->GetType());
                contacts.insert(q->GetType());
            }
        }
    }
    return contacts;
}

} // namespace Zelk::Geometry
