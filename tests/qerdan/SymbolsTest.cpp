/*
 * Draws the symbols of Oggetto on a PictureSurface and checks the pixels that result. The usual
 * path is a fresh surface, one drawing call, the Composed image, and then Pixels to find where one
 * exact colour lies and how often it occurs. Positions are given in picture pixels and multiplied
 * by the zoom, so expected edges scale with it, while arrow heads and label text keep their screen
 * size. Several tests also check that a call leaves drawWidth as it found it, since the surface
 * carries that setting on to the next drawing. DrawFTest adds a unit with two reference points for
 * the force arrows.
 */
#include "programs/Qerdan/Elemento.h"
#include "programs/Qerdan/Oggetto.h"
#include "programs/older/PictureSurface.h"

#include <QRect>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Older::PictureSurface;
using Qerdan::Elemento;
using Qerdan::Oggetto;

constexpr int32_t kRed = 255;
constexpr int32_t kGrey = 0x808080;

// The bounding box of the pixels of exactly this colour, and their count.
QRect Pixels(const QImage& image, int32_t colour, int* count = nullptr)
{
    // The colour number goes through the same conversion as the drawing calls use, and only an
    // exact match counts, so blended edge pixels are left out.
    const QRgb wanted = PictureSurface::Colour(colour).rgb();
    QRect box;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted) {
                // Uniting with a null rectangle gives the other one, so the first hit starts the
                // box. Without a hit the box stays null, with width and height 0.
                box |= QRect(x, y, 1, 1);
                ++n;
            }
    if (count)
        *count = n;
    return box;
}

TEST(QerdanSymbols, OverlayDrawingGoesWithTheNextClearWhileTheLayerStays)
{
    PictureSurface pic(QSize(100, 100), kGrey);
    Oggetto::DisegnaLinea(pic, 1.f, 10.f, 10.f, 90.f, 10.f, kRed);
    const QImage layerOnly = pic.Composed();
    // From here on drawing goes to the overlay. Composed shows both, while Layer still has to
    // equal the picture taken before.
    pic.drawOnOverlay = true;
    Oggetto::DisegnaLinea(pic, 1.f, 10.f, 50.f, 90.f, 50.f, 0xFF0000);
    EXPECT_EQ(pic.Layer(), layerOnly);
    EXPECT_EQ(pic.Composed().pixel(50, 50), PictureSurface::Colour(0xFF0000).rgb());
    EXPECT_EQ(pic.Composed().pixel(50, 10), PictureSurface::Colour(kRed).rgb());
    pic.ClearOverlay();
    EXPECT_EQ(pic.Composed(), layerOnly);
    // Clear is called with drawOnOverlay still set, yet it must wipe the layer too and leave the
    // plain background of a new surface.
    pic.Clear();
    EXPECT_EQ(pic.Composed(), PictureSurface(QSize(100, 100), kGrey).Composed());
}

TEST(QerdanSymbols, ArrowHeadStaysEightScreenPixelsWhileTheShaftScales)
{
    for (const float zoom : { 0.5f, 1.f, 2.f }) {
        PictureSurface pic(QSize(300, 200));
        Oggetto::DisegnaFreccia(pic, zoom, 10.f, 50.f, 110.f, 50.f, kRed);
        const QRect box = Pixels(pic.Composed(), kRed);
        // Only the shaft follows the zoom: at 0.5 it runs from 5 to 55, at 2 from 20 to 220.
        EXPECT_NEAR(box.left(), 10 * zoom, 1.01) << zoom;
        EXPECT_NEAR(box.right(), 110 * zoom, 1.01) << zoom;
        // Each stroke is 8 pixels at 45 degrees: 5.66 above and below the shaft.
        EXPECT_NEAR(box.height(), 2 * 8 / std::sqrt(2.0) + 1, 2.0) << zoom;
        EXPECT_NEAR(box.top(), 50 * zoom - 8 / std::sqrt(2.0), 1.5) << zoom;
    }
}

