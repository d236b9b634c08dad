/*
 * Checks the geometry of a single Elemento and the way an Oggetto keeps a collection of them,
 * without drawing anything. Most editing tests follow the path of a mouse action: Seleziona or
 * CreaSelezione sets the frame, GetMouseIco decides from the pointer position what would be
 * edited, and Trasforma applies a drag to the points. Points are kept in picture pixels, with y
 * growing downwards, and the zoom is passed along to turn screen tolerances into picture
 * distances. Wires also depend on the slots of their two brackets, which AggiornaFessura must have
 * computed beforehand.
 */
#include "programs/Qerdan/Elemento.h"
#include "programs/Qerdan/Oggetto.h"

#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Qerdan::Elemento;
using Qerdan::Oggetto;

Elemento Make(int32_t kind, const QString& points)
{
    Elemento element;
    element.tipo = kind;
    element.SetElencoPunti(points);
    return element;
}

void ExpectPoints(const Elemento& element, const QVector<QPointF>& expected, const char* name)
{
    // The sizes are checked first so that the loop does not ask for a point that is not there. A
    // failure leaves this helper only, and the calling test goes on to its next case.
    ASSERT_EQ(element.Points().size(), expected.size()) << name;
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(element.Punto(i).x(), expected[i].x(), 1e-3) << name << " point " << i;
        EXPECT_NEAR(element.Punto(i).y(), expected[i].y(), 1e-3) << name << " point " << i;
    }
}

