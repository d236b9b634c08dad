// Per-model pictures, picture planes, attached files, note attachments and notes.
#include "zelk/studies/Study.h"

#include "zelk/geometry/AttachedFile.h"
#include "zelk/images/InternalImage.h"
#include "zelk/notes/NoteAttachment.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/notes/RegionNoteOwner.h"

#include "zelk/geometry/BigImageWithMatrix.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFieldWalk.h"
#include "zelk/studies/StudyModelEntries.h"
#include "zelk/studies/StudyModelRecords.h"
#include "zelk/studies/StudySceneFields.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <QDate>

#include <algorithm>

namespace Zelk::Studies {

using StudyChunkEncoding::ReadFailed;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Stores and restores what a model carries beside its geometry. SaveModelPictureChunks drives the
// saving in a fixed order and stops at the first failure, calling the savers here and others for
// treatment, measurements and cephalometry. Pictures, files and notes go out one per chunk, so
// each load call adds one item to m_loadingModel. For pictures and region notes the low four bits
// of the chunk id are a version that decides which fields are expected. When m_withoutPersonalData
// is set, pictures, files and notes are left out, but the picture planes are still written.
constexpr int kPicturePlanes = 4;

// Each row's value, while the payload goes on.
template <class... Rows, class Io, class Block>
bool KeepWhileMore(Io& io, Block& p)
{
    // The fold runs the rows from left to right and stops at the first failure. A row that finds
    // the payload used up counts as success and leaves its value alone: with 8 bytes, the first
    // two indices are read and the other two stay.
    return ((!io.HasMore() || KeepFields<Rows>(io, p)) && ...);
}

// The picture planes: the picture each of the four shows, then each plane's frame. A shorter payload
// may end after any of them: an index it lacks keeps its value, a frame it lacks repeats the one
// before it (the first, as it was given).
template <class Block, class Io>
bool WalkPicturePlanesChunk(Block& p, Math::Matrix (&frames)[kPicturePlanes], Io& io)
{
    using namespace StudySceneFields;
    if (!KeepWhileMore<PicturePlane1, PicturePlane2, PicturePlane3, PicturePlane4>(io, p))
        return false;
    // Frames carry field numbers 5 to 8, after the four indices. With 16 index bytes and two
    // frames of 128 bytes, planes 0 and 1 are read, then plane 2 copies plane 1 and plane 3 copies
    // plane 2.
    for (int plane = 0; plane < kPicturePlanes; ++plane) {
        if (!io.HasMore()) {
            if (plane > 0)
                frames[plane] = frames[plane - 1];
        } else if (!io.Field(kPicturePlanes + 1 + plane, frames[plane])) {
            return false;
        }
    }
    return true;
}

// Sizes a byte buffer from a count read from the file, refusing counts past the payload's end.
bool ReadCountedBytes(ChunkInput& in, std::uint32_t count, std::string& bytes)
{
    if (count > in.GetRemaining())
        return false;
    // Given its full length first, because ReadBytes writes into existing storage.
    bytes.assign(count, '\0');
    return in.ReadBytes(bytes.data(), count);
}

// Region and consultation notes share this layout. The order has to match LoadChunkREGIONNOTES at
// version 3, which expects all six date and time numbers and the header.
void WriteNote(ChunkOutput& chunk, std::uint8_t key, const Notes::RegionNote& note)
{
    chunk.WriteU8(key);
    chunk.WriteU32(note.colour);
    chunk.WriteText(note.body);
    chunk.WriteFlagByte(note.region);
    chunk.WritePoint(note.position);
    for (int value : { note.year, note.month, note.day, note.hour, note.minute, note.second })
        chunk.WriteI32(value);
    chunk.WriteText(note.header);
}

} // namespace

