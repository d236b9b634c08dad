#pragma once

// The user's ways of reaching the buttons, lists and menus of a tab.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace ZelkTest {

// The rows a list shows, top to bottom.
inline QStringList ListTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Clicks the widget a user would click for the action: its tool-bar button.
inline void ClickButton(QToolBar* bar, QAction* action)
{
    ASSERT_NE(bar, nullptr);
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Opens the list's context menu over the row (or the empty part of the list for -1), reads the
// entries it offers and clicks the one named choose, if any. The texts are empty when no menu opened.
// Once the next popup menu is up: reads its entries and clicks the one named choose, if any, or
// closes it.
inline void AnswerNextMenu(QStringList& texts, bool& opened, const QString& choose)
{
    QTimer::singleShot(0, [&texts, &opened, choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            texts << action->text();
            if (action->text() == choose)
                chosen = action;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
        else
            menu->close();
    });
}

inline QStringList UseMenu(QListWidget* list, int row, const QString& choose = QString())
{
    QStringList texts;
    bool opened = false;
    AnswerNextMenu(texts, opened, choose);
    const QPoint at = row >= 0 && list->item(row) ? list->visualItemRect(list->item(row)).center() : QPoint(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    QCoreApplication::processEvents();
    if (!opened)
        texts.clear();
    return texts;
}

// The same over a row of a tree, pressed with the right button first as a user does, which makes
// it the current row.
inline QStringList UseMenu(QTreeWidget* tree, QTreeWidgetItem* item, const QString& choose = QString())
{
    QStringList texts;
    bool opened = false;
    const QPoint at = item ? tree->visualItemRect(item).center() : QPoint(2, 2);
    QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier, at);
    AnswerNextMenu(texts, opened, choose);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    QCoreApplication::processEvents();
    if (!opened)
        texts.clear();
    return texts;
}

// Ticks or unticks the row's box the way a click on it does.
inline void ClickCheckBox(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    // The box sits at the left of the row; a click there toggles it.
    const QRect rect = list->visualItemRect(item);
    const QPoint at(rect.left() + rect.height() / 2 + 2, rect.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Right-clicks the widget (at the point) and chooses the entry at the path ("Set note", "Set newest
// note"), or none for an empty path; the texts of the top menu, empty when no menu opened.
inline QStringList RightClickMenu(QWidget* target, const QStringList& path, const QPoint& at = QPoint(20, 20))
{
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        QMenu* level = menu;
        QAction* chosen = nullptr;
        for (const QString& step : path) {
            chosen = nullptr;
            for (QAction* action : level ? level->actions() : QList<QAction*>())
                if (action->text() == step)
                    chosen = action;
            if (!chosen)
                break;
            level = chosen->menu();
        }
        menu->close();
        if (chosen && !chosen->menu())
            chosen->trigger();
    });
    QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    return texts;
}

} // namespace ZelkTest
