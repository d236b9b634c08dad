// Aligner stage names and positions with the per-tooth stage matrices, and the two distance tables
// of a model.
#include "zelk/studies/Study.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyParametersFill.h"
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

void WriteStageNames(ChunkOutput& chunk, const std::map<std::int32_t, std::wstring>& names)
{
    chunk.WriteU32(static_cast<std::uint32_t>(names.size()));
    for (const auto& [stage, name] : names) {
        chunk.WriteI32(stage);
        chunk.WriteText(name);
    }
}

// Entries overwrite what the scene holds under the same stage number.
bool ReadStageNames(ChunkInput& in, std::map<std::int32_t, std::wstring>& names, const char* countError,
    const char* entryError)
{
    std::uint32_t count = 0;
    // Every entry is a stage number and a name's length at least.
    if (!in.ReadU32(count) || std::uint64_t(count) * 8 > in.GetRemaining())
        return MatricesFailed(countError);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t stage = 0;
        std::wstring name;
        if (!in.ReadI32(stage) || !in.ReadText(name))
            return MatricesFailed(entryError);
        names[stage] = std::move(name);
    }
    return true;
}

bool WriteDistanceTable(std::ostream& out, std::uint32_t id, const std::vector<Geometry::ToothDistances>& rows)
{
    ChunkOutput chunk;
    chunk.WriteU32(static_cast<std::uint32_t>(rows.size()));
    for (const Geometry::ToothDistances& row : rows) {
        chunk.WriteU32(static_cast<std::uint32_t>(row.values.size()));
        chunk.WriteI32(row.id);
        for (const auto& [pair, distance] : row.values) {
            chunk.WriteU32(static_cast<std::uint32_t>(pair.first));
            chunk.WriteU32(static_cast<std::uint32_t>(pair.second));
            chunk.WriteFloat(distance);
        }
    }
    return chunk.WriteChunk(out, id);
}

// Replaces the table; the rows read before a failure stay.
bool ReadDistanceTable(ChunkInput& in, std::vector<Geometry::ToothDistances>& rows, const char* reader)
{
    const auto fail = [reader](const char* bracket) {
        Utils::Log("Study::%s read error(%s)", reader, bracket);
        return false;
    };
    rows.clear();
    std::uint32_t rowCount = 0;
    // A row is at least its entry count and number, an entry two types and a distance.
    if (!in.ReadU32(rowCount) || std::uint64_t(rowCount) * 8 > in.GetRemaining())
        return fail("1");
    for (std::uint32_t r = 0; r < rowCount; ++r) {
        std::uint32_t entries = 0;
        std::int32_t id = 0;
        if (!in.ReadU32(entries) || std::uint64_t(entries) * 12 > in.GetRemaining())
            return fail("2 - rowSize");
        if (!in.ReadI32(id))
            return fail("3 - rowNumber");
        Geometry::ToothDistances row(id);
        for (std::uint32_t e = 0; e < entries; ++e) {
            std::uint32_t left = 0;
            std::uint32_t right = 0;
            float distance = 0.0f;
            if (!in.ReadU32(left))
                return fail("4 - leftObject");
            if (!in.ReadU32(right))
                return fail("4 - rightObject");
            if (!in.ReadFloat(distance))
                return fail("4 - distance");
            row.values[{ static_cast<int>(left), static_cast<int>(right) }] = distance;
        }
        rows.push_back(std::move(row));
    }
    return true;
}

} // namespace

bool Study::SaveChunkAlignersMatrices(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    const Geometry::GeometryParameters& p = ParametersOf(*model).GetParameters();
    ChunkOutput chunk;
    WriteStageNames(chunk, p.alignerMapA);
    WriteStageNames(chunk, p.alignerMapB);
    chunk.WriteU32(static_cast<std::uint32_t>(p.alignerIndexPairs.size()));
    for (const auto& [upper, lower] : p.alignerIndexPairs) {
        chunk.WriteU32(static_cast<std::uint32_t>(upper));
        chunk.WriteU32(static_cast<std::uint32_t>(lower));
    }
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
    ParametersFill fill(*model);
    Geometry::GeometryParameters& p = fill.Block();
    std::uint32_t upperCount = 0;
    if (in.GetSize() == 4) {
        if (!in.ReadU32(upperCount))
            return MatricesFailed("read error(1)");
        return true;
    }
    if (!ReadStageNames(in, p.alignerMapA, "read error(1)", "read error(2)")
        || !ReadStageNames(in, p.alignerMapB, "read error(3)", "read error(4)"))
        return false;
    // Positions have no log text of their own; a cut list is still refused.
    std::uint32_t positions = 0;
    if (!in.ReadU32(positions) || std::uint64_t(positions) * 8 > in.GetRemaining())
        return MatricesFailed("read error(positions)");
    for (std::uint32_t i = 0; i < positions; ++i) {
        std::uint32_t upper = 0;
        std::uint32_t lower = 0;
        if (!in.ReadU32(upper) || !in.ReadU32(lower))
            return MatricesFailed("read error(positions)");
        p.alignerIndexPairs.emplace_back(static_cast<int>(upper), static_cast<int>(lower));
    }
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
    const Geometry::SetupDistances& tables = ParametersOf(*model).GetParameters().setupDistances;
    return WriteDistanceTable(out, StudyChunkIds::kAlignersDistances, tables.initialRows)
        && WriteDistanceTable(out, StudyChunkIds::kSetupDistances, tables.finalRows);
}

bool Study::LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    ParametersFill fill(*model);
    return ReadDistanceTable(
        in, fill.Block().setupDistances.initialRows, "LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES");
}

bool Study::LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    ParametersFill fill(*model);
    return ReadDistanceTable(
        in, fill.Block().setupDistances.finalRows, "LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES");
}

} // namespace Zelk::Studies
