// Per-object scale and stage matrices and the model's stage table. Their fields are optional at the
// end: each is read only while payload bytes remain.
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/studies/Study.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <ostream>

namespace Zelk::Studies {

using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Reads and writes three chunks: an object's scale settings, an object's matrices by stage, and
// the model's table of stage names. The object chunks begin with a type code, by which the loaders
// look up an object that must exist already; the table belongs to m_loadingModel. Each save method
// writes its fields in the order its loader reads them, and the two must be changed together. This
// helper logs a failed field and returns false, so a loader can report and leave in one statement.
bool Logged(const char* chunk, const char* what, int field)
{
    Utils::Log("Study::LoadChunk%s read %serror(%d)", chunk, what, field);
    return false;
}

} // namespace

// Fields missing at the end keep the defaults set here: not scalable, a default matrix and not
// locked. The object is changed only after the last read, so a broken chunk leaves it as it was.
bool Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE(ChunkInput& in)
{
    const char* chunk = "GEOMETRYOBJECT_SURGERY_SCALE";
    std::int32_t type = 0;
    if (in.GetRemaining() > 0 && !in.ReadI32(type))
        return Logged(chunk, "", 1);
    // With an empty payload the lookup still runs, for type 0.
    Geometry::GeometryObject* object = FindObjectOfFileCode(type, false);
    if (!object)
        return false;
    bool second = false;
    if (in.GetRemaining() > 0 && !in.ReadFlagByte(second))
        return Logged(chunk, "", 2);
    Math::Matrix scale;
    if (in.GetRemaining() > 0 && !in.ReadMatrix(scale))
        return Logged(chunk, "", 3);
    bool locked = false;
    if (in.GetRemaining() > 0 && !in.ReadFlagByte(locked))
        return Logged(chunk, "", 4);
    // Each of the three settings is overwritten, also by the default of a field the chunk did not
    // hold.
    Geometry::GeometryObjectParameters& parameters = object->GetObjectParameters();
    // Teeth always move in the second way, whatever an older file says.
    parameters.scalable = second || Geometry::GeometryObjectTypes::IsToothType(object->GetType());
    parameters.scaleMatrix = scale;
    parameters.movementLocked = locked;
    return true;
}

bool Study::SaveChunkGEOMETRYOBJECT_SURGERY_SCALE(std::ostream& out, const Geometry::GeometryObject& object)
{
    const Geometry::GeometryObjectParameters& parameters = object.GetObjectParameters();
    ChunkOutput chunk;
    chunk.WriteI32(object.GetType());
    chunk.WriteFlagByte(parameters.scalable);
    chunk.WriteMatrix(parameters.scaleMatrix);
    chunk.WriteFlagByte(parameters.movementLocked);
    return chunk.WriteChunk(out, StudyChunkIds::kGeometryObjectSurgeryScale);
}

bool Study::LoadChunkGEOMETRYOBJECT_NAMEDMATRICES(ChunkInput& in)
{
    const char* chunk = "GEOMETRYOBJECT_NAMEDMATRICES";
    // The total size tells whether a count follows the 4-byte type. A payload of just 4 bytes has
    // no entries and loads successfully if the object exists.
    const std::size_t size = in.GetSize();
    std::int32_t type = 0;
    if (in.GetRemaining() > 0 && !in.ReadI32(type))
        return Logged(chunk, "", 1);
    // A count the remaining bytes cannot hold is refused before the loop. An entry takes 132
    // bytes, 4 for the id and 128 for the matrix, so 3 entries need 396. The product is made in 64
    // bits because a large count would wrap in 32.
    std::uint32_t count = 0;
    if (size > 4 && !in.ReadU32(count))
        return Logged(chunk, "", 2);
    // Every entry is a stage id and a matrix.
    if (std::uint64_t(count) * 132 > in.GetRemaining())
        return Logged(chunk, "", 2);
    Geometry::GeometryObject* object = FindObjectOfFileCode(type, false);
    if (!object)
        return false;
    // Entries go straight into the object's own map. Ids it already holds are overwritten, other
    // ids stay, and entries stored before a failed read remain.
    auto& map = object->GetNamedMatrices().GetMap();
    for (std::uint32_t i = 0; i < count && in.GetRemaining() > 0; ++i) {
        std::int32_t id = 0;
        if (!in.ReadI32(id))
            return Logged(chunk, "matrix ", 1);
        Math::Matrix matrix;
        if (in.GetRemaining() > 0 && !in.ReadMatrix(matrix))
            return Logged(chunk, "matrix ", 2);
        // The id is signed in the file and unsigned in the map. Both casts keep the bits, so
        // 0xFFFFFFFF is saved as -1 and comes back unchanged.
        map[static_cast<std::uint32_t>(id)] = matrix;
    }
    return true;
}

