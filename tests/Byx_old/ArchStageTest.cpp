// The arch curves: the catenary fit on its own, then the stage the user's way on a case replayed to
// its start, its storage and its replay.
#include "StageFixture.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/stages/ArchCurve.h"
#include "programs/Byx_old/stages/Stage320.h"

#include <cmath>

using namespace ByxOld;

TEST(ByxOldArchCurveTest, TheFitReachesItsTargetWhenTheBracketHoldsIt)
{
    struct Case {
        double u, d;
    } cases[] = { { 1.8375, 3.17 }, { 2.0, 1.0 }, { 3.0, 2.5 }, { 1.5, 0.3 }, { 2.4, 8.0 } };
    for (const Case& c : cases) {
        const ArchCurve::Shape s = ArchCurve::Fit(c.u, c.d);
        // The catenary through the target has its A within 1e-5 of the fitted one.
        ArchCurve::Shape below = s, above = s;
        below.A -= 1e-5;
        above.A += 1e-5;
        EXPECT_LE((ArchCurve::Depth(c.u, below) - c.d) * (ArchCurve::Depth(c.u, above) - c.d), 0.0) << c.u << " " << c.d;
        EXPECT_NEAR(ArchCurve::Depth(c.u, s), c.d, 1e-4);
        EXPECT_EQ(s.B, 0.0);
        EXPECT_EQ(s.H, c.u);
        EXPECT_EQ(ArchCurve::Depth(0, s), 0.0);
    }
    // Out of reach (flatter than the widest catenary): A ends at the top of its range.
    EXPECT_NEAR(ArchCurve::Fit(1.0, 0.001).A, 15.0, 1e-3);
    // The bulge is nothing at the apex and at its span, and a negative one brings the front forward.
    ArchCurve::Shape bulged { 1.0, -0.3, 2.0 };
    ArchCurve::Shape plain { 1.0, 0.0, 2.0 };
    EXPECT_NEAR(ArchCurve::Depth(2.0, bulged), ArchCurve::Depth(2.0, plain), 1e-12);
    EXPECT_LT(ArchCurve::Depth(1.0, bulged), ArchCurve::Depth(1.0, plain));
}

namespace {

class ByxOldArchStageTest : public ByxOldTest::ByxOldTeethFixture {
protected:
    void SetUp() override
    {
        ByxOldTeethFixture::SetUp();
        DrawBothArchesAndReopen();
        Press("Toolbar310", "OK");
        ASSERT_EQ(W().stageIndex, 4);
        // The quit question of the run before.
        m_dialogs.questions.clear();
    }
    Stage320& Stage() { return *m_startup->ArchStage(); }
    double Midline() { return W().upperMidline->p1().Y; }
    double IncisalX() { return W().objects.upperIncisalOcclusal->x0(); }
    // A segment in the upper view above its midline (region 1), its front end d mm behind the incisal point.
    void Segment(double d, bool frontFirst = false)
    {
        const QPointF front(IncisalX() - d * W().scale, Midline() - 180), back(IncisalX() - d * W().scale - 200, Midline() - 230);
        const QPointF first = frontFirst ? front : back, second = frontFirst ? back : front;
        Click(first.x(), first.y());
        Click(second.x(), second.y());
    }
    void DragSteps(QPointF from, int steps, double step)
    {
        Move(from.x(), from.y(), Qt::LeftButton);
        for (int i = 1; i <= steps; ++i)
            Move(from.x() + i * step, from.y(), Qt::LeftButton);
        Move(from.x() + steps * step, from.y(), Qt::NoButton);
    }
    static std::vector<QPointF> Points(const Polilinea3D& line)
    {
        std::vector<QPointF> points;
        for (const auto& v : line.vertici)
            points.emplace_back(v->X, v->Y);
        return points;
    }
    QString File() const { return QDir(m_case).filePath(QStringLiteral("Project.IN3")); }
};

} // namespace

