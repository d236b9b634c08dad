/*
 * Turns the next 32-bit type code of a chunk into the model's object of that type; callers test
 * for null, since the failure is already logged here.
 */
#include "zelk/studies/StudyChunkEncoding.h"

#include "zelk/geometry/SceneObjects.h"

namespace Zelk::Studies::StudyChunkEncoding {

Geometry::GeometryObject* ReadModelObject(
    Utils::ChunkInput& in, Geometry::Geometry& model, const char* reader, const char* bracket)
{
    std::int32_t type = 0;
    if (!in.ReadI32(type)) {
        ReadFailed(reader, bracket);
        return nullptr;
    }
    Geometry::GeometryObject* object = Geometry::ItemsOf(model).GetGeometryObjectOfType(type);
    if (!object)
        ObjectNotFound(reader);
    return object;
}

} // namespace Zelk::Studies::StudyChunkEncoding
