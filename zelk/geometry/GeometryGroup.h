#pragma once

#include "zelk/geometry/GeometryGroupParameters.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include <string>
#include <vector>

namespace Zelk::Geometry {

class GeometryGroupObserver;
struct DuplicationContext;

// A movable item standing for the items whose group id is this group's id. Membership lives on the
// members; the scene lists them. Edits handed to Apply reach the group and everything below it.
// GUI thread only.
class GeometryGroup final : public Moveable, public History::HistoryUpdateCounter {
public:
    explicit GeometryGroup(Geometry* scene);
    ~GeometryGroup() = default;
    GeometryGroup(const GeometryGroup&) = delete;
    GeometryGroup& operator=(const GeometryGroup&) = delete;

    // Item3D
    void NotifyGeometryChanged() override;
    void NotifyObjectChanged() override { }
    void NotifyViewChanged() override;
    void NotifyStateChanged() override;
    void NotifyModified() override;
    void AddToHistory(History::HistorySet* set) override;
    void Apply(const Edit& edit) override;

    // Moveable
    bool IsTooth() const override;
    int HitTestHandles(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode) override;
    void CalculateLocalAxes() override;
    MoveableParameters& GetMoveableParameters() override { return m_parameters; }
    const MoveableParameters& GetMoveableParameters() const override { return m_parameters; }
    using Moveable::Duplicate;
    // Null when a member cannot be duplicated.
    GeometryGroup* Duplicate(DuplicationContext& context);

    // Null is ignored.
    void AddObserver(GeometryGroupObserver* observer);
    void ClearObservers() { m_observers.clear(); }

    GeometryGroupParameters& GetGroupParameters() { return m_parameters; }
    const GeometryGroupParameters& GetGroupParameters() const { return m_parameters; }
    int GetId() const { return m_parameters.id; }
    void SetId(int id) { m_parameters.id = id; }
    const std::wstring& GetName() const { return m_parameters.name; }
    std::vector<Moveable*> GetMembers() const;

    // Compared as packed RGB; alpha is left alone. The first form records nothing.
    void SetColor(const Color& color);
    void ChangeColor(const Color& color);
    void SetTransparency(float alpha, History::HistorySet* set);
    // The user's change, an undo step of its own.
    void ChangeTransparency(float alpha);
    void SetName(const std::wstring& name);
    void SetLowerJaw(bool value, History::HistorySet* set);
    void SetBeforeTreatment(bool value, History::HistorySet* set);
    void SetAfterTreatment(bool value, History::HistorySet* set);
    void ResetMatrix(History::HistorySet* set);
    void MovePivotPoints(
        const Math::Matrix& view, const Math::Point& screenPoint, const Math::Point& position, bool start);

    // Biomechanics display: red points, blue points, green and yellow lines.
    std::vector<Math::Point>& GetPointList(int list) { return m_pointLists[list]; }
    void DrawPointLists();

private:
    template <class Store> void SetFlag(bool current, bool value, History::HistorySet* set, Store store);

    std::vector<GeometryGroupObserver*> m_observers;
    GeometryGroupParameters m_parameters;
    std::vector<Math::Point> m_pointLists[4];
};

} // namespace Zelk::Geometry
