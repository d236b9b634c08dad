// Records of single objects and of a model kept beside the scene chunks: the nerve path, the
// placement of an attachment on its tooth, the laboratory text, the Cracow values taken before the
// set-up and the attention marks of brackets.
#include "zelk/studies/Study.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyModelAppliances.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"

namespace Zelk::Studies {

using StudyChunkEncoding::ObjectNotFound;
using StudyChunkEncoding::ReadFailed;
using StudyChunkEncoding::ReadModelObject;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Turns small per-object and per-model records into study chunks and back. Each saver fills a
// ChunkOutput and emits it under its own id, and the matching loader takes the fields from a
// ChunkInput in the same order. The object savers are handed their object, while the other methods
// work on m_loadingModel. An object record starts with the object's type number and a bracket mark
// with its tooth index, so the object or bracket has to exist in the model before its record is
// read.
constexpr std::size_t kAttachmentVectorsSize = 184;

} // namespace

// An object that is not a nerve writes nothing and still reports success, so a false result means
// that writing failed. A path of 3 points takes 4 + 1 + 4 + 4 + 3 * 12 = 49 bytes of payload.
bool Study::SaveChunkGEOMETRYOBJECT_SPECIALPOINT(std::ostream& out, const Geometry::GeometryObject& object)
{
    if (!object.IsNerve())
        return true;
    const Geometry::GeometryObjectParameters& p = object.GetObjectParameters();
    ChunkOutput chunk;
    chunk.WriteI32(object.GetType());
    // Always true here because other objects have left above; the loader still reads the byte and
    // passes it to SetNerve.
    chunk.WriteFlagByte(true);
    chunk.WriteFloat(p.nerveDiameter);
    chunk.WriteU32(static_cast<std::uint32_t>(p.nervePoints.size()));
    for (const Math::Point& point : p.nervePoints)
        chunk.WritePoint(point);
    return chunk.WriteChunk(out, StudyChunkIds::kSpecialPoint);
}

bool Study::LoadChunkGEOMETRYOBJECT_SPECIALPOINT(ChunkInput& in)
{
    // Taken and cleared before any return, so the mark counts for this one chunk even if the read
    // fails, and cannot redirect a later path.
    const bool forRetained = m_specialPointForRetained;
    m_specialPointForRetained = false;
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    const char* reader = "LoadChunkGEOMETRYOBJECT_SPECIALPOINT";
    std::int32_t type = 0;
    if (!in.ReadI32(type))
        return ReadFailed(reader, "(1)");
    // Right after a retained object's chunk the path is that object's, not the listed one's.
    Geometry::GeometryObject* object = nullptr;
    const std::vector<Geometry::GeometryObject*> retained = ItemsOf(*model).GetRetainedObjects();
    if (forRetained && !retained.empty() && retained.back()->GetType() == type)
        object = retained.back();
    else
        object = ItemsOf(*model).GetGeometryObjectOfType(type);
    if (!object)
        return ObjectNotFound(reader);
    // A reference into the object: fields read before a failure stay changed, unlike in the
    // attachment loader below.
    Geometry::GeometryObjectParameters& p = object->GetObjectParameters();
    bool nerve = false;
    if (!in.ReadFlagByte(nerve))
        return ReadFailed(reader, "(2)");
    object->SetNerve(nerve);
    if (!in.ReadFloat(p.nerveDiameter))
        return ReadFailed(reader, "(3)");
    std::uint32_t count = 0;
    // The product below is formed in 64 bits. With a count of 400,000,000 it is 4,800,000,000,
    // which would wrap in 32 bits to 505,032,704 and understate the size needed.
    if (!in.ReadU32(count))
        return ReadFailed(reader, "(4)");
    // The count is checked against the chunk before anything is reserved for it.
    if (std::uint64_t(count) * 12 > in.GetRemaining())
        return ReadFailed(reader, "(5)");
    // Points are appended to those the object already holds, so the reserve covers both.
    p.nervePoints.reserve(p.nervePoints.size() + count);
    for (std::uint32_t i = 0; i < count; ++i) {
        Math::Point point;
        if (!in.ReadPoint(point))
            return ReadFailed(reader, "(5)");
        p.nervePoints.push_back(point);
    }
    return true;
}

bool Study::SaveChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(std::ostream& out, const Geometry::GeometryObject& object)
{
    if (!object.IsAttachment())
        return true;
    const Math::Vector& offset = object.GetAttachmentOffset();
    // The payload is type 4, offset 12, matrix 128, three handles 36 and anchor 4, which makes the
    // 184 bytes of kAttachmentVectorsSize. A field added here changes that sum and the loader's
    // length test with it.
    ChunkOutput chunk;
    chunk.WriteI32(object.GetType());
    chunk.WritePoint(Math::Point(offset.x, offset.y, offset.z));
    chunk.WriteMatrix(object.GetObjectParameters().pivotMatrix);
    for (int axis = 0; axis < 3; ++axis)
        chunk.WritePoint(object.GetAttachmentHandle(axis));
    chunk.WriteI32(object.GetAnchorVertex());
    return chunk.WriteChunk(out, StudyChunkIds::kAttachmentVectors);
}

