// The first stage the user's way (clicks on the drawing, the stage's buttons) and its storage: the
// state file's keys and number form, the stage dialog, the replay on a fresh start.
#include "StageFixture.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/case/StageLoader.h"
#include "programs/Byx_old/case/Startup.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/stages/Stage30.h"
#include "programs/Byx_old/windows/DrawingArea.h"
#include "programs/Byx_old/windows/HintWindow.h"
#include "programs/Byx_old/windows/MainWindow.h"
#include "programs/Byx_old/windows/StageDialog.h"
#include "programs/Byx_old/windows/WaitWindow.h"
#include "programs/older/IniFile.h"
#include "zelk/utils/HelpWindow.h"

#include "support/FakeUserDialogs.h"
#include "support/UrlRecorder.h"
#include "support/ActiveWindow.h"

#include <QAction>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>

#include <memory>

using namespace ByxOld;

namespace {

// Adds nothing to the fixture; the type of its own gives these tests their suite name.
class ByxOldAlignmentTest : public ByxOldTest::ByxOldStageFixture {
};

} // namespace

// Walks the first pair through: a mark on the upper picture, its partner on the X-ray, then a
// right click to confirm.
TEST_F(ByxOldAlignmentTest, TheUpperPairSlidesBothOcclusalPicturesUnderTheXray)
{
    const SharedObjects& o = W().objects;
    // Read before any click, because confirming the pair moves both pictures.
    const double upperX = W().upper->X, lowerX = W().lower->X;
    Click(800, W().lower->Y);
    EXPECT_FALSE(o.lowerIncisalOcclusal->visibile) << "the lower picture waits for the second pair";
    EXPECT_FALSE(o.upperIncisalOcclusal->visibile);
    Click(812.4, W().upper->Y);
    // Only one of the two marks is set, so the right click must leave the phase at 1.
    Click(0, 0, Qt::RightButton);
    EXPECT_EQ(W().alignmentPhase, 1) << "a pair with a mark missing is not confirmed";
    Click(640.0, W().xray->Y);
    Click(0, 0, Qt::RightButton);
    ASSERT_EQ(W().alignmentPhase, 2);
    // The marks lie 812.4 - 640 = 172.4 apart, yet the picture moves by a whole 172. The mark
    // itself still ends on 640, not on 640.4.
    EXPECT_NEAR(W().upper->X, upperX - 172, 1e-3);
    // The lower picture follows the upper one and is offset by dxA on top of it.
    EXPECT_NEAR(W().lower->X, lowerX - 172 + W().dxA, 1e-3);
    EXPECT_NEAR(o.upperIncisalOcclusal->x0(), 640, 1e-3) << "onto the guide line";
    EXPECT_NEAR(o.upperIncisalOcclusal->x0_0(), 812.4, 1e-3) << "the clicked point stays its home";
    EXPECT_TRUE(o.upperIncisalLine->visibile);
    EXPECT_NEAR(o.upperIncisalLine->p2().Y, W().xrayLine->p1().Y + 100, 1e-9);
    // One confirmed pair is not enough; OK stays off until the lower pair is done too.
    EXPECT_FALSE(Window().Key(QStringLiteral("Toolbar30"), QStringLiteral("OK"))->isEnabled());
    // The upper picture takes no more marks now.
    Click(900, W().upper->Y);
    EXPECT_NEAR(o.upperIncisalOcclusal->x0_0(), 812.4, 1e-3);
}

