// PAR index scores, measurement macro programs and the scene's tooth-measurement table.
#include "zelk/studies/Study.h"

#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/measurements/MacroPrograms.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PointToLineMeasurement.h"
#include "zelk/measurements/PointToPTPMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyModelRecords.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

namespace Zelk::Studies {

using Measurements::Measurement;
using StudyChunkEncoding::FieldReader;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Returns the first PAR analysis in the model's list, or null when there is none. The model itself
// must not be null, as it is dereferenced at once.
Measurements::PARIndexAnalyse* FindParIndex(Geometry::Geometry* model)
{
    for (Measurements::Analyse* analyse : Geometry::MeasuringOf(*model).GetAnalyses())
        if (auto* par = dynamic_cast<Measurements::PARIndexAnalyse*>(analyse))
            return par;
    return nullptr;
}

// The kind of a point-to-point or point-to-line tooth measurement follows the jaw of its id.
template <class T> bool LoadToothMeasurementOfJaw(Geometry::Geometry* model, ChunkInput& in)
{
    // Fails before any byte is read when there is no model to load into.
    if (!model)
        return false;
    FieldReader r(in, "TOOTH_MEASUREMENT");
    std::int32_t id = 0;
    if (!r.I32(id, "(0)"))
        return false;
    // The kind lookup takes the id as an unsigned code, while the table below is keyed by the
    // signed id as it was read.
    const auto code = static_cast<std::uint32_t>(id);
    auto m = std::make_shared<T>();
    m->SetKind(Geometry::GeometryMeasurements::GetToothMeasurementKind(code));
    if (!StudyChunkEncoding::ReadMeasurementBody(r, *m, false))
        return false;
    // Entered only after the body was read completely. A later chunk with the same id replaces the
    // earlier one, unlike tooth contours, where the first stays.
    Geometry::MeasuringOf(*model).GetToothMeasurements()[id] = std::move(m);
    return true;
}

// The two ids under which reference points are kept. Saver and loader both test against them, so
// the saver writes no reference point that the loader would pass over for its id.
constexpr std::int32_t kUpperReferencePoint = 126;
constexpr std::int32_t kLowerReferencePoint = 127;

// A reference point of the table: its kind and arguments are those the scene gives the id, the
// rest is read into a copy first, so a damaged chunk leaves the table as it was.
bool LoadToothMeasurementReferencePoint(Geometry::Geometry* model, ChunkInput& in)
{
    if (!model)
        return false;
    FieldReader r(in, "TOOTH_MEASUREMENT_REFERENCE_POINT");
    std::int32_t id = 0;
    if (!r.I32(id, "(0)"))
        return false;
    // Only the ids the scene keeps reference points under; asking for another would add an entry.
    const bool referenceId = id == kUpperReferencePoint || id == kLowerReferencePoint;
    Measurement* made = referenceId
        ? Geometry::MeasuringOf(*model).GetToothMeasurement(static_cast<unsigned>(id))
        : nullptr;
    // A chunk with another id, or one for which the scene has no reference point, is logged and
    // skipped. It returns true, so it does not count as a read failure; its body stays unread.
    if (!made || made->GetMeasurementType() != Measurement::Type::ReferencePoint) {
        Utils::Log("Study::LoadChunkTOOTH_MEASUREMENT_REFERENCE_POINT no reference point for id %d", int(id));
        return true;
    }
    std::shared_ptr<Measurement> read(made->Clone());
    if (!StudyChunkEncoding::ReadMeasurementBody(r, *read, false))
        return false;
    Geometry::MeasuringOf(*model).GetToothMeasurements()[id] = std::move(read);
    return true;
}

// Logs under the loader's name and returns false, so every failing step can leave in one
// statement.
bool MacroFailed(const char* text)
{
    Utils::Log("Study::LoadChunkMACROPROGRAM %s", text);
    return false;
}

} // namespace

// Writes the scores as bare bytes with no count in front, so their number and order are fixed by
// the layout. A model without a PAR analysis writes nothing and still succeeds.
bool Study::SaveChunkPARIndex(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    const Measurements::PARIndexAnalyse* par = model ? FindParIndex(model) : nullptr;
    if (!par)
        return true;
    ChunkOutput chunk;
    // The scores are signed and pass through an unsigned byte: -1 is stored as 255, and the
    // loader's cast turns it back into -1.
    for (std::int8_t score : par->GetScores())
        chunk.WriteU8(static_cast<std::uint8_t>(score));
    return chunk.WriteChunk(out, StudyChunkIds::kParIndex);
}

