// The two-dimensional arch diagram's step window: which sub-step tools the project's diagram points
// enable, the two locks and what they tell a 3D-model project, the free-measurement rows and the
// debug tools' button.
#include "programs/Byx/ArchDiagramStepWindow.h"
#include "programs/Byx/DebugToolsWindow.h"
#include "programs/Byx/FreeMeasurePanel.h"
#include "programs/Byx/ImageCanvas.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/ToothWidthTableWindow.h"
#include "programs/Byx/UcByx.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "support/ActiveWindow.h"
#include "support/ArgumentRecorder.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using Byx::ArchDiagramStepWindow;

namespace {

// Shared ground for the tests: one project record and one options record, which the window works
// on directly. A test fills m_record, calls Open, drives the window with real mouse clicks and
// then reads results from the widgets and from m_record itself. GoogleTest builds a new fixture
// for each test, so nothing set here carries over to the next one.
class ArchDiagramStepWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ten pixels to the millimetre keeps lengths easy to work out: the two axis points set
        // below are 110 pixels apart, which is 11 mm.
        m_record.allinea.pxPerMm = 10.f;
        for (QImage* picture : {&m_record.sup.picture, &m_record.inf.picture, &m_record.rad.picture}) {
            *picture = QImage(200, 150, QImage::Format_RGB32);
            // A QImage made from a size holds uninitialised pixels, so without the fill the
            // pictures would differ from run to run.
            picture->fill(Qt::lightGray);
        }
        // Both points have x = 100, the middle of the 200-pixel-wide picture, so the line through
        // them is upright and lies inside the picture.
        m_record.allinea.as1 = Byx::PointXYZ{100.f, 20.f, 0.f};
        m_record.allinea.as2 = Byx::PointXYZ{100.f, 130.f, 0.f};
    }

    // As the workflow opens it: the project filled in, then the window shown.
    std::unique_ptr<ArchDiagramStepWindow> Open()
    {
        // The window keeps working on m_record and m_options after this call: tests read values it
        // writes there and change options while it lives. It must therefore be destroyed before
        // the fixture, which holds because each test keeps it in a local variable.
        auto window = std::make_unique<ArchDiagramStepWindow>(m_record, m_options, m_dir.FilePath(QStringLiteral("Byx.ini")), QString());
        window->resize(1200, 800);
        // Loading comes before showing because the first activation already acts on the project's
        // contents, such as the warning about a moved arch.
        window->LoadProject();
        window->show();
        window->activateWindow();
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), ZelkTest::kEffectWaitMs));
        return window;
    }

    // Clicks a tool as a user could, and fails first if the button is missing, hidden or disabled.
    // A failed ASSERT leaves only this function; the calling test goes on.
    static void Press(ArchDiagramStepWindow& window, int index)
    {
        Older::IconToolButton* button = window.Button(index);
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << index;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    // The enabled ones among the tools that wait for earlier points, and Next.
    static QString Enabled(const ArchDiagramStepWindow& window)
    {
        QString enabled;
        // The list's order is also the order in the result, so expected strings have to follow it:
        // with 1, 3, 8 and 10 enabled the answer is "3 8 10 1". Only the enabled state counts
        // here, and a hidden button can be enabled too.
        for (int index : {3, 4, 8, 14, 9, 10, 1})
            if (window.Button(index)->isEnabled())
                enabled += (enabled.isEmpty() ? QString() : QStringLiteral(" ")) + QString::number(index);
        return enabled;
    }

    ZelkTest::TempDir m_dir;
    // Takes the place of real message boxes and dialogs. A message is compared as its title, " / "
    // and its text in informations; opened dialogs are found in shownDialogs.
    FakeUserDialogs m_dialogs;
    Byx::OptionsRecord m_options;
    Byx::ProjectRecord m_record;
};

