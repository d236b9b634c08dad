/*
 * Creates numbered notes and paints mesh faces with the number of the current region note. Both
 * Add functions run through AddNote, which picks a free number and a colour first and then makes
 * its changes to the scene inside one ParameterChange. The brush reads the current region from the
 * scene's parameters at each dab. The dabs of a stroke gather in one history set until
 * FinishStroke hands it to the history manager or AbandonStroke drops it.
 */
#include "zelk/geometry/RegionNoteBrush.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandFaceFlags.h"
#include "zelk/geometry/HistoryCommandNoteEntry.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/utils/GetNextObjectColor.h"

namespace Zelk::Geometry {

namespace {
constexpr std::uint8_t kNoNumber = 255;
constexpr float kBrushRadius = 1.5f;

// Takes the lowest gap, not the number after the largest: with 0, 1 and 3 taken it gives 2. found
// is reported apart from the number because 0 is a valid one.
std::uint8_t GetFreeNumber(const Geometry::RegionNoteMap& map, bool& found)
{
    for (int n = 0; n < kNoNumber; ++n)
        if (map.find(static_cast<std::uint8_t>(n)) == map.end()) {
            found = true;
            return static_cast<std::uint8_t>(n);
        }
    found = false;
    return 0;
}

std::uint32_t DefaultColour(const Geometry& scene)
{
    const Geometry::RegionNoteMap& regions = scene.GetRegionNotes();
    // The last entry has the largest number and need not be the newest: when a new note has filled
    // gap 2 below 3, the colour still comes from 3.
    if (!regions.empty() && regions.rbegin()->second) {
        // The last note's colour at full opacity.
        Color colour;
        colour.SetFromRGBA(regions.rbegin()->second->colour);
        colour.a = 1.0f;
        return static_cast<std::uint32_t>(colour.GetRGBA());
    }
    std::wstring name;
    Color colour;
    colour.SetFromRGB(Utils::GetNextObjectColor(name));
    colour.a = 1.0f;
    return static_cast<std::uint32_t>(colour.GetRGBA());
}

std::optional<std::uint8_t> AddNote(Geometry& scene, bool consultation, const std::wstring& header,
    const std::wstring& body, int year, int month, int day, bool useColour, const Color& colour)
{
    Geometry::RegionNoteMap& map = consultation ? scene.GetConsultationNotes() : scene.GetRegionNotes();
    bool found = false;
    const std::uint8_t number = GetFreeNumber(map, found);
    // Returning before the ParameterChange exists leaves a full map without an undo step.
    if (!found)
        return std::nullopt;
    // Taken before the note joins its map: an empty region map still gives the next cycle colour.
    const std::uint32_t packed = useColour ? static_cast<std::uint32_t>(colour.GetRGBA()) : DefaultColour(scene);
    ParameterChange change(scene, nullptr, kEdit);
    // The picked-point state goes as the scene's clearing leaves it, inside this step.
    scene.SetToolObjectType(scene.GetParameters().selectedObjectType);
    scene.SwitchPickTool(PickTool::ConsultationNoteRegion);
    Notes::RegionNote* note = consultation ? scene.AddConsultationNote(number) : scene.AddRegionNote(number);
    note->colour = packed;
    note->body = body;
    note->header = header;
    note->year = year;
    note->month = month;
    note->day = day;
    if (consultation)
        scene.SetCurrentConsultationNote(number);
    else
        scene.SetCurrentRegionNote(number);
    change.Set()->AddCommand(new HistoryCommandNoteEntry(change.Set(), HistoryCommandNoteEntry::Present, &scene,
        note, number, consultation ? HistoryCommandNoteEntry::ConsultationNotes : HistoryCommandNoteEntry::RegionNotes));
    return number;
}

} // namespace

std::optional<std::uint8_t> AddRegionNote(Geometry& scene, const std::wstring& header, const std::wstring& body,
    int year, int month, int day, bool useColour, const Color& colour)
{
    return AddNote(scene, false, header, body, year, month, day, useColour, colour);
}

std::optional<std::uint8_t> AddConsultationNote(Geometry& scene, const std::wstring& header,
    const std::wstring& body, int year, int month, int day, bool useColour, const Color& colour)
{
    return AddNote(scene, true, header, body, year, month, day, useColour, colour);
}

void SetCurrentRegionNote(Geometry& scene, int region)
{
    ParameterChange change(scene, nullptr, kEdit);
    // The picked-point state goes as the scene's clearing leaves it, inside this step.
    scene.SetToolObjectType(scene.GetParameters().selectedObjectType);
    scene.SwitchPickTool(PickTool::ConsultationNoteRegion);
    scene.SetCurrentRegionNote(static_cast<std::uint8_t>(region));
}

RegionNoteBrush::RegionNoteBrush(Geometry& scene) : m_scene(scene) { }

RegionNoteBrush::~RegionNoteBrush()
{
    // A brush destroyed in mid-stroke still records its paint, since the faces have already
    // changed. After AbandonStroke no stroke is open and this does nothing.
    FinishStroke();
}

bool RegionNoteBrush::AddRegionNotePoint(const Math::GeometryObjectPoint& point)
{
    const std::uint8_t region = m_scene.GetParameters().currentRegionNote;
    const auto& notes = m_scene.GetRegionNotes();
    const auto note = notes.find(region);
    // A number without a note may be painted; a hidden note may not.
    if (note != notes.end() && note->second && !note->second->region)
        return false;
    GeometryObject* object = m_scene.GetGeometryObjectOfType(point.objectType);
    if (!object)
        return false;
    // Opened only past both refusals, so a refused first dab leaves no stroke open.
    if (!m_stroke)
        m_stroke = std::make_unique<History::HistorySet>();
    // The reference points into the map, where a first visit inserts null; assigning through it
    // lets later dabs on this object reuse the command.
    HistoryCommandFaceFlags*& command = m_commands[object];
    if (!command) {
        command = new HistoryCommandFaceFlags(m_stroke.get(), &m_scene, object);
        m_stroke->AddCommand(command);
    }
    const RenderableVertex* vertices = object->GetVertices();
    RenderableFace* faces = object->GetFaces();
    // Squared to spare a root per corner: 1.5 gives 2.25, so a corner offset by (1, 1, 0) is near
    // at 2, and one exactly 1.5 away is not. Positions are compared untransformed, so the point
    // has to be in the object's vertex space.
    const float reach = kBrushRadius * kBrushRadius;
    for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
        RenderableFace& face = faces[f];
        bool near = false;
        for (std::uint32_t c : face.indices)
            near = near || vertices[c].position.SquaredDistance(point.position) < reach;
        if (!near)
            continue;
        // Dabs overlap, and this keeps faces already painted with the region from being recorded
        // again. A face of another region goes on and is repainted.
        if ((face.flags & RenderableFace::InRegion) && face.regionId == region)
            continue;
        // Comes before the two writes, while the face still has its flags and number from before
        // the dab.
        command->AddFaceFlags(f);
        face.flags |= RenderableFace::InRegion;
        face.regionId = region;
    }
    object->SetHighlightDirty(true);
    object->SetBuffersDirty(true);
    m_scene.NotifyRepaint();
    return true;
}

void RegionNoteBrush::FinishStroke()
{
    // The set owns these commands, so the pointers are dropped before it is given away. With
    // m_stroke empty after release, a second call adds nothing.
    m_commands.clear();
    if (m_stroke)
        History::HistoryManager::Instance().AddHistorySet(m_stroke.release());
}

void RegionNoteBrush::AbandonStroke()
{
    m_commands.clear();
    m_stroke.reset();
}

} // namespace Zelk::Geometry
