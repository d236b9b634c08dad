// Cephalometric analyses: each is stored after the pictures of its model and names its picture by
// the picture's position among the pictures of all models.
#include "zelk/studies/Study.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyModelRecords.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <QByteArray>
#include <QImage>

#include <algorithm>

namespace Zelk::Studies {

using Cephalometry::CephalometryContour;
using Cephalometry::CephalometryFunction;
using Cephalometry::CephalometryHelpLine;
using Cephalometry::CephalometryLine;
using Cephalometry::CephalometryPoint;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Gives the loaders a one-statement way out: the text is logged and the false goes straight back
// as the loader's own result. The text is passed as an argument to "%s", so a percent sign in it
// would not be taken for a format.
bool Failed(const char* text)
{
    Utils::Log("%s", text);
    return false;
}

// Reads one whole byte and takes any non-zero value as true, so 1 and 255 mean the same. When the
// chunk has run out, value keeps what the caller put there.
bool ReadByteFlag(ChunkInput& in, bool& value)
{
    std::uint8_t byte = 0;
    if (!in.ReadU8(byte))
        return false;
    value = byte != 0;
    return true;
}

} // namespace

// The order of this list is part of the file format: the savers write a picture's index in it and
// the loaders look the picture up by that index. Other arguments here would make stored indexes
// point at other pictures.
std::vector<Images::InternalImage*> Study::GetStudyPictures()
{
    return GetInternalImageList(false, QString(), true);
}

// Finds the analysis that the chunk being read belongs to. Points, lines, functions and the other
// parts carry no picture position of their own, so they rely on m_cephalometryPictureIndex, left
// by the last analysis head. Null comes back when that index is outside the list or its picture
// has no analysis; the callers then return true, so the chunk is passed over without counting as a
// failure.
Cephalometry::Cephalometry* Study::GetLoadingCephalometry(const char* chunkName)
{
    const std::vector<Images::InternalImage*> pictures = GetStudyPictures();
    Cephalometry::Cephalometry* analysis = nullptr;
    if (m_cephalometryPictureIndex >= 0 && std::size_t(m_cephalometryPictureIndex) < pictures.size())
        analysis = pictures[std::size_t(m_cephalometryPictureIndex)]->GetCephalometry();
    if (!analysis)
        Utils::Log("Study::LoadChunk%s no analysis to add to, chunk skipped", chunkName);
    return analysis;
}

