#pragma once

#include "zelk/brackets/BracketSettings.h"

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Brackets {

// A bracket glued to one tooth of a model (or the placement record of an attachment).
class ToothBracket {
public:
    ToothBracket() = default;
    // Bracket number = tooth index; the model is not owned.
    ToothBracket(Geometry::Geometry* model, int toothIndex, int torqueIndex);

    BracketSettings& GetSettings() { return m_settings; }
    const BracketSettings& GetSettings() const { return m_settings; }
    Geometry::Geometry* GetGeometry() const { return m_model; }
    void SetGeometry(Geometry::Geometry* model) { m_model = model; }
    int GetToothIndex() const { return m_toothIndex; }
    std::uint8_t GetLingual() const { return m_lingual; }
    void SetLingual(std::uint8_t lingual) { m_lingual = lingual; }
    std::uint8_t GetAllowFreeMovement() const { return m_allowFreeMovement; }
    void SetAllowFreeMovement(std::uint8_t allow) { m_allowFreeMovement = allow; }

private:
    BracketSettings m_settings;
    Geometry::Geometry* m_model = nullptr;
    int m_toothIndex = 0;
    std::uint8_t m_lingual = 0;
    std::uint8_t m_allowFreeMovement = 0;
};

} // namespace Zelk::Brackets
