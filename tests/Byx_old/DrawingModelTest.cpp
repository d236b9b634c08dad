// The figures of the drawing: where they land on the surface, with which pen, how they turn, move
// and copy, the point's text form and the views that draw them.
#include "RecordingSurface.h"

#include "programs/Byx_old/model/Bitmap2D.h"
#include "programs/Byx_old/model/Figures2D.h"
#include "programs/Byx_old/model/Primitives3D.h"
#include "programs/Byx_old/model/Vista.h"
#include "programs/Byx_old/model/Zoom.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace ByxOld;

namespace {

// The twips per pixel, the zoom and the measurement belong to the whole program and not to a view,
// so they are set before a test and a changed zoom or locale is put back after it, even when an
// assertion ends the test early.
class ByxOldDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTwipsPerPixel(15.0);
        SetCurrentZoom(Zoom());
        CurrentMeasurement() = {};
    }
    void TearDown() override
    {
        SetCurrentZoom(Zoom());
        QLocale::setDefault(QLocale::c());
    }
    // Records the drawing calls in order instead of painting. The list grows until a test clears
    // it, so some checks read a later index on purpose.
    RecordingSurface surface;
};

} // namespace

// A point is rounded first and then moved by the offset; a figure is moved first and then rounded.
// With 100.5 and offset 1 the point is 100 + 1 = 101, while the figure is 101.5 rounded to the
// even 102. The zoom comes last and its result is not rounded.
TEST_F(ByxOldDrawingTest, PointsRoundHalvesToEvenBeforeTheOffsetAndFiguresAfterIt)
{
    struct Case {
        double x;
        int32_t offset;
        // In ten-thousandths: 10000 is full size, and 12500 turns the rounded 10 into 12.5.
        int64_t zoom;
        double point;  // a point of the 3D family
        double figure; // a 2D figure's centre
    } cases[] = {
        { 10.5, 0, 10000, 10, 10 },
        { 11.5, 0, 10000, 12, 12 },
        { 100.5, 0, 10000, 100, 100 },
        { 100.5, 1, 10000, 101, 102 },
        { 10.5, 0, 12500, 12.5, 12.5 },
        { 3, 0, 1, 0.0003, 0.0003 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " offset " << c.offset << " zoom " << c.zoom);
        SetCurrentZoom(Zoom::FromTenThousandths(c.zoom));
        surface.calls.clear();
        Punto3D point(c.x, 0, 0);
        // The last two arguments are the extra pen width and the colour of the highlight pass;
        // with a width of 0 it is the normal pass.
        point.Display(1, &surface, c.offset, 0, 1.0, 0, 0);
        Cerchio2D circle;
        circle.SetX0(c.x);
        circle.a = circle.b = 40;
        circle.Display(1, &surface, c.offset, 0, 1.0, 0, 0);
        ASSERT_EQ(surface.calls.size(), 2u);
        EXPECT_DOUBLE_EQ(surface.calls[0].x1, c.point);
        // A point is drawn as a line that ends where it starts.
        EXPECT_DOUBLE_EQ(surface.calls[0].x2, c.point);
        EXPECT_DOUBLE_EQ(surface.calls[1].x1, c.figure);
    }
}