// OK waits for the lower pair and looks it: its face, grabbed from the screen, is faint until then.
// Once the upper pair is confirmed, the lower picture, below the window at the start, is scrolled
// into sight for its mark.
TEST_F(ByxOldAlignmentTest, OkLooksDisabledUntilTheLowerPairAndTheLowerPictureComesIntoSight)
{
    // widgetForAction gives the tool bar's real button, whose painted face is what the user sees.
    QAction* ok = Window().Key(QStringLiteral("Toolbar30"), QStringLiteral("OK"));
    QWidget* okButton = Window().Bar(QStringLiteral("Toolbar30"))->widgetForAction(ok);
    ASSERT_NE(okButton, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&Window()));
    // The darkest grey of the button's face.
    const auto darkest = [&] {
        // RGB32 drops the transparency, so that plain grey values can be compared. The minimum
        // serves better than a mean, which the background of the face would dominate.
        const QImage face = okButton->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int least = 255;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                least = std::min(least, qGray(face.pixel(x, y)));
        return least;
    };
    // Whether the band of the drawing between the heights fills the view, or lies in it when smaller.
    const auto inSight = [&](double top, double bottom) {
        // Drawing heights become view pixels as zoom.Times(height + y0) / 15, the same conversion
        // the scrolling test uses for its click.
        const Zoom zoom = CurrentZoom();
        const double y0 = W().baseView.y0;
        const double shown = Window().Picture1()->height();
        const double from = zoom.Times(top + y0) / 15.0, to = zoom.Times(bottom + y0) / 15.0;
        // Compares the visible part with the most that could be visible, less one pixel for
        // rounding. In a view of 600, a band from 500 to 900 shows 100 of 400 and fails; one from
        // -100 to 700 fills all 600 and passes.
        return std::min(to, shown) - std::max(from, 0.0) >= std::min(to - from, shown) - 1.0;
    };
    const Bitmap2D& lower = *W().lower;
    EXPECT_FALSE(ok->isEnabled());
    // Grabbed while OK is still disabled, to compare with the enabled face at the end.
    const int disabledFace = darkest();
    // Y is the middle of the picture, so half of latoCopiaY either way gives its edges. Were the
    // picture in sight from the start, the later check would prove no scrolling.
    EXPECT_FALSE(inSight(lower.Y - lower.latoCopiaY / 2, lower.Y + lower.latoCopiaY / 2)) << "the case's lower picture starts out of sight";

    Click(812.4, W().upper->Y);
    Click(640.0, W().xray->Y);
    Click(0, 0, Qt::RightButton);
    ASSERT_EQ(W().alignmentPhase, 2);
    // Lets pending events run before the position is measured.
    QCoreApplication::processEvents();
    EXPECT_TRUE(inSight(lower.Y - lower.latoCopiaY / 2, lower.Y + lower.latoCopiaY / 2)) << "the lower picture is scrolled into sight";
    EXPECT_FALSE(ok->isEnabled());

    Click(500, W().lower->Y);
    Click(530, W().xray->Y + 100);
    Click(0, 0, Qt::RightButton);
    // ASSERT, since the grab below means nothing unless the button is enabled.
    ASSERT_TRUE(ok->isEnabled());
    const int enabledFace = darkest();
    // Dark strokes mean low values, so the enabled minimum must lie more than 60 of the 255 grey
    // levels below the disabled one.
    EXPECT_GT(disabledFace, enabledFace + 60) << "a disabled OK must look disabled";
    Press("Toolbar30", "OK");
    EXPECT_EQ(W().alignmentPhase, 0);
}

