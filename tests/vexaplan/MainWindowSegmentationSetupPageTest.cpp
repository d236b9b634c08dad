// The set-up page after the segmentation: the model's and the set-up copy's names beside the set-up
// slider, which closing the case takes away, the set-up picture in a parallel projection and where it
// was moved, the superimposition of a second model from the menu, and the aligners tab of a staged
// case.
#include "MainWindowSegmentationTabFixture.h"

#include "geometry/SceneFixtures.h"
#include "support/ScannedJaws.h"
#include "support/SceneParameters.h"
#include "support/StlFiles.h"
#include "zelk/applicationsettings/RunTimeFlags.h"
#include "zelk/components/views/ShownModelName.h"
#include "zelk/geometry/AlignerStaging.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/studies/Study.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QScrollArea>
#include <QSlider>
#include <QToolBox>
#include <QtTest/QTest>

#include <cmath>

namespace {

using Vexa::MainWindow;

} // namespace

// While the segmentation's set-up slider stands at the view's bottom, the model's name (red,
// "SETUP" here) is seen whole beside it: it stood where the slider hid its upper half.
TEST_F(MainWindowSegmentationTabTest, TheModelsNameIsSeenWholeBesideTheSetupSlider)
{
    Zelk::Components::GLWidget* view = nullptr;
    QWidget* slider = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartManualRunWithSetupSlider(view, slider));
    ASSERT_EQ(Zelk::Components::ShownModelName(Model()), QStringLiteral("SETUP"));
    const QRect bar = slider->geometry();
    const int line = QFontMetrics(view->font()).height();
    // The name's red strokes over the slider's width, from two lines above it to the view's bottom.
    struct Strokes {
        int top = -1, bottom = -1, pixels = 0;
        bool atTheEdge = false; // in a row touching the slider's top or bottom edge
    };
    const auto strokes = [&] {
        const QImage image = OnScreen(view);
        Strokes found;
        for (int y = std::max(0, bar.top() - 2 * line); y < image.height(); ++y)
            for (int x = bar.left(); x <= bar.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                if (bar.contains(x, y) || !(p.red() > 150 && p.green() < 90 && p.blue() < 90))
                    continue;
                found.top = found.top < 0 ? y : found.top;
                found.bottom = y;
                ++found.pixels;
                found.atTheEdge = found.atTheEdge || y == bar.top() - 1 || y == bar.bottom() + 1;
            }
        return found;
    };
    ZelkTest::WaitForEffect([&] { return strokes().pixels > 20; });
    const Strokes name = strokes();
    KeepShot(QStringLiteral("model-name-and-slider"));
    ASSERT_GT(name.pixels, 20) << "the name is drawn over the slider's width";
    EXPECT_FALSE(name.atTheEdge) << "the name runs under the slider's edge";
    EXPECT_FALSE(name.top < bar.top() && name.bottom > bar.bottom()) << "the name on both sides of the slider";
    EXPECT_GE(name.bottom - name.top + 1, QFontMetrics(view->font()).capHeight() - 1)
        << "its capitals seen whole, rows " << name.top << " to " << name.bottom;
    EXPECT_LT(name.bottom, view->height()) << "inside the view";
}

// Closing the case takes the set-up slider away with it: the empty view showed it on, with nothing
// to move.
TEST_F(MainWindowSegmentationTabTest, ClosingTheCaseTakesTheSetupSliderAway)
{
    Zelk::Components::GLWidget* view = nullptr;
    QWidget* slider = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartManualRunWithSetupSlider(view, slider));
    const QRect bar = slider->geometry();
    // The slider's light grey groove where it stood.
    const auto grooveOnScreen = [&] {
        const QImage image = OnScreen(view);
        int n = 0;
        for (int y = bar.top(); y <= bar.bottom(); ++y)
            for (int x = bar.left(); x <= bar.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                n += std::abs(p.red() - 0xbb) < 12 && std::abs(p.green() - 0xbb) < 12 && std::abs(p.blue() - 0xbb) < 12 ? 1 : 0;
            }
        return n;
    };
    ZelkTest::WaitForEffect([&] { return grooveOnScreen() > 100; });
    ASSERT_GT(grooveOnScreen(), 100) << "the slider is seen";
    m_dialogs.nextSaveFile = m_dir.FilePath(QStringLiteral("closed.vexa"));
    Trigger(MainWindow::Action::SaveStudyAs);
    Trigger(MainWindow::Action::CloseStudy);
    ASSERT_EQ(m_window->GetStudy(), nullptr);
    ASSERT_EQ(ActiveView(), view);
    ZelkTest::WaitForEffect([&] { return !slider->isVisible() && grooveOnScreen() == 0; });
    EXPECT_FALSE(slider->isVisible());
    EXPECT_EQ(grooveOnScreen(), 0) << "pixels of the slider's groove left in the empty view";
}