// Finds the records of a model or creates them on first request. A null model, or one that
// FindHeldModel does not know, gives null, so callers have to test the result.
StudyModelRecords* Study::GetModelRecords(const Geometry::Geometry* model)
{
    if (!model)
        return nullptr;
    if (StudyModelRecords* found = FindModelEntry(m_modelRecords, model))
        return found;
    std::shared_ptr<Geometry::Geometry> held = FindHeldModel(model);
    if (!held)
        return nullptr;
    m_modelRecords.emplace_back(held, std::make_shared<StudyModelRecords>());
    // Points at the shared records object and not at the list entry, so it stays valid when the
    // list grows and moves its entries.
    return m_modelRecords.back().second.get();
}

// A failure part of the way leaves the chunks already written in the stream. No model means
// nothing to write, which is a success.
bool Study::SaveModelPictureChunks(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    if (!SaveModelTreatmentChunks(out) || !SaveChunkMacroPrograms(out) || !SaveChunkToothMeasurements(out)
        || !SaveChunkPARIndex(out))
        return false;
    if (!SaveGeometryImages(out) || !SaveGeometryCephalometry(out))
        return false;
    // Gathered into a local array because the walk takes all four frames together, the same way
    // for saving and loading.
    Math::Matrix frames[kPicturePlanes];
    for (int plane = 0; plane < kPicturePlanes; ++plane)
        frames[plane] = DisplayOf(*model).GetSliceFrame(plane).GetMatrix();
    const Geometry::GeometryParameters& p = ParametersOf(*model).GetParameters();
    // Runs the same walk as LoadChunkGEOMETRY_PICTURES, so field order and numbers are defined in
    // one place for both directions.
    if (!WriteWalkedChunk(out, StudyChunkIds::kGeometryPictures,
            [&](auto& io) { return WalkPicturePlanesChunk(p, frames, io); }))
        return false;
    if (!SaveGeometryAttachedFiles(out) || !SaveGeometryAttachementFiles(out))
        return false;
    // Notes are the patient's record: a stripped save leaves them out.
    if (m_withoutPersonalData)
        return SaveCephalometryDiagnosisField(out);
    // One chunk per note; the map key goes first in the payload, since the loader needs it to add
    // the note under the same key.
    for (const auto& entry : RecordsOf(*model).GetRegionNotes()) {
        ChunkOutput chunk;
        WriteNote(chunk, entry.first, *entry.second);
        if (!chunk.WriteChunk(out, StudyChunkIds::kRegionNotes))
            return false;
    }
    for (const auto& entry : RecordsOf(*model).GetConsultationNotes()) {
        ChunkOutput chunk;
        WriteNote(chunk, entry.first, *entry.second);
        if (!chunk.WriteChunk(out, StudyChunkIds::kConsultationNotes))
            return false;
    }
    // The stripped path above ends with this same call, so the diagnosis field saver runs in both
    // kinds of save.
    return SaveCephalometryDiagnosisField(out);
}

bool Study::SaveGeometryImages(std::ostream& out)
{
    const Geometry::Geometry* model = m_loadingModel.get();
    if (!model || m_withoutPersonalData)
        return true;
    for (const Images::InternalImage* picture : RecordsOf(*model).GetInternalImages()) {
        if (!picture)
            continue;
        // Writes the full set of fields that the loader expects from version 4 on: both texts,
        // number, size, bytes, three flags and the date. The flags come after the picture bytes,
        // so the size has to be exact for them to be found.
        ChunkOutput chunk;
        chunk.WriteText(picture->GetName());
        chunk.WriteText(picture->GetDescription());
        chunk.WriteI32(picture->GetNumber());
        chunk.WriteU32(static_cast<std::uint32_t>(picture->GetData().size()));
        chunk.WriteBytes(picture->GetData().data(), picture->GetData().size());
        chunk.WriteFlagByte(picture->IsCalibrated());
        chunk.WriteFlagByte(picture->IsCephalogram());
        chunk.WriteFlagByte(picture->IsNoseDirectionRight());
        int day = 0, month = 0, year = 0;
        picture->GetDate(day, month, year);
        // A date that does not exist is stored as three zeros, so 31 February 2020 becomes 0, 0, 0
        // instead of being written as it stands.
        if (!QDate(year, month, day).isValid())
            day = month = year = 0;
        chunk.WriteI32(day);
        chunk.WriteI32(month);
        chunk.WriteI32(year);
        if (!chunk.WriteChunk(out, StudyChunkIds::kInternalImage)) {
            Utils::Log("Study::SaveGeometryImages error(1)");
            return false;
        }
    }
    return true;
}

