#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
struct GeometryObjectPoint;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Faces of the scene's objects selected with a spherical brush, with undo. The selection itself
// is the Selected bit of each face; this object holds the brush, whether painting is on and the
// faces changed since the last recorded step. Owned by its scene; GUI thread only.
class Selection {
public:
    // Face indices per object.
    using ChangeMap = std::map<GeometryObject*, std::vector<std::uint32_t>>;

    // What one undo step keeps.
    struct State {
        float brushRadius = 1.5f; // model units
        ChangeMap newlySelected;
        ChangeMap newlyDeselected;
        bool active = false;
    };

    explicit Selection(Geometry* scene);
    virtual ~Selection();
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    // Switch painting on (pick tool 31) or off; each is one undo step, and Stop clears the selection.
    void Start();
    void Stop();
    // Deselects every face; recorded into set, or as a step of its own when set is null.
    void Clear(History::HistorySet* set);
    // One undo step.
    void Invert();
    // Selects the faces of the picked object with a corner closer than the brush radius to the
    // point (model space). False, with nothing changed, while painting is off or when the scene has
    // no object of the point's type.
    bool PaintAt(const Math::GeometryObjectPoint& point, bool colourOnly);
    // The end of a stroke: its changes become one undo step.
    void CommitStroke();
    void RecordChanges(History::HistorySet* set);
    void ResetChanges();

    // A run of size changes is one undo step that restores the size before the run.
    void SetBrushSize(float radius);
    float GetBrushSize() const { return m_state.brushRadius; }
    bool IsActive() const { return m_state.active; }

    State& GetState() { return m_state; }
    Geometry* GetScene() const { return m_scene; }
    // Marks the listed objects for a refill of their colours or whole buffers and asks for a repaint.
    // Objects no longer in the scene are skipped.
    void InvalidateObjects(const std::vector<GeometryObject*>& objects, bool colourOnly);
    bool IsInScene(const GeometryObject* object) const;

private:
    void SwitchBrush(bool on);
    void Toggle(GeometryObject* object, std::uint32_t face, bool select);
    std::vector<GeometryObject*> GetSceneObjects() const;
    std::vector<GeometryObject*> GetChangedObjects() const;

    State m_state;
    Geometry* m_scene;
    int m_lastSizeStepId = -1;
};

} // namespace Zelk::Geometry