bool Study::LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    const char* reader = "LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS";
    Geometry::GeometryObject* object = ReadModelObject(in, *model, reader, "(1)");
    if (!object)
        return false;
    // A short record is left for the loading driver, which places the attachment afresh.
    if (in.GetSize() < kAttachmentVectorsSize)
        return true;
    // Everything is read into locals and applied only after the last read, so a failed read leaves
    // the attachment as it was.
    Math::Point offset;
    Math::Matrix pivot;
    Math::Point handles[3];
    std::int32_t anchor = 0;
    if (!in.ReadPoint(offset))
        return ReadFailed(reader, "(2)");
    if (!in.ReadMatrix(pivot))
        return ReadFailed(reader, "(3)");
    for (int axis = 0; axis < 3; ++axis)
        if (!in.ReadPoint(handles[axis]))
            return ReadFailed(reader, axis == 0 ? "(4)" : axis == 1 ? "(5)" : "(6)");
    if (!in.ReadI32(anchor))
        return ReadFailed(reader, "(7)");
    object->SetAttachmentOffset(Math::Vector(offset));
    object->GetObjectParameters().pivotMatrix = pivot;
    for (int axis = 0; axis < 3; ++axis)
        object->SetAttachmentHandle(axis, handles[axis]);
    object->SetAnchorVertex(anchor);
    // Set only once all the vectors are in place; the short-record return above never gets here.
    object->SetAttachmentVectorsLoaded(true);
    return true;
}

// Without a model there is nothing to write and that counts as success, whereas the loader reports
// failure.
bool Study::SaveChunkLabText(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    ChunkOutput chunk;
    chunk.WriteText(RecordsOf(*model).GetChunk9990Text());
    return chunk.WriteChunk(out, StudyChunkIds::kLabText);
}

bool Study::LoadChunkGEOMETRY_LAB_TEXT(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    // Read into a local first, so a failed read keeps the model's present text.
    std::wstring text;
    if (!in.ReadText(text))
        return ReadFailed("LoadChunkGEOMETRY_LAB_TEXT", "(1)");
    RecordsOf(*model).SetChunk9990Text(text);
    return true;
}

bool Study::SaveChunkBeforeSetupLengths(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    ChunkOutput chunk;
    for (float value : ArchesOf(*model).GetBeforeSetupLengths())
        chunk.WriteFloat(value);
    return chunk.WriteChunk(out, StudyChunkIds::kBeforeSetupLengths);
}

// Serves two layouts. The current id, or any payload of 32 bytes, holds eight floats; anything
// else is read as six. Without a model the payload is skipped rather than refused.
bool Study::LoadBeforeSetupLengths(ChunkInput& in, std::uint32_t id)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return in.Skip(in.GetRemaining());
    static const char* const kBrackets[8] = { "(1)", "(2)", "(3)", "(4)", "(5)", "(6)", "(7)", "(8)" };
    const std::size_t count = id == StudyChunkIds::kBeforeSetupLengths || in.GetSize() == 32 ? 8 : 6;
    // Starts as a copy of the model's values, so after a six-float record the last two keep what
    // they were. The copy goes back only when every read has succeeded.
    std::array<float, 8> values = ArchesOf(*model).GetBeforeSetupLengths();
    for (std::size_t i = 0; i < count; ++i)
        if (!in.ReadFloat(values[i]))
            return ReadFailed("LoadBeforeSetupLengths", kBrackets[i]);
    ArchesOf(*model).GetBeforeSetupLengths() = values;
    return true;
}

bool Study::SaveChunkBracketAttention(std::ostream& out)
{
    if (!m_loadingModel)
        return true;
    // One chunk per bracket, so the loader handles a single mark per call.
    for (const int tooth : AppliancesOf(*m_loadingModel).GetToothBracketIndices()) {
        ChunkOutput chunk;
        chunk.WriteU32(static_cast<std::uint32_t>(tooth));
        chunk.WriteFlagByte(AppliancesOf(*m_loadingModel).GetToothBracket(tooth)->GetSettings().attention);
        if (!chunk.WriteChunk(out, StudyChunkIds::kBracketAttention))
            return false;
    }
    return true;
}

bool Study::LoadChunkBRACKET_ATTENTION(ChunkInput& in)
{
    if (!m_loadingModel)
        return false;
    std::uint32_t tooth = 0;
    bool attention = false;
    if (!in.ReadU32(tooth) || !in.ReadFlagByte(attention))
        return ReadFailed("LoadChunkBRACKET_ATTENTION", "(1)");
    // The index comes from the file and is unsigned, so one upper bound is enough: 0 to 31 are
    // looked up, while 32 or a stored -1 gives null. A mark without a bracket is ignored and does
    // not fail the load.
    Brackets::ToothBracket* bracket = tooth <= 31 ? AppliancesOf(*m_loadingModel).GetToothBracket(static_cast<int>(tooth)) : nullptr;
    if (bracket)
        bracket->GetSettings().attention = attention;
    return true;
}

} // namespace Zelk::Studies
