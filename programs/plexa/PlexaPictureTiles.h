#pragma once

#include <cstdint>
#include <vector>

class QImage;

namespace Qvrt::Images {
class InternalImage;
}

namespace Plexa {

// A picture of the scene as textures of 256 x 256 pixels: tile (row i, column j) is texture
// firstTexture + i x columns + j.
struct PictureTiles {
    static constexpr int kSide = 256;
    int columns = 0;
    int rows = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    int firstTexture = 0;
};

// The RGBA bytes of one tile of the picture, row by row from the picture's top; what lies beyond the
// picture stays transparent black.
std::vector<std::uint8_t> TileBytes(const QImage& picture, int row, int column);
// Decodes the picture and uploads its tiles. False, with the textures as they were, when there is no
// picture or it cannot be decoded. Context current.
bool LoadTiles(PictureTiles& tiles, const Qvrt::Images::InternalImage* picture, int firstTexture);
// The tiles in the plane y = 0, four pixels to the model unit and centred on the plane's origin,
// after a move by (-x, 0, z) and a turn by angle degrees about y; in the colour the caller set.
void DrawTiles(const PictureTiles& tiles, float z, float x, float angle);

} // namespace Plexa