TEST_F(ByxOldDrawingTest, PlanesPickTheCoordinatesAndViewsInvertThem)
{
    struct Case {
        int plane;
        // Origin (100, 50) and scale 2 for the point (10, 20, 30). Plane 1 shows x across and y
        // down: 100 + 20 = 120 and 50 + 40 = 90. Plane 2 shows z across and x down, plane 3 y
        // across and z down. Any coordinate the plane does not show comes back as 0.
        double h, v;
        double x, y, z;
    } cases[] = {
        { 1, 120, 90, 10, 20, 0 },
        { 2, 160, 70, 10, 0, 30 },
        { 3, 140, 110, 0, 20, 30 },
        { 4, 0, 0, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plane);
        Vista view;
        view.tipoPiano = c.plane;
        view.x0 = 100;
        view.y0 = 50;
        view.fScala = 2;
        EXPECT_DOUBLE_EQ(view.X_Relativo(10, 20, 30), c.h);
        EXPECT_DOUBLE_EQ(view.Y_Relativo(10, 20, 30), c.v);
        EXPECT_DOUBLE_EQ(view.X_Assoluto(static_cast<float>(c.h), static_cast<float>(c.v)), c.plane > 3 ? 0 : c.x);
        EXPECT_DOUBLE_EQ(view.Y_Assoluto(static_cast<float>(c.h), static_cast<float>(c.v)), c.plane > 3 ? 0 : c.y);
        EXPECT_DOUBLE_EQ(view.Z_Assoluto(static_cast<float>(c.h), static_cast<float>(c.v)), c.plane > 3 ? 0 : c.z);
        // A segment drawn through the view lands where the view projects its ends.
        surface.calls.clear();
        Segmento3D segment;
        segment.p1() = Punto3D(10, 20, 30);
        segment.p2() = Punto3D(10, 20, 30);
        view.oggetti = { std::make_shared<Segmento3D>(segment) };
        view.destinazione = &surface;
        view.Refresh(false);
        // Refresh draws the measurement after the figures, even when it has no length, so there is
        // one line more than the figures give.
        ASSERT_EQ(surface.Of(QStringLiteral("Line")).size(), 2u) << "the segment and the measurement";
        // Plane 4 has no projection, so there is no place to compare with.
        if (c.plane <= 3) {
            EXPECT_DOUBLE_EQ(surface.calls[0].x1, c.h);
            EXPECT_DOUBLE_EQ(surface.calls[0].y1, c.v);
        }
    }
}

TEST_F(ByxOldDrawingTest, PolylinesDrawTheirSidesWithTheirOwnPen)
{
    struct Case {
        int vertices;
        bool closed;
        // An open line has one side fewer than vertices and a closed one as many as vertices,
        // except that a single vertex has none.
        size_t sides;
    } cases[] = { { 0, false, 0 }, { 1, true, 0 }, { 2, false, 1 }, { 2, true, 2 }, { 3, false, 2 }, { 3, true, 3 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertices << (c.closed ? " closed" : " open"));
        surface.calls.clear();
        Polilinea3D line;
        line.chiuso = c.closed;
        line.SetVerticiPrivati(c.vertices);
        for (int i = 0; i < c.vertices; ++i)
            line.vertici[i]->X = 100.0 * (i + 1);
        line.Display(1, &surface, 0, 0, 1.0, 0, 0);
        ASSERT_EQ(surface.calls.size(), c.sides);
        if (c.vertices == 2 && c.closed) {
            EXPECT_EQ(surface.calls[0].x1, 100);
            EXPECT_EQ(surface.calls[0].x2, 200);
            EXPECT_EQ(surface.calls[1].x1, 200) << "the same side back";
            EXPECT_EQ(surface.calls[1].x2, 100);
        }
    }

    // A pen of 0 becomes 1 in the normal pass and stays so; the highlight pass widens the own pen.
    Polilinea3D line;
    line.SetVerticiPrivati(2);
    line.sezPenna = 0;
    // An unusual width, so that it can be seen at the end whether the surface got its own pen
    // back.
    surface.drawWidth = 7;
    surface.calls.clear();
    line.Display(1, &surface, 0, 0, 1.0, 3, 0xFFFFFF);
    ASSERT_EQ(surface.calls.size(), 1u);
    // The highlight adds 3 to the line's pen, which is still 0 here because the normal pass has
    // not run yet. Swapping the two passes would give 4.
    EXPECT_EQ(surface.calls[0].width, 3);
    EXPECT_EQ(surface.calls[0].colour, 0xFFFFFF);
    line.colore = 255;
    line.Display(1, &surface, 0, 0, 1.0, 0, 0);
    EXPECT_EQ(surface.calls[1].width, 1);
    EXPECT_EQ(surface.calls[1].colour, 255);
    EXPECT_EQ(line.sezPenna, 1);
    EXPECT_EQ(surface.drawWidth, 7) << "the surface's pen is put back";
    // Black-and-white printing draws black in the normal pass.
    line.SetStampaBN(true);
    line.Display(1, &surface, 0, 0, 1.0, 0, 0);
    EXPECT_EQ(surface.calls[2].colour, 0);
}

