/*
 * Drives TabVisibility through its public slots and reads the outcome from its getters, its child
 * objects and the parent window. RecordingMainWindow stands in as parent and logs the move
 * requests it receives, while CloseNextPopup keeps the context menu from waiting for a user. It
 * has to be called before the slot that opens the menu, once for each opening.
 */
#include "zelk/components/tabframe/TabVisibility.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

using Zelk::Components::TabVisibility;

namespace {

// A main window that records the tab moves its tabs ask for.
class RecordingMainWindow : public QMainWindow {
    Q_OBJECT
public slots:
    // Up is stored as -1 and down as +1, so a single list keeps which tab asked, in which
    // direction and in what order.
    void MoveTabUp(QWidget* tab) { moves.push_back({ tab, -1 }); }
    void MoveTabDown(QWidget* tab) { moves.push_back({ tab, +1 }); }

public:
    std::vector<std::pair<QWidget*, int>> moves;
};

// Closes the context menu as soon as it is shown, choosing nothing.
void CloseNextPopup()
{
    // A zero timer fires when events are next processed, so it can be queued before the popup
    // exists. Without an active popup it does nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
}

} // namespace

TEST(TabVisibilityTest, TypeNamesCoverTheNamedIdsOnly)
{
    const std::pair<int, const char*> rows[] = { { 1, "ANALISYS_TABWIDGET" }, { 5, "CONTOUR_TABWIDGET" },
        { 8, "FRANKFURT_TABWIDGET" }, { 14, "OBJECTS3D_TABWIDGET" }, { 18, "WAFER_TABWIDGET" }, { 19, "NoName" },
        { 24, "NoName" }, { 26, "NoName" }, { 0, "NoName" }, { -3, "NoName" }, { 27, "NoName" } };
    for (const auto& [id, name] : rows)
        EXPECT_EQ(TabVisibility::GetTabTypeName(id), QLatin1String(name)) << id;
    // The fourth constructor argument is the type id: 18 comes back as the Wafer name from the
    // overload without arguments.
    TabVisibility tab(QStringLiteral("Wafer"), nullptr, {}, 18);
    EXPECT_EQ(tab.GetTabTypeName(), QStringLiteral("WAFER_TABWIDGET"));
    EXPECT_EQ(TabVisibility::GetContentsMargins(), QMargins(5, 3, 5, 3));
    EXPECT_EQ(TabVisibility::GetSpacing(), 2);
}

TEST(TabVisibilityTest, MovesReachOnlyAMainWindowParent)
{
    RecordingMainWindow window;
    TabVisibility tab(QStringLiteral("Notes"), &window, {}, 13);
    EXPECT_EQ(tab.GetMainWindow(), &window);
    tab.MoveTabUp();
    tab.MoveTabDown();
    ASSERT_EQ(window.moves.size(), 2u);
    EXPECT_EQ(window.moves[0], std::make_pair(static_cast<QWidget*>(&tab), -1));
    EXPECT_EQ(window.moves[1], std::make_pair(static_cast<QWidget*>(&tab), +1));

    // A parent that is a plain widget counts like no parent at all: the moves are dropped and the
    // window's list stays at two.
    QWidget plain;
    TabVisibility orphan(QStringLiteral("Notes"), &plain, {}, 13);
    TabVisibility parentless(QStringLiteral("Notes"), nullptr, {}, 13);
    EXPECT_EQ(orphan.GetMainWindow(), nullptr);
    EXPECT_EQ(parentless.GetMainWindow(), nullptr);
    orphan.MoveTabUp();
    parentless.MoveTabDown();
    EXPECT_EQ(window.moves.size(), 2u);
}

TEST(TabVisibilityTest, HideTemporarilyRestoresWhatWasShown)
{
    // The host is declared before the tabs so that they are destroyed first and leave its child
    // list; otherwise the host would delete stack objects.
    QWidget host;
    TabVisibility shown(QStringLiteral("A"), &host, {}, 1);
    TabVisibility hidden(QStringLiteral("B"), &host, {}, 2);
    hidden.hide();
    host.show();
    ASSERT_TRUE(shown.isVisible());
    // The argument is the wanted visibility: false hides, true brings back, but B was hidden
    // beforehand and must stay so.
    for (TabVisibility* tab : { &shown, &hidden })
        tab->HideTemporarily(false);
    EXPECT_FALSE(shown.isVisible());
    EXPECT_FALSE(hidden.isVisible());
    for (TabVisibility* tab : { &shown, &hidden })
        tab->HideTemporarily(true);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(hidden.isVisible());
}

TEST(TabVisibilityTest, EachContextMenuMakesANewPairOfMoveActions)
{
    RecordingMainWindow window;
    // Allocated on the heap because setCentralWidget hands the tab to the window, which deletes
    // it.
    auto* tab = new TabVisibility(QStringLiteral("Notes"), &window, {}, 13);
    window.setCentralWidget(tab);
    window.show();
    CloseNextPopup();
    tab->ContextTabMenuRequestedSlot(QPoint(5, 5));
    QAction* firstUp = tab->GetMoveUpAction();
    ASSERT_NE(firstUp, nullptr);
    EXPECT_EQ(firstUp->text(), QStringLiteral("Move tab up"));
    EXPECT_EQ(tab->GetMoveDownAction()->text(), QStringLiteral("Move tab down"));
    CloseNextPopup();
    tab->ContextTabMenuRequestedSlot(QPoint(5, 5));
    // The first action is still alive as a child of the tab, so its address cannot have been
    // reused and comparing pointers is enough.
    EXPECT_NE(tab->GetMoveUpAction(), firstUp) << "the newest pair is kept";
    EXPECT_EQ(tab->findChildren<QAction*>().size(), 4) << "older pairs stay children of the tab";
    EXPECT_TRUE(tab->findChildren<QMenu*>().isEmpty()) << "the menu goes when it closes";
    // The stored actions still forward to the window.
    tab->GetMoveDownAction()->trigger();
    // One move in all: closing the two menus without a choice sent nothing.
    ASSERT_EQ(window.moves.size(), 1u);
    EXPECT_EQ(window.moves[0].second, +1);
}

TEST(TabVisibilityTest, VisibilityFlagAndDockAreaFollowTheirSlots)
{
    TabVisibility tab(QStringLiteral("Notes"), nullptr, {}, 13);
    EXPECT_FALSE(tab.IsTabVisible());
    tab.visibilityChangedSlot(true);
    EXPECT_TRUE(tab.IsTabVisible());
    tab.visibilityChangedSlot(false);
    EXPECT_FALSE(tab.IsTabVisible());
    tab.dockLocationChanged(Qt::LeftDockWidgetArea);
    EXPECT_EQ(tab.GetDockArea(), Qt::LeftDockWidgetArea);
}

#include "TabVisibilityTest.moc"