// Writes a head chunk for each analysis of the model, followed at once by the chunks of its parts.
// The head has to come first, because loading it selects the picture that the following parts are
// added to. Within a chunk the fields stand in the order the loaders read them, with later
// additions at the end, so a new field needs a matching read and a new low digit in the id.
bool Study::SaveGeometryCephalometry(std::ostream& out)
{
    // The model being saved is also taken from m_loadingModel, so it must be set before this call;
    // without it nothing is written and the result is still true.
    const Geometry::Geometry* model = m_loadingModel.get();
    if (!model || m_withoutPersonalData)
        return true;
    // Only this model's pictures are walked, but positions are counted in the list of the whole
    // study. If that list is A, B, C and the model owns just C, the head gets 2, not 0.
    const std::vector<Images::InternalImage*> all = GetStudyPictures();
    for (const Images::InternalImage* picture : Geometry::RecordsOf(*model).GetInternalImages()) {
        const Cephalometry::Cephalometry* analysis = picture ? picture->GetCephalometry() : nullptr;
        if (!analysis)
            continue;
        const auto position = std::find(all.begin(), all.end(), picture) - all.begin();
        // Every write is guarded by ok, so after the first failure no further chunk goes to the
        // stream. The loops still run to their end, and the failure is returned once this analysis
        // is done.
        bool ok = true;
        ChunkOutput head;
        head.WriteI32(static_cast<std::int32_t>(position));
        head.WriteText(analysis->GetName());
        head.WriteI32(analysis->GetCurrentPointIndex());
        head.WriteFlagByte(analysis->GetUseR());
        ok = ok && head.WriteChunk(out, StudyChunkIds::kCephalometry);
        for (const CephalometryPoint& point : analysis->GetPoints()) {
            ChunkOutput chunk;
            chunk.WriteI32(point.id);
            chunk.WriteText(point.name);
            chunk.WriteText(point.sign);
            chunk.WriteI32(point.helpPictureId);
            chunk.WriteI32(point.pictureX);
            chunk.WriteI32(point.pictureY);
            chunk.WritePoint(point.position);
            chunk.WriteFlagByte(point.placed);
            // From here the order follows the age of the layout: the two arguments end the oldest
            // one, function and description came next, and colour, argument3 and the tooth flag
            // last. That is why argument3 stands apart from the other two.
            chunk.WriteI32(point.arguments[0]);
            chunk.WriteI32(point.arguments[1]);
            chunk.WriteI32(point.function);
            chunk.WriteText(point.description);
            // No count is written for the colour, so the length of the array is itself part of the
            // layout and must be the same when reading.
            for (int c : point.colour)
                chunk.WriteI32(c);
            chunk.WriteFloat(point.argument3);
            chunk.WriteFlagByte(point.toothPoint);
            ok = ok && chunk.WriteChunk(out, StudyChunkIds::kCephalometryPoint);
        }
        for (const CephalometryLine& line : analysis->GetLines()) {
            ChunkOutput chunk;
            chunk.WriteI32(line.id);
            chunk.WriteText(line.name);
            chunk.WriteText(line.sign);
            chunk.WriteI32(line.firstPointId);
            chunk.WriteI32(line.secondPointId);
            for (int c : line.colour)
                chunk.WriteI32(c);
            // The colour, parallel and both end flags are the part that the loader reads only for
            // ids with a low digit of 1 or more.
            chunk.WriteI32(line.parallel);
            chunk.WriteFlagByte(line.endFirst);
            chunk.WriteFlagByte(line.endSecond);
            ok = ok && chunk.WriteChunk(out, StudyChunkIds::kCephalometryLine);
        }
        for (const CephalometryFunction& function : analysis->GetFunctions()) {
            ChunkOutput chunk;
            chunk.WriteI32(function.id);
            chunk.WriteText(function.name);
            chunk.WriteText(function.sign);
            chunk.WriteI32(function.task);
            chunk.WriteFloat(function.expected);
            chunk.WriteFloat(function.deviation);
            // Only three arguments go before the angle flag. The fourth follows it because it
            // belongs to the later layout; writing all four together would shift the flag for the
            // reader.
            for (int i = 0; i < 3; ++i)
                chunk.WriteI32(function.arguments[i]);
            chunk.WriteFlagByte(function.angle);
            chunk.WriteI32(function.arguments[3]);
            ok = ok && chunk.WriteChunk(out, StudyChunkIds::kCephalometryFunction);
        }
        // Help pictures keep their encoded bytes: encoding them again would lose quality each save.
        for (const std::string& image : analysis->GetHelpPictures()) {
            ChunkOutput chunk;
            chunk.WriteU32(static_cast<std::uint32_t>(image.size()));
            chunk.WriteBytes(image.data(), image.size());
            ok = ok && chunk.WriteChunk(out, StudyChunkIds::kCephalometryImage);
        }
        for (const CephalometryContour& contour : analysis->GetContours()) {
            ChunkOutput chunk;
            // The point count goes first, as the loader needs it to know where the points end and
            // the closing point and matrix begin. Each point takes 20 bytes: two 4-byte numbers
            // and a 12-byte position.
            chunk.WriteU32(static_cast<std::uint32_t>(contour.points.size()));
            for (const Math::GeometryObjectPoint& point : contour.points) {
                chunk.WriteI32(point.elementIndex);
                chunk.WriteI32(point.objectType);
                chunk.WritePoint(point.position);
            }
            chunk.WritePoint(contour.point);
            chunk.WriteMatrix(contour.matrix);
            ok = ok && chunk.WriteChunk(out, StudyChunkIds::kCephalometrySoftTissue);
        }
        for (const CephalometryHelpLine& line : analysis->GetHelpLines()) {
            ChunkOutput chunk;
            for (int end = 0; end < 2; ++end) {
                chunk.WriteFlagByte(line.endSet[end]);
                chunk.WritePoint(line.ends[end]);
            }
            chunk.WriteText(line.name);
            ok = ok && chunk.WriteChunk(out, StudyChunkIds::kCephalometryHelpLine);
        }
        if (!ok)
            return false;
    }
    return true;
}