// The head is 8 screen pixels, so the limit is 0.08: a length of 0.079 draws no head and 0.1 draws
// one.
TEST(QerdanSymbols, AnArrowShorterThanAHundredthOfItsHeadIsABareLine)
{
    struct Case {
        float length; // screen pixels at zoom 1
        bool head;
    };
    for (const Case& c : { Case{ 0.05f, false }, Case{ 0.079f, false }, Case{ 0.1f, true }, Case{ 20.f, true } }) {
        PictureSurface pic(QSize(100, 100));
        Oggetto::DisegnaFreccia(pic, 1.f, 50.f, 50.f, 50.f + c.length, 50.f, kRed);
        const QRect box = Pixels(pic.Composed(), kRed);
        // A head makes the box about 12 pixels high and a bare line stays far below 8, so the
        // height alone tells them apart.
        EXPECT_EQ(box.height() > 8, c.head) << c.length;
    }
}

TEST(QerdanSymbols, MomentSymbolSensesAreMirrorImagesAndZeroIsClockwise)
{
    const auto draw = [](float sense) {
        PictureSurface pic(QSize(200, 200));
        Oggetto::DrawMom(pic, 1.f, 100.f, 100.f, sense, kRed);
        EXPECT_EQ(pic.drawWidth, 1);
        return pic.Composed();
    };
    const QImage zero = draw(0.f);
    const QImage clockwise = draw(1.f);
    const QImage counter = draw(-1.f);
    // A sense of exactly zero has no sign to go by and must give the same picture as a positive
    // one.
    EXPECT_EQ(zero, clockwise);

    const QRect up = Pixels(clockwise, kRed);
    // The upper half and the head reaching 6 below the arc's right end.
    EXPECT_NEAR(up.top(), 70, 1);
    EXPECT_NEAR(up.bottom(), 106, 1);
    EXPECT_NEAR(up.right(), 133, 1);
    const QRect down = Pixels(counter, kRed);
    // The clockwise edges mirrored about y = 100: its bottom at 106 becomes a top at 94, and its
    // top at 70 a bottom at 130.
    EXPECT_NEAR(down.top(), 94, 1);
    EXPECT_NEAR(down.bottom(), 130, 1);

    // Mirrored about the line y = 100, the counter-clockwise symbol covers the clockwise one.
    const QRgb red = PictureSurface::Colour(kRed).rgb();
    int drawn = 0, unmatched = 0;
    for (int y = 60; y <= 140; ++y)
        for (int x = 60; x <= 140; ++x)
            if (clockwise.pixel(x, y) == red) {
                ++drawn;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = counter.pixel(x + dx, 200 - y + dy) == red;
                unmatched += near ? 0 : 1;
            }
    // Without this lower bound an empty picture would pass, having no pixel left unmatched.
    EXPECT_GT(drawn, 60);
    EXPECT_EQ(unmatched, 0);
}

TEST(QerdanSymbols, MomentSymbolHasAWhiteHalo)
{
    // On a background of colour 0 white pixels can come only from the symbol itself.
    PictureSurface pic(QSize(200, 200), 0);
    Oggetto::DrawMom(pic, 1.f, 100.f, 100.f, 1.f, kRed);
    int white = 0;
    Pixels(pic.Composed(), 0xFFFFFF, &white);
    EXPECT_GT(white, 60);
}