// The private points stay in store when the line is shortened. Other holders of such a point keep
// a valid one, and lengthening the line again brings the old coordinates back.
TEST_F(ByxOldDrawingTest, PrivateVerticesKeepTheirPointsBetweenWrites)
{
    Polilinea3D line;
    line.SetVerticiPrivati(40);
    // The number asked for is cut to 32 without an error.
    EXPECT_EQ(line.VerticiPrivati(), 32);
    EXPECT_EQ(line.vertici.size(), 32u);
    line.SetVerticiPrivati(5);
    for (int i = 0; i < 5; ++i)
        line.vertici[i]->X = i + 1.5;
    const auto third = line.vertici[2];
    line.SetVerticiPrivati(3);
    ASSERT_EQ(line.vertici.size(), 3u);
    EXPECT_EQ(line.vertici[2], third);
    EXPECT_DOUBLE_EQ(line.vertici[0]->X, 1.5);
    line.SetVerticiPrivati(5);
    // Vertex 4 got 4 + 1.5 = 5.5 before the line was shortened to three.
    EXPECT_DOUBLE_EQ(line.vertici[4]->X, 5.5) << "the same points come back";

    // A copy has points of its own with the same coordinates.
    line.chiuso = true;
    line.colore = 65280;
    const auto copy = line.Copia();
    ASSERT_EQ(copy->vertici.size(), 5u);
    EXPECT_NE(copy->vertici[0], line.vertici[0]);
    EXPECT_DOUBLE_EQ(copy->vertici[3]->X, 4.5);
    EXPECT_TRUE(copy->chiuso);
    EXPECT_EQ(copy->colore, 65280);
}

// The angle is in degrees, and a fresh axis runs along z through the origin, so a quarter turn
// takes x to y.
TEST_F(ByxOldDrawingTest, TurnsFollowTheAxisAndItsFrame)
{
    AsseRot3D axis;
    Punto3D point(1, 0, 0);
    point.Rot(axis, 90);
    EXPECT_NEAR(point.X, 0, 1e-9);
    EXPECT_NEAR(point.Y, 1, 1e-9);
    EXPECT_NEAR(point.Z, 0, 1e-9);

    // An axis through (10, 20) parallel to z turns clockwise on screen, as the owners build them.
    AsseRot3D through;
    through.SetP2(10, 20, 1);
    through.SetP1(10, 20, 0);
    Punto3D q(20, 20, 5);
    q.Rot(through, 90);
    EXPECT_NEAR(q.X, 10, 1e-9);
    // The point lay 10 to the right of the axis and ends up 10 below it, since y grows downwards
    // on the surface; z is not touched.
    EXPECT_NEAR(q.Y, 30, 1e-9);
    EXPECT_NEAR(q.Z, 5, 1e-9);

    // An end put onto the other one is ignored.
    AsseRot3D kept;
    // The other end of a fresh axis is at (0, 0, 1). Both ends in one place would leave the axis
    // without a direction, so the old end and the old frame stay.
    kept.SetP1(0, 0, 1);
    EXPECT_EQ(kept.P1_().Z, 0);
    EXPECT_EQ(kept.rI().Z, 1);
    EXPECT_EQ(kept.rJ().X, 1);
    EXPECT_EQ(kept.rK().Y, 1);
    // An axis along Y takes the fixed frame.
    AsseRot3D upright;
    upright.SetP2(0, 5, 0);
    EXPECT_EQ(upright.rI().Y, 1);
    EXPECT_EQ(upright.rK().X, 1);
    EXPECT_EQ(upright.rJ().Z, 1);

    // 2D figures turn their anchor only; a picture its centre.
    X2D cross;
    cross.SetX0(1);
    cross.a = 40;
    cross.Rot(axis, 90);
    EXPECT_NEAR(cross.x0(), 0, 1e-9);
    EXPECT_NEAR(cross.y0(), 1, 1e-9);
    EXPECT_EQ(cross.a, 40);
}

TEST_F(ByxOldDrawingTest, CrossesKeepTheirSizeAtAnyScaleAndGrowWithTheZoom)
{
    X2D cross;
    cross.a = 40;
    cross.orientamento = 1;
    cross.Display(1, &surface, 0, 0, 3.0, 0, 0);
    ASSERT_EQ(surface.calls.size(), 2u);
    // The arm reaches 40 to either side of the centre, 80 in all, and the scale of 3 has no part
    // in it.
    EXPECT_EQ(surface.calls[0].y2 - surface.calls[0].y1, 80);
    SetCurrentZoom(Zoom::FromTenThousandths(20000));
    cross.orientamento = 0;
    surface.calls.clear();
    cross.Display(1, &surface, 0, 0, 3.0, 0, 0);
    // Doubled by the zoom of 2: 2 x 80 = 160.
    EXPECT_EQ(surface.calls[0].x2 - surface.calls[0].x1, 160);
    EXPECT_EQ(surface.calls[0].y2 - surface.calls[0].y1, 160) << "diagonal";

    // The home position stays what was written.
    cross.SetX0_0(300);
    // Writing the home position moves the figure there as well; a later shift changes the current
    // position alone.
    EXPECT_EQ(cross.x0(), 300);
    cross.TraslaX(50);
    EXPECT_EQ(cross.x0(), 350);
    EXPECT_EQ(cross.x0_0(), 300);
    EXPECT_EQ(cross.Copia()->x0_0(), 300);
    EXPECT_EQ(cross.Copia()->x0(), 350);
}