// Goes through both pairs, nudges the lower picture, completes the stage and then reads what was
// written to the state file.
TEST_F(ByxOldAlignmentTest, TheLowerPairSharesOneGuideLineAndTheStageIsStored)
{
    const SharedObjects& o = W().objects;
    Click(812.4, W().upper->Y);
    Click(640.0, W().xray->Y);
    Click(0, 0, Qt::RightButton);
    Click(500, W().lower->Y);
    // Both ends have the same x: the first mark of the pair sets up a vertical guide line at 500.
    EXPECT_NEAR(o.lowerIncisalLine->p1().X, 500, 1e-3);
    EXPECT_NEAR(o.lowerIncisalLine->p2().X, 500, 1e-3);
    // Clicked 30 beside the line on purpose; the mark takes x = 500 from the line but keeps the
    // clicked height.
    Click(530, W().xray->Y + 100);
    EXPECT_NEAR(o.lowerIncisalXray->x0(), 500, 1e-3) << "the second of the pair snaps to the line";
    EXPECT_NEAR(o.lowerIncisalXray->y0(), W().xray->Y + 100, 1e-3);
    Click(0, 0, Qt::RightButton);
    ASSERT_EQ(W().alignmentPhase, 3);

    // Taken after the second confirmation, so the difference below holds the nudges alone.
    const double lowerX = W().lower->X;
    for (int i = 0; i < 3; ++i)
        Press("Toolbar30", "ShiftR");
    // One step back and one forward again: 3 - 1 + 1 = 3 steps make 15, hence 5 a step, and both
    // directions are exercised.
    Press("Toolbar30", "ShiftL");
    Press("Toolbar30", "ShiftR");
    EXPECT_NEAR(W().lower->X, lowerX + 15, 1e-9);
    Press("Toolbar30", "OK");
    // The stored value is the sum of the nudges, not the picture's position.
    EXPECT_EQ(Stored("E30", "AggiustamentoOI_X"), QStringLiteral("15")) << "stored as \" 15\", read trimmed";
    EXPECT_EQ(Stored("E30", "WS_ID"), QStringLiteral("1"));
    // OK moves on to the next stage, and the tool bars change with it.
    EXPECT_EQ(W().stageIndex, 1);
    EXPECT_TRUE(Window().Bar(QStringLiteral("Toolbar31"))->isVisible());
    EXPECT_FALSE(Window().Bar(QStringLiteral("Toolbar30"))->isVisible());
    EXPECT_NEAR(W().alignmentSnapshot[6], 500, 1e-3) << "I2 x in the snapshot";

    // The data is on disk before the flag: a file cut after any key has no flag without its data.
    QFile file(QDir(m_case).filePath(QStringLiteral("Project.IN3")));
    // Opened without the Text flag, which would turn the line ends into plain \n and break the
    // last check.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Compares byte positions in the file, so it depends on the order in which the keys were first
    // written.
    EXPECT_GT(text.indexOf("WS_ID=1"), text.indexOf("Posiz_OI="));
    // The raw bytes show the blank before 15 that the trimmed reading above hides.
    EXPECT_TRUE(text.contains("AggiustamentoOI_X= 15\r\n"));
}

TEST_F(ByxOldAlignmentTest, AFreshStartReplaysTheStoredAlignment)
{
    Align();
    for (int i = 0; i < 3; ++i)
        Press("Toolbar30", "ShiftR");
    // Noted after the nudges and before OK: this is the state the replay has to reach again.
    const double upperX = W().upper->X, lowerX = W().lower->X;
    Press("Toolbar30", "OK");

    Start();
    std::vector<bool> enabled;
    ChooseStage(0, &enabled);
    // One flag is stored, so two of the seven stages are offered: the completed one and the one
    // that follows it.
    EXPECT_EQ(enabled, (std::vector<bool> { true, true, false, false, false, false, false }));
    EXPECT_EQ(W().stageIndex, 0) << "the first stage replays nothing";
    EXPECT_FALSE(W().objects.upperIncisalOcclusal->visibile);

    // Choosing the second stage is what makes the first one replay from the file.
    ChooseStage(1);
    EXPECT_EQ(W().stageIndex, 1);
    const SharedObjects& o = W().objects;
    for (const X2D* mark : { o.upperIncisalOcclusal.get(), o.upperIncisalXray.get(), o.lowerIncisalXray.get(), o.lowerIncisalOcclusal.get() })
        EXPECT_TRUE(mark->visibile);
    EXPECT_NEAR(o.upperIncisalOcclusal->x0_0(), 812.4, 1e-3);
    // The tolerance is tight because both positions come from the same steps: two confirmations
    // and the stored nudge.
    EXPECT_NEAR(W().upper->X, upperX, 1e-6);
    EXPECT_NEAR(W().lower->X, lowerX, 1e-6) << "the nudges come back after both confirmations";
    // Checks that the window takes input again once the replay is over.
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(Window().Picture1()->isVisible());

    // Cancel changes nothing.
    ChooseStage(-1);
    EXPECT_EQ(W().stageIndex, 1);
}

