// The segmentation tab in Polish, from the manual run on a noisy pair to the set-up page.
#include "MainWindowSegmentationTabFixture.h"

#include "PadBracketLibrary.h"
#include "geometry/JawFamilySegmentation.h"
#include "geometry/MeshChecksSupport.h"
#include "geometry/SceneFixtures.h"
#include "support/CrownFootDistance.h"
#include "support/PdfProbe.h"
#include "support/ScannedJaws.h"
#include "support/StlFiles.h"
#include "support/UrlRecorder.h"
#include "translations/LanguageResources.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/tabs/russiancard/RusianPluginTabWidget.h"
#include "zelk/components/views/ShownModelName.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/GeometryJobGenerateRusianCard.h"
#include "zelk/studies/RusianData.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolBox>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace {

using Vexa::MainWindow;

} // namespace

namespace {

// The segmentation tab in Polish: the program's own Polish texts and Qt's, installed before the
// window is made, as a Polish user starts it.
class MainWindowSegmentationPolishTest : public MainWindowSegmentationTabTest {
protected:
    void SetUp() override
    {
        Vexa::RegisterLanguageResources();
        ASSERT_TRUE(m_program.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_pl.qm")));
        ASSERT_TRUE(m_qt.load(QStringLiteral(":/language/qtbase_pl.qm")));
        QCoreApplication::installTranslator(&m_program);
        QCoreApplication::installTranslator(&m_qt);
        // The bracket hub with its library and the card's print, there when the program starts.
        m_library = std::make_unique<PadBrackets::ScannedCrownLibrary>();
        Zelk::Geometry::RegisterMedicalCardServices();
        MainWindowSegmentationTabTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowSegmentationTabTest::TearDown();
        m_library.reset();
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_program);
    }
    // What the user reads for the program's text of that context.
    static QString Polish(const char* context, const char* text) { return QCoreApplication::translate(context, text); }
    static QString StepInPolish(const char* text) { return Polish("Zelk::Components::ContourTabWidget", text); }
    static JawShape GeneratedShape(const GeneratedJaws::Jaw& jaw)
    {
        return { [&jaw](double x, double y) { return jaw.SurfaceZ(x, y); },
            [&jaw](int fdi, double angle, double out) { return jaw.FootInPlane(fdi, angle, out); },
            [&jaw](double x, double y) { return jaw.CrownAt(x, y); } };
    }