TEST_F(ByxOldDrawingTest, FilledFiguresFillOnlyInTheNormalPass)
{
    Cerchio2D disc;
    disc.a = disc.b = 40;
    disc.pieno = true;
    disc.riempimento = 255;
    disc.colore = 255;
    disc.sezPenna = 2;
    disc.SetStampaBN(true);
    // Values the figures do not use themselves, so that a surface left with the wrong filling is
    // noticed at the end.
    surface.fillStyle = 1;
    surface.fillColor = 123;
    disc.Display(1, &surface, 0, 0, 1.0, 0, 0);
    disc.Display(1, &surface, 0, 0, 1.0, 3, 0xFFFFFF);
    ASSERT_EQ(surface.calls.size(), 2u);
    EXPECT_EQ(surface.calls[0].fillStyle, 0);
    EXPECT_EQ(surface.calls[0].fillColour, 0) << "a black disc";
    EXPECT_EQ(surface.calls[0].colour, 0);
    EXPECT_EQ(surface.calls[1].fillStyle, 1) << "a ring";
    // The own pen of 2 plus the 3 of the highlight.
    EXPECT_EQ(surface.calls[1].width, 5);
    EXPECT_EQ(surface.calls[1].colour, 0xFFFFFF);
    EXPECT_EQ(surface.fillStyle, 1);
    EXPECT_EQ(surface.fillColor, 123);

    // No radius, no circle.
    Cerchio2D none;
    none.a = 0;
    surface.calls.clear();
    none.Display(1, &surface, 0, 0, 1.0, 0, 0);
    EXPECT_TRUE(surface.calls.empty());

    Rettangolo2D box;
    box.SetX0(100);
    box.SetY0(100);
    box.a = 20;
    box.b = 10;
    box.Display(1, &surface, 0, 0, 2.0, 0, 0);
    ASSERT_EQ(surface.calls.size(), 1u);
    // The centre goes to 100 x 2 = 200, and the box reaches 20 to either side of it across and 10
    // down.
    EXPECT_EQ(surface.calls[0].x1, 180);
    EXPECT_EQ(surface.calls[0].y1, 190);
    EXPECT_EQ(surface.calls[0].x2, 220);
    EXPECT_EQ(surface.calls[0].y2, 210);
}

// The text is written under one locale and read under the other, in both directions, as happens
// when a case moves between desktops. The value 1e20 covers the form with an exponent.
TEST_F(ByxOldDrawingTest, APointsTextFormReadsBackWhateverTheDecimalSeparator)
{
    const QLocale locales[][2] = { { QLocale(QLocale::Italian, QLocale::Italy), QLocale::c() },
        { QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy) } };
    for (const auto& pair : locales) {
        SCOPED_TRACE(pair[0].name().toStdString());
        QLocale::setDefault(pair[0]);
        Punto3D point(1.5, -2.25, 1e20);
        point.colore = 16711680;
        point.visibile = false;
        point.sezPenna = 2;
        const QString text = point.Descrittore();
        EXPECT_TRUE(text.endsWith(QChar(0xFE)));
        QLocale::setDefault(pair[1]);
        Punto3D back;
        back.SetDescrittore(text);
        EXPECT_DOUBLE_EQ(back.X, 1.5);
        EXPECT_DOUBLE_EQ(back.Y, -2.25);
        EXPECT_DOUBLE_EQ(back.Z, 1e20);
        EXPECT_EQ(back.colore, 16711680);
        EXPECT_FALSE(back.visibile);
        EXPECT_EQ(back.sezPenna, 2);
    }
}