TEST(ElementoTest, TransformActions)
{
    struct Case {
        const char* name;
        int32_t kind;
        QString points;
        QPointF frameA, frameB; // the selection the action works in
        int32_t action;
        int index; // the point under the mouse for 999
        QPointF drag;
        QVector<QPointF> expected;
        int32_t result;
    };
    // A drag of 180 pixels turns by one radian. A quarter turn is pi / 2 radians, so dx is about
    // 282.7.
    const double quarter = 180.0 * std::atan(1.0) * 2; // dx of a quarter turn
    // The turn is about the frame's middle, (5, 0), and clockwise, so the left end goes up to (5,
    // -5). For the stretch, the frame lies one pixel outside the points, from -1 to 19, 20 wide.
    // The left side stays and a drag of 2 scales by 20 / (20 - 2), so x = 9 becomes -1 + 10 * 20 /
    // 18 = 10.11. A frame of 6 + 2 = 8 pixels is not stretched.
    const Case cases[] = {
        { "move", Elemento::kVector, "0;0;10;0", {}, {}, 101, 0, { 2, 3 }, { { 2, 3 }, { 12, 3 } }, 0 },
        { "turn about the frame", Elemento::kVector, "0;0;10;0", { 0, 0 }, { 10, 0 }, 102, 0, { quarter, 0 },
            { { 5, -5 }, { 5, 5 } }, 0 },
        { "stretch of an 8-pixel frame", Elemento::kCurve, "0;0;3;10;6;20", { 0, 0 }, { 6, 20 }, 103, 0, { 1, 0 },
            { { 0, 0 }, { 3, 10 }, { 6, 20 } }, 0 },
        { "stretch", Elemento::kCurve, "0;0;9;9;18;18", { 0, 0 }, { 18, 18 }, 103, 0, { 2, 0 },
            { { 0 - 1 + 1 * 20.0 / 18, 0 }, { -1 + 10 * 20.0 / 18, 9 }, { -1 + 19 * 20.0 / 18, 18 } }, 0 },
        { "104 changes nothing", Elemento::kVector, "0;0;10;0", {}, {}, 104, 0, { 5, 5 }, { { 0, 0 }, { 10, 0 } }, 104 },
        { "105 changes nothing", Elemento::kVector, "0;0;10;0", {}, {}, 105, 0, { 5, 5 }, { { 0, 0 }, { 10, 0 } }, 105 },
        { "curve anchor takes its handles", Elemento::kCurve, "0;0;0;0;0;0;30;30;20;20;40;40", {}, {}, 999, 3, { 1, 2 },
            { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 31, 32 }, { 21, 22 }, { 41, 42 } }, 0 },
        { "curve handle alone", Elemento::kCurve, "0;0;0;0;0;0;30;30;20;20;40;40", {}, {}, 999, 4, { 1, 2 },
            { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 30, 30 }, { 21, 22 }, { 40, 40 } }, 0 },
        { "vector by its point of application", Elemento::kVector, "0;0;10;0", {}, {}, 999, 0, { 1, 1 },
            { { 1, 1 }, { 11, 1 } }, 0 },
        { "vector tip", Elemento::kVector, "0;0;10;0", {}, {}, 999, 1, { 1, 1 }, { { 0, 0 }, { 11, 1 } }, 0 },
        { "line end", Elemento::kLine, "0;0;10;0", {}, {}, 999, 1, { 0, 4 }, { { 0, 0 }, { 10, 4 } }, 0 },
        { "bracket corner turns it", Elemento::kBracket, "0;0;10;0", {}, {}, 999, 1, { 0, 10 }, { { 0, 0 }, { 10, 0 } },
            0 },
        { "unknown action", Elemento::kVector, "0;0;10;0", {}, {}, 7, 0, { 5, 5 }, { { 0, 0 }, { 10, 0 } }, 0 },
    };
    for (const Case& c : cases) {
        Elemento element = Make(c.kind, c.points);
        element.CreaSelezione(c.frameA, c.frameB, 1.f);
        // Action 999 edits one point and needs its index, which GetMouseIco records along with the
        // action. Setting editAction by hand would leave the index unset, so the pointer is put
        // exactly on the point. No widget is needed for this; null is accepted.
        if (c.action == 999) {
            const QPointF p = element.Punto(c.index);
            element.GetMouseIco(nullptr, p.x(), p.y(), 1.f);
            ASSERT_EQ(element.editAction, 999) << c.name;
            ASSERT_EQ(element.IndicePuntoEdit(), c.index) << c.name;
        } else {
            element.editAction = c.action;
        }
        // Actions 104 and 105 come back as the result with the points untouched; the others here,
        // an unknown one included, give 0.
        EXPECT_EQ(element.Trasforma(c.drag.x(), c.drag.y(), 1.f), c.result) << c.name;
        ExpectPoints(element, c.expected, c.name);
    }
    Elemento bracket = Make(Elemento::kBracket, QStringLiteral("0;0;10;0"));
    bracket.GetMouseIco(nullptr, 10, 0, 1.f);
    bracket.Trasforma(0, 10, 1.f);
    // The corner is dragged from (10, 0) to (10, 10) about the centre (0, 0), which is atan(10 /
    // 10), 45 degrees. The points themselves stay; only ruota takes the turn.
    EXPECT_NEAR(bracket.ruota, std::atan(1.0), 1e-6); // the corner's turn, clockwise
}

TEST(ElementoTest, BracketSlotFollowsItsCentreAndTurn)
{
    Elemento bracket = Make(Elemento::kBracket, QStringLiteral("100;50"));
    // Half the length to each side of the centre puts the ends at 100 + 20 and 100 - 20. The
    // update also sets the second point, the corner, to the centre plus (20, 15), though only the
    // centre was given.
    bracket.AggiornaFessura(10.f); // 10 pixels a millimetre: the slot is 40 long, the bracket 30 high
    EXPECT_NEAR(bracket.braOut.x(), 120, 1e-4);
    EXPECT_NEAR(bracket.braOut.y(), 50, 1e-4);
    EXPECT_NEAR(bracket.braIn.x(), 80, 1e-4);
    EXPECT_NEAR(bracket.braIn.y(), 50, 1e-4);
    ExpectPoints(bracket, { { 100, 50 }, { 120, 65 } }, "corner");
    bracket.ruota = static_cast<float>(std::atan(1.0) * 2); // a quarter turn, clockwise on the screen
    bracket.AggiornaFessura(10.f);
    EXPECT_NEAR(bracket.braOut.x(), 100, 1e-4);
    // With y growing downwards, a clockwise quarter turn takes the outer end from the right of the
    // centre to 20 below it.
    EXPECT_NEAR(bracket.braOut.y(), 70, 1e-4);
    EXPECT_NEAR(bracket.braIn.y(), 30, 1e-4);
}