// The set-up copy's name ("SETUP") is drawn in red at the foot of each view, where the set-up
// slider stands: it stands whole above the slider, whatever size the window has, in one view as in
// each of six.
TEST_F(MainWindowSegmentationTabTest, TheSetupCopysNameStandsAboveTheSetupSliderAtEveryWindowSize)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    ImportCrownedJaws();
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    // From the lowest the window takes to the screen's whole width.
    ExpectSetupNameAboveTheSlider({ { 900, 700 }, { 900, 760 }, { 900, 1000 }, { 1024, 768 }, { 1280, 1000 } });
}

TEST_F(MainWindowSegmentationTabTest, ASetupPictureIsShownInAParallelProjectionWhileTheTabIsOpen)
{
    OpenCase("picture.vexa");
    SegmentationOf(Model()).SetModelState(5, nullptr);
    auto* picture = new Zelk::Images::InternalImage(-1);
    ASSERT_TRUE(picture->Allocate(16, L"Smile", L""));
    RecordsOf(Model()).AddInternalImage(picture, nullptr, false);
    SceneTest::EditParameters(Model(), [](auto& p) { p.setupPictureIndex = 0; });
    m_window->GetStudy()->ComponentsChanged();
    ASSERT_TRUE(m_window->IsPerspectiveView());
    Press("Setup");
    auto* pictures = Tab()->findChild<QComboBox*>(QStringLiteral("SetupPictureComboBox"));
    ASSERT_EQ(pictures->currentText(), QStringLiteral("Smile"));
    EXPECT_FALSE(m_window->IsPerspectiveView());
    Press("Measurement");
    EXPECT_TRUE(m_window->IsPerspectiveView());

    // With "None" chosen the projection stays as the user set it.
    SceneTest::EditParameters(Model(), [](auto& p) { p.setupPictureIndex = -1; });
    m_window->GetStudy()->ComponentsChanged();
    Press("Setup");
    EXPECT_TRUE(m_window->IsPerspectiveView());
}

