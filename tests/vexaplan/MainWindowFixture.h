#pragma once

#include "support/ActiveWindow.h"
#include "support/ConsoleFaultWatch.h"
#include "support/FakeUserDialogs.h"
#include "support/KeptApplicationLook.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/window/LanguageDialog.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include "support/TempDir.h"

#include <QLocale>
#include <QAction>
#include <QFileInfo>
#include <QTest>
#include <QMenu>
#include <QPalette>
#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The settings point at a scratch documents folder and a secret store in memory, and the window's
// questions go to the fake dialogs. A derived fixture changes the settings it needs in its own SetUp,
// after this one's, and then opens the window.
class MainWindowFixture : public ::testing::Test {
protected:
    using Settings = Zelk::ApplicationSettings::ApplicationSettings;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        Settings& settings = Settings::Instance();
        settings.SetDocumentsDirectory(m_dir.FilePath(QStringLiteral("documents")).toStdWString());
        settings.SetSecretStore(&m_secrets);
        m_look.emplace();
    }
    void TearDown() override
    {
        m_window.reset();
        EXPECT_TRUE(m_console.Faults().isEmpty()) << m_console.Faults().join('\n').toStdString();
        History().Clear();
        Settings& settings = Settings::Instance();
        settings.SetSecretStore(nullptr);
        settings.SetDocumentsDirectory(std::wstring());
        // A skin or a language chosen from the menu holds for the whole application: the next
        // test's window is laid out and worded as this one's started, its views as large.
        if (m_look)
            m_look->Restore();
    }
    // A width of zero leaves the window at the size it chose itself.
    void OpenWindow(int width = 900, int height = 760)
    {
        m_window = std::make_unique<Vexa::MainWindow>();
        if (width > 0)
            m_window->resize(width, height);
    }
    // The window shown, exposed and active: input through the window system reaches it.
    ::testing::AssertionResult ShowWindow() { return ZelkTest::ShowActive(m_window.get()); }
    // A key click as it arrives from the window system, once the window can take it.
    ::testing::AssertionResult PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return ZelkTest::ClickKey(m_window.get(), key, modifiers);
    }
    // The window with an empty case as its current study and nothing to undo.
    void OpenWindowWithEmptyStudy(int width = 900, int height = 760)
    {
        OpenWindow(width, height);
        m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
        History().Clear();
    }
    // Runs a command the way a user does: only when the window offers it.
    void Trigger(Vexa::MainWindow::Action id)
    {
        QAction* action = m_window->GetAction(id);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        action->trigger();
    }
    // The same for the commands that are found by their object name.
    void Trigger(const char* name)
    {
        auto* action = m_window->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }
    // The tab selector's button of that text or object name, as the user finds it; null when there
    // is none.
    QAction* TabSelectorAction(const QString& name) const
    {
        for (QAction* action : m_window->GetTabSelector()->actions())
            if (action->text() == name || action->objectName() == name)
                return action;
        return nullptr;
    }
    // Presses that button when the window offers it; the tab of index when it is then shown.
    template <typename Tab>
    Tab* ShowTabFromSelector(const QString& name, int index)
    {
        QAction* action = TabSelectorAction(name);
        if (!action || !action->isVisible() || !action->isEnabled())
            return nullptr;
        action->trigger();
        auto* tab = qobject_cast<Tab*>(m_window->GetTab(index));
        return tab && QTest::qWaitFor([tab] { return tab->isVisible(); }, ZelkTest::kEffectWaitMs) ? tab : nullptr;
    }
    // Chooses the language of that number in "Change language" and applies it (or cancels the
    // dialog), as the user does. The test takes the settings' translators away again at its end.
    void ChooseLanguage(int language, bool accept = true)
    {
        const bool acceptBefore = m_dialogs.acceptDialogs;
        const std::function<void(QDialog*)> before = m_dialogs.beforeAccept;
        m_dialogs.acceptDialogs = accept;
        m_dialogs.beforeAccept = [language, accept](QDialog* dialog) {
            auto* choice = qobject_cast<Zelk::Components::LanguageDialog*>(dialog);
            if (choice && accept) {
                choice->SelectLanguage(language);
                choice->GetApplyButton()->click();
            }
        };
        Trigger(Vexa::MainWindow::Action::LanguageChanging);
        m_dialogs.beforeAccept = before;
        m_dialogs.acceptDialogs = acceptBefore;
        // The change reaches the windows of their own through posted events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // Picks the skin of that name in the Skin menu, as the user does.
    void ChooseSkin(const char* skin)
    {
        QMenu* menu = m_window->findChild<QMenu*>(QStringLiteral("SkinMenu"));
        ASSERT_NE(menu, nullptr);
        QAction* entry = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().remove(QLatin1Char('&')) == QLatin1String(skin))
                entry = action;
        ASSERT_NE(entry, nullptr) << skin;
        ASSERT_TRUE(entry->isEnabled()) << skin;
        entry->trigger();
        QApplication::processEvents();
    }
    // The user scrolls the tab until the collapsed group's title shows, the pointer comes over it
    // (an enter event, as the window system sends it) and a click opens it.
    static void OpenGroup(QWidget* tab, Zelk::Components::GroupBox* group)
    {
        if (auto* scroll = tab->findChild<QScrollArea*>())
            scroll->ensureWidgetVisible(group, 0, 20);
        if (group->IsExpanded())
            return;
        const QPoint title(20, 6);
        QEnterEvent enter(title, group->mapTo(group->window(), title), group->mapToGlobal(title));
        QApplication::sendEvent(group, &enter);
        ASSERT_TRUE(group->IsHovered());
        QTest::mouseClick(group, Qt::LeftButton, Qt::NoModifier, title);
        ASSERT_TRUE(group->IsExpanded());
    }
    // Saves the case from "Save model file as" under that name, closes it and opens the file again
    // with the open-model-file command; the failure names the step that did not come.
    ::testing::AssertionResult SaveCloseAndReopen(const QString& path)
    {
        m_dialogs.nextSaveFile = path;
        m_window->GetAction(Vexa::MainWindow::Action::SaveStudyAs)->trigger();
        if (!m_dialogs.criticals.isEmpty())
            return ::testing::AssertionFailure() << m_dialogs.criticals.join('\n').toStdString();
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 10000))
            return ::testing::AssertionFailure() << "not saved";
        m_window->GetAction(Vexa::MainWindow::Action::CloseStudy)->trigger();
        if (!QTest::qWaitFor([this] { return m_window->GetStudy() == nullptr; }, 10000))
            return ::testing::AssertionFailure() << "not closed";
        m_dialogs.nextFile = path;
        m_window->GetLoadZELKFileAction()->trigger();
        if (!QTest::qWaitFor([this] { return m_window->GetStudy() != nullptr; }, 20000))
            return ::testing::AssertionFailure() << "not opened again";
        if (!m_dialogs.criticals.isEmpty())
            return ::testing::AssertionFailure() << m_dialogs.criticals.join('\n').toStdString();
        return ::testing::AssertionSuccess();
    }
    static Zelk::History::HistoryManager& History() { return Zelk::History::HistoryManager::Instance(); }
    Zelk::Geometry::Geometry& Model() const { return *m_window->GetStudy()->GetCurrentGeometry(); }

    // Made first, so that it sees the window from its making to its end.
    ConsoleFaultWatch m_console;
    ZelkTest::TempDir m_dir;
    Zelk::ApplicationSettings::MemorySecretStore m_secrets;
    std::optional<ZelkTest::KeptApplicationLook> m_look;
    FakeUserDialogs m_dialogs;
    std::unique_ptr<Vexa::MainWindow> m_window;
};
