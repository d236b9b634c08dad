#pragma once

namespace Zelk::Layers {

class LayerContainer;

// An operation that fills or rewrites a whole volume.
class LayerContainerModifier {
public:
    virtual bool Execute(LayerContainer* container) = 0;
    virtual ~LayerContainerModifier() = default;
};

} // namespace Zelk::Layers
