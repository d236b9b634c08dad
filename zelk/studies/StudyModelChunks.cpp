// Model sequence chunks: FC_NEXTGEOMETRY opens each model, FC_PIVOTPOINTS holds the pivots of its
// objects, FC_ZEROMODEL the study's "New model" flag.
#include "zelk/studies/Study.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFieldWalk.h"
#include "zelk/studies/StudyStoredObject.h"
#include "zelk/utils/Log.h"

namespace Zelk::Studies {

using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// A model's name, its consultation note (after the first form) and its set-up mark (in the written
// form; 1 marks a set-up copy).
template <class Io>
bool WalkNextGeometryChunk(
    std::wstring& name, std::wstring& note, std::uint32_t& setup, std::uint32_t id, Io& io)
{
    // One function both reads and writes these fields, so the order of the calls here is the order
    // in the file. The && chain stops at the first field that fails, and a field the given form
    // lacks is skipped, leaving the caller's variable as it was.
    return io.Field(1, name) && (id == StudyChunkIds::kNextGeometryFirst || io.Field(2, note))
        && (id < StudyChunkIds::kNextGeometryWritten || io.Field(3, setup));
}

} // namespace

// Makes the new model the loading one, which the chunk methods after it fill through
// m_loadingModel.
bool Study::LoadChunkFC_NEXTGEOMETRY(ChunkInput& in, std::uint32_t id, bool dropPictures)
{
    m_firstModelPending = false;
    // This concerns the model read before this chunk, so it has to run before m_loadingModel is
    // replaced below.
    if (dropPictures)
        DropPicturesOf(m_loadingModel.get());

    m_loadingModel = CreateModel();
    Geometry::Geometry* model = m_loadingModel.get();

    std::wstring name;
    std::wstring note;
    // The defaults matter for the earlier forms: a chunk without a note or a mark gives an empty
    // note and a model that is no set-up copy.
    std::uint32_t setup = 0;
    FieldWalkReader reader(in, "Study::FC_NEXTGEOMETRY read error");
    if (!WalkNextGeometryChunk(name, note, setup, id, reader))
        return false;
    RecordsOf(*model).SetName(std::move(name));
    RecordsOf(*model).SetConsultationNote(std::move(note));
    RecordsOf(*model).SetSetupCopy(setup == 1);
    // Listed only after all its fields were read, so a broken chunk adds no model to m_models.
    m_models.push_back(m_loadingModel);
    return true;
}

// The chunk has neither a count nor object ids: records are matched to the scene's mesh objects by
// position alone. The objects must therefore be in the scene already, in the order they had when
// the chunk was written.
bool Study::LoadChunkFC_PIVOTPOINTS(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    for (Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
        auto* object = dynamic_cast<Geometry::GeometryObject*>(item);
        if (!object)
            continue;
        // Each record is read whole into locals first, so one that breaks off leaves its object
        // unchanged. Objects earlier in the list keep the pivots they were given.
        bool fromBracket = false;
        Math::Point first;
        Math::Point second;
        if (!in.ReadFlagByte(fromBracket)) {
            Utils::Log("Study::LoadChunkFC_PIVOTPOINTS read error(1)");
            return false;
        }
        if (!in.ReadPoint(first)) {
            Utils::Log("Study::LoadChunkFC_PIVOTPOINTS read error(2)");
            return false;
        }
        if (!in.ReadPoint(second)) {
            Utils::Log("Study::LoadChunkFC_PIVOTPOINTS read error(3)");
            return false;
        }
        Geometry::GeometryObjectParameters& parameters = object->GetObjectParameters();
        parameters.pivotsFromBracket = fromBracket;
        parameters.points[0] = first;
        parameters.points[1] = second;
    }
    return true;
}

bool Study::LoadChunkFC_ZEROMODEL(ChunkInput& in)
{
    std::uint32_t value = 0;
    if (!in.ReadU32(value)) {
        Utils::Log("Study::LoadChunkFC_ZEROMODEL read error(1)");
        return false;
    }
    // Just the value 1 sets the flag; 0 and other numbers clear it.
    m_emptyStudy = value == 1;
    return true;
}

// Saving goes through m_loadingModel as well, so it must point at the model to be written before
// this is called. With none set, a chunk with empty texts and mark 0 is still written.
bool Study::SaveChunkFCNextGeometry(std::ostream& out)
{
    const Geometry::Geometry* model = m_loadingModel.get();
    std::wstring name = model ? RecordsOf(*model).GetName() : std::wstring();
    std::wstring note = model ? RecordsOf(*model).GetConsultationNote() : std::wstring();
    std::uint32_t setup = model && RecordsOf(*model).IsSetupCopy() ? 1 : 0;
    return WriteWalkedChunk(out, StudyChunkIds::kNextGeometryWritten, [&](auto& io) {
        return WalkNextGeometryChunk(name, note, setup, StudyChunkIds::kNextGeometryWritten, io);
    });
}

bool Study::SaveChunkFCPivotPoints(std::ostream& out)
{
    const Geometry::Geometry* model = m_loadingModel.get();
    // No model means no chunk, which counts as success here, while the loader fails without one.
    if (!model)
        return true;
    ChunkOutput chunk;
    // The reader passes over slots that are no mesh object, so the writer leaves them out to stay in
    // step with it.
    for (const Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
        const Geometry::GeometryObject* object = GetStoredObject(item);
        if (!object)
            continue;
        const Geometry::GeometryObjectParameters& parameters = object->GetObjectParameters();
        chunk.WriteFlagByte(parameters.pivotsFromBracket);
        chunk.WritePoint(parameters.points[0]);
        chunk.WritePoint(parameters.points[1]);
    }
    return chunk.WriteChunk(out, StudyChunkIds::kPivotPoints);
}

bool Study::SaveChunkFCZeroModel(std::ostream& out)
{
    ChunkOutput chunk;
    chunk.WriteU32(m_emptyStudy ? 1 : 0);
    return chunk.WriteChunk(out, StudyChunkIds::kZeroModel);
}

} // namespace Zelk::Studies
