/*
 * Checks the calculations on vectors and moments directly on the objects, without a window. Each
 * test fills an Oggetto, runs a calculation with a picture surface and a CalcContext, and reads
 * the outcome from the report text, the painted pixels or the numbers left in the objects. The
 * report goes to a box set for the whole ReportWriter class, so the fixture sets its own box
 * before each test and takes it away afterwards.
 */
#include "programs/Qerdan/Oggetto.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/PictureSurface.h"

#include <QRandomGenerator>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Qerdan::CalcContext;
using Qerdan::Elemento;
using Qerdan::Oggetto;

// With y growing downwards a positive result turns clockwise on the screen. A force (50, 0)
// applied 50 pixels above the point, at (0, -50), gives 0 * 0 - (-50) * 50 = 2500.
double Cross(const QPointF& a, const QPointF& b) { return a.x() * b.y() - a.y() * b.x(); }

// Looks at the 3 x 3 pixels around the point, so a thin line rounded to the next pixel still
// counts. Anything not white is paint, and the point must be at least one pixel inside the
// picture.
bool PaintedAt(const Older::PictureSurface& pic, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((pic.Layer().pixel(x + dx, y + dy) & 0xFFFFFF) != 0xFFFFFF)
                return true;
    return false;
}

// A calculation object with its vectors and moments; 1 pixel a gram, 10 pixels a millimetre.
class VectorCalculationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Qerdan::ReportWriter::SetCurrentBox(&m_report);
        m_context.hideLabels = true;
        m_context.vettoriScala = 1.f;
        m_context.scalaImmagine = 10.f;
    }
    // The box is a member and is destroyed with the fixture, so the writer must not keep its
    // address.
    void TearDown() override { Qerdan::ReportWriter::SetCurrentBox(nullptr); }
    // At 1 pixel a gram the length is the force: from (100, 200) to (150, 200) is 50 g.
    Elemento* Vector(Oggetto& object, QPointF tail, QPointF tip)
    {
        Elemento* vector = object.Add(Elemento::kVector);
        vector->CreaVettore(static_cast<float>(tail.x()), static_cast<float>(tail.y()), static_cast<float>(tip.x()),
            static_cast<float>(tip.y()));
        return vector;
    }
    // The sense is 1 for clockwise and -1 for counter clockwise. The name is fixed so that the
    // report's lines can be compared as text.
    Elemento* Moment(Oggetto& object, QPointF at, float gmm, float sense)
    {
        Elemento* moment = object.Add(Elemento::kMoment);
        moment->StartPoint(static_cast<float>(at.x()), static_cast<float>(at.y()));
        moment->nome = QStringLiteral("M1");
        moment->momento = gmm;
        moment->ruota = sense;
        return moment;
    }
    QString Report() const { return m_report.toPlainText(); }

    QTextEdit m_report;
    Older::PictureSurface m_pic { QSize(600, 500) };
    CalcContext m_context;
};