// Writes the diagnosis texts of the model's analyses into one chunk of their own, each with its
// picture's position, so this chunk does not depend on the last head read. Analyses without a text
// are left out.
bool Study::SaveCephalometryDiagnosisField(std::ostream& out)
{
    const Geometry::Geometry* model = m_loadingModel.get();
    if (!model || m_withoutPersonalData)
        return true;
    const std::vector<Images::InternalImage*> all = GetStudyPictures();
    // Entries are gathered in a separate buffer because their number must stand before them and is
    // known only after the loop. With three analyses of which one has no text, the count is 2.
    ChunkOutput entries;
    std::uint32_t count = 0;
    for (const Images::InternalImage* picture : Geometry::RecordsOf(*model).GetInternalImages()) {
        const Cephalometry::Cephalometry* analysis = picture ? picture->GetCephalometry() : nullptr;
        if (!analysis || analysis->GetDiagnosis().empty())
            continue;
        entries.WriteI32(static_cast<std::int32_t>(std::find(all.begin(), all.end(), picture) - all.begin()));
        entries.WriteText(analysis->GetDiagnosis());
        ++count;
    }
    return StudyChunkEncoding::WriteCountedChunk(out, StudyChunkIds::kCephalometryDiagnosis, count, entries);
}

// Reads an analysis head, hangs a new analysis on its picture and makes that picture the target of
// the part chunks that follow. The pictures must already be loaded, since the position is resolved
// against the list as it is now.
bool Study::LoadChunkCEPHALOMETRY(ChunkInput& in, std::uint32_t id)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    std::int32_t position = 0;
    if (!in.ReadI32(position))
        return Failed("Study::LoadChunkLAB_BRACKET read error(1)");
    Geometry::ParametersFill(*model).Block().xrayIndex = position;
    std::vector<Images::InternalImage*> pictures = GetStudyPictures();
    // The former analysis is dropped before the rest is read, so parts are not added to old ones
    // when a case is read again. If a later read fails, the picture is left without an analysis.
    if (position >= 0 && std::size_t(position) < pictures.size())
        pictures[std::size_t(position)]->SetCephalometry(nullptr);
    // Held locally until all reads have succeeded. If the position matches no picture, it is
    // simply destroyed at the end of the method.
    auto analysis = std::make_unique<Cephalometry::Cephalometry>();
    std::wstring name;
    std::int32_t current = 0;
    if (!in.ReadText(name) || !in.ReadI32(current))
        return Failed("Study::LoadChunkCEPHALOMETRY read error(2)");
    bool useR = false;
    // Id 0x1101 carries this flag and 0x1100 does not; for the latter useR stays false and no byte
    // is consumed.
    if ((id & 0xF) >= 1 && !ReadByteFlag(in, useR))
        return Failed("Study::LoadChunkCEPHALOMETRY read Accept error(3)");
    analysis->SetName(std::move(name));
    analysis->SetCurrentPointIndex(current);
    analysis->SetUseR(useR);
    // A position of -1 names no picture, so the first calibrated one is chosen, else the first of
    // all. With pictures of which only the second is calibrated the result is 1; with none
    // calibrated it is 0. In an empty list 0 fails the range check below.
    if (position == -1) {
        const auto calibrated = std::find_if(pictures.begin(), pictures.end(),
            [](const Images::InternalImage* p) { return p->IsCalibrated(); });
        position
            = calibrated == pictures.end() ? 0 : static_cast<std::int32_t>(calibrated - pictures.begin());
    }
    if (position >= 0 && std::size_t(position) < pictures.size())
        pictures[std::size_t(position)]->SetCephalometry(std::move(analysis));
    // Set even when the position matched no picture. The parts that follow are then skipped
    // instead of being added to the analysis read before.
    m_cephalometryPictureIndex = position;
    return true;
}

