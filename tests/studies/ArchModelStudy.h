#pragma once

#include <string>
#include <vector>

namespace ZelkTest {

// A study of the program's own writer whose models are dental arches of boxes: an upper and a lower
// jaw block and one box per tooth, laid on a circle of radius kArchRadius about the origin with the
// incisors towards +y, the right side (quadrants 1 and 4) at -x. Each tooth box is kToothLength long
// along the arch, turned to its tangent by its placement matrix. Upper teeth hang below their jaw
// block (z from -4 to 4 over a block at 4 to 10); lower teeth stand on theirs (-4 to 4 over -10 to
// -4). Model k's name is names[k]; teeth lists the FDI numbers present in every model.
struct ArchModelStudy {
    static constexpr float kArchRadius = 25.0f;
    static constexpr float kToothLength = 6.0f;
    static constexpr float kToothDepth = 8.0f;
    // Angle between neighbouring teeth seen from the centre of the arch, degrees.
    static constexpr float kToothStep = 13.0f;

    static std::string Bytes(const std::vector<std::wstring>& names, const std::vector<int>& teeth);
    // Every tooth 11-17, 21-27, 31-37 and 41-47.
    static std::vector<int> AllTeeth();
    // Where a tooth's centre lies and the angle of its box's long side to the x axis, degrees.
    static void ToothPlace(int tooth, float& x, float& y, float& degrees);
    // The corners of the upper jaw block: (-kJaw, -kJaw, 4) to (kJaw, kJaw, 10).
    static constexpr float kJaw = 32.0f;
};

} // namespace ZelkTest