// A wire of six points from a bracket at (0, 0) to one at (200, 0), both level, at 10 pixels a mm.
TEST(ElementoTest, WireNodesMoveByTheirRules)
{
    Elemento bra1 = Make(Elemento::kBracket, QStringLiteral("0;0"));
    Elemento bra2 = Make(Elemento::kBracket, QStringLiteral("200;0"));
    // The slots must be computed before a wire is moved, since the wire takes its distance from
    // them. They run from -20 to 20 and from 180 to 220, so the wire leaves bracket 1 at 20 and
    // enters bracket 2 at 180.
    bra1.AggiornaFessura(10.f);
    bra2.AggiornaFessura(10.f);
    // In order: the centre of bracket 1, its exit, two free nodes, the entry of bracket 2 and its
    // centre.
    const QString wirePoints = QStringLiteral("0;0;20;0;60;0;120;0;180;0;200;0");
    const double gap = 180 - 20; // from bracket 1's exit to bracket 2's entry
    struct Case {
        const char* name;
        int index;
        QPointF drag;
        QVector<QPointF> expected;
    };
    // The drag only sets the direction; the node is put back on a circle of radius 160 about the
    // exit. That gives y = 71.6 and x = 20 + 143.1 = 163.1, and the end follows at 183.1.
    const double y = gap * std::sin(std::atan(0.5)), x = 20 + gap * std::cos(std::atan(0.5));
    const Case cases[] = {
        { "a free node moves", 2, { 3, -4 }, { { 0, 0 }, { 20, 0 }, { 63, -4 }, { 120, 0 }, { 180, 0 }, { 200, 0 } } },
        { "the other free node", 3, { -1, 5 }, { { 0, 0 }, { 20, 0 }, { 60, 0 }, { 119, 5 }, { 180, 0 }, { 200, 0 } } },
        // Dragged 80 down from (180, 0): the direction from the exit (20, 0) is atan(80 / 160), the
        // distance stays the slots' 160, and the end keeps its 20 to the right.
        { "the node entering bracket 2 keeps the slots' distance", 4, { 0, 80 },
            { { 0, 0 }, { 20, 0 }, { 60, 0 }, { 120, 0 }, { x, y }, { x + 20, y } } },
        { "bracket 1's centre stays", 0, { 5, 5 }, { { 0, 0 }, { 20, 0 }, { 60, 0 }, { 120, 0 }, { 180, 0 }, { 200, 0 } } },
        { "bracket 1's exit stays", 1, { 5, 5 }, { { 0, 0 }, { 20, 0 }, { 60, 0 }, { 120, 0 }, { 180, 0 }, { 200, 0 } } },
        { "the end stays", 5, { 5, 5 }, { { 0, 0 }, { 20, 0 }, { 60, 0 }, { 120, 0 }, { 180, 0 }, { 200, 0 } } },
    };
    for (const Case& c : cases) {
        Elemento wire = Make(Elemento::kWire, wirePoints);
        // The wire holds plain pointers to the brackets, so they are declared outside the loop and
        // outlive it.
        wire.bra1 = &bra1;
        wire.bra2 = &bra2;
        const QPointF p = wire.Punto(c.index);
        wire.GetMouseIco(nullptr, p.x(), p.y(), 1.f);
        // If the pointer had caught a neighbouring node, the drag would test the wrong rule.
        ASSERT_EQ(wire.IndicePuntoEdit(), c.index) << c.name;
        wire.Trasforma(c.drag.x(), c.drag.y(), 1.f);
        ExpectPoints(wire, c.expected, c.name);
    }
    // Without its brackets the node entering bracket 2 has no circle to keep to: it stays.
    Elemento loose = Make(Elemento::kWire, wirePoints);
    loose.GetMouseIco(nullptr, 180, 0, 1.f);
    loose.Trasforma(0, 80, 1.f);
    EXPECT_EQ(loose.Punto(4), QPointF(180, 0));
}