// The set-up picture's place is kept by the study: a move with its arrow buttons brings the save
// question when the window closes, and the saved study opens with the picture where it was left.
TEST_F(MainWindowSegmentationTabTest, ASetupPictureMovedWithItsButtonsIsAskedAboutSavedAndOpensWhereItWas)
{
    ASSERT_TRUE(ShowWindow());
    OpenCase("moved picture.vexa");
    const QString path = m_dir.FilePath(QStringLiteral("moved picture.vexa"));
    SegmentationOf(Model()).SetModelState(5, nullptr);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::gray);
    auto* picture = new Zelk::Images::InternalImage(-1);
    ASSERT_TRUE(picture->LoadFromImage(image, L"Smile", L"", false, false));
    picture->SetCalibrated(true);
    RecordsOf(Model()).AddInternalImage(picture, nullptr, false);
    SceneTest::EditParameters(Model(), [](auto& p) { p.setupPictureIndex = 0; });
    // The case as the user last saved it: the picture chosen, nothing changed since.
    m_window->GetStudy()->Modified();
    m_window->GetStudy()->ComponentsChanged();
    Trigger(MainWindow::Action::SaveStudy);
    History().Clear();
    ASSERT_FALSE(m_window->GetStudy()->IsModified());

    Press("Setup");
    auto* up = Tab()->findChild<QPushButton*>(QStringLiteral("SetupPictureUpButton"));
    auto* right = Tab()->findChild<QPushButton*>(QStringLiteral("SetupPictureRightButton"));
    ASSERT_NE(up, nullptr);
    ASSERT_NE(right, nullptr);
    auto* toolBox = Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"));
    for (int page = 0; page < toolBox->count(); ++page)
        if (toolBox->widget(page)->isAncestorOf(up))
            toolBox->setCurrentIndex(page);
    ZelkTest::WaitForEffect([&] { return up->isVisible(); });
    ASSERT_TRUE(up->isVisible() && up->isEnabled());
    const float height = ParametersOf(Model()).GetParameters().setupPicturePosition[2];
    const float side = ParametersOf(Model()).GetParameters().setupPicturePosition[1];
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(right, Qt::LeftButton);
    EXPECT_FLOAT_EQ(ParametersOf(Model()).GetParameters().setupPicturePosition[2], height + 2.0f);
    EXPECT_FLOAT_EQ(ParametersOf(Model()).GetParameters().setupPicturePosition[1], side + 1.0f);
    EXPECT_TRUE(m_window->GetStudy()->IsModified()) << "the move is an edit the study keeps";

    // Closing asks; the user saves.
    m_dialogs.questions.clear();
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::Yes;
    EXPECT_TRUE(m_window->close());
    EXPECT_EQ(m_dialogs.questions, QStringList({ "Modified model file / Do you want to save model file ?" }));
    EXPECT_EQ(m_window->GetStudy(), nullptr);

    OpenWindow();
    ASSERT_TRUE(ShowWindow());
    m_window->OpenStudyFile(path.toStdWString());
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_NE(m_window->GetStudy(), nullptr);
    EXPECT_FALSE(m_window->GetStudy()->IsModified());
    EXPECT_EQ(ParametersOf(Model()).GetParameters().setupPictureIndex, 0);
    EXPECT_FLOAT_EQ(ParametersOf(Model()).GetParameters().setupPicturePosition[2], height + 2.0f);
    EXPECT_FLOAT_EQ(ParametersOf(Model()).GetParameters().setupPicturePosition[1], side + 1.0f);
    Press("Setup");
    auto* pictures = Tab()->findChild<QComboBox*>(QStringLiteral("SetupPictureComboBox"));
    EXPECT_EQ(pictures->currentText(), QStringLiteral("Smile"));
}

TEST_F(MainWindowSegmentationTabTest, SetupSuperimpositionFromTheMenuLaysTheSecondModelOverAndOffTakesItAway)
{
    using Zelk::ApplicationSettings::RunTimeFlags;
    ASSERT_TRUE(ShowWindow());
    OpenCase("two models.vexa");
    Zelk::Studies::Study& study = *m_window->GetStudy();
    // The current model is segmented; the second one has both jaws.
    SceneFixtures::AddBracketMeasuredTooth(Model(), 3);
    auto second = Zelk::Geometry::MakeSharedScene(&study);
    SceneFixtures::FillCube(*SceneFixtures::AddObject(*second, 0x100), 5.0f, SceneFixtures::Point(0, 0, 10));
    SceneFixtures::FillCube(*SceneFixtures::AddObject(*second, 0x10100), 5.0f, SceneFixtures::Point(0, 0, -10));
    study.AddGeometry(second);
    const QString letter(QChar('A' + static_cast<int>(study.GetGeometryCount()) - 1));
    m_window->RebuildModelsMenu();
    study.ComponentsChanged();
    // The switch is the process's; the next test finds it as it was.
    const struct Restore {
        bool on = RunTimeFlags::GetSetupSuperimposition();
        ~Restore() { RunTimeFlags::SetSetupSuperimposition(on); }
    } restore;
    ASSERT_FALSE(restore.on);
    Trigger(MainWindow::Action::SetupSuperimposition);
    ASSERT_TRUE(RunTimeFlags::GetSetupSuperimposition());

    Press("Setup");
    auto* toolBox = Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"));
    const int page = toolBox->indexOf(Tab()->findChild<QScrollArea*>(QStringLiteral("SuperimpositionScrollArea")));
    ASSERT_GE(page, 0);
    EXPECT_EQ(toolBox->itemText(page), QStringLiteral("Setup superimposition"));
    toolBox->setCurrentIndex(page);
    auto* box = Tab()->findChild<QGroupBox*>(QStringLiteral("SuperimposeModelGroupBox"));
    ASSERT_TRUE(box->isVisible() && box->isEnabled());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(Tab()->findChild<QComboBox*>(QStringLiteral("SuperimpositionModelComboBox"))->currentText(), letter);
    ASSERT_NE(ItemsOf(Model()).GetGeometryObjectOfType(0x20201), nullptr);
    ASSERT_NE(ItemsOf(Model()).GetGeometryObjectOfType(0x20301), nullptr);
    EXPECT_TRUE(ItemsOf(Model()).IsSetupSuperimpositionEnabled());

    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(ItemsOf(Model()).GetGeometryObjectOfType(0x20201), nullptr);
    EXPECT_EQ(ItemsOf(Model()).GetGeometryObjectOfType(0x20301), nullptr);
    EXPECT_FALSE(ItemsOf(Model()).IsSetupSuperimpositionEnabled());

    // The menu entry again takes the page away.
    Trigger(MainWindow::Action::SetupSuperimposition);
    EXPECT_EQ(toolBox->indexOf(Tab()->findChild<QScrollArea*>(QStringLiteral("SuperimpositionScrollArea"))), -1);
}