TEST_F(VectorCalculationsTest, SumsAndSubtractions)
{
    struct Case {
        const char* name;
        int32_t kind;
        QVector<QPair<QPointF, QPointF>> vectors;
        const char* report; // the resultant's lines, empty: no resultant
        QPointF onResultant; // a picture point the drawn resultant crosses
    };
    // Angles are counter clockwise from the right and components are printed without sign. The sum
    // (100, 50) points down, so its angle is 360 - 26.6 = 333.4; the difference (100, -50) points
    // up at 26.6 and still prints 50g for Y. For the parallel forces of 50 g at x = 100 and 150 g
    // at x = 300, the resultant is at (50 * 100 + 150 * 300) / 200 = 250.
    const Case cases[] = {
        { "one vector is its own sum", Oggetto::kVectorSum, { { { 100, 200 }, { 150, 200 } } },
            "Sum\nF = 50g\nAngle = 0\u00B0\nX component = 50g\nY component = 0g\n", { 125, 200 } },
        { "one vector subtracts nothing", Oggetto::kVectorSubtraction, { { { 100, 200 }, { 150, 200 } } }, "", {} },
        // The lines y = 200 and x = 300 cross at (300, 200): the sum (100, 50) is drawn from there.
        { "two crossing vectors", Oggetto::kVectorSum, { { { 100, 200 }, { 200, 200 } }, { { 300, 100 }, { 300, 150 } } },
            "Sum\nF = 112g\nAngle = 333.4\u00B0\nX component = 100g\nY component = 50g\n", { 350, 225 } },
        { "crossing vectors subtracted", Oggetto::kVectorSubtraction,
            { { { 100, 200 }, { 200, 200 } }, { { 300, 100 }, { 300, 150 } } },
            "Sub\nF = 112g\nAngle = 26.6\u00B0\nX component = 100g\nY component = 50g\n", { 350, 175 } },
        // Parallel forces: the resultant lies between them, nearer the larger one.
        { "two parallel forces", Oggetto::kVectorSum, { { { 100, 100 }, { 100, 150 } }, { { 300, 100 }, { 300, 250 } } },
            "Sum\nF = 200g\nAngle = 270\u00B0\nX component = 0g\nY component = 200g\n", { 250, 250 } },
    };
    for (const Case& c : cases) {
        // Without this, paint from the case before could pass for the resultant of this one.
        m_pic.Clear();
        Oggetto object;
        object.tipo = c.kind;
        object.nome = QStringLiteral("Calc");
        for (const auto& v : c.vectors)
            Vector(object, v.first, v.second);
        if (c.kind == Oggetto::kVectorSum)
            object.SommaVettori(m_pic, m_context);
        else
            object.SostituzioneDiVettori(m_pic, m_context);
        const QString title = c.kind == Oggetto::kVectorSum ? QStringLiteral("Vector Sum") : QStringLiteral("Vector Subtraction");
        // The box is not cleared between the cases, so this holds only if the calculation begins
        // its report afresh.
        EXPECT_TRUE(Report().startsWith(title + QStringLiteral("\nCalc\nF1 = "))) << c.name << qPrintable(Report());
        if (*c.report) {
            EXPECT_TRUE(Report().endsWith(QString::fromUtf8(c.report))) << c.name << qPrintable(Report());
            EXPECT_TRUE(PaintedAt(m_pic, static_cast<int>(c.onResultant.x()), static_cast<int>(c.onResultant.y())))
                << c.name;
        } else {
            EXPECT_FALSE(Report().contains(QStringLiteral("\nSub\nF = "))) << c.name;
        }
    }
}

TEST_F(VectorCalculationsTest, MomentMovesTheLineOfTheResultant)
{
    // The moment's own position does not matter: 100 gmm over 50 g shifts the line by 2 mm
    // wherever the moment stands.
    Oggetto object;
    object.tipo = Oggetto::kVectorSum;
    Vector(object, { 100, 200 }, { 150, 200 }); // 50 g to the right
    Moment(object, { 300, 300 }, 100.f, 1.f); // 100 gmm clockwise
    object.SommaVettori(m_pic, m_context);
    EXPECT_TRUE(Report().contains(QStringLiteral("M1: 100 gmm\nClockwise rotation\n"))) << qPrintable(Report());
    EXPECT_TRUE(Report().endsWith(QStringLiteral("M = 100 gmm\nClockwise\nM/F = 2 mm"))) << qPrintable(Report());
    // 2 mm to the left of a force to the right: 20 pixels up.
    EXPECT_TRUE(PaintedAt(m_pic, 125, 180));
    QPointF from, to;
    // The same line is asked for as numbers: the vector's y of 200 less the 20 pixels.
    ASSERT_TRUE(object.DrawnResultant(1, m_context, from, to));
    EXPECT_NEAR(from.y(), 180, 1e-3);
    EXPECT_EQ(object.momentoTotale, 100.f);
}

