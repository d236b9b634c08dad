// Tooth contours and what the segmentation wizard keeps to step back: its step, the objects from
// before the cut, two saved contour sets and the cone size.
#include "zelk/studies/Study.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFieldWalk.h"
#include "zelk/studies/StudySceneFields.h"
#include "zelk/studies/StudyStoredObject.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <sstream>

namespace Zelk::Studies {

using StudyChunkEncoding::ReadFailed;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Fills the word between a contour's points and its finished flag. The loader reads the word and
// ignores its value, but the four bytes must stay, because the flag is read from the byte after
// them.
constexpr std::uint32_t kContourReserved = 3;

// Saving passes the const parameters with a writer, loading passes a mutable copy with a reader.
// Both run this one walk, so the field order in the chunk is the same in both directions, and a
// change here changes the stored layout for both.
template <class Block, class Io>
bool WalkSegmentationStepChunk(Block& p, Io& io)
{
    using StudySceneFields::ManualSegmentation;
    // The step's fields come first and the switch last; the && ends the walk at the first field
    // that fails.
    return KeepFields<StudySceneFields::ContourStep>(io, p)
        && io.AnyByteFlag(ManualSegmentation::kName, ManualSegmentation::Of(p));
}

// Shared by save and load in the same way as the step walk, so the two cannot drift apart.
template <class Block, class Io>
bool WalkConeSizeChunk(Block& p, Io& io)
{
    return KeepFields<StudySceneFields::ConeSize>(io, p);
}

// Writes one chunk per contour: tooth, point count, points, reserved word, finished flag. With 20
// bytes a point, a contour of 2 points has a payload of 4 + 4 + 40 + 4 + 1 = 53 bytes.
// LoadChunkTOOTH_CONTOUR reads the same order. The id alone tells which contour set the chunk
// belongs to, and an empty map writes nothing and succeeds.
bool WriteContours(
    std::ostream& out, std::uint32_t id, const Geometry::SceneSegmentation::ToothContourMap& contours)
{
    for (const auto& [tooth, contour] : contours) {
        // A tooth whose entry is null gets no chunk, so after a load it has no entry from here.
        if (!contour)
            continue;
        ChunkOutput chunk;
        chunk.WriteU32(static_cast<std::uint32_t>(tooth));
        chunk.WriteU32(static_cast<std::uint32_t>(contour->GetPoints().size()));
        for (const Math::GeometryObjectPoint& point : contour->GetPoints())
            StudyChunkEncoding::WriteObjectPoint(chunk, point);
        chunk.WriteU32(kContourReserved);
        chunk.WriteFlagByte(contour->IsFinished());
        if (!chunk.WriteChunk(out, id))
            return false;
    }
    return true;
}

} // namespace

bool Study::SaveChunkToothContours(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    // No model means nothing to write and counts as success; SaveChunkSegmentation treats the same
    // case as a failure.
    if (!model)
        return true;
    return WriteContours(out, StudyChunkIds::kToothContour, SegmentationOf(*model).GetToothContourMap());
}

bool Study::SaveChunkSegmentation(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    const Geometry::GeometryParameters& p = ParametersOf(*model).GetParameters();
    if (!WriteWalkedChunk(out, StudyChunkIds::kSegmentationStep,
            [&](auto& io) { return WalkSegmentationStepChunk(p, io); }))
        return false;
    // Each retained object is followed directly by its special points. Keep the two together:
    // loading the object sets m_specialPointForRetained ahead of the chunk that comes next.
    for (const Geometry::GeometryObject* retained : ItemsOf(*model).GetRetainedObjects()) {
        const Geometry::GeometryObject& object = GetStoredObject(*retained);
        // The object chunk's own layout under the segmentation id.
        std::ostringstream body;
        if (!SaveChunkGEOMETRYOBJECT(body, object))
            return false;
        std::string bytes = body.str();
        const std::uint32_t id = StudyChunkIds::kSegmentationObject;
        // Overwrites the chunk's leading id in place, lowest byte first, and leaves the rest as it
        // is. An id of 0x01020304 would become the bytes 04 03 02 01. This relies on
        // SaveChunkGEOMETRYOBJECT starting its output with the four id bytes.
        for (int i = 0; i < 4; ++i)
            bytes[std::size_t(i)] = static_cast<char>((id >> (8 * i)) & 0xFF);
        if (!out.write(bytes.data(), std::streamsize(bytes.size())))
            return false;
        if (!SaveChunkGEOMETRYOBJECT_SPECIALPOINT(out, object))
            return false;
    }
    if (!WriteContours(out, StudyChunkIds::kToothContourFirstSaved,
            SegmentationOf(*model).GetToothContourMap(Geometry::SceneSegmentation::FirstSavedToothContours))
        || !WriteContours(out, StudyChunkIds::kToothContourSecondSaved,
            SegmentationOf(*model).GetToothContourMap(Geometry::SceneSegmentation::SecondSavedToothContours)))
        return false;
    return WriteWalkedChunk(
        out, StudyChunkIds::kConeSize, [&](auto& io) { return WalkConeSizeChunk(p, io); });
}

