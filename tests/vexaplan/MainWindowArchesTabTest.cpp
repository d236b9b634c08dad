// The arches and automatic set-up tabs as the program reaches them: through the tab selector of the window.
#include "MainWindowFixture.h"

#include "zelk/arches/Arch.h"
#include "zelk/components/tabs/arches/ArchesTabWidget.h"
#include "zelk/components/tabs/autosetup/AutoSetupTabWidget.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/studies/StudyTabTools.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Each test starts with an empty study in a window that is really shown. A child widget of a
// hidden window reports isVisible() as false, so the visibility checks depend on that.
class MainWindowArchesTabTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenWindowWithEmptyStudy();
        ASSERT_TRUE(ShowWindow());
    }
    // Looks the action up by its object name and asks the toolbar for the button it made for it.
    // Returns null when no action has the name or its widget is not a QToolButton, so callers
    // assert on the result before clicking.
    QToolButton* SelectorButton(const char* name) const
    {
        for (QAction* action : m_window->GetTabSelector()->actions())
            if (action->objectName() == QLatin1String(name))
                return qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(action));
        return nullptr;
    }
};

} // namespace

TEST_F(MainWindowArchesTabTest, TheArchesButtonShowsTheTabFilledFromTheScene)
{
    // The page of the arch the scene edits is the one the tab shows.
    const bool upper = ArchesOf(Model()).IsCurrentArchUpper();
    Zelk::Arches::Arch& arch = upper ? *ArchesOf(Model()).GetUpperArch() : *ArchesOf(Model()).GetLowerArch();
    arch.SetPosition(Zelk::Math::Point(6, -25, 3));
    // Emptied after the arch is moved, so that the zero expected at the end counts only what
    // showing the tab adds.
    History().Clear();

    QToolButton* button = SelectorButton("Arches");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    auto* tab = qobject_cast<Zelk::Components::ArchesTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(DisplayOf(Model()).IsToolOn(Zelk::Geometry::SceneTool::ArchHandles));
    const Zelk::Components::ArchesTabWidget::JawPage& page = tab->GetPage(upper);
    EXPECT_TRUE(page.position[0]->isVisible());
    EXPECT_EQ(page.wireForm->count(), int(arch.Shapes.size()));
    // The boxes show the scene point with its axes reordered and two signs turned: box 0 is -x,
    // box 1 is z and box 2 is -y. The point (6, -25, 3) therefore reads -6, 3, 25.
    EXPECT_DOUBLE_EQ(page.position[0]->value(), -6.0);
    EXPECT_DOUBLE_EQ(page.position[1]->value(), 3.0);
    EXPECT_DOUBLE_EQ(page.position[2]->value(), 25.0);
    // Showing the tab records nothing.
    EXPECT_EQ(History().GetUndoCount(), 0);
}

TEST_F(MainWindowArchesTabTest, TheAutoSetupTabShowsItsControlsAndRunsTheCommand)
{
    QAction* selector = nullptr;
    for (QAction* action : m_window->GetTabSelector()->actions())
        if (action->objectName() == QLatin1String("Auto setup"))
            selector = action;
    ASSERT_NE(selector, nullptr);
    // Triggers the action directly, so this test needs no toolbar button, unlike the arches test,
    // which clicks one.
    selector->trigger();
    auto* tab = qobject_cast<Zelk::Components::AutoSetupTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_EQ(DisplayOf(Model()).GetWorkMode(), Zelk::Geometry::WorkMode::AutoSetup);
    ASSERT_TRUE(tab->GetCreateRidgeButton()->isVisible());
    EXPECT_DOUBLE_EQ(tab->GetWalkDistanceBox()->value(), 1.0);

    // The empty case has no jaws: the command says so and leaves the case as it was.
    QTest::mouseClick(tab->GetCreateRidgeButton(), Qt::LeftButton);
    // Comparing the whole list also proves that exactly one warning was given. Each entry holds
    // caption and text joined by " / ".
    EXPECT_EQ(m_dialogs.warnings, QStringList { QStringLiteral("Warning! / The automatic set-up needs both jaws.") });
    EXPECT_EQ(History().GetUndoCount(), 0);
}