bool Study::SaveGeometryAttachedFiles(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    // Attached files may carry patient documents: a stripped save leaves them out.
    if (!model || m_withoutPersonalData)
        return true;
    for (const Geometry::AttachedFile& file : RecordsOf(*model).GetAttachedFiles()) {
        // The inversion is done on a copy, so the model's own data stays usable after a save. The
        // loader calls InvertData once more to get the content back, which relies on the call
        // undoing itself.
        Geometry::AttachedFile stored = file;
        stored.InvertData();
        ChunkOutput chunk;
        chunk.WriteText(stored.name);
        chunk.WriteU32(static_cast<std::uint32_t>(stored.data.size()));
        chunk.WriteBytes(stored.data.data(), stored.data.size());
        if (!chunk.WriteChunk(out, StudyChunkIds::kAttachedFiles)) {
            Utils::Log("Study::SaveGeometryAttachedFiles error(1)");
            return false;
        }
    }
    return true;
}

// Unlike the attached files above, these bytes are written without inversion, and the loader takes
// them as they are. Changing one side alone would make stored attachments unreadable.
bool Study::SaveGeometryAttachementFiles(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model || m_withoutPersonalData)
        return true;
    for (const Notes::NoteAttachment& attachment : RecordsOf(*model).GetNoteAttachments()) {
        ChunkOutput chunk;
        chunk.WriteText(attachment.fileName);
        chunk.WriteText(attachment.extension);
        chunk.WriteU32(static_cast<std::uint32_t>(attachment.data.size()));
        chunk.WriteBytes(attachment.data.data(), attachment.data.size());
        if (!chunk.WriteChunk(out, StudyChunkIds::kGeometryAttachementFiles)) {
            Utils::Log("Study::SaveGeometryAttachementFiles error(1)");
            return false;
        }
    }
    return true;
}

