#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QWidget>

#include "support/ActiveWindow.h"
#include "zelk/utils/HelpWindow.h"

#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// Every window the application shows while the watch lives, each time it opens, moves or changes
// size while shown and once more as the watch ends: wholly inside the free area of its screen,
// frame included. A window found past an edge fails the test that holds the watch, once for each
// place it was found at. Menus, tool tips and maximised windows are left out.
class WindowsOnScreenWatch : public QObject {
public:
    WindowsOnScreenWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~WindowsOnScreenWatch() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        CheckPending();
        for (QWidget* window : QApplication::topLevelWidgets())
            Check(window);
    }
    WindowsOnScreenWatch(const WindowsOnScreenWatch&) = delete;
    WindowsOnScreenWatch& operator=(const WindowsOnScreenWatch&) = delete;

    // How many windows were seen opening.
    int Opened() const { return int(m_opened.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!Watched(window))
            return false;
        if (type == QEvent::Show)
            m_opened.insert(window);
        m_pending.emplace_back(window);
        // Once the code that shows or moves the window is done with it.
        if (!m_queued) {
            m_queued = true;
            QMetaObject::invokeMethod(this, [this] { CheckPending(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static bool Watched(const QWidget* window)
    {
        if (!window->isWindow())
            return false;
        const Qt::WindowType type = window->windowType();
        // A maximised window is sized by the window manager, which the desktop runs have none of.
        return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop
            && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    void CheckPending()
    {
        m_queued = false;
        const std::vector<QPointer<QWidget>> pending = std::move(m_pending);
        m_pending.clear();
        for (const QPointer<QWidget>& window : pending)
            if (window)
                Check(window);
    }
    void Check(const QWidget* window)
    {
        if (!window->isVisible() || !Watched(window) || !window->screen())
            return;
        const QRect area = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (area.contains(frame))
            return;
        std::ostringstream place;
        place << window->metaObject()->className() << " \"" << window->windowTitle().toStdString() << "\" "
              << frame.width() << "x" << frame.height() << "+" << frame.x() << "+" << frame.y();
        if (!m_reported.insert(place.str()).second)
            return;
        ADD_FAILURE() << "the window " << place.str() << " is past an edge of the free area " << area.width() << "x"
                      << area.height() << "+" << area.x() << "+" << area.y() << " of its screen";
    }

    std::vector<QPointer<QWidget>> m_pending;
    std::set<const QWidget*> m_opened;
    std::set<std::string> m_reported;
    bool m_queued = false;
};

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

// F1 on the window opens the help, which fits the screen's free area and shows its texts whole; it
// is closed again.
inline void ExpectHelpWhole(QWidget* window)
{
    ASSERT_TRUE(ClickKey(window, Qt::Key_F1));
    Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current();
    ASSERT_NE(help, nullptr) << "F1 opens no help";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help, kEffectWaitMs));
    {
        SCOPED_TRACE("the help");
        ExpectWhole(help);
    }
    help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace ZelkTest
