#pragma once

#include "zelk/brackets/BracketSettings.h"

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Brackets {

// A motion appliance on a first molar, glued like a bracket.
class Motion {
public:
    // Library 0, bracket number = tooth index, torque index = variant; the model is not owned.
    Motion(Geometry::Geometry* model, int toothIndex, int variant);

    BracketSettings& GetSettings() { return m_settings; }
    const BracketSettings& GetSettings() const { return m_settings; }
    Geometry::Geometry* GetGeometry() const { return m_model; }
    int GetToothIndex() const { return m_toothIndex; }
    // Tooth indices 5, 13, 21 and 29 (teeth 16, 26, 36, 46).
    static bool IsFirstMolarIndex(int toothIndex);

private:
    BracketSettings m_settings;
    Geometry::Geometry* m_model = nullptr;
    int m_toothIndex = 0;
};

} // namespace Zelk::Brackets