    // The noisy generated pair (0.02 mm of noise, faces in a scanner's scrambled order) written to
    // files of Polish names and imported, each jaw where its file puts it, told apart; then the
    // set-up page's "Setup" and "Manual": step 1.
    void StartManualRunOnTheNoisyPair(const GeneratedJaws::Jaw& upperJaw, const GeneratedJaws::Jaw& lowerJaw, HandbookPages::Road& road)
    {
        ASSERT_NO_FATAL_FAILURE(ImportGeneratedPair(upperJaw, lowerJaw, QStringLiteral("szczeka-gorna.stl"), QStringLiteral("szczeka-dolna.stl")));
        // Each jaw where its file puts it (the reader turns x over), so the pair keeps its bite.
        for (const auto& [jaw, type] : { std::pair { &upperJaw, 0u }, std::pair { &lowerJaw, 0x10000u } }) {
            const GeneratedJaws::Body body = GeneratedJaws::MakeBody(*jaw);
            Zelk::Math::Point low(1e9f, 1e9f, 1e9f), high(-1e9f, -1e9f, -1e9f);
            for (const Zelk::Math::Point& p : body.points) {
                low = Zelk::Math::Point(std::min(low.x, -p.x), std::min(low.y, p.y), std::min(low.z, p.z));
                high = Zelk::Math::Point(std::max(high.x, -p.x), std::max(high.y, p.y), std::max(high.z, p.z));
            }
            const Zelk::Geometry::GeometryObject* imported = ItemsOf(Model()).GetGeometryObjectOfType(type);
            ASSERT_NE(imported, nullptr) << type;
            const Zelk::Math::Point centre = imported->GetBoundBox().GetCenter() * imported->GetMatrix();
            EXPECT_LT(centre.Distance((low + high) * 0.5f), 1e-3f) << type;
        }
        TellJawsApart();
        const QString setup = Polish("Vexa::MainWindow", "Setup");
        ASSERT_NE(setup, QStringLiteral("Setup")) << "the tab selector reads in Polish";
        EXPECT_EQ(setup, road.Take("Setup"));
        Press(setup.toUtf8().constData());
        ASSERT_EQ(m_modeDialogs, 1);
        EXPECT_EQ(HandbookPages::Displayed(m_modeButtonText), road.Take("Manual segmentation"));
        ASSERT_EQ(StepText(), StepInPolish("Step 1: Select points on upper teeth"));
        ASSERT_NE(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    }
    // A jaw's points all clicked: its picture kept under the name given, then the page's Next, which
    // after the upper jaw leads on to the lower one's step.
    void NextAfterTheJawsPoints(HandbookPages::Road& road, bool upper, const QString& shots)
    {
        KeepShot(shots + (upper ? QStringLiteral("-step1-picked") : QStringLiteral("-step2-picked")));
        EXPECT_EQ(HandbookPages::Displayed(NextButton()->text()), road.Take("Next"));
        ASSERT_NO_FATAL_FAILURE(ClickNext());
        if (upper) {
            ZelkTest::WaitForEffect([&] { return StepText() == StepInPolish("Step 2: Select points on lower teeth"); });
            ASSERT_EQ(StepText(), StepInPolish("Step 2: Select points on lower teeth"));
        }
    }
    // After the lower teeth's points, the page's Next through the checks up to "Step 7: Finalize",
    // each step's picture kept under the name given; the cut may stop the road with a box naming
    // teeth, whose text goes to failed (empty when none came).
    void CheckToTheLastStep(const BoxReader& boxes, HandbookPages::Road& road, const QString& shots, QString& failed)
    {
        const char* const steps[] = { "Step 3: Check contours on upper teeth", "Step 4: Check contours on lower teeth",
            "Step 5: Check cones on upper teeth", "Step 6: Check cones on lower teeth", "Step 7: Finalize" };
        const QString failedTitle = Polish("ContourTabWidget", "Teeth segmentation failed!");
        const auto failedBox = [&] {
            for (const QString& box : boxes.texts)
                if (box.startsWith(failedTitle + QStringLiteral(" / ")))
                    return box.mid(failedTitle.size() + 3);
            return QString();
        };
        for (std::size_t k = 0; k < std::size(steps) && failedBox().isEmpty(); ++k) {
            // The page's Next after each jaw's contours, then after each jaw's cones.
            if (k == 1 || k == 3) {
                EXPECT_EQ(HandbookPages::Displayed(NextButton()->text()), road.Take("Next"));
            }
            if (k > 0) {
                ASSERT_NO_FATAL_FAILURE(ClickNext());
            }
            ZelkTest::WaitForEffect([&] { return StepText() == StepInPolish(steps[k]) || !failedBox().isEmpty(); });
            if (failedBox().isEmpty()) {
                ASSERT_EQ(StepText(), StepInPolish(steps[k])) << boxes.texts.join('\n').toStdString();
                KeepShot(shots + QStringLiteral("-step%1").arg(k + 3));
            }
        }
        failed = failedBox();
    }
    // The reasons the program gives a tooth, in Polish, as patterns (an argument matches any text).
    static std::vector<QRegularExpression> ReasonsInPolish()
    {
        std::vector<const char*> texts { "the contour does not part a crown from the jaw", "the crown as cut falls into pieces",
            "the crown as cut has a hole in it", "the crown as cut strays from the points clicked round it",
            "the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw",
            "a hole in the scan %1 mm across beside the contour stops the cut", "the contour runs onto tooth %1" };
        std::vector<std::string> sided;
        for (const char* side : { "mesial", "distal", "buccal", "lingual" })
            for (const char* text : { "the contour crosses itself near the %1 side", "the contour cannot be cut into the surface near the %1 side" })
                sided.push_back(QString::fromLatin1(text).arg(QLatin1String(side)).toStdString());
        for (const std::string& text : sided)
            texts.push_back(text.c_str());
        std::vector<QRegularExpression> reasons;
        for (const char* text : texts) {
            const QStringList parts = Polish("ContourTabWidget", text).split(QStringLiteral("%1"));
            QStringList quoted;
            for (const QString& part : parts)
                quoted << QRegularExpression::escape(part);
            reasons.emplace_back(QStringLiteral("^") + quoted.join(QStringLiteral("(.+)")) + QStringLiteral("$"));
        }
        return reasons;
    }
    // The teeth a box names, each on a line of its own ("Tooth: 16: its reason"), by number with the
    // reason; a line naming a tooth without one has an empty reason.
    static std::vector<std::pair<int, QString>> NamedTeeth(const QString& box)
    {
        const QString tooth = Polish("Geometry", "Tooth: ");
        std::vector<std::pair<int, QString>> named;
        for (const QString& line : box.split(QLatin1Char('\n')))
            for (int at = line.indexOf(tooth); at >= 0; at = line.indexOf(tooth, at + 1))
                named.emplace_back(line.mid(at + tooth.size(), 2).toInt(), line.mid(at + tooth.size() + 4));
        return named;
    }
    // The box that stopped the cut: every tooth named on its own line with a reason the user can act
    // on, in Polish; the run is taken back and each named tooth keeps its contour, marked where it
    // failed; a contour that runs onto a tooth lies on it (jaws: the shape each jaw has in the scene).
    void ExpectTheStoppedCutNamesItsTeeth(const QString& failed, const std::vector<int>& all, const JawShape& upperShape,
        const JawShape& lowerShape)
    {
        const QString tooth = Polish("Geometry", "Tooth: ");
        const std::vector<QRegularExpression> reasons = ReasonsInPolish();
        const QString runsOnto = Polish("ContourTabWidget", "the contour runs onto tooth %1");
        const QStringList lines = failed.split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 2) << failed.toStdString();
        EXPECT_EQ(lines.front(), Polish("ContourTabWidget", "Please check contours on: ").trimmed());
        for (int l = 1; l < lines.size(); ++l) {
            const QString& line = lines[l];
            SCOPED_TRACE(line.toStdString());
            ASSERT_TRUE(line.startsWith(tooth));
            const int fdi = line.mid(tooth.size(), 2).toInt();
            ASSERT_TRUE(std::binary_search(all.begin(), all.end(), fdi));
            const QString reason = line.mid(tooth.size() + 4);
            int onto = 0;
            for (int other : all)
                if (reason == runsOnto.arg(other))
                    onto = other;
            EXPECT_TRUE(std::any_of(reasons.begin(), reasons.end(), [&](const QRegularExpression& r) { return r.match(reason).hasMatch(); }))
                << "a reason of the program's own, in Polish";
            const Zelk::Contours::ToothContour* contour = SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(fdi));
            ASSERT_NE(contour, nullptr);
            EXPECT_GE(contour->GetPoints().size(), 12u) << "the contour kept for editing";
            Zelk::Math::Point at;
            EXPECT_TRUE(contour->GetFailedPlace(at)) << "marked where it failed";
            if (onto != 0) {
                // True to the jaw: a point of the contour lies on that crown.
                const JawShape& jaw = fdi / 10 <= 2 ? upperShape : lowerShape;
                EXPECT_TRUE(std::any_of(contour->GetPoints().begin(), contour->GetPoints().end(),
                    [&](const Zelk::Math::GeometryObjectPoint& p) { return jaw.crownAt(p.position.x, p.position.y) == onto; }))
                    << fdi << "'s contour lies nowhere on " << onto;
            }
        }
        EXPECT_TRUE(CutTeeth().empty()) << "the run is taken back: the jaws are whole";
    }
    // The boxes after a cut that took every tooth, as the user reads them: none asks to look at the
    // teeth's sides toward their neighbours (clicked at the contacts, they are rebuilt); each is a
    // warning of the segmentation naming teeth that were cut, for a look before the set-up, among
    // them every tooth left open. The teeth named come back with their reasons.
    std::vector<std::pair<int, QString>> ExpectWarningsNameCutTeeth(const BoxReader& boxes, const std::vector<int>& all) const
    {
        const QString sides = Polish("ContourTabWidget",
            "Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them "
            "in the views before the set-up.")
                                  .section(QStringLiteral("%1"), 0, 0);
        EXPECT_FALSE(sides.startsWith(QLatin1String("Every tooth"))) << "the warning read in Polish";
        std::vector<std::pair<int, QString>> named;
        for (const QString& box : boxes.texts) {
            SCOPED_TRACE(box.toStdString());
            EXPECT_FALSE(box.contains(sides));
            EXPECT_TRUE(box.startsWith(Polish("ContourTabWidget", "Teeth segmentation") + QStringLiteral(" / ")));
            for (const auto& [fdi, reason] : NamedTeeth(box)) {
                EXPECT_TRUE(std::binary_search(all.begin(), all.end(), fdi)) << fdi;
                named.emplace_back(fdi, reason);
            }
        }
        for (int fdi : all) {
            const auto* object = ItemsOf(Model()).GetGeometryObjectOfType((fdi / 10 <= 2 ? 0 : 0x10000) + fdi * 256);
            if (object && !GeometryObjectTest::IsClosedAndOriented(*object)) {
                EXPECT_TRUE(std::any_of(named.begin(), named.end(), [fdi](const auto& n) { return n.first == fdi; }))
                    << fdi << " is left open and not named";
            }
        }
        return named;
    }
    // The page's "Finish" at the last step leads to the set-up page.
    void FinishToTheSetupPage(HandbookPages::Road& road, const QString& shots)
    {
        ASSERT_EQ(NextButton()->text(), StepInPolish("Finish"));
        EXPECT_EQ(HandbookPages::Displayed(NextButton()->text()), road.Take("Finish"));
        ClickNext();
        ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
        ASSERT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible()) << "the set-up page follows";
        KeepShot(shots + QStringLiteral("-setup"));
    }

    // The turned road on the noisy pair: turn degrees toward each crown, zoomSteps wheel steps nearer.
    void ClickTheNoisyPairTurned(double turn, int zoomSteps, const QString& shots);

    // Next through the checks and the Finish to the set-up page, the cut stopping nowhere; then each
    // crown whole to its foot and off its neighbours, by the generator's own answer, unless a box
    // named it; a crown named has the fault.
    void FinishAndExpectEachCrownWholeUnlessNamed(const BoxReader& boxes, HandbookPages::Road& road, const QString& shots,
        const JawFamilySegmentation::Jaws& jaws, const std::vector<int>& all, std::map<int, std::vector<Zelk::Math::Point>>& clicksOf,
        const char* tag)
    {
        QString failed;
        ASSERT_NO_FATAL_FAILURE(CheckToTheLastStep(boxes, road, shots, failed));
        if (!failed.isEmpty()) {
            KeepShot(shots + QStringLiteral("-failed"));
            ASSERT_NO_FATAL_FAILURE(ExpectTheStoppedCutNamesItsTeeth(failed, all, ImportedShape(jaws.upper), ImportedShape(jaws.lower)));
            FAIL() << "the cut stopped at the first Finish:\n" << failed.toStdString();
        }
        EXPECT_EQ(CutTeeth(), all) << "every crown clicked round is a tooth of its own";
        ASSERT_NO_FATAL_FAILURE(FinishToTheSetupPage(road, shots));
        const std::vector<std::pair<int, QString>> named = ExpectWarningsNameCutTeeth(boxes, all);
        std::printf("%s\n", qPrintable(boxes.texts.join('\n')));
        Zelk::Geometry::Geometry asMade;
        ASSERT_NO_FATAL_FAILURE(TeethAsMade(all, asMade));
        for (int fdi : all) {
            const JawFamilySegmentation::CrownCheck check = JawFamilySegmentation::CheckCrown(asMade, jaws, fdi, &clicksOf[fdi]);
            QStringList reasons;
            for (const auto& [tooth, reason] : named)
                if (tooth == fdi)
                    reasons << reason;
            std::printf("[%s] %s%s\n", tag, check.Describe().c_str(),
                reasons.isEmpty() ? "" : qPrintable(QStringLiteral("; named: ") + reasons.join(QStringLiteral("; "))));
            const bool whole = check.found && check.pieces == 1 && check.missedInside <= 0.02 && check.NeighbourShare() <= 0.01;
            if (reasons.isEmpty()) {
                EXPECT_TRUE(whole) << "not named: " << check.Describe();
            } else {
                EXPECT_FALSE(whole) << "named for a fault it does not have: " << reasons.join(QStringLiteral("; ")).toStdString();
            }
        }
    }

    std::unique_ptr<PadBrackets::ScannedCrownLibrary> m_library;
    QTranslator m_program;
    QTranslator m_qt;
};