// Fills a contour that only this call holds and enters it in the map after the last field has been
// read, so a chunk that ends early leaves the map unchanged. The numbers in the log texts tell
// which field failed.
bool Study::LoadChunkTOOTH_CONTOUR(ChunkInput& in, bool firstSaved, bool secondSaved)
{
    Geometry::Geometry* model = m_loadingModel.get();
    const char* reader = "LoadChunkTOOTH_CONTOUR";
    if (!model) {
        Utils::Log("Study::LoadChunkTOOTH_CONTOUR geometry no found");
        return false;
    }
    auto contour = std::make_shared<Contours::ToothContour>(ContoursOf(model));
    std::uint32_t tooth = 0;
    if (!in.ReadU32(tooth))
        return ReadFailed(reader, "(1)");
    contour->SetToothName(tooth);
    // The product is taken in 64 bits because it can pass the 32-bit range: 214748365 points need
    // 4294967300 bytes, which would wrap to 4 and pass the check.
    std::uint32_t count = 0;
    // Every point takes 20 bytes: a count the chunk cannot hold is refused before the list is sized.
    if (!in.ReadU32(count) || std::uint64_t(count) * 20 > in.GetRemaining())
        return ReadFailed(reader, "(2)");
    std::vector<Math::GeometryObjectPoint>& points = contour->GetPoints();
    points.resize(count);
    for (Math::GeometryObjectPoint& point : points) {
        std::int32_t object = 0;
        std::int32_t element = 0;
        if (!in.ReadFloat(point.position.x))
            return ReadFailed(reader, "(3)");
        if (!in.ReadFloat(point.position.y))
            return ReadFailed(reader, "(4)");
        if (!in.ReadFloat(point.position.z))
            return ReadFailed(reader, "(5)");
        if (!in.ReadI32(object))
            return ReadFailed(reader, "(6)");
        if (!in.ReadI32(element))
            return ReadFailed(reader, "(7)");
        point.objectType = object;
        point.elementIndex = element;
    }
    // Read only to move on to the flag; any value is accepted.
    std::uint32_t reserved = 0;
    if (!in.ReadU32(reserved))
        return ReadFailed(reader, "(8)");
    std::uint8_t finished = 0;
    if (!in.ReadU8(finished))
        return ReadFailed(reader, "(9)");
    // Any non-zero byte counts as finished.
    contour->SetFinished(finished != 0);
    // With both flags set firstSaved wins; with neither the contour goes to the current set.
    const Geometry::SceneSegmentation::ToothContourSet set = firstSaved
        ? Geometry::SceneSegmentation::FirstSavedToothContours
        : secondSaved ? Geometry::SceneSegmentation::SecondSavedToothContours
                      : Geometry::SceneSegmentation::CurrentToothContours;
    // The first contour read for a tooth stays.
    SegmentationOf(*model).GetToothContourMap(set).emplace(static_cast<int>(tooth), std::move(contour));
    // A repeated tooth is no error: emplace keeps the entry already there and the call still
    // reports success.
    return true;
}

bool Study::LoadChunkSEGMENTATION_STEP(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    Geometry::ParametersFill fill(*model);
    // The step and the switch, or neither.
    Geometry::GeometryParameters read = fill.Block();
    FieldWalkReader reader(in, "Study::LoadChunkSEGMENTATION_STEP read error");
    if (!WalkSegmentationStepChunk(read, reader))
        return false;
    // Reached only when the whole walk succeeded; until then the parameters hold their old values.
    fill.Block() = std::move(read);
    return true;
}

// Reads straight into the model's parameters, without the intermediate copy the step loader uses.
bool Study::LoadChunkCONESIZE(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    Geometry::ParametersFill fill(*model);
    FieldWalkReader reader(in, "Study::LoadChunkCONESIZE read error");
    return WalkConeSizeChunk(fill.Block(), reader);
}

bool Study::LoadChunkSEGMENTATION_OBJECT(ChunkInput& in)
{
    if (!LoadChunkGEOMETRYOBJECT(in, 1, true))
        return false;
    // Set only once the object has loaded; a failed load returns before it and leaves the flag as
    // it was.
    m_specialPointForRetained = true;
    return true;
}

// Returns 1 for a chunk that loaded, -1 for one that failed and 0 for an id that is not handled
// here, so an unknown id can be told from a damaged chunk.
int Study::DispatchSegmentationChunk(std::uint32_t id, ChunkInput& in)
{
    const auto result = [](bool ok) { return ok ? 1 : -1; };
    switch (id) {
    case StudyChunkIds::kToothContour:
        return result(LoadChunkTOOTH_CONTOUR(in, false, false));
    case StudyChunkIds::kToothContourFirstSaved:
        return result(LoadChunkTOOTH_CONTOUR(in, true, false));
    case StudyChunkIds::kToothContourSecondSaved:
        return result(LoadChunkTOOTH_CONTOUR(in, false, true));
    case StudyChunkIds::kSegmentationStep:
        return result(LoadChunkSEGMENTATION_STEP(in));
    case StudyChunkIds::kSegmentationObject:
        return result(LoadChunkSEGMENTATION_OBJECT(in));
    default:
        return 0;
    }
}

} // namespace Zelk::Studies
