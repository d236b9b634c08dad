#pragma once

#include "zelk/brackets/ApplianceGizmo.h"
#include "zelk/brackets/BracketSettings.h"
#include "zelk/brackets/MotionFitScene.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/math/Matrix.h"

#include <functional>
#include <vector>

namespace Zelk::History {
class HistoryCommand;
class HistorySet;
}

namespace Zelk::Brackets {

class BracketScene;
class NearFaceSearch;

// A motion appliance on a first molar, glued like a bracket. Its settings read: bracket number =
// length in mm, motion kind = variation, option 1 = right side, option 2 = upper jaw, value 1 =
// glue angle, value 2 = arm turn (-7 to 7 degrees).
class Motion {
public:
    // Library 0, length 0, variation 0, right side, upper jaw, glue angle 30, arm turn 0; torque
    // index = variant. The model is not owned. The last used bracket library stays as it was.
    Motion(BracketScene* model, int toothIndex, int variant);

    // A new appliance from a motion library: sets only this appliance's record (never the last used
    // bracket library), puts it in use and asks for the canine step on the next full fit. With a
    // tooth it is then placed 2.5 mm (upper jaw) or 3.5 mm (lower) from the crown's edge and fitted.
    static float SetUpDistanceToEdge(bool upper) { return upper ? 2.5f : 3.5f; }
    void SetUp(int toothIndex, int library, int length, int variation, bool right, bool upper);
    void SetUp(int toothIndex, int library, int length, int variation, bool right, bool upper,
        const ToothSurface* tooth, const MotionFitScene& scene);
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
    BracketScene* GetGeometry() const { return m_model; }
    int GetToothIndex() const { return m_toothIndex; }
    // Tooth indices 5, 13, 21 and 29 (teeth 16, 26, 36, 46).
    static bool IsFirstMolarIndex(int toothIndex);

    bool IsUsed() const { return m_settings.use; }
    bool HasAllReferencePoints() const;
    bool IsRingShown() const { return m_showRing; }
    void SetRingShown(bool shown) { m_showRing = shown; }
    Math::Matrix GetPositionMatrix() const { return ToothBracket::GetPositionMatrixOf(m_settings); }
    void SetSeat(const Math::Point surface[3], std::vector<Math::Point> sectionPoints, float maxOffset);
    // The angulation of the whole appliance, one undo step.
    void SetAngulation(float degrees);
    void SetType(int type) { m_settings.motionKind = type; }
    // A new seat: the three axes shown, no rings, not positioned. Nothing without all reference
    // points. Records nothing.
    bool PlaceOnTooth(float distanceToEdge);

    // ---- Fitting on the tooth (mesh in the tooth's own coordinates) ----
    // A new seat as above, the tooth cut, the straight distance from the crown's edge turned into
    // the offset along the cut, then the full fit. Records no undo.
    bool PlaceOnTooth(const ToothSurface& tooth, float distanceToEdge, const MotionFitScene& scene);
    // After a study is read: the cut again from the settings read (its marks, the surface points
    // of the handles, the distance to the edge), which the file does not keep; the fit stays as it
    // was saved.
    void RestoreCut(const ToothSurface& tooth);
    // Cuts the tooth again and drops the head onto it along the appliance's normal until its first
    // critical point touches. quick stops there (handle drags). Otherwise the head is rocked about
    // that contact and then about the line through two contacts, the canine's bracket is placed
    // and the appliance turned towards it once after a set-up or reset, and the arm is swept about
    // its own axis to the first angle that keeps it out of the jaw.
    void GlueBracket(const ToothSurface& tooth, bool quick, const MotionFitScene& scene);
    // From p along dir to the nearest head-side face of the last cut, as the bracket's search.
    bool DistanceToTooth(const ToothSurface& tooth, const Math::Point& p, const Math::Vector& dir, Math::Point& hit,
        float& distance, bool frontOnly) const;
    float GetCrossSectionLength() const { return m_cut.GetCrossSectionLength(); }
    // The straight distance from the seat to the crown's edge at the last placement (mm); 0 before.
    // One its cut refused has no seat: the distance asked, which the tab keeps showing.
    float GetDistanceToEdge() const
    {
        return !m_settings.positioned && IsOffsetBeyondCut() ? m_refusedDistance : m_cut.GetSlotDistanceToEdge();
    }
    const std::vector<Math::Point>& GetSectionPoints() const { return m_sectionPoints; }
    const Math::Point* GetSurfacePoints() const { return m_surface; }
    float GetMaxBracketOffset() const { return m_maxBracketOffset; }
    // The last fit's cut ran out before the appliance's offset: it was not placed.
    bool IsOffsetBeyondCut() const { return m_cut.IsOffsetBeyondCut(); }
    // The farthest straight distance from the crown's edge the last placement's cut reached (mm).
    float GetReachFromEdge() const { return m_cut.GetReachFromEdge(); }
    // The head's drop and rockings test every near face of the cut instead of those its grid offers
    // along each line: for measuring what the grid saves and checking that both agree.
    void SetSearchEveryFace(bool every) { m_searchEveryFace = every; }

