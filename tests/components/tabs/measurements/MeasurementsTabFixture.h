/*
 * Builds the study and the tab for each test and links them through an observer. A change in the
 * study reaches the observer, which hands the study back to the tab, so the lists follow without a
 * call from the test. Setup shows the tab before giving it the study, and teardown cuts the
 * observer's link to the tab before destroying either.
 */
#pragma once

#include "support/NullStudyObserver.h"

// A study with one scene shown in the measurements tab, a stand-in for the main window that
// refreshes the tab on every components change and records the cameras asked for, and the user's
// ways of reaching the tab's buttons, lists and menus.
#include "support/FakeUserDialogs.h"
#include "support/ListUserActions.h"

#include "zelk/components/tabs/measurements/MeasurementsTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Vector.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace MeasurementsTabTest {

using Command = Zelk::Components::MeasurementsTabWidget::Command;

struct Camera {
    Zelk::Math::Vector translation;
    Zelk::Math::Vector rotation;
    float zoom = 0.0f;
};

class MainWindowStub final : public NullStudyObserver {
public:
    Zelk::Components::TabVisibility* tab = nullptr;
    Zelk::Studies::Study* study = nullptr;
    int refreshes = 0;
    std::vector<Camera> cameras;

    // Counts the call even with no tab set; the null check lets notifications arrive safely once
    // teardown has cleared the pointer.
    void ComponentsChanged() override
    {
        ++refreshes;
        if (tab)
            tab->SetStudy(study);
    }
    void SetCamera(const Zelk::Math::Vector& t, const Zelk::Math::Vector& r, float zoom,
        Zelk::History::HistorySet*) override
    {
        cameras.push_back({ t, r, zoom });
    }
};

using ZelkTest::ClickButton;
using ZelkTest::ClickCheckBox;
using ZelkTest::UseMenu;

class MeasurementsTabFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history is one instance shared by the whole process, so steps left by an earlier
        // test would spoil UndoCount().
        Zelk::History::HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        ASSERT_NE(Scene(), nullptr);
        m_tab = std::make_unique<Zelk::Components::MeasurementsTabWidget>(
            QStringLiteral("Measurements"), nullptr, Qt::WindowFlags());
        m_tab->resize(320, 700);
        m_tab->show();
        m_window.tab = m_tab.get();
        m_window.study = m_study.get();
        // The stub has its tab and study by now, so a notification can be answered from the moment
        // it is registered.
        m_study->AddObserver(&m_window);
        m_tab->SetStudy(m_study.get());
        m_tab->visibilityChangedSlot(true);
    }
    void TearDown() override
    {
        // Cleared first so that a notification during destruction cannot reach a deleted tab. The
        // tab goes before the study because it was given a plain pointer to it.
        m_window.tab = nullptr;
        m_tab.reset();
        m_study.reset();
        Zelk::History::HistoryManager::Instance().Clear();
    }

    Zelk::Geometry::Geometry* Scene() const { return m_study->GetCurrentGeometry(); }
    QAction* Action(Command command) const { return m_tab->GetAction(command); }
    void Click(Command command) { ClickButton(m_tab->GetToolBarOf(command), Action(command)); }
    static int UndoCount() { return Zelk::History::HistoryManager::Instance().GetUndoCount(); }
    void Refresh() { m_tab->SetStudy(m_study.get()); }

    FakeUserDialogs m_dialogs;
    std::unique_ptr<Zelk::Studies::Study> m_study;
    MainWindowStub m_window;
    std::unique_ptr<Zelk::Components::MeasurementsTabWidget> m_tab;
};

} // namespace MeasurementsTabTest