TEST_F(ArchDiagramStepWindowTest, EachToolWaitsForThePointsOfTheOneBefore)
{
    using Occ = Byx::ProjectRecord::Diagram;
    // Each row places a single point, so the row shows which coordinate opens which tool. For the
    // incisors on the X-ray it is y: 12 in y adds tool 4, while 12 in x alone leaves "3 8". The
    // rows for later stages show that a tool does not stay open through an earlier stage that was
    // left empty.
    const struct {
        const char* what;
        std::function<void(Occ&)> set;
        // Button numbers in the order in which Enabled lists them, not in ascending order.
        const char* enabled;
    } cases[] = {
        // The case's pictures fix the upper and lower reference lines from the alignment, so the
        // X-ray alignment and the incisors' shape are open from the start.
        {"nothing placed", [](Occ&) {}, "3 8"},
        {"upper incisor on the X-ray", [](Occ& o) { o.allIncSup[1].y = 12.f; }, "3 4 8"},
        {"its x alone", [](Occ& o) { o.allIncSup[1].x = 12.f; }, "3 8"},
        {"lower incisor on the X-ray", [](Occ& o) { o.allIncInf[1].y = 12.f; }, "3 4 8"},
        {"upper incisor shape", [](Occ& o) { o.allIncSup[2].x = 3.f; }, "3 8 14"},
        {"lower incisor shape", [](Occ& o) { o.allIncInf[2].y = 3.f; }, "3 8 14"},
        {"incisors moved", [](Occ& o) { o.allIncSup[3].y = 5.f; }, "3 8 9"},
        {"lower incisors moved only", [](Occ& o) { o.allIncInf[3].y = 5.f; }, "3 8"},
        {"upper final arch", [](Occ& o) { o.arco[1].x = 50.f; }, "3 8 10 1"},
    };
    // Any project with a 3D model carries -1 here, and 0 stands for an image project. The last row
    // expects button 1, which an image project does not show.
    m_record.model3D.isModel3D = -1;
    for (const auto& c : cases) {
        // Starts every row from an empty diagram. Without it the y = 12 of the second row would
        // still be there for "its x alone", which would then report "3 4 8".
        m_record.occ = Occ{};
        c.set(m_record.occ);
        auto window = Open();
        EXPECT_EQ(Enabled(*window), QString::fromLatin1(c.enabled)) << c.what;
        // Holds for every row: however far the project has come, opening it with both arches
        // unmoved starts at the first tool and its view 8.
        EXPECT_TRUE(window->Button(2)->IsSelected()) << "the upper alignment comes first";
        EXPECT_EQ(window->Diagram()->VistaAttiva(), 8);
    }
}

