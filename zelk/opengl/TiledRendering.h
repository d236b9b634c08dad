#pragma once

namespace Zelk::OpenGL {

// Rendering one view into an image larger than the window, tile by tile with a shifted projection:
// BeginTiledRendering, then per tile draw (projection through TileFrustum or TileOrtho), read the
// frame buffer into the big image at the tile offset, and loop while NextTile is true. One tiled
// rendering at a time (process-wide state); GUI thread.
bool BeginTiledRendering(int imageWidth, int imageHeight, int tileWidth, int tileHeight);
bool NextTile();
// Whether a tiled rendering is running; the GL widget's paint and the report painters read it.
bool IsTiledRendering();
// Tiles of the running tiled rendering, 0 while none runs.
int GetCurrentTileCount();
// glFrustum / glOrtho, narrowed to the current tile while tiling.
void TileFrustum(double left, double right, double bottom, double top, double nearPlane, double farPlane);
void TileOrtho(double left, double right, double bottom, double top, double nearPlane, double farPlane);
// Pixel offset of the current tile in the big image, rows counted from the top.
int GetTileOffsetX();
int GetTileOffsetY();
int GetTileCount(int imageWidth, int imageHeight, int tileWidth, int tileHeight);

} // namespace Zelk::OpenGL