TEST_F(ByxOldAlignmentTest, CompletingTheStageAgainInvalidatesTheLaterOnesButNotWhileReplaying)
{
    const QString file = QDir(m_case).filePath(QStringLiteral("Project.IN3"));
    Align();
    Press("Toolbar30", "OK");
    // Writes the later stages' flags by hand, so their work need not be done. The six belong to
    // four sections, two of which have two flags each.
    for (const auto& flag : { std::make_pair("E31", "WS_ID1"), std::make_pair("E31", "WS_ID2"), std::make_pair("E310", "WS_ID"),
             std::make_pair("E320", "WS_ID1"), std::make_pair("E320", "WS_ID2"), std::make_pair("E330", "WS_ID") })
        CaseIni::Scrivi_Ini(QString::fromLatin1(flag.first), QString::fromLatin1(flag.second), QStringLiteral("1"), file);

    // The replay completes the stage and clears nothing.
    ChooseStage(1);
    EXPECT_EQ(Stored("E320", "WS_ID2"), QStringLiteral("1"));

    // Done again by the user: every later flag but the last stage's.
    Press("Toolbar300", "Undo");
    ASSERT_EQ(W().stageIndex, 0);
    ASSERT_EQ(W().alignmentPhase, 3) << "undo lands inside the stage, its inputs replayed";
    // The same button press as before, but now by the user, which resets what was built on the old
    // alignment.
    Press("Toolbar30", "OK");
    for (const auto& flag : { std::make_pair("E31", "WS_ID1"), std::make_pair("E31", "WS_ID2"), std::make_pair("E310", "WS_ID"),
             std::make_pair("E320", "WS_ID1"), std::make_pair("E320", "WS_ID2") })
        EXPECT_EQ(Stored(flag.first, flag.second), QStringLiteral("0")) << flag.first << " " << flag.second;
    // The last stage's flag is the exception and keeps its 1.
    EXPECT_EQ(Stored("E330", "WS_ID"), QStringLiteral("1"));
}

TEST_F(ByxOldAlignmentTest, ClicksDuringAReplayReachNoStage)
{
    Align();
    Press("Toolbar30", "OK");
    // A right click queued while the stored work is rebuilt would complete the stage at once.
    Stage30& stage = *m_startup->FirstStage();
    // A copy of the original function, taken before it is replaced; the wrapper would call itself
    // without it. The wrapper refers to locals of this test and must not run after it.
    const auto reload = stage.reloadProject;
    stage.reloadProject = [&]() {
        QWidget* surface = Window().Picture1();
        const QPointF at(10, 10);
        // Posted, not sent: the event has to wait in the queue until the replay lets events
        // through. The queue owns and deletes it, hence the new.
        QCoreApplication::postEvent(surface, new QMouseEvent(QEvent::MouseButtonPress, at, surface->mapToGlobal(at.toPoint()),
                                                 Qt::RightButton, Qt::RightButton, Qt::NoModifier));
        // The release belongs to it as well, so the surface sees a whole click whichever half it
        // acts on.
        QCoreApplication::postEvent(surface, new QMouseEvent(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at.toPoint()),
                                                 Qt::RightButton, Qt::NoButton, Qt::NoModifier));
        return reload();
    };
    m_startup->Loader()->Carica_Fasi(1, false);
    // Delivers whatever is still queued, so a click merely delayed past the loading would show
    // too.
    QApplication::processEvents();
    // Phase 3 is the point where only OK or a right click is left to do. A click that got through
    // would have changed it.
    EXPECT_EQ(W().alignmentPhase, 3);
    EXPECT_EQ(W().stageIndex, 0);
}

TEST_F(ByxOldAlignmentTest, AStageWithoutItsFlagIsNotOffered)
{
    // Marks written, the flag never: a save cut short.
    const QString file = QDir(m_case).filePath(QStringLiteral("Project.IN3"));
    // One mark is enough to make the section exist while its WS_ID is missing.
    CaseIni::Scrivi_Numero_Ini(QStringLiteral("E30"), QStringLiteral("MarkS1_X"), 812.4, file);
    std::vector<bool> enabled;
    // Cancelled at once; only the list of offered stages is wanted.
    ChooseStage(-1, &enabled);
    EXPECT_EQ(enabled, std::vector<bool>(7, false));
    // Asked directly, the loader refuses as well, so the flag decides and not the chooser alone.
    EXPECT_FALSE(m_startup->FirstStage()->Carica_Allineamento());
}

