#pragma once

#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/implants/ImplantDefinition.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Zelk::Implants {

struct ImplantParameters : Geometry::MoveableParameters {
    std::wstring name;
    bool leading = false;
    bool leadingAbutment = false;
    int jaw = 0; // 1 mandible, 0 maxilla
    int tooth = -1; // FDI number, -1 none

    ImplantParameters() { lowerJaw = false; }
};

// A planned implant on a scene, built from its own copy of a catalogue definition.
class Implant final : public Geometry::Moveable, public Geometry::SceneImplant {
public:
    explicit Implant(Geometry::Geometry* owner);
    ~Implant();

    ImplantParameters& GetImplantParameters() { return m_parameters; }
    const ImplantParameters& GetImplantParameters() const { return m_parameters; }
    ImplantDefinition* GetDefinition() const { return m_definition.get(); }
    // The placement, with the pivot carried along: one undo step (or part of the open command
    // scope). Unrecorded, no undo entry: a drag's later moves, a placement loaded or computed.
    void SetMatrix(const Math::Matrix& matrix);
    void SetMatrixUnrecorded(const Math::Matrix& matrix);
    // Rebuilds the derived layers and the meshes of all layers; false when a layer's mesh cannot
    // be built.
    bool Generate() override;
    // From the insert template or the scene's insert settings: the insert, its sleeve, sleeve
    // cylinder and cutter; from the body: the safety zone and the body cutter.
    void GenerateDerivedLayers();
    // The body's radius every 0.05 mm down from its first ring, framed by as many zeros as the
    // safety zone of that size reaches beyond the ends, and five more.
    static std::vector<float> SampleBodyRadii(const ImplantLayer& body, float zoneSize);
    // Records the present definition (into set, or as an undo step of its own), then builds the
    // implant from a copy of requested. False when the copy's meshes cannot be built; the implant
    // then keeps the copy as built so far, and undo restores the old definition.
    bool ReplaceDefinition(const ImplantDefinition& requested, History::HistorySet* set);
    // Records the whole definition as an undo step of its own before an edit of its parts; the
    // implant goes on with a fresh copy, so parts found before are stale. False without one.
    bool RecordDefinition();
    // Undo support: puts definition in place and hands the one in place back; what the implant
    // derives from its definition is dropped, to be built again from the new one.
    std::unique_ptr<ImplantDefinition> ExchangeDefinition(std::unique_ptr<ImplantDefinition> definition);

    // Records the parameters (into set, or as an undo step of its own), applies change, then tells
    // the scene: modified, and without a set also geometry and components changed.
    void ChangeParameters(History::HistorySet* set, const std::function<void(ImplantParameters&)>& change);
    void SetColor(const Geometry::Color& colour, History::HistorySet* set);
    void SetLeading(const bool& leading, History::HistorySet* set) override;
    void SetLeadingAbutment(const bool& leading, History::HistorySet* set) override;
    void SetName(const std::wstring& name, History::HistorySet* set) override;
    void GetBodyMeasures(double& firstDiameter, double& length, double& lastDiameter) const override;
    bool IsLeading() const override { return m_parameters.leading; }
    bool IsLeadingAbutment() const override { return m_parameters.leadingAbutment; }
    bool GetLayerTriangles(unsigned layerType, std::vector<Math::Point>& triangles) const override
    {
        const ImplantLayer* layer = m_definition ? m_definition->GetLayer(layerType) : nullptr;
        if (!layer)
            return false;
        layer->GetTriangles(triangles);
        return true;
    }

    std::wstring GetImplantName() const override { return m_parameters.name; }
    int GetToothNumber() const override { return m_parameters.tooth; }
    double GetBodyLength(bool onlyWhenShown) const override;
    void SetPlacement(const Math::Matrix& matrix) override { SetMatrix(matrix); }
    bool GetAbutmentTopAngles(double& tilt, double& turn) const override;
    bool SetAbutmentTopAngles(double tilt, double turn) override;

    // Body, abutment, sleeve, insert, guiding (twice for a dual one) and scan body, each while the
    // scene shows its layer, with alpha; the selected implant's box, and the body's and the
    // abutment's axes when asked.
    void Draw(const Math::Matrix& sceneMatrix, float alpha, bool showImplantAxis, bool showAbutmentAxis) const override;
    // Body, abutment, insert and sleeve, each while the scene shows its layer; out.objectType is the
    // implant's index in the scene's implant list.
    bool PickPoint(float x, float y, float& depth, const Math::Matrix& view, Math::GeometryObjectPoint& out,
        PickFilter filter) override;
    void MovePivot(
        const Math::Matrix& view, const Math::Point& screen, const Math::Point& delta, bool start) override;

    bool IsTooth() const override { return false; }
    // No handles while hidden, outside a scene or while the scene hides its gizmo.
    int HitTestHandles(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode) override;
    void CalculateLocalAxes() override;
    Geometry::MoveableParameters& GetMoveableParameters() override { return m_parameters; }
    const Geometry::MoveableParameters& GetMoveableParameters() const override { return m_parameters; }
    void NotifyGeometryChanged() override;
    void NotifyObjectChanged() override;
    void NotifyViewChanged() override;
    void NotifyStateChanged() override;
    void NotifyModified() override;
    void AddToHistory(History::HistorySet* set) override;

private:
    // Inside scope, recording or not: the pivot kept on the implant, the views told.
    void Place(const Math::Matrix& matrix, History::HistorySet& scope);

    ImplantParameters m_parameters;
    std::unique_ptr<ImplantDefinition> m_definition;
};

} // namespace Zelk::Implants
