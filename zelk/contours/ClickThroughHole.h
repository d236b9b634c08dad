#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/VectorD.h"

#include <cstdint>
#include <vector>

namespace Zelk::Contours {

struct ContourMesh;

// A click whose line of sight went through a hole in the scan meets the body's far side, seen from
// within, far under the foot the user saw. It means the hole's rim nearest its line of sight: the
// edge of the opening the user clicked on.
class ClickThroughHole {
public:
    // How far across the line of sight the rim may lie from the click (mm): a hole the user clicks
    // into as into a foot is no wider.
    static constexpr double kRimReach = 3.0;

    explicit ClickThroughHole(const ContourMesh& mesh);
    // Moves the click, seen along eyeward (toward the eye, unit length), to the rim where it met the
    // far side through a hole; true when it moved.
    bool ToRim(Math::GeometryObjectPoint& click, const Math::VectorD& eyeward);

private:
    const ContourMesh& m_mesh;
    bool m_found = false;
    std::vector<std::uint32_t> m_rim; // the corners of the open edges
};

} // namespace Zelk::Contours