TEST(ElementoTest, PointerFindsPointsWithinFiveScreenPixels)
{
    struct Case {
        float zoom, x;
        int32_t action;
    };
    // The distance counts on the screen: at zoom 2, 2.4 picture pixels are 4.8 and still a hit,
    // while 2.6 are 5.2 and a miss. At zoom 0.5 the limit is 10 picture pixels, so 9.9 hits and
    // 10.1 does not.
    const Case cases[] = { { 2.f, 12.4f, 999 }, { 2.f, 12.6f, 0 }, { 1.f, 14.9f, 999 }, { 0.5f, 19.9f, 999 },
        { 0.5f, 20.1f, 0 } };
    QWidget picture;
    for (const Case& c : cases) {
        Elemento element = Make(Elemento::kCentroResistenza, QStringLiteral("10;10"));
        // The return value is false for hits and misses alike here; what was found is read from
        // editAction.
        EXPECT_FALSE(element.GetMouseIco(&picture, c.x, 10, c.zoom));
        EXPECT_EQ(element.editAction, c.action) << c.zoom << " " << c.x;
        // The widget is shared by the cases, so a miss after a hit also shows that the cross
        // cursor and the tool tip are taken away again.
        EXPECT_EQ(picture.cursor().shape(), c.action == 999 ? Qt::CrossCursor : Qt::ArrowCursor);
        EXPECT_EQ(picture.toolTip(), c.action == 999 ? QStringLiteral("Modify position") : QString());
    }
}

TEST(ElementoTest, CurveDragHandleIsEightPixelsAtEveryZoom)
{
    for (float zoom : { 0.5f, 1.f, 2.f, 3.f }) {
        Elemento curve = Make(Elemento::kCurve, QStringLiteral("100;100;120;140;160;100"));
        // The point lies halfway along the side from (100, 100) to (120, 140), so the curve is hit
        // at each zoom and gets its frame. The frame's margin is one screen pixel, hence 1 / zoom
        // below.
        ASSERT_TRUE(curve.Seleziona(110, 120, zoom)) << zoom;
        const QPointF handle = curve.DragHandle();
        EXPECT_NEAR(handle.x(), 100 - 1 / zoom, 1e-4);
        QWidget picture;
        // The handle reaches left and down from its point. The 7.9 is not divided by the zoom: the
        // handle measures 8 picture pixels throughout, whereas a size fixed on the screen would
        // end after 4 at zoom 2.
        curve.GetMouseIco(&picture, handle.x() - 7.9f, handle.y() + 7.9f, zoom);
        EXPECT_EQ(curve.editAction, 101) << zoom;
        EXPECT_EQ(picture.toolTip(), QStringLiteral("Drag"));
        curve.GetMouseIco(&picture, handle.x() - 8.1f, handle.y(), zoom);
        EXPECT_NE(curve.editAction, 101) << zoom;
    }
}

