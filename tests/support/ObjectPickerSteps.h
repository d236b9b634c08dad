#pragma once

// The user's steps in the arch-diagram program's object window: a tab, the items it shows, a button.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

namespace ZelkTest {

// The items of the page shown, in their order.
inline QList<QLabel*> ObjectPickerItems(QDialog* dialog)
{
    auto* pages = dialog->findChild<QStackedWidget*>();
    return pages->currentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

inline void ObjectPickerTab(QDialog* dialog, int tab)
{
    auto* tabs = dialog->findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
}

// "cmdAction0" is Ok, "cmdAction1" Cancel.
inline void ObjectPickerPress(QDialog* dialog, const char* name)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

} // namespace ZelkTest
