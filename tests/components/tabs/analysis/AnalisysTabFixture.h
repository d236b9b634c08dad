#pragma once

#include "support/ActiveWindow.h"
#include "support/NullStudyObserver.h"

#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/Analyse.h"
#include "zelk/studies/Study.h"

#include "support/ToothMeasurements.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace AnalisysTabTest {

// Whether the field's text fits between its frame and margins, so none of it is scrolled away.
inline bool ShowsWholeText(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    const QMargins margins = field.textMargins();
    // The line edit keeps two pixels free on either side of its text.
    const int room = contents.width() - margins.left() - margins.right() - 4;
    return field.fontMetrics().horizontalAdvance(field.text()) <= room;
}

// Plays the main window: every change of the study's components refreshes the tab.
class Relay final : public NullStudyObserver {
public:
    Zelk::Components::AnalisysTabWidget* tab = nullptr;
    Zelk::Studies::Study* study = nullptr;
    int refreshes = 0;

    void ComponentsChanged() override
    {
        if (!tab)
            return;
        ++refreshes;
        tab->SetStudy(study);
    }
};

// A shown tab on a study of one model, refreshed as the main window does.
class TabFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        History().Clear();
        study = std::make_unique<Zelk::Studies::Study>(true);
        tab = std::make_unique<Zelk::Components::AnalisysTabWidget>(QStringLiteral("Analysis"), nullptr, Qt::WindowFlags());
        relay.tab = tab.get();
        relay.study = study.get();
        study->AddObserver(&relay);
        tab->resize(320, 900);
        ASSERT_TRUE(ZelkTest::ShowActive(tab.get()));
        tab->SetStudy(study.get());
    }
    void TearDown() override
    {
        relay.tab = nullptr;
        tab.reset();
        study.reset();
        History().Clear();
    }
    static Zelk::History::HistoryManager& History() { return Zelk::History::HistoryManager::Instance(); }
    Zelk::Geometry::Geometry& Scene() const { return *study->GetCurrentGeometry(); }
    Zelk::Components::MeasurementEdit* Field(int id) const { return tab->FindGridField(id); }
    void Refresh() { tab->SetStudy(study.get()); }
    void Measure(unsigned id, float length) { ZelkTest::Measure(Scene(), id, length); }
    // Marked absent the way the grid's double click does, as a step of its own.
    void Skip(unsigned id)
    {
        MeasuringOf(Scene()).GetToothMeasurement(id);
        auto* set = new Zelk::History::HistorySet;
        Zelk::Geometry::GeometryMeasurements::Skip(Scene(), MeasuringOf(Scene()).GetToothMeasurements().at(int(id)), set);
        History().AddHistorySet(set);
    }
    // Picks the chooser's entry of that text in its list, as the user does.
    void Choose(const QString& text)
    {
        QComboBox* chooser = tab->GetAnalysisChooser();
        const int row = chooser->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        chooser->showPopup();
        QAbstractItemView* list = chooser->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window(), ZelkTest::kEffectWaitMs));
        const QRect item = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        QApplication::processEvents();
    }
    // The pointer moves through the window system, whose events come when they come.
    void PointAt(QWidget* widget)
    {
        QTest::mouseMove(widget);
        EXPECT_TRUE(QTest::qWaitFor([widget] { return widget->underMouse(); }, ZelkTest::kEffectWaitMs));
        QApplication::processEvents();
    }
    void PointAway(QWidget* from)
    {
        QTest::mouseMove(tab.get(), QPoint(1, 1));
        EXPECT_TRUE(QTest::qWaitFor([from] { return !from->underMouse(); }, ZelkTest::kEffectWaitMs));
        QApplication::processEvents();
    }
    QString Current() const
    {
        const Zelk::Measurements::Analyse* current = ParametersOf(Scene()).GetParameters().currentAnalysis;
        return current ? QString::fromStdWString(current->GetName()) : QString();
    }

    std::unique_ptr<Zelk::Studies::Study> study;
    std::unique_ptr<Zelk::Components::AnalisysTabWidget> tab;
    Relay relay;
};

} // namespace AnalisysTabTest
