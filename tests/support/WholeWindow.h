#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QWidget>

#include <gtest/gtest.h>

// Header only: the checks a user makes by eye on a shown window of the older programs.
namespace ZelkTest {

// The window, frame included, inside the free part of its screen.
inline void ExpectOnScreen(const QWidget* window)
{
    SCOPED_TRACE(window->metaObject()->className());
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << "the window " << frame.width() << "x" << frame.height() << "+" << frame.x()
                                      << "+" << frame.y() << " on a free area of " << area.width() << "x"
                                      << area.height();
    // A layout that asks for more room than the area grows the window past it once it is laid out again.
    if (window->layout()) {
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize()) + frame.size() - window->size();
        EXPECT_LE(least.width(), area.width()) << "the window's layout needs " << least.width() << " pixels across";
        EXPECT_LE(least.height(), area.height()) << "the window's layout needs " << least.height() << " pixels down";
    }
}

namespace WholeWindowDetail {

inline QString Shown(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("&&"), QLatin1String("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown;
}

// Whether the widget is shown on the window, not on a hidden page. One pushed past an edge of the
// window or of its parents counts: the user misses it there, so it is checked, not skipped.
inline bool InSight(const QWidget* widget)
{
    return widget->isVisible();
}

// Whether each parent up to the window holds the whole of the widget's part (in the widget's
// coordinates); a scroll area's content may go on out of sight: the user scrolls to it.
inline bool WithinItsParents(const QWidget* widget, const QRect& part)
{
    QRect at = part;
    for (const QWidget* child = widget; !child->isWindow() && child->parentWidget(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        if (parent->parentWidget() && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget())
            && static_cast<const QAbstractScrollArea*>(parent->parentWidget())->viewport() == parent)
            return true;
        at.translate(child->pos());
        if (!parent->rect().contains(at))
            return false;
    }
    return true;
}

} // namespace WholeWindowDetail

// Every label and button of the window in sight shows whole: a label's text within its contents
// (on its lines when it wraps) and inside its parents; a button inside its parents, its text within the room its style
// leaves beside the icon or the check mark. Pictures and labels that only show a picture are left
// out.
inline void ExpectTextsWhole(const QWidget* window)
{
    using namespace WholeWindowDetail;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!InSight(label) || label->text().trimmed().isEmpty())
            continue;
        SCOPED_TRACE(label->text().toStdString());
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        QSize text;
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(label->text());
            if (label->wordWrap())
                document.setTextWidth(room.width());
            text = QSize(int(document.idealWidth()), int(document.size().height()));
        } else {
            text = label->fontMetrics()
                       .boundingRect(QRect(0, 0, room.width(), 100000),
                           label->wordWrap() ? int(Qt::TextWordWrap) : 0,
                           Shown(label->text()))
                       .size();
        }
        EXPECT_LE(text.width(), room.width()) << "cut, in " << label->parentWidget()->metaObject()->className();
        EXPECT_LE(text.height(), room.height()) << "lines cut, in " << label->parentWidget()->metaObject()->className();
        const QRect ink = QStyle::alignedRect(label->layoutDirection(), QStyle::visualAlignment(label->layoutDirection(), label->alignment()),
            text.boundedTo(room.size()), room);
        EXPECT_TRUE(WithinItsParents(label, ink)) << "out at an edge of " << label->parentWidget()->metaObject()->className();
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!InSight(button) || button->text().trimmed().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents;
        if (qobject_cast<const QPushButton*>(button))
            contents = QStyle::SE_PushButtonContents;
        else if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else
            continue;
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_TRUE(WithinItsParents(button, button->rect())) << "out at an edge of " << button->parentWidget()->metaObject()->className();
        const QRect room = button->style()->subElementRect(contents, &option, button);
        // A caption on several lines is as wide as its widest line.
        int width = button->fontMetrics().size(0, Shown(button->text())).width();
        if (contents == QStyle::SE_PushButtonContents && !button->icon().isNull())
            width += button->iconSize().width() + 4;
        EXPECT_LE(width, room.width()) << "cut, in " << button->parentWidget()->metaObject()->className();
    }
}

// The shown children of a bar or strip lie apart: none covers part of another.
inline void ExpectApart(const QWidget* bar)
{
    SCOPED_TRACE(bar->objectName().toStdString());
    QList<const QWidget*> shown;
    for (const QObject* child : bar->children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isVisible()
            && !static_cast<const QWidget*>(child)->geometry().isEmpty())
            shown.append(static_cast<const QWidget*>(child));
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->objectName().toStdString() << " and " << shown[j]->objectName().toStdString() << " overlap";
}

// Both checks on a shown window.
inline void ExpectWhole(const QWidget* window)
{
    ExpectOnScreen(window);
    ExpectTextsWhole(window);
}

// The window whole and every other window shown beside it, as the user sees them now.
inline void ExpectWholeWithOthers(const QWidget* window)
{
    ExpectWhole(window);
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown == window || !shown->isVisible() || shown->windowType() == Qt::ToolTip)
            continue;
        SCOPED_TRACE(shown->windowTitle().toStdString());
        ExpectWhole(shown);
    }
}

} // namespace ZelkTest
