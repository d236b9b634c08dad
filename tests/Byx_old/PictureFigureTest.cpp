// The case picture as a figure: its sizes in twips, the turn, the hit test, loading and saving.
#include "RecordingSurface.h"

#include "programs/Byx_old/model/Bitmap2D.h"
#include "programs/Byx_old/model/Zoom.h"

#include "support/TempDir.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace ByxOld;

namespace {

class ByxOldPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The zoom and the twips per pixel are settings shared by the whole program, so every test
        // starts by fixing them: at 15 twips a pixel the 400 x 300 picture measures 6000 x 4500.
        SetTwipsPerPixel(15.0);
        SetCurrentZoom(Zoom());
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(QColor(10, 120, 200));
        QPainter painter(&picture);
        // The red patch marks the top-left corner, so a turn in the wrong direction puts it in
        // another corner.
        painter.fillRect(0, 0, 40, 30, Qt::red);
        painter.end();
        m_path = m_dir.FilePath(QStringLiteral("sub/picture.bmp"));
        QDir().mkpath(m_dir.FilePath(QStringLiteral("sub")));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its picture.
        ASSERT_TRUE(picture.save(m_path, "BMP"));
    }
    ZelkTest::TempDir m_dir;
    QString m_path;
};

} // namespace

TEST_F(ByxOldPictureTest, SizesAreTwipsOfTheScreenPixels)
{
    Bitmap2D figure;
    figure.SetNomeFile(m_path);
    EXPECT_EQ(figure.NomeFile(), QStringLiteral("picture.bmp"));
    EXPECT_EQ(figure.latoCopiaX, 6000);
    EXPECT_EQ(figure.latoCopiaY, 4500);
    EXPECT_EQ(figure.dx(), 6000);
    EXPECT_EQ(figure.dy(), 4500);

    struct Case {
        double degrees;
        int width, height;
    } cases[] = { { 90, 300, 400 }, { 0, 400, 300 }, { -90, 300, 400 }, { 45, 495, 495 } };
    // One figure takes the turns in a row. Returning to 400 x 300 at 0 after 90 shows that each
    // angle is absolute and starts from the loaded picture. At 45 degrees a side is (400 + 300) *
    // 0.7071 = 494.97, rounded to 495.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        figure.RotazioneImmagine(c.degrees);
        EXPECT_EQ(figure.Copy().width(), c.width);
        EXPECT_EQ(figure.Copy().height(), c.height);
        EXPECT_EQ(figure.latoCopiaX, c.width * 15);
        EXPECT_EQ(figure.latoCopiaY, c.height * 15);
        EXPECT_EQ(figure.dx(), 6000) << "the loaded picture stays";
        EXPECT_EQ(figure.dy(), 4500);
    }
}