// The vector runs from p to its tip q, and the label must lie wholly beyond the tip on the side
// the vector points to. From (100,100) to (80,80) that is left and up, so the box ends before x =
// 80 and above y = 80.
TEST(QerdanSymbols, LabelsGrowFromTheTipInTheVectorsQuarter)
{
    struct Case {
        QPointF p, q;
        bool left, up;
    };
    const Case cases[] = {
        { QPointF(100, 100), QPointF(80, 80), true, true },
        { QPointF(100, 100), QPointF(120, 120), false, false },
        { QPointF(100, 100), QPointF(80, 120), true, false },
        { QPointF(100, 100), QPointF(120, 80), false, true },
    };
    for (const float zoom : { 1.f, 2.f })
        for (const Case& c : cases) {
            PictureSurface pic(QSize(400, 400), kGrey);
            Oggetto::DisegnaEtichetta(pic, zoom, c.p, c.q, QStringLiteral("F = 50 g"));
            const QImage image = pic.Composed();
            const QRect box = Pixels(image, 0xFFFFFF);
            ASSERT_FALSE(box.isEmpty());
            // The tip moves with the zoom, to (160,160) for the first case at zoom 2, while the
            // size limits below are the same for both zooms.
            const QPointF tip = c.q * zoom;
            EXPECT_EQ(box.right() < tip.x(), c.left) << zoom << " " << c.q.x();
            EXPECT_EQ(box.left() > tip.x(), !c.left) << zoom << " " << c.q.x();
            EXPECT_EQ(box.bottom() < tip.y(), c.up) << zoom << " " << c.q.y();
            EXPECT_EQ(box.top() > tip.y(), !c.up) << zoom << " " << c.q.y();
            // The text keeps its size whatever the zoom.
            EXPECT_GT(box.width(), 20);
            EXPECT_LT(box.height(), 30);
            // Counts text pixels inside the white box. The surface's grey has a level of 128, so
            // it cannot be mistaken for text under the limit of 100.
            int dark = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
            EXPECT_GT(dark, 10);
        }

    PictureSurface pic(QSize(100, 100), kGrey);
    const QImage before = pic.Composed();
    // With p equal to q there is no direction to place the label by, and nothing at all may be
    // drawn.
    Oggetto::DisegnaEtichetta(pic, 1.f, QPointF(50, 50), QPointF(50, 50), QStringLiteral("x"));
    EXPECT_EQ(pic.Composed(), before);
}

// To erase the line a caller repeats the call with the same points, so the second call must bring
// back each pixel, and a draw width set beforehand must survive.
TEST(QerdanSymbols, LineOfActionInvertsSoDrawingItTwiceRestoresThePicture)
{
    PictureSurface pic(QSize(200, 200), kGrey);
    pic.drawWidth = 4;
    const QImage before = pic.Composed();
    Oggetto::DisegnaRetta(pic, 1.f, QPointF(100, 100), QPointF(110, 100));
    EXPECT_EQ(pic.drawWidth, 4);
    const QImage once = pic.Composed();
    EXPECT_NE(once, before);
    // Far beyond both ends of the vector.
    const auto changed = [&](int from) {
        int n = 0;
        for (int x = from; x < from + 8; ++x)
            n += once.pixel(x, 100) != before.pixel(x, 100) ? 1 : 0;
        return n;
    };
    // The vector covers only x = 100 to 110, so changes near columns 2 and 190 show that the line
    // runs on across the surface.
    EXPECT_GT(changed(2), 0);
    EXPECT_GT(changed(190), 0);
    Oggetto::DisegnaRetta(pic, 1.f, QPointF(100, 100), QPointF(110, 100));
    EXPECT_EQ(pic.Composed(), before);
}

TEST(QerdanSymbols, MarkersScaleWithTheZoomAndRestoreTheDrawWidth)
{
    struct Case {
        int kind;
        int32_t colour; // the colour that shows, or -1 for nothing drawn
        int extent; // picture pixels from the centre
    };
    for (const float zoom : { 1.f, 2.f })
        for (const Case& c : { Case{ 0, 0xFF00, 5 }, Case{ 3, 0xFFFF, 5 }, Case{ 1, kRed, 5 }, Case{ 7, -1, 0 } }) {
            PictureSurface pic(QSize(200, 200), kGrey);
            pic.drawWidth = 2;
            Oggetto::Disegna(pic, zoom, c.kind, 50.f, 50.f);
            EXPECT_EQ(pic.drawWidth, 2);
            if (c.colour < 0) {
                // An unknown kind leaves the surface as it was, and drawWidth too.
                EXPECT_EQ(pic.Composed(), PictureSurface(QSize(200, 200), kGrey).Composed()) << c.kind;
                continue;
            }
            const QRect fill = Pixels(pic.Composed(), c.colour);
            ASSERT_FALSE(fill.isEmpty()) << c.kind;
            EXPECT_NEAR(fill.center().x(), 50 * zoom, 2) << c.kind << " " << zoom;
            // At zoom 2 an extent of 5 gives a width of 20. The margin is wider than for the
            // outline because red rim pixels do not count as fill.
            EXPECT_NEAR(fill.width(), 2 * c.extent * zoom, 3.5) << c.kind << " " << zoom;
            // Kind 1 shows red as its own colour, so a separate outline could not be told from it.
            if (c.kind != 1) {
                const QRect outline = Pixels(pic.Composed(), kRed);
                EXPECT_NEAR(outline.width(), 2 * c.extent * zoom + 1, 1.5) << c.kind << " " << zoom;
            }
        }
}

class DrawFTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two points share x = 100 and differ by 40 in y, so the position of an arrow shows
        // which point it was drawn through.
        unit.Add(Elemento::kBracketPoint, QStringLiteral("Bracket"))->StartPoint(100.f, 60.f);
        unit.Add(Elemento::kCentroResistenza, QStringLiteral("CentroResistenza"))->StartPoint(100.f, 100.f);
    }
    // Draws on a new surface each time, so arrows do not add up, and replaces image, which a test
    // may then examine further until the next call.
    QRect Draw(int kind, float zoom = 1.f)
    {
        PictureSurface pic(QSize(300, 300));
        unit.DrawF(pic, zoom, kind, kRed);
        EXPECT_EQ(pic.drawWidth, 1);
        image = pic.Composed();
        return Pixels(image, kRed);
    }
    Oggetto unit;
    QImage image;
};

TEST_F(DrawFTest, WithoutForceTheArrowIs48PicturePixelsAlongTheTranslation)
{
    unit.traslaY = 3.f;
    QRect box = Draw(1);
    // Half of 48 lies on each side of the point: 100 - 24 = 76 and 100 + 24 = 124. Kind 2 goes
    // through the bracket at y = 60 and so spans 36 to 84, and zoom 2 doubles 76 and 124 to 152
    // and 248.
    EXPECT_NEAR(box.top(), 76, 1);
    EXPECT_NEAR(box.bottom(), 124, 1);
    EXPECT_NEAR(box.center().x(), 100, 1);
    // Downward: the head's strokes run up from the tip at the bottom.
    const QRect head = Pixels(image.copy(0, 0, 97, 300), kRed);
    EXPECT_GT(head.top(), 115);
    EXPECT_LE(head.bottom(), 124);

    box = Draw(2);
    EXPECT_NEAR(box.top(), 36, 1);
    EXPECT_NEAR(box.bottom(), 84, 1);

    box = Draw(1, 2.f);
    EXPECT_NEAR(box.top(), 152, 1);
    EXPECT_NEAR(box.bottom(), 248, 1);
}

TEST_F(DrawFTest, ForceSetsTheHalfLengthAndTheSignOfTheTranslationTheSense)
{
    unit.forza = 40.f;
    unit.traslaX = -2.f;
    QRect box = Draw(1);
    // The force is the half length: 100 - 40 = 60 and 100 + 40 = 140. The 2 in traslaX does not
    // stretch the arrow, only its minus sign matters, turning it to the left.
    EXPECT_NEAR(box.left(), 60, 1);
    EXPECT_NEAR(box.right(), 140, 1);
    // The head at the left end.
    const QRect head = Pixels(image.copy(0, 0, 300, 97), kRed);
    EXPECT_GE(head.left(), 60);
    EXPECT_LT(head.right(), 68);

    // Through the bracket, moved by the whole-pixel offset from the centre of resistance.
    box = Draw(2);
    EXPECT_NEAR(box.center().y(), 60, 6);
    EXPECT_NEAR(box.left(), 60, 1);
}

// Relies on a new unit having no translation, so the arrow has no direction and shrinks to its
// point instead of taking the length of 48.
TEST_F(DrawFTest, AUnitThatDoesNotMoveDrawsAPointAndOtherKindsNothing)
{
    int count = 0;
    const QRect box = Draw(1);
    Pixels(image, kRed, &count);
    EXPECT_LE(box.width(), 2);
    EXPECT_LE(box.height(), 2);
    // An empty box would also meet the two size limits, so the count proves that something was
    // drawn.
    EXPECT_GT(count, 0);

    // The unit is given a movement first, so an empty picture is due to the kind and not to a
    // missing direction.
    unit.traslaY = 1.f;
    EXPECT_TRUE(Draw(3).isEmpty());
}

} // namespace