// Pins the text form of numbers first, then how numbers and texts are read back from a file.
TEST(ByxOldCaseIniTest, NumbersAreWrittenInOneFormAndReadByTheirLeadingDigits)
{
    struct Case {
        // Positive numbers and zero have a blank where the minus would stand, no zero precedes the
        // decimal point, 1/3 is cut to 15 digits, and very large or small values use a signed
        // exponent.
        double value;
        const char* text;
    } cases[] = { { 12.5, " 12.5" }, { -0.25, "-.25" }, { 0.5, " .5" }, { 1e20, " 1E+20" }, { 3, " 3" }, { -7, "-7" }, { 0, " 0" },
        { 1.0 / 3.0, " .333333333333333" }, { 1e-20, " 1E-20" } };
    for (const Case& c : cases)
        EXPECT_EQ(CaseIni::NumberText(c.value), QString::fromLatin1(c.text)) << c.value;

    ZelkTest::TempDir dir;
    // Each key tries one rule: a leading blank, a number of 40 digits, a semicolon inside a text,
    // and blanks around a word.
    const QString file = dir.WriteFile(QStringLiteral("Project.IN3"),
        "[E30]\r\nA= 12.5\r\nLong=1234567890123456789012345678901234567890\r\nNote=first ; second\r\nWord=  text  \r\n");
    EXPECT_EQ(CaseIni::Leggi_Numero_Ini(QStringLiteral("E30"), QStringLiteral("A"), 0, file), 12.5);
    // All 40 digits would read as about 1.23E+39; the first 31 give about 1.23E+30.
    EXPECT_DOUBLE_EQ(CaseIni::Leggi_Numero_Ini(QStringLiteral("E30"), QStringLiteral("Long"), 0, file), 1234567890123456789012345678901.0)
        << "cut at 31 characters";
    EXPECT_EQ(CaseIni::Leggi_Numero_Ini(QStringLiteral("E30"), QStringLiteral("Missing"), -2.5, file), -2.5);
    // The default 4 is for a missing key only; a key that is there without a number reads as 0.
    EXPECT_EQ(CaseIni::Leggi_Numero_Ini(QStringLiteral("E30"), QStringLiteral("Word"), 4, file), 0) << "no number";
    // The last argument decides whether the text ends at the semicolon, with the blank before it
    // removed too.
    EXPECT_EQ(CaseIni::Leggi_Ini(QStringLiteral("E30"), QStringLiteral("Note"), file, true), QStringLiteral("first"));
    EXPECT_EQ(CaseIni::Leggi_Ini(QStringLiteral("E30"), QStringLiteral("Note"), file, false), QStringLiteral("first ; second"));
    EXPECT_EQ(CaseIni::Leggi_Testo_Ini(QStringLiteral("E30"), QStringLiteral("Word"), QString(), file), QStringLiteral("text"));
}

TEST(ByxOldSmallWindowsTest, HintsFollowTheHintButtonAndTheWaitAnimationBounces)
{
    // 10000 selects the English texts, which the check on the opening words relies on.
    TextTable::SetOffset(10000);
    HintWindow hints;
    // The last argument is the state of the hint button: false fills in title and text but leaves
    // the window hidden.
    hints.Open_(0, 1, QStringLiteral("Stage"), false);
    EXPECT_FALSE(hints.isVisible());
    EXPECT_EQ(hints.windowTitle(), QStringLiteral("Stage"));
    // Each hint ends with a line break, the last one included.
    EXPECT_EQ(hints.Text()->toPlainText(), TextTable::Text(300) + QStringLiteral("\n") + TextTable::Text(301) + QStringLiteral("\n"));
    EXPECT_TRUE(hints.Text()->toPlainText().startsWith(QStringLiteral("With the left mouse button")));
    hints.Open_(0, 0, QStringLiteral("Stage"), true);
    EXPECT_TRUE(hints.isVisible());
    QTest::mouseClick(hints.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(hints.isVisible());

    WaitWindow wait;
    EXPECT_EQ(wait.windowTitle(), QStringLiteral("Wait please..."));
    std::vector<int> frames;
    // Sixteen ticks cover one full round of 14 and two more. The end frames 7 and 1 each come
    // twice in a row, where the direction turns.
    for (int i = 0; i < 16; ++i) {
        wait.Tick();
        frames.push_back(wait.Frame());
    }
    EXPECT_EQ(frames, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 1, 2 }));
    // The offset is shared by the whole test program, so it goes back to 0 for the tests that
    // follow.
    TextTable::SetOffset(0);
}