TEST_F(ByxOldPictureTest, TurnsTakeTheNearestPixelAndLeaveTheRestInTheBackground)
{
    Bitmap2D figure;
    figure.coloreSfondo = 0x00FF00; // green
    figure.SetNomeFile(m_path);
    figure.RotazioneImmagine(0);
    EXPECT_EQ(figure.Copy(), figure.Originale()) << "no turn reproduces the picture";

    figure.RotazioneImmagine(45);
    const QImage& turned = figure.Copy();
    const QRgb background = qRgb(0, 255, 0);
    // At 45 degrees the picture stands as a tilted rectangle inside the 495 square and reaches
    // none of its four corners.
    for (const QPoint corner : { QPoint(0, 0), QPoint(turned.width() - 1, 0), QPoint(0, turned.height() - 1),
             QPoint(turned.width() - 1, turned.height() - 1) })
        EXPECT_EQ(turned.pixel(corner), background) << corner.x() << "," << corner.y();
    EXPECT_EQ(turned.pixel(turned.width() / 2, turned.height() / 2), qRgb(10, 120, 200));

    // Clockwise on screen: a quarter turn brings the red top-left corner to the top right.
    figure.RotazioneImmagine(90);
    // The turned copy is 300 x 400 and the 40 x 30 patch is now 30 wide and 40 high, over x 270 to
    // 299, so x 295 falls in it.
    EXPECT_EQ(figure.Copy().pixel(figure.Copy().width() - 5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(figure.Copy().pixel(5, 5), qRgb(10, 120, 200));
}

TEST_F(ByxOldPictureTest, PointsOnThePictureIncludeItsEdges)
{
    Bitmap2D figure;
    figure.SetNomeFile(m_path);
    struct Case {
        float x, y;
        bool on;
    } cases[] = { { 3000, 2250, true }, { -3000, -2250, true }, { 0, 0, true }, { 3000.5f, 0, false }, { 0, -2250.5f, false } };
    // With the figure left at the origin, the limits are half the sides, 3000 and 2250. A point on
    // the limit counts, half a twip beyond it does not.
    for (const Case& c : cases)
        EXPECT_EQ(figure.PInBitmap(c.x, c.y), c.on) << c.x << "," << c.y;
}

TEST_F(ByxOldPictureTest, AFileThatCannotBeReadLeavesAnEmptyNameAndTheOldSize)
{
    Bitmap2D figure;
    figure.SetNomeFile(m_path);
    // Both failures hit the same figure, so the second one starts with no image, and the size is
    // still that of the first good load.
    for (const QString& bad : { m_dir.FilePath(QStringLiteral("missing.bmp")), m_dir.WriteFile(QStringLiteral("broken.jpg"), "not a picture") }) {
        figure.SetNomeFile(bad);
        EXPECT_TRUE(figure.NomeFile().isEmpty());
        EXPECT_EQ(figure.latoCopiaX, 6000);
        EXPECT_TRUE(figure.Originale().isNull());
    }
}

TEST_F(ByxOldPictureTest, DrawnCentredAndSavedAsABitmap)
{
    Bitmap2D figure;
    figure.SetNomeFile(m_path);
    figure.RotazioneImmagine(90);
    figure.SetX_0(10000);
    figure.SetY_0(5000);
    RecordingSurface surface;
    SetCurrentZoom(Zoom::FromTenThousandths(5000));
    figure.Display(1, &surface, 100, 0, 1.0, 0, 0);
    ASSERT_EQ(surface.calls.size(), 1u);
    // The turned copy is 4500 x 6000, so half its sides come off the centre before the zoom: left
    // is (10000 - 2250 + 100) * 0.5 = 3925, top is (5000 - 3000) * 0.5 = 1000.
    EXPECT_EQ(surface.calls[0].x1, (10000 - 2250 + 100) * 0.5);
    EXPECT_EQ(surface.calls[0].y1, (5000 - 3000) * 0.5);
    EXPECT_EQ(surface.calls[0].x2, 4500 * 0.5);
    EXPECT_EQ(surface.calls[0].y2, 6000 * 0.5);
    SetCurrentZoom(Zoom());

    const QString saved = m_dir.FilePath(QStringLiteral("Bitmap1.tmp"));
    ASSERT_TRUE(figure.SalvaBitmapCopia(saved));
    Bitmap2D back;
    back.SetNomeFile(saved);
    EXPECT_EQ(back.Copy(), figure.Copy());
    EXPECT_FALSE(figure.SalvaBitmapCopia(m_dir.FilePath(QStringLiteral("no/such/folder/x.tmp"))));

    // A copy loads the name again, relative to the current folder, and keeps the place.
    const QString current = QDir::currentPath();
    // The figure keeps only the bare file name, so the copy finds its picture only from this
    // folder. The current folder belongs to the whole process and is put back before anything is
    // checked.
    QDir::setCurrent(m_dir.FilePath(QStringLiteral("sub")));
    const auto copy = figure.Copia();
    QDir::setCurrent(current);
    EXPECT_EQ(copy->NomeFile(), QStringLiteral("picture.bmp"));
    EXPECT_EQ(copy->X, 10000);
    // 4500 is the turned width, 300 * 15; a copy that had only loaded the file again would give
    // 6000.
    EXPECT_EQ(copy->latoCopiaX, 4500);
}
