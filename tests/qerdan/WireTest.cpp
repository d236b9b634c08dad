/*
 * Checks how a wire is laid between two brackets, bent, measured for forces and written up as
 * text. TwoBrackets builds a small bracket set whose slots are updated before a wire is laid,
 * because the wire's nodes are placed from them. The fixture points the shared ReportWriter at its
 * own text box, so drawing a wire fills that box and ReportLines reads it back. The default
 * QLocale is shared state as well, so a test that changes it puts it back right after drawing.
 * Positions are in pixels and the report is in millimetres, so brackets 200 apart read as 20.0mm.
 */
#include "programs/Qerdan/Elemento.h"
#include "programs/Qerdan/Oggetto.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/PictureSurface.h"

#include <QLocale>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Qerdan::Elemento;
using Qerdan::Oggetto;
using Qerdan::ReportWriter;

constexpr float kScale = 10.f; // pixels per mm

// Two brackets of the bracket set, at the points and turns, with their slots brought up to date.
struct TwoBrackets {
    TwoBrackets(const QPointF& a, float turnA, const QPointF& b, float turnB)
    {
        // Goes through the addresses of the two members, so that the same loop can store each new
        // bracket in its own pointer.
        for (Elemento** bracket : { &first, &second })
            *bracket = set.Add(Elemento::kBracket);
        first->StartPoint(a.x(), a.y());
        first->ruota = turnA;
        second->StartPoint(b.x(), b.y());
        second->ruota = turnB;
        // The slot ends are worked out from the bracket's centre, so this comes after StartPoint.
        // Moving a bracket later would need another call before a wire is laid on it.
        first->AggiornaFessura(kScale);
        second->AggiornaFessura(kScale);
    }
    // Lays a wire from first to second with the given number of nodes, the bracket centres
    // included. Both brackets must be set before SetNodi, which fails on a wire that has none.
    Elemento* Wire(int points, const QString& name)
    {
        Elemento* wire = set.Add(Elemento::kWire);
        wire->nome = name;
        wire->bra1 = first;
        wire->bra2 = second;
        // The two figures come back in the report as WS (20.0mm) and My (500.0gmm), and their
        // quotient as My/Ws.
        wire->filo = { QStringLiteral(".016 NiTi"), 20, 500 };
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a pointer.
        EXPECT_TRUE(wire->SetNodi(points));
        return wire;
    }
    Oggetto set;
    Elemento* first = nullptr;
    Elemento* second = nullptr;
};

// Splits the box into lines and drops the empty ones at the end, so the count does not depend on a
// closing line break. Empty lines further up are kept. An empty box gives an empty list, because
// the single empty string that split returns is dropped too.
QStringList ReportLines(const QTextEdit& box)
{
    QStringList lines = box.toPlainText().split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Holds a QTextEdit, which is a widget, so a QApplication must exist before a test of this fixture
// is constructed.
class WireTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The C locale writes a decimal point, which the expected texts rely on whatever the
        // machine's own settings are.
        QLocale::setDefault(QLocale::c());
        ReportWriter::SetCurrentBox(&m_box);
    }
    // The writer keeps a plain pointer to m_box, which is destroyed with the fixture after this
    // call, so the pointer is taken back first.
    void TearDown() override { ReportWriter::SetCurrentBox(nullptr); }
    // Draws on a throwaway picture for the sake of the report it leaves in m_box. ASSERT_TRUE
    // leaves this helper alone: after a failed drawing the calling test still runs on.
    void Draw(Elemento& wire)
    {
        Older::PictureSurface picture(QSize(400, 300));
        Qerdan::DrawContext context;
        context.spessoreWireCalc = 1.f;
        ASSERT_TRUE(wire.DrawWire(picture, context, kScale, false));
    }
    QTextEdit m_box;
};