TEST_F(ByxOldAlignmentTest, TheHintButtonShowsTheStagesHintsAndIsKeptInTheOptions)
{
    // No option stored: the hints follow the stages from the start.
    HintWindow* hints = m_startup->Hints();
    QAction* guida = Window().Key(QStringLiteral("Toolbar300"), QStringLiteral("Guida"));
    EXPECT_TRUE(guida->isChecked());
    EXPECT_TRUE(hints->isVisible());
    EXPECT_EQ(hints->windowTitle(), QStringLiteral("Allineamento viste"));
    EXPECT_TRUE(hints->Text()->toPlainText().startsWith(TextTable::Text(300)));
    Press("Toolbar300", "Guida");
    EXPECT_FALSE(hints->isVisible());
    // Read from the file right after the press: the choice is stored at once, not when the program
    // ends.
    EXPECT_EQ(Older::IniFile::Read(m_handOver, QStringLiteral("Opzioni"), QStringLiteral("ZioFesterSiNo")), QStringLiteral("0"));

    // A later run starts with them off, until pressed again.
    Start();
    // Asked for again, since the earlier pointer belongs to the run before.
    hints = m_startup->Hints();
    EXPECT_FALSE(Window().Key(QStringLiteral("Toolbar300"), QStringLiteral("Guida"))->isChecked());
    EXPECT_FALSE(hints->isVisible());
    Press("Toolbar300", "Guida");
    EXPECT_TRUE(hints->isVisible());
    // The second press writes the key again, so both values have been seen on disk.
    EXPECT_EQ(Older::IniFile::Read(m_handOver, QStringLiteral("Opzioni"), QStringLiteral("ZioFesterSiNo")), QStringLiteral("1"));
}

// Separates the two ways back: Init drops the marks and keeps the moved pictures, Undo restores
// the pictures too.
TEST_F(ByxOldAlignmentTest, InitRestartsTheStageAndUndoAlsoReloadsThePictures)
{
    const double upperX = W().upper->X;
    Click(812.4, W().upper->Y);
    Click(640.0, W().xray->Y);
    Click(0, 0, Qt::RightButton);
    ASSERT_EQ(W().alignmentPhase, 2);
    const double moved = W().upper->X;
    Press("Toolbar300", "Init");
    EXPECT_EQ(W().alignmentPhase, 1);
    EXPECT_FALSE(W().objects.upperIncisalOcclusal->visibile);
    // Compared exactly, as nothing may touch the position at all.
    EXPECT_EQ(W().upper->X, moved) << "the pictures stay where they are";

    // The same clicks again, now from the moved position, so Undo has two shifts to take back.
    Click(812.4, W().upper->Y);
    Click(640.0, W().xray->Y);
    Click(0, 0, Qt::RightButton);
    Press("Toolbar300", "Undo");
    EXPECT_EQ(W().alignmentPhase, 1);
    EXPECT_EQ(W().upper->X, upperX) << "loaded again";
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(ByxOldAlignmentTest, HelpOpensThePageBesideTheProgram)
{
    // The test program stands where the page of the installation is not: it is put there, in
    // another case than the one asked for.
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Byx_IT"));
    // Remembered so that the end removes only what this test has made.
    const bool hadFolder = QDir(folder).exists();
    QDir().mkpath(folder);
    const QString page = QDir(folder).filePath(QStringLiteral("MORVIK_HELP.HTM"));
    // An installed page is left alone and used as it is; the test writes its own only when there
    // is none.
    const bool hadPage = QFile::exists(QDir(folder).filePath(QStringLiteral("Morvik_Help.htm")));
    if (!hadPage) {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body>Help</body></html>");
    }
    UrlRecorder recorder(QStringLiteral("file"));
    Press("Toolbar300", "Help");
    // The program's own help window shows it: no outside viewer is needed.
    EXPECT_TRUE(recorder.opened.isEmpty());
    // The condition tests for null first, because no help window need exist yet.
    ZelkTest::WaitForEffect([] { return Zelk::Utils::HelpWindow::Current() && Zelk::Utils::HelpWindow::Current()->isVisible(); });
    Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current();
    ASSERT_NE(help, nullptr);
    // The expected path has the spelling found on disk, so the upper-case name must be matched
    // despite its case.
    EXPECT_EQ(help->Browser()->source().toLocalFile(), hadPage ? QDir(folder).filePath(QStringLiteral("Morvik_Help.htm")) : page)
        << "not in the case folder, the current one";
    help->close();
    // The rest needs the page to be gone, and an installed one must not be deleted.
    if (hadPage)
        return;
    // Without the page the user is told which one is missing.
    QFile::remove(page);
    if (!hadFolder)
        QDir(folder).removeRecursively();
    Press("Toolbar300", "Help");
    EXPECT_TRUE(recorder.opened.isEmpty());
    // ASSERT on the count, because the next line reads the first warning.
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("Morvik_Help.htm"))) << m_dialogs.warnings[0].toStdString();
}