// EstraiCampo cuts the first field off the text it is given, up to the character 0xFF or 0xFE, and
// drops the separator. A decimal comma becomes a point in the field returned; the rest is left as
// it was.
TEST_F(ByxOldDrawingTest, FieldsComeOffTheFrontOfTheText)
{
    struct Case {
        QString text;
        QString field;
        QString rest;
    } cases[] = {
        { QStringLiteral("1,5") + QChar(0xFF) + QStringLiteral("2"), QStringLiteral("1.5"), QStringLiteral("2") },
        { QStringLiteral("7") + QChar(0xFE), QStringLiteral("7"), QString() },
        { QChar(0xFF) + QStringLiteral("3,1"), QString(), QStringLiteral("3,1") },
    };
    for (const Case& c : cases) {
        // A copy, because the call shortens its argument.
        QString text = c.text;
        EXPECT_EQ(EstraiCampo(text), c.field);
        EXPECT_EQ(text, c.rest);
    }
    // Reads as far as the text makes a number and ignores what follows; no number at the start
    // gives 0.
    EXPECT_EQ(LeadingNumber(QStringLiteral("12.5abc")), 12.5);
    EXPECT_EQ(LeadingNumber(QStringLiteral("abc")), 0);
    EXPECT_EQ(LeadingNumber(QStringLiteral("-1E+20")), -1e20);
}

// Refresh(true) erases first, then takes the figures in list order. A figure other than a picture
// is drawn twice, wide in the highlight colour and then normally on top, so that a border remains
// visible.
TEST_F(ByxOldDrawingTest, ViewsDrawInOrderAndHighlightEverythingButPictures)
{
    auto picture = std::make_shared<Bitmap2D>();
    auto line = std::make_shared<Polilinea3D>();
    line->SetVerticiPrivati(2);
    Vista view;
    view.oggetti = { picture, line };
    view.destinazione = &surface;
    view.evidenziatore = 2;
    view.coloreEvid = 0xFFFFFF;
    view.Refresh(true);
    QStringList order;
    for (const auto& call : surface.calls)
        order << call.what + QLatin1Char('/') + QString::number(call.width);
    EXPECT_EQ(order.join(QLatin1Char(' ')), QStringLiteral("Cls/1 Picture/1 Line/3 Line/1 Line/1"))
        << "the picture once, the polyline wide then normal, then the measurement";

    // Switched off, without a surface or on a hidden one: nothing, not even the erase.
    struct Case {
        bool active;
        bool withSurface;
        bool visible;
        // Forcing makes a view draw on a hidden surface, as the last case shows.
        bool forced;
        bool draws;
    } cases[] = { { false, true, true, false, false }, { true, false, true, false, false }, { true, true, false, false, false },
        { true, true, false, true, true } };
    for (const Case& c : cases) {
        surface.calls.clear();
        surface.visible = c.visible;
        view.attivo = c.active;
        view.destinazione = c.withSurface ? &surface : nullptr;
        view.Refresh(true, c.forced);
        EXPECT_EQ(!surface.calls.empty(), c.draws) << c.active << c.withSurface << c.visible << c.forced;
    }

    // The measurement is offset by the origin, zoomed, and not scaled; all zeros still draws.
    surface.visible = true;
    view.attivo = true;
    view.destinazione = &surface;
    view.oggetti.clear();
    view.x0 = 10;
    view.y0 = 20;
    view.fScala = 5;
    SetCurrentZoom(Zoom::FromTenThousandths(15000));
    surface.calls.clear();
    view.Refresh(false);
    ASSERT_EQ(surface.calls.size(), 1u);
    // The origin is added before the zoom: (10 + 0) x 1.5 = 15, and 20 x 1.5 = 30 downwards.
    EXPECT_EQ(surface.calls[0].x1, 15);
    EXPECT_EQ(surface.calls[0].y2, 30);
    CurrentMeasurement() = { 100, 0, 200, 0 };
    surface.calls.clear();
    view.Refresh(false);
    // (10 + 200) x 1.5 = 315; with the view's scale of 5 it would be far larger.
    EXPECT_EQ(surface.calls[0].x2, 315);

    // Black-and-white reaches every figure; a copy shares them but not that setting.
    view.oggetti = { picture, line };
    view.SetStampaBN(true);
    EXPECT_TRUE(line->stampaBN);
    const auto copy = view.Copia();
    // The same object and not an equal one: a figure changed through one view is changed in the
    // other too.
    EXPECT_EQ(copy->oggetti[1], line);
    // The setting of the view is not copied, but the shared figures keep the one they were given.
    EXPECT_FALSE(copy->StampaBN());
    EXPECT_EQ(copy->x0, 10);
}
