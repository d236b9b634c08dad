/*
 * Cuts a decoded picture into square textures and draws them as a flat mosaic. LoadTiles records
 * the layout in PictureTiles and uploads what TileBytes returns for each tile; DrawTiles later
 * finds the textures again from that layout alone, so the texture names must stay reserved for the
 * picture in between.
 */
#include "programs/plexa/PlexaPictureTiles.h"

#include "programs/plexa/PlexaPicture.h"

#include <QImage>

#include <GL/gl.h>

namespace Plexa {

std::vector<std::uint8_t> TileBytes(const QImage& picture, int row, int column)
{
    constexpr int side = PictureTiles::kSide;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(side) * side * 4, 0);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    for (int k = 0; k < side; ++k) {
        // Pixel (4, 3) of the tile in row 1, column 2 comes from picture pixel (516, 259) and is
        // written at byte (3 * 256 + 4) * 4 = 3088.
        const int y = row * side + k;
        if (y >= rgb.height())
            break;
        // Scan lines may be padded at the end, so each is fetched by its own pointer and not
        // computed from the width.
        const uchar* line = rgb.constScanLine(y);
        for (int l = 0; l < side; ++l) {
            const int x = column * side + l;
            if (x >= rgb.width())
                break;
            std::uint8_t* out = &bytes[(static_cast<std::size_t>(k) * side + l) * 4];
            out[0] = line[x * 3];
            out[1] = line[x * 3 + 1];
            out[2] = line[x * 3 + 2];
            out[3] = 255;
        }
    }
    return bytes;
}

bool LoadTiles(PictureTiles& tiles, const Qvrt::Images::InternalImage* picture, int firstTexture)
{
    if (!picture)
        return false;
    QImage bitmap;
    if (!picture->DecodeToBitmap(&bitmap))
        return false;
    constexpr int side = PictureTiles::kSide;
    // Rounds up so that a partly filled tile counts: 600 x 400 pixels give 3 columns and 2 rows,
    // six textures in all.
    tiles.columns = (bitmap.width() + side - 1) / side;
    tiles.rows = (bitmap.height() + side - 1) / side;
    tiles.imageWidth = bitmap.width();
    tiles.imageHeight = bitmap.height();
    tiles.firstTexture = firstTexture;
    for (int i = 0; i < tiles.rows; ++i)
        for (int j = 0; j < tiles.columns; ++j) {
            const std::vector<std::uint8_t> bytes = TileBytes(bitmap, i, j);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(firstTexture + i * tiles.columns + j));
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            // The default minifying filter expects mipmaps, which are not uploaded here; without
            // this line the texture would be incomplete.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void DrawTiles(const PictureTiles& tiles, float z, float x, float angle)
{
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glPushMatrix();
    // The turn acts on the points before the move, so the picture turns about its own centre.
    glTranslatef(-x, 0, z);
    glRotatef(angle, 0, 1, 0);
    // Half the picture's size in model units, at four pixels to the unit and with the fraction
    // dropped. For 600 pixels e is 75, so the columns start at 75, 11 and -53 and run towards -x.
    const float e = static_cast<float>(tiles.imageWidth / 8);
    const float g = static_cast<float>(tiles.imageHeight / 8);
    // Modulating multiplies the texture by the current colour: the caller's alpha fades the
    // picture, and the padding beyond its edge stays invisible under blending.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    for (int i = 0; i < tiles.rows; ++i)
        for (int j = 0; j < tiles.columns; ++j) {
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tiles.firstTexture + i * tiles.columns + j));
            const float x0 = e - 64.0f * j, x1 = e - 64.0f - 64.0f * j;
            const float z0 = g - 64.0f * i, z1 = g - 64.0f - 64.0f * i;
            glBegin(GL_TRIANGLES);
            glTexCoord2f(0, 0);
            glVertex3f(x0, 0, z0);
            glTexCoord2f(0, 1);
            glVertex3f(x0, 0, z1);
            glTexCoord2f(1, 1);
            glVertex3f(x1, 0, z1);
            glTexCoord2f(0, 0);
            glVertex3f(x0, 0, z0);
            glTexCoord2f(1, 1);
            glVertex3f(x1, 0, z1);
            glTexCoord2f(1, 0);
            glVertex3f(x1, 0, z0);
            glEnd();
        }
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
}

} // namespace Plexa