// Reads one point and adds it to the selected analysis. The point is appended only after its last
// field, so a chunk that breaks off leaves no half-filled point in the list.
bool Study::LoadChunkCEFALOMETRYPOINT(ChunkInput& in, std::uint32_t id)
{
    if (!m_loadingModel)
        return false;
    Cephalometry::Cephalometry* analysis = GetLoadingCephalometry("CEFALOMETRYPOINT");
    if (!analysis)
        return true;
    // The low four bits of the id tell which fields are present: 0x1200 ends after the two
    // arguments, 0x1201 adds function and description, and 0x1202 adds colour, argument3 and the
    // tooth flag as well. Fields that are absent keep the defaults of CephalometryPoint.
    const unsigned version = id & 0xF;
    CephalometryPoint point;
    if (!in.ReadI32(point.id))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(1)");
    if (!in.ReadText(point.name) || !in.ReadText(point.sign))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(2)");
    if (!in.ReadI32(point.helpPictureId))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(4)");
    if (!in.ReadI32(point.pictureX))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(5)");
    if (!in.ReadI32(point.pictureY))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(6)");
    if (!in.ReadPoint(point.position))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(7)");
    if (!ReadByteFlag(in, point.placed))
        return Failed("Study::LoadChunkLAB_BRACKET read Accept error(1)");
    if (!in.ReadI32(point.arguments[0]) || !in.ReadI32(point.arguments[1]))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(6)");
    if (version >= 1) {
        if (!in.ReadI32(point.function))
            return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(6)");
        if (!in.ReadText(point.description))
            return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(6)");
    }
    if (version >= 2) {
        for (int& c : point.colour)
            if (!in.ReadI32(c))
                return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(8)");
        if (!in.ReadFloat(point.argument3))
            return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(6)");
        if (!ReadByteFlag(in, point.toothPoint))
            return Failed("Study::LoadChunkLAB_BRACKET read Accept error(9)");
    }
    analysis->GetPoints().push_back(std::move(point));
    return true;
}

// Works like the point loader: the line is built locally and appended when complete. The two point
// ids are stored as read, without checking that such points exist, so the order of point and line
// chunks does not matter here.
bool Study::LoadChunkCEPHALOMETRY_LINE(ChunkInput& in, std::uint32_t id)
{
    if (!m_loadingModel)
        return false;
    Cephalometry::Cephalometry* analysis = GetLoadingCephalometry("CEPHALOMETRY_LINE");
    if (!analysis)
        return true;
    CephalometryLine line;
    if (!in.ReadI32(line.id))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(1)");
    if (!in.ReadText(line.name) || !in.ReadText(line.sign))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(2)");
    if (!in.ReadI32(line.firstPointId) || !in.ReadI32(line.secondPointId))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(4)");
    // Id 0x1300 ends after the point ids, which leaves colour, parallel and the end flags at the
    // defaults of CephalometryLine.
    if ((id & 0xF) >= 1) {
        for (int& c : line.colour)
            if (!in.ReadI32(c))
                return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(8)");
        if (!in.ReadI32(line.parallel))
            return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(4)");
        if (!ReadByteFlag(in, line.endFirst) || !ReadByteFlag(in, line.endSecond))
            return Failed("Study::LoadChunkLAB_BRACKET read Accept error(9)");
    }
    analysis->GetLines().push_back(std::move(line));
    return true;
}

