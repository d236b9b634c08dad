/*
 * Turns the base class's per-implant cut into a cut or a join: SetParameters stores the flags that
 * the overridden getters read during the run.
 */
#include "zelk/geometry/GeometryJobCutObjectByInserts.h"

#include "zelk/geometry/GeometryJobBoolean.h"

namespace Zelk::Geometry {

void GeometryJobCutObjectByInserts::SetParameters(GeometryObject* object, bool subtract, bool inserts)
{
    SetObject(object);
    m_subtract = subtract;
    m_inserts = inserts;
}

int GeometryJobCutObjectByInserts::GetOperation() const
{
    return m_subtract ? GeometryJobBoolean::Difference : GeometryJobBoolean::Union;
}

} // namespace Zelk::Geometry
