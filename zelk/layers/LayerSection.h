#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

namespace Zelk::Layers {

// The frame an oblique section is rendered in: the rotated view axes, the slab depth and the normal.
struct SectionRenderFrame {
    Math::Vector horizontal;
    Math::Vector vertical;
    Math::Vector depth;
    Math::Vector normal;
};

// One slicing section of the volume as the three orthogonal slice views see it: a centre and a
// rotation they share, and per view (indexed by the view's axis) an in-plane rotation and a slab
// thickness. A view is given by its two unit axes u and v before the section's rotation.
// 48 bytes, copied by value with the view state.
class LayerSection {
public:
    // The section's orientation for a view; u and v become the view's rotated axes.
    Math::Matrix& GetMatrix(Math::Matrix& out, Math::Vector& u, Math::Vector& v) const;
    // Moves the centre by steps voxels along the view normal.
    void Move(Math::Vector u, Math::Vector v, int steps, float scale, float voxelX, float voxelY, float voxelZ);
    void RotateInPlane(Math::Vector u, Math::Vector v, const Math::Vector& delta);
    // Millimetres per pixel that fit a box of the extent, centred on the origin, into the view.
    float GetScale(unsigned width, unsigned height, Math::Vector u, Math::Vector v, const Math::Point& extent) const;
    Math::Point& GetViewPosition(Math::Point& out, Math::Vector u, Math::Vector v, float scale) const;
    Math::Point& GetPoint(Math::Point& out, Math::Vector u, Math::Vector v, int x, int y, float scale) const;
    void SetCenterFromView(Math::Vector u, Math::Vector v, float x, float y, float scale);
    Math::Point& GetRenderFrame(Math::Point& out, Math::Vector u, Math::Vector v, SectionRenderFrame& frame) const;
    void SetRotation(const Math::Vector& angles);
    // Each component limited to 0..20 mm.
    void SetThickness(const Math::Vector& t);
    void Reset();
    Math::Vector GetViewRotation() const { return Math::Vector(viewRotation[0], viewRotation[1], viewRotation[2]); }
    void SetViewRotation(const Math::Vector& angles)
    {
        viewRotation[0] = angles.x;
        viewRotation[1] = angles.y;
        viewRotation[2] = angles.z;
    }

    Math::Vector thickness;
    Math::Point center;
    Math::Vector rotation;
    float viewRotation[3] = { 0.0f, 0.0f, 0.0f };

private:
    Math::Point GetPointAt(const Math::Vector& u, const Math::Vector& v, float x, float y, float scale) const;
};

// The axis (0 x, 1 y, 2 z) of the view whose axes are u and v: the first on which |u x v| exceeds 0.5.
int GetSectionViewAxis(const Math::Vector& u, const Math::Vector& v);

} // namespace Zelk::Layers
