// The force-vector method of a model: its arch, the vector objects and their calculations.
#include "zelk/studies/Study.h"

#include "zelk/arches/GavartArch.h"
#include "zelk/geometry/ForceCalculations.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/math/GavartVectors.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyModelAppliances.h"
#include "zelk/studies/StudyStoredObject.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <memory>

namespace Zelk::Studies {

using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Selects what SaveChunkGavartVectors puts in the vectors chunk; objects of other types are passed
// over there.
bool IsForceVectorObject(int type)
{
    using Types = Geometry::GeometryObjectTypes;
    return Types::IsVectorType(type) || Types::IsForceType(type) || Types::IsMomentType(type)
        || Types::IsForceApplicationType(type);
}

// Three floats per entry, in the order in which LoadChunkGAVARTARCH_TOOTH_PARAMETERS takes them
// back; the chunk carries no field names, so both must change together.
void WriteTable(ChunkOutput& out, const Arches::ArchToothTable& table)
{
    for (const auto& e : table.Entries) {
        out.WriteFloat(e.MesialSpace);
        out.WriteFloat(e.GapBefore);
        out.WriteFloat(e.DistalSpace);
    }
}

} // namespace

// Reads either jaw's outline. The payload has no count: points follow one another until it is used
// up, so an empty payload succeeds and adds nothing.
bool Study::LoadChunkGavartArchPoints(ChunkInput& in, bool upper)
{
    // Serves only as the test that the model can take the data; the points themselves go to the
    // arch reached through ArchesOf.
    StudyModelAppliances* appliances = GetModelAppliances(m_loadingModel.get());
    const char* name = upper ? "UPPER" : "LOWER";
    if (!appliances) {
        Utils::Log("Study::LoadChunkGAVARTARCH_%s geometry not found", name);
        return false;
    }
    auto& points = upper ? ArchesOf(*m_loadingModel).GetGavartArch().upperPoints : ArchesOf(*m_loadingModel).GetGavartArch().lowerPoints;
    while (in.GetRemaining() > 0) {
        Math::Point point;
        if (!in.ReadPoint(point)) {
            Utils::Log("Study::LoadChunkGAVARTARCH_%s read error(1)", name);
            return false;
        }
        points.push_back(point);
    }
    return true;
}

bool Study::LoadChunkGAVARTARCH_POINTS(ChunkInput& in)
{
    StudyModelAppliances* appliances = GetModelAppliances(m_loadingModel.get());
    if (!appliances) {
        Utils::Log("Study::LoadChunkGAVARTARCH_POINTS geometry not found");
        return false;
    }
    // Each record is a list number in one byte followed by its point, so the four lists could
    // arrive in any order.
    while (in.GetRemaining() > 0) {
        std::uint8_t list = 0;
        Math::Point point;
        if (!in.ReadU8(list)) {
            Utils::Log("Study::LoadChunkGAVARTARCH_POINTS read error(1)");
            return false;
        }
        if (!in.ReadPoint(point)) {
            Utils::Log("Study::LoadChunkGAVARTARCH_POINTS read error(2)");
            return false;
        }
        // A point with a list number above 3 has been read in full by now and is simply dropped,
        // which keeps the following records aligned.
        if (list <= 3)
            ArchesOf(*m_loadingModel).GetGavartArch().pointLists[list].push_back(point);
    }
    // Runs once, after the last point, when all four lists are filled; a read error returns before
    // it.
    ArchesOf(*m_loadingModel).GetGavartArch().Recompute();
    return true;
}

// Fills 2 tables of 16 entries with 3 floats each, 96 values in all, in four groups of eight
// entries: groups 0 and 1 are the halves of the upper table, 2 and 3 those of the lower.
bool Study::LoadChunkGAVARTARCH_TOOTH_PARAMETERS(ChunkInput& in)
{
    StudyModelAppliances* appliances = GetModelAppliances(m_loadingModel.get());
    if (!appliances) {
        Utils::Log("Study::LoadChunkGAVARTARCH_TOOTH_PARAMETERS geometry not found");
        return false;
    }
    Arches::ArchToothTable* tables[2] = { &ArchesOf(*m_loadingModel).GetGavartArch().upperTable, &ArchesOf(*m_loadingModel).GetGavartArch().lowerTable };
    for (int group = 0; group < 4; ++group) {
        Arches::ArchToothTable& table = *tables[group / 2];
        for (int i = 0; i < 8; ++i) {
            // Group 3 with i = 5 is entry 13 of the lower table.
            auto& e = table.Entries[(group % 2) * 8 + i];
            float* values[3] = { &e.MesialSpace, &e.GapBefore, &e.DistalSpace };
            // The numbers logged on an error tell the group and the field, not the entry: group 2
            // logs 7, 8 or 9.
            const int codes[3] = { 3 * (group + 1) - 2, 3 * (group + 1) - 1, 3 * (group + 1) };
            // A payload that ends on a float boundary is accepted, and the values it lacks stay as
            // they were. An end inside a float is an error.
            for (int k = 0; k < 3; ++k)
                if (in.GetRemaining() > 0 && !in.ReadFloat(*values[k])) {
                    Utils::Log("Study::LoadChunkGAVARTARCH_TOOTH_PARAMETERS read error(%d)", codes[k]);
                    return false;
                }
        }
    }
    // Consumes whatever follows the 96 values, so a longer payload is accepted too.
    return in.Skip(in.GetRemaining());
}

