/*
 * Cuts a picture into square tiles, uploads each as an OpenGL texture and draws them side by side.
 * Load must come first: it sets the grid size and the first texture name, from which BindTile
 * works out a tile's texture by the formula Load used. FillTile pads the edge tiles, so the grid
 * can be larger than the picture. The plane methods turn and place a fixed-scale grid through the
 * matrix stack, while Draw places the tiles from its vectors alone.
 */
#include "zelk/opengl/BigImage.h"

#include <QImage>

#include <GL/gl.h>

#include <cstring>
#include <memory>
#include <new>

namespace Zelk::OpenGL {

namespace {

// Rounds up, so a partly filled tile counts: 512 pixels give 2 tiles, 513 give 3 and 0 give none.
int TilesFor(int pixels)
{
    return pixels / BigImage::kTileSize + (pixels % BigImage::kTileSize > 0 ? 1 : 0);
}

// Expects the corners as upper left, lower left, lower right, upper right of the tile; t grows
// downwards because the upload starts with the top pixel row. The two triangles share the diagonal
// from p[0] to p[2].
void TexturedTriangles(const Math::Point p[4])
{
    static const float s[4] = { 0, 0, 1, 1 };
    static const float t[4] = { 0, 1, 1, 0 };
    static const int order[6] = { 0, 1, 2, 0, 2, 3 };
    glBegin(GL_TRIANGLES);
    for (int k : order) {
        glTexCoord2f(s[k], t[k]);
        glVertex3f(p[k].x, p[k].y, p[k].z);
    }
    glEnd();
}

} // namespace

BigImage::~BigImage() = default;

void BigImage::FillTile(const QImage& image, int row, int column, std::uint8_t* out)
{
    std::memset(out, 0, kTileSize * kTileSize * 4);
    const int x0 = column * kTileSize;
    const int y0 = row * kTileSize;
    // An edge tile takes only what is left: with a width of 300, column 1 starts at pixel 256 and
    // w is 44; the other 212 columns keep the zeros of the memset.
    const int w = std::min(kTileSize, image.width() - x0);
    const int h = std::min(kTileSize, image.height() - y0);
    for (int y = 0; y < h; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(y0 + y)) + x0;
        std::uint8_t* target = out + static_cast<std::size_t>(y) * kTileSize * 4;
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = source[x];
            target[4 * x] = static_cast<std::uint8_t>(qRed(pixel));
            target[4 * x + 1] = static_cast<std::uint8_t>(qGreen(pixel));
            target[4 * x + 2] = static_cast<std::uint8_t>(qBlue(pixel));
            target[4 * x + 3] = static_cast<std::uint8_t>(qAlpha(pixel));
        }
    }
}

bool BigImage::Load(QImage* image, int firstTextureName)
{
    if (!image || image->isNull())
        return false;
    // One buffer serves all tiles, since glTexImage2D has copied the pixels when it returns. It is
    // allocated before the image and the fields are touched, so a failure changes neither.
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[kTileSize * kTileSize * 4]);
    if (!buffer)
        return false;
    if (image->format() != QImage::Format_ARGB32)
        *image = image->convertToFormat(QImage::Format_ARGB32, Qt::ThresholdDither);

    m_width = image->width();
    m_height = image->height();
    m_columns = TilesFor(m_width);
    m_rows = TilesFor(m_height);
    m_firstName = firstTextureName;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            FillTile(*image, row, column, buffer.get());
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_firstName + row * m_columns + column));
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glTexImage2D(
                GL_TEXTURE_2D, 0, GL_RGBA, kTileSize, kTileSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, buffer.get());
        }
    }
    return true;
}

bool BigImage::IsLoaded() const
{
    return m_columns != 0 && m_rows != 0 && m_width != 0 && m_height != 0 && m_firstName != -1;
}

// Both filters are set because only level 0 is uploaded: OpenGL's default minifying filter needs
// mipmaps and would leave the texture incomplete. GL_MODULATE multiplies the texels by the current
// colour, which therefore tints or fades the picture.
void BigImage::BindTile(int row, int column, bool linear) const
{
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_firstName + row * m_columns + column));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
}

void BigImage::BeginPicture()
{
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
}

void BigImage::EndPicture()
{
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
}