    // ---- Edits of the motion tab; each notifies the scene. tooth may be null (no fit) ----
    // Back to the middle of the tooth, no angulation, the axes shown, placed 2.5 mm from the edge.
    static constexpr float kResetDistanceToEdge = 2.5f;
    void Reset(const ToothSurface* tooth, const MotionFitScene& scene);
    void SetLength(int length, const ToothSurface* tooth, const MotionFitScene& scene);
    void SetAngulation(const ToothSurface* tooth, float degrees, const MotionFitScene& scene);
    void SetBracketOffset(const ToothSurface* tooth, float offset, const MotionFitScene& scene);
    void SetMesialDistalCenter(const ToothSurface* tooth, float fraction, const MotionFitScene& scene);
    void ResetMesialDistalCenter() { m_settings.mesialDistalCenter = 0.5f; }
    void SetUsed(bool used, bool notify);
    void SetXAxisShown(bool shown);
    void SetYAxisShown(bool shown);
    void SetZAxisShown(bool shown);
    void SetCoronalRingShown(bool shown);
    void SetAxialRingShown(bool shown);
    // Wrapped into [-180, 180]; none of them moves the appliance.
    void SetAroundAxial(float degrees);
    void SetAroundSagittal(float degrees);
    void SetMotionValue(float degrees);
    // The appliance's colour: green accepted, blue-green turned past 90 degrees, red otherwise.
    void GetPaintColour(float rgb[3]) const;

    // The head shape placed by the position matrix; m maps tooth coordinates to the screen.
    bool PickPoint(float x, float y, float& depth, const Math::Matrix& m, Math::GeometryObjectPoint& out,
        const std::function<bool(const Math::Point&)>& filter);
    int PickHandle(const Math::Matrix& view, const Math::Point& cursor, float& depth);
    // Motion drags record no undo; true when the settings changed.
    bool DragHandle(const Math::Matrix& view, const Math::Point& previous, const Math::Point& current, bool isStart,
        bool onWires);
    bool FinishDrag();
    // The same over the tooth: every move drops the head again, the release fits it in full.
    bool DragHandle(const ToothSurface& tooth, const Math::Matrix& view, const Math::Point& previous,
        const Math::Point& current, bool isStart, bool onWires, const MotionFitScene& scene);
    void FinishDrag(const ToothSurface& tooth, const MotionFitScene& scene);
    int GetActiveHandle() const { return m_gizmo.GetActiveHandle(); }
    const ApplianceGizmo& GetGizmo() const { return m_gizmo; }
    ApplianceGizmo& GetGizmo() { return m_gizmo; }

    // The selected appliance also draws its handles; onWires: no swept angle is drawn.
    void Paint(const Math::Matrix& modelView, bool selected, bool onWires = false) const;
    // The cut, the frame, the long axis, the measurement and critical points of the selected one.
    void PaintConstruction() const;

    // A settings command that finds this appliance again through its scene at undo time; edits
    // that record nothing of their own are recorded through it by the caller.
    History::HistoryCommand* NewSettingsCommand(History::HistorySet* set);

private:
    ApplianceGizmo::Seat GetSeat();
    void NotifyEdited() const;
    void NotifyDisplayChanged() const;
    void Refit(const ToothSurface* tooth, const MotionFitScene& scene);

    // Fitting steps (MotionFit.cpp).
    // The cut of the tooth through the bracket's cut, whose record follows this one's.
    void CutTooth(const ToothSurface& tooth);
    void TakeCut();
    // Drops the head; false when no critical point meets the tooth. contact: the touching point's index.
    bool DropHead(NearFaceSearch& search, const std::vector<Math::Point>& head, std::size_t& contact);
    void RockHead(NearFaceSearch& search, const std::vector<Math::Point>& head, std::size_t contactA);
    // The angulation that turns the arm towards the canine's slot; false without a canine.
    bool MeasureCanineAngle(const MotionFitScene& scene, float& degrees);
    void SweepArm(const MotionFitScene& scene);
    // The appliance's normal, turned towards the tooth.
    Math::Vector GetToothwardNormal(const Math::Point p[4]) const;

    BracketSettings m_settings;
    BracketScene* m_model = nullptr;
    int m_toothIndex = 0;
    bool m_showRing = false;
    bool m_canineStepPending = false;
    bool m_searchEveryFace = false;
    Math::Point m_surface[3];
    std::vector<Math::Point> m_sectionPoints;
    float m_maxBracketOffset = 0.0f;
    float m_refusedDistance = 0.0f;
    ApplianceGizmo m_gizmo { ApplianceGizmo::Kind::Motion };
    PickMeshCache m_pickMesh;
    // What the cached pick head was built from: an undo writes the settings without the appliance,
    // so a pick rebuilds the head whenever these differ from the settings.
    struct PickSource {
        int library = 0, length = 0, variation = 0, right = 0, upper = 0;
        Math::Matrix position;
        bool operator==(const PickSource& other) const;
    };
    PickSource GetPickSource() const;
    PickSource m_pickSource;
    // Cuts the tooth as a bracket would, with the appliance's reach.
    ToothBracket m_cut;
};

} // namespace Zelk::Brackets