bool Study::LoadChunkPARINDEX(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    Measurements::PARIndexAnalyse* par = FindParIndex(model);
    // With no analysis to receive them the scores are dropped, and the load goes on.
    if (!par)
        return true;
    // The bytes go into a copy that is assigned only when all 13 were read. If the fifth is
    // missing, the log says 5 and the analysis keeps all its old scores.
    std::array<std::int8_t, 13> scores = par->GetScores();
    for (std::size_t i = 0; i < scores.size(); ++i) {
        std::uint8_t byte = 0;
        if (!in.ReadU8(byte)) {
            Utils::Log("Study::LoadChunkPARINDEX read error(%d)", int(i + 1));
            return false;
        }
        scores[i] = static_cast<std::int8_t>(byte);
    }
    par->GetScores() = scores;
    return true;
}

// Writes one chunk per table entry, with the chunk id naming the measurement's class so that each
// loader knows what to build. Null entries and types without a chunk id are left out without
// failing the save.
bool Study::SaveChunkToothMeasurements(std::ostream& out)
{
    const Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    using Type = Measurement::Type;
    for (const auto& entry : Geometry::MeasuringOf(*model).GetToothMeasurements()) {
        if (!entry.second)
            continue;
        const Type type = entry.second->GetMeasurementType();
        ChunkOutput chunk;
        // The table id leads every chunk, because the loaders need it before the body.
        chunk.WriteI32(entry.first);
        std::uint32_t id = 0;
        if (type == Type::PointToPoint) {
            id = StudyChunkIds::kToothMeasurement;
        } else if (type == Type::PointToLine) {
            id = StudyChunkIds::kToothMeasurementPointToLine;
        } else if (type == Type::PointToPTP) {
            id = StudyChunkIds::kToothMeasurementPointToPTP;
            // The reference id comes second, ahead of the body, since the loader must have it to
            // construct the measurement. The type test just above is what makes this cast valid.
            chunk.WriteI32(static_cast<const Measurements::PointToPTPMeasurement&>(*entry.second).GetReferenceId());
        } else if (type == Type::ReferencePoint
            && (entry.first == kUpperReferencePoint || entry.first == kLowerReferencePoint)) {
            id = StudyChunkIds::kToothMeasurementReferencePoint;
        } else {
            // The chunk begun above is simply discarded; nothing has reached the stream yet.
            continue;
        }
        StudyChunkEncoding::WriteMeasurementBody(chunk, *entry.second);
        if (!chunk.WriteChunk(out, id))
            return false;
    }
    return true;
}

bool Study::LoadChunkTOOTH_MEASUREMENT(ChunkInput& in)
{
    return LoadToothMeasurementOfJaw<Measurements::PointToPointMeasurement>(m_loadingModel.get(), in);
}

bool Study::LoadChunkTOOTH_MEASUREMENT_POINT_TO_LINE(ChunkInput& in)
{
    return LoadToothMeasurementOfJaw<Measurements::PointToLineMeasurement>(m_loadingModel.get(), in);
}

// Reads two ids before the body: the table id, then the reference id that the constructor takes.
// Unlike the two loaders above, it does not set a kind from the table id.
bool Study::LoadChunkPOINT_TO_PTP_TOOTH_MEASUREMENT(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    FieldReader r(in, "POINT_TO_PTP_TOOTH_MEASUREMENT");
    std::int32_t id = 0;
    std::int32_t reference = 0;
    if (!r.I32(id, "(0)") || !r.I32(reference, "(0)"))
        return false;
    auto m = std::make_shared<Measurements::PointToPTPMeasurement>(reference);
    if (!StudyChunkEncoding::ReadMeasurementBody(r, *m, false))
        return false;
    Geometry::MeasuringOf(*model).GetToothMeasurements()[id] = std::move(m);
    return true;
}

// Writes one chunk per program: the name, then for each item a complete measurement chunk followed
// by rotation, translation, scale and the two jaw flags. No item count is stored, so every item
// must be written in full for the loader to find the next one.
bool Study::SaveChunkMacroPrograms(std::ostream& out)
{
    if (!m_loadingModel)
        return true;
    using Type = Measurement::Type;
    for (const Measurements::MacroProgram& program :
        Geometry::MeasuringOf(*m_loadingModel).GetMacroPrograms().programs) {
        ChunkOutput chunk;
        chunk.WriteText(program.name);
        for (const Measurements::MacroProgramItem& item : program.items) {
            // An item without a measurement has nothing the loader could rebuild, so it is left
            // out together with its view.
            if (!item.measurement)
                continue;
            const Type type = item.measurement->GetMeasurementType();
            const std::uint32_t id = type == Type::PointToPoint ? StudyChunkIds::kPointToPointMeasurementMacro
                : type == Type::Angle                           ? StudyChunkIds::kAngleMeasurement
                : type == Type::Overjet                         ? StudyChunkIds::kOverjetMeasurement
                : type == Type::Overbite                        ? StudyChunkIds::kOverbiteMeasurement
                                                                : 0;
            // Only the four kinds the macro item dialog offers can be read back.
            if (id == 0)
                continue;
            // The measurement goes into the program's payload as a chunk of its own. Its id and
            // size in front let the loader pick the reader and cut out exactly the bytes that
            // belong to it.
            ChunkOutput body;
            StudyChunkEncoding::WriteMeasurementBody(body, *item.measurement);
            if (!body.WriteChunk(chunk.Stream(), id))
                return false;
            for (float value : item.rotate)
                chunk.WriteFloat(value);
            for (float value : item.translation)
                chunk.WriteFloat(value);
            chunk.WriteFloat(item.scale);
            chunk.WriteFlagByte(item.maxilla);
            chunk.WriteFlagByte(item.mandible);
        }
        // A program whose items were all left out is still written and loads as a name with no
        // items.
        if (!chunk.WriteChunk(out, StudyChunkIds::kMacroProgram))
            return false;
    }
    return true;
}

