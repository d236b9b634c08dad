/*
 * Keeps each face's Selected bit and the lists of changed faces in step, and turns those lists
 * into undo steps. Painting gathers changes over many calls until the stroke is committed, while
 * clearing and inverting record at once. Recording has to come before the reset, because the reset
 * empties the lists that the undo command reaches through this object.
 */
#include "zelk/geometry/Selection.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandSelection.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GeometryObjectPoint.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Zelk::Geometry {

namespace {

// The scene's pick tool while the brush paints.

} // namespace

Selection::Selection(Geometry* scene)
    : m_scene(scene)
{
}

Selection::~Selection() = default;

std::vector<GeometryObject*> Selection::GetSceneObjects() const
{
    std::vector<GeometryObject*> objects;
    if (!m_scene)
        return objects;
    for (Moveable* item : m_scene->GetObjects()) {
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            objects.push_back(object);
    }
    return objects;
}

// Compares addresses without reading object, so a pointer kept in a change list can be asked about
// after its object has left the scene.
bool Selection::IsInScene(const GeometryObject* object) const
{
    if (!m_scene)
        return false;
    const auto& items = m_scene->GetObjects();
    return std::any_of(items.begin(), items.end(),
        [object](const Moveable* item) { return dynamic_cast<const GeometryObject*>(item) == object; });
}

std::vector<GeometryObject*> Selection::GetChangedObjects() const
{
    std::vector<GeometryObject*> objects;
    for (const auto* changes : { &m_state.newlySelected, &m_state.newlyDeselected })
        for (const auto& entry : *changes)
            objects.push_back(entry.first);
    return objects;
}

void Selection::InvalidateObjects(const std::vector<GeometryObject*>& objects, bool colourOnly)
{
    if (!m_scene)
        return;
    for (GeometryObject* object : objects) {
        if (!IsInScene(object))
            continue;
        if (colourOnly)
            object->SetHighlightDirty(true);
        else
            object->SetBuffersDirty(true);
    }
    m_scene->NotifyRepaint();
}

// Expects a face whose bit differs from select: the index is listed without a check, so a face
// already in that state would be recorded as changed. The callers test the bit first.
void Selection::Toggle(GeometryObject* object, std::uint32_t face, bool select)
{
    RenderableFace& record = object->GetFaces()[face];
    if (select) {
        record.flags |= RenderableFace::Selected;
        m_state.newlySelected[object].push_back(face);
    } else {
        record.flags &= static_cast<std::uint8_t>(~RenderableFace::Selected);
        m_state.newlyDeselected[object].push_back(face);
    }
}

void Selection::Start()
{
    SwitchBrush(true);
}

void Selection::Stop()
{
    SwitchBrush(false);
    // Clear has already emptied the lists, so this marks no object. It is called for its repaint
    // and component notice, which now come after the parameter change has ended and painting reads
    // as off.
    ResetChanges();
}

void Selection::SwitchBrush(bool on)
{
    // One undo step with the brush's tool. A stop is told by the reset of the changes that follows
    // it, which refreshes the objects and the tabs.
    std::optional<ParameterChange> change;
    auto own = m_scene ? nullptr : std::make_unique<History::HistorySet>();
    if (m_scene)
        change.emplace(*m_scene, nullptr, on ? kWorkingState : kUndo | kCallerNotifies);
    History::HistorySet* set = change ? change->Set() : own.get();
    // Both branches run while active still has its old value; stopping deselects and records
    // through Clear.
    if (on)
        RecordChanges(set);
    else
        Clear(set);
    m_state.active = on;
    if (m_scene)
        m_scene->SwitchPickTool(on ? PickTool::BrushSelection : PickTool::None);
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
}

void Selection::Clear(History::HistorySet* set)
{
    for (GeometryObject* object : GetSceneObjects()) {
        const RenderableFace* faces = object->GetFaces();
        for (std::uint32_t f = 0; f < object->GetFaceCount(); ++f) {
            if (faces[f].flags & RenderableFace::Selected)
                Toggle(object, f, false);
        }
    }
    RecordChanges(set);
    ResetChanges();
}

void Selection::Invert()
{
    for (GeometryObject* object : GetSceneObjects()) {
        const RenderableFace* faces = object->GetFaces();
        // The bit is read before Toggle flips it, so each face lands in exactly one of the two
        // lists.
        for (std::uint32_t f = 0; f < object->GetFaceCount(); ++f)
            Toggle(object, f, !(faces[f].flags & RenderableFace::Selected));
    }
    RecordChanges(nullptr);
    ResetChanges();
}

bool Selection::PaintAt(const Math::GeometryObjectPoint& point, bool colourOnly)
{
    if (!m_state.active || !m_scene)
        return false;
    GeometryObject* object = m_scene->GetGeometryObjectOfType(point.objectType);
    if (!object)
        return false;
    const float radius = m_state.brushRadius;
    const RenderableVertex* vertices = object->GetVertices();
    const RenderableFace* faces = object->GetFaces();
    const unsigned vertexCount = object->GetVertexCount();
    bool changed = false;
    for (std::uint32_t f = 0; f < object->GetFaceCount(); ++f) {
        // Faces already selected are passed over, so a stroke that crosses a face twice lists it
        // once.
        if (faces[f].flags & RenderableFace::Selected)
            continue;
        bool hit = false;
        for (std::uint32_t c : faces[f].indices) {
            // One corner is enough and the limit is exclusive: with radius 1.5 a corner 1.4 away
            // hits, one exactly 1.5 away does not. Corner indices past the vertex count are
            // skipped.
            if (c < vertexCount
                && static_cast<float>(Math::Vector(point.position - vertices[c].position).Length()) < radius) {
                hit = true;
                break;
            }
        }
        if (hit) {
            Toggle(object, f, true);
            changed = true;
        }
    }
    // Only the painted object needs new render data.
    if (changed)
        InvalidateObjects({ object }, colourOnly);
    // True also when no face was close enough: the result tells that the brush applied to an
    // object, not that the selection grew.
    return true;
}

void Selection::CommitStroke()
{
    RecordChanges(nullptr);
    ResetChanges();
}

void Selection::RecordChanges(History::HistorySet* set)
{
    auto* command = new History::Geometry::HistoryCommandSelection(set, this);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

void Selection::ResetChanges()
{
    // Taken before the lists are emptied, as nothing else remembers which objects to refill.
    const std::vector<GeometryObject*> touched = GetChangedObjects();
    m_state.newlySelected.clear();
    m_state.newlyDeselected.clear();
    if (!m_scene)
        return;
    InvalidateObjects(touched, false);
    m_scene->NotifyComponentsChanged();
}

void Selection::SetBrushSize(float radius)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    // The command is added while the old radius is still set, and only if the newest undo step is
    // not already this run's. Going from 1.5 to 2 and then 3 adds one step, at 1.5; any other step
    // in between starts a new run.
    if (!history.LastUndoSetHasID(m_lastSizeStepId)) {
        history.AddCommand(new History::Geometry::HistoryCommandSelection(nullptr, this));
        m_lastSizeStepId = history.GetLastUndoID();
    }
    m_state.brushRadius = radius;
}

Selection* Geometry::GetFaceSelection()
{
    if (!m_faceSelection)
        m_faceSelection = { new Selection(this), [](Selection* selection) { delete selection; } };
    return m_faceSelection.get();
}

} // namespace Zelk::Geometry