bool Study::LoadChunkCEPHALOMETRY_FUNCTION(ChunkInput& in, std::uint32_t id)
{
    if (!m_loadingModel)
        return false;
    Cephalometry::Cephalometry* analysis = GetLoadingCephalometry("CEPHALOMETRY_FUNCTION");
    if (!analysis)
        return true;
    CephalometryFunction function;
    if (!in.ReadI32(function.id))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(1)");
    if (!in.ReadText(function.name) || !in.ReadText(function.sign))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(2)");
    // The order of these reads is the order of the file, and || keeps it: operands are evaluated
    // from left to right and stop at the first failure.
    if (!in.ReadI32(function.task) || !in.ReadFloat(function.expected) || !in.ReadFloat(function.deviation)
        || !in.ReadI32(function.arguments[0]) || !in.ReadI32(function.arguments[1])
        || !in.ReadI32(function.arguments[2]))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(4)");
    if (!ReadByteFlag(in, function.angle))
        return Failed("Study::LoadChunkLAB_BRACKET read Accept error(1)");
    // For 0x1400 the left side is false, so the read is not attempted and the fourth argument
    // keeps its default.
    if ((id & 0xF) >= 1 && !in.ReadI32(function.arguments[3]))
        return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(4)");
    analysis->GetFunctions().push_back(std::move(function));
    return true;
}

// Adds one help picture in its encoded form; decoding serves only as a test. Chunks are appended
// in file order, and a failed picture still takes a slot so that those after it keep their
// positions.
bool Study::LoadChunkCEPHALOMETRY_IMAGE(ChunkInput& in)
{
    if (!m_loadingModel)
        return false;
    Cephalometry::Cephalometry* analysis = GetLoadingCephalometry("CEPHALOMETRY_IMAGE");
    if (!analysis)
        return true;
    std::uint32_t size = 0;
    if (!in.ReadU32(size))
        return Failed("Study::LoadChunkCEPHALOMETRY_IMAGE read error(1)");
    // Checked before the string is created, so that a damaged size, say 4000000000 in a chunk of a
    // few hundred bytes, is refused without allocating that much memory.
    if (size > in.GetRemaining())
        return Failed("Study::LoadChunkCEPHALOMETRY_IMAGE read error (2)");
    // The byte array used for the decoding test refers to this buffer without copying it, so the
    // string must stay alive and unchanged until the test is over.
    std::string data(size, '\0');
    if (!in.ReadBytes(data.data(), size))
        return Failed("Study::LoadChunkCEPHALOMETRY_IMAGE read error (2)");
    // A picture that does not decode keeps its place as an empty one.
    if (QImage::fromData(QByteArray::fromRawData(data.data(), int(data.size()))).isNull())
        data.clear();
    analysis->GetHelpPictures().push_back(std::move(data));
    return true;
}

// Reads one contour. Unlike its neighbours it is given the version already cut from the id, so
// 0x1551 arrives here as 1.
bool Study::LoadChunkCEPHALOMETRY_SOFT_TISUE(ChunkInput& in, unsigned version)
{
    if (!m_loadingModel)
        return false;
    Cephalometry::Cephalometry* analysis = GetLoadingCephalometry("CEPHALOMETRY_SOFT_TISUE");
    if (!analysis)
        return true;
    // The product is formed in 64 bits because it could wrap in 32: a count of 214748365 times 20
    // would become 4 and pass the check. With the check, the loop cannot start on more points than
    // the chunk has bytes for.
    std::uint32_t count = 0;
    // Every point is two numbers and a position.
    if (!in.ReadU32(count) || std::uint64_t(count) * 20 > in.GetRemaining())
        return Failed("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(1)");
    CephalometryContour contour;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The element index and object type are read only to get past them. The loaded point takes
        // just its position from the file and keeps the defaults of GeometryObjectPoint for the
        // rest.
        std::int32_t skipped = 0;
        if (!in.ReadI32(skipped))
            return Failed("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(2)");
        if (!in.ReadI32(skipped))
            return Failed("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(3)");
        Math::GeometryObjectPoint point;
        if (!in.ReadPoint(point.position))
            return Failed("Study::LoadChunkCEFALOMETRYPOINT read error(4)");
        contour.points.push_back(point);
    }
    // Version 0 ends with the points; the closing point and matrix then stay as
    // CephalometryContour sets them.
    if (version >= 1) {
        if (!in.ReadPoint(contour.point))
            return Failed("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(5)");
        if (!in.ReadMatrix(contour.matrix))
            return Failed("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(6)");
    }
    analysis->GetContours().push_back(std::move(contour));
    return true;
}

