#pragma once

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/Renderable.h"
#include "zelk/history/HistoryCommand.h"

#include <cstring>

namespace SceneTest {

using Zelk::Geometry::Moveable;
using Zelk::Geometry::MoveableParameters;

// Swaps a whole parameter block with the item's, as the object commands do.
class ParametersCommand : public Zelk::History::HistoryCommand {
public:
    ParametersCommand(Zelk::History::HistorySet* set, Moveable* item);
    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override { }

private:
    Moveable* m_item;
    MoveableParameters m_stored;
};

// Notification counts of one item.
struct Notifications {
    int geometry = 0;
    int object = 0;
    int view = 0;
    int state = 0;
    int modified = 0;
};

// A scene object stand-in: a movable item with a type code and mesh arrays. Its gizmo axes are
// sagittal +x, axial +y and coronal -z, so the gizmo frame is the identity.
class TestItem : public Moveable, public Zelk::Geometry::Renderable {
public:
    explicit TestItem(Zelk::Geometry::Geometry* owner = nullptr, int type = 0);

    void NotifyGeometryChanged() override { ++notifications.geometry; }
    void NotifyObjectChanged() override { ++notifications.object; }
    void NotifyViewChanged() override { ++notifications.view; }
    void NotifyStateChanged() override { ++notifications.state; }
    void NotifyModified() override { ++notifications.modified; }
    void AddToHistory(Zelk::History::HistorySet* set) override;
    bool IsTooth() const override { return false; }
    void CalculateLocalAxes() override { }
    MoveableParameters& GetMoveableParameters() override { return m_parameters; }
    const MoveableParameters& GetMoveableParameters() const override { return m_parameters; }
    Zelk::Math::Point GetCenter() const override { return center; }
    bool IsOnMandible() const override { return onMandible; }
    Zelk::Math::Matrix GetParentMatrix() const override { return parentMatrix; }
    int GetType() const override { return m_type; }
    Zelk::Math::Matrix GetExportMatrix() const override { return GetModelMatrix(); }

    void SetAxes(const Zelk::Math::Vector& sagittal, const Zelk::Math::Vector& coronal,
        const Zelk::Math::Vector& axial);
    void SetRingGapDegrees(float degrees) { m_ringGapDegrees = degrees; }

    Notifications notifications;
    Zelk::Math::Point center;
    Zelk::Math::Matrix parentMatrix;
    bool onMandible = false;

private:
    MoveableParameters m_parameters;
    int m_type;
};

// A group: Apply reaches the group, then every member the scene lists for its id.
class TestGroup : public Moveable {
public:
    TestGroup(Zelk::Geometry::Geometry* owner, int id);

    void NotifyGeometryChanged() override { }
    void NotifyObjectChanged() override { }
    void NotifyViewChanged() override { }
    void NotifyStateChanged() override { }
    void NotifyModified() override { ++notifications.modified; }
    void AddToHistory(Zelk::History::HistorySet* set) override;
    void Apply(const Edit& edit) override;
    bool IsTooth() const override { return false; }
    void CalculateLocalAxes() override { }
    MoveableParameters& GetMoveableParameters() override { return m_parameters; }
    const MoveableParameters& GetMoveableParameters() const override { return m_parameters; }

    int GetId() const { return m_id; }
    void SetAxes(const Zelk::Math::Vector& sagittal, const Zelk::Math::Vector& coronal,
        const Zelk::Math::Vector& axial);

    Notifications notifications;

private:
    MoveableParameters m_parameters;
    int m_id;
};

// Bitwise equality of everything a placement edit may touch.
bool SamePlacement(const MoveableParameters& a, const MoveableParameters& b);

// A view matrix that scales the scene by 0.05 and looks at it obliquely, so that every handle of a
// gizmo of radius 10 at the origin lies apart from the others on the screen.
Zelk::Math::Matrix ObliqueView();
// Where a scene point shows on the screen of the oblique view.
inline Zelk::Math::Point OnScreen(const Zelk::Math::Point& p) { return p * ObliqueView(); }

} // namespace SceneTest
