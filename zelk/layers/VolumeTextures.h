#pragma once

#include "zelk/images/ImageBuffer.h"

#include <cstdint>
#include <vector>

namespace Zelk::Layers {

// The OpenGL side of one volume: its texture names (all from glGenTextures, so they never meet a
// model's), what the last build was made of, and the images the builds pass through.
struct VolumeTextures {
    // The 3D texture, or one 2D texture per cross section.
    std::vector<unsigned> volumeNames;
    unsigned transferName = 0;
    unsigned sliceImageNames[3] = { 0, 0, 0 };
    // Names of a dropped set that wait for a current context of their group.
    std::vector<unsigned> namesToDelete;
    // The context group the names were made in (a QOpenGLContextGroup), null before any.
    const void* group = nullptr;

    int textureSize[3] = { 256, 256, 256 };
    bool built = false;
    bool builtAs3D = false;
    int direction = 0;
    std::uint16_t range[2] = { 0, 0 };

    // The slice images of a build, one after another, coloured by the job and uploaded afterwards.
    std::vector<std::uint8_t> staging;
    int stagingSize[3] = { 0, 0, 0 };
    // The build as the job left it: false after a failure that must not be uploaded.
    bool stagingReady = false;

    std::vector<Images::ColorStop> transferPoints;
    Images::ImageBuffer transferImage { 0 };
    Images::ImageBuffer axisSliceImage { 3 };

    // The state the slice images were last made of; a changed volume sets sliceImagesStale.
    int sliceIndices[3] = { -1, -1, -1 };
    std::uint16_t sliceRange[2] = { 0, 0 };
    bool sliceImagesStale = true;
};

} // namespace Zelk::Layers
