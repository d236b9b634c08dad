/*
 * Tests pictures cut into 256-pixel texture tiles and scenes rendered tile by tile, mostly by
 * reading pixels back from textures and framebuffers. The picture tests load a known pattern into
 * a BigImage and check its grid, texture contents, drawn result or corner positions. The tiled
 * rendering tests step through the tiles with BeginTiledRendering and NextTile, and one compares
 * the assembled image with a scene drawn whole. The tile state belongs to no object, so a run that
 * was started has to be stepped to its end before other drawing. The last test moves a placed
 * picture and undoes the move.
 */
#include "zelk/opengl/BigImage.h"
#include "zelk/geometry/BigImageWithMatrix.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/opengl/TiledRendering.h"

#include "support/GLContext.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using Zelk::Math::Point;
using Zelk::Math::Vector;
using Zelk::OpenGL::BigImage;

namespace {

class BigImageTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can make GL
    // calls without checking the context again.
    void SetUp() override { ASSERT_TRUE(m_context.IsValid()) << m_context.Error().toStdString(); }

    ZelkTest::GLContext m_context;
};

// Every pixel distinct enough to catch a swapped channel or a shifted tile.
QImage Pattern(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    // Red and green repeat every 256 pixels, so blue tells the tiles apart: pixel (599, 299) lies
    // in column 2, row 1 and gets red 87, green 43 and blue 2 * 80 + 40 + 7 = 207.
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 80 + (y / 256) * 40 + 7));
    }
    return image;
}

std::vector<std::uint8_t> TextureBytes(int name)
{
    // Room for one full tile at four bytes per texel. glGetTexImage writes the whole texture
    // whatever the buffer's size, so a larger texture would overrun it.
    std::vector<std::uint8_t> bytes(BigImage::kTileSize * BigImage::kTileSize * 4);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return bytes;
}

void SetUpView(int width, int height)
{
    // Call this before Projection, since it sets the projection back to identity. It clears colour
    // only; DrawScene clears the depth it uses.
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A few overlapping shaded triangles in front of the camera, with a depth test.
void DrawScene()
{
    glEnable(GL_DEPTH_TEST);
    // The tiled test draws into the same framebuffer for each tile, so depth left by the tile
    // before would hide parts of this one.
    glClear(GL_DEPTH_BUFFER_BIT);
    glShadeModel(GL_SMOOTH);
    glBegin(GL_TRIANGLES);
    glColor3f(1, 0, 0);
    glVertex3f(-2.0f, -1.5f, -4.0f);
    glColor3f(0, 1, 0);
    glVertex3f(2.0f, -1.0f, -5.0f);
    glColor3f(0, 0, 1);
    glVertex3f(0.0f, 2.0f, -3.0f);
    glColor3f(1, 1, 0);
    glVertex3f(-1.0f, 1.0f, -2.5f);
    glColor3f(0, 1, 1);
    glVertex3f(0.5f, -0.5f, -2.5f);
    glColor3f(1, 0, 1);
    glVertex3f(1.2f, 1.1f, -6.0f);
    glEnd();
    glDisable(GL_DEPTH_TEST);
}

void Projection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The bounds are 2 by 1.5, the 4 : 3 shape of the 160 by 120 target. They describe the whole
    // view even during tiled rendering, where TileFrustum narrows them to the current tile.
    Zelk::OpenGL::TileFrustum(-1.0, 1.0, -0.75, 0.75, 1.0, 20.0);
    glMatrixMode(GL_MODELVIEW);
}

} // namespace

TEST(TiledRendering, TileCountsAndOrder)
{
    // Partly filled tiles count in full: 1000 / 400 and 700 / 300 both round up to 3, whereas 800
    // / 400 and 600 / 300 divide evenly into 2 and 2.
    EXPECT_EQ(Zelk::OpenGL::GetTileCount(1000, 700, 400, 300), 9);
    EXPECT_EQ(Zelk::OpenGL::GetTileCount(800, 600, 400, 300), 4);

    EXPECT_FALSE(Zelk::OpenGL::NextTile());
    ASSERT_TRUE(Zelk::OpenGL::BeginTiledRendering(200, 100, 100, 50));
    EXPECT_TRUE(Zelk::OpenGL::IsTiledRendering());
    // BeginTiledRendering already stands on the first tile, so its offset is taken before any
    // NextTile. Four tiles need three steps; the fourth call returns false and ends the run.
    std::vector<std::pair<int, int>> visited { { Zelk::OpenGL::GetTileOffsetX(),
        Zelk::OpenGL::GetTileOffsetY() } };
    std::vector<bool> results;
    for (int i = 0; i < 4; ++i) {
        results.push_back(Zelk::OpenGL::NextTile());
        if (results.back())
            visited.emplace_back(Zelk::OpenGL::GetTileOffsetX(), Zelk::OpenGL::GetTileOffsetY());
    }
    EXPECT_EQ(results, std::vector<bool>({ true, true, true, false }));
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>> { { 0, 0 }, { 100, 0 }, { 0, 50 }, { 100, 50 } }));
    EXPECT_FALSE(Zelk::OpenGL::IsTiledRendering());
}

