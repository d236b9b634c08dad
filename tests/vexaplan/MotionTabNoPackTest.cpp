// Without a motion pack beside the program the tab selector offers no MotionBar button.
#include "MainWindowFixture.h"

#include "zelk/components/tabs/motion/MotionTabWidget.h"

#include <QTest>
#include <QToolBar>

namespace {

class MotionTabNoPackTest : public MainWindowFixture { };

TEST_F(MotionTabNoPackTest, TheButtonIsHidden)
{
    ASSERT_FALSE(Zelk::Components::MotionTabWidget::HasMotionSets());
    OpenWindowWithEmptyStudy();
    ASSERT_TRUE(ShowWindow());
    QAction* action = m_window->findChild<QAction*>(QStringLiteral("MotionBar"));
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isVisible());
    QAction* articulator = m_window->findChild<QAction*>(QStringLiteral("Articulator"));
    ASSERT_NE(articulator, nullptr);
    EXPECT_TRUE(articulator->isVisible());
}

} // namespace
