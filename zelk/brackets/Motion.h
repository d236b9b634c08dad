#pragma once

#include "zelk/brackets/ApplianceGizmo.h"
#include "zelk/brackets/BracketSettings.h"
#include "zelk/math/Matrix.h"
#include "zelk/brackets/ToothBracket.h"

#include <functional>
#include <vector>

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::History {
class HistoryCommand;
class HistorySet;
}

namespace Zelk::Brackets {

// A motion appliance on a first molar, glued like a bracket. Its settings read: bracket number =
// length in mm, motion kind = variation, option 1 = right side, option 2 = upper jaw, value 1 =
// glue angle, value 2 = arm turn (-7 to 7 degrees).
class Motion {
public:
    // Library 0, length 0, variation 0, right side, upper jaw, glue angle 30, arm turn 0; torque
    // index = variant. The model is not owned. The last used bracket library stays as it was.
    Motion(Geometry::Geometry* model, int toothIndex, int variant);

    // A new appliance from a motion library: sets only this appliance's record (never the last used
    // bracket library), puts it in use and asks for the canine step on the next full fit.
    void SetUp(int toothIndex, int library, int length, int variation, bool right, bool upper);
    bool IsCanineStepPending() const { return m_canineStepPending; }
    bool IsLowerJaw() const { return m_toothIndex >= 16; }
    bool IsRightSide() const { return m_toothIndex < 8 || m_toothIndex >= 24; }
    // The pack's catalogue texts for this appliance.
    const char* GetCatalogNr() const;
    const char* GetCatalogNrAdditonalInfo() const;
    // Accepting hides the three axis handles and the arm ring; withdrawing shows them again.
    void SetAccepted(bool accepted);
    // The arm's frame: the position matrix turned by the glue angle about z, then the arm turn about x.
    Math::Matrix GetArmMatrix() const;
    // The pack's critical points taken into the tooth's frame.
    std::vector<Math::Point> GetHeadCriticalPoints() const;
    std::vector<Math::Point> GetArmCriticalPoints() const;

    BracketSettings& GetSettings() { return m_settings; }
    const BracketSettings& GetSettings() const { return m_settings; }
    Geometry::Geometry* GetGeometry() const { return m_model; }
    int GetToothIndex() const { return m_toothIndex; }
    // Tooth indices 5, 13, 21 and 29 (teeth 16, 26, 36, 46).
    static bool IsFirstMolarIndex(int toothIndex);

    bool IsUsed() const { return m_settings.use; }
    bool HasAllReferencePoints() const;
    bool IsRingShown() const { return m_showRing; }
    void SetRingShown(bool shown) { m_showRing = shown; }
    Math::Matrix GetPositionMatrix() const { return ToothBracket::GetPositionMatrixOf(m_settings); }
    void SetSeat(const Math::Point surface[3], std::vector<Math::Point> sectionPoints, float maxOffset);
    // The angulation of the whole appliance; record: one undo step.
    void SetAngulation(float degrees, bool record);
    void SetType(int type) { m_settings.motionKind = type; }
    // A new seat: the three axes shown, no rings, not positioned. Nothing without all reference
    // points; recordUndo: a settings command into set, or its own step.
    bool PlaceOnTooth(float distanceToEdge, bool recordUndo, History::HistorySet* set);

    // The head shape placed by the position matrix; m maps tooth coordinates to the screen.
    bool PickPoint(float x, float y, float& depth, const Math::Matrix& m, Math::GeometryObjectPoint& out,
        const std::function<bool(const Math::Point&)>& filter);
    int PickHandle(const Math::Matrix& view, const Math::Point& cursor, float& depth);
    // Motion drags record no undo; true when the settings changed.
    bool DragHandle(const Math::Matrix& view, const Math::Point& previous, const Math::Point& current, bool isStart,
        bool onWires);
    bool FinishDrag();
    int GetActiveHandle() const { return m_gizmo.GetActiveHandle(); }

    // The selected appliance also draws its handles; onWires: no swept angle is drawn.
    void Paint(const Math::Matrix& modelView, bool selected, bool onWires = false) const;

private:
    // A settings command that finds this appliance again through its scene at undo time.
    History::HistoryCommand* NewSettingsCommand(History::HistorySet* set);
    ApplianceGizmo::Seat GetSeat();

    BracketSettings m_settings;
    Geometry::Geometry* m_model = nullptr;
    int m_toothIndex = 0;
    bool m_showRing = false;
    bool m_canineStepPending = false;
    Math::Point m_surface[3];
    std::vector<Math::Point> m_sectionPoints;
    float m_maxBracketOffset = 0.0f;
    ApplianceGizmo m_gizmo { ApplianceGizmo::Kind::Motion };
    PickMeshCache m_pickMesh;
};

} // namespace Zelk::Brackets