TEST_F(BigImageTest, UntiledFrustumIsPlain)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Uneven bounds make the off-centre terms differ from zero, 1 / 3 across and 0.25 / 1.25 = 0.2
    // up, so a swapped or dropped bound would show.
    Zelk::OpenGL::TileFrustum(-1.0, 2.0, -0.5, 0.75, 1.0, 20.0);
    double tiled[16];
    glGetDoublev(GL_PROJECTION_MATRIX, tiled);
    // glFrustum multiplies the current matrix, so without this reset it would be applied on top of
    // the first result.
    glLoadIdentity();
    glFrustum(-1.0, 2.0, -0.5, 0.75, 1.0, 20.0);
    double plain[16];
    glGetDoublev(GL_PROJECTION_MATRIX, plain);
    for (int i = 0; i < 16; ++i)
        EXPECT_DOUBLE_EQ(tiled[i], plain[i]) << i;
}

TEST_F(BigImageTest, TiledRenderEqualsSingleRender)
{
    constexpr int width = 160, height = 120, tileWidth = 64, tileHeight = 48;
    QOpenGLFramebufferObject whole(width, height, QOpenGLFramebufferObject::Depth);
    whole.bind();
    SetUpView(width, height);
    Projection();
    DrawScene();
    const QImage single = whole.toImage().convertToFormat(QImage::Format_RGB32);
    whole.release();

    QImage tiled(width, height, QImage::Format_RGB32);
    // A pixel that no tile covers stays white and would stand out against the black background in
    // the comparison.
    tiled.fill(Qt::white);
    QOpenGLFramebufferObject tile(tileWidth, tileHeight, QOpenGLFramebufferObject::Depth);
    int tiles = 0;
    // 160 / 64 and 120 / 48 are both 2.5, so the grid is 3 by 3 and its last column and row reach
    // past the image. The copy loops below cut that part off.
    ASSERT_TRUE(Zelk::OpenGL::BeginTiledRendering(width, height, tileWidth, tileHeight));
    do {
        tile.bind();
        SetUpView(tileWidth, tileHeight);
        Projection();
        DrawScene();
        const QImage part = tile.toImage().convertToFormat(QImage::Format_RGB32);
        tile.release();
        // The offsets belong to the current tile, so they are read before NextTile moves on. They
        // count from the top left, as QImage does.
        const int ox = Zelk::OpenGL::GetTileOffsetX(), oy = Zelk::OpenGL::GetTileOffsetY();
        for (int y = 0; y < tileHeight && oy + y < height; ++y) {
            for (int x = 0; x < tileWidth && ox + x < width; ++x)
                tiled.setPixel(ox + x, oy + y, part.pixel(x, y));
        }
        ++tiles;
    } while (Zelk::OpenGL::NextTile());
    EXPECT_EQ(tiles, 9);

    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb a = single.pixel(x, y), b = tiled.pixel(x, y);
            // Up to 2 per channel is allowed, because interpolated colours can round differently
            // under a tile's own projection.
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2
                || std::abs(qBlue(a) - qBlue(b)) > 2)
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(single.pixel(width / 2, height / 2), qRgb(0, 0, 0)); // the scene is in view
}

TEST_F(BigImageTest, GridOfTiles)
{
    struct Row {
        const char* name;
        int width, height, columns, rows;
    };
    const Row rows[] = {
        { "one tile", 256, 256, 1, 1 },
        { "one pixel more", 257, 1, 2, 1 },
        { "three by two", 600, 300, 3, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QImage image = Pattern(row.width, row.height);
        BigImage picture;
        ASSERT_TRUE(picture.Load(&image, 5000));
        EXPECT_TRUE(picture.IsLoaded());
        EXPECT_EQ(picture.GetColumns(), row.columns);
        EXPECT_EQ(picture.GetRows(), row.rows);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32); // converted in place
    }

    BigImage empty;
    QImage null;
    EXPECT_FALSE(empty.Load(&null, 5000));
    EXPECT_FALSE(empty.Load(nullptr, 5000));
    EXPECT_FALSE(empty.IsLoaded());
}

