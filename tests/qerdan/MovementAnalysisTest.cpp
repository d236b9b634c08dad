#include "programs/Qerdan/Oggetto.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/PictureSurface.h"

#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Qerdan::AnalysisContext;
using Qerdan::Elemento;
using Qerdan::Oggetto;

// Pixels of the colour (0x00BBGGRR) in the box.
int PixelsOf(const Older::PictureSurface& pic, int32_t colour, const QRect& box)
{
    const QRgb wanted = Older::PictureSurface::Colour(colour).rgb() & 0xFFFFFF;
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += (pic.Layer().pixel(x, y) & 0xFFFFFF) == wanted;
    return count;
}

// A unit whose centre of resistance is at (300, 300) and bracket at (350, 200), 16 mm of root, on a
// picture of 10 pixels a millimetre, every display option on.
class MovementAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Qerdan::ReportWriter::SetCurrentBox(&m_report);
        m_unit.Add(Elemento::kBracketPoint, QStringLiteral("Bracket"))->StartPoint(350, 200);
        m_unit.Add(Elemento::kCentroResistenza, QStringLiteral("CentroResistenza"))->StartPoint(300, 300);
        m_unit.lunghezzaRadice = 16.f;
        m_context.scalaImmagine = 10.f;
        m_context.hideLabels = true;
        m_context.singleForce = m_context.mfAtCentre = m_context.mfAtBracket = true;
    }
    void TearDown() override { Qerdan::ReportWriter::SetCurrentBox(nullptr); }
    void Move(double tx, double ty, double turn)
    {
        m_unit.traslaX = static_cast<float>(tx);
        m_unit.traslaY = static_cast<float>(ty);
        m_unit.ruota = static_cast<float>(turn);
        m_report.clear();
        m_pic.Clear();
        m_unit.Analizza(m_pic, m_context, true);
    }
    QString Report() const { return m_report.toPlainText(); }
    // The blue moment symbol at the centre of resistance: its upper half circle of radius 30, beside
    // the column of the force arrows.
    int MomentAtCentre() const
    {
        return PixelsOf(m_pic, 0xFF0000, QRect(272, 262, 18, 24)) + PixelsOf(m_pic, 0xFF0000, QRect(310, 262, 18, 24));
    }

    QTextEdit m_report;
    Older::PictureSurface m_pic { QSize(600, 500) };
    Oggetto m_unit;
    AnalysisContext m_context;
};

TEST_F(MovementAnalysisTest, RatioFollowsTheDistanceToTheCentreOfRotation)
{
    // The movement that keeps the point 100 / cos(0.05) pixels right of the centre of resistance
    // turns by 0.1 rad: the middle of the centre's path lies 100 pixels, 10 mm, from that point.
    const double turn = 0.1, r = 100.0 / std::cos(turn / 2);
    Move(r * (1 - std::cos(turn)), -r * std::sin(turn), turn);
    EXPECT_NEAR(m_unit.mfCentroResistenza, 20.0 / 10.0 * 4.0 + 0.001, 1e-3); // 8.001 mm
    EXPECT_TRUE(Report().contains(QStringLiteral("Dist. C.Res-C.Rot: 10.0mm"))) << qPrintable(Report());
    EXPECT_TRUE(Report().contains(QStringLiteral("M/F at c.r. : 8.0"))) << qPrintable(Report());
    EXPECT_GT(MomentAtCentre(), 10);
    EXPECT_NE(m_unit.puntiVettoreSingolo[0], m_unit.puntiVettoreSingolo[1]); // the single force
}

TEST_F(MovementAnalysisTest, PureTranslation)
{
    Move(0, -50, 0); // 5 mm up
    EXPECT_TRUE(Report().contains(QStringLiteral("Dist. C.Res-C.Rot:: Infinite"))) << qPrintable(Report());
    EXPECT_EQ(m_unit.testoMF[0], QStringLiteral("0"));
    // The bracket lies 5 mm beside the line through the centre of resistance along the movement.
    EXPECT_EQ(m_unit.testoMF[1], QStringLiteral("5"));
    EXPECT_EQ(MomentAtCentre(), 0);
    EXPECT_EQ(m_unit.puntiVettoreSingolo[0], QPointF(300, 300));
    EXPECT_EQ(m_unit.puntiVettoreSingolo[1], QPointF(300, 276));
}