TEST_F(ByxOldArchStageTest, ASegmentEitherWayBuildsCurvesThroughItsFrontAndTheIncisalPoint)
{
    for (const bool frontFirst : { false, true }) {
        SCOPED_TRACE(frontFirst);
        Press("Toolbar300", "Init");
        EXPECT_FALSE(Window().Key(QStringLiteral("Toolbar320"), QStringLiteral("ArcataOK"))->isEnabled());
        Segment(25, frontFirst);
        EXPECT_EQ(Stage().FirstRegion(), 1);
        EXPECT_EQ(Stage().MirrorRegion(), 2);
        const Segmento3D& s = *W().objects.construction;
        EXPECT_NEAR(s.p1().X, IncisalX() - 25 * W().scale, 1e-2) << "the front end comes first";
        EXPECT_NEAR(s.p2().X, IncisalX() - 25 * W().scale - 200, 1e-2);
        EXPECT_TRUE(m_dialogs.questions.isEmpty()) << "25 mm from the incisors asks nothing";
        Press("Toolbar320", "ArcataOK");
        EXPECT_EQ(W().stageIndex, 5);
        EXPECT_TRUE(Stage().Accepted());
        const auto& own = W().objects.ownArch->vertici;
        ASSERT_EQ(own.size(), 67u);
        ASSERT_EQ(W().objects.oppositeArch->vertici.size(), 67u);
        // The curve runs through the incisal point at its middle and through the segment's front end.
        EXPECT_NEAR(own[33]->X, IncisalX(), 1e-9);
        EXPECT_NEAR(own[33]->Y, Midline(), 1e-9);
        EXPECT_NEAR(own[65]->X, s.p1().X, 1e-2);
        EXPECT_NEAR(own[65]->Y, s.p1().Y, 1e-6);
        EXPECT_EQ(own.back().get(), &s.p2()) << "the end vertex is the segment's own point";
        EXPECT_EQ(own.front().get(), &W().objects.mirror->p2());
        EXPECT_NEAR(W().objects.oppositeArch->vertici[33]->X, W().objects.lowerIncisalOcclusal->x0(), 1e-9);
        EXPECT_EQ(Stored("E320", "WS_ID1"), QStringLiteral("1"));
    }
}

TEST_F(ByxOldArchStageTest, TheCurvatureStepsStopAtTheirEndsAndAShiftRefitsKeepingTheStep)
{
    Segment(25);
    Press("Toolbar320", "ArcataOK");
    Press("Toolbar320", "Bomb");
    const QPointF inView(W().upper->X - 300, Midline() + 100);
    DragSteps(inView, 7, 10);
    EXPECT_EQ(Stage().CurvatureStep(), -300) << "six steps right reach -300, the seventh changes nothing";
    EXPECT_DOUBLE_EQ(Stage().Shape().B, -0.3);
    DragSteps(inView, 3, 4);
    EXPECT_EQ(Stage().CurvatureStep(), -300) << "moves of 5 or less are no step";
    Press("Toolbar320", "TraslaD");
    EXPECT_EQ(Stage().TranslationTotal(), 20);
    EXPECT_EQ(Stage().Shape().B, 0.0) << "the shift refits";
    EXPECT_EQ(Stage().CurvatureStep(), -300);
    DragSteps(inView, 13, -10);
    EXPECT_EQ(Stage().CurvatureStep(), 300) << "twelve steps left from -300, the thirteenth changes nothing";
    DragSteps(inView, 1, 10);
    EXPECT_EQ(Stage().CurvatureStep(), 250);
    // Outside the own view a drag changes nothing.
    DragSteps(QPointF(W().xray->X, W().xray->Y), 3, 10);
    EXPECT_EQ(Stage().CurvatureStep(), 250);
}

