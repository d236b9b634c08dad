#pragma once

#include "zelk/layers/LayerContainerModifier.h"

#include <memory>

namespace Zelk::Images {
class ImageBuffer;
}

namespace Zelk::Layers {

// Turns one calibrated X-ray picture into a small volume: every picture row becomes a slice of
// 80 identical columns, the picture's columns (mirrored) its rows, 0.25 mm voxels.
class LayerContainerXRayLoader : public LayerContainerModifier {
public:
    LayerContainerXRayLoader();
    ~LayerContainerXRayLoader() override;

    // A copy of a four-byte picture; another format leaves the loader empty, with a log line.
    void SetImage(const Images::ImageBuffer& picture);
    // False, the volume untouched, for an empty picture; false after a slice that could not be made
    // (the slices so far stay and the windows are reset all the same).
    bool Execute(LayerContainer* container) override;

private:
    int m_width = 0;
    int m_height = 0;
    int m_layerWidth = 80;
    float m_voxelSizeX = 0.25f;
    float m_voxelSizeY = 0.25f;
    float m_voxelSizeZ = 0.25f;
    std::unique_ptr<Images::ImageBuffer> m_image;
};

} // namespace Zelk::Layers