TEST(ElementoTest, HitTests)
{
    struct Case {
        const char* name;
        int32_t kind;
        QString points;
        QPointF at;
        bool hit;
    };
    // The limits are distances: (13, 13) is 4.2 from (10, 10) and inside 5, (14, 14) is 5.7 and
    // outside. The slanted line passes (50, 25), so y = 27 is still close enough, and the curve is
    // tested against the straight sides between its points, here (75, 25). The end points of a
    // wire cannot be picked, unlike its inner ones.
    const Case cases[] = {
        { "on a horizontal vector", Elemento::kVector, "0;10;100;10", { 50, 10 }, true },
        { "a pixel above it", Elemento::kVector, "0;10;100;10", { 50, 9 }, false },
        { "near a slanted line", Elemento::kLine, "0;0;100;50", { 50, 27 }, true },
        { "bracket point within 5", Elemento::kBracketPoint, "10;10", { 13, 13 }, true },
        { "centre beyond 5", Elemento::kCentroResistenza, "10;10", { 14, 14 }, false },
        { "moment within 18", Elemento::kMoment, "10;10", { 27, 10 }, true },
        { "moment beyond 18", Elemento::kMoment, "10;10", { 28.5, 10 }, false },
        { "wire inner point", Elemento::kWire, "0;0;10;0;20;0;30;0", { 12, 2 }, true },
        { "wire end point", Elemento::kWire, "0;0;10;0;20;0;30;0", { 0, 0 }, false },
        { "curve polygon side", Elemento::kCurve, "0;0;50;50;100;0", { 75, 26 }, true },
        { "kind without a hit test", 3, "0;0", { 0, 0 }, false },
    };
    for (const Case& c : cases) {
        Elemento element = Make(c.kind, c.points);
        EXPECT_EQ(element.Seleziona(c.at.x(), c.at.y(), 1.f), c.hit) << c.name;
    }
    Elemento vector = Make(Elemento::kVector, QStringLiteral("0;10;100;10"));
    ASSERT_TRUE(vector.Seleziona(50, 10, 2.f));
    // The frame's margin is one screen pixel, which is half a picture pixel at zoom 2.
    EXPECT_EQ(vector.FrameTopLeft(), QPointF(-0.5, 9.5));
    EXPECT_EQ(vector.FrameBottomRight(), QPointF(100.5, 10.5));
}

TEST(ElementoTest, CreationPerKind)
{
    Elemento curve;
    curve.tipo = Elemento::kCurve;
    curve.StartPoint(5, 5);
    EXPECT_TRUE(curve.besierIsInEdit);
    // MaxP is the last index, not the number of points. The start of a curve adds an anchor with
    // both handles on it, three points, and each new point adds three more.
    EXPECT_EQ(curve.MaxP(), 2);
    curve.NewPoint(20, 20);
    EXPECT_EQ(curve.MaxP(), 5);
    // While a curve is drawn, moving the last point pulls a handle out of the newest anchor, and
    // the other handle mirrors it: 2 * 20 - 25 = 15 and 2 * 20 - 30 = 10.
    curve.MoveLastPoint(25, 30);
    ExpectPoints(curve, { { 5, 5 }, { 5, 5 }, { 5, 5 }, { 20, 20 }, { 15, 10 }, { 25, 30 } }, "curve");

    Elemento vector;
    vector.tipo = Elemento::kVector;
    vector.StartPoint(1, 2);
    vector.NewPoint(9, 9);
    vector.MoveLastPoint(4, 6);
    ExpectPoints(vector, { { 1, 2 }, { 4, 6 } }, "vector");

    Elemento bracket;
    bracket.tipo = Elemento::kBracket;
    bracket.StartPoint(3, 3);
    EXPECT_EQ(bracket.coloreLinea, 65280);
    // A bracket gets both of its points at the start, and moving the last one has no effect, so it
    // stays where it was put.
    bracket.MoveLastPoint(8, 8);
    ExpectPoints(bracket, { { 3, 3 }, { 3, 3 } }, "bracket");

    Elemento axes;
    // The axes take the picture's size: top and bottom of the vertical middle line, then the
    // centre.
    axes.CreaAssi(200, 100);
    ExpectPoints(axes, { { 100, 0 }, { 100, 100 }, { 100, 50 } }, "axes");
}