TEST_F(MovementAnalysisTest, PureRotationIsInfiniteWithMomentsOnly)
{
    Move(0, -50, 0.1); // an analysis whose results the next one must not keep
    ASSERT_NE(m_unit.puntoRetta, QPointF());
    Move(0, 0, 0.2);
    EXPECT_EQ(m_unit.mfCentroResistenza, Oggetto::kInfinite);
    EXPECT_EQ(m_unit.testoMF[0], QStringLiteral("Infinite"));
    EXPECT_EQ(m_unit.testoMF[1], QStringLiteral("Infinite"));
    EXPECT_TRUE(Report().contains(QStringLiteral("M/F at c.r.: Infinite"))) << qPrintable(Report());
    EXPECT_EQ(m_unit.puntoRetta, QPointF());
    EXPECT_EQ(m_unit.mfBracket, 0.f);
    EXPECT_EQ(m_unit.puntiVettoreSingolo[0], m_unit.puntiVettoreSingolo[1]); // no single force
    EXPECT_GT(MomentAtCentre(), 10);
    EXPECT_GT(PixelsOf(m_pic, 0x008000, QRect(330, 162, 40, 14)), 10); // and at the bracket
}

TEST_F(MovementAnalysisTest, NoMovementAndNoScale)
{
    Move(0, 0, 0);
    EXPECT_EQ(m_unit.testoMF[0], QStringLiteral("0"));
    EXPECT_EQ(m_unit.testoMF[1], QStringLiteral("0"));
    EXPECT_EQ(m_unit.puntiVettoreSingolo[0], m_unit.puntiVettoreSingolo[1]);
    EXPECT_FALSE(Report().contains(QStringLiteral("Length force V")));

    m_context.scalaImmagine = 0.f;
    Move(0, -50, 0.1);
    EXPECT_TRUE(Report().contains(QStringLiteral("Please set image scale!"))) << qPrintable(Report());
    EXPECT_FALSE(Report().contains(QStringLiteral("M/F")));
    EXPECT_EQ(m_unit.testoMF[0], QStringLiteral("-"));
}

TEST_F(MovementAnalysisTest, LineOfActionSides)
{
    struct Case {
        float tx, ty, turn;
        QPointF foot, along;
    };
    const double h = std::sqrt(0.5);
    const Case cases[] = {
        { 0, -10, 0.1f, { -2, 0 }, { -2, -1 } }, // up, turning clockwise: the line left of the centre
        { 0, -10, -0.1f, { 2, 0 }, { 2, -1 } },
        { 10, 0, 0.1f, { 0, -2 }, { 1, -2 } }, // to the right: above it
        { -10, 0, -0.1f, { 0, -2 }, { -1, -2 } },
        { 10, 10, 0.1f, { 2 * h, -2 * h }, { 3 * h, -h } },
    };
    for (const Case& c : cases) {
        m_unit.traslaX = c.tx;
        m_unit.traslaY = c.ty;
        m_unit.ruota = c.turn;
        m_unit.mfCentroResistenza = 2.f;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        m_unit.CalcolaF(x0, y0, x1, y1);
        EXPECT_NEAR(x0, c.foot.x(), 1e-5) << c.tx << " " << c.ty << " " << c.turn;
        EXPECT_NEAR(y0, c.foot.y(), 1e-5) << c.tx << " " << c.ty << " " << c.turn;
        EXPECT_NEAR(x1, c.along.x(), 1e-5) << c.tx << " " << c.ty << " " << c.turn;
        EXPECT_NEAR(y1, c.along.y(), 1e-5) << c.tx << " " << c.ty << " " << c.turn;
    }
}

} // namespace