// Reads the objects with their points, then the calculations, as SaveChunkGavartVectors lays them
// out. Each failing read logs its own number, which rises with the position in the record.
bool Study::LoadGavartVectors(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    StudyModelAppliances* appliances = GetModelAppliances(model);
    if (!appliances)
        return false;
    const auto fail = [](int code) {
        Utils::Log("Study::LoadGavartVectors read error(%d)", code);
        return false;
    };
    std::uint32_t objects = 0;
    // An object is at least its type, point count, two values and id.
    if (!in.ReadU32(objects) || std::uint64_t(objects) * 20 > in.GetRemaining())
        return fail(1);
    for (std::uint32_t i = 0; i < objects; ++i) {
        std::int32_t type = 0;
        if (!in.ReadI32(type))
            return fail(2);
        // An object of this type that the model already has takes the record; one is appended only
        // when there is none.
        Geometry::GeometryObject* object = ItemsOf(*model).GetGeometryObjectOfType(type);
        if (!object) {
            object = AppendObject();
            if (!object)
                return false;
            object->SetType(static_cast<unsigned>(type));
        }
        std::uint32_t count = 0;
        if (!in.ReadU32(count))
            return fail(3);
        // Three floats of 4 bytes per point. A count too large for the payload shares code 4 with
        // an unreadable x.
        if (std::uint64_t(count) * 12 > in.GetRemaining())
            return fail(4);
        auto& p = object->GetObjectParameters();
        for (std::uint32_t k = 0; k < count; ++k) {
            Math::Point point;
            if (!in.ReadFloat(point.x))
                return fail(4);
            if (!in.ReadFloat(point.y))
                return fail(5);
            if (!in.ReadFloat(point.z))
                return fail(6);
            p.gavartPoints.push_back(point);
        }
        std::int32_t id = 0;
        if (!in.ReadFloat(p.vectorValue))
            return fail(7);
        if (!in.ReadFloat(p.vectorSecondValue))
            return fail(8);
        if (!in.ReadI32(id))
            return fail(9);
        p.gavartIndex = id;
    }
    std::uint32_t calculations = 0;
    // A calculation is at least its index, name length, two list counts, four flags and operation.
    if (!in.ReadU32(calculations) || std::uint64_t(calculations) * 36 > in.GetRemaining())
        return fail(10);
    for (std::uint32_t i = 0; i < calculations; ++i) {
        // The model's calculations own the new entry from here on, and c refers to it there. It is
        // therefore already in the model while its fields are being read, also when one of them
        // fails.
        Math::GavartVectors& c = Geometry::GetForceCalculations(*model).Adopt(
            std::make_unique<Math::GavartVectors>(QString(), nullptr));
        std::wstring name;
        if (!in.ReadI32(c.index))
            return fail(11);
        if (!in.ReadText(name))
            return fail(12);
        c.name = QString::fromStdWString(name);
        for (int list = 0; list < 2; ++list) {
            std::uint32_t count = 0;
            // Inputs come first, then results: a bad count logs 13 or 15, a bad type 14 or 16.
            if (!in.ReadU32(count) || std::uint64_t(count) * 4 > in.GetRemaining())
                return fail(13 + 2 * list);
            auto& types = list == 0 ? c.inputs : c.results;
            for (std::uint32_t k = 0; k < count; ++k) {
                std::int32_t type = 0;
                if (!in.ReadI32(type))
                    return fail(14 + 2 * list);
                types.push_back(static_cast<std::uint32_t>(type));
            }
        }
        // The order is part of the format and matches the loop at the end of
        // SaveChunkGavartVectors. Flags are stored as 32-bit values and only 1 sets one; errors
        // log 17 to 20.
        bool* flags[4] = { &c.visible, &c.expanded, &c.inputsExpanded, &c.resultsExpanded };
        for (int k = 0; k < 4; ++k) {
            std::uint32_t value = 0;
            if (!in.ReadU32(value))
                return fail(17 + k);
            *flags[k] = value == 1;
        }
        if (!in.ReadI32(c.operation))
            return fail(21);
    }
    return true;
}

