#pragma once

// The fixed texture names of the scene's large pictures, one range each, far above the names GL
// hands out to the objects and the views' offscreen frames.
namespace Zelk::Geometry::PictureTextureNames {

constexpr int kSideXRay = 5000;
constexpr int kFrontXRay = 10000;
constexpr int kSetupPicture = 15000;
// The picture planes' ranges, one a slot of 32 x 32 tiles: pictures up to 8192 pixels a side.
constexpr int kPlaneTexturesFirst = 20000;
constexpr int kPlaneTextureSlots = 8;
constexpr int kPlaneTexturesPerSlot = 1024;
constexpr int kEnd = kPlaneTexturesFirst + kPlaneTextureSlots * kPlaneTexturesPerSlot;

// Makes every name of all the ranges a texture of the current context's share group, once: GL
// hands out names past the highest one taken, so with only the names of one loaded picture taken
// the next name handed out (a view's frame) would be the next free name of that range or the
// first of the next one, and the next picture loaded there would overwrite the frame. Call before
// any picture loads; the GUI thread with a view's context current.
void Claim();

} // namespace Zelk::Geometry::PictureTextureNames