TEST(ElementoTest, VectorMagnitudeDirectionAndScale)
{
    Elemento vector = Make(Elemento::kVector, QStringLiteral("0;0;10;0"));
    // The magnitude times the scale gives the length in pixels, 40 * 0.5 = 20. The point of
    // application stays and the tip moves, here and in the two steps below.
    vector.SetVetAttMod(40, 0.5f); // 20 pixels
    ExpectPoints(vector, { { 0, 0 }, { 20, 0 } }, "magnitude");
    vector.SetVetAttAng(90); // up on the screen
    ExpectPoints(vector, { { 0, 0 }, { 0, -20 } }, "direction");
    // The length is multiplied by the first argument over the second: 20 * 10 / 20 = 10. The
    // direction is kept.
    vector.AggiornaScala(10, 20);
    ExpectPoints(vector, { { 0, 0 }, { 0, -10 } }, "scale");
}

TEST(OggettoTest, KeysSelectionAndBracketLists)
{
    Oggetto object;
    EXPECT_EQ(object.Add(Elemento::kVector)->key, QStringLiteral("1_Key"));
    object.Add(Elemento::kBracketPoint, QStringLiteral("Bracket"));
    object.Add(Elemento::kCentroResistenza, QStringLiteral("CentroResistenza"));
    // Kinds share one numbering within the object, so the fourth element gets 4 although it is the
    // first moment.
    EXPECT_EQ(object.Add(Elemento::kMoment)->key, QStringLiteral("4_Key"));
    // An object takes a single bracket point; a second one is refused with null, which callers
    // have to expect.
    EXPECT_EQ(object.Add(Elemento::kBracketPoint, QStringLiteral("Bracket")), nullptr);

    Oggetto overlapping;
    Elemento* first = overlapping.Add(Elemento::kMoment);
    Elemento* second = overlapping.Add(Elemento::kMoment);
    // The first pointer is used after the second Add, so adding must not move the elements already
    // stored.
    first->StartPoint(10, 10);
    second->StartPoint(12, 10);
    Elemento* found = nullptr;
    // The point is one pixel from both moments, well within their reach. The one added first wins,
    // and only that one goes into edit mode.
    ASSERT_TRUE(overlapping.Seleziona(11, 10, 1.f, &found));
    EXPECT_EQ(found, first);
    EXPECT_TRUE(first->editMode);
    EXPECT_FALSE(second->editMode);

    Oggetto brackets;
    QComboBox combo;
    brackets.FillCboBrachet(&combo, nullptr);
    EXPECT_EQ(combo.count(), 0);
    Elemento* a = brackets.Add(Elemento::kBracket);
    a->nome = QStringLiteral("13");
    Elemento* b = brackets.Add(Elemento::kBracket);
    b->nome = QStringLiteral("12");
    Elemento* wire = brackets.Add(Elemento::kWire);
    wire->bra1 = a;
    wire->bra2 = b;
    brackets.FillCboBrachet(&combo, b);
    EXPECT_EQ(combo.currentText(), QStringLiteral("12"));
    // The entry shows nome but carries a number as its data, 2 for the bracket with the key 2_Key.
    EXPECT_EQ(combo.currentData().toInt(), 2);
    Elemento stranger;
    // An element that does not belong to the object cannot be selected, so the list falls back to
    // its first entry.
    brackets.FillCboBrachet(&combo, &stranger);
    EXPECT_EQ(combo.currentIndex(), 0);
    // The wire points to this bracket and would be left with a dangling pointer, so removing the
    // bracket takes the wire along. Of the three elements only the other bracket remains.
    ASSERT_TRUE(brackets.Remove(QStringLiteral("1_Key")));
    EXPECT_EQ(brackets.Item(QStringLiteral("3_Key")), nullptr); // its wire went with it
    EXPECT_EQ(brackets.Count(), 1);
}

} // namespace