// In Polish the set-up copy's name is a long word ("USTAWIENIE"): at the window's least width it
// keeps to each of six panes, shortened where a pane shows too little of itself to hold it.
TEST_F(MainWindowSegmentationPolishTest, TheSetupCopysLongNameKeepsWithinEachPane)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    ASSERT_NO_FATAL_FAILURE(ImportCrownedJaws());
    ASSERT_NE(Polish("Zelk::Components::ShownModelName", "SETUP"), QStringLiteral("SETUP"));
    Press(Polish("Vexa::MainWindow", "Setup").toUtf8().constData());
    ASSERT_EQ(StepText(), StepInPolish("Step 1: Select points on upper teeth"));
    ExpectSetupNameAboveTheSlider({ { 900, 700 }, { 900, 1000 }, { 1280, 1000 } });
}

// The manual road in Polish on the noisy generated pair (0.02 mm of noise, faces in a scanner's
// scrambled order), taken through the window's buttons: "Manual", every crown of both jaws chosen in
// the tooth chart and clicked round its foot from the occlusal view (11 clicks, 0.3 mm past it and
// in the valleys where it meets its neighbours, each at the pixel where the view draws that point of
// the model), Next through the checks. Every crown
// comes out a tooth, or the box after the cut names it with a reason in Polish, its contour kept
// and marked for editing; a warning after the cut names only teeth that were cut. With every tooth
// cut, Finish leads to the set-up page and the objects tab lists each tooth in Polish.
TEST_F(MainWindowSegmentationPolishTest, TheNoisyPairGoesFromManualToTheSetupPageInPolish)
{
    BoxReader boxes;
    const GeneratedJaws::Settings* noisyFound = GeneratedJaws::FindSetting("noise 0.02 shuffled");
    ASSERT_NE(noisyFound, nullptr) << "noise 0.02 shuffled";
    const GeneratedJaws::Settings noisy = *noisyFound;
    const GeneratedJaws::Jaw upperJaw(noisy, true), lowerJaw(noisy, false);
    // The set-up page of the handbook, step by step in its words.
    HandbookPages::Road road(QStringLiteral("pl"), QStringLiteral("tab-setup.html"));
    ASSERT_NO_FATAL_FAILURE(StartManualRunOnTheNoisyPair(upperJaw, lowerJaw, road));
    KeepShot(QStringLiteral("polish-noisy-step1"));

    // 11 clicks a crown, 0.3 mm past the foot, and in the valley where it meets each neighbour.
    const GeneratedJaws::Clicking clicking { 11, 0.3, false, false, true };
    std::vector<int> all;
    for (const bool upper : { true, false }) {
        const GeneratedJaws::Jaw& jaw = upper ? upperJaw : lowerJaw;
        for (const GeneratedJaws::Crown& crown : jaw.GetCrowns()) {
            all.push_back(crown.fdi);
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(crown.fdi));
            ASSERT_NO_FATAL_FAILURE(
                PickAroundCrownAt(GeneratedShape(jaw), upper, crown.fdi, GeneratedJaws::ClickPlaces(jaw, crown.fdi, clicking)));
        }
        ASSERT_NO_FATAL_FAILURE(NextAfterTheJawsPoints(road, upper, QStringLiteral("polish-noisy")));
    }
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), 28u);

    // Next through the checks; the cut may stop the road with a box naming teeth.
    QString failed;
    ASSERT_NO_FATAL_FAILURE(CheckToTheLastStep(boxes, road, QStringLiteral("polish-noisy"), failed));
    std::printf("%s\n", qPrintable(boxes.texts.join('\n')));
    if (!failed.isEmpty()) {
        // Every tooth named with a reason, its contour kept; the run taken back.
        KeepShot(QStringLiteral("polish-noisy-failed"));
        ASSERT_NO_FATAL_FAILURE(ExpectTheStoppedCutNamesItsTeeth(failed, all, GeneratedShape(upperJaw), GeneratedShape(lowerJaw)));
        std::printf("[window] the cut stopped on the noisy pair in Polish:\n%s\n", qPrintable(failed));
        return;
    }

    EXPECT_EQ(CutTeeth(), all) << "every crown clicked round is a tooth of its own";
    ExpectWarningsNameCutTeeth(boxes, all);
    ASSERT_NO_FATAL_FAILURE(FinishToTheSetupPage(road, QStringLiteral("polish-noisy")));
    float canineTravel = 0.0f;
    ASSERT_NO_FATAL_FAILURE(MoveTeethByTheSetupPage(road, all.size(), QStringLiteral("polish-noisy"), canineTravel));
    const auto crownCentre = [](const Zelk::Geometry::GeometryObject& t) { return t.GetBoundBox().GetCenter() * t.GetMatrix(); };
    const Zelk::Geometry::GeometryObject* incisor = ItemsOf(Model()).GetGeometryObjectOfType(11u * 256u);
    const Zelk::Geometry::GeometryObject* canine = ItemsOf(Model()).GetGeometryObjectOfType(13u * 256u);

    // Aligners made on the set-up page ("Utwórz" of its aligner group) and shown in their tab: the
    // upper jaw staged, the lower left as it is. And the aligners page's steps from here on.
    HandbookPages::Road alignersRoad(QStringLiteral("pl"), QStringLiteral("tab-aligners.html"));
    QWidget* aligners = nullptr;
    QStringList upperRows, lowerRows;
    ASSERT_NO_FATAL_FAILURE(
        StageAlignersByTheSetupPage(road, &alignersRoad, QStringLiteral("polish-noisy"), aligners, upperRows, lowerRows));
    EXPECT_TRUE(road.Finished());
    const QString alignersName = Polish("Vexa::MainWindow", "Aligners");
    auto* upperStages = aligners->findChild<QListWidget*>(QStringLiteral("AlignerList"));
    const auto rowsOf = &RowsOf;

    // The last stage chosen in its list and exported from the File menu ("Eksportuj").
    QListWidgetItem* lastStage = upperStages->item(upperStages->count() - 1);
    upperStages->scrollToItem(lastStage);
    QTest::mouseClick(upperStages->viewport(), Qt::LeftButton, Qt::NoModifier, upperStages->visualItemRect(lastStage).center());
    QAction* exportStage = m_window->GetAction(MainWindow::Action::Export);
    EXPECT_EQ(HandbookPages::Displayed(exportStage->text()), alignersRoad.Take("Export"));
    ASSERT_TRUE(exportStage->isEnabled());
    const QString stageFile = m_dir.FilePath(QStringLiteral("etap.stl"));
    m_dialogs.nextSaveFile = stageFile;
    exportStage->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo(stageFile).size() > 0) << "the stage written";

    // The report printed to PDF ("Drukuj PDF") and read back: its table gives 11 the 8 mm it went
    // and no turn, 13 its 20 degrees and its crown's own travel.
    QPushButton* print = nullptr;
    for (QPushButton* button : aligners->findChildren<QPushButton*>(QStringLiteral("PrintPdfButton")))
        print = button;
    ASSERT_NE(print, nullptr);
    if (auto* scroll = ScrollAreaOf(print))
        scroll->ensureWidgetVisible(print);
    ASSERT_EQ(print->text(), Polish("Zelk::Components::AlignersTabWidget", "Print PDF"));
    EXPECT_EQ(HandbookPages::Displayed(print->text()), alignersRoad.Take("Print PDF"));
    EXPECT_TRUE(alignersRoad.Finished());
    ASSERT_TRUE(print->isVisible() && print->isEnabled());
    const QString report = m_dir.FilePath(QStringLiteral("nakladki.pdf"));
    {
        UrlRecorder opened(QStringLiteral("file"));
        m_dialogs.nextSaveFile = report;
        QTest::mouseClick(print, Qt::LeftButton);
        ZelkTest::WaitForEffect([&] { return !opened.opened.isEmpty() || !m_dialogs.criticals.isEmpty(); });
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_EQ(opened.opened.size(), 1) << "the report's folder handed to the desktop";
    }
    QStringList words;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(report))
        words << word.text;
    const int table = int(words.indexOf(Polish("Zelk::Components::AlignersPdfGenerator", "TOOTH")));
    ASSERT_GE(table, 0) << words.join(' ').toStdString();
    const auto reportRow = [&](int fdi) {
        const int at = int(words.indexOf(QString::number(fdi), table));
        return at < 0 || at + 2 >= words.size() ? QStringList() : words.mid(at + 1, 2);
    };
    const auto figure = [](const QString& text) { return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    const QStringList elevenRow = reportRow(11), canineRow = reportRow(13);
    ASSERT_EQ(elevenRow.size(), 2);
    ASSERT_EQ(canineRow.size(), 2);
    std::printf("[window] the aligner report: %d positions; 11 %s mm %s deg; 13 %s mm %s deg (its crown went %.3f mm)\n",
        int(upperRows.size()), qPrintable(elevenRow[0]), qPrintable(elevenRow[1]), qPrintable(canineRow[0]),
        qPrintable(canineRow[1]), double(canineTravel));
    EXPECT_NEAR(figure(elevenRow[0]), 8.0, 0.011) << elevenRow.join(' ').toStdString();
    EXPECT_NEAR(figure(elevenRow[1]), 0.0, 0.011) << elevenRow.join(' ').toStdString();
    EXPECT_NEAR(figure(canineRow[1]), 20.0, 0.011) << canineRow.join(' ').toStdString();
    EXPECT_NEAR(figure(canineRow[0]), double(canineTravel), 0.05) << "13's deviation is its crown's own travel";
    KeepFile(report, QStringLiteral("polish-noisy-aligners.pdf"));

    // Brackets on the six front crowns, in the IPA tab's alignment mode: the crowns seen from their
    // occlusal side, the lower jaw hidden, as the user turns the model to them.
    Trigger(MainWindow::Action::OneView);
    Trigger(MainWindow::Action::TopView);
    Trigger(MainWindow::Action::UpperJaw);
    m_dialogs.warnings.clear();
    auto* ipa = ShowTabFromSelector<Zelk::Components::BracketsTabWidget>(Polish("Vexa::MainWindow", "IPA"), MainWindow::IPATab);
    ASSERT_NE(ipa, nullptr) << "the IPA tab shown from its button";
    ASSERT_NO_FATAL_FAILURE(OpenGroup(ipa, ipa->GetGeneralGroup()));
    QPushButton* alignment = ipa->GetButton("Point alignment mode");
    ASSERT_NE(alignment, nullptr);
    ASSERT_EQ(alignment->text(), Polish("Zelk::Components::BracketsTabWidget", "Point alignment mode"));
    ASSERT_TRUE(alignment->isVisible() && alignment->isEnabled());
    QTest::mouseClick(alignment, Qt::LeftButton);
    ASSERT_EQ(alignment->text(), Polish("Zelk::Components::BracketsTabWidget", "Turn off alignment mode"));
    KeepShot(QStringLiteral("polish-noisy-ipa-mode"));
    const QString useBracket = Polish("Zelk::Components::BracketsTabWidget", "Use bracket");
    const auto worldPoints = [](const Zelk::Geometry::GeometryObject& t) {
        std::vector<Zelk::Math::Point> points;
        for (unsigned v = 0; v < t.GetVertexCount(); ++v)
            points.push_back(t.GetVertices()[v].position * t.GetModelMatrix());
        return points;
    };
    const auto centreOf = [](const std::vector<Zelk::Math::Point>& points) {
        Zelk::Math::Point sum;
        for (const Zelk::Math::Point& p : points)
            sum += p;
        return sum * (1.0f / float(std::max<std::size_t>(points.size(), 1)));
    };
    // The upper arch's middle: the crowns' centres on the average.
    Zelk::Math::Point archMiddle;
    {
        int n = 0;
        for (int fdi : all)
            if (fdi < 30) {
                archMiddle += centreOf(worldPoints(*ItemsOf(Model()).GetGeometryObjectOfType(unsigned(fdi * 256))));
                ++n;
            }
        archMiddle = archMiddle * (1.0f / float(n));
    }
    const auto dot = [](const Zelk::Math::Point& a, const Zelk::Math::Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    const auto unit = [](const Zelk::Math::Point& a) { return a * (1.0f / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z)); };
    // The gum's vertices by the half-millimetre cell they stand in; whether a point of the jaw's
    // frame lies within half a millimetre of one.
    const auto CellOf = [](const Zelk::Math::Point& p) {
        return std::make_tuple(long(std::floor(p.x * 2.0f)), long(std::floor(p.y * 2.0f)), long(std::floor(p.z * 2.0f)));
    };
    std::map<std::tuple<long, long, long>, std::vector<Zelk::Math::Point>> gumCells;
    {
        const Zelk::Geometry::GeometryObject* gum = ItemsOf(Model()).GetGeometryObjectOfType(0x700);
        ASSERT_NE(gum, nullptr);
        for (unsigned v = 0; v < gum->GetVertexCount(); ++v)
            gumCells[CellOf(gum->GetVertices()[v].position)].push_back(gum->GetVertices()[v].position);
    }
    const auto NearGum = [&](const Zelk::Math::Point& p) {
        const auto [x, y, z] = CellOf(p);
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy)
                for (long dz = -1; dz <= 1; ++dz) {
                    const auto found = gumCells.find(std::make_tuple(x + dx, y + dy, z + dz));
                    if (found != gumCells.end())
                        for (const Zelk::Math::Point& g : found->second)
                            if (g.Distance(p) < 0.5f)
                                return true;
                }
        return false;
    };
    const std::vector<int> bonded { 13, 12, 11, 21, 22, 23 };
    for (int fdi : bonded) {
        SCOPED_TRACE(fdi);
        const int index = GeneratedToothIndex(fdi);
        const Zelk::Geometry::GeometryObject* crown = ItemsOf(Model()).GetGeometryObjectOfType(unsigned(fdi * 256));
        ASSERT_NE(crown, nullptr);
        // The tooth chosen on the chart, its bracket put in use.
        Zelk::Components::MeasurementEdit* number = ipa->GetToothChart()->GetNumberEdit(index);
        ZelkTest::WaitForEffect([&] { return number->isEnabled(); });
        QWidget* chosen = number->isVisible() ? static_cast<QWidget*>(number) : ipa->GetToothChart()->GetPictureEdit(index);
        ASSERT_TRUE(chosen->isVisible() && chosen->isEnabled());
        QTest::mouseClick(chosen, Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
        ASSERT_EQ(ParametersOf(Model()).GetParameters().pickedTooth, index);
        if (auto* scroll = ScrollAreaOf(ipa->GetBracketGroup()))
            scroll->ensureWidgetVisible(ipa->GetBracketGroup(), 0, 20);
        QCheckBox* use = nullptr;
        for (QCheckBox* box : ipa->findChildren<QCheckBox*>())
            if (box->text() == useBracket && box->isVisible())
                use = box;
        ASSERT_NE(use, nullptr);
        ASSERT_TRUE(use->isEnabled());
        // Ticked by the round's last point, once its bracket is seated.
        EXPECT_FALSE(use->isChecked());

        // Where the view draws the crown: its points across the arch and outwards from its middle,
        // seen along the eye's way.
        Zelk::Components::GLWidget* view = ActiveView();
        const Zelk::Math::Point eye = ZelkTest::Eyeward(*view);
        const std::vector<Zelk::Math::Point> points = worldPoints(*crown);
        const Zelk::Math::Point middle = centreOf(points);
        Zelk::Math::Point out = middle - archMiddle;
        out = unit(out - eye * dot(out, eye));
        const Zelk::Math::Point across = unit(Zelk::Math::Point(eye.y * out.z - eye.z * out.y, eye.z * out.x - eye.x * out.z,
            eye.x * out.y - eye.y * out.x));
        float reach[2] = { 0.0f, 0.0f };
        for (const Zelk::Math::Point& p : points) {
            reach[0] = std::min(reach[0], dot(p - middle, across));
            reach[1] = std::max(reach[1], dot(p - middle, across));
        }
        // The surface the eye meets nearest a place of the crown's outline.
        const auto seenAt = [&](float a, float o) {
            const Zelk::Math::Point* best = nullptr;
            float bestDepth = -1e9f, nearest = 1e9f;
            for (const Zelk::Math::Point& p : points) {
                const Zelk::Math::Point d = p - middle;
                const float off = std::hypot(dot(d, across) - a, dot(d, out) - o);
                if (off < 0.4f ? dot(p, eye) > bestDepth : (bestDepth < -1e8f && off < nearest)) {
                    if (off < 0.4f)
                        bestDepth = dot(p, eye);
                    nearest = std::min(nearest, off);
                    best = &p;
                }
            }
            return *best;
        };
        // The crown's gingival edge, where it comes out of the gum (its cone goes on inside), as it
        // was cut; its labial and lingual points.
        std::vector<Zelk::Math::Point> edge;
        for (unsigned v = 0; v < crown->GetVertexCount(); ++v)
            if (NearGum(crown->GetVertices()[v].position))
                edge.push_back(crown->GetVertices()[v].position * crown->GetModelMatrix());
        ASSERT_GT(edge.size(), 10u) << "the crown's edge on the gum";
        // From the biting side the crown's bulge hides its gingival edge: the user turns the model
        // to show its labial side, then its lingual side, and clicks the edge where it shows,
        // across the crown's middle.
        const auto turnTo = [&](MainWindow::Action side) {
            Trigger(side);
            if (ActiveView()->GetCameraState().lowerJawShown)
                Trigger(MainWindow::Action::UpperJaw);
            Zelk::Math::Point last = ZelkTest::Eyeward(*ActiveView());
            ZelkTest::WaitForEffect([&] {
                const Zelk::Math::Point now = ZelkTest::Eyeward(*ActiveView());
                const bool still = now.Distance(last) < 1e-4f;
                last = now;
                return still;
            });
        };
        const auto edgeSeen = [&](bool labialSide) {
            const Zelk::Math::Point e = ZelkTest::Eyeward(*ActiveView());
            const auto visible = [&](const Zelk::Math::Point& p) {
                for (const Zelk::Math::Point& q : points) {
                    const Zelk::Math::Point d = q - p;
                    const float along = dot(d, e);
                    const Zelk::Math::Point off = d - e * along;
                    if (along > 0.3f && dot(off, off) < 0.09f)
                        return false;
                }
                return true;
            };
            const Zelk::Math::Point* best = nullptr;
            for (const Zelk::Math::Point& p : edge)
                if ((dot(p - middle, out) > 0.0f) == labialSide && visible(p)
                    && (!best || std::abs(dot(p - middle, across)) < std::abs(dot(*best - middle, across))))
                    best = &p;
            return best ? *best : edge.front();
        };
        // Its contact points, just inside its outline across the arch; its labial side near the
        // gum, the middle of its incisal edge, its lingual side near the gum.
        const Zelk::Math::Point fromAbove[3] = { seenAt(reach[0] + 0.3f, 0.0f), seenAt(reach[1] - 0.3f, 0.0f), seenAt(0.0f, 0.0f) };
        Zelk::Brackets::ToothBracket* bracket = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(index);
        ASSERT_NE(bracket, nullptr);
        Zelk::Math::Point clicks[5];
        // The crown's frame as it stood when clicked: measured, it is drawn at the set-up's step.
        Zelk::Math::Matrix toCrown = crown->GetModelMatrix();
        ASSERT_TRUE(toCrown.Invert());
        // The model turned to the side given, as the front or the back view shows it.
        const auto turnToSide = [&](bool labialSide) {
            turnTo(MainWindow::Action::FrontView);
            if ((dot(ZelkTest::Eyeward(*ActiveView()), out) > 0.0f) != labialSide)
                turnTo(MainWindow::Action::BackView);
        };
        for (int k = 0; k < 5; ++k) {
            if (k == 2 || k == 4)
                turnToSide(k == 2);
            if (k == 3)
                turnTo(MainWindow::Action::TopView);
            clicks[k] = k == 2 ? edgeSeen(true) : k == 4 ? edgeSeen(false) : fromAbove[k == 3 ? 2 : k];
            // A hurried hand aims at the edge it sees and lands a pixel or two inside it.
            const QPoint centrePixel = OnView(middle);
            const QPoint aimed = OnView(clicks[k]);
            const QPoint inward = centrePixel - aimed;
            const double length = std::hypot(double(inward.x()), double(inward.y()));
            const QPoint at = length < 2.0 ? aimed : aimed + QPoint(qRound(1.5 * inward.x() / length), qRound(1.5 * inward.y() / length));
            const int before = int(m_dialogs.warnings.size());
            RightClick(view, at);
            QApplication::processEvents();
            EXPECT_EQ(int(m_dialogs.warnings.size()), before) << "click " << k << " at " << at.x() << ", " << at.y() << ": "
                                                               << m_dialogs.warnings.join('\n').toStdString();
        }
        turnTo(MainWindow::Action::TopView);

        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(bracket->GetSettings().referencePointSet[i]) << "width point " << i;
            EXPECT_EQ(bracket->GetSettings().referencePoints[i].objectType, crown->GetType()) << "width point " << i << " on the crown";
        }
        EXPECT_TRUE(bracket->IsPositionDefined()) << "the points of the tooth";
        EXPECT_TRUE(bracket->IsToothMeasured());
        KeepShot(QStringLiteral("polish-noisy-bracket-%1").arg(fdi));
        EXPECT_TRUE(bracket->IsUsedAndPositioned()) << "seated";
        EXPECT_EQ(use->isChecked(), bracket->IsUsedAndPositioned()) << "the dock ticks a seated bracket only";
        if (!bracket->IsUsedAndPositioned())
            continue;
        // Seated on the crown's labial face.
        const Zelk::Math::Point slot = bracket->GetSlotPoint();
        float nearest = 1e9f;
        for (unsigned v = 0; v < crown->GetVertexCount(); ++v)
            nearest = std::min(nearest, crown->GetVertices()[v].position.Distance(slot));
        EXPECT_LT(nearest, 0.5f) << "on the crown's surface";
        // On the labial side: nearer the labial click than the lingual one, in the crown's frame.
        const float toLabial = slot.Distance(clicks[2] * toCrown);
        const float toLingual = slot.Distance(clicks[4] * toCrown);
        EXPECT_LT(toLabial, toLingual) << "on the labial side";
        EXPECT_LT((Zelk::Math::Point() * bracket->GetPositionMatrix()).Distance(slot), 3.0f) << "the pad on the crown's curve";
        std::printf("[window] %d's bracket seated %.2f mm from its crown's surface, %.2f mm from its labial point, %.2f from its "
                    "lingual\n",
            fdi, double(nearest), double(toLabial), double(toLingual));
    }
    KeepShot(QStringLiteral("polish-noisy-brackets"));
    // "Lista użytych zamków" printed from its preview into a PDF: a line for each of the six teeth
    // with its bracket's catalogue number.
    {
        QPushButton* used = ipa->GetButton("Used bracket list");
        ASSERT_NE(used, nullptr);
        if (auto* scroll = ScrollAreaOf(used))
            scroll->ensureWidgetVisible(used, 0, 20);
        ASSERT_TRUE(used->isVisible() && used->isEnabled());
        const QString listPdf = m_dir.FilePath(QStringLiteral("lista-zamkow.pdf"));
        auto mode = m_dialogs.beforeAccept;
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(preview->windowTitle(), Polish("Zelk::Components::BracketsTabWidget", "Used bracket list"));
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(listPdf);
            preview->findChild<QPrintPreviewWidget*>()->print();
        };
        QTest::mouseClick(used, Qt::LeftButton);
        m_dialogs.beforeAccept = mode;

        QStringList words;
        for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(listPdf))
            words << word.text;
        std::printf("[window] the used bracket list: %s\n", qPrintable(words.join(' ')));
        for (int fdi : bonded) {
            const int at = int(words.indexOf(QString::number(fdi)));
            EXPECT_TRUE(at >= 0 && at + 1 < words.size() && words[at + 1] == QStringLiteral("R-%1").arg(fdi))
                << fdi << ": " << words.join(' ').toStdString();
        }
        EXPECT_EQ(words.filter(QRegularExpression(QStringLiteral("^R-\\d\\d$"))).size(), 6) << words.join(' ').toStdString();
        // Each seated where its pack puts the slot, 2.5 mm from the incisal edge.
        EXPECT_EQ(words.count(QStringLiteral("DistanceToEdge=") + QLocale().toString(2.5, 'f', 2)), 6) << words.join(' ').toStdString();
        KeepFile(listPdf, QStringLiteral("polish-noisy-bracket-list.pdf"));
    }
    // The mode off, the model turned to its labial side: the brackets on the crowns.
    QTest::mouseClick(alignment, Qt::LeftButton);
    ASSERT_EQ(alignment->text(), Polish("Zelk::Components::BracketsTabWidget", "Point alignment mode"));
    const QImage occlusal = OnScreen(ActiveView());
    const Zelk::Math::Point incisors = centreOf(worldPoints(*ItemsOf(Model()).GetGeometryObjectOfType(21u * 256u))) - archMiddle;
    Trigger(MainWindow::Action::FrontView);
    if (dot(ZelkTest::Eyeward(*ActiveView()), incisors) < 0.0f)
        Trigger(MainWindow::Action::BackView);
    ZelkTest::WaitForEffect([&] { return std::abs(ZelkTest::Eyeward(*ActiveView()).z) < 0.5f && OnScreen(ActiveView()) != occlusal; });
    EXPECT_GT(dot(ZelkTest::Eyeward(*ActiveView()), incisors), 0.0f) << "the labial side in sight";
    KeepShot(QStringLiteral("polish-noisy-brackets-seen"));

    // The bracket list written from "Generuj XML", the file dialog answered: a row for each of the
    // six teeth with its bracket's catalogue number and library.
    QPushButton* generate = ipa->GetButton("Generate XML");
    ASSERT_NE(generate, nullptr);
    if (auto* scroll = ScrollAreaOf(generate))
        scroll->ensureWidgetVisible(generate, 0, 20);
    ASSERT_EQ(generate->text(), Polish("Zelk::Components::BracketsTabWidget", "Generate XML"));
    ASSERT_TRUE(generate->isVisible() && generate->isEnabled());
    const QString bracketList = m_dir.FilePath(QStringLiteral("zamki.xml"));
    m_dialogs.nextSaveFile = bracketList;
    QTest::mouseClick(generate, Qt::LeftButton);
    ZelkTest::WaitForEffect([&] { return QFileInfo(bracketList).size() > 0; });
    {
        QFile written(bracketList);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << bracketList.toStdString();
        const QString text = QString::fromUtf8(written.readAll());
        EXPECT_EQ(text.count(QStringLiteral("<Bracket ")), 6) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("LibraryName=\"Roth\"")), 6) << text.toStdString();
        for (int fdi : bonded)
            EXPECT_TRUE(text.contains(QStringLiteral("Tooth=\"%1\" CatalogNumber=\"R-%1\"").arg(fdi))) << fdi << "\n"
                                                                                                     << text.toStdString();
    }
    KeepShot(QStringLiteral("polish-noisy-bracket-list"));

    // The case saved under a name of its own, so that its card can be printed beside it.
    const QString casePath = m_dir.FilePath(QStringLiteral("ustawienie.vexa"));
    m_dialogs.nextSaveFile = casePath;
    m_window->GetAction(MainWindow::Action::SaveStudyAs)->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ZelkTest::WaitForEffect([&] { return QFileInfo::exists(casePath); });
    ASSERT_TRUE(QFileInfo::exists(casePath));

    // The clinical card: the "RUS" tab's card opened, the patient's name typed into its passport
    // item and the card closed; printed, the PDF beside the case carries the name.
    auto* cardTab
        = ShowTabFromSelector<Zelk::Components::RusianPluginTabWidget>(Polish("Vexa::MainWindow", "RUS"), MainWindow::RusianTab);
    ASSERT_NE(cardTab, nullptr) << "the card's tab shown from its button";
    const QString surname = QString::fromUtf8("Wiśniewska"), firstName = QStringLiteral("Zofia");
    bool typed = false;
    {
        auto mode = m_dialogs.beforeAccept;
        m_dialogs.execDialogs = true;
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            auto* wizard = qobject_cast<Zelk::Components::RusianCardWizard*>(dialog);
            ASSERT_NE(wizard, nullptr);
            ASSERT_TRUE(ZelkTest::ShowActive(wizard));
            const QImage opened = ZelkTest::GrabFromScreen(wizard);
            QTreeWidgetItem* passport = wizard->treeItems[std::size_t(Zelk::Components::RusianCardWizard::item2Row)];
            wizard->itemTree->scrollToItem(passport);
            QTest::mouseClick(wizard->itemTree->viewport(), Qt::LeftButton, Qt::NoModifier,
                wizard->itemTree->visualItemRect(passport).center());
            ASSERT_EQ(wizard->GetShownRow(), Zelk::Components::RusianCardWizard::item2Row);
            for (const auto& [field, text] : { std::pair { wizard->surnameLineEdit, surname }, std::pair { wizard->firstNameLineEdit, firstName } }) {
                ASSERT_TRUE(field->isVisible() && field->isEnabled());
                QTest::mouseClick(field, Qt::LeftButton);
                // Key by key as the keyboard sends them, letters beyond Latin-1 with their text.
                for (const QChar letter : text)
                    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
                ASSERT_EQ(field->text(), text);
            }
            // The screen shows the item with the name typed.
            ZelkTest::WaitForEffect([&] { return ZelkTest::GrabFromScreen(wizard) != opened; });
            if (const QString folder = qEnvironmentVariable("ZELK_TEST_SHOTS"); !folder.isEmpty())
                ZelkTest::GrabFromScreen(wizard).save(folder + QStringLiteral("/polish-noisy-card-wizard.png"));
            typed = true;
            wizard->close();
        };
        QPushButton* open = cardTab->GetOpenCardButton();
        ASSERT_TRUE(open->isVisible() && open->isEnabled());
        QTest::mouseClick(open, Qt::LeftButton);
        m_dialogs.execDialogs = false;
        m_dialogs.beforeAccept = mode;
    }
    ASSERT_TRUE(typed);
    ASSERT_NE(m_window->GetStudy()->GetClinicalCard(), nullptr);
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetClinicalCard()->surname), surname);
    m_dialogs.informations.clear();
    QPushButton* printCard = cardTab->GetPrintCardButton();
    ASSERT_TRUE(printCard->isVisible() && printCard->isEnabled());
    QTest::mouseClick(printCard, Qt::LeftButton);
    const QString cardPdf = m_dir.FilePath(QStringLiteral("ustawienie_card.pdf"));
    ZelkTest::WaitForEffect([&] { return !m_dialogs.informations.isEmpty() || !m_dialogs.criticals.isEmpty(); });
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(cardPdf)) << m_dialogs.informations.join('\n').toStdString();
    {
        QStringList firstPage;
        // As a reader takes the words: the print's ligatures ("fi") as their letters.
        for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(cardPdf))
            if (word.page == 1)
                firstPage << word.text.normalized(QString::NormalizationForm_KC);
        EXPECT_TRUE(firstPage.contains(surname) && firstPage.contains(firstName)) << firstPage.join(' ').toStdString();
    }
    KeepFile(cardPdf, QStringLiteral("polish-noisy-card.pdf"));

    // Saved and opened again, the case is whole: the moves and 13's pivot, the six brackets on
    // their points, the card's entries and the aligners' stages.
    const Zelk::Math::Point incisorMoved = crownCentre(*incisor), canineTurned = crownCentre(*canine);
    const Zelk::Math::Point pivot = canine->GetPivot();
    const unsigned model = m_window->GetStudy()->GetCurrentGeometryIndex();
    std::vector<std::array<Zelk::Math::Point, 2>> bracketPoints;
    for (int fdi : bonded) {
        const Zelk::Brackets::ToothBracket* b = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(GeneratedToothIndex(fdi));
        bracketPoints.push_back({ b->GetReferencePoint(0), Zelk::Math::Point() * b->GetPositionMatrix() });
    }
    ASSERT_TRUE(SaveCloseAndReopen(m_dir.FilePath(QStringLiteral("ustawienie-2.vexa"))));
    Zelk::Geometry::Geometry* reopened = m_window->GetStudy()->GetGeometry(model);
    ASSERT_NE(reopened, nullptr);
    const Zelk::Geometry::GeometryObject* incisorAgain = ItemsOf(*reopened).GetGeometryObjectOfType(11u * 256u);
    const Zelk::Geometry::GeometryObject* canineAgain = ItemsOf(*reopened).GetGeometryObjectOfType(13u * 256u);
    ASSERT_TRUE(incisorAgain && canineAgain);
    EXPECT_LT(crownCentre(*incisorAgain).Distance(incisorMoved), 1e-3f);
    EXPECT_LT(crownCentre(*canineAgain).Distance(canineTurned), 1e-3f);
    EXPECT_LT(canineAgain->GetPivot().Distance(pivot), 1e-3f) << "the pivot is kept in the study";
    for (std::size_t k = 0; k < bonded.size(); ++k) {
        SCOPED_TRACE(bonded[k]);
        const Zelk::Brackets::ToothBracket* b = Zelk::Geometry::AppliancesOf(*reopened).GetToothBracket(GeneratedToothIndex(bonded[k]));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->IsUsed() && b->IsPositionDefined() && b->IsToothMeasured());
        EXPECT_LT(b->GetReferencePoint(0).Distance(bracketPoints[k][0]), 1e-4f);
        EXPECT_TRUE(b->IsUsedAndPositioned());
        EXPECT_LT((Zelk::Math::Point() * b->GetPositionMatrix()).Distance(bracketPoints[k][1]), 0.05f) << "the pad where it was seated";
    }
    ASSERT_NE(m_window->GetStudy()->GetClinicalCard(), nullptr);
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetClinicalCard()->surname), surname);
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetClinicalCard()->firstName), firstName);
    QAction* alignersAgain = TabSelectorAction(alignersName);
    ASSERT_NE(alignersAgain, nullptr);
    ZelkTest::WaitForEffect([&] { return alignersAgain->isVisible() && alignersAgain->isEnabled(); });
    ASSERT_TRUE(alignersAgain->isVisible() && alignersAgain->isEnabled()) << "the reopened case has its aligners";
    alignersAgain->trigger();
    ZelkTest::WaitForEffect([&] { return aligners->isVisible(); });
    EXPECT_EQ(rowsOf(aligners->findChild<QListWidget*>(QStringLiteral("AlignerList"))), upperRows);
    EXPECT_EQ(rowsOf(aligners->findChild<QListWidget*>(QStringLiteral("LowerAlignerList"))), lowerRows);
    KeepShot(QStringLiteral("polish-noisy-reopened"));
}
// The noisy pair in Polish clicked as the handbook says a crown is clicked: "Turn the view so the
// whole crown is in sight", then the right clicks along the gum line all round it. Before each
// crown's clicks the user comes nearer with the wheel, drags the crown to the view's middle and turns
// the model toward the crown's buccal side with a left drag over it (a pixel a degree), right clicks
// where that view shows each place of the foot (11 clicks, 0.3 mm past it and in the valley at each
// neighbour; where the crown hides its foot from the turned view, on the crown above it) and goes
// back as they came. Next through the checks and Finish: every crown is cut at the first Finish,
// whole to its foot and off its neighbours by the generator's own answer, and a box names a crown
// only for a fault it has. A left drag turns the set-up's front view 90 degrees to show the cut
// crowns from the side, far and near, and the set-up page goes on.
void MainWindowSegmentationPolishTest::ClickTheNoisyPairTurned(double turn, int zoomSteps, const QString& shots)
{
    BoxReader boxes;
    const GeneratedJaws::Settings* noisy = GeneratedJaws::FindSetting("noise 0.02 shuffled");
    ASSERT_NE(noisy, nullptr) << "noise 0.02 shuffled";
    const JawFamilySegmentation::Jaws jaws(*noisy);
    HandbookPages::Road road(QStringLiteral("pl"), QStringLiteral("tab-setup.html"));
    ASSERT_NO_FATAL_FAILURE(StartManualRunOnTheNoisyPair(jaws.upper, jaws.lower, road));

    using Zelk::Math::Point;
    const auto dot = [](const Point& a, const Point& b) { return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z; };
    const auto degrees = [](double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / GeneratedJaws::kPi; };
    const GeneratedJaws::Clicking clicking { 11, 0.3, false, false, true };
    std::map<int, std::vector<Point>> clicksOf; // as picked, in the generator's frame
    std::vector<int> all;
    for (const bool upper : { true, false }) {
        const GeneratedJaws::Jaw& jaw = jaws.Of(upper);
        const JawShape shape = ImportedShape(jaw);
        const Point occlusal(0.0f, 0.0f, upper ? -1.0f : 1.0f); // from the jaw toward the eye of the step's view
        for (const GeneratedJaws::Crown& crown : jaw.GetCrowns()) {
            SCOPED_TRACE(crown.fdi);
            all.push_back(crown.fdi);
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(crown.fdi));
            // The crown's middle at its foot's level and the way out of the arch from it, where the
            // scene has them.
            double cx = 0.0, cy = 0.0, ox = 0.0, oy = 0.0;
            GeneratedJaws::FromArch(upper, crown.arc, crown.out, cx, cy);
            GeneratedJaws::FromArch(upper, crown.arc, crown.out + 1.0, ox, oy);
            const Point middle = Mirrored(Point(float(cx), float(cy), float(jaw.GumZ(cx, cy))));
            Point buccal = Mirrored(Point(float(ox - cx), float(oy - cy), 0.0f));
            buccal = buccal * float(1.0 / std::sqrt(dot(buccal, buccal)));
            const Point before = ZelkTest::AxisEyeward(*ActiveView());
            EXPECT_LT(degrees(dot(before, occlusal)), 0.5) << "the step's view looks at the jaw from its occlusal side";
            // Near to the crown: the wheel, then the crown dragged to the view's middle.
            const float zoomBefore = ActiveView()->GetCameraState().zoom;
            ASSERT_NO_FATAL_FAILURE(ZoomWithWheel(OnView(middle), zoomSteps));
            const QPoint centred = QPoint(ActiveView()->width() / 2, ActiveView()->height() / 2) - OnView(middle);
            if (!centred.isNull()) {
                ASSERT_NO_FATAL_FAILURE(DragInView(Qt::MiddleButton, OnView(middle), centred));
            }
            // The crown's buccal side dragged toward the crown's middle on the screen turns it toward the eye.
            const QPointF outward = QPointF(OnView(middle + buccal * 3.0f)) - QPointF(OnView(middle));
            const double length = std::hypot(outward.x(), outward.y());
            ASSERT_GT(length, 5.0);
            const QPoint by(int(std::lround(-turn * outward.x() / length)), int(std::lround(-turn * outward.y() / length)));
            ASSERT_NO_FATAL_FAILURE(TurnWithLeftDrag(OnView(middle), by));
            const Point axis = ZelkTest::AxisEyeward(*ActiveView());
            EXPECT_NEAR(degrees(dot(axis, before)), turn, 1.0) << "the model turned about as far as the drag went";
            EXPECT_GT(dot(axis - before, buccal) / std::sqrt(dot(axis - before, axis - before)), 0.9) << "toward the crown's buccal side";
            // The places of the foot where the view draws them; where some lie out of sight, the
            // crown brought to the view's middle with a middle drag.
            const std::vector<GeneratedJaws::ClickPlace> places = GeneratedJaws::ClickPlaces(jaw, crown.fdi, clicking);
            const auto allInSight = [&] {
                return std::all_of(places.begin(), places.end(), [&](const GeneratedJaws::ClickPlace& place) {
                    Point at = shape.footInPlane(crown.fdi, place.direction, place.out);
                    at.z = float(shape.surfaceZ(at.x, at.y));
                    return ActiveView()->rect().adjusted(10, 10, -10, -10).contains(OnView(at));
                });
            };
            QPoint panned;
            if (!allInSight()) {
                panned = QPoint(ActiveView()->width() / 2, ActiveView()->height() / 2) - OnView(middle);
                ASSERT_NO_FATAL_FAILURE(DragInView(Qt::MiddleButton, OnView(middle), panned));
            }
            EXPECT_TRUE(allInSight()) << "the whole crown in sight";
            ASSERT_NO_FATAL_FAILURE(PickAroundCrownAt(shape, upper, crown.fdi, places, true));
            // Where the picks landed: on its crown where the turned view hides its foot.
            int onCrown = 0;
            double highest = 0.0;
            for (const Zelk::Math::GeometryObjectPoint& p :
                SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(crown.fdi))->GetPoints()) {
                const Point at = Mirrored(p.position);
                clicksOf[crown.fdi].push_back(at);
                const double over = std::abs(at.z - jaw.GumZ(at.x, at.y));
                if (jaw.CrownAt(at.x, at.y) == crown.fdi && over > 0.3) {
                    ++onCrown;
                    highest = std::max(highest, over);
                }
            }
            // The ray to the crown, in perspective, as far from the occlusal side as the crown lies from the view's middle.
            const Point ray = ZelkTest::Eyeward(*ActiveView(), middle);
            QRect seen;
            for (const GeneratedJaws::ClickPlace& place : places) {
                Point at = shape.footInPlane(crown.fdi, place.direction, place.out);
                at.z = float(shape.surfaceZ(at.x, at.y));
                seen |= QRect(OnView(at), QSize(1, 1));
            }
            std::printf("[turned] %d: seen %.1f degrees from its occlusal side, %.1f toward its buccal side, its foot %d x %d pixels%s; "
                        "%d of %zu clicks on its crown, up to %.2f mm over its foot\n",
                crown.fdi, degrees(dot(ray, occlusal)), 90.0 - degrees(dot(ray, buccal)), seen.width(), seen.height(),
                panned.isNull() ? "" : " (brought to the middle again)", onCrown, places.size(), highest);
            KeepShot(shots + QStringLiteral("-%1").arg(crown.fdi));
            // And back as it came.
            if (!panned.isNull()) {
                ASSERT_NO_FATAL_FAILURE(DragInView(Qt::MiddleButton, OnView(middle), -panned));
            }
            ASSERT_NO_FATAL_FAILURE(TurnWithLeftDrag(OnView(middle), -by, true));
            EXPECT_LT(degrees(dot(ZelkTest::AxisEyeward(*ActiveView()), before)), 0.2) << "the drags back undo the turn";
            if (!centred.isNull()) {
                ASSERT_NO_FATAL_FAILURE(DragInView(Qt::MiddleButton, OnView(middle), -centred));
            }
            ASSERT_NO_FATAL_FAILURE(ZoomWithWheel(OnView(middle), -zoomSteps));
            EXPECT_NEAR(ActiveView()->GetCameraState().zoom, zoomBefore, 1e-3f * zoomBefore) << "and out as far";
        }
        ASSERT_NO_FATAL_FAILURE(NextAfterTheJawsPoints(road, upper, shots));
    }
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), 28u);

    ASSERT_NO_FATAL_FAILURE(FinishAndExpectEachCrownWholeUnlessNamed(boxes, road, shots, jaws, all, clicksOf, "turned"));

    // The cut crowns from the side: the set-up's front view turned 90 degrees with a left drag over
    // the model, and back.
    const QPoint centre(ActiveView()->width() / 2, ActiveView()->height() / 2);
    const Point front = ZelkTest::AxisEyeward(*ActiveView());
    ASSERT_NO_FATAL_FAILURE(TurnWithLeftDrag(centre - QPoint(45, 0), QPoint(90, 0)));
    const Point side = ZelkTest::AxisEyeward(*ActiveView());
    EXPECT_NEAR(degrees(dot(front, side)), 90.0, 1.0);
    EXPECT_GT(std::abs(side.x), 0.99f) << "seen from a side of the arch";
    std::printf("[turned] the set-up seen from (%.2f, %.2f, %.2f), then from (%.2f, %.2f, %.2f)\n", front.x, front.y, front.z, side.x,
        side.y, side.z);
    KeepShot(shots + QStringLiteral("-side"));
    ASSERT_NO_FATAL_FAILURE(ZoomWithWheel(centre, zoomSteps));
    KeepShot(shots + QStringLiteral("-side-near"));
    ASSERT_NO_FATAL_FAILURE(ZoomWithWheel(centre, -zoomSteps));
    ASSERT_NO_FATAL_FAILURE(TurnWithLeftDrag(centre + QPoint(45, 0), QPoint(-90, 0)));
    EXPECT_LT(degrees(dot(ZelkTest::AxisEyeward(*ActiveView()), front)), 0.2) << "and back";

    float canineTravel = 0.0f;
    ASSERT_NO_FATAL_FAILURE(MoveTeethByTheSetupPage(road, all.size(), shots, canineTravel));
    QWidget* aligners = nullptr;
    QStringList upperRows, lowerRows;
    ASSERT_NO_FATAL_FAILURE(StageAlignersByTheSetupPage(road, nullptr, shots, aligners, upperRows, lowerRows));
    EXPECT_TRUE(road.Finished());
}

