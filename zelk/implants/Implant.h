#pragma once

#include "zelk/geometry/Moveable.h"
#include "zelk/implants/ImplantDefinition.h"

#include <memory>
#include <string>

namespace Zelk::Implants {

struct ImplantParameters : Geometry::MoveableParameters {
    std::wstring name;
    bool leading = false;
    int jaw = 0; // 1 mandible, 0 maxilla
    int tooth = -1; // FDI number, -1 none

    ImplantParameters() { lowerJaw = false; }
};

// A planned implant on a scene, built from its own copy of a catalogue definition.
class Implant final : public Geometry::Moveable {
public:
    explicit Implant(Geometry::Geometry* owner);

    ImplantParameters& GetImplantParameters() { return m_parameters; }
    const ImplantParameters& GetImplantParameters() const { return m_parameters; }
    ImplantDefinition* GetDefinition() const { return m_definition.get(); }
    // The placement; with addToHistory false no undo entry.
    void SetMatrix(const Math::Matrix& matrix, bool addToHistory);
    // Rebuilds the derived layers and the meshes of all layers; false when a layer's mesh cannot
    // be built.
    bool Generate();

    bool IsTooth() const override { return false; }
    void CalculateLocalAxes() override {}
    Geometry::MoveableParameters& GetMoveableParameters() override { return m_parameters; }
    const Geometry::MoveableParameters& GetMoveableParameters() const override { return m_parameters; }
    void NotifyGeometryChanged() override {}
    void NotifyObjectChanged() override {}
    void NotifyViewChanged() override {}
    void NotifyStateChanged() override {}
    void NotifyModified() override {}
    void AddToHistory(History::HistorySet*) override {}

private:
    ImplantParameters m_parameters;
    std::unique_ptr<ImplantDefinition> m_definition;
};

} // namespace Zelk::Implants
