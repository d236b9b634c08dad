#pragma once

#include "zelk/math/Point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Arches {

class Arch;

// One wire form of a jaw as a wire library delivers it: its id, name and points in the arch's own
// frame (millimetres, the wire in the x-y plane). Filled once by its arch and never changed
// afterwards; every operation works on the straight segments between consecutive points.
class ArchShape {
public:
    std::int32_t WireID = 0;
    std::wstring Name;
    std::vector<Math::Point> Points;

    ArchShape() = default;
    ArchShape(const ArchShape&) = delete;
    ArchShape& operator=(const ArchShape&) = delete;

    std::wstring GetName() const { return Name; }
    // Length of the form with the arch's per-axis scale applied; 0 without an arch or with fewer
    // than two points.
    float GetLength(const Arch* arch) const;

    // The wire as a tube of square section in the arch's transform; the colour is the caller's.
    // GUI thread, with the view's context current.
    void OGLRender(const Arch* arch, float width) const;
    // A plate across the wire at each clipping position of the arch.
    void OGLRenderClipping(const Arch* arch) const;

    // Where the begin (or end) clipping plate of the arch sits, in scene coordinates, with the next
    // wire point beyond it; false when the clipping length runs past the form (no plate is drawn).
    bool FindClipPosition(const Arch* arch, bool begin, Math::Point& plate, Math::Point& next) const;
    // Clipping length of the arch from a reference point in scene coordinates beside the form, set
    // without an undo step; a point beside no segment leaves the length unchanged.
    void CalculateBeginClipping(Arch* arch, const Math::Point& reference) const;
    void CalculateEndClipping(Arch* arch, const Math::Point& reference) const;

    // Lit, double-sided variant of the arch's separator plates.
    static void DrawClipPlate(const Math::Point& a, Math::Point& b, bool atA, bool atB, float size);
    // One flat quad (p, q, r), (r, s, p), in its own triangle batch.
    static void DrawQuad(const Math::Point& p, const Math::Point& q, const Math::Point& r, const Math::Point& s);

private:
    // The running length along the form to the reference, or false when it lies beside no segment.
    bool FindClippingLength(const Arch* arch, bool begin, const Math::Point& reference, float& length) const;
};

} // namespace Zelk::Arches