// The version in the id adds fields step by step: the number from 1, the calibration and
// cephalogram flags from 2, the nose direction from 3, the date from 4. A version 2 payload
// therefore ends after two flags, and the nose direction keeps its default.
bool Study::LoadChunkINTERNALIMAGE(ChunkInput& in, std::uint32_t id)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    const unsigned version = id & 0xF;
    const char* reader = "LoadChunkINTERNALIMAGE";
    // Guards each optional read: a payload that ends between two fields is accepted and the rest
    // keep their defaults, while one that ends inside a field is an error.
    const auto more = [&in] { return in.GetRemaining() > 0; };
    std::wstring name;
    std::wstring description;
    if (more() && !in.ReadText(name))
        return ReadFailed(reader, 1);
    if (more() && !in.ReadText(description))
        return ReadFailed(reader, 2);
    // Stays -1 for version 0, which stores no number.
    std::int32_t number = -1;
    if (version >= 1 && more() && !in.ReadI32(number))
        return ReadFailed(reader, 3);
    std::uint32_t size = 0;
    if (more() && !in.ReadU32(size))
        return ReadFailed(reader, 4);
    // Checked before Allocate, so a damaged size cannot ask for more memory than the payload has
    // bytes.
    if (size > in.GetRemaining())
        return ReadFailed(reader, 5);
    auto picture = std::make_unique<Images::InternalImage>(-1);
    if (!picture->Allocate(size, std::move(name), std::move(description))) {
        Utils::Log("Study::LoadChunkINTERNALIMAGE memory error (2)");
        return false;
    }
    if (!in.ReadBytes(picture->GetData().data(), size))
        return ReadFailed(reader, 5);
    // The stored bytes stay as they are: decoding and encoding again would lose quality on every
    // save. The stored number stays too, so panes that name a picture keep showing it.
    picture->SetNumber(number);
    // Defaults for payloads without these bytes: not calibrated, not a cephalogram, nose to the
    // right.
    std::uint8_t calibrated = 0, cephalogram = 0, noseRight = 1;
    if (version >= 2 && more() && !in.ReadU8(calibrated))
        return ReadFailed(reader, 6);
    if (version >= 2 && more() && !in.ReadU8(cephalogram))
        return ReadFailed(reader, 7);
    if (version >= 3 && more() && !in.ReadU8(noseRight))
        return ReadFailed(reader, 8);
    picture->SetCalibrated(calibrated != 0);
    picture->SetCephalogram(cephalogram != 0);
    // Only 1 means right, whereas the two flags above accept any value but 0. A stored 2 would set
    // those and clear this one.
    picture->SetNoseDirectionRight(noseRight == 1);
    if (version >= 4) {
        std::int32_t date[3] = { 0, 0, 0 }; // day, month, year
        // A part the payload lacks stays 0; failures are reported as 9 for the day, 10 for the
        // month and 11 for the year.
        for (int i = 0; i < 3; ++i)
            if (more() && !in.ReadI32(date[i]))
                return ReadFailed(reader, 9 + i);
        picture->SetDate(date[0], date[1], date[2], true);
    } else {
        // Versions below 4 store no date, so the picture gets today's, passed with false where a
        // date from the chunk is passed with true.
        const QDate today = QDate::currentDate();
        picture->SetDate(today.day(), today.month(), today.year(), false);
    }
    // The unique_ptr owns the picture up to here, so every failed return above destroys it;
    // release gives it up to the model's records.
    RecordsOf(*model).InsertInternalImage(picture.release(), -1);
    return true;
}

bool Study::LoadChunkGEOMETRY_PICTURES(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    Math::Matrix frames[kPicturePlanes];
    bool read = false;
    {
        // Both helpers end with this inner block, before any frame is set on the display; only the
        // result and the frames are needed after it.
        Geometry::ParametersFill fill(*model);
        FieldWalkReader reader(in, "Study::LoadChunkGEOMETRY_PICTURES read error");
        read = WalkPicturePlanesChunk(fill.Block(), frames, reader);
    }
    // After a failed read, the planes whose frames the payload held whole take them.
    constexpr std::size_t kIndexBytes = 4 * kPicturePlanes;
    constexpr std::size_t kFrameBytes = 16 * 8;
    // A failed read of 204 bytes gives (204 - 16) / 128 = 1, so only plane 0 takes its frame. Up
    // to 16 bytes the answer is 0, and testing that first keeps the unsigned subtraction from
    // wrapping. A successful read sets all four, including the repeated frames.
    const std::size_t size = in.GetSize();
    const std::size_t taken
        = read ? kPicturePlanes : size > kIndexBytes ? (size - kIndexBytes) / kFrameBytes : 0;
    for (std::size_t plane = 0; plane < taken; ++plane)
        DisplayOf(*model).GetSliceFrame(int(plane)).SetMatrix(frames[plane]);
    return read;
}

bool Study::LoadChunkATTACHEDFILES(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    Geometry::AttachedFile file;
    if (!in.ReadText(file.name))
        return ReadFailed("LoadChunkATTACHEDFILES", 1);
    std::uint32_t size = 0;
    if (!in.ReadU32(size))
        return ReadFailed("LoadChunkATTACHEDFILES", 2);
    if (!ReadCountedBytes(in, size, file.data)) {
        Utils::Log("Study::LoadChunkATTACHEDFILES read error (4)");
        return false;
    }
    // Undoes the inversion made by SaveGeometryAttachedFiles, so the model holds the plain
    // content.
    file.InvertData();
    Utils::Log("Found file: %ls", file.name.c_str());
    // Added only when name and data are complete; a failed read leaves the model's list unchanged.
    RecordsOf(*model).GetAttachedFiles().push_back(std::move(file));
    return true;
}

