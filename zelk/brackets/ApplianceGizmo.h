#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

namespace Zelk::Brackets {

struct BracketSettings;

// The handles of a bracket or motion appliance on its tooth: the mesio-distal and occluso-gingival
// axis lines, the angulation, coronal and axial rings and, on a motion appliance, the arm ring.
// Keeps the state of one mouse drag between the press and the release. The owner supplies the
// settings, the three surface points of its seat and whether its tooth cross-section exists.
class ApplianceGizmo {
public:
    enum class Kind { Bracket, Motion };

    // What the owner hands in on every call.
    struct Seat {
        BracketSettings* settings = nullptr;
        const Math::Point* surface = nullptr; // T0, T1, T2
        bool hasSection = false;
        float maxOffset = 0.0f;
        bool lingual = false;
        bool showArmRing = false; // motion appliances only
    };

    explicit ApplianceGizmo(Kind kind) : m_kind(kind) {}

    // The handle under the cursor (normalized device coordinates), 0 for none; depth gets its depth.
    int PickHandle(const Seat& seat, const Math::Matrix& view, const Math::Point& cursor, float& depth);
    // One mouse move of the held handle; onWires: the teeth stand on the wire, which turns the
    // directions round. recordUndo is called once at the start of a drag that records one. True
    // when the settings changed.
    template <class Record>
    bool DragHandle(const Seat& seat, const Math::Matrix& view, const Math::Point& previous,
        const Math::Point& current, bool isStart, bool onWires, bool attachmentDrag, Record recordUndo)
    {
        return Drag(seat, view, previous, current, isStart, onWires, attachmentDrag, &recordUndo,
            [](void* r) { (*static_cast<Record*>(r))(); });
    }
    // While the scene shows the teeth on the wires: the matrix that places the tooth there. The
    // angulation ring is then turned in that frame, with the view taken back through it; the
    // identity otherwise.
    void SetWireFrame(const Math::Matrix& frame) { m_wireFrame = frame; }
    // The release; true when the drag changed the appliance and its full placement is due.
    bool FinishDrag(const Seat& seat);

    // Colours of the handles, red, green, blue each.
    struct Colours {
        float mesialDistal[3];
        float occlusalGingival[3];
        float angulation[3];
        float coronal[3];
        float axial[3];
        float arm[3];
    };
    static const Colours& GetBracketColours();
    static const Colours& GetMotionColours();
    // The shown handles in the seat's frame (current OpenGL context): axis lines with cones, rings and,
    // while an angulation drag runs and the teeth are not on the wire, its swept arc.
    void Paint(const BracketSettings& settings, const Math::Point surface[3], bool showArmRing, const Colours& colours,
        bool onWires) const;

    int GetActiveHandle() const { return m_activeHandle; }
    // A ring drag changed the turn about that axis; cleared when the drag ends.
    bool IsAxialRotated() const { return m_axialRotated; }
    bool IsCoronalRotated() const { return m_coronalRotated; }
    void SetActiveHandle(int handle) { m_activeHandle = handle; }
    bool IsAngulationArcShown() const { return m_showAngulationArc; }
    float GetAngulationDragStart() const { return m_angulation.start; }
    float GetAngulationDragAngle() const { return m_angulation.angle; }

private:
    struct Turn {
        float start = 0.0f;
        float angle = 0.0f;
        float sum = 0.0f;
    };
    bool Drag(const Seat& seat, const Math::Matrix& view, const Math::Point& previous, const Math::Point& current,
        bool isStart, bool onWires, bool attachmentDrag, void* record, void (*callRecord)(void*));
    // The step of a ring turn since the last move; 0 at the start.
    static float StepTurn(Turn& turn, float angle, bool isStart, bool wrap);

    Kind m_kind;
    int m_activeHandle = 0;
    Math::Point m_dragStart;
    Math::Point m_dragFixed[4];
    Math::Matrix m_wireFrame;
    Turn m_angulation;
    Turn m_coronal;
    Turn m_axial;
    bool m_showAngulationArc = false;
    bool m_recalculateOnRelease = false;
    bool m_axialRotated = false;
    bool m_coronalRotated = false;
};

} // namespace Zelk::Brackets