bool Study::LoadChunkCEPHALOMETRY_HELP_LINE(ChunkInput& in)
{
    if (!m_loadingModel)
        return false;
    Cephalometry::Cephalometry* analysis = GetLoadingCephalometry("CEPHALOMETRY_HELP_LINE");
    if (!analysis)
        return true;
    CephalometryHelpLine line;
    // Each end is stored as its flag followed by its position. The position is present even when
    // the flag is false, so it must be read in both cases to stay in step.
    for (int end = 0; end < 2; ++end) {
        if (!in.ReadFlagByte(line.endSet[end]))
            return Failed("Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(1)");
        if (!in.ReadPoint(line.ends[end]))
            return Failed("Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(2)");
    }
    if (!in.ReadText(line.name))
        return Failed("Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(3)");
    analysis->GetHelpLines().push_back(std::move(line));
    return true;
}

// Hands each stored text to the analysis of the picture at its position. It must run after the
// analysis heads, because it creates no analysis itself, and a head read later would replace the
// one holding the text.
bool Study::LoadCephalometryDiagnosisField(ChunkInput& in)
{
    if (!m_loadingModel)
        return Failed("Study::LoadCephalometryDiagnosisField geometry not found");
    // A chunk without content is accepted as having no diagnoses; otherwise the missing count
    // would be reported as a read error.
    if (in.GetSize() == 0)
        return true;
    // An entry takes at least 8 bytes, 4 for the position and 4 for the length of its text. The
    // 64-bit product matters here too: 536870912 times 8 is 0 in 32 bits.
    std::uint32_t count = 0;
    // Every entry is a picture position and a text's length at least.
    if (!in.ReadU32(count) || std::uint64_t(count) * 8 > in.GetRemaining())
        return Failed("Study::LoadCephalometryDiagnosisField read error(1)");
    const std::vector<Images::InternalImage*> pictures = GetStudyPictures();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t position = 0;
        if (!in.ReadI32(position))
            return Failed("Study::LoadCephalometryDiagnosisField read error(2)");
        std::wstring text;
        if (!in.ReadText(text))
            return Failed("Study::LoadCephalometryDiagnosisField read error(3)");
        // An entry whose picture or analysis is not there is dropped quietly. Its text has been
        // read by then, so the next entry starts at the right place.
        if (position >= 0 && std::size_t(position) < pictures.size())
            if (Cephalometry::Cephalometry* analysis = pictures[std::size_t(position)]->GetCephalometry())
                analysis->SetDiagnosis(std::move(text));
    }
    return true;
}

// Returns 1 for a chunk that was handled, -1 for one whose loader failed, and 0 for an id that is
// not cephalometric, with the input untouched. A part skipped for want of an analysis also gives
// 1.
int Study::DispatchCephalometryChunk(std::uint32_t id, ChunkInput& in)
{
    const auto result = [](bool ok) { return ok ? 1 : -1; };
    // Only known low digits are let through, so 0x1102 would give 0 and not be read as 0x1101. A
    // new layout version has to be added here as well as in its loader.
    if (id == 0x1100 || id == 0x1101)
        return result(LoadChunkCEPHALOMETRY(in, id));
    if (id >= 0x1200 && id <= 0x1202)
        return result(LoadChunkCEFALOMETRYPOINT(in, id));
    if (id == 0x1300 || id == 0x1301)
        return result(LoadChunkCEPHALOMETRY_LINE(in, id));
    if (id == 0x1400 || id == 0x1401)
        return result(LoadChunkCEPHALOMETRY_FUNCTION(in, id));
    if (id == StudyChunkIds::kCephalometryImage)
        return result(LoadChunkCEPHALOMETRY_IMAGE(in));
    if (id == 0x1550 || id == 0x1551)
        return result(LoadChunkCEPHALOMETRY_SOFT_TISUE(in, id & 0xF));
    if (id == StudyChunkIds::kCephalometryHelpLine)
        return result(LoadChunkCEPHALOMETRY_HELP_LINE(in));
    if (id == StudyChunkIds::kCephalometryDiagnosis)
        return result(LoadCephalometryDiagnosisField(in));
    return 0;
}

} // namespace Zelk::Studies
