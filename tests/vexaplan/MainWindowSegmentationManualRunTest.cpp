// The manual run from the first click to Finish: the jaw a step asks for shown, right clicks placing
// the contour's points, Cancel giving back the jaws as they were, and Finish ending in separate teeth,
// on the fixture's case, on imported jaws and on the scanned jaws in the bite.
#include "MainWindowSegmentationTabFixture.h"

#include "geometry/MeshChecksSupport.h"
#include "geometry/SceneFixtures.h"
#include "support/CrownFootDistance.h"
#include "support/ScannedJaws.h"
#include "support/StlFiles.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObjectTypes.h"

#include <QListWidget>
#include <QToolBox>
#include <QtTest/QTest>

#include <cstdio>

namespace {

using Vexa::MainWindow;

} // namespace

// Manual segmentation of a case with both jaws: the first step shows the upper jaw alone in every
// view of the layout, right clicks on it place the step's points and the view says so; Cancel in
// the step panel ends the run with no question and both jaws back in sight.
TEST_F(MainWindowSegmentationTabTest, ManualSegmentationShowsTheJawAskedForClicksPlacePointsAndCancelEndsIt)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    OpenCase("jaws.vexa", true);
    Press("Setup");
    ASSERT_EQ(m_modeDialogs, 1);
    Zelk::Geometry::Geometry& model = Model();
    ASSERT_EQ(SegmentationOf(model).GetContourStep(), 1);
    EXPECT_EQ(Tab()->findChild<QLabel*>(QStringLiteral("StepLabel"))->text().trimmed(),
        QStringLiteral("Step 1: Select points on upper teeth"));
    ASSERT_FALSE(ShownJaws().empty());
    for (const auto& [upper, lower] : ShownJaws()) {
        EXPECT_TRUE(upper);
        EXPECT_FALSE(lower);
    }
    EXPECT_EQ(PickingOf(model).GetPickTool(), Zelk::Geometry::PickTool::ToothContour);
    EXPECT_TRUE(PickingOf(model).IsCurrentToolAvailable()) << "the view shows the pick hint";
    const int tooth = ParametersOf(model).GetParameters().currentContourTooth;
    ASSERT_GE(tooth, 0);
    ASSERT_LT(tooth, 16) << "an upper tooth";

    auto* view = m_window->GetCurrentLayout()->GetViewState().activeGLWidget;
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QPoint centre(view->width() / 2, view->height() / 2);
    RightClick(view, centre);
    ZelkTest::WaitForEffect([&] { return bool(SegmentationOf(model).GetToothContourOfIndex(tooth) != nullptr); });
    ASSERT_TRUE(SegmentationOf(model).GetToothContourOfIndex(tooth) != nullptr);
    EXPECT_EQ(SegmentationOf(model).GetToothContourOfIndex(tooth)->GetPoints().size(), 1u);
    RightClick(view, centre + QPoint(12, 6));
    ZelkTest::WaitForEffect([&] { return SegmentationOf(model).GetToothContourOfIndex(tooth)->GetPoints().size() == std::size_t(2); });
    ASSERT_EQ(SegmentationOf(model).GetToothContourOfIndex(tooth)->GetPoints().size(), std::size_t(2));

    auto* cancel = Tab()->findChild<QPushButton*>(QStringLiteral("CancelButton"));
    ASSERT_TRUE(cancel->isVisible() && cancel->isEnabled());
    // Cancel asks first; the user means it. The mode choice comes back; the user puts it off this time.
    m_dialogs.yesQueue << true;
    m_dialogs.defaultNoQuestions.clear();
    m_modeButton = "CancelButton";
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(m_dialogs.defaultNoQuestions.size(), 1);
    EXPECT_EQ(m_modeDialogs, 2) << "the mode choice comes back after Cancel";
    EXPECT_EQ(SegmentationOf(model).GetContourStep(), 0);
    EXPECT_FALSE(PickingOf(model).IsCurrentToolAvailable()) << "no pick hint once the run has ended";
    EXPECT_FALSE(Tab()->findChild<QLabel*>(QStringLiteral("StepListLabel1"))->isVisible()) << "the step list has ended";
    EXPECT_EQ(SegmentationOf(model).GetToothContourOfIndex(tooth), nullptr);
    for (const auto& [upper, lower] : ShownJaws()) {
        EXPECT_TRUE(upper);
        EXPECT_TRUE(lower);
    }
    EXPECT_FALSE(cancel->isVisible());
}

