#pragma once
// Tab pressed through a window as a user presses it: the fields and buttons it never reaches, and
// the widget that kept the focus when Tab got stuck.
#include "support/ActiveWindow.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QApplication>
#include <QLabel>
#include <QList>
#include <QButtonGroup>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace ZelkTest {

inline QString DescribeWidget(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    QString name = QLatin1String(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char(' ') + widget->objectName();
    return text.isEmpty() ? name : name + QStringLiteral(" \"") + text + QLatin1Char('"');
}

// The widgets of the window a user reaches with Tab: shown, enabled, taking the focus by Tab, and
// not standing in for another (a spin box's line edit hands its focus to the spin box).
inline QList<QWidget*> TabStops(QWidget* window)
{
    QList<QWidget*> stops;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->focusProxy())
            continue;
        if ((widget->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            continue;
        // Of a group of exclusive buttons Tab stops at the chosen one; the arrows choose.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            if (button->isCheckable() && !button->isChecked()
                && (button->autoExclusive() || (button->group() && button->group()->exclusive())))
                continue;
        stops << widget;
    }
    return stops;
}

// Presses Tab on the window as many times as it has stops, twice over, from the widget that has the
// focus; returns a line for each stop never reached.
inline QStringList UnreachedByTab(QWidget* window)
{
    const QList<QWidget*> stops = TabStops(window);
    QSet<QWidget*> reached;
    const auto note = [&] {
        for (QWidget* focus = QApplication::focusWidget(); focus; focus = focus->parentWidget())
            if (stops.contains(focus)) {
                reached.insert(focus);
                return;
            }
    };
    note();
    QWidget* stuck = nullptr;
    int sameTimes = 0;
    if (!ShowActive(window))
        return { QStringLiteral("the window never became active") };
    for (int press = 0; press < 2 * stops.size() + 2; ++press) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        note();
        sameTimes = QApplication::focusWidget() == before ? sameTimes + 1 : 0;
        if (sameTimes >= 3 && stops.size() > 1)
            stuck = before;
    }
    QStringList unreached;
    for (QWidget* stop : stops)
        if (!reached.contains(stop))
            unreached << DescribeWidget(stop);
    if (stuck)
        unreached.prepend(QStringLiteral("Tab stays in ") + DescribeWidget(stuck));
    return unreached;
}

// Each stop given the focus and Tab pressed once: the stops that keep it. Cheaper than a walk through
// a long form, and it finds what a walk finds there: a field Tab cannot leave.
inline QStringList TabTraps(QWidget* window)
{
    if (!ShowActive(window))
        return { QStringLiteral("the window never became active") };
    const QList<QWidget*> stops = TabStops(window);
    if (stops.size() < 2)
        return {};
    QStringList traps;
    for (QWidget* stop : stops) {
        stop->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != stop)
            continue;
        // A date takes Tab from its day to its month and year, and gives it up after the last.
        if (auto* date = qobject_cast<QDateTimeEdit*>(stop))
            date->setCurrentSectionIndex(std::max(0, date->sectionCount() - 1));
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        while (focus && focus != stop && !stops.contains(focus))
            focus = focus->parentWidget();
        if (focus == stop)
            traps << QStringLiteral("Tab stays in ") + DescribeWidget(stop);
    }
    return traps;
}

} // namespace ZelkTest
