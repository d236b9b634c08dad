// The older programs' picture rotation: centred, turned about a centre, drawn over the target.
#include "programs/older/PictureTransform.h"

#include "support/ImageMagick.h"
#include "support/TempDir.h"

#include <QColor>
#include <QImage>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>

using Older::PictureTransform;

namespace {

// A 40 x 20 picture, red with a blue right half.
QImage Source()
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    return picture;
}

QImage Target(int w, int h)
{
    QImage target(w, h, QImage::Format_ARGB32);
    target.fill(Qt::green);
    return target;
}

} // namespace

TEST(PictureTransformTest, NoAngleCentresThePictureAndKeepsTheRest)
{
    QImage target = Target(100, 60);
    PictureTransform::RotateImage(Source(), target, 0.0, 0.0, 0.0);
    // Placed at (30, 20) to (70, 40); the rest of the target keeps its colour.
    EXPECT_EQ(target.pixelColor(35, 30), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(65, 30), QColor(Qt::blue));
    EXPECT_EQ(target.pixelColor(10, 10), QColor(Qt::green));
    EXPECT_EQ(target.pixelColor(50, 50), QColor(Qt::green));

    // A source larger than the target is centred and cut at its edges.
    QImage small = Target(20, 10);
    PictureTransform::RotateImage(Source(), small, 0.0, 0.0, 0.0);
    EXPECT_EQ(small.pixelColor(2, 5), QColor(Qt::red));
    EXPECT_EQ(small.pixelColor(17, 5), QColor(Qt::blue));
}

TEST(PictureTransformTest, AQuarterTurnTurnsTowardsPositiveY)
{
    // Turned by +pi/2 about the target's centre, the right (blue) half goes to the bottom.
    QImage target = Target(100, 100);
    PictureTransform::RotateImage(Source(), target, std::acos(0.0), 0.0, 0.0);
    EXPECT_EQ(target.pixelColor(50, 40), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(50, 60), QColor(Qt::blue));
    EXPECT_EQ(target.pixelColor(30, 50), QColor(Qt::green)) << "the turned picture is 20 wide";

    // About another centre the picture lands elsewhere.
    QImage shifted = Target(100, 100);
    PictureTransform::RotateImage2(Source(), shifted, std::acos(0.0), 30.0, 50.0);
    // The picture's centre (50, 50) goes to (30, 70).
    EXPECT_EQ(shifted.pixelColor(30, 62), QColor(Qt::red));
    EXPECT_EQ(shifted.pixelColor(30, 78), QColor(Qt::blue));
    EXPECT_EQ(shifted.pixelColor(50, 50), QColor(Qt::green));
}

// A large photograph-sized picture turned as ImageMagick turns it: same pixels but for the
// resampling at the edges. The bound is the root mean square of the channel differences over every
// pixel, in 0-255 units.
TEST(PictureTransformTest, ATurnMatchesImageMagicksRotate)
{
    constexpr double kRmseBound = 2.0;
    ZelkTest::TempDir dir;
    const QString source = dir.FilePath(QStringLiteral("source.png"));
    // Colour running down the picture, brightness across it, and a sharp-edged block.
    ASSERT_EQ(ZelkTest::MakePictureFile({ "-size", "4000x3000", "gradient:red-blue", "(", "-size", "3000x4000",
                                             "gradient:white-gray20", "-rotate", "90", ")", "-compose", "multiply",
                                             "-composite", "-fill", "yellow", "-draw", "rectangle 2600,400 3400,1400" },
                  source),
        QString());
    const QImage picture = QImage(source).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(4000, 3000));

    for (const double degrees : { 30.0, -75.0 }) {
        SCOPED_TRACE(degrees);
        const QString expectedFile = dir.FilePath(QStringLiteral("turned.png"));
        // convert turns clockwise on the screen (towards positive y) and grows the canvas: cut back to
        // the centre.
        ASSERT_EQ(ZelkTest::MakePictureFile({ source, "-background", "lime", "-rotate", QString::number(degrees),
                                                 "-gravity", "center", "-extent", "4000x3000" },
                      expectedFile),
            QString());
        const QImage expected = QImage(expectedFile).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(expected.size(), picture.size());

        QImage turned(picture.size(), QImage::Format_ARGB32);
        turned.fill(QColor(0, 255, 0));
        PictureTransform::RotateImage(picture, turned, degrees * M_PI / 180.0, 0.0, 0.0);
        double sum = 0;
        for (int y = 0; y < turned.height(); ++y) {
            const QRgb* a = reinterpret_cast<const QRgb*>(turned.constScanLine(y));
            const QRgb* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            for (int x = 0; x < turned.width(); ++x) {
                const double dr = qRed(a[x]) - qRed(b[x]);
                const double dg = qGreen(a[x]) - qGreen(b[x]);
                const double db = qBlue(a[x]) - qBlue(b[x]);
                sum += dr * dr + dg * dg + db * db;
            }
        }
        const double rmse = std::sqrt(sum / (3.0 * turned.width() * turned.height()));
        EXPECT_LT(rmse, kRmseBound);
        // The wrong way round differs by far more.
        QImage backwards(picture.size(), QImage::Format_ARGB32);
        backwards.fill(QColor(0, 255, 0));
        PictureTransform::RotateImage(picture, backwards, -degrees * M_PI / 180.0, 0.0, 0.0);
        EXPECT_NE(backwards.pixel(2000, 300), turned.pixel(2000, 300));
    }
}

// Quarter turns and mirrors move every pixel exactly as ImageMagick does on its built-in picture.
TEST(PictureTransformTest, QuarterTurnsAndMirrorsAreExact)
{
    ZelkTest::TempDir dir;
    const QString source = dir.FilePath(QStringLiteral("rose.png"));
    ASSERT_EQ(ZelkTest::MakePictureFile({ "rose:" }, source), QString());
    const QImage picture = QImage(source).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    ASSERT_NE(picture.width(), picture.height());
    struct Case {
        const char* option;
        const char* value;
        QImage turned;
        QImage byQt;
    };
    const Case cases[] = {
        { "-rotate", "90", PictureTransform::QuarterTurn(picture, true), picture.transformed(QTransform().rotate(90)) },
        { "-rotate", "-90", PictureTransform::QuarterTurn(picture, false), picture.transformed(QTransform().rotate(270)) },
        { "-flop", nullptr, PictureTransform::Mirror(picture, true), picture.mirrored(true, false) },
        { "-flip", nullptr, PictureTransform::Mirror(picture, false), picture.mirrored(false, true) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + (c.value ? c.value : ""));
        const QString expectedFile = dir.FilePath(QStringLiteral("expected.png"));
        QStringList arguments { source, QString::fromLatin1(c.option) };
        if (c.value)
            arguments << QString::fromLatin1(c.value);
        ASSERT_EQ(ZelkTest::MakePictureFile(arguments, expectedFile), QString());
        const QImage expected = QImage(expectedFile).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(c.turned.convertToFormat(QImage::Format_RGB32), expected);
        EXPECT_EQ(c.turned.convertToFormat(QImage::Format_RGB32), c.byQt.convertToFormat(QImage::Format_RGB32));
    }
}