// Builds the program locally and appends it only when the whole payload was read, so a fault in
// any item drops the entire program and leaves the list unchanged.
bool Study::LoadChunkMACROPROGRAM(ChunkInput& in)
{
    if (!m_loadingModel)
        return MacroFailed("geometry not found");
    Measurements::MacroProgram program;
    if (!in.ReadText(program.name))
        return MacroFailed("read error(1)");
    // The items run to the end of the payload; every size is checked against what is left.
    while (in.GetRemaining() > 0) {
        std::uint32_t id = 0;
        std::uint32_t size = 0;
        if (!in.ReadU32(id))
            return MacroFailed("read error(2)");
        // The size is checked before the string is made from it: with 100 bytes left, a size of
        // 120 ends the load here.
        if (!in.ReadU32(size) || size > in.GetRemaining())
            return MacroFailed("read error(3)");
        std::string payload(size, '\0');
        if (!in.ReadBytes(payload.data(), size))
            return MacroFailed("read error(3)");
        // The measurement reader sees only its own bytes. It cannot run into the view values that
        // follow, and bytes it leaves unread do not shift them, because the outer input is already
        // past the whole payload.
        ChunkInput body(payload.data(), payload.size());
        Measurements::MacroProgramItem item;
        switch (id) {
        case StudyChunkIds::kPointToPointMeasurementMacro:
            item.measurement = LoadChunkPOINT_TO_POINT_MEASUREMENT(body, id);
            break;
        case StudyChunkIds::kAngleMeasurement:
        case StudyChunkIds::kOverjetMeasurement:
        case StudyChunkIds::kOverbiteMeasurement:
            item.measurement = LoadChunkFixedMeasurement(body, id);
            break;
        default:
            // An unknown kind fails the whole program instead of skipping the item.
            return MacroFailed("unknown measurement type");
        }
        if (!item.measurement)
            return MacroFailed("read error(4)");
        // The view values follow the nested chunk without any marker, so this order and these
        // counts must match SaveChunkMacroPrograms exactly.
        for (float& value : item.rotate)
            if (!in.ReadFloat(value))
                return MacroFailed("read error(4)");
        for (float& value : item.translation)
            if (!in.ReadFloat(value))
                return MacroFailed("read error(5)");
        if (!in.ReadFloat(item.scale))
            return MacroFailed("read error(6)");
        if (!in.ReadFlagByte(item.maxilla))
            return MacroFailed("read error(7)");
        if (!in.ReadFlagByte(item.mandible))
            return MacroFailed("read error(8)");
        program.items.push_back(std::move(item));
    }
    // Appended without undo; the current program and item stay.
    Geometry::MeasuringOf(*m_loadingModel).GetMacroPrograms().programs.push_back(std::move(program));
    return true;
}

// Returns 1 for loaded, -1 for failed and 0 for an id that is not handled here. A chunk that a
// loader skips on purpose, such as PAR scores without an analysis, also gives 1.
int Study::DispatchToothMeasurementChunk(std::uint32_t id, ChunkInput& in)
{
    const auto result = [](bool ok) { return ok ? 1 : -1; };
    switch (id) {
    case StudyChunkIds::kToothMeasurement:
        return result(LoadChunkTOOTH_MEASUREMENT(in));
    case StudyChunkIds::kToothMeasurementPointToLine:
        return result(LoadChunkTOOTH_MEASUREMENT_POINT_TO_LINE(in));
    case StudyChunkIds::kToothMeasurementPointToPTP:
        return result(LoadChunkPOINT_TO_PTP_TOOTH_MEASUREMENT(in));
    case StudyChunkIds::kToothMeasurementReferencePoint:
        // This loader is a free function rather than a member, so it is handed the model and
        // checks it for null itself.
        return result(LoadToothMeasurementReferencePoint(m_loadingModel.get(), in));
    case StudyChunkIds::kParIndex:
        return result(LoadChunkPARINDEX(in));
    case StudyChunkIds::kMacroProgram:
        return result(LoadChunkMACROPROGRAM(in));
    default:
        return 0;
    }
}

} // namespace Zelk::Studies