TEST_F(WireTest, BracketSlotsAndWiresLaidStraight)
{
    Elemento bracket;
    bracket.tipo = Elemento::kBracket;
    bracket.StartPoint(100, 100);
    bracket.AggiornaFessura(kScale);
    // The slot ends lie 2 mm, that is 20 pixels, either side of the centre. Point 1 of the outline
    // is 20 to the right and 15 below.
    EXPECT_EQ(bracket.braOut, QPointF(120, 100));
    EXPECT_EQ(bracket.braIn, QPointF(80, 100));
    EXPECT_EQ(bracket.Punto(1), QPointF(120, 115));

    // Brackets at (0, 0) and (600, 0): free node b lies 1 / (a b) of the way, a = points - 1.
    struct Case {
        // Four nodes are fixed: centre and exit of bracket 1, then entry and centre of bracket 2.
        // The rest are free and b counts them from 2. Six points give a = 5, so the free nodes are
        // at 600 / (5 * 2) = 60 and 600 / (5 * 3) = 40: they run back towards bracket 1, not along
        // the wire.
        int points;
        QVector<double> freeNodesX;
    };
    const Case cases[] = {
        { 4, {} },
        { 5, { 600.0 / 8 } },
        { 6, { 600.0 / 10, 600.0 / 15 } },
        { 7, { 600.0 / 12, 600.0 / 18, 600.0 / 24 } },
    };
    for (const Case& c : cases) {
        TwoBrackets brackets({ 0, 0 }, 0.f, { 600, 0 }, 0.f);
        Elemento* wire = brackets.Wire(c.points, QStringLiteral("w"));
        // Fatal, because the checks below index the points by c.points.
        ASSERT_EQ(wire->Points().size(), c.points);
        EXPECT_EQ(wire->coloreLinea, 0xFF0000);
        EXPECT_EQ(wire->Punto(0), QPointF(0, 0));
        EXPECT_EQ(wire->Punto(1), QPointF(20, 0));
        EXPECT_EQ(wire->Punto(c.points - 2), QPointF(580, 0));
        EXPECT_EQ(wire->Punto(c.points - 1), QPointF(600, 0));
        for (int i = 0; i < c.freeNodesX.size(); ++i)
            EXPECT_NEAR(wire->Punto(2 + i).x(), c.freeNodesX[i], 1e-3) << c.points << " node " << 2 + i;
        EXPECT_FLOAT_EQ(wire->GetDistanzaInterbrackets(kScale), 60.f);
    }
    // With no brackets there is nothing to lay the wire between, so SetNodi must report failure.
    Elemento loose;
    loose.tipo = Elemento::kWire;
    EXPECT_FALSE(loose.SetNodi(4));
}

TEST_F(WireTest, StraightWireExertsNothing)
{
    // Both brackets are at the same height, so the free node, at x = 200 / 8 = 25, and the four
    // fixed ones all lie on the line between the centres. Angles, activations, moments and force
    // must then vanish.
    TwoBrackets brackets({ 0, 100 }, 0.f, { 200, 100 }, 0.f);
    Elemento* wire = brackets.Wire(5, QStringLiteral("w"));
    Draw(*wire);
    const Elemento::WireForces forces = wire->AnalisiFilo(kScale);
    EXPECT_NEAR(forces.distance, 20.0, 1e-4);
    for (double value : { forces.thetaA, forces.thetaB, forces.linearA, forces.linearB, forces.ma, forces.mb,
             forces.force })
        EXPECT_NEAR(value, 0.0, 1e-4);
}

