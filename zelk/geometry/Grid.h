#pragma once

#include "zelk/geometry/GridParameters.h"
#include "zelk/math/Matrix.h"

namespace Zelk::Math {
class Plane;
}

namespace Zelk::Geometry {

class Geometry;

// Up to three square millimetre grids in the planes of a movable frame, drawn over the model as a
// measuring aid and used as reference planes. One per scene (Geometry::GetGrid); its values are
// the GridParameters that undo and the study file copy. GUI thread only.
class Grid {
public:
    // The scene is not owned and is notified of changes; it may be null.
    explicit Grid(Geometry* geometry);

    // Takes the values from the settings again; no undo, no notification.
    void ReloadFromSettings();
    // The old values become an undo step of their own first; the Unrecorded ones keep no step (the
    // settings dialog's defaults).
    void SetPosition(const Math::Point& position);
    void SetPositionUnrecorded(const Math::Point& position);
    void SetRotation(const Math::Vector& degrees);
    void SetRotationUnrecorded(const Math::Vector& degrees);
    // No undo; nothing happens for an unchanged value.
    void SetShowXY(bool show);
    void SetShowYZ(bool show);
    void SetShowZX(bool show);

    // The frame's y = 0, x = 0 and z = 0 planes in scene coordinates.
    Math::Plane GetPlaneXY() const;
    Math::Plane GetPlaneYZ() const;
    Math::Plane GetPlaneZX() const;
    // translation x rotations about x, y and z.
    Math::Matrix GetFrameMatrix() const;

    // Draws the enabled planes; needs the view's current context. Leaves lighting off.
    void Paint() const;

    GridParameters& GetParameters() { return m_parameters; }
    const GridParameters& GetParameters() const { return m_parameters; }
    // Repaint, components changed and modified to the scene, in that order.
    void NotifyChanged();

private:
    void SetShow(bool& field, bool show);
    void Record();

    GridParameters m_parameters;
    Geometry* m_geometry;
};

} // namespace Zelk::Geometry
