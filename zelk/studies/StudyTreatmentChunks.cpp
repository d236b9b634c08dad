// Treatment records of a model that its scene keeps: drill-guide insert sizes, study locks, phantom
// teeth, the surgical-guide report flags and the model state; the writer also calls
// those of the aligner, object-record and segmentation chunks.
#include "zelk/studies/Study.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFieldWalk.h"
#include "zelk/studies/StudySceneFields.h"
#include "zelk/studies/StudyStoredObject.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"

namespace Zelk::Studies {

using StudyChunkEncoding::ReadFailed;
using StudyChunkEncoding::ReadModelObject;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// The same walk serves both directions: the save passes a writer over const parameters, the loader
// a FieldWalkReader over a block it may fill. The order of the two fields in the argument list is
// therefore the stored order, and changing it would misread studies already saved.
template <class Block, class Io>
bool WalkInsertChunk(Block& p, Io& io)
{
    return KeepFields<StudySceneFields::InsertDiameter, StudySceneFields::InsertHeightToStopper>(io, p);
}

// Shared by the save and LoadChunkMODEL_STATE in the same way as WalkInsertChunk, so a field added
// here enters both at once.
template <class Block, class Io>
bool WalkModelStateChunk(Block& p, Io& io)
{
    return KeepFields<StudySceneFields::ModelState>(io, p);
}

} // namespace

// Without a model there is nothing to write, and that counts as success; the loaders below return
// false in the same case because they have no target to fill.
bool Study::SaveModelTreatmentChunks(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    const Geometry::GeometryParameters& parameters = ParametersOf(*model).GetParameters();
    // The chunk stores the number of phantoms ahead of the entries, so both are gathered during
    // the loop and written after it.
    std::uint32_t phantomCount = 0;
    ChunkOutput phantomEntries;
    bool ok = true;
    for (const Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
        const Geometry::GeometryObject* object = GetStoredObject(item);
        if (!object)
            continue;
        // An object that is no phantom gets no entry, and the loader leaves its flag as it stands.
        // An entry takes 5 bytes: 4 for the type, 1 for the flag.
        if (object->IsPhantom()) {
            phantomEntries.WriteI32(object->GetType());
            phantomEntries.WriteFlagByte(true);
            ++phantomCount;
        }
        // Each stored object gets its own chunk, opened by the type from which the loader finds
        // the object again. The before flag must stay ahead of the after flag, since version 0 of
        // the chunk ends after the first.
        ChunkOutput treatment;
        treatment.WriteI32(object->GetType());
        treatment.WriteFlagByte(object->GetObjectParameters().beforeTreatment);
        treatment.WriteFlagByte(object->GetObjectParameters().afterTreatment);
        // After a failed write ok stays false, and the short circuit skips the writes for the
        // objects that follow although the loop runs on.
        ok = ok && SaveChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(out, *object)
            && SaveChunkGEOMETRYOBJECT_SPECIALPOINT(out, *object)
            && treatment.WriteChunk(out, StudyChunkIds::kBeforeTreatment);
    }
    // The number of digests is not stored. LoadChunkGEOMETRY_LOCKS reads six length-prefixed
    // strings, so the order and number written here have to match that.
    ChunkOutput locks;
    for (const std::string& digest : LocksOf(*model).GetStoredLockDigests()) {
        locks.WriteU32(static_cast<std::uint32_t>(digest.size()));
        locks.WriteBytes(digest.data(), digest.size());
    }
    // The chain stops at the first failure, and chunks written by then stay in the stream, so
    // false means an incomplete output.
    return ok
        && WriteWalkedChunk(
            out, StudyChunkIds::kInsertParameters, [&](auto& io) { return WalkInsertChunk(parameters, io); })
        && locks.WriteChunk(out, StudyChunkIds::kLocks) && SaveChunkToothContours(out)
        && WriteWalkedChunk(
            out, StudyChunkIds::kModelState, [&](auto& io) { return WalkModelStateChunk(parameters, io); })
        && SaveChunkLabText(out) && SaveChunkSegmentation(out) && SaveChunkBeforeSetupLengths(out)
        && SaveChunkAlignersMatrices(out)
        && StudyChunkEncoding::WriteCountedChunk(out, StudyChunkIds::kPhantoms, phantomCount, phantomEntries)
        && SaveChunkToothDistances(out);
}

bool Study::LoadChunkGEOMETRYOBJECT_PHANTOMS(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    const char* reader = "LoadChunkGEOMETRYOBJECT_PHANTOMS";
    // The size check multiplies in 64 bits: a count of 858993460 needs 4294967300 bytes, which
    // would wrap to 4 in 32 bits and pass. A count of 3 needs 15 remaining bytes.
    std::uint32_t count = 0;
    // Every entry is an object type and a flag byte.
    if (!in.ReadU32(count) || std::uint64_t(count) * 5 > in.GetRemaining())
        return ReadFailed(reader, "(1)");
    for (std::uint32_t i = 0; i < count; ++i) {
        Geometry::GeometryObject* object = ReadModelObject(in, *model, reader, "(2 - object type)");
        if (!object)
            return false;
        std::uint8_t flag = 0;
        if (!in.ReadU8(flag))
            return ReadFailed(reader, "(2 - phantom bool)");
        // A zero flag does not clear an existing phantom mark. Entries applied before a later one
        // fails are not undone.
        if (flag != 0)
            object->SetPhantom(true);
    }
    return true;
}