TEST_F(ByxOldArchStageTest, AReopenedCaseShowsAndKeepsItsMirroredEndAndCurvature)
{
    Segment(25);
    Press("Toolbar320", "ArcataOK");
    Press("Toolbar320", "TraslaD");
    // The mirrored posterior end, clicked in the other half of the view.
    const double backX = W().objects.mirror->p2().X;
    Click(backX - 60, Midline() + 260);
    EXPECT_NEAR(W().objects.mirror->p2().X, backX - 60, 1e-2);
    Press("Toolbar320", "Bomb");
    DragSteps(QPointF(W().upper->X - 300, Midline() + 100), 3, -10);
    ASSERT_EQ(Stage().CurvatureStep(), 150);
    Press("Toolbar320", "OK");
    EXPECT_EQ(W().stageIndex, 6);
    EXPECT_EQ(Stored("E320", "Bombe"), QStringLiteral("150"));
    EXPECT_EQ(Stored("E320", "TraslazioneArcate"), QStringLiteral("20"));
    EXPECT_EQ(Stored("E320", "WS_ID2"), QStringLiteral("1"));
    const double l = std::min(W().upper->X - W().upper->latoCopiaX / 2, W().lower->X - W().lower->latoCopiaX / 2);
    for (const Polilinea3D* curve : { W().objects.ownArch.get(), W().objects.oppositeArch.get() }) {
        EXPECT_NEAR(curve->vertici.front()->X, l, 1e-9);
        EXPECT_NEAR(curve->vertici.back()->X, l, 1e-9);
    }
    const auto own = Points(*W().objects.ownArch), opposite = Points(*W().objects.oppositeArch);

    Start();
    ChooseStage(6);
    EXPECT_EQ(W().stageIndex, 6);
    EXPECT_EQ(Stage().CurvatureStep(), 150);
    EXPECT_DOUBLE_EQ(Stage().Shape().B, 0.15) << "stored as 150";
    const auto again = Points(*W().objects.ownArch), oppositeAgain = Points(*W().objects.oppositeArch);
    ASSERT_EQ(again.size(), own.size());
    for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_NEAR(again[i].x(), own[i].x(), 1e-2) << i;
        EXPECT_NEAR(again[i].y(), own[i].y(), 1e-2) << i;
        EXPECT_NEAR(oppositeAgain[i].x(), opposite[i].x(), 1e-2) << i;
        EXPECT_NEAR(oppositeAgain[i].y(), opposite[i].y(), 1e-2) << i;
    }
    EXPECT_EQ(Stored("E320", "Bombe"), QStringLiteral("150")) << "the replayed OK keeps what was stored";
}

TEST_F(ByxOldArchStageTest, ASegmentTooCloseToTheIncisorsAsksOnce)
{
    // Yes keeps it.
    m_dialogs.nextYes = true;
    Segment(5.5);
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_TRUE(W().objects.construction->visibile);
    EXPECT_TRUE(Window().Key(QStringLiteral("Toolbar320"), QStringLiteral("ArcataOK"))->isEnabled());
    Press("Toolbar320", "ArcataNO");

    // A stored construction, then a close one refused: the stored case comes back.
    Segment(25);
    Press("Toolbar320", "ArcataOK");
    const double storedFront = W().objects.construction->p1().X;
    Press("Toolbar300", "Init");
    m_dialogs.questions.clear();
    m_dialogs.nextYes = false;
    Segment(5.5);
    EXPECT_EQ(m_dialogs.questions.size(), 1);
    m_dialogs.nextYes = true;
    EXPECT_EQ(W().stageIndex, 5);
    EXPECT_TRUE(Stage().Accepted());
    EXPECT_NEAR(W().objects.construction->p1().X, storedFront, 1e-2);
    EXPECT_TRUE(Window().isEnabled());

    // Undo in the adjustment goes back to the drawn segment, not accepted.
    Press("Toolbar300", "Undo");
    EXPECT_EQ(W().stageIndex, 4);
    EXPECT_FALSE(Stage().Accepted());
    EXPECT_NEAR(W().objects.construction->p1().X, storedFront, 1e-2);
    EXPECT_TRUE(Window().Key(QStringLiteral("Toolbar320"), QStringLiteral("ArcataOK"))->isEnabled());
}