// One notch of the wheel over the drawing moves it about a tenth of what is in view, either way.
TEST_F(ByxOldAlignmentTest, AWheelNotchScrollsATenthOfTheView)
{
    QScrollBar* bar = Window().VScroll();
    ASSERT_TRUE(bar->isEnabled()) << "the stacked pictures are taller than the window";
    // At the top, so the notch back can be checked against exactly 0.
    bar->setValue(0);
    const QPoint centre = Window().Picture1()->rect().center();
    const auto notch = [&](int delta) {
        // Built by hand with an angle of 120, which Qt counts as one notch; the pixel distance
        // stays empty, as with an ordinary mouse wheel.
        QWheelEvent wheel(QPointF(centre), QPointF(Window().Picture1()->mapToGlobal(centre)), QPoint(), QPoint(0, delta),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Window().Picture1(), &wheel);
    };
    const int y0 = W().baseView.y0;
    notch(-120);
    // Whole-number division, hence the tolerance of 1 below.
    const int tenth = bar->pageStep() / 10;
    EXPECT_NEAR(bar->value(), tenth, 1) << "page " << bar->pageStep();
    // The drawing's origin moved by that much of the view: a tenth of its height on screen.
    const double movedPixels = CurrentZoom().Times(y0 - W().baseView.y0) / 15.0;
    // The origin falls as the drawing scrolls down, so the difference is positive. For a view of
    // 600 pixels this expects 60, give or take 13.
    EXPECT_NEAR(movedPixels, Window().Picture1()->height() / 10.0, Window().Picture1()->height() / 50.0 + 1);
    notch(120);
    EXPECT_EQ(bar->value(), 0) << "the notch back returns";
}

