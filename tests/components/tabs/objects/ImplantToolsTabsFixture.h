#pragma once

// A study whose scene holds one box-shaped jaw, and the message boxes the tabs raise, answered.
#include "geometry/ImplantJobFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace ImplantToolsTabs {

// What a message box said, and the button that answered it.
struct Box {
    QString title;
    QString text;
};

class TabsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zelk::History::HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        ASSERT_NE(Scene(), nullptr);
        m_jaw = ImplantJobs::MakeObject(*Scene(), ImplantJobs::MakeBoxTriangles(
                                                      ImplantJobs::Point(0, 0, 0), ImplantJobs::Point(20, 10, 4)));
        ASSERT_NE(m_jaw, nullptr);
    }
    void TearDown() override { Zelk::History::HistoryManager::Instance().Clear(); }

    Zelk::Geometry::Geometry* Scene() const { return m_study->GetCurrentGeometry(); }
    void Select(const Zelk::Geometry::GeometryObject* object)
    {
        SceneTest::EditParameters(*Scene(), [&](auto& p) { p.selectionIsObject = object != nullptr; });
        if (object)
            SceneTest::EditParameters(*Scene(), [&](auto& p) { p.selectedObjectType = object->GetType(); });
    }
    // The next message boxes get these answers in turn (Ok once they run out), and are recorded.
    // The watch belongs to the fixture, so it never outlives the test.
    void Answer(std::vector<QMessageBox::StandardButton> answers)
    {
        m_answers = std::move(answers);
        m_watch.setInterval(0);
        QObject::disconnect(&m_watch, nullptr, nullptr, nullptr);
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_boxes.push_back({ box->windowTitle(), box->text() });
            QMessageBox::StandardButton answer = QMessageBox::Ok;
            if (!m_answers.empty()) {
                answer = m_answers.front();
                m_answers.erase(m_answers.begin());
            }
            if (QAbstractButton* button = box->button(answer))
                button->click();
            else
                box->reject();
        });
        m_watch.start();
    }

    std::unique_ptr<Zelk::Studies::Study> m_study;
    Zelk::Geometry::GeometryObject* m_jaw = nullptr;
    std::vector<Box> m_boxes;

private:
    std::vector<QMessageBox::StandardButton> m_answers;
    QTimer m_watch;
};

} // namespace ImplantToolsTabs