TEST_F(MainWindowSegmentationTabTest, AStagedCaseShowsTheAlignersTabWhichARestagingAndClosingEmpty)
{
    ASSERT_TRUE(ShowWindow());
    OpenCase("aligners.vexa");
    // An upper tooth moved 1 mm and a lower one 0.5 mm in the set-up.
    Zelk::Geometry::GeometryObject* upper = SceneFixtures::AddBracketMeasuredTooth(Model(), 3);
    Zelk::Geometry::GeometryObject* lower = SceneFixtures::AddBracketMeasuredTooth(Model(), 20);
    NamedMatricesOf(&Model())->InitializeNamedMatrices(nullptr);
    for (const auto& [tooth, by] : { std::pair { upper, 1.0f }, std::pair { lower, 0.5f } }) {
        Zelk::Math::Matrix moved;
        moved.Translate(by, 0.0f, 0.0f);
        tooth->SetMatrix(moved);
    }
    QAction* button = Selector("Aligners");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    // A case that comes staged, with the step layouts the aligners tab stored.
    Zelk::History::HistorySet staging;
    Zelk::Geometry::StageAligners(Model(), {}, &staging);
    ParametersOf(Model()).SetAlignerIndexPairs({ { 0, 0 }, { 1, 1 } });
    m_window->GetStudy()->ComponentsChanged();
    ASSERT_TRUE(button->isVisible());
    Press("Aligners");
    QWidget* aligners = m_window->GetTab(MainWindow::AlignersTab);
    ASSERT_TRUE(aligners->isVisible());
    auto* upperList = aligners->findChild<QListWidget*>(QStringLiteral("AlignerList"));
    auto* lowerList = aligners->findChild<QListWidget*>(QStringLiteral("LowerAlignerList"));
    EXPECT_EQ(upperList->count(), 5);
    EXPECT_EQ(lowerList->count(), 3);
    EXPECT_TRUE(ObjectSceneOf(&Model())->IsStageMode());
    // The window is there to accept for.
    EXPECT_TRUE(aligners->findChild<QPushButton*>(QStringLiteral("AcceptButton"))->isVisible());
    // Staging again (the set-up page says so first) leaves no rows and no step layouts behind.
    emit Tab()->claerAligners();
    EXPECT_EQ(upperList->count(), 0);
    EXPECT_TRUE(ParametersOf(Model()).GetParameters().alignerIndexPairs.empty());
    m_window->GetStudy()->ComponentsChanged();
    EXPECT_EQ(upperList->count(), 5);

    Trigger(MainWindow::Action::CloseStudy);
    EXPECT_EQ(upperList->count(), 0);
    EXPECT_EQ(lowerList->count(), 0);
    EXPECT_FALSE(aligners->findChild<QSlider*>(QStringLiteral("AlignerStepSlider"))->isEnabled());
}
