#pragma once

// A tab as the program reaches it: the window shown, a study opened from the File menu and the
// tab brought to the front from its tab selector button.
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

class TabRoadFixture : public MainWindowFixture {
protected:
    // The selector's button of that text, as the user finds it; null when there is none.
    QToolButton* TabSelectorButton(const QString& text) const
    {
        for (QAction* action : m_window->GetTabSelector()->actions())
            if (action->text() == text)
                return qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(action));
        return nullptr;
    }
    // The tab of the index, disabled without a study, then enabled and in front once a cube study
    // is open and its button clicked.
    template <typename Tab>
    Tab* OpenStudyAndShowTab(const QString& button, int index, const char* fileName)
    {
        Settings::Instance().SetDefaults();
        OpenWindow(1100, 900);
        const ::testing::AssertionResult shown = ShowWindow();
        if (!shown) {
            ADD_FAILURE() << shown.message();
            return nullptr;
        }
        QToolButton* selector = TabSelectorButton(button);
        auto* tab = dynamic_cast<Tab*>(m_window->GetTab(index));
        if (!selector || !tab) {
            ADD_FAILURE() << "no button or tab " << button.toStdString();
            return nullptr;
        }
        EXPECT_FALSE(tab->isEnabled()) << "no study yet";
        const QString path = m_dir.FilePath(QLatin1String(fileName));
        EXPECT_TRUE(ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube()));
        m_dialogs.nextFile = path;
        Trigger(Vexa::MainWindow::Action::OpenStudy);
        if (!m_window->GetStudy() || !selector->isVisible() || !selector->isEnabled()) {
            ADD_FAILURE() << "the study did not open or the button is not offered";
            return nullptr;
        }
        QTest::mouseClick(selector, Qt::LeftButton);
        ZelkTest::WaitForEffect([&] { return tab->IsTabVisible() && tab->isVisible(); });
        EXPECT_TRUE(tab->IsTabVisible());
        EXPECT_TRUE(tab->isVisible());
        EXPECT_TRUE(tab->isEnabled());
        return tab;
    }
};