// The wire turned rigidly about bracket 1 by atan(0.75) from the chord, its last piece level:
// both ends 29.7 degrees off the line between the brackets.
TEST_F(WireTest, ReportOfABentWire)
{
    TwoBrackets brackets({ 0, 0 }, 0.f, { 200, 0 }, 0.f);
    Elemento* wire = brackets.Wire(4, QStringLiteral("W1"));
    // The middle piece runs from (20, 0) to (148, 96): 128 across and 96 down make 160 pixels, the
    // length it had when straight. The segments therefore still read 2.0/16.0/2.0 and the wire
    // 20.0mm.
    wire->SetPunto(2, 148, 96);
    wire->SetPunto(3, 168, 96);
    Draw(*wire);
    const QString clockwise = ReportWriter::Glyph(ReportWriter::kMomentClockwise);
    const QString up = ReportWriter::Glyph(ReportWriter::kActivationUp);
    // The figures hang together: the end at (168, 96) is atan(96 / 168) = 29.7 degrees off the
    // chord, 20 mm times the sine of that is 9.9 mm, and the two moments over the distance, (345.0
    // + 343.9) / 20, give the force of 34.4.
    const QStringList expected = {
        QStringLiteral("W1"),
        QStringLiteral("  I.B. Distance: 20.0mm"),
        QStringLiteral("  Wire: .016 NiTi"),
        QStringLiteral("  WS: 20.0mm"),
        QStringLiteral("  My: 500.0gmm"),
        QStringLiteral("  My/Ws: 25000.0gmm"),
        QStringLiteral("  Segments: 2.0/16.0/2.0/mm"),
        QStringLiteral("  L. wire: 20.0mm"),
        QStringLiteral("Bracket 1"),
        QStringLiteral("  Linear act.: 9.9mm") + up,
        QStringLiteral("  Relative Angle: 29.7\u00B0"),
        QStringLiteral("  Moment: 345.0gmm") + clockwise,
        QStringLiteral("  Force: 34.4g"),
        QStringLiteral("Bracket 2"),
        QStringLiteral("  Linear act.: 9.9mm") + up,
        QStringLiteral("  Relative Angle: 29.7\u00B0"),
        QStringLiteral("  Moment: 343.9gmm") + clockwise,
        QStringLiteral("  Force: 34.4g"),
    };
    EXPECT_EQ(ReportLines(m_box), expected);

    // Bent the other way: the activations point down and the moments turn anticlockwise.
    m_box.clear();
    // The same shape with y negated, so lengths stay as they were and only directions change.
    wire->SetPunto(2, 148, -96);
    wire->SetPunto(3, 168, -96);
    Draw(*wire);
    const QStringList mirrored = ReportLines(m_box);
    ASSERT_EQ(mirrored.size(), expected.size());
    EXPECT_EQ(mirrored[9], QStringLiteral("  Linear act.: -9.9mm") + ReportWriter::Glyph(ReportWriter::kActivationDown));
    for (int line : { 11, 16 }) {
        EXPECT_TRUE(mirrored[line].startsWith(QStringLiteral("  Moment: 34"))) << qPrintable(mirrored[line]);
        EXPECT_TRUE(mirrored[line].endsWith(ReportWriter::Glyph(ReportWriter::kMomentAnticlockwise)));
    }
    EXPECT_EQ(mirrored[12], QStringLiteral("  Force: -34.4g"));

    // With a decimal comma every figure has it, the segments too.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    m_box.clear();
    Draw(*wire);
    const QStringList italian = ReportLines(m_box);
    // Put back before the assertions, since a failing ASSERT leaves the test at once and the
    // Italian default would stay behind.
    QLocale::setDefault(QLocale::c());
    ASSERT_EQ(italian.size(), expected.size());
    EXPECT_EQ(italian[1], QStringLiteral("  I.B. Distance: 20,0mm"));
    EXPECT_EQ(italian[6], QStringLiteral("  Segments: 2,0/16,0/2,0/mm"));
    EXPECT_TRUE(italian[10].startsWith(QStringLiteral("  Relative Angle: -29,7"))) << qPrintable(italian[10]);
}

// A wire named by its size alone reads in the user's number format, as every figure of the report;
// the name the wire keeps (the wire table's key) is the stored one.
TEST_F(WireTest, AWireNamedByANumberReadsInTheUsersFormat)
{
    TwoBrackets brackets({ 0, 0 }, 0.f, { 200, 0 }, 0.f);
    Elemento* wire = brackets.Wire(4, QStringLiteral("W1"));
    // A name that reads as a number, with point or comma and with spaces around it, is shown with
    // one decimal and mm: 1.234 becomes 1,2mm. A name with any further text, such as ".016 NiTi",
    // is shown as it stands.
    const struct {
        const char* name;
        QLocale locale;
        const char* line;
    } cases[] = {
        { "16", QLocale(QLocale::English, QLocale::UnitedStates), "  Wire: 16.0mm" },
        { "16", QLocale(QLocale::German, QLocale::Germany), "  Wire: 16,0mm" },
        { "16.5", QLocale(QLocale::German, QLocale::Germany), "  Wire: 16,5mm" },
        { "16.5", QLocale(QLocale::Polish, QLocale::Poland), "  Wire: 16,5mm" },
        { " 16,5 ", QLocale(QLocale::Polish, QLocale::Poland), "  Wire: 16,5mm" },
        // The stored point, never a thousands separator.
        { "1.234", QLocale(QLocale::German, QLocale::Germany), "  Wire: 1,2mm" },
        { ".016 NiTi", QLocale(QLocale::German, QLocale::Germany), "  Wire: .016 NiTi" },
        { "16.5 S.Steel", QLocale(QLocale::Polish, QLocale::Poland), "  Wire: 16.5 S.Steel" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.locale.name().toStdString());
        wire->filo.nome = QString::fromLatin1(c.name);
        QLocale::setDefault(c.locale);
        m_box.clear();
        Draw(*wire);
        QLocale::setDefault(QLocale::c());
        // value(2) gives an empty string when the report is too short, so a missing line fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(ReportLines(m_box).value(2), QString::fromLatin1(c.line));
        EXPECT_EQ(wire->filo.nome, QString::fromLatin1(c.name));
    }
}