bool Study::LoadChunkGAVART_VECTORS_FLAG(ChunkInput& in)
{
    StudyModelAppliances* appliances = GetModelAppliances(m_loadingModel.get());
    if (!appliances)
        return false;
    std::uint32_t value = 0;
    if (!in.ReadU32(value)) {
        Utils::Log("Study::LoadGavartVectors read error(1)");
        return false;
    }
    // Any value other than 1 clears the flag.
    appliances->forceVectorFlag = value == 1;
    return true;
}

// Writes four chunks: upper points, lower points, the numbered lists and the tooth tables. The
// model comes from m_loadingModel, as in the readers, so that must point to the model being saved.
bool Study::SaveChunkGavartArch(std::ostream& out)
{
    StudyModelAppliances* appliances = GetModelAppliances(m_loadingModel.get());
    // A model without appliances has nothing to store here; true lets the save go on.
    if (!appliances)
        return true;
    const Arches::GavartArch& arch = ArchesOf(*m_loadingModel).GetGavartArch();
    for (int jaw = 0; jaw < 2; ++jaw) {
        ChunkOutput chunk;
        for (const Math::Point& point : jaw == 0 ? arch.upperPoints : arch.lowerPoints)
            chunk.WritePoint(point);
        if (!chunk.WriteChunk(out, jaw == 0 ? StudyChunkIds::kGavartArchUpper : StudyChunkIds::kGavartArchLower))
            return false;
    }
    ChunkOutput points;
    for (int list = 0; list < 4; ++list)
        for (const Math::Point& point : arch.pointLists[list]) {
            // The list number is repeated before every point, since the reader expects it there
            // and has no counts to go by.
            points.WriteU8(static_cast<std::uint8_t>(list));
            points.WritePoint(point);
        }
    ChunkOutput tables;
    // Upper before lower: the reader tells the tables apart by position alone.
    WriteTable(tables, arch.upperTable);
    WriteTable(tables, arch.lowerTable);
    return points.WriteChunk(out, StudyChunkIds::kGavartArchPoints)
        && tables.WriteChunk(out, StudyChunkIds::kGavartArchToothParameters);
}

// Writes the flag as a chunk of its own, then objects and calculations together in a second one.
bool Study::SaveChunkGavartVectors(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    StudyModelAppliances* appliances = GetModelAppliances(model);
    if (!appliances)
        return true;
    ChunkOutput flag;
    flag.WriteU32(appliances->forceVectorFlag ? 1u : 0u);
    if (!flag.WriteChunk(out, StudyChunkIds::kGavartVectorsFlag))
        return false;
    // The number of objects is known only after the filter has run, while the reader needs it
    // first. The records are therefore gathered in a separate buffer and copied in behind the
    // count.
    ChunkOutput objects;
    std::uint32_t count = 0;
    for (const Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
        const Geometry::GeometryObject* object = GetStoredObject(item);
        if (!object || !IsForceVectorObject(object->GetType()))
            continue;
        const auto& p = object->GetObjectParameters();
        objects.WriteI32(object->GetType());
        objects.WriteU32(static_cast<std::uint32_t>(p.gavartPoints.size()));
        // Each point goes out as the three floats x, y and z that LoadGavartVectors reads one by
        // one.
        for (const Math::Point& point : p.gavartPoints)
            objects.WritePoint(point);
        objects.WriteFloat(p.vectorValue);
        objects.WriteFloat(p.vectorSecondValue);
        objects.WriteI32(p.gavartIndex);
        ++count;
    }
    ChunkOutput chunk;
    chunk.WriteU32(count);
    const std::string body = objects.GetPayload();
    chunk.WriteBytes(body.data(), body.size());
    const Geometry::ForceCalculations& calculations = Geometry::GetForceCalculations(*model);
    chunk.WriteU32(static_cast<std::uint32_t>(calculations.Count()));
    for (int i = 0; i < calculations.Count(); ++i) {
        const Math::GavartVectors* c = calculations.Get(i);
        chunk.WriteI32(c->index);
        chunk.WriteText(c->name.toStdWString());
        for (const auto* types : { &c->inputs, &c->results }) {
            chunk.WriteU32(static_cast<std::uint32_t>(types->size()));
            // The cast keeps all 32 bits, and the reader casts back: 0xFFFFFFFF is stored as -1
            // and returns unchanged.
            for (std::uint32_t type : *types)
                chunk.WriteI32(static_cast<std::int32_t>(type));
        }
        for (bool value : { c->visible, c->expanded, c->inputsExpanded, c->resultsExpanded })
            chunk.WriteU32(value ? 1u : 0u);
        chunk.WriteI32(c->operation);
    }
    return chunk.WriteChunk(out, StudyChunkIds::kGavartVectors);
}

} // namespace Zelk::Studies
