#pragma once

#include "zelk/geometry/Color.h"
#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Geometry {

class Geometry;

// The outline in which the mid-sagittal plane x = 0 of the world cuts the visible objects of the
// study's current scene, drawn over a lateral X-ray. Each 3D view owns one.
class CrossSectionOutline {
public:
    struct Segment {
        Math::Point a;
        Math::Point b;
        Color color;
    };

    CrossSectionOutline() = default;
    virtual ~CrossSectionOutline();

    void SetStudy(Studies::Study* study) { m_study = study; }
    Studies::Study* GetStudy() const { return m_study; }
    // Into the current context, in world coordinates; the caller has set up the view's matrices
    // (CrossSectionOutlineDraw.cpp).
    void Draw() const;

    // The segments of the visible objects in list order; objects of hidden groups are left out, those
    // of visible groups take the group's colour.
    static std::vector<Segment> Collect(const Geometry& scene);
    static void Paint(const std::vector<Segment>& segments);

private:
    Studies::Study* m_study = nullptr;
};

} // namespace Zelk::Geometry
