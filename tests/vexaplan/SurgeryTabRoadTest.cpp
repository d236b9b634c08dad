// The surgery tab as the program reaches it: a study opened from the File menu, the tab brought to
// the front from the tab selector's "Surgery" button, its start button opening the cutting polygon.
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "zelk/components/SurgeryTabWidget.h"
#include "zelk/geometry/Geometry.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using Vexa::MainWindow;

namespace {

class SurgeryTabRoadTest : public MainWindowFixture { };

TEST_F(SurgeryTabRoadTest, TheTabButtonShowsTheTabOfTheOpenStudy)
{
    Settings::Instance().SetDefaults();
    OpenWindow(1100, 900);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    QAction* surgery = nullptr;
    for (QAction* action : m_window->GetTabSelector()->actions())
        if (action->text() == QStringLiteral("Surgery"))
            surgery = action;
    ASSERT_NE(surgery, nullptr);
    auto* button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(surgery));
    ASSERT_NE(button, nullptr);
    auto* tab = dynamic_cast<Zelk::Components::SurgeryTabWidget*>(m_window->GetTab(MainWindow::SurgeryTab));
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->isEnabled()) << "no study yet";

    const QString path = m_dir.FilePath(QStringLiteral("surgery.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube()));
    m_dialogs.nextFile = path;
    Trigger(MainWindow::Action::OpenStudy);
    ASSERT_NE(m_window->GetStudy(), nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(tab->isEnabled());
    ASSERT_TRUE(tab->GetStartButton()->isEnabled());
    EXPECT_FALSE(tab->GetCancelButton()->isEnabled());
    QTest::mouseClick(tab->GetStartButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(Model().IsCuttingPolygonTool());
    // The main window's refresh brings the tab into its picking state.
    EXPECT_FALSE(tab->GetStartButton()->isEnabled());
    EXPECT_TRUE(tab->GetCancelButton()->isEnabled());
}

} // namespace
