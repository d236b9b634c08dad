/*
 * Steps one process-wide tile position through a large image and shifts the projection to match.
 * BeginTiledRendering fills the shared state with the grid and its first tile, the projection
 * calls read it while a tile is drawn, and NextTile moves it on, left to right and then down. Past
 * the last tile NextTile clears the tiling flag, after which TileFrustum and TileOrtho pass their
 * bounds to GL unchanged.
 */
#include "zelk/opengl/TiledRendering.h"

#include <GL/gl.h>

namespace Zelk::OpenGL {

namespace {

struct TilingState {
    bool tiling = false;
    int columns = 0;
    int rows = 0;
    int count = 0;
    int column = 0;
    int row = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    int tileWidth = 0;
    int tileHeight = 0;
};

TilingState& State()
{
    static TilingState state;
    return state;
}

// Rounds up so that a partly covered tile counts: 1000 pixels in tiles of 400 give 2 + 1 = 3. A
// divisor of zero or less gives 0 instead of a division by zero.
int CeilDiv(int value, int divisor)
{
    return divisor > 0 ? value / divisor + (value % divisor > 0 ? 1 : 0) : 0;
}

// The tile's part of [left, right] x [bottom, top].
void NarrowToTile(double& left, double& right, double& bottom, double& top)
{
    const TilingState& s = State();
    const double w = right - left;
    const double h = top - bottom;
    // The extents are taken before the bounds move, and right builds on the new left. With -1 to 1
    // over 1000 pixels in tiles of 400, column 1 gets -0.2 to 0.6 and column 2 gets 0.6 to 1.4:
    // the last tile keeps its full size and reaches past the image.
    left = left + static_cast<double>(s.tileWidth) * s.column * w / s.imageWidth;
    right = left + static_cast<double>(s.tileWidth) * w / s.imageWidth;
    // Rows count down from the top, so row 0 keeps the original top.
    top = top - static_cast<double>(s.tileHeight) * s.row * h / s.imageHeight;
    bottom = top - static_cast<double>(s.tileHeight) * h / s.imageHeight;
}

} // namespace

bool BeginTiledRendering(int imageWidth, int imageHeight, int tileWidth, int tileHeight)
{
    TilingState& s = State();
    s.columns = CeilDiv(imageWidth, tileWidth);
    s.rows = CeilDiv(imageHeight, tileHeight);
    s.count = GetTileCount(imageWidth, imageHeight, tileWidth, tileHeight);
    s.tiling = true;
    s.column = 0;
    s.row = 0;
    s.imageWidth = imageWidth;
    s.imageHeight = imageHeight;
    s.tileWidth = tileWidth;
    s.tileHeight = tileHeight;
    return true;
}

bool NextTile()
{
    TilingState& s = State();
    if (!s.tiling)
        return false;
    if (++s.column >= s.columns) {
        s.column = 0;
        if (++s.row >= s.rows) {
            s.tiling = false;
            return false;
        }
    }
    return true;
}

int GetCurrentTileCount()
{
    return State().tiling ? State().count : 0;
}

bool IsTiledRendering()
{
    return State().tiling;
}

void TileFrustum(double left, double right, double bottom, double top, double nearPlane, double farPlane)
{
    if (State().tiling)
        NarrowToTile(left, right, bottom, top);
    glFrustum(left, right, bottom, top, nearPlane, farPlane);
}

void TileOrtho(double left, double right, double bottom, double top, double nearPlane, double farPlane)
{
    if (State().tiling)
        NarrowToTile(left, right, bottom, top);
    glOrtho(left, right, bottom, top, nearPlane, farPlane);
}

int GetTileOffsetX()
{
    return State().tileWidth * State().column;
}

int GetTileOffsetY()
{
    return State().tileHeight * State().row;
}

int GetTileCount(int imageWidth, int imageHeight, int tileWidth, int tileHeight)
{
    return CeilDiv(imageHeight, tileHeight) * CeilDiv(imageWidth, tileWidth);
}

} // namespace Zelk::OpenGL
