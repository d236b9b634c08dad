#pragma once

#include "zelk/measurements/MeasurementParameters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::Measurements {

// What every measurement of a model's list keeps: name, points, display state and the kind that
// chooses the plane a projected measurement uses (1 ordinary, 2 upper-jaw tooth, 3 lower-jaw tooth,
// 4 occlusion, 0 none). The computations come with the measurement tools.
class Measurement {
public:
    enum class Type {
        PointToPoint,
        Angle,
        Overjet,
        Overbite,
        PointToPlane,
        PlaneToPlane,
        Segment,
        SegmentArea,
        ReferencePoint,
        PointToLine,
        PointToPTP,
    };

    Measurement(Type type, int kind, std::size_t pointCount);
    virtual ~Measurement();
    Measurement& operator=(const Measurement&) = delete;

    // A measurement of the same kind with the same values, points and flags; planes it refers to
    // are shared with the original.
    virtual std::unique_ptr<Measurement> Clone() const = 0;

    Type GetMeasurementType() const { return m_type; }
    // The setters below change the record only; the scene's edits (GeometryMeasurements) add undo
    // and notifications.
    const std::wstring& GetName() const { return m_parameters.name; }
    void SetName(std::wstring name) { m_parameters.name = std::move(name); }
    std::vector<MeasurementPoint>& GetPoints() { return m_parameters.points; }
    const std::vector<MeasurementPoint>& GetPoints() const { return m_parameters.points; }
    int GetNumberOfPoints() const { return static_cast<int>(m_parameters.points.size()); }
    bool IsVisible() const { return m_parameters.visible; }
    void SetVisible(bool visible) { m_parameters.visible = visible; }
    // The user marked the measurement as not measurable.
    bool IsSkipped() const { return m_parameters.skipped; }
    void SetSkipped(bool skipped) { m_parameters.skipped = skipped; }
    // Skipped, or every point picked.
    virtual bool IsComplete() const;
    const Math::Color& GetColor() const { return m_parameters.color; }
    void SetColor(const Math::Color& color) { m_parameters.color = color; }
    // The state an undo step keeps: exchanged whole, the type, kind and projection stay.
    const MeasurementParameters& GetParameters() const { return m_parameters; }
    void SwapParameters(MeasurementParameters& other) { std::swap(m_parameters, other); }
    // "mm" for the distance kinds, "deg" for angles, "mm^2" for areas.
    virtual std::wstring GetUnit() const { return L"mm"; }
    // Measured between the projections onto the plane the kind selects; no undo records it.
    bool IsProjected() const { return m_projected; }
    void SetProjected(bool projected) { m_projected = projected; }
    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    // Twelve bytes a laboratory file carries with a free measurement; kept unchanged.
    std::array<std::uint8_t, 12>& GetStoredField() { return m_storedField; }
    const std::array<std::uint8_t, 12>& GetStoredField() const { return m_storedField; }

    // Lines between consecutive defined points and the points themselves, in the coordinates the
    // caller's matrix expects; brighter and wider when selected. GUI thread, context current.
    virtual void Paint(bool selected) const;

protected:
    // Only Clone copies, so a copy always keeps its kind.
    Measurement(const Measurement&) = default;

private:
    Type m_type;
    int m_kind;
    MeasurementParameters m_parameters;
    bool m_projected = false;
    std::array<std::uint8_t, 12> m_storedField {};
};

} // namespace Zelk::Measurements
