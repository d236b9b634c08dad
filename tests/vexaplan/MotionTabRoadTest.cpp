// The motion tab as the program reaches it with the motion pack beside the program: a case opened
// from the File menu, a later model with the first molars' appliances, the tab brought to the front
// from its button and filled from the scene.
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/brackets/Motion.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/components/tabs/motion/MotionTabWidget.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/studies/StudyTabTools.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

using Vexa::MainWindow;
using Zelk::Components::MotionTabWidget;

namespace {

// Both tests work the main window with simulated clicks and compare what the motion tab shows with
// the appliance held by the model. The first builds an appliance in code, adds it to the opened
// study as a second model and checks that showing the tab fills chart, combos and check box from
// it. The second applies one from the tab to an imported bite, then saves and reopens the case and
// compares stored and shown values. ShowTab serves the second test before and after the reopening.
class MotionTabRoadTest : public MainWindowFixture {
protected:
    // The tab brought to the front from its button in the tab selector.
    MotionTabWidget* ShowTab()
    {
        // A hidden or disabled button gives null without a click, so the caller's ASSERT_NE stops
        // the test there.
        QAction* action = m_window->findChild<QAction*>(QStringLiteral("MotionBar"));
        auto* button = action ? qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(action)) : nullptr;
        if (!button || !button->isVisible() || !button->isEnabled())
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        auto* tab = qobject_cast<MotionTabWidget*>(m_window->GetTab(MainWindow::MotionTab));
        // The page must be on screen as well as of the right type; a click that left another page
        // in front also gives null.
        return tab && tab->isVisible() ? tab : nullptr;
    }
};