TEST_F(WireTest, BracketSetReportsEachVisibleWire)
{
    Qerdan::Progetto project { QString() };
    project.NewProject();
    Oggetto& set = project.QerdanBracket();
    Elemento* brackets[3];
    for (int i = 0; i < 3; ++i) {
        brackets[i] = set.Add(Elemento::kBracket);
        brackets[i]->StartPoint(50.f + 150.f * i, 100.f);
    }
    const struct {
        const char* name;
        const char* wire;
        bool visible;
    } wires[] = { { "A-B", "16", true }, { "B-C", ".018 S.Steel", true }, { "hidden", "x", false } };
    for (int i = 0; i < 3; ++i) {
        Elemento* wire = set.Add(Elemento::kWire);
        wire->nome = QString::fromLatin1(wires[i].name);
        wire->filo.nome = QString::fromLatin1(wires[i].wire);
        wire->visible = wires[i].visible;
        // i % 2 gives the bracket pairs 0-1, 1-2 and 0-1 again, so the hidden wire runs between
        // the same brackets as A-B.
        wire->bra1 = brackets[i % 2];
        wire->bra2 = brackets[i % 2 + 1];
    }
    Older::PictureSurface picture(QSize(500, 300));
    // The slots are made by the drawing; lay the wires after it, as the wire dialog does.
    project.DrawQerdanBracket(picture, {}, false);
    // Item counts from 1 in the order of adding: 1 to 3 are the brackets, 4 to 6 the wires.
    for (int i = 4; i <= 6; ++i)
        ASSERT_TRUE(set.Item(i)->SetNodi(4));
    // Stale text that must be gone after the drawing: the project's drawing replaces what the box
    // holds.
    m_box.setPlainText(QStringLiteral("left over"));
    project.DrawQerdanBracket(picture, {}, false);
    const QStringList lines = ReportLines(m_box);
    ASSERT_EQ(lines.size(), 36) << qPrintable(lines.join('\n'));
    EXPECT_EQ(lines[0], QStringLiteral("A-B"));
    EXPECT_EQ(lines[2], QStringLiteral("  Wire: 16.0mm")); // a name that reads as a number
    EXPECT_EQ(lines[18], QStringLiteral("B-C"));
    EXPECT_EQ(lines[20], QStringLiteral("  Wire: .018 S.Steel"));
    // The brackets' bars, green over the white picture.
    EXPECT_EQ(picture.Composed().pixelColor(200, 85), QColor(0, 255, 0));
    EXPECT_EQ(picture.Composed().pixelColor(200, 115), QColor(0, 255, 0));
}

