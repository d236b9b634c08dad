#pragma once

#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/IconToolButton.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace QerdanTest {

// A click on one of the program's tool buttons as the user gives it: the pointer comes over the
// button first, which lights it. A missing, hidden or disabled button fails the test instead of
// taking a click that does nothing.
inline void ClickTool(Older::IconToolButton* tool)
{
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->isVisible() && tool->isEnabled()) << qPrintable(tool->Key());
    const QPoint middle(tool->width() / 2, tool->height() / 2);
    QTest::mouseMove(tool, middle);
    QTest::mouseClick(tool, Qt::LeftButton, {}, middle);
}

// A file of bytes that are no database, under a project's name.
inline void WriteJunkProject(const QString& path)
{
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    QByteArray bytes(4096, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    junk.write(bytes);
}

// A mouse event on a page's picture surface, at surface pixels.
inline void SendToSurface(QWidget* surface, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
    Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, surface->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(surface, &event);
}

// A left-button drag across a picture surface, with one step half way.
inline void DragOnSurface(QWidget* surface, const QPoint& from, const QPoint& to)
{
    SendToSurface(surface, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SendToSurface(surface, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendToSurface(surface, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    SendToSurface(surface, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendToSurface(surface, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The main window on a new project kept in a settings folder of its own, the file and message
// dialogs answered by the test.
class WindowFixture : public ::testing::Test {
protected:
    // The new project, for the test to fill before the window shows it.
    void NewProject()
    {
        m_project = std::make_unique<Qerdan::Progetto>(m_settings.Path() + QLatin1Char('/'));
        m_project->NewProject();
    }
    // The window on the project, shown and active; a fatal failure when it does not come up.
    void ShowWindow()
    {
        m_window = std::make_unique<Qerdan::QerdanMainWindow>();
        m_window->SetProject(m_project.get());
        m_window->resize(1200, 900);
        ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
    }
    // Shows the page from and clicks its tool key, which must bring the page to up.
    void OpenPage(int from, const char* key, int to)
    {
        m_window->DisplayForm(from);
        ClickTool(m_window->Frame(from)->Tool(QString::fromLatin1(key)));
        ASSERT_EQ(m_window->ShownForm(), to);
    }

    ZelkTest::TempDir m_settings;
    FakeUserDialogs m_dialogs;
    std::unique_ptr<Qerdan::Progetto> m_project;
    std::unique_ptr<Qerdan::QerdanMainWindow> m_window;
};

} // namespace QerdanTest