// The vectors span whole tiles, padding included: a picture 300 pixels wide has 2 columns and
// fills just 300 / 512 of across.
void BigImage::Draw(
    const Math::Point& origin, const Math::Vector& across, const Math::Vector& down, bool linear) const
{
    if (m_columns == 0 || m_rows == 0)
        return;
    BeginPicture();
    const Math::Vector a = across * (1.0f / static_cast<float>(m_columns));
    const Math::Vector d = down * (1.0f / static_cast<float>(m_rows));
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j) {
            const float fi = static_cast<float>(i), fj = static_cast<float>(j);
            const Math::Point p[4] = {
                origin + d * fi + a * fj,
                origin + d * (fi + 1) + a * fj,
                origin + d * (fi + 1) + a * (fj + 1),
                origin + d * fi + a * (fj + 1),
            };
            BindTile(i, j, linear);
            TexturedTriangles(p);
        }
    }
    EndPicture();
}

// A tile measures 256 / 4 = 64 units, and the grid starts at half the picture's size so that the
// picture, not the grid, is centred. For a width of 300, w8 is 37 by integer division; column 0
// spans y from -37 to 27 and the picture ends at -37 + 75 = 38.
void BigImage::DrawTilesInPlaneX(bool linear) const
{
    const float w8 = static_cast<float>(m_width / 8);
    const float h8 = static_cast<float>(m_height / 8);
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j) {
            const float y0 = 64.0f * static_cast<float>(j) - w8, y1 = 64.0f * static_cast<float>(j + 1) - w8;
            const float z0 = h8 - 64.0f * static_cast<float>(i), z1 = h8 - 64.0f * static_cast<float>(i + 1);
            const Math::Point p[4] = { Math::Point(0, y0, z0), Math::Point(0, y0, z1), Math::Point(0, y1, z1),
                Math::Point(0, y1, z0) };
            BindTile(i, j, linear);
            TexturedTriangles(p);
        }
    }
}

void BigImage::DrawTilesInPlaneY(bool linear) const
{
    const float w8 = static_cast<float>(m_width / 8);
    const float h8 = static_cast<float>(m_height / 8);
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j) {
            const float x0 = w8 - 64.0f * static_cast<float>(j), x1 = w8 - 64.0f * static_cast<float>(j + 1);
            const float z0 = h8 - 64.0f * static_cast<float>(i), z1 = h8 - 64.0f * static_cast<float>(i + 1);
            const Math::Point p[4] = { Math::Point(x0, 0, z0), Math::Point(x0, 0, z1), Math::Point(x1, 0, z1),
                Math::Point(x1, 0, z0) };
            BindTile(i, j, linear);
            TexturedTriangles(p);
        }
    }
}

void BigImage::DrawInPlaneYZ(float x, float y, float z, float angleX, bool linear)
{
    BeginPicture();
    glPushMatrix();
    glRotatef(90.0f, 0, 0, 1);
    // OpenGL applies the last call to the vertices first: the tilt, then this shift, then the
    // quarter turn. With x, y, z of 1, 2, 3 the shift is (-3, 2, 1), which the turn takes to (-2,
    // -3, 1).
    glTranslatef(-z, y, x);
    glRotatef(angleX, 1, 0, 0);
    DrawTilesInPlaneX(linear);
    glPopMatrix();
    EndPicture();
}

void BigImage::DrawInPlaneYZRotated(
    float x, float y, float z, float angleX, float angleY, float angleZ, bool linear)
{
    BeginPicture();
    glPushMatrix();
    glRotatef(90.0f, 0, 0, 1);
    glTranslatef(-z, y, x);
    glRotatef(angleY, 0, 1, 0);
    glRotatef(angleX, 1, 0, 0);
    glRotatef(angleZ, 0, 0, 1);
    DrawTilesInPlaneX(linear);
    glPopMatrix();
    EndPicture();
}

void BigImage::DrawInPlaneXZ(float x, float z, float angleY, bool linear)
{
    BeginPicture();
    glPushMatrix();
    glRotatef(90.0f, 0, 0, 1);
    glTranslatef(-z, 0, x);
    glRotatef(angleY, 0, 1, 0);
    DrawTilesInPlaneY(linear);
    glPopMatrix();
    EndPicture();
    const float w8 = static_cast<float>(m_width / 8);
    const float h8 = static_cast<float>(m_height / 8);
    const float w4 = static_cast<float>(m_width) / 4.0f;
    const float h4 = static_cast<float>(m_height) / 4.0f;
    // The corners are in the picture's own frame, before the matrix calls above, and leave out the
    // padding. For a width of 300 they lie at x = 37 and 37 - 75 = -38.
    m_corners[0] = Math::Point(w8, 0, h8);
    m_corners[1] = Math::Point(w8 - w4, 0, h8);
    m_corners[2] = Math::Point(w8, 0, h8 - h4);
    m_corners[3] = Math::Point(w8 - w4, 0, h8 - h4);
}

} // namespace Zelk::OpenGL
