#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>

class QImage;

namespace Zelk::OpenGL {

// A picture of any size cut into 256 x 256 RGBA textures and drawn as a grid of textured quads.
// Tile (row, column) uses the texture name first + row * columns + column; the caller keeps that
// range free. Textures are never deleted: loading again under the same first name reuses them.
// GUI thread with the view's context current.
class BigImage {
public:
    static constexpr int kTileSize = 256;

    BigImage() = default;
    virtual ~BigImage();
    BigImage(const BigImage&) = delete;
    BigImage& operator=(const BigImage&) = delete;

    // Converts the image in place to ARGB32 when needed. False for a null image or when the tile
    // buffer cannot be had; the previous grid then stays.
    bool Load(QImage* image, int firstTextureName);
    bool IsLoaded() const;

    // The tile grid over the parallelogram origin, origin + across, origin + down.
    void Draw(
        const Math::Point& origin, const Math::Vector& across, const Math::Vector& down, bool linear) const;
    // At a quarter unit per pixel in the plane x = 0, placed and turned about x.
    virtual void DrawInPlaneYZ(float x, float y, float z, float angleX, bool linear);
    virtual void DrawInPlaneYZRotated(
        float x, float y, float z, float angleX, float angleY, float angleZ, bool linear);
    // The same in the plane y = 0; remembers the picture's four corners.
    void DrawInPlaneXZ(float x, float z, float angleY, bool linear);

    // Tile pixels in R, G, B, A byte order, zero beyond the picture; tile row 0 is the upper one.
    // The image must be ARGB32.
    static void FillTile(const QImage& image, int row, int column, std::uint8_t* out);

    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetFirstTextureName() const { return m_firstName; }
    const Math::Point& GetCorner(int i) const { return m_corners[i]; }

protected:
    // Tiles at fixed scale in the plane x = 0 (and y = 0).
    void DrawTilesInPlaneX(bool linear) const;
    void DrawTilesInPlaneY(bool linear) const;
    void BindTile(int row, int column, bool linear) const;
    static void BeginPicture();
    static void EndPicture();

private:
    int m_columns = 0;
    int m_rows = 0;
    int m_width = 0;
    int m_height = 0;
    int m_firstName = -1;
    Math::Point m_corners[4];
};

} // namespace Zelk::OpenGL
