// The third stage the user's way on a case replayed to its start: the incisors and bone bases
// dragged, the bite shown, the totals stored and replayed.
#include "StageFixture.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/stages/Stage310.h"

#include <QLocale>
#include <QStatusBar>

using namespace ByxOld;

namespace {

// Moves the figures as the user does, by press and drag in drawing coordinates, and compares
// outlines with copies taken before. Arch 0 is the upper one and arch 1 the lower one.
class ByxOldDisplacementTest : public ByxOldTest::ByxOldTeethFixture {
protected:
    Dente& Final(int arch) { return *W().teeth[arch].finalIncisor; }
    // Points where a press selects the upper incisor or its bone base: the middle of a side.
    QPointF UpperToothPoint() { return Middle(*Final(0).profilo, 1); }
    QPointF UpperBonePoint() { return Middle(*Final(0).ossofilo, 0); }
    // The side runs from the given vertex to the next one, so the index must be smaller than the
    // last vertex's; the closing side cannot be asked for.
    static QPointF Middle(const Polilinea3D& line, int side)
    {
        const Punto3D& a = *line.vertici[side];
        const Punto3D& b = *line.vertici[side + 1];
        return QPointF((a.X + b.X) / 2, (a.Y + b.Y) / 2);
    }
    // A press at p, then a drag by (dx, dy) in one move.
    void Drag(QPointF p, double dx, double dy)
    {
        // The press selects the figure. The first move stays at p and gives the drag its starting
        // place, the second carries the whole distance, and the last one, without a button, ends
        // it.
        Click(p.x(), p.y());
        Move(p.x(), p.y(), Qt::LeftButton);
        Move(p.x() + dx, p.y() + dy, Qt::LeftButton);
        Move(p.x() + dx, p.y() + dy, Qt::NoButton);
    }
    // Copies the coordinates, because the outline holds shared points that a drag changes in
    // place; keeping the pointers would compare the points with themselves.
    static std::vector<QPointF> Points(const Polilinea3D& line)
    {
        std::vector<QPointF> points;
        for (const auto& v : line.vertici)
            points.emplace_back(v->X, v->Y);
        return points;
    }
    static void ExpectMoved(const std::vector<QPointF>& before, const Polilinea3D& after, double dx, double dy, const char* what)
    {
        // An ASSERT, since the loop indexes both lists with one counter.
        ASSERT_EQ(before.size(), after.vertici.size()) << what;
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(after.vertici[i]->X, before[i].x() + dx, 1e-2) << what << " " << i;
            EXPECT_NEAR(after.vertici[i]->Y, before[i].y() + dy, 1e-2) << what << " " << i;
        }
    }
    Stage310& Stage() { return *m_startup->DisplacementStage(); }
    QString Status() { return Window().statusBar()->currentMessage(); }
};

} // namespace

