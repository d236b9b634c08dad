// The guide tab as the program reaches it: the "Guide" button of the tab selector, a step chosen on
// its page bar, a page's button pressed.
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "zelk/components/tabs/guide/GuideTabWidget.h"
#include "zelk/components/window/MyDockWidget.h"
#include "zelk/geometry/GeometryObject.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using Vexa::MainWindow;
using Zelk::Components::GuideTabWidget;

namespace {

// Adds two lookups to the main window fixture, so the test can name a selector button or a model
// object by its text. The test drives the window with mouse clicks and triggered actions, then
// reads the result back from the widgets and the model.
class GuideTabRoadTest : public MainWindowFixture {
protected:
    // The name is the action's object name, searched through all the window's descendants. Null
    // comes back when no such action exists or the selector has no tool button for it, so check
    // the result before using it.
    QToolButton* SelectorButton(const char* name) const
    {
        auto* action = m_window->findChild<QAction*>(QLatin1String(name));
        return action ? qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(action)) : nullptr;
    }
    // The first geometry object with this display name decides; other kinds of item are skipped.
    // An absent name also returns false, but records a failure first, so
    // EXPECT_FALSE(IsShown(...)) can't succeed on a misspelled name.
    bool IsShown(const wchar_t* name) const
    {
        for (Zelk::Geometry::Moveable* item : ItemsOf(Model()).GetObjects())
            if (auto* object = dynamic_cast<Zelk::Geometry::GeometryObject*>(item))
                if (object->GetDisplayName() == name)
                    return object->IsVisible();
        ADD_FAILURE() << "no object of that name";
        return false;
    }
};

TEST_F(GuideTabRoadTest, AStepChosenOnThePageBarPreparesItsLayoutTabAndCommands)
{
    OpenWindow(1100, 900);
    ASSERT_TRUE(ShowWindow());
    const QString path = m_dir.FilePath(QStringLiteral("guide.vexa"));
    ModelFileFixtures::Cube cube;
    // The last checks compare two jaws, so the study needs a lower one beside the upper.
    cube.withLowerJaw = true;
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, cube));
    // Must be set before OpenStudy is triggered: the test hands the path over in no other way.
    m_dialogs.nextFile = path;
    Trigger(MainWindow::Action::OpenStudy);
    ASSERT_NE(m_window->GetStudy(), nullptr);
    // Starts from another layout, so that the later OneView check shows the guide step made the
    // change.
    Trigger(MainWindow::Action::FourView);

    QToolButton* guideButton = SelectorButton("Guide");
    ASSERT_NE(guideButton, nullptr);
    ASSERT_TRUE(guideButton->isVisible() && guideButton->isEnabled());
    QTest::mouseClick(guideButton, Qt::LeftButton);
    QApplication::processEvents();
    auto* guide = qobject_cast<GuideTabWidget*>(m_window->GetTab(MainWindow::GuideTab));
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible() && guide->isEnabled());
    EXPECT_EQ(m_window->GetTabDock()->windowTitle(), QStringLiteral("Guide"));
    EXPECT_TRUE(guideButton->isChecked());

    // "4. Zelk model": one view of the objects, the objects tab in front with its button lit.
    QTabBar* pages = guide->GetPages()->tabBar();
    ASSERT_EQ(pages->tabText(3), QStringLiteral("4. Zelk model"));
    // Tab indexes count from zero, so index 3 is the page labelled 4. Clicking the centre of its
    // rectangle takes the same road as a user's click.
    QTest::mouseClick(pages, Qt::LeftButton, Qt::NoModifier, pages->tabRect(3).center());
    QApplication::processEvents();
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    EXPECT_EQ(m_window->GetTabStack()->currentWidget(), m_window->GetTab(MainWindow::Objects3DTab));
    EXPECT_EQ(m_window->GetTabDock()->windowTitle(), QStringLiteral("Objects 3D"));
    ASSERT_NE(SelectorButton("Object 3D"), nullptr);
    EXPECT_TRUE(SelectorButton("Object 3D")->isChecked());
    EXPECT_FALSE(guideButton->isChecked());

    // Back on the guide, "5. Superimposition" and its "Show Mandible": the upper jaw leaves the view.
    QTest::mouseClick(guideButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(guide->isVisible());
    QTest::mouseClick(pages, Qt::LeftButton, Qt::NoModifier, pages->tabRect(4).center());
    QApplication::processEvents();
    EXPECT_EQ(m_window->GetTabStack()->currentWidget(), m_window->GetTab(MainWindow::Objects3DTab));
    // Choosing the step brought the objects tab to the front, so the guide has to be reopened. Its
    // page 5 must still be current, or the button below would not be visible.
    QTest::mouseClick(guideButton, Qt::LeftButton);
    QApplication::processEvents();
    QPushButton* mandible = guide->GetButton(GuideTabWidget::Mandible);
    ASSERT_TRUE(mandible->isVisible() && mandible->isEnabled());
    EXPECT_EQ(mandible->text(), QStringLiteral("Show Mandible"));
    // Checked before the click too, so that the false after it proves a change.
    EXPECT_TRUE(IsShown(L"Maxilla"));
    QTest::mouseClick(mandible, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(IsShown(L"Maxilla"));
    EXPECT_TRUE(IsShown(L"Mandible"));
    // One step back brings the upper jaw again.
    Trigger(MainWindow::Action::Undo);
    // A single Undo must be enough, so hiding the jaw has to count as one undoable step.
    EXPECT_TRUE(IsShown(L"Maxilla"));
}

} // namespace