bool Study::SaveChunkGEOMETRYOBJECT_NAMEDMATRICES(std::ostream& out, const Geometry::GeometryObject& object)
{
    const auto& map = object.GetNamedMatrices().GetMap();
    ChunkOutput chunk;
    chunk.WriteI32(object.GetType());
    chunk.WriteU32(static_cast<std::uint32_t>(map.size()));
    for (const auto& entry : map) {
        chunk.WriteI32(static_cast<std::int32_t>(entry.first));
        chunk.WriteMatrix(entry.second);
    }
    return chunk.WriteChunk(out, StudyChunkIds::kGeometryObjectNamedMatrices);
}

bool Study::LoadChunkGEOMETRY_NAMEDMATRICES(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    const char* chunk = "GEOMETRY_NAMEDMATRICES";
    const std::size_t size = in.GetSize();
    auto& table = Geometry::NamedMatricesOf(model)->GetNamedMatricesTable();
    // The check below sets aside 8 bytes for the two ids. With 24 bytes left after the count, 16
    // remain for entries of at least 8 each, so 2 pass and 3 are refused. With 8 or fewer left the
    // limit is 0; the min keeps the unsigned subtraction from wrapping.
    std::uint32_t count = 0;
    if (size > 0 && !in.ReadU32(count))
        return Logged(chunk, "", 1);
    // Every entry is a stage id and a name's length at least; the ids follow the count.
    if (std::uint64_t(count) * 8 > in.GetRemaining() - std::min<std::size_t>(in.GetRemaining(), 8))
        return Logged(chunk, "", 1);
    // The ids start from the table's present values, so a short chunk leaves them unchanged. The
    // count fills the first 4 bytes, this id the next 4 and the final id the 4 after, hence the
    // limits 4 and 8.
    std::uint32_t initial = table.initialId;
    if (size > 4 && !in.ReadU32(initial))
        return Logged(chunk, "", 2);
    std::uint32_t current = table.finalId;
    if (size > 8 && !in.ReadU32(current))
        return Logged(chunk, "", 3);
    table.initialId = initial;
    // The manager calls the stage the model is shown in its final one.
    table.finalId = current;
    for (std::uint32_t i = 0; i < count && in.GetRemaining() > 0; ++i) {
        std::uint32_t id = 0;
        if (!in.ReadU32(id)) {
            Utils::Log("Study::LoadChunkGEOMETRY_NAMEDMATRICES read id error");
            return false;
        }
        std::wstring name;
        if (!in.ReadText(name))
            return false;
        // A name for a known id replaces the old one; names of other ids stay in the table.
        table.names[id] = std::move(name);
    }
    return true;
}

bool Study::SaveChunkGEOMETRY_NAMEDMATRICES(std::ostream& out)
{
    const Geometry::Geometry* model = m_loadingModel.get();
    // With no model nothing is written and saving goes on, whereas the loader treats a missing
    // model as a failure.
    if (!model)
        return true;
    const auto& table = Geometry::NamedMatricesOf(model)->GetNamedMatricesTable();
    ChunkOutput chunk;
    chunk.WriteU32(static_cast<std::uint32_t>(table.names.size()));
    chunk.WriteU32(table.initialId);
    chunk.WriteU32(table.finalId);
    for (const auto& entry : table.names) {
        chunk.WriteU32(entry.first);
        chunk.WriteText(entry.second);
    }
    return chunk.WriteChunk(out, StudyChunkIds::kGeometryNamedMatrices);
}

} // namespace Zelk::Studies