TEST_F(MainWindowSegmentationPolishTest, TheNoisyPairClickedWithTheModelTurnedTowardEachCrownIsCutWhole)
{
    // 18 wheel steps: about two and a half times nearer, a molar's foot some 150 pixels across.
    ClickTheNoisyPairTurned(20.0, 18, QStringLiteral("polish-turned"));
}

// Turned 45 degrees the clicks by the contacts land on the sides of the narrow valleys where the
// crowns touch, seen nearly along them, and a click aimed at a valley and one aimed past it at the
// embrasure foot come down the same ray. 36's click at the contact with 35 lands on 35's side
// 0.39 mm from the valley's crease at its own level; the way down meets that valley first by a long
// edge down the steep side, 1.45 mm from the click, and takes the click to the embrasure foot its
// ray passes 7 mm on. With the fold weighed over a ball the line out to that foot and back keeps
// off 36's crown (its border runs over the gum past its clicks), and every crown is cut whole.
TEST_F(MainWindowSegmentationPolishTest, TheNoisyPairClickedWithTheModelTurnedFarTowardEachCrownIsCutWhole)
{
    ClickTheNoisyPairTurned(45.0, 18, QStringLiteral("polish-turned45"));
}

// A scan meshed unevenly (cells 0.05-0.6 mm) of crowns bulging 0.6 mm over their feet, each crown
// clicked 8 times from the step's own view where an eye reads its outline from above: on the
// bulge's widest line, 3.5-5.5 mm up its wall, about half of the clicks on a neighbour's wall at a
// contact. Every crown is cut whole to its foot, or named with the fault it has; then seen from the
// side.
TEST_F(MainWindowSegmentationPolishTest, TheUnevenPairClickedOnEachCrownsOutlineSeenFromAboveIsCutWhole)
{
    using Zelk::Math::Point;
    const QString shots = QStringLiteral("polish-outline");
    BoxReader boxes;
    const GeneratedJaws::Settings* setting = GeneratedJaws::FindSetting("bulging 0.6, uneven cells 0.05-0.6");
    ASSERT_NE(setting, nullptr);
    const JawFamilySegmentation::Jaws jaws(*setting);
    HandbookPages::Road road(QStringLiteral("pl"), QStringLiteral("tab-setup.html"));
    ASSERT_NO_FATAL_FAILURE(StartManualRunOnTheNoisyPair(jaws.upper, jaws.lower, road));
    const GeneratedJaws::Clicking byEye { 8, 0.0, false, false, false, true };
    std::map<int, std::vector<Point>> clicksOf;
    std::vector<int> all;
    for (const bool upper : { true, false }) {
        const GeneratedJaws::Jaw& jaw = jaws.Of(upper);
        const JawShape shape = ImportedShape(jaw);
        for (const GeneratedJaws::Crown& crown : jaw.GetCrowns()) {
            all.push_back(crown.fdi);
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(crown.fdi));
            ASSERT_NO_FATAL_FAILURE(PickAroundCrownAt(shape, upper, crown.fdi, GeneratedJaws::ClickPlaces(jaw, crown.fdi, byEye), true));
            for (const Zelk::Math::GeometryObjectPoint& p :
                SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(crown.fdi))->GetPoints())
                clicksOf[crown.fdi].push_back(Mirrored(p.position));
        }
        ASSERT_NO_FATAL_FAILURE(NextAfterTheJawsPoints(road, upper, shots));
    }
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), 28u);
    // Most clicks lie well up their crown's wall, on the outline as seen.
    int up = 0, clicks = 0;
    for (const bool upper : { true, false })
        for (const GeneratedJaws::Crown& crown : jaws.Of(upper).GetCrowns())
            for (const Point& at : clicksOf[crown.fdi]) {
                ++clicks;
                up += std::abs(at.z - jaws.Of(upper).GumZ(at.x, at.y)) > 2.0 ? 1 : 0;
            }
    EXPECT_GT(up, clicks / 2) << "clicked up the crowns' walls";

    ASSERT_NO_FATAL_FAILURE(FinishAndExpectEachCrownWholeUnlessNamed(boxes, road, shots, jaws, all, clicksOf, "outline"));

    // The cut crowns from the side, as the walk that found the lost walls saw them.
    const QPoint centre(ActiveView()->width() / 2, ActiveView()->height() / 2);
    ASSERT_NO_FATAL_FAILURE(TurnWithLeftDrag(centre - QPoint(45, 0), QPoint(90, 0)));
    EXPECT_GT(std::abs(ZelkTest::AxisEyeward(*ActiveView()).x), 0.99f) << "seen from a side of the arch";
    KeepShot(shots + QStringLiteral("-side"));
    ASSERT_NO_FATAL_FAILURE(TurnWithLeftDrag(centre + QPoint(45, 0), QPoint(-90, 0)));
}

} // namespace
