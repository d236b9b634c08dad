#pragma once

#include "zelk/math/Color.h"
#include "zelk/implants/ImplantLayer.h"

#include <map>
#include <memory>
#include <string>

namespace Zelk::Implants {

// The catalogue entry an implant was built from; each implant holds its own deep copy.
class ImplantDefinition {
public:
    static constexpr unsigned kLayerCount = 12;
    static constexpr unsigned kGuidingLayer = 9;

    // The twelve default layers, type 9 a guiding layer.
    ImplantDefinition();
    ImplantDefinition(const ImplantDefinition& other);
    ImplantDefinition& operator=(const ImplantDefinition& other);

    // Null for a type the definition does not hold.
    ImplantLayer* GetLayer(unsigned layerType) const;
    // The body's offset, 0 without a body: implants are placed by it.
    double GetBodyOffset() const;
    // The smallest offset of the layers the implant does not derive; 0 when there is none.
    double GetLowestOffset() const;

    std::wstring name;
    std::wstring producer;
    std::wstring line;
    Geometry::Color color { 1.0f, 1.0f, 1.0f, 1.0f };
    double boneLevelOffset = 0.0;
    std::map<unsigned, std::unique_ptr<ImplantLayer>> layers;
};

} // namespace Zelk::Implants
