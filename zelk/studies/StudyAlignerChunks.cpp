// Aligner stage names and positions with the per-tooth stage matrices, and the two distance tables
// of a model.
#include "zelk/studies/Study.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFieldWalk.h"
#include "zelk/studies/StudySceneFields.h"
#include "zelk/studies/StudyStoredObject.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

namespace Zelk::Studies {

using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

const char* const kMatrices = "Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES";

bool MatricesFailed(const char* what)
{
    Utils::Log("%s %s", kMatrices, what);
    return false;
}

bool IsAlignerTooth(const Geometry::GeometryObject& object)
{
    return Geometry::GeometryObjectTypes::IsToothType(object.GetType()) && !object.IsAttachment();
}

// The aligner stage names of the upper jaw, those of the lower, then the aligner positions (upper
// stage, lower stage). Names read overwrite what the scene holds under the same stage number.
template <class Block, class Io>
bool WalkAlignerStages(Block& p, Io& io)
{
    using namespace StudySceneFields;
    const auto names = [&io](const char* bracket) {
        return [&io, bracket](auto& stage, auto& name) {
            return io.Field(bracket, stage) && io.Field(bracket, name);
        };
    };
    std::uint32_t upperNames = EntryCount(UpperStageNames::Of(p));
    std::uint32_t lowerNames = EntryCount(LowerStageNames::Of(p));
    std::uint32_t positions = EntryCount(AlignerPositions::Of(p));
    // Every name is a stage number and a name's length at least, every position two stages.
    return io.Count(UpperStageNames::kName, upperNames, 8)
        && io.Entries(UpperStageNames::Of(p), upperNames, names("(2)"))
        && io.Count(LowerStageNames::kName, lowerNames, 8)
        && io.Entries(LowerStageNames::Of(p), lowerNames, names("(4)"))
        && io.Count(AlignerPositions::kName, positions, 8)
        && io.Entries(AlignerPositions::Of(p), positions, [&io](auto& pair) {
               return io.Field(AlignerPositions::kName, pair.first) && io.Field(AlignerPositions::kName, pair.second);
           });
}

// The distance table of the row Table: its rows, each its entry count, its number and its entries,
// an entry two type codes and their distance.
template <class Table, class Block, class Io>
bool WalkDistanceTable(Block& p, Io& io)
{
    auto& rows = Table::Of(p);
    std::uint32_t rowCount = EntryCount(rows);
    // A row is at least its entry count and number, an entry two types and a distance.
    return io.Count(Table::kName, rowCount, 8) && io.Entries(rows, rowCount, [&io](auto& row) {
        std::uint32_t entries = EntryCount(row.values);
        return io.Count("(2 - rowSize)", entries, 12) && io.Field("(3 - rowNumber)", row.id)
            && io.Entries(row.values, entries, [&io](auto& pair, auto& distance) {
                   return io.Field("(4 - leftObject)", pair.first)
                       && io.Field("(4 - rightObject)", pair.second) && io.Field("(4 - distance)", distance);
               });
    });
}

// Replaces the table; the rows read before a failure stay.
template <class Table>
bool ReadDistanceTable(ChunkInput& in, Geometry::Geometry& model, const char* errorLine)
{
    Geometry::ParametersFill fill(model);
    Table::Of(fill.Block()).clear();
    FieldWalkReader reader(in, errorLine);
    return WalkDistanceTable<Table>(fill.Block(), reader);
}

} // namespace

bool Study::SaveChunkAlignersMatrices(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    ChunkOutput chunk;
    FieldWalkWriter writer(chunk);
    WalkAlignerStages(ParametersOf(*model).GetParameters(), writer);
    std::vector<const Geometry::GeometryObject*> teeth;
    for (const Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
        const Geometry::GeometryObject* object = GetStoredObject(item);
        if (object && IsAlignerTooth(*object))
            teeth.push_back(object);
    }
    chunk.WriteU32(static_cast<std::uint32_t>(teeth.size()));
    for (const Geometry::GeometryObject* tooth : teeth) {
        const auto& matrices = tooth->GetObjectParameters().alignerMatrices;
        chunk.WriteI32(tooth->GetType());
        chunk.WriteU32(static_cast<std::uint32_t>(matrices.size()));
        for (const auto& [stage, matrix] : matrices) {
            chunk.WriteI32(stage);
            chunk.WriteMatrix(matrix);
        }
    }
    return chunk.WriteChunk(out, StudyChunkIds::kAlignersMatrices);
}

bool Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    // Older writers left these sizes: an empty record, and one passed over whole.
    if (in.GetSize() == 0)
        return true;
    if (in.GetSize() == 8)
        return in.Skip(8);
    Geometry::ParametersFill fill(*model);
    Geometry::GeometryParameters& p = fill.Block();
    std::uint32_t upperCount = 0;
    if (in.GetSize() == 4) {
        if (!in.ReadU32(upperCount))
            return MatricesFailed("read error(1)");
        return true;
    }
    FieldWalkReader reader(in, "Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES read error");
    if (!WalkAlignerStages(p, reader))
        return false;
    if (in.GetSize() == 12)
        return true;
    std::uint32_t teeth = 0;
    // A tooth is at least its type and entry count, an entry a stage and a matrix.
    if (!in.ReadU32(teeth) || std::uint64_t(teeth) * 8 > in.GetRemaining())
        return MatricesFailed("read error(5)");
    for (std::uint32_t t = 0; t < teeth; ++t) {
        std::int32_t type = 0;
        if (!in.ReadI32(type))
            return MatricesFailed("read error(6 - object type)");
        Geometry::GeometryObject* tooth = ItemsOf(*model).GetGeometryObjectOfType(type);
        if (!tooth)
            return MatricesFailed("object not found");
        std::uint32_t entries = 0;
        if (!in.ReadU32(entries) || std::uint64_t(entries) * 132 > in.GetRemaining())
            return MatricesFailed("read error(6 - object size)");
        auto& matrices = tooth->GetObjectParameters().alignerMatrices;
        for (std::uint32_t e = 0; e < entries; ++e) {
            std::int32_t stage = 0;
            Math::Matrix matrix;
            if (!in.ReadI32(stage) || !in.ReadMatrix(matrix))
                return MatricesFailed("read error(6 - objects matrixes)");
            matrices[stage] = matrix;
        }
    }
    return true;
}

bool Study::SaveChunkToothDistances(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    const Geometry::GeometryParameters& p = ParametersOf(*model).GetParameters();
    return WriteWalkedChunk(out, StudyChunkIds::kAlignersDistances, [&](auto& io) {
        return WalkDistanceTable<StudySceneFields::FirstDistanceRows>(p, io);
    }) && WriteWalkedChunk(out, StudyChunkIds::kSetupDistances, [&](auto& io) {
        return WalkDistanceTable<StudySceneFields::SetupDistanceRows>(p, io);
    });
}

bool Study::LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    return ReadDistanceTable<StudySceneFields::FirstDistanceRows>(
        in, *model, "Study::LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES read error");
}

bool Study::LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    return ReadDistanceTable<StudySceneFields::SetupDistanceRows>(
        in, *model, "Study::LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES read error");
}

} // namespace Zelk::Studies
