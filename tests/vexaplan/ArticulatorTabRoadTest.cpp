// The articulator tab as the program reaches it: a study opened from the File menu, the tab brought
// to the front from its button, its boxes showing the scene's values.
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabs/articulator/VirtualArticulatorTabWidget.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using Vexa::MainWindow;

namespace {

class ArticulatorTabRoadTest : public MainWindowFixture { };

TEST_F(ArticulatorTabRoadTest, TheTabButtonShowsTheScenesValues)
{
    Settings::Instance().SetDefaults();
    OpenWindow(1100, 900);
    ASSERT_TRUE(ShowWindow());
    const QString path = m_dir.FilePath(QStringLiteral("articulator.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube()));
    m_dialogs.nextFile = path;
    Trigger(MainWindow::Action::OpenStudy);
    ASSERT_NE(m_window->GetStudy(), nullptr);
    ArticulatorOf(Model()).SetRightCondyleEminenceAngle(33.0f);

    QAction* articulator = m_window->findChild<QAction*>(QStringLiteral("Articulator"));
    ASSERT_NE(articulator, nullptr);
    auto* button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(articulator));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();

    auto* tab = dynamic_cast<Zelk::Components::VirtualArticulatorTabWidget*>(m_window->GetTab(MainWindow::ArticulatorTab));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_TRUE(tab->isVisible());
    EXPECT_DOUBLE_EQ(tab->GetRightEminenceSpinBox()->value(), 33.0);
    EXPECT_DOUBLE_EQ(tab->GetLeftEminenceSpinBox()->value(), 40.0);
    // The study's own model never moves: the values are shown, not offered.
    EXPECT_FALSE(tab->GetRightEminenceSpinBox()->isEnabled());
    EXPECT_FALSE(tab->GetShowAnimationButton()->isEnabled());
}

} // namespace