TEST_F(WireTest, Bending)
{
    // One drag on a freshly laid wire. The nodes at bracket 1's centre and exit do not give way,
    // so those cases leave the wire as it was. message is what PiegaFiloSpeciale reports through
    // its last argument, set here for five and seven points but not for six.
    struct Case {
        const char* name;
        int points;
        int grabbed;
        QPointF drag;
        bool special;
        bool message;
        QVector<QPointF> expected; // empty: unchanged
    };
    // A six-point wire from (0, 0) to (500, 0): nodes at 0, 20, 50, 33.3, 480, 500.
    const Case cases[] = {
        { "bracket 1's centre", 6, 0, { 0, 30 }, false, false, {} },
        { "bracket 1's exit", 6, 1, { 0, 30 }, false, false, {} },
        // The end turns about the entry node by 90 degrees: (480, 0) -> (480, 20).
        { "the end turns only the last piece", 6, 5, { -20, 20 }, false, false,
            { { 0, 0 }, { 20, 0 }, { 50, 0 }, { 100.0 / 3, 0 }, { 480, 0 }, { 480, 20 } } },
        { "the special bend on six points is the bend", 6, 5, { -20, 20 }, true, false,
            { { 0, 0 }, { 20, 0 }, { 50, 0 }, { 100.0 / 3, 0 }, { 480, 0 }, { 480, 20 } } },
        { "the special bend on five points only says so", 5, 4, { -20, 20 }, true, true, {} },
        { "the special bend on seven points only says so", 7, 6, { -20, 20 }, true, true, {} },
    };
    for (const Case& c : cases) {
        TwoBrackets brackets({ 0, 0 }, 0.f, { 500, 0 }, 0.f);
        Elemento* wire = brackets.Wire(c.points, QStringLiteral("w"));
        const QVector<QPointF> before = wire->Points();
        const QPointF p = wire->Punto(c.grabbed);
        // The bend acts on the node picked up here, so the mouse position has to come before the
        // drag. The position is the node's own, and the next line makes sure that no neighbour was
        // taken.
        wire->GetMouseIco(nullptr, p.x(), p.y(), 1.f);
        ASSERT_EQ(wire->IndicePuntoEdit(), c.grabbed) << c.name;
        bool message = false;
        if (c.special)
            wire->PiegaFiloSpeciale(c.drag.x(), c.drag.y(), message);
        else
            wire->PiegaFilo(c.drag.x(), c.drag.y());
        EXPECT_EQ(message, c.message) << c.name;
        const QVector<QPointF> expected = c.expected.isEmpty() ? before : c.expected;
        ASSERT_EQ(wire->Points().size(), expected.size()) << c.name;
        for (int i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(wire->Punto(i).x(), expected[i].x(), 1e-3) << c.name << " point " << i;
            EXPECT_NEAR(wire->Punto(i).y(), expected[i].y(), 1e-3) << c.name << " point " << i;
        }
    }

    // A free node turns the rest of the wire about the node before it; the entry node turns
    // about bracket 1's exit.
    TwoBrackets brackets({ 0, 0 }, 0.f, { 500, 0 }, 0.f);
    Elemento* wire = brackets.Wire(5, QStringLiteral("w"));
    // Moves the free node from 500 / 8 = 62.5 to 100, which makes the arm from the exit at 20 a
    // round 80.
    wire->SetPunto(2, 100, 0);
    wire->GetMouseIco(nullptr, 100, 0, 1.f);
    wire->PiegaFilo(0, 80); // from (100, 0) to (100, 80) about (20, 0): 45 degrees
    // The node keeps its distance of 80 from the pivot and does not follow the mouse to (100, 80):
    // it stops at about (76.6, 56.6). The entry node, 460 from the pivot, turns through the same
    // 45 degrees.
    EXPECT_NEAR(wire->Punto(2).x(), 20 + 80 / std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(wire->Punto(2).y(), 80 / std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(wire->Punto(3).x(), 20 + 460 / std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(wire->Punto(3).y(), 460 / std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(wire->Punto(4).y() - wire->Punto(3).y(), 20 / std::sqrt(2.0), 1e-3); // the last piece turned too
}

TEST_F(WireTest, EndShapeThatCannotFitLeavesTheWireStraight)
{
    TwoBrackets brackets({ 0, 0 }, 0.f, { 200, 0 }, 0.f);
    Elemento* wire = brackets.Wire(4, QStringLiteral("W1"));
    const QVector<QPointF> straight = wire->Points();
    QString error;
    // Equal end angles leave no difference of sines to span the ends.
    EXPECT_FALSE(wire->PiegaTerminazioniFilo(0.3, 0.3, kScale, error));
    EXPECT_TRUE(error.contains(QStringLiteral("left straight"))) << qPrintable(error);
    // A refused shape must leave every node where it was, not a half-bent wire.
    EXPECT_EQ(wire->Points(), straight);
    error.clear();
    // Opposite angles have opposite sines, so their difference is not zero and the shape can be
    // made.
    EXPECT_TRUE(wire->PiegaTerminazioniFilo(-0.8, 0.8, kScale, error)) << qPrintable(error);
    EXPECT_NE(wire->Points(), straight);
}

TEST(BracketSetTest, RemovingABracketTakesItsWires)
{
    TwoBrackets brackets({ 0, 0 }, 0.f, { 200, 0 }, 0.f);
    Elemento* third = brackets.set.Add(Elemento::kBracket);
    brackets.Wire(4, QStringLiteral("one"));
    brackets.Wire(5, QStringLiteral("two"));
    Elemento* other = brackets.set.Add(Elemento::kWire);
    // This wire is never laid: WiresOn goes by the bracket pointers, at either end, and needs no
    // nodes.
    other->bra1 = brackets.second;
    other->bra2 = third;
    EXPECT_EQ(brackets.set.WiresOn(brackets.first), 2);
    EXPECT_EQ(brackets.set.WiresOn(brackets.second), 3);
    ASSERT_TRUE(brackets.set.Remove(brackets.first->key));
    // Six elements less the bracket and its two wires leave second, third and the wire between
    // them.
    ASSERT_EQ(brackets.set.Count(), 3);
    for (int i = 1; i <= brackets.set.Count(); ++i) {
        const Elemento* element = brackets.set.Item(i);
        if (element->tipo == Elemento::kWire) {
            // No remaining wire may have lost an end, since a wire is defined by its two brackets.
            EXPECT_TRUE(element->bra1 && element->bra2) << qPrintable(element->nome);
        }
    }
}

} // namespace