// Manual segmentation of imported jaws, which the program's colour cycle gave two alike colours and
// the user two apart: the set-up copy the steps work on is the model the views show, every step
// shows the jaw it asks for, right clicks around two upper crowns and one lower crown place their
// points with the step's hint, and Next traces their contours.
TEST_F(MainWindowSegmentationTabTest, ManualSegmentationOfImportedJawsShowsTheJawAskedForAndTakesItsPoints)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    // The program's own message boxes: read and closed as the user does.
    QStringList boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->windowTitle() + QStringLiteral(" / ") + box->text();
            box->accept();
        }
    });
    closer.start(50);
    CycleToAlikeColours();
    ImportCrownedJaws();
    TellJawsApart();
    Press("Setup");
    ASSERT_EQ(m_modeDialogs, 1);
    Zelk::Geometry::Geometry& model = Model();
    ASSERT_TRUE(RecordsOf(model).IsSetupCopy()) << "the views show the model the steps work on";
    ASSERT_EQ(ActiveView()->GetGeometry(), &model);
    EXPECT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    // The jaws the views draw: by their state and by the colours on the screen.
    ExpectOnlyJawDrawn(true);
    EXPECT_TRUE(PickingOf(model).IsCurrentToolAvailable()) << "the view shows the pick hint";
    // The points show where they were picked: around the crown the display changes.
    const auto crownOnScreen = [this](int fdi) {
        QWidget* view = ActiveView();
        const QPoint centre = OnView(CrownedJaw::CrownTop(true, fdi, m_cast));
        const QPoint at = view->mapTo(view->window(), centre - QPoint(40, 40));
        return view->window()->windowHandle()->screen()->grabWindow(view->window()->winId(), at.x(), at.y(), 80, 80).toImage();
    };
    const auto changedPixels = [](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return n;
    };
    for (int fdi : { 11, 16 }) {
        ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
        const QImage before = crownOnScreen(fdi);
        ASSERT_NO_FATAL_FAILURE(PickAroundCrown(true, fdi));
        ZelkTest::WaitForEffect([&] { return changedPixels(before, crownOnScreen(fdi)) > 40; });
        EXPECT_GT(changedPixels(before, crownOnScreen(fdi)), 40) << fdi << ": the picked points are drawn";
    }
    ClickNext();
    EXPECT_EQ(StepText(), QStringLiteral("Step 2: Select points on lower teeth"));
    ExpectOnlyJawDrawn(false);
    EXPECT_TRUE(PickingOf(model).IsCurrentToolAvailable());
    ASSERT_NO_FATAL_FAILURE(ChooseTooth(41));
    ASSERT_NO_FATAL_FAILURE(PickAroundCrown(false, 41));
    ClickNext();
    EXPECT_EQ(StepText(), QStringLiteral("Step 3: Check contours on upper teeth"));
    ExpectOnlyJawDrawn(true);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    for (int fdi : { 11, 16, 41 }) {
        const Zelk::Contours::ToothContour* contour = SegmentationOf(model).GetToothContourOfIndex(GeneratedToothIndex(fdi));
        ASSERT_NE(contour, nullptr) << fdi;
        EXPECT_TRUE(contour->IsFinished()) << fdi;
        EXPECT_GT(contour->GetPoints().size(), 8u) << fdi << ": the traced contour runs between the picks";
    }
}