TEST_F(ArchDiagramStepWindowTest, TheColumnShowsTheToolsInTheirOrderAndEachSetsItsView)
{
    // One point for each stage, so that all tools of the column are open at once and can be
    // pressed one after the other.
    m_record.occ.allSup.y = 40.f;
    m_record.occ.allIncSup[1].y = 12.f;
    m_record.occ.allInf.y = 80.f;
    m_record.occ.allIncSup[2].x = 3.f;
    m_record.occ.allIncSup[3].y = 5.f;
    m_record.occ.arco[1].x = 50.f;
    auto window = Open();
    // Opening alone writes this into the record; no tool has been pressed yet.
    EXPECT_EQ(m_record.completatoAl, 3);
    EXPECT_FALSE(window->Button(1)->isVisible()) << "an image project has no 3D arch to go on to";
    for (int hidden : {13, 16, 18})
        EXPECT_FALSE(window->Button(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(window->Button(13)->isEnabled());
    EXPECT_FALSE(window->BoneBasesLock()->isVisible());
    // Lies above any button at y = 0, so the first comparison passes; after that each button must
    // stand strictly lower than the one before.
    int previous = -1;
    // The rows run from top to bottom of the column. Neither number rises steadily with the
    // position: tool 9 shows view 17 and tool 10, below it, shows view 16.
    const struct {
        int button;
        int view;
    } column[] = {{2, 8}, {3, 9}, {4, 10}, {8, 11}, {14, 15}, {9, 17}, {10, 16}};
    for (const auto& tool : column) {
        EXPECT_GT(window->Button(tool.button)->y(), previous) << tool.button;
        previous = window->Button(tool.button)->y();
        Press(*window, tool.button);
        EXPECT_TRUE(window->Button(tool.button)->IsSelected()) << tool.button;
        EXPECT_EQ(window->Diagram()->VistaAttiva(), tool.view) << tool.button;
        if (tool.button == 4) {
            // y() counts from the parent's top edge, so this comparison means something only while
            // the lock and the button have the same parent.
            EXPECT_LT(window->LowerArchLock()->y(), window->Button(8)->y()) << "the lock stands under its tool";
        }
    }
    EXPECT_GT(window->Button(12)->y(), previous);
    Press(*window, 12);
    EXPECT_TRUE(window->Table()->isVisible());
    EXPECT_EQ(window->Diagram()->VistaAttiva(), 16) << "the table leaves the view as it was";
}

// A model case has no X-ray: its occlusal plane was placed on the not-found picture, and the X-ray
// alignment shows that picture with the plane across it for the incisal points to be placed on.
TEST_F(ArchDiagramStepWindowTest, AModelCaseWithoutXRayAlignsOnTheNotFoundPicture)
{
    // Together with the null picture below this gives a model case; SetUp had given the record an
    // X-ray.
    m_record.model3D.isModel3D = -1;
    m_record.rad.picture = QImage();
    const QSize notFound = Byx::ImageCanvas::NotFoundPicture().size();
    // Both ends have y = 100, so the plane is level and a single height describes it.
    m_record.allinea.po1 = Byx::PointXYZ{40.f, 100.f, 0.f};
    m_record.allinea.po2 = Byx::PointXYZ{280.f, 100.f, 0.f};
    auto window = Open();
    Press(*window, ArchDiagramStepWindow::ButtonXRayAlignment);
    ASSERT_EQ(window->Diagram()->VistaAttiva(), 9);
    QWidget* picture = window->Diagram()->Picture();
    // The picture is drawn inside a larger box with a margin around it, so the widget has to
    // exceed the bare picture in both directions.
    ASSERT_GT(picture->width(), notFound.width());
    ASSERT_GT(picture->height(), notFound.height());
    const QImage shown = picture->grab().toImage();
    // Counts the pixels that are exactly Qt::gray; each comparison adds 0 or 1. The limit of 500
    // keeps a few stray pixels from passing as the cross.
    int grey = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            grey += shown.pixelColor(x, y) == Qt::gray;
    EXPECT_GT(grey, 500) << "the not-found picture's cross";
    // The plane, 15 % of the picture in from its enlarged box's top, as the arch diagram draws it.
    const int plane = int(std::lround(m_record.occ.pianoOcclusale));
    // The margin shifts the plane down by 15 % of the picture's height. With a picture 200 pixels
    // high, for example, 100 would become 100 + 30 = 130. One pixel of tolerance covers the
    // rounding.
    EXPECT_NEAR(plane, 100 + 0.15 * notFound.height(), 1);
    // The replacement is for display only and must not find its way into the project record.
    EXPECT_TRUE(m_record.rad.picture.isNull()) << "the case keeps no picture it did not have";
}

TEST_F(ArchDiagramStepWindowTest, AMovedLowerArchClearsItsLockAndAModelProjectIsWarnedOnce)
{
    const QString warning = Byx::Messages::Get(Byx::Msg::Brylan) + QStringLiteral(" / ")
        + Byx::Messages::Get(Byx::Msg::LowerArchPositionWarning);
    const QString again = Byx::Messages::Get(Byx::Msg::Brylan) + QStringLiteral(" / ")
        + Byx::Messages::Get(Byx::Msg::Compatible3DAgain);
    // Both kinds of project go through the same steps and must end with the same lock and flag;
    // only the model project gets messages.
    const struct {
        bool model;
        QStringList onOpening;
        QStringList onLocking;
    } cases[] = {{true, {warning}, {again}}, {false, {}, {}}};
    for (const auto& c : cases) {
        m_dialogs.informations.clear();
        // Wipes the first round's results, since locking changes the record. It also drops the
        // pictures and axis from SetUp, which this test does not need.
        m_record = Byx::ProjectRecord{};
        m_record.model3D.isModel3D = c.model ? -1 : 0;
        // The offset x = 6 is what makes the arch count as moved; locking later takes it back to
        // 0.
        m_record.occ.allInf = Byx::PointXYZ{6.f, 80.f, 0.f};
        auto window = Open();
        EXPECT_FALSE(window->LowerArchLock()->isChecked());
        EXPECT_EQ(m_dialogs.informations, c.onOpening);
        EXPECT_TRUE(m_record.arco3DImpossibile);
        // Differs from the usual start at view 8: a moved lower arch brings up its own alignment
        // at once.
        EXPECT_EQ(window->Diagram()->VistaAttiva(), 10) << "the lower alignment is shown";
        window->hide();
        window->show();
        // The list still has to equal that of the opening, so a repeated warning would show up as
        // a second entry.
        EXPECT_EQ(m_dialogs.informations, c.onOpening) << "a later activation says nothing";

        // Emptied so that the next comparison sees only what the locking says, without the
        // opening's warning in front.
        m_dialogs.informations.clear();
        // QCheckBox reacts only to clicks on its indicator or caption. The point near the corner
        // hits them, whereas the default, the widget's centre, can miss when the box is wider than
        // its caption.
        QTest::mouseClick(window->LowerArchLock(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        EXPECT_TRUE(window->LowerArchLock()->isChecked());
        EXPECT_EQ(m_record.occ.allInf.x, 0.f) << "locking puts the lower arch back";
        EXPECT_FALSE(m_record.arco3DImpossibile);
        EXPECT_EQ(m_dialogs.informations, c.onLocking);
    }
}

TEST_F(ArchDiagramStepWindowTest, MovedBoneBasesUnlockTheirToolWithTheModelWarning)
{
    m_record.model3D.isModel3D = -1;
    // Only the upper bone base is moved, and the lower arch stays where it was, so exactly one
    // message is expected.
    m_record.occ.basOssSup = Byx::PointXYZ{2.f, 0.f, 0.f};
    auto window = Open();
    EXPECT_FALSE(window->BoneBasesLock()->isChecked());
    EXPECT_EQ(m_dialogs.informations,
        QStringList{Byx::Messages::Get(Byx::Msg::Brylan) + QStringLiteral(" / ") + Byx::Messages::Get(Byx::Msg::BoneBasesWarning)});
    // Enabled and visible are separate states here: the movement opens the tool, yet its button
    // stays out of the column.
    EXPECT_TRUE(window->Button(13)->isEnabled());
    EXPECT_FALSE(window->Button(13)->isVisible());
}

TEST_F(ArchDiagramStepWindowTest, FreeMeasurementRows)
{
    // The rows cover the cases of the value box: 12.34 is shown as 12.3, 40.06 is rounded up to
    // 40.1 and not cut to 40.0, and a row with a description but no value stays empty.
    m_record.misura[0].des = QStringLiteral("Canine width");
    m_record.misura[0].mis = 12.34f;
    m_record.misura[1].des = QStringLiteral("Nothing yet");
    m_record.misura[3].des = QStringLiteral("Molars");
    m_record.misura[3].mis = 40.06f;
    // The view kept with the measurement; clicking the row's description has to bring it back.
    m_record.misura[3].vis = 11;
    m_record.misura[3].p1 = Byx::PointXYZ{10.f, 20.f, 0.f};
    auto window = Open();
    EXPECT_EQ(window->Measures()->Value(0)->text(), QStringLiteral("12.3"));
    EXPECT_EQ(window->Measures()->Value(1)->text(), QString()) << "no value shows an empty box";
    EXPECT_EQ(window->Measures()->Value(3)->text(), QStringLiteral("40.1"));
    EXPECT_TRUE(window->Measures()->Value(0)->isReadOnly());

    // Focus on a row's description makes it the active row and shows the view it was taken in.
    QTest::mouseClick(window->Measures()->Description(3), Qt::LeftButton);
    EXPECT_EQ(m_record.misuraCorrente, 3);
    EXPECT_EQ(window->Diagram()->VistaAttiva(), 11);
    const QColor active(255, 255, 192);
    EXPECT_EQ(window->Measures()->Description(3)->palette().color(QPalette::Base), active);
    EXPECT_EQ(window->Measures()->Value(3)->palette().color(QPalette::Base), active);
    // Row 0 was given no view of its own, and its value box must make the row active without
    // touching the view 11 that row 3 brought up.
    QTest::mouseClick(window->Measures()->Value(0), Qt::LeftButton);
    EXPECT_EQ(m_record.misuraCorrente, 0);
    EXPECT_EQ(window->Measures()->Description(3)->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(window->Diagram()->VistaAttiva(), 11) << "the value box leaves the view";

    // A description is typed, at most twenty characters, and kept when the box is left.
    m_record.modificato = false;
    QTest::mouseClick(window->Measures()->Description(2), Qt::LeftButton);
    window->Measures()->Description(2)->selectAll();
    // The text has 22 characters, so the last two, "de", are refused. Real key events are needed,
    // because a line edit's length limit is applied to what is typed.
    QTest::keyClicks(window->Measures()->Description(2), QStringLiteral("Intermolar width abcde"));
    EXPECT_EQ(window->Measures()->Description(2)->text(), QStringLiteral("Intermolar width abc"));
    EXPECT_TRUE(m_record.modificato);
    // Clicking another row takes the focus away from row 2, and only after that is the record's
    // description checked.
    QTest::mouseClick(window->Measures()->Description(0), Qt::LeftButton);
    EXPECT_EQ(m_record.misura[2].des, QStringLiteral("Intermolar width abc"));

    // Deleting row 3 empties it and makes it the active row; the measured points stay.
    m_record.modificato = false;
    // Row 0 is active at this point, so the deletion also has to move the active row to 3.
    QTest::mouseClick(window->Measures()->Delete(3), Qt::LeftButton);
    EXPECT_EQ(window->Measures()->Description(3)->text(), QString());
    EXPECT_EQ(window->Measures()->Value(3)->text(), QString());
    EXPECT_EQ(m_record.misura[3].des, QString());
    // Zero is the record's form of "no value", which is why the box is empty, as in row 1.
    EXPECT_EQ(m_record.misura[3].mis, 0.f);
    EXPECT_EQ(m_record.misura[3].p1.x, 10.f);
    EXPECT_EQ(m_record.misuraCorrente, 3);
    EXPECT_EQ(window->Measures()->Description(3)->palette().color(QPalette::Base), active);
    EXPECT_FALSE(m_record.modificato) << "the deletion alone does not mark the project";
}

TEST_F(ArchDiagramStepWindowTest, StandardMeasurementsAreTheCasesReports)
{
    // The index is the tooth number itself. Six upper front teeth of 8 mm add up to 48, and the
    // six lower ones of 6.2 mm below add up to 37.2; 37.2 / 48 = 0.775, the 77.5 looked for in the
    // report. The braces fill MeasureRecord by position, so a change in its field order changes
    // these values.
    for (int tooth : {11, 12, 13, 21, 22, 23})
        m_record.dente[std::size_t(tooth)] = Byx::MeasureRecord{QString(), 0, 8.f, 0.f, 1, {}, {}, {}, {}};
    for (int tooth : {31, 32, 33, 41, 42, 43})
        m_record.dente[std::size_t(tooth)] = Byx::MeasureRecord{QString(), 0, 6.2f, 0.f, 1, {}, {}, {}, {}};
    auto window = Open();
    const QString text = window->StandardMeasures()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Bolton"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("77.5"))) << "37.2 / 48 of the anterior teeth";
    // The distances and the incisor and bone-base movements follow, in that order.
    const int distances = text.indexOf(Byx::Messages::Get(Byx::Msg::TransversalDimensions));
    const int movements = text.indexOf(Byx::Messages::Get(Byx::Msg::OverjetOverbite));
    // indexOf gives -1 for a missing text, so once Bolton is found these two comparisons also
    // prove that the later headings are there.
    EXPECT_GT(distances, text.indexOf(QStringLiteral("Bolton"))) << qPrintable(text);
    EXPECT_GT(movements, distances) << qPrintable(text);
    EXPECT_TRUE(text.contains(Byx::Messages::Get(Byx::Msg::Mandible))) << qPrintable(text);
}

TEST_F(ArchDiagramStepWindowTest, TheDebugToolsButtonFollowsTheSwitch)
{
    auto window = Open();
    EXPECT_FALSE(window->DebugToolsButton()->isVisible());
    window->hide();
    // Changed while the window is hidden: the switch has to be read again at each showing, not
    // only when the window is built.
    m_options.debugTools = true;
    window->show();
    ASSERT_TRUE(window->DebugToolsButton()->isVisible());
    QTest::mouseClick(window->DebugToolsButton(), Qt::LeftButton);
    // ASSERT, because the next line reads entry 0, which must exist.
    ASSERT_EQ(m_dialogs.shownDialogs.size(), 1);
    EXPECT_EQ(m_dialogs.shownDialogs[0], window->DebugTools());
    EXPECT_EQ(window->DebugTools()->windowTitle(), QStringLiteral(" Debug tools"));
}

TEST_F(ArchDiagramStepWindowTest, TheQerdanButtonHandsTheViewOverAndStartsTheProgram)
{
    const QByteArray oldTemp = qgetenv("TMPDIR");
    const QString temp = m_dir.FilePath(QStringLiteral("tmp"));
    QDir().mkpath(temp);
    // On Unix Qt takes its temporary folder from TMPDIR. Pointing it into the test's folder before
    // the click brings the hand-over files there, where they can be read and counted.
    qputenv("TMPDIR", QFile::encodeName(temp));
    const QString ini = QDir(temp).filePath(QStringLiteral("Byx2Qerdan.ini"));
    const QString bitmap = QDir(temp).filePath(QStringLiteral("Byx2Qerdan.bmp"));
    // A link planted at the hand-over's name must not lead the write elsewhere.
    const QString victim = m_dir.FilePath(QStringLiteral("victim.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    // Makes the ini name a link to the victim file. At the end the name must belong to a regular
    // file and the victim must still read "keep".
    ASSERT_TRUE(QFile::link(victim, ini));

    // These three texts make up the exported name, surname first: "Verdi_Luca_Plan(SUP)".
    m_record.paziente.cognome = QStringLiteral("Verdi");
    m_record.paziente.nome = QStringLiteral("Luca");
    m_record.caso.caption = QStringLiteral("Plan");
    m_record.allinea.pxPerMm = 11.811024f;
    m_record.sup.picture.fill(Qt::darkCyan);
    const QString programs = m_dir.FilePath(QStringLiteral("Program Files"));
    QDir().mkpath(programs);
    // The folder exists but is still empty, so the first click meets a valid path without a
    // program in it.
    m_options.pathQerdan = programs;
    auto window = Open();
    ASSERT_EQ(window->Diagram()->VistaAttiva(), 8);
    QTest::mouseClick(window->Diagram()->ToolButton(Byx::UcByx::ToolZoomIn), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The zoom must really differ from 1 here, or the later checks for 100 % would prove nothing.
    ASSERT_NE(window->Diagram()->Zoom(), 1.f);
    Older::IconToolButton* qerdan = window->Diagram()->ObjectButton(Byx::UcByx::ObjectQerdan);

    // No program there: the message, and nothing is written.
    ASSERT_TRUE(qerdan->isVisible() && qerdan->isEnabled());
    QTest::mouseClick(qerdan, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(m_dialogs.informations, QStringList{Byx::Messages::Get(Byx::Msg::Brylan) + QStringLiteral(" / ")
                                          + Byx::Messages::Get(Byx::Msg::SpecifyQerdanFolder)});
    EXPECT_FALSE(QFile::exists(bitmap));
    EXPECT_NE(window->Diagram()->Zoom(), 1.f) << "nothing was drawn for it";

    // The stand-in program, under the name the package installs and in a folder whose name has a
    // blank, records its arguments.
    const QString recorded = ZelkTest::WriteArgumentRecorder(programs, QStringLiteral(QERDAN_PROGRAM_NAME));
    ASSERT_FALSE(recorded.isEmpty());
    QTest::mouseClick(qerdan, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The program runs as a process of its own, so its file appears some time after the click; the
    // wait ends as soon as it exists.
    ZelkTest::WaitForEffect([&] { return bool(QFile::exists(recorded)); }, 20000);
    ASSERT_TRUE(QFile::exists(recorded));
    QFile arguments(recorded);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(arguments.readAll(), QByteArray("1\nOpenNewProject\n"));

    EXPECT_EQ(Older::IniFile::Read(ini, QStringLiteral("Export"), QStringLiteral("FileName")), QStringLiteral("Verdi_Luca_Plan(SUP)"));
    EXPECT_EQ(Older::IniFile::Read(ini, QStringLiteral("Export"), QStringLiteral("PxPERmm")), QStringLiteral("11.81102"));
    EXPECT_FALSE(QFileInfo(ini).isSymLink());
    QFile target(victim);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), QByteArray("keep"));
    const QImage handed(bitmap);
    // The bitmap is compared with the working image in the record, not with the enlarged view on
    // the screen.
    EXPECT_EQ(handed.size(), m_record.occ.immagineLavoroSup.size()) << "the view at 100 %";
    EXPECT_EQ(handed.pixel(100, 80), m_record.occ.immagineLavoroSup.pixel(100, 80));
    EXPECT_EQ(window->Diagram()->Zoom(), 1.f) << "the view stays at 100 %";
    // The two entries are the ini file and the bitmap; anything else would be a leftover of the
    // hand-over.
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2) << "no working files left";
    qputenv("TMPDIR", oldTemp);
}

} // namespace

// At the window's smallest size every check box of the diagram and of the column shows its whole
// caption in either language ("Arcata antagonista", not "Arcata antagor"), and none covers another.
TEST_F(ArchDiagramStepWindowTest, EveryCheckBoxShowsItsWholeCaption)
{
    for (const char* language : {"IT", "EN"}) {
        SCOPED_TRACE(language);
        // Set before the window is built, so that its captions come from this language.
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        auto window = Open();
        window->resize(1024, 720);
        // Lets the pending resize and layout events run, since the sizes measured below would
        // otherwise be those of the 1200 x 800 window.
        QCoreApplication::processEvents();
        // Saves a picture of the window for viewing when ZELK_SHOTS names a folder; no check
        // depends on it.
        if (!qEnvironmentVariableIsEmpty("ZELK_SHOTS"))
            window->grab().save(qEnvironmentVariable("ZELK_SHOTS") + QStringLiteral("/byx_arch_diagram_%1.png").arg(QLatin1String(language)));
        auto* title = window->findChild<QLabel*>(QStringLiteral("lblTitolo1"));
        ASSERT_NE(title, nullptr);
        EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->width()) << title->text().toStdString();
        // findChildren also returns hidden boxes, which may overlap visible ones without harm, so
        // only the visible are kept.
        std::vector<QCheckBox*> shown;
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            if (box->isVisible())
                shown.push_back(box);
        // Keeps the loop below from passing merely because few or no boxes were found.
        ASSERT_GE(shown.size(), 9u);
        for (QCheckBox* box : shown) {
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            EXPECT_GE(box->height(), box->sizeHint().height()) << box->text().toStdString();
            for (QCheckBox* other : shown) {
                // geometry() is relative to the parent, so rectangles can be compared only between
                // boxes of the same parent.
                if (other != box && other->parentWidget() == box->parentWidget()) {
                    EXPECT_FALSE(box->geometry().intersects(other->geometry()))
                        << box->text().toStdString() << " / " << other->text().toStdString();
                }
            }
        }
    }
    // The language is shared by the whole process, so it is set to EN again for the tests that
    // follow.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

// The guide of the first tool, shown in the hint panel from the pages shipped beside the program,
// names the window's alignment buttons and its lock as the window shows them, in each language.
TEST_F(ArchDiagramStepWindowTest, TheShippedGuideOfTheAlignmentNamesItsButtons)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    for (const char* language : {"EN", "IT"}) {
        SCOPED_TRACE(language);
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        // Built here and not through Open, which passes an empty program folder; the guide pages
        // are looked up from the folder given as the last argument.
        ArchDiagramStepWindow window(m_record, m_options, m_dir.FilePath(QStringLiteral("Byx.ini")), program);
        window.resize(1200, 800);
        window.LoadProject();
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        // simplified() turns line breaks and runs of blanks into single blanks, so a caption is
        // found even where the page's text breaks inside it.
        const QString guide = window.HintBrowser()->toPlainText().simplified();
        for (int index : {ArchDiagramStepWindow::ButtonUpperAlignment, ArchDiagramStepWindow::ButtonXRayAlignment,
                 ArchDiagramStepWindow::ButtonLowerAlignment})
            EXPECT_TRUE(guide.contains(window.Button(index)->Caption())) << window.Button(index)->Caption().toStdString();
        EXPECT_TRUE(guide.contains(Byx::Messages::Get(Byx::Msg::UnlockLowerArchAlignment))) << guide.toStdString();
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}