TEST_F(VectorCalculationsTest, CancellingForcesAreAPureCouple)
{
    // The lines are 200 pixels or 20 mm apart, so 50 g makes 1000 gmm. The forces add up to zero,
    // so there is no line to draw and DrawnResultant returns false.
    Oggetto object;
    object.tipo = Oggetto::kVectorSum;
    Vector(object, { 100, 100 }, { 100, 150 }); // down on the left
    Vector(object, { 300, 150 }, { 300, 100 }); // up on the right: 50 g, 20 mm apart
    object.SommaVettori(m_pic, m_context);
    EXPECT_TRUE(Report().endsWith(QStringLiteral("Pure couple: no resultant force\nM = 1000 gmm\nCounter clockwise\n")))
        << qPrintable(Report());
    EXPECT_FALSE(Report().contains(QStringLiteral("\nSum\nF = ")));
    QPointF from, to;
    EXPECT_FALSE(object.DrawnResultant(1, m_context, from, to));
}

TEST_F(VectorCalculationsTest, NoForceScaleDrawsNoResultant)
{
    Oggetto object;
    object.tipo = Oggetto::kVectorSum;
    Vector(object, { 100, 200 }, { 150, 200 });
    // With 0 pixels a gram a length cannot be turned into a force, so the report ends with a
    // request for the scale.
    m_context.vettoriScala = 0.f;
    object.SommaVettori(m_pic, m_context);
    EXPECT_TRUE(Report().endsWith(QStringLiteral("Please set force intensity scale!\n"))) << qPrintable(Report());
}

TEST_F(VectorCalculationsTest, CoupleReplacement)
{
    struct Case {
        const char* name;
        float angle;
        QPointF q2;
        const char* rep1; // empty: nothing after the arm
        const char* rep2;
    };
    // Force 50 g right at (100, 300); the arm from (100, 200), 10 mm above it: 500 gmm.
    const Case cases[] = {
        { "angle 0", 0.f, { 200, 200 }, "Rep1\nF = 71g\nAngle = 315\u00B0\nX component = 50g\nY component = 50g\n",
            "Rep2\nF = 50g\nAngle = 90\u00B0\nX component = 0g\nY component = 50g\n" },
        { "30 degrees", 30.f, { 200, 200 }, "Rep1\nF = 93g\n", "Rep2\nF = 58g\n" },
        { "an arm under 0.01 pixel", 0.f, { 100.005, 200 }, "", "" },
    };
    for (const Case& c : cases) {
        m_report.clear();
        Oggetto object;
        object.tipo = Oggetto::kCoupleReplacement;
        Vector(object, { 100, 300 }, { 150, 300 });
        Vector(object, { 100, 200 }, c.q2);
        Vector(object, { 400, 400 }, { 450, 400 }); // a third element is removed
        m_context.angoloCoppia = c.angle;
        object.SostituzioneDellaCoppia(m_pic, m_context);
        EXPECT_EQ(object.Count(), 2) << c.name;
        // The second vector only gives the arm, and the calculation turns it into a plain line.
        EXPECT_EQ(object.Item(2)->tipo, Elemento::kLine) << c.name;
        const QString report = Report();
        if (*c.rep1) {
            EXPECT_TRUE(report.contains(QString::fromUtf8(c.rep1))) << c.name << qPrintable(report);
            EXPECT_TRUE(report.contains(QString::fromUtf8(c.rep2))) << c.name << qPrintable(report);
        } else {
            EXPECT_FALSE(report.contains(QStringLiteral("Rep1"))) << c.name;
        }
    }
}