// Manual segmentation of imported jaws to its end: from the points round two upper crowns and one
// lower crown the user checks the contours and the cones of each jaw; the clipping cuts the three
// crowns out of their jaws, and "Finish" ends the steps on the set-up page, the objects tab listing
// the three teeth beside the two cut jaws.
TEST_F(MainWindowSegmentationTabTest, ManualSegmentationOfImportedJawsEndsInSeparateTeeth)
{
    BoxReader boxes;
    ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(boxes.texts));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    Zelk::Geometry::Geometry& model = Model();
    std::vector<int> teeth;
    for (const auto& [type, faces] : ObjectFaces())
        if (Zelk::Geometry::GeometryObjectTypes::IsToothType(type)) {
            teeth.push_back(type / 256 % 256);
            EXPECT_GT(faces, 500u) << type;
        }
    EXPECT_EQ(teeth, (std::vector<int> { 11, 16, 41 })) << "each crown picked round is an object of its own";
    EXPECT_EQ(ItemsOf(model).GetGeometryObjectOfType(0), nullptr) << "the upper jaw is cut";
    EXPECT_EQ(ItemsOf(model).GetGeometryObjectOfType(0x10000), nullptr) << "the lower jaw is cut";
    ASSERT_EQ(NextButton()->text(), QStringLiteral("Finish"));
    ClickNext();
    ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
    EXPECT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible()) << "the set-up page follows";
    EXPECT_FALSE(Tab()->findChild<QLabel*>(QStringLiteral("StepLabel"))->isVisible()) << "the steps have ended";
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();

    Press("Object 3D");
    QWidget* objects = m_window->GetTab(MainWindow::Objects3DTab);
    ZelkTest::WaitForEffect([&] { return objects->isVisible(); });
    ASSERT_TRUE(objects->isVisible()) << "the objects tab is shown";
    QStringList rows;
    for (auto* list : objects->findChildren<QListWidget*>())
        for (int r = 0; r < list->count(); ++r)
            rows << list->item(r)->text();
    const auto lists = objects->findChildren<QListWidget*>();
    ASSERT_EQ(lists.size(), 2);
    const auto toothRows = [](const QListWidget* list) {
        QStringList rows;
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text().startsWith(QLatin1String("Tooth: ")))
                rows << list->item(r)->text();
        return rows;
    };
    EXPECT_EQ(toothRows(lists[0]), QStringList({ QStringLiteral("Tooth: 11"), QStringLiteral("Tooth: 16") }));
    EXPECT_EQ(toothRows(lists[1]), QStringList({ QStringLiteral("Tooth: 41") }));
    // What is left of each jaw is its gingiva, under the jaw's name.
    EXPECT_FALSE(lists[0]->findItems(QStringLiteral("upper"), Qt::MatchExactly).isEmpty());
    EXPECT_FALSE(lists[1]->findItems(QStringLiteral("lower"), Qt::MatchExactly).isEmpty());
    ASSERT_NE(ItemsOf(model).GetGeometryObjectOfType(0x700), nullptr);
    EXPECT_EQ(ItemsOf(model).GetGeometryObjectOfType(0x700)->GetDisplayName(), L"upper");
}

// Cancel in the last step, after the clipping: the case is as it was before the run, both jaws
// whole with no tooth objects and no contours, and the steps are back at their start.
TEST_F(MainWindowSegmentationTabTest, CancelAfterTheClippingGivesBackTheWholeJaws)
{
    BoxReader boxes;
    std::vector<std::pair<int, unsigned>> before;
    ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(boxes.texts, &before));
    ASSERT_EQ(before, (std::vector<std::pair<int, unsigned>> { { 0, 32682u }, { 0x10000, 32682u } }));
    ASSERT_NE(ObjectFaces(), before);
    Zelk::Geometry::Geometry& model = Model();
    auto* cancel = Tab()->findChild<QPushButton*>(QStringLiteral("CancelButton"));
    ASSERT_TRUE(cancel->isVisible() && cancel->isEnabled());
    // Cancel asks first; the user means it.
    m_dialogs.yesQueue << true;
    m_dialogs.defaultNoQuestions.clear();
    m_modeButton = "CancelButton";
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(m_dialogs.defaultNoQuestions.size(), 1);
    EXPECT_EQ(m_modeDialogs, 2) << "the mode choice comes back after Cancel";
    ZelkTest::WaitForEffect([&] { return SegmentationOf(model).GetContourStep() == 0; });
    EXPECT_EQ(SegmentationOf(model).GetContourStep(), 0);
    EXPECT_EQ(ObjectFaces(), before) << "both jaws whole, no tooth objects";
    for (int tooth = 0; tooth < 32; ++tooth)
        EXPECT_EQ(SegmentationOf(model).GetToothContourOfIndex(tooth), nullptr) << tooth;
    EXPECT_FALSE(cancel->isVisible());
    for (const auto& [upper, lower] : ShownJaws()) {
        EXPECT_TRUE(upper);
        EXPECT_TRUE(lower);
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}