// After the scroll bar or the mouse wheel moved the drawing, a click lands where the pointer is: the
// mark is placed at the point of the drawing under it.
TEST_F(ByxOldAlignmentTest, ClicksAfterScrollingPlaceTheMarkUnderThePointer)
{
    const SharedObjects& o = W().objects;
    QScrollBar* bar = Window().VScroll();
    ASSERT_TRUE(bar->isEnabled()) << "the stacked pictures are taller than the window";
    bar->setValue(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(bar->value(), 0);
    // The wheel scrolls the drawing down.
    const QPoint centre = Window().Picture1()->rect().center();
    QWheelEvent wheel(QPointF(centre), QPointF(Window().Picture1()->mapToGlobal(centre)), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Window().Picture1(), &wheel);
    // Waits instead of reading at once, so the test does not depend on when the wheel takes
    // effect.
    ZelkTest::WaitForEffect([&] { return bool(bar->value() > 0); });
    ASSERT_TRUE(bar->value() > 0);
    const int wheeled = bar->value();
    // To the very end, which brings the lowest picture into view.
    bar->setValue(bar->maximum());
    ASSERT_GT(bar->value(), wheeled);
    ASSERT_LT(W().baseView.y0, 0) << "the drawing's origin follows the bar";
    // Clicked on the screen where the lower picture's middle now is.
    const Zoom zoom = CurrentZoom();
    const double y = W().lower->Y;
    // Turns a drawing point into a view pixel by adding the origin before zooming: with y0 at
    // -2000, a point at 5000 lies 3000 below the top edge.
    const QPointF at(zoom.Times(800 + W().baseView.x0) / 15.0, zoom.Times(y + W().baseView.y0) / 15.0);
    ASSERT_TRUE(Window().Picture1()->rect().contains(at.toPoint())) << "the lower picture is in sight";
    // A real mouse click on the widget, so the program itself has to turn the pixel back into a
    // drawing point.
    QTest::mouseClick(Window().Picture1(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    EXPECT_FALSE(o.lowerIncisalOcclusal->visibile) << "the lower picture waits for the second pair";
    Click(812.4, W().upper->Y);
    EXPECT_TRUE(o.upperIncisalOcclusal->visibile) << "the upper picture is scrolled out of sight, its mark still placed";
}

// The stage chooser opened with "Open" is wide enough for its whole title in either language
// ("Caricamento workspace", not "Caricam... orkspace").
TEST_F(ByxOldAlignmentTest, TheStageChooserShowsItsWholeTitle)
{
    for (int offset : { 0, 10000 }) {
        SCOPED_TRACE(offset);
        TextTable::SetOffset(offset);
        int room = 0;
        QString title;
        // Runs while the dialog is open. It writes to locals of this loop pass, which is why it is
        // cleared after the press.
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            // A failure here leaves only this function; title and room then keep their empty start
            // values and the checks after the press fail too.
            ASSERT_TRUE(ZelkTest::ShowActive(dialog));
            title = dialog->windowTitle();
            QFont bold = dialog->font();
            bold.setBold(true);
            // Measured in bold as the wider case; what remains is the space beside the title.
            room = dialog->width() - QFontMetrics(bold).horizontalAdvance(title);
            // Pictures are saved only when ZELK_SHOTS names a folder; the suffix tells the two
            // languages apart.
            if (!qEnvironmentVariableIsEmpty("ZELK_SHOTS"))
                dialog->grab().save(qEnvironmentVariable("ZELK_SHOTS") + QStringLiteral("/byx_old_stage_chooser_%1.png").arg(offset ? "EN" : "IT"));
            // Cancel ends the dialog without loading a stage.
            QTest::mouseClick(static_cast<StageDialog*>(dialog)->CancelButton(), Qt::LeftButton);
        };
        Press("Toolbar1", "Open");
        m_dialogs.beforeAccept = nullptr;
        EXPECT_EQ(title, TextTable::Text(75));
        // At least 100 pixels must be left over, not just enough for the letters.
        EXPECT_GE(room, 100) << title.toStdString();
    }
    TextTable::SetOffset(0);
}

// The help page shipped beside the program names the stages as the stage chooser shows them and the
// tool bar's "open" and "save as" by their captions, in each language.
TEST(ByxOldShippedHelpTest, ThePageNamesTheStagesAndTheToolBarAsTheWindowsShowThem)
{
    // The shipped pages are looked up in the bin folder next to the test program's own.
    const QDir bin(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    // Text offset and help folder go together: 0 with the Italian page, 10000 with the English
    // one.
    for (const auto& [offset, folder] : { std::make_pair(0, "Byx_IT"), std::make_pair(10000, "Byx_EN") }) {
        SCOPED_TRACE(folder);
        TextTable::SetOffset(offset);
        QFile page(bin.filePath(QString::fromLatin1(folder) + QStringLiteral("/Morvik_Help.htm")));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        // The captions are fetched under the current offset, so renaming a stage or button without
        // changing the page fails here and prints the missing text.
        for (int caption : { 0, 127, 76, 77, 78, 79, 80, 81, 82 })
            EXPECT_TRUE(text.contains(TextTable::Text(caption))) << TextTable::Text(caption).toStdString();
    }
    TextTable::SetOffset(0);
}
