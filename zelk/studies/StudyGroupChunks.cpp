// Object groups of a model: one GEOMETRYGROUP chunk per group with its flags, then one
// GEOMETRYGROUP_MATRIX chunk with its transformation. Older versions end earlier; a field that is
// not there keeps the new group's default.
#include "zelk/studies/Study.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/math/Matrix.h"
#include "zelk/utils/StringUtils.h"

#include <ostream>
#include <string>

namespace Zelk::Studies {

using StudyChunkEncoding::ReadFailed;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// The chunk holds a single packed color, so after a load secondColor equals color. Both group
// readers go through this method, which keeps that rule the same for old and new chunks.
void SetColorWord(Geometry::GeometryGroup& group, std::uint32_t word)
{
    Geometry::GeometryGroupParameters& parameters = group.GetGroupParameters();
    parameters.color = StudyChunkEncoding::UnpackRGBA(word);
    parameters.secondColor = parameters.color;
}

} // namespace

// The group is handed to the model before a single field is read, so a reader that fails halfway
// leaves it there with the values read so far. Callers use the returned pointer but do not delete
// it. Null means that no model is being loaded.
Geometry::GeometryGroup* Study::AddLoadingGroup()
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return nullptr;
    auto* group = new Geometry::GeometryGroup(model);
    model->AdoptGroup(group);
    return group;
}

// Strict layout: every field must be present, and a payload that ends early fails with the code of
// the field it stopped at.
bool Study::LoadChunkGEOMETRYGROUP_OLD(ChunkInput& in)
{
    const char* reader = "LoadChunkGEOMETRYGROUP_OLD";
    Geometry::GeometryGroup* group = AddLoadingGroup();
    if (!group)
        return false;
    Geometry::GeometryGroupParameters& parameters = group->GetGroupParameters();
    if (!in.ReadFlagByte(parameters.visible))
        return ReadFailed(reader, 1);
    std::uint32_t word = 0;
    if (!in.ReadU32(word))
        return ReadFailed(reader, 3);
    SetColorWord(*group, word);
    std::uint16_t length = 0;
    if (!in.ReadU16(length))
        return ReadFailed(reader, 4);
    // Tested before the string is allocated: a length of 500 with 20 bytes left fails here with
    // code 5.
    if (length > in.GetRemaining())
        return ReadFailed(reader, 5);
    std::string bytes(length, '\0');
    if (length > 0 && !in.ReadBytes(&bytes[0], length))
        return ReadFailed(reader, 5);
    // The stored length may include padding. Six bytes holding "Jaw" and three zeros become the
    // three-character name "Jaw".
    const std::size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    parameters.name = Utils::StringUtils::LocalToWString(bytes);
    if (!in.ReadPoint(parameters.points[0]) || !in.ReadI32(parameters.id))
        return ReadFailed(reader, 6);
    if (!in.ReadFlagByte(parameters.lowerJaw))
        return ReadFailed(reader, 7);
    return true;
}

// Reads the fields in the order SaveChunkGEOMETRYGROUP writes them. A payload that ends between
// two fields is a success, while one that ends inside a field fails with that field's code.
bool Study::LoadChunkGEOMETRYGROUP(ChunkInput& in, unsigned version)
{
    const char* reader = "LoadChunkGEOMETRYGROUP";
    Geometry::GeometryGroup* group = AddLoadingGroup();
    if (!group)
        return false;
    Geometry::GeometryGroupParameters& parameters = group->GetGroupParameters();
    // Asked again before each optional field. With no bytes left, the && stops before the read, so
    // the missing field is not an error and keeps its default.
    const auto more = [&in] { return in.GetRemaining() > 0; };
    if (more() && !in.ReadFlagByte(parameters.visible))
        return ReadFailed(reader, 1);
    if (more()) {
        std::uint32_t word = 0;
        if (!in.ReadU32(word))
            return ReadFailed(reader, 2);
        SetColorWord(*group, word);
    }
    // The name has no error of its own: a broken one shows as the pivot point that follows.
    if (!in.ReadText(parameters.name))
        return ReadFailed(reader, 4);
    if (more() && !in.ReadPoint(parameters.points[0]))
        return ReadFailed(reader, 4);
    if (more() && !in.ReadI32(parameters.id))
        return ReadFailed(reader, 5);
    if (more() && !in.ReadFlagByte(parameters.lowerJaw))
        return ReadFailed(reader, 6);
    // The version decides whether the next byte belongs to this field at all. In a version 0 chunk
    // the byte after lowerJaw is already movementLocked, so reading it here would shift what
    // follows.
    if (version >= 1 && more() && !in.ReadFlagByte(parameters.beforeTreatment))
        return ReadFailed(reader, 7);
    if (version >= 2 && more() && !in.ReadFlagByte(parameters.afterTreatment))
        return ReadFailed(reader, 8);
    if (version >= 3 && more() && !in.ReadI32(parameters.groupId))
        return ReadFailed(reader, 9);
    if (more() && !in.ReadFlagByte(parameters.movementLocked))
        return ReadFailed(reader, 10);
    if (more() && !in.ReadFlagByte(parameters.scalable))
        return ReadFailed(reader, 11);
    return true;
}