TEST_F(VectorCalculationsTest, ASumLinkedToAUnitMovesIt)
{
    Oggetto unit;
    unit.key = QStringLiteral("5_Key");
    unit.lunghezzaRadice = 16.f;
    unit.Add(Elemento::kBracketPoint, QStringLiteral("Bracket"))->StartPoint(300, 200);
    unit.Add(Elemento::kCentroResistenza, QStringLiteral("CentroResistenza"))->StartPoint(300, 300);
    Oggetto sum;
    sum.tipo = Oggetto::kVectorSum;
    sum.keyOgg = QStringLiteral("5_Key");
    Vector(sum, { 250, 250 }, { 350, 250 }); // 100 g to the right, 5 mm above the centre of resistance
    m_context.spostamentoOgg = 2.f;
    m_context.momentoUnita = 0.f;
    // The sum finds its unit through this function by the key in keyOgg; any other key gives null.
    m_context.findUnit = [&unit](const QString& key) { return key == unit.key ? &unit : nullptr; };
    sum.SommaVettori(m_pic, m_context);
    // 100 g with 500 gmm clockwise: M/F 5 mm; the unit is shown moved 2 mm along the force.
    EXPECT_FLOAT_EQ(unit.forza, 100.f);
    EXPECT_NEAR(unit.mf, 5.f, 1e-4);
    EXPECT_FLOAT_EQ(unit.traslaX, 20.f);
    EXPECT_FLOAT_EQ(unit.traslaY, 0.f);
    EXPECT_GT(unit.ruota, 0.f); // clockwise
    EXPECT_TRUE(Report().contains(QStringLiteral("Pas. Unit"))) << qPrintable(Report());

    // Without a unit of that key nothing else moves.
    Oggetto alone;
    alone.tipo = Oggetto::kVectorSum;
    alone.keyOgg = QStringLiteral("9_Key");
    Vector(alone, { 250, 250 }, { 350, 250 });
    // The first sum has left "Pas. Unit" in the report, so the box is emptied before checking that
    // the second does not write it.
    m_report.clear();
    alone.SommaVettori(m_pic, m_context);
    EXPECT_FALSE(Report().contains(QStringLiteral("Pas. Unit")));
}

// The drawn resultant has the system's moment about any point: forces and moments at random.
TEST_F(VectorCalculationsTest, ResultantKeepsTheMomentOfTheSystem)
{
    // The fixed seed gives the same systems on every run, so a failure can be repeated from the
    // printed system number.
    QRandomGenerator random(130);
    const auto point = [&random] { return QPointF(random.bounded(500.0), random.bounded(400.0)); };
    for (int system = 0; system < 50; ++system) {
        Oggetto object;
        object.tipo = Oggetto::kVectorSum;
        const int forces = 1 + random.bounded(4);
        for (int i = 0; i < forces; ++i)
            Vector(object, point(), point());
        // About half of the systems also get a moment. Its value may be negative as well as its
        // sense, so the two signs can cancel.
        if (random.bounded(2))
            Moment(object, point(), static_cast<float>(random.bounded(2000.0) - 1000.0), random.bounded(2) ? 1.f : -1.f);
        QPointF from, to;
        // Systems without a drawn resultant have no line to compare.
        if (!object.DrawnResultant(1, m_context, from, to))
            continue;
        // One point could agree by chance even with a wrong force, so three are tried.
        for (int k = 0; k < 3; ++k) {
            const QPointF about = point();
            double expected = 0.0;
            // Items are numbered from 1, so the loop runs up to and including Count().
            for (int i = 1; i <= object.Count(); ++i) {
                const Elemento* e = object.Item(i);
                // The cross product is in pixels times pixels. One pixel is a gram and ten are a
                // millimetre, so dividing by 10 gives gmm, the unit of the moments.
                if (e->tipo == Elemento::kVector)
                    expected += Cross(e->GetPuntoZero() - about, e->GetPuntoUno() - e->GetPuntoZero()) / 10.0;
                else
                    expected += e->momento * e->ruota;
            }
            const double drawn = Cross(from - about, to - from) / 10.0;
            // The tolerance is a thousandth of the expected moment but at least 0.001 gmm: 5000
            // allows 5, and 0.2 allows 0.001.
            EXPECT_NEAR(drawn, expected, 1e-3 * std::max(1.0, std::fabs(expected))) << system << " " << k;
        }
    }
}

} // namespace
