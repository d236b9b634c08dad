/*
 * Holds the patient data that goes with a scene, such as notes, pictures, attached files and the
 * IPA value, in one record object that is created on first use. The accessors go through
 * GetPatientRecords, the const ones included. Each note is given a pointer to that object, through
 * which changes of a note reach the scene and a note can measure and draw its text. The rest adds
 * and clears notes and lets their labels be hit and dragged.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryPatientRecords.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Point.h"

#include <QFont>
#include <QGuiApplication>

namespace Zelk::Geometry {

Geometry::PatientRecords::~PatientRecords()
{
    // The pictures are held by plain pointers that this object owns.
    for (Images::InternalImage* picture : pictures)
        delete picture;
}

void Geometry::PatientRecords::OnRegionNoteChanged()
{
    // Changed content also invalidates the objects, a step that a mere move of the label skips.
    scene.InvalidateObjects(true);
    scene.NotifyModified();
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

void Geometry::PatientRecords::OnRegionNoteMoved()
{
    scene.NotifyModified();
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

int Geometry::PatientRecords::GetNoteTextWidth(const std::wstring& text)
{
    return scene.GetTextWidth(text);
}

void Geometry::PatientRecords::DrawNoteText(int x, int y, const std::wstring& text)
{
    // Qt returns -1 as the point size of a font that was set in pixels; 9 is used then.
    const float size = static_cast<float>(QGuiApplication::font().pointSizeF());
    scene.DrawTextAtPixel(x, y, text, 0xFFFFFF, size > 0.0f ? size : 9.0f);
}

Geometry::PatientRecords& Geometry::GetPatientRecords() const
{
    // Created even from const accessors, hence the cast; a mere query such as HasIpaValue can be
    // what creates the object.
    if (!m_patientRecords)
        m_patientRecords = { new PatientRecords(const_cast<Geometry&>(*this)),
            [](PatientRecords* records) { delete records; } };
    return *m_patientRecords;
}

Geometry::RegionNoteMap& Geometry::GetRegionNotes()
{
    return GetPatientRecords().regionNotes;
}
const Geometry::RegionNoteMap& Geometry::GetRegionNotes() const
{
    return GetPatientRecords().regionNotes;
}
Geometry::RegionNoteMap& Geometry::GetConsultationNotes()
{
    return GetPatientRecords().consultationNotes;
}
const Geometry::RegionNoteMap& Geometry::GetConsultationNotes() const
{
    return GetPatientRecords().consultationNotes;
}
std::vector<AttachedFile>& Geometry::GetAttachedFiles()
{
    return GetPatientRecords().attachedFiles;
}
std::vector<Notes::NoteAttachment>& Geometry::GetNoteAttachments()
{
    return GetPatientRecords().noteAttachments;
}
bool Geometry::HasIpaValue() const
{
    return GetPatientRecords().hasIpa;
}
std::uint32_t Geometry::GetIpaValue() const
{
    return GetPatientRecords().ipa;
}

void Geometry::SetIpaValue(std::uint32_t value)
{
    PatientRecords& records = GetPatientRecords();
    // The flag tells a stored 0 from no value at all.
    records.hasIpa = true;
    records.ipa = value;
}

bool Geometry::GetFreeRegionNumber(std::uint8_t& number) const
{
    const RegionNoteMap& notes = GetRegionNotes();
    // The lowest gap is used: with 0, 1 and 3 taken the result is 2. 255 is never handed out. If
    // all are taken, number becomes 0, which is then in use, so the caller must look at the return
    // value.
    for (int candidate = 0; candidate <= 254; ++candidate)
        if (!notes.count(static_cast<std::uint8_t>(candidate))) {
            number = static_cast<std::uint8_t>(candidate);
            return true;
        }
    number = 0;
    return false;
}

Notes::RegionNote* Geometry::AddRegionNote(std::uint8_t number)
{
    PatientRecords& records = GetPatientRecords();
    auto& slot = records.regionNotes[number];
    // A note already stored under this number is destroyed here, and pointers to it become
    // invalid. The map owns the new note; the caller gets only a plain pointer.
    slot = std::make_unique<Notes::RegionNote>(&records);
    return slot.get();
}

Notes::RegionNote* Geometry::AddConsultationNote(std::uint8_t number)
{
    PatientRecords& records = GetPatientRecords();
    auto& slot = records.consultationNotes[number];
    slot = std::make_unique<Notes::RegionNote>(&records);
    return slot.get();
}

void Geometry::DeleteRegionNotes()
{
    GetPatientRecords().regionNotes.clear();
}

void Geometry::PaintRegionNotes(int width, int height)
{
    if (!IsToolOn(SceneTool::NoteRegions))
        return;
    for (auto& entry : GetRegionNotes())
        entry.second->Draw(width, height);
}

void Geometry::ClearPatientRecords()
{
    PatientRecords& records = GetPatientRecords();
    for (Images::InternalImage* picture : records.pictures) {
        // Tracings shown beside the current one go with their picture.
        const Cephalometry::Cephalometry* tracing = picture->GetCephalometry();
        // Both tracing pointers must be reset before the picture that holds the tracing is
        // deleted, or they would point to freed memory.
        if (tracing && tracing == m_cephalometryRecord)
            SetCephalometryRecordPointer(nullptr);
        if (tracing && tracing == m_secondTracing)
            m_secondTracing = nullptr;
        delete picture;
    }
    // The vector still holds the deleted pointers at this point; left in place, they would be
    // deleted again by the destructor.
    records.pictures.clear();
    // Consultation notes belong to the patient's visits, not to the model content: they stay.
    records.regionNotes.clear();
    records.attachedFiles.clear();
    records.noteAttachments.clear();
}

bool Geometry::CheckRegionNoteHandles(float x, float y, int width, int height, bool testOnly)
{
    if (!IsToolOn(SceneTool::NoteRegions))
        return false;
    RegionNoteMap& notes = GetRegionNotes();
    // The last note is drawn on top, so it is tested first.
    int position = static_cast<int>(notes.size());
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
        // Counts down before the hit test, so that skipped notes count too: of three notes the
        // first one tested has index 2. MoveRegionNoteLabel finds the note again by this index.
        --position;
        if (!it->second->HitTest(x, y, width, height))
            continue;
        // A mere test leaves the current handle untouched.
        if (!testOnly) {
            m_handle.kind = RegionNoteLabelHandle;
            m_handle.index = position;
            m_handle.axis = 0;
        }
        return true;
    }
    return false;
}

void Geometry::MoveRegionNoteLabel(const Math::Point& from, const Math::Point& to, bool firstMove)
{
    RegionNoteMap& notes = GetRegionNotes();
    // The index was stored at the hit; notes may have been removed since then.
    if (m_handle.index < 0 || m_handle.index >= static_cast<int>(notes.size()))
        return;
    auto it = notes.begin();
    std::advance(it, m_handle.index);
    Notes::RegionNote& note = *it->second;
    // The difference is added to the position the previous move left, so from has to be the last
    // pointer position and not the start of the drag.
    Math::Point p = note.position + (to - from);
    p.z = 0.0f;
    // Only the first move of a drag is recorded, so undo goes back to where the label was before
    // the drag.
    if (firstMove)
        note.SetPosition(p);
    else
        note.SetPositionUnrecorded(p);
}

} // namespace Zelk::Geometry