// The version is the low four bits of the chunk id, handed in by DispatchTreatmentChunk. Version 0
// carries no after flag, and the object then keeps its present value.
bool Study::LoadChunkGEOMETRYOBJECT_BEFORETREATMENT(ChunkInput& in, unsigned version)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    const char* reader = "LoadChunkGEOMETRYOBJECT_BEFORETREATMENT";
    Geometry::GeometryObject* object = ReadModelObject(in, *model, reader, "(1)");
    if (!object)
        return false;
    bool before = false;
    if (!in.ReadFlagByte(before))
        return ReadFailed(reader, "(2)");
    object->GetObjectParameters().beforeTreatment = before;
    if (version >= 1) {
        bool after = false;
        if (!in.ReadFlagByte(after))
            return ReadFailed(reader, "(3)");
        object->GetObjectParameters().afterTreatment = after;
    }
    return true;
}

// The fields are read into a copy of the parameter block, which replaces the original after both
// have arrived; a chunk cut after the diameter changes nothing.
bool Study::LoadChunkGEOMETRY_INSERT_PARAMETERS(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    Geometry::ParametersFill fill(*model);
    // Both sizes or neither.
    Geometry::GeometryParameters read = fill.Block();
    FieldWalkReader reader(in, "Study::LoadChunkGEOMETRY_INSERT_PARAMETERS read error");
    if (!WalkInsertChunk(read, reader))
        return false;
    fill.Block() = std::move(read);
    return true;
}

bool Study::LoadChunkGEOMETRY_LOCKS(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    // The six strings are collected here first, so a failure in a later one leaves the model's
    // locks untouched. An empty digest still takes its 4 length bytes, which makes 24 bytes the
    // smallest complete chunk.
    std::array<std::string, 6> digests;
    for (std::string& digest : digests) {
        std::uint32_t count = 0;
        // A digest runs past the chunk only in a damaged file: it is refused, not allocated.
        if (!in.ReadU32(count) || count > in.GetRemaining())
            return ReadFailed("LoadChunkGEOMETRY_LOCKS", "(1)");
        digest.assign(count, '\0');
        if (!in.ReadBytes(digest.data(), count))
            return ReadFailed("LoadChunkGEOMETRY_LOCKS", "(1)");
    }
    LocksOf(*model).SetStoredLockDigests(digests);
    return true;
}

bool Study::LoadChunkMODEL_STATE(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    Geometry::ParametersFill fill(*model);
    FieldWalkReader reader(in, "Study::LoadChunkMODEL_STATE read error");
    // Reading straight into the live block needs no copy as in the insert loader, because a single
    // field cannot end up half of a pair.
    return WalkModelStateChunk(fill.Block(), reader);
}

// Returns 1 for a chunk that was read, -1 for one whose loader failed and 0 for an id that nothing
// here knows.
int Study::DispatchTreatmentChunk(std::uint32_t id, ChunkInput& in)
{
    const auto result = [](bool ok) { return ok ? 1 : -1; };
    // The flag survives a run of special-point and segmentation-object chunks; another id that
    // reaches this method ends the run. The reset must precede the segmentation dispatch, which
    // may return first.
    if (id != StudyChunkIds::kSpecialPoint && id != StudyChunkIds::kSegmentationObject)
        m_specialPointForRetained = false;
    // A failure is -1 and thus also counts as handled, so it goes straight to the caller instead
    // of falling through to the switch.
    if (const int handled = DispatchSegmentationChunk(id, in))
        return handled;
    switch (id) {
    case StudyChunkIds::kAlignersMatrices:
        return result(LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES(in));
    case StudyChunkIds::kAlignersDistances:
        return result(LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES(in));
    case StudyChunkIds::kSetupDistances:
        return result(LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES(in));
    case StudyChunkIds::kSpecialPoint:
        return result(LoadChunkGEOMETRYOBJECT_SPECIALPOINT(in));
    case StudyChunkIds::kAttachmentVectors:
        return result(LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(in));
    case StudyChunkIds::kLabText:
        return result(LoadChunkGEOMETRY_LAB_TEXT(in));
    case StudyChunkIds::kBeforeSetupLengthsOld:
    case StudyChunkIds::kBeforeSetupLengths:
        return result(LoadBeforeSetupLengths(in, id));
    case StudyChunkIds::kBracketAttention:
        return result(LoadChunkBRACKET_ATTENTION(in));
    case StudyChunkIds::kPhantoms:
        return result(LoadChunkGEOMETRYOBJECT_PHANTOMS(in));
    case StudyChunkIds::kBeforeTreatmentOld:
    case StudyChunkIds::kBeforeTreatment:
        // Both ids share one loader, and the low four bits tell it whether the second flag is
        // present.
        return result(LoadChunkGEOMETRYOBJECT_BEFORETREATMENT(in, id & 0xF));
    case StudyChunkIds::kInsertParameters:
        return result(LoadChunkGEOMETRY_INSERT_PARAMETERS(in));
    case StudyChunkIds::kLocks:
        return result(LoadChunkGEOMETRY_LOCKS(in));
    case StudyChunkIds::kModelState:
        return result(LoadChunkMODEL_STATE(in));
    case StudyChunkIds::kConeSize:
        return result(LoadChunkCONESIZE(in));
    default:
        return 0;
    }
}

} // namespace Zelk::Studies