TEST_F(MotionTabRoadTest, TheButtonShowsTheTabFilledFromTheScene)
{
    // The picture checks below depend on the notation in the settings, so the defaults are set
    // before the window is opened.
    Settings::Instance().SetDefaults();
    OpenWindow(1100, 1000);
    ASSERT_TRUE(ShowWindow());
    const QString path = m_dir.FilePath(QStringLiteral("motion.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube()));
    m_dialogs.nextFile = path;
    Trigger(MainWindow::Action::OpenStudy);
    Zelk::Studies::Study* study = m_window->GetStudy();
    ASSERT_NE(study, nullptr);
    // A set-up model whose upper right first molar carries an appliance of the pack.
    auto model = Zelk::Geometry::MakeSharedScene(study);
    // Tooth indices count from zero: 5 is the tooth labelled "Tooth 16" further down, and 13 is
    // 26.
    auto motion = std::make_unique<Zelk::Brackets::Motion>(Zelk::Geometry::BracketsOf(model.get()), 5, 0);
    auto& s = motion->GetSettings();
    // The four points are the corners of a 4 by 4 square at z = 1, row by row: (-2, 2), (2, 2),
    // (-2, -2), (2, -2).
    for (int i = 0; i < 4; ++i)
        s.SetReferencePoint(Zelk::Math::GeometryObjectPoint(i % 2 ? 2.0f : -2.0f, i < 2 ? 2.0f : -2.0f, 1.0f), i);
    // These two numbers come back at the end of the test: the set combo must read "MotionBar
    // /2023" and the type combo must carry 23 as its data.
    s.SetApplianceLibraryNr(4);
    s.SetBracketNr(23);
    s.use = true;
    // s refers into the object that motion owns, so the settings are all written before ownership
    // passes to the model.
    AppliancesOf(*model).AddToothMotion(5, std::move(motion));
    SceneTest::EditParameters(*model, [&](auto& p) { p.currentMotionTooth = 5; });
    study->AddGeometry(model);
    // The model from the file keeps index 0 and the added one is 1. It has to be current before
    // the tab is shown, because the checks below expect the tab to describe it.
    study->SetCurrentGeometryIndex(1);
    study->ComponentsChanged();

    QAction* action = m_window->findChild<QAction*>(QStringLiteral("MotionBar"));
    ASSERT_NE(action, nullptr);
    auto* button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(action));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();

    auto* tab = qobject_cast<MotionTabWidget*>(m_window->GetTab(MainWindow::MotionTab));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join('\n').toStdString();
    EXPECT_EQ(DisplayOf(Model()).GetWorkMode(), Zelk::Geometry::WorkMode::MotionAppliance);
    EXPECT_TRUE(DisplayOf(Model()).IsToolOn(Zelk::Geometry::SceneTool::MotionHandles));
    Zelk::Components::ToothChart* chart = tab->GetToothChart();
    // The settings' notation, Palmer: the four molars' pictures, the current one framed.
    for (int i = 0; i < 32; ++i) {
        // Number edits stay hidden for all 32 teeth; a picture shows just where IsFirstMolarIndex
        // holds, whether or not that molar has an appliance.
        EXPECT_FALSE(chart->GetNumberEdit(i)->isVisible()) << i;
        EXPECT_EQ(chart->GetPictureEdit(i)->isVisible(), Zelk::Brackets::Motion::IsFirstMolarIndex(i)) << i;
    }
    EXPECT_TRUE(chart->GetPictureEdit(5)->IsSelected());
    EXPECT_TRUE(chart->GetPictureEdit(5)->isEnabled());
    // Index 13 passes the visibility check above but is disabled, as the model got an appliance
    // for index 5 alone.
    EXPECT_FALSE(chart->GetPictureEdit(13)->isEnabled()) << "no appliance on 26";
    EXPECT_EQ(chart->GetCurrentToothLabel()->text(), "Tooth 16");
    EXPECT_EQ(tab->GetSetCombo()->currentText(), "MotionBar /2023");
    EXPECT_TRUE(tab->GetSetCombo()->isEnabled());
    EXPECT_EQ(tab->GetTypeCombo()->currentData().toInt(), 23);
    EXPECT_TRUE(tab->GetUseCheck()->isChecked());
}

// The pack's appliance fitted on 16 of the laboratory's bite from the tab, the case saved and
// opened again: before anything fits it anew, the tab shows the same distance to the edge and the
// appliance has its cut, the surface points its handles stand on, where they were.
TEST_F(MotionTabRoadTest, AReopenedCaseShowsTheApplianceAsSaved)
{
    Settings::Instance().SetDefaults();
    OpenWindow(1100, 1000);
    ASSERT_TRUE(ShowWindow());
    const QString lab = m_dir.FilePath(QStringLiteral("bite.qvr"));
    ModelFileFixtures::BiteCase bite;
    // These are tooth numbers, not chart indices: 16 is the tooth clicked below as index 5.
    bite.teeth = { 13, 16 };
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(lab, bite));
    m_dialogs.nextFile = lab;
    m_window->GetLoadZELKFileAction()->trigger();
    // The study may appear only after the trigger has returned, so the test polls for it for up to
    // 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->GetStudy() != nullptr; }, 20000));
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    MotionTabWidget* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab->GetToothChart()->GetPictureEdit(5), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(OpenGroup(tab, tab->GetApplyGroup()));
    tab->GetLibraryCombo()->setFocus();
    // The key press takes the way a user would; the check after it makes sure an entry other than
    // the first is chosen before Apply.
    QTest::keyClick(tab->GetLibraryCombo(), Qt::Key_Down);
    ASSERT_EQ(tab->GetLibraryCombo()->currentIndex(), 1);
    ASSERT_TRUE(tab->GetApplyButton()->isVisible() && tab->GetApplyButton()->isEnabled());
    QTest::mouseClick(tab->GetApplyButton(), Qt::LeftButton);
    QApplication::processEvents();
    // The other molars of the bite were not measured: the box names them.
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    m_dialogs.criticals.clear();
    // The model is remembered by its index, since pointers into the study do not outlast the
    // closing of the case.
    const unsigned model = m_window->GetStudy()->GetCurrentGeometryIndex();
    const Zelk::Brackets::Motion* motion = AppliancesOf(Model()).GetToothMotion(5);
    ASSERT_NE(motion, nullptr);
    ASSERT_TRUE(motion->GetSettings().positioned);
    ASSERT_NO_FATAL_FAILURE(OpenGroup(tab, tab->GetSettingsGroup()));
    const double shown = tab->GetDistanceToEdgeEdit()->value();
    const float distance = motion->GetDistanceToEdge();
    // The edit may round what it shows, hence the tolerance against the exact distance.
    EXPECT_NEAR(shown, distance, 0.1);
    EXPECT_GT(distance, 1.0f);
    // Section, surface points and settings are copied by value here, because motion points into
    // the case that is about to be closed.
    const std::vector<Zelk::Math::Point> section = motion->GetSectionPoints();
    ASSERT_FALSE(section.empty());
    Zelk::Math::Point surface[3];
    std::copy(motion->GetSurfacePoints(), motion->GetSurfacePoints() + 3, surface);
    const Zelk::Brackets::BracketSettings saved = motion->GetSettings();

    ASSERT_TRUE(SaveCloseAndReopen(m_dir.FilePath(QStringLiteral("motion.vexa"))));
    Zelk::Geometry::Geometry* reopened = m_window->GetStudy()->GetGeometry(model);
    ASSERT_NE(reopened, nullptr);
    // The reopened data are compared before ShowTab runs, so nothing the tab does on showing can
    // hide a value that was lost in the file.
    const Zelk::Brackets::Motion* again = AppliancesOf(*reopened).GetToothMotion(5);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->GetSettings().positioned);
    EXPECT_FLOAT_EQ(again->GetDistanceToEdge(), distance);
    EXPECT_EQ(again->GetSectionPoints(), section);
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(again->GetSurfacePoints()[i].Distance(surface[i]), 1e-5f) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(again->GetSettings().afterPositioningPoints[i].position, saved.afterPositioningPoints[i].position) << i;
    EXPECT_EQ(again->GetSettings().angulation, saved.angulation);
    // The model worked on before saving is made current again, so that the tab shows the same
    // appliance as it did then.
    m_window->GetStudy()->SetCurrentGeometryIndex(static_cast<int>(model));
    tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab->GetToothChart()->GetPictureEdit(5), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(OpenGroup(tab, tab->GetSettingsGroup()));
    // Both numbers were read from the same kind of edit with the same rounding, so here they must
    // match exactly.
    EXPECT_EQ(tab->GetDistanceToEdgeEdit()->value(), shown);
}

} // namespace
