/*
 * Fills, deep-copies and queries the set of layers an implant is built from. Lookups go through
 * GetLayer, which does not insert, so asking for an absent type leaves the map as it was.
 */
#include "zelk/implants/ImplantDefinition.h"

namespace Zelk::Implants {

ImplantDefinition::ImplantDefinition()
{
    for (unsigned type = 0; type < kLayerCount; ++type)
        layers[type] = type == kGuidingLayer ? std::make_unique<GuidingLayer>() : std::make_unique<ImplantLayer>();
}

ImplantDefinition::ImplantDefinition(const ImplantDefinition& other)
{
    *this = other;
}

ImplantDefinition& ImplantDefinition::operator=(const ImplantDefinition& other)
{
    // Without this test a self-assignment would clear the very layers it is about to clone.
    if (this == &other)
        return *this;
    name = other.name;
    producer = other.producer;
    line = other.line;
    color = other.color;
    boneLevelOffset = other.boneLevelOffset;
    layers.clear();
    for (const auto& [type, layer] : other.layers)
        layers[type] = layer ? layer->Clone() : nullptr;
    return *this;
}

double ImplantDefinition::GetBodyOffset() const
{
    const ImplantLayer* body = GetLayer(0);
    return body ? body->offset : 0.0;
}

double ImplantDefinition::GetLowestOffset() const
{
    bool found = false;
    double lowest = 0.0;
    // The first layer that counts sets the value whatever its sign: offsets 3 and 5 give 3, not
    // the initial 0.
    for (const auto& [type, layer] : layers)
        if (layer && !layer->derived && (!found || layer->offset < lowest)) {
            lowest = layer->offset;
            found = true;
        }
    return lowest;
}

ImplantLayer* ImplantDefinition::GetLayer(unsigned layerType) const
{
    const auto found = layers.find(layerType);
    return found == layers.end() ? nullptr : found->second.get();
}

} // namespace Zelk::Implants