TEST(ByxOldOutlineMeasureTest, APointIsMeasuredAgainstTheSidesItCanSelect)
{
    const auto line = [](std::vector<std::pair<double, double>> points) {
        Polilinea3D outline;
        for (const auto& p : points)
            outline.vertici.push_back(std::make_shared<Punto3D>(p.first, p.second, 0));
        return outline;
    };
    const Polilinea3D square = line({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    struct Case {
        Polilinea3D outline;
        // The measure for a pair of vertices is the sum of the point's distances to both, less the
        // distance between them; the smallest pair counts. On the line between them it is 0; at
        // (15, 0), against (0, 0) and (10, 0), it is 15 + 5 - 10 = 10.
        double x, y, measure;
    } cases[] = {
        { line({}), 0, 0, 1e20 },
        { line({ { 5, 5 } }), 5, 5, 1e20 }, // one vertex is never selected
        { line({ { 0, 0 }, { 10, 0 } }), 5, 0, 0 }, // two vertices: the first with itself, the second with the first
        { line({ { 0, 0 }, { 10, 0 } }), 15, 0, 10 },
        { square, 5, 0, 0 },
        { square, 5, 5, 0 }, // the diagonals take part,
        { square, 0, 5, 5 + std::sqrt(125.0) - std::sqrt(200.0) }, // the closing side does not
        { square, 5, -3, 2 * std::sqrt(34.0) - 10 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Stage310::Distanza_Contorno(c.outline, c.x, c.y), c.measure, 1e-9) << c.x << "," << c.y;
}

// The bite is worked out from the distance between the two incisal marks, divided by the scale,
// and shown in millimetres with two decimals.
TEST_F(ByxOldDisplacementTest, TraslazioneShowsTheBiteOfTheDrawnIncisors)
{
    // The millimetres in the desktop's number form: a decimal comma on an Italian desktop.
    struct Case {
        double overbite, overjet;
        QLocale::Language desktop;
        const char* text;
    } cases[] = { { 2, 3, QLocale::English, "Overbite 2.00 mm          Overjet 3.00 mm" },
        { -2, 3, QLocale::English, "Overbite -2.00 mm          Overjet 3.00 mm" },
        { -2.5, 3, QLocale::Italian, "Overbite -2,50 mm          Overjet 3,00 mm" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QLocale::setDefault(QLocale(c.desktop));
        // The stage file left by the round before would bring its state back, so it goes before
        // the case is opened anew.
        QFile::remove(QDir(m_case).filePath(QStringLiteral("Project.IN3")));
        Start();
        // S2 against I1: the lower mark is 200 to the right and 100 down of S2's place.
        const double s = W().scale;
        // A positive overbite puts the lower mark further down and a negative one further up, by
        // the scale times the millimetres, from the place where both values are 0.
        DrawBothArchesAndReopen(200 + c.overjet * s, 100 + c.overbite * s);
        Press("Toolbar310", "Traslazione");
        EXPECT_EQ(Status(), QString::fromLatin1(c.text));
    }
    QLocale::setDefault(QLocale::c());
}

// Sideways, the bone base takes incisor, molars and picture along; up and down, just the incisor.
// The lower arch stays where it is.
TEST_F(ByxOldDisplacementTest, ABoneBaseCarriesItsIncisorMolarsAndPicture)
{
    DrawBothArchesAndReopen();
    ArchTeeth& u = W().teeth[0];
    // Taken once, before the first drag. The later comparisons all refer to this state, so they
    // expect the sum of the drags and not the last one.
    const auto tooth = Points(*Final(0).profilo), bone = Points(*Final(0).ossofilo), molar = Points(*u.finalLeftMolar->profilo);
    const auto lower = Points(*Final(1).profilo);
    const double mesialX = u.finalLeftMesial->x0(), pictureX = W().upper->X, pictureY = W().upper->Y;
    Press("Toolbar310", "Traslazione");
    Drag(UpperBonePoint(), 10, 0);
    EXPECT_EQ(Stage().Selected(), Stage310::kUpperBone);
    // The incisor's state is 3 while its bone is chosen; the test of the undoing below finds 2
    // when the incisor itself is.
    EXPECT_EQ(Final(0).Stato(), 3);
    ExpectMoved(tooth, *Final(0).profilo, 10, 0, "incisor");
    ExpectMoved(bone, *Final(0).ossofilo, 10, 0, "bone");
    ExpectMoved(molar, *u.finalLeftMolar->profilo, 10, 0, "molar");
    ExpectMoved(lower, *Final(1).profilo, 0, 0, "lower incisor");
    EXPECT_NEAR(u.finalLeftMesial->x0(), mesialX + 10, 1e-2);
    EXPECT_NEAR(W().upper->X, pictureX + 10, 1e-2);
    EXPECT_NEAR(W().objects.upperIncisalXray->x0(), Final(0).ptInc->x0(), 1e-9) << "S2 follows the incisal point";
    EXPECT_NEAR(W().objects.upperIncisalLine->p1().X, Final(0).ptInc->x0(), 1e-9);

    // Up and down the bone takes only its incisor along.
    Drag(UpperBonePoint(), 0, 10);
    ExpectMoved(tooth, *Final(0).profilo, 10, 10, "incisor");
    ExpectMoved(bone, *Final(0).ossofilo, 10, 10, "bone");
    // Still the 10 to the right of the first drag; the 10 downwards did not reach the molar.
    ExpectMoved(molar, *u.finalLeftMolar->profilo, 10, 0, "molar");
    EXPECT_NEAR(W().upper->Y, pictureY, 1e-9);

    // A press far from every outline selects nothing; a drag then moves nothing.
    Drag(QPointF(W().xray->X + 2000, W().xray->Y + 1500), 30, 0);
    EXPECT_EQ(Stage().Selected(), Stage310::kNone);
    // Still the total of the two earlier drags, although the mouse moved 30 to the right.
    ExpectMoved(tooth, *Final(0).profilo, 10, 10, "incisor");

    Press("Toolbar310", "OK");
    EXPECT_EQ(W().stageIndex, 4);
    const QString file = QDir(m_case).filePath(QStringLiteral("Project.IN3"));
    // The stored value is the total of both drags. The default passed here is 0, so a missing key
    // fails the check too.
    EXPECT_NEAR(CaseIni::Leggi_Numero_Ini(QStringLiteral("E310"), QStringLiteral("Traslaz_Dentosso_Sup_X"), 0, file), 10, 1e-2);
    EXPECT_NEAR(CaseIni::Leggi_Numero_Ini(QStringLiteral("E310"), QStringLiteral("Traslaz_Dentosso_Sup_Y"), 0, file), 10, 1e-2);
    EXPECT_EQ(Stored("E310", "WS_ID"), QStringLiteral("1"));
}

// The incisor has moves of its own on top of those of its bone. Selecting the bone drops them, and
// the incisor returns to the place the bone gives it.
TEST_F(ByxOldDisplacementTest, ChoosingTheBoneUndoesTheIncisorsOwnMoves)
{
    DrawBothArchesAndReopen();
    const auto tooth = Points(*Final(0).profilo);
    const QPointF incisal(Final(0).ptInc->x0(), Final(0).ptInc->y0());
    Press("Toolbar310", "Rotazione");
    const QPointF p = UpperToothPoint();
    Click(p.x(), p.y());
    EXPECT_EQ(Stage().Selected(), Stage310::kUpperIncisor);
    EXPECT_EQ(Final(0).Stato(), 2);
    Move(p.x(), p.y(), Qt::LeftButton);
    Move(p.x() - 50, p.y(), Qt::LeftButton);
    // The angle is the way down less the way right, divided by 50: 50 / 50 = 1 here, then (10 +
    // 100) / 50 = 2.2, then (-40 + 100) / 50 = 1.2.
    EXPECT_NEAR(Stage().TotalOf(Stage310::kUpperTurn), 1, 1e-3) << "50 to the left turns by +1 degree";
    Move(p.x() - 100, p.y() + 10, Qt::LeftButton);
    EXPECT_NEAR(Stage().TotalOf(Stage310::kUpperTurn), 2.2, 1e-3) << "the vertical part counts too";
    Move(p.x() - 100, p.y() - 40, Qt::LeftButton);
    EXPECT_NEAR(Stage().TotalOf(Stage310::kUpperTurn), 1.2, 1e-3) << "upwards turns back";
    Move(p.x() - 100, p.y() - 40, Qt::NoButton);
    EXPECT_EQ(Status(), QStringLiteral("Rotazione incisivo superiore 1.2") + QChar(0x00B0));
    // Shows that the outline itself turned, and not just the number in the status bar.
    EXPECT_GT(std::hypot(Final(0).profilo->vertici[2]->X - tooth[2].x(), Final(0).profilo->vertici[2]->Y - tooth[2].y()), 1);
    Press("Toolbar310", "Traslazione");
    Drag(p, 20, 0);
    EXPECT_NEAR(Stage().TotalOf(Stage310::kUpperToothX), 20, 1e-2);

    // Pressing near the bone puts the incisor back where the bone has it, unturned.
    const QPointF bone = UpperBonePoint();
    // A press without a drag is enough to undo the moves.
    Click(bone.x(), bone.y());
    EXPECT_EQ(Stage().Selected(), Stage310::kUpperBone);
    ExpectMoved(tooth, *Final(0).profilo, 0, 0, "incisor");
    EXPECT_EQ(Stage().TotalOf(Stage310::kUpperTurn), 0);
    EXPECT_EQ(Stage().TotalOf(Stage310::kUpperToothX), 0);
    EXPECT_NEAR(W().objects.upperIncisalXray->x0(), incisal.x(), 1e-6);

    // A bone base does not turn.
    Press("Toolbar310", "Rotazione");
    Drag(bone, -50, 0);
    ExpectMoved(tooth, *Final(0).profilo, 0, 0, "incisor");
}

// Makes a move of each kind, completes the stage, opens the case again and expects the outlines
// where they were left, rebuilt from the stored totals.
TEST_F(ByxOldDisplacementTest, TheStoredTotalsBringBackTheFinalPlaces)
{
    DrawBothArchesAndReopen();
    Press("Toolbar310", "Traslazione");
    Drag(UpperBonePoint(), 30, -20);
    // Comes after the bone's drag on purpose: selecting the bone later would undo this move.
    Drag(UpperToothPoint(), -15, 5);
    // A copy, since the drag changes the vertex itself. The press falls exactly on a vertex here,
    // which selects the outline as well.
    const Punto3D lowerPoint = *Final(1).profilo->vertici[1];
    Drag(QPointF(lowerPoint.X, lowerPoint.Y), 12, 0);
    EXPECT_EQ(Stage().Selected(), Stage310::kLowerIncisor);
    Press("Toolbar310", "Rotazione");
    const QPointF p = UpperToothPoint();
    // 60 downwards turns the incisor by 60 / 50 = 1.2 degrees.
    Drag(p, 0, 60);
    // Taken after the last move: these are the places that must come back.
    const auto upper = Points(*Final(0).profilo), bone = Points(*Final(0).ossofilo), lower = Points(*Final(1).profilo);
    const auto molar = Points(*W().teeth[0].finalRightMolar->profilo);
    const double pictureX = W().upper->X;
    Press("Toolbar310", "OK");

    Start();
    std::vector<bool> enabled;
    // Also fetches which stages could be chosen; the fourth one must be, now that its predecessor
    // is stored.
    ChooseStage(4, &enabled);
    EXPECT_TRUE(enabled[4]);
    EXPECT_EQ(W().stageIndex, 4);
    ExpectMoved(upper, *Final(0).profilo, 0, 0, "upper incisor");
    ExpectMoved(bone, *Final(0).ossofilo, 0, 0, "maxilla");
    ExpectMoved(lower, *Final(1).profilo, 0, 0, "lower incisor");
    ExpectMoved(molar, *W().teeth[0].finalRightMolar->profilo, 0, 0, "upper right molar");
    EXPECT_NEAR(W().upper->X, pictureX, 1e-2);
}

// Avanti appears as soon as the first flag is set, whatever the others say; Fine needs all three.
// The first three cases clear one flag at a time, so that a button looking at the wrong flag is
// noticed.
TEST_F(ByxOldDisplacementTest, TheLaterStagesButtonsFollowTheirFlags)
{
    DrawBothArchesAndReopen();
    const QString file = QDir(m_case).filePath(QStringLiteral("Project.IN3"));
    struct Case {
        const char *constructed, *adjusted, *placed;
        bool avanti, fine;
    } cases[] = { { "0", "1", "1", false, false }, { "1", "0", "1", true, false }, { "1", "1", "0", true, false },
        { "1", "1", "1", true, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.constructed) + c.adjusted + c.placed);
        CaseIni::Scrivi_Ini(QStringLiteral("E320"), QStringLiteral("WS_ID1"), QString::fromLatin1(c.constructed), file);
        CaseIni::Scrivi_Ini(QStringLiteral("E320"), QStringLiteral("WS_ID2"), QString::fromLatin1(c.adjusted), file);
        CaseIni::Scrivi_Ini(QStringLiteral("E330"), QStringLiteral("WS_ID"), QString::fromLatin1(c.placed), file);
        // The flags were written straight to the file; Init is what makes the stage read them and
        // set its buttons.
        Press("Toolbar300", "Init");
        EXPECT_EQ(Window().Key(QStringLiteral("Toolbar310"), QStringLiteral("Avanti"))->isVisible(), c.avanti);
        EXPECT_EQ(Window().Key(QStringLiteral("Toolbar310"), QStringLiteral("Fine"))->isVisible(), c.fine);
    }
}
