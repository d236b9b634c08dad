// The wafer tab as the program reaches it: a study opened from the File menu, the tab brought to
// the front from the tab selector's "Wafer" button, its Show button laying the wafer between the jaws.
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "geometry/SceneFixtures.h"
#include "zelk/components/DoubleSpinBox.h"
#include "zelk/components/WaferTabWidget.h"
#include "zelk/geometry/Geometry.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using Vexa::MainWindow;

namespace {

class WaferTabRoadTest : public MainWindowFixture { };

TEST_F(WaferTabRoadTest, TheTabButtonShowsTheTabOfTheOpenStudy)
{
    Settings::Instance().SetDefaults();
    OpenWindow(1100, 900);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    QAction* wafer = nullptr;
    for (QAction* action : m_window->GetTabSelector()->actions())
        if (action->text() == QStringLiteral("Wafer"))
            wafer = action;
    ASSERT_NE(wafer, nullptr);
    auto* button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(wafer));
    ASSERT_NE(button, nullptr);
    auto* tab = dynamic_cast<Zelk::Components::WaferTabWidget*>(m_window->GetTab(MainWindow::WaferTab));
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->isEnabled()) << "no study yet";

    const QString path = m_dir.FilePath(QStringLiteral("wafer.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube()));
    m_dialogs.nextFile = path;
    Trigger(MainWindow::Action::OpenStudy);
    ASSERT_NE(m_window->GetStudy(), nullptr);
    // The study's model is the upper jaw; a lower one below it gives the wafer its second side.
    SceneFixtures::FillCube(*SceneFixtures::AddObject(Model(), 0x10000), 1.0f, SceneFixtures::Point(0, 0, -20));
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(tab->isEnabled());
    EXPECT_EQ(tab->GetMaxillaHeightBox()->value(), 4.0);
    ASSERT_TRUE(tab->GetShowButton()->isEnabled());
    EXPECT_FALSE(tab->GetCreateButton()->isEnabled());
    QTest::mouseClick(tab->GetShowButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Model().GetParameters().planePoints.size(), 7u);
    // The main window's refresh brings the tab into its wafer state.
    EXPECT_FALSE(tab->GetShowButton()->isEnabled());
    EXPECT_TRUE(tab->GetCancelButton()->isEnabled());
    EXPECT_TRUE(tab->GetMaxillaHeightBox()->isEnabled());
}

} // namespace
