/*
 * Gives each launcher test a context on a temporary folder and the helpers that work the window
 * with real mouse events. SetUp only prepares files and paths; a test may still change the context
 * before it builds its LauncherWindow. Press and ClickColumn act on widgets found by name or
 * index, and WhileModal wraps such a press when it opens a modal window. Setting then reads back
 * from the file what the window wrote.
 */
#pragma once

#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "programs/suite/LauncherStartup.h"
#include "programs/suite/LauncherWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// A launcher with its program folder (help pages of both languages) and its settings file in a
// folder of the test's own.
class LauncherFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_context.programFolder = m_dir.FilePath(QStringLiteral("program/"));
        m_context.settingsFolder = m_dir.FilePath(QStringLiteral("config/TByx/"));
        m_context.settingsFile = m_context.settingsFolder + QStringLiteral("Byx.ini");
        m_context.language = QStringLiteral("EN");
        // Only the folder is made. Byx.ini does not exist until a test or the launcher writes it.
        QDir().mkpath(m_context.settingsFolder);
        for (const char* language : { "EN", "IT" })
            m_dir.WriteFile(QStringLiteral("program/Byx_%1/2010_GuidaUtilityManager.htm").arg(QLatin1String(language)),
                QByteArray("<html><body><p>Guide ") + language + "</p><p><a href=\"updates/01TestConnessioneOK.htm\">Update</a></p></body></html>");
    }

    void ClickColumn(Suite::LauncherWindow& window, int index)
    {
        // A disabled button is clicked too, which lets a test show that the click changes nothing;
        // an index that no button has does nothing at all.
        for (auto* button : window.findChildren<Older::IconToolButton*>())
            if (button->Index() == index) {
                QTest::mouseMove(button, button->rect().center());
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            }
    }

    Older::IconToolButton* ColumnButton(Suite::LauncherWindow& window, int index)
    {
        for (auto* button : window.findChildren<Older::IconToolButton*>())
            if (button->Index() == index)
                return button;
        return nullptr;
    }

    // Presses the push button when the user can see it and it is enabled.
    static bool Press(QWidget& window, const char* name)
    {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
        // Refuses what a user could not press; a synthetic click on a hidden button would prove
        // nothing about the page shown.
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    // Runs the action; every modal window it opens meanwhile is handed to answer, which closes it.
    template <typename Window>
    static bool WhileModal(const std::function<void()>& action, const std::function<void(Window&)>& answer)
    {
        bool seen = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // A modal window of another type fails the cast and is left alone, so seen stays false
            // for it.
            if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
                seen = true;
                answer(*window);
            }
        });
        // Must start before the action, which may not return until the modal window closes. The
        // zero interval fires from that window's own event loop, and again for as long as the
        // window stays open.
        timer.start(0);
        action();
        return seen;
    }

    // A click on the first link of the browser's page.
    static void ClickFirstLink(QTextBrowser* browser)
    {
        const QString text = browser->toPlainText();
        QTextCursor cursor(browser->document());
        for (int at = 0; at < text.size(); ++at) {
            cursor.setPosition(at + 1);
            // The cursor stands behind character number at, so 2 pixels to the left falls on that
            // character: for at = 0 the cursor is at position 1 and the point lies over the first
            // letter.
            const QPoint point = browser->cursorRect(cursor).center() - QPoint(2, 0);
            if (!browser->anchorAt(point).isEmpty()) {
                QTest::mouseMove(browser->viewport(), point);
                QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, point);
                return;
            }
        }
        // Reached only when no character lies on a link, so a page without one fails the test
        // instead of passing without a click.
        ADD_FAILURE() << "no link on the page";
    }

    QString Setting(const char* section, const char* key) const
    {
        return Older::IniFile::Read(m_context.settingsFile, QString::fromLatin1(section), QString::fromLatin1(key));
    }

    // Declared first and so destroyed last: the folder outlives the context and the dialogs.
    ZelkTest::TempDir m_dir;
    Suite::LauncherContext m_context;
    FakeUserDialogs m_dialogs;
};