// The matrix finds its group by id and not by position, so the group's own chunk has to be loaded
// first. With no model or no group of that id, the matrix is dropped and the load still counts as
// good.
bool Study::LoadChunkGEOMETRYGROUP_MATRIX(ChunkInput& in)
{
    const char* reader = "LoadChunkGEOMETRYGROUP_MATRIX";
    // Checked before reading: the load goes on after a broken matrix, so the payload must stay readable.
    std::int32_t id = 0;
    // An empty payload keeps id 0 and goes on to look up group 0. One to three bytes are too few
    // for the id and fail with code 1.
    if (in.GetRemaining() > 0 && (in.GetRemaining() < sizeof id || !in.ReadI32(id)))
        return ReadFailed(reader, 1);
    // Elements the payload does not reach keep the value of a new Matrix. 64 bytes after the id
    // fill elements 0 to 7 and succeed; 100 bytes fill twelve elements, and the 4 bytes left over
    // fail with code 2.
    Math::Matrix matrix;
    for (int i = 0; i < 16 && in.GetRemaining() > 0; ++i)
        if (in.GetRemaining() < sizeof(double) || !in.ReadDouble(matrix[i]))
            return ReadFailed(reader, 2);
    Geometry::Geometry* model = m_loadingModel.get();
    Geometry::Moveable* group = model ? model->GetGeometryGroupByID(id) : nullptr;
    if (group)
        group->SetMatrix(matrix);
    return true;
}

// Writes the treatment flags and groupId without a condition, so the payload fits the reader's
// layout for version 3 and up. The order here and the order there have to change together.
bool Study::SaveChunkGEOMETRYGROUP(std::ostream& out, const Geometry::GeometryGroup& group)
{
    const Geometry::GeometryGroupParameters& parameters = group.GetGroupParameters();
    ChunkOutput chunk;
    chunk.WriteFlagByte(group.IsVisible());
    chunk.WriteU32(StudyChunkEncoding::PackRGBA(parameters.color));
    chunk.WriteText(parameters.name);
    chunk.WritePoint(parameters.points[0]);
    chunk.WriteI32(parameters.id);
    chunk.WriteFlagByte(parameters.lowerJaw);
    chunk.WriteFlagByte(parameters.beforeTreatment);
    chunk.WriteFlagByte(parameters.afterTreatment);
    chunk.WriteI32(parameters.groupId);
    chunk.WriteFlagByte(group.IsMovementLocked());
    chunk.WriteFlagByte(parameters.scalable);
    return chunk.WriteChunk(out, StudyChunkIds::kGeometryGroup);
}

// The id written here has to match the one in the group chunk, because the loader uses it to find
// the group again.
bool Study::SaveChunkGEOMETRYGROUP_MATRIX(std::ostream& out, const Geometry::GeometryGroup& group)
{
    ChunkOutput chunk;
    chunk.WriteI32(group.GetId());
    chunk.WriteMatrix(group.GetGroupParameters().transformation);
    return chunk.WriteChunk(out, StudyChunkIds::kGeometryGroupMatrix);
}

// A study without a model has nothing to write and counts as saved. Each matrix follows its own
// group, so that the id is known by the time the matrix is read.
bool Study::SaveChunkGeometryGroups(std::ostream& out)
{
    const Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    for (const Geometry::Moveable* item : model->GetGroups()) {
        // Items of another type give null in the cast and are passed over without an error.
        const auto* group = dynamic_cast<const Geometry::GeometryGroup*>(item);
        if (group && (!SaveChunkGEOMETRYGROUP(out, *group) || !SaveChunkGEOMETRYGROUP_MATRIX(out, *group)))
            return false;
    }
    return true;
}

} // namespace Zelk::Studies