TEST_F(BigImageTest, TileTexturesHoldThePictureInRgbaOrder)
{
    QImage image = Pattern(600, 300);
    BigImage picture;
    ASSERT_TRUE(picture.Load(&image, 5000));
    // Row 1, column 2 of a three-column picture is texture 5005: pixels 512.. across, 256.. down.
    const std::vector<std::uint8_t> tile = TextureBytes(5005);
    auto at = [&tile](int x, int y) { return &tile[static_cast<std::size_t>(4 * (y * 256 + x))]; };
    const QRgb corner = image.pixel(512, 256);
    EXPECT_EQ(at(0, 0)[0], qRed(corner));
    EXPECT_EQ(at(0, 0)[1], qGreen(corner));
    EXPECT_EQ(at(0, 0)[2], qBlue(corner));
    EXPECT_EQ(at(0, 0)[3], 255);
    // This is the picture's last pixel: 599 - 512 = 87 and 299 - 256 = 43 within the tile. Texels
    // from column 88 or row 44 on have no pixel behind them and must be zero, alpha included.
    const QRgb inside = image.pixel(599, 299);
    EXPECT_EQ(at(87, 43)[0], qRed(inside));
    EXPECT_EQ(at(87, 43)[2], qBlue(inside));
    for (const auto* beyond : { at(88, 0), at(0, 44), at(255, 255) }) {
        EXPECT_EQ(beyond[0], 0);
        EXPECT_EQ(beyond[3], 0);
    }
    std::vector<std::uint8_t> expected(256 * 256 * 4);
    // FillTile takes the row before the column, and its bytes must equal what the texture holds.
    BigImage::FillTile(image, 1, 2, expected.data());
    EXPECT_EQ(tile, expected);
}

TEST_F(BigImageTest, DrawShowsThePicture)
{
    QImage image = Pattern(600, 300);
    BigImage picture;
    ASSERT_TRUE(picture.Load(&image, 5000));
    // One framebuffer pixel per texel: the 3 x 2 grid is 768 x 512 pixels.
    QOpenGLFramebufferObject target(768, 512);
    target.bind();
    SetUpView(768, 512);
    // White, so that a texture multiplied by the current colour keeps its own values.
    glColor4f(1, 1, 1, 1);
    // The point is the top left corner, and the vectors run across and down the whole 3 by 2 grid,
    // not just the 600 by 300 pixels. Under identity matrices that fills the target exactly.
    picture.Draw(Point(-1, 1, 0), Vector(2, 0, 0), Vector(0, -2, 0), false);
    const QImage shown = target.toImage().convertToFormat(QImage::Format_RGB32);
    target.release();
    int differing = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 600; ++x)
            differing += (shown.pixel(x, y) & 0xFFFFFF) != (image.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(shown.pixel(700, 400) & 0xFFFFFF, 0u); // zero-filled rest of the last tiles
}

TEST_F(BigImageTest, CornersOfThePictureInPlaneXZ)
{
    QImage image = Pattern(600, 300);
    BigImage picture;
    ASSERT_TRUE(picture.Load(&image, 5000));
    picture.DrawInPlaneXZ(0, 0, 0, true);
    // The 600 by 300 pixels become 150 by 75 units around the given point. Half of 75 is cut to
    // 37, so z runs from 37 down to 37 - 75 = -38.
    EXPECT_EQ(picture.GetCorner(0), Point(75, 0, 37));
    EXPECT_EQ(picture.GetCorner(1), Point(75 - 150, 0, 37));
    EXPECT_EQ(picture.GetCorner(3), Point(75 - 150, 0, 37 - 75));
}

TEST_F(BigImageTest, PlacementMovesWithUndo)
{
    Zelk::History::HistoryManager::Instance().Clear();
    Zelk::OpenGL::BigImageWithMatrix picture;
    // This move has no undo step of its own, so the undo below goes back to y = 30 and not to the
    // origin.
    picture.TranslateUnrecorded(0, 30, 0);
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), 0);
    picture.Translate(5, 0, 0);
    EXPECT_EQ(Point(0, 0, 0) * picture.GetMatrix(), Point(5, 30, 0));
    Zelk::History::HistoryManager::Instance().Undo();
    EXPECT_EQ(Point(0, 0, 0) * picture.GetMatrix(), Point(0, 30, 0));
    Zelk::History::HistoryManager::Instance().Redo();
    EXPECT_EQ(Point(0, 0, 0) * picture.GetMatrix(), Point(5, 30, 0));
    // The shared history outlives picture, so its steps are dropped before picture goes out of
    // scope.
    Zelk::History::HistoryManager::Instance().Clear();
}
