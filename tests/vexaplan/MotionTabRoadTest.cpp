// The motion tab as the program reaches it with the motion pack beside the program: a case opened
// from the File menu, a later model with the first molars' appliances, the tab brought to the front
// from its button and filled from the scene.
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/brackets/Motion.h"
#include "zelk/components/ComboBox.h"
#include "zelk/components/MeasurementEdit.h"
#include "zelk/components/MotionTabWidget.h"
#include "zelk/components/ToothChart.h"
#include "zelk/components/ToothEdit.h"
#include "zelk/geometry/SceneModes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using Vexa::MainWindow;
using Zelk::Components::MotionTabWidget;

namespace {

class MotionTabRoadTest : public MainWindowFixture { };

TEST_F(MotionTabRoadTest, TheButtonShowsTheTabFilledFromTheScene)
{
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
    auto motion = std::make_unique<Zelk::Brackets::Motion>(Zelk::Geometry::BracketsOf(model.get()), 5, 0);
    auto& s = motion->GetSettings();
    for (int i = 0; i < 4; ++i)
        s.SetReferencePoint(Zelk::Math::GeometryObjectPoint(i % 2 ? 2.0f : -2.0f, i < 2 ? 2.0f : -2.0f, 1.0f), i);
    s.SetApplianceLibraryNr(4);
    s.SetBracketNr(23);
    s.use = true;
    AppliancesOf(*model).AddToothMotion(5, std::move(motion));
    SceneTest::EditParameters(*model, [&](auto& p) { p.currentMotionTooth = 5; });
    study->AddGeometry(model);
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
    EXPECT_TRUE(DisplayOf(Model()).IsTabShown(Zelk::Geometry::SceneTab::Motion));
    Zelk::Components::ToothChart* chart = tab->GetToothChart();
    // The settings' notation, Palmer: the four molars' pictures, the current one framed.
    for (int i = 0; i < 32; ++i) {
        EXPECT_FALSE(chart->GetNumberEdit(i)->isVisible()) << i;
        EXPECT_EQ(chart->GetPictureEdit(i)->isVisible(), Zelk::Brackets::Motion::IsFirstMolarIndex(i)) << i;
    }
    EXPECT_TRUE(chart->GetPictureEdit(5)->IsSelected());
    EXPECT_TRUE(chart->GetPictureEdit(5)->isEnabled());
    EXPECT_FALSE(chart->GetPictureEdit(13)->isEnabled()) << "no appliance on 26";
    EXPECT_EQ(chart->GetCurrentToothLabel()->text(), "Tooth 16");
    EXPECT_EQ(tab->GetSetCombo()->currentText(), "MotionBar /2023");
    EXPECT_TRUE(tab->GetSetCombo()->isEnabled());
    EXPECT_EQ(tab->GetTypeCombo()->currentData().toInt(), 23);
    EXPECT_TRUE(tab->GetUseCheck()->isChecked());
}

} // namespace
