#pragma once

#include "zelk/arches/ArchToothTable.h"
#include "zelk/math/Point.h"

#include <cstdint>
#include <vector>

namespace Zelk::Arches {

class ArchScene;

// The ideal arch of one jaw: its control points and the jaw's extra spaces per tooth.
class ArchCurve {
public:
    // The scene creates the upper curve with starts 8 and 0, the lower with 16 and 24.
    ArchCurve(ArchScene* scene, std::int32_t firstSideStart, std::int32_t secondSideStart);

    ArchScene* GetScene() const { return m_scene; }

    bool Upper;
    std::vector<Math::Point> Points; // from the hind end of the second side over the midline
    ArchToothTable ToothTable;
    std::int32_t FirstSideStart;
    std::int32_t SecondSideStart;

private:
    ArchScene* m_scene;
};

} // namespace Zelk::Arches