// The manual road on two scanned jaws in the bite whose crowns touch their neighbours, as a new
// user takes it: "Manual", every crown of both jaws clicked round its foot from the occlusal view
// (12 clicks, 0.3 mm past the foot), Next through the checks of the contours and the cones: all 28
// teeth come out at the first try, no contour named, and Finish leads to the set-up page. Then the
// cut teeth's widths along the arch are measured and printed beside the crowns' own.
TEST_F(MainWindowSegmentationTabTest, ScannedJawsInTheBiteSegmentAtTheFirstFinishAndReachTheSetupPage)
{
    BoxReader boxes;
    // The handbook's set-up page step by step in its words: the segmentation, then the set-up move.
    HandbookPages::Road road(QStringLiteral("en"), QStringLiteral("tab-setup.html"));
    EXPECT_EQ(road.Take("Setup"), QStringLiteral("Setup"));
    ASSERT_NO_FATAL_FAILURE(StartManualRunOnScannedJaws());
    EXPECT_EQ(HandbookPages::Displayed(m_modeButtonText), road.Take("Manual segmentation"));
    KeepShot(QStringLiteral("scanned-step1"));
    for (const bool upper : { true, false }) {
        for (int fdi : ScannedJaws::ArchOrder(upper)) {
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
            ASSERT_NO_FATAL_FAILURE(PickAroundScannedCrown(upper, fdi, 12, 0.3));
        }
        KeepShot(upper ? QStringLiteral("scanned-step1-picked") : QStringLiteral("scanned-step2-picked"));
        EXPECT_EQ(HandbookPages::Displayed(NextButton()->text()), road.Take("Next"));
        ASSERT_NO_FATAL_FAILURE(ClickNext());
        if (upper) {
            ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String("Step 2: Select points on lower teeth"); });
            ASSERT_EQ(StepText(), QStringLiteral("Step 2: Select points on lower teeth"));
        }
    }
    const struct {
        const char* text;
        const char* shot;
    } steps[] = { { "Step 3: Check contours on upper teeth", "scanned-step3" },
        { "Step 4: Check contours on lower teeth", "scanned-step4" }, { "Step 5: Check cones on upper teeth", "scanned-step5" },
        { "Step 6: Check cones on lower teeth", "scanned-step6" }, { "Step 7: Finalize", "scanned-step7" } };
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        // The page's Next after each jaw's contours, then after each jaw's cones.
        if (k == 1 || k == 3) {
            EXPECT_EQ(HandbookPages::Displayed(NextButton()->text()), road.Take("Next"));
        }
        if (k > 0) {
            ASSERT_NO_FATAL_FAILURE(ClickNext());
        }
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(steps[k].text); });
        ASSERT_EQ(StepText(), QLatin1String(steps[k].text)) << boxes.texts.join('\n').toStdString();
        KeepShot(QLatin1String(steps[k].shot));
    }
    const std::vector<int> teeth = CutTeeth();
    std::vector<int> all = ScannedJaws::ArchOrder(true);
    for (int fdi : ScannedJaws::ArchOrder(false))
        all.push_back(fdi);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(teeth, all) << "every crown clicked round is a tooth of its own";

    ASSERT_EQ(NextButton()->text(), road.Take("Finish"));
    ClickNext();
    ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
    EXPECT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible()) << "the set-up page follows";
    KeepShot(QStringLiteral("scanned-setup"));

    // Each tooth's width along the arch, over its crown: its points more than 1.5 mm above the gum's
    // ridge, where neither the smoothed band along the cut nor the cone below reaches.
    std::printf("tooth  width cut  width of the crown's foot (mm)\n");
    for (int fdi : all) {
        const bool upper = fdi / 10 <= 2;
        const auto* tooth = ItemsOf(Model()).GetGeometryObjectOfType((upper ? 0 : 0x10000) + fdi * 256);
        ASSERT_NE(tooth, nullptr) << fdi;
        const ScannedJaws::Crown* crown = ScannedJaws::FindCrown(upper, fdi);
        double low = 1e9, high = -1e9;
        for (unsigned v = 0; v < tooth->GetVertexCount(); ++v) {
            const Zelk::Math::Point& p = tooth->GetVertices()[v].position;
            const double height = upper ? ScannedJaws::kUpperGum - p.z : p.z;
            if (height < ScannedJaws::kLand + ScannedJaws::kGumRidge + 1.5)
                continue;
            double s = 0.0, r = 0.0;
            ScannedJaws::ToArch(upper, p.x, p.y, s, r);
            low = std::min(low, s);
            high = std::max(high, s);
        }
        std::printf("%5d  %9.2f  %9.2f\n", fdi, high - low, crown->width);
        EXPECT_NEAR(high - low, crown->width, 1.0) << fdi;
    }
    // A tooth closed although one of its crown steps failed may be named for a look; no crown is
    // named for its contour: where two crowns meet they part in the valley between them, and
    // neither holds a patch past the other's clicks.
    for (const QString& box : boxes.texts)
        for (const QString& line : box.split(QLatin1Char('\n')))
            EXPECT_FALSE(line.contains(QLatin1String("the contour"))) << line.toStdString();
    std::printf("%s\n", qPrintable(boxes.texts.join('\n')));

    // The set-up: 11 moved and 13 turned in the objects tab's panel, then the aligners staged.
    float canineTravel = 0.0f;
    ASSERT_NO_FATAL_FAILURE(MoveTeethByTheSetupPage(road, all.size(), QStringLiteral("scanned"), canineTravel));
    QWidget* aligners = nullptr;
    QStringList upperRows, lowerRows;
    ASSERT_NO_FATAL_FAILURE(StageAlignersByTheSetupPage(road, nullptr, QStringLiteral("scanned"), aligners, upperRows, lowerRows));
    EXPECT_TRUE(road.Finished());
}