bool Study::LoadChunkGeometryAttachementFiles(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    // Filled locally and moved into the model at the end, so no half-read attachment is ever
    // listed.
    Notes::NoteAttachment attachment;
    std::uint32_t size = 0;
    if (!in.ReadText(attachment.fileName))
        return ReadFailed("LoadChunkGeometryAttachementFiles", 1);
    if (!in.ReadText(attachment.extension))
        return ReadFailed("LoadChunkGeometryAttachementFiles", 2);
    if (!in.ReadU32(size))
        return ReadFailed("LoadChunkGeometryAttachementFiles", 3);
    if (!ReadCountedBytes(in, size, attachment.data))
        return ReadFailed("LoadChunkGeometryAttachementFiles", 4);
    RecordsOf(*model).GetNoteAttachments().push_back(std::move(attachment));
    return true;
}

// Reads both kinds of note. Consultation notes are taken as version 3 whatever their id's low bits
// say; region notes take the version from the id. Version 0 ends after the position, 1 adds the
// date, 2 the time and 3 the header.
bool Study::LoadChunkREGIONNOTES(ChunkInput& in, std::uint32_t id)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    const bool consultation = id == StudyChunkIds::kConsultationNotes;
    const unsigned version = consultation ? 3 : id & 0xF;
    const char* reader = "LoadChunkREGIONNOTES";
    Notes::RegionNote note;
    // Fills in for what older versions lack: a version 1 note gets its stored date with the
    // present time, a version 0 note the present date and time.
    const QDateTime now = QDateTime::currentDateTime();
    note.year = now.date().year();
    note.month = now.date().month();
    note.day = now.date().day();
    note.hour = now.time().hour();
    note.minute = now.time().minute();
    note.second = now.time().second();
    std::uint8_t key = 0;
    if (!in.ReadU8(key))
        return ReadFailed(reader, 1);
    if (!in.ReadU32(note.colour))
        return ReadFailed(reader, 3);
    if (!in.ReadText(note.body))
        return ReadFailed(reader, 4);
    if (!in.ReadFlagByte(note.region))
        return ReadFailed(reader, 5);
    if (!in.ReadPoint(note.position))
        return ReadFailed(reader, 6);
    // The note joins the model here, before its date and header are read. A failure further down
    // returns false but leaves the note in place with what was read so far.
    Notes::RegionNote& stored = *(consultation ? RecordsOf(*model).AddConsultationNote(key) : RecordsOf(*model).AddRegionNote(key));
    // The scene's note keeps its scene as owner.
    Notes::RegionNoteOwner* const owner = stored.owner;
    // Copies every member, including the local note's owner, so the pointer saved above has to be
    // put back straight after.
    stored = note;
    stored.owner = owner;
    // Listed in file order, so a shorter version simply stops early: 3 entries cover the date, 6
    // the date and time. Failures give codes 7 to 12 by position.
    int* const fields[6]
        = { &stored.year, &stored.month, &stored.day, &stored.hour, &stored.minute, &stored.second };
    const unsigned fieldCount = version >= 2 ? 6 : version >= 1 ? 3 : 0;
    for (unsigned i = 0; i < fieldCount; ++i) {
        std::int32_t value = 0;
        if (!in.ReadI32(value))
            return ReadFailed(reader, int(7 + i));
        *fields[i] = value;
    }
    if (version >= 3 && !in.ReadText(stored.header))
        return ReadFailed(reader, 13);
    return true;
}

} // namespace Zelk::Studies
