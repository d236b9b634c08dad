/*
 * Builds a study and a Cracow tab that share one scene, and lets tests put measurements into that
 * scene by number instead of picking points. The main window stub observes the study and holds
 * plain pointers to both, so they are set before it is registered and the tab pointer is cleared
 * before the tab is destroyed. Tests place their measurements first and then hand the study to the
 * tab, which reads them into its fields.
 */
#pragma once

// A study shown in the Cracow tab, with the upper and lower jaw measurements placed by hand.
#include "components/tabs/measurements/MeasurementsTabFixture.h"

#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/tabs/cracow/CracowTabWidget.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/ReferencePointMeasurement.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace CracowTabTest {

using Zelk::Components::CracowTabWidget;
using Zelk::Math::Point;

class CracowTabFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zelk::History::HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        m_tab = std::make_unique<CracowTabWidget>(QStringLiteral("Cracow"), nullptr, Qt::WindowFlags());
        m_window.tab = m_tab.get();
        m_window.study = m_study.get();
        m_study->AddObserver(&m_window);
    }
    void TearDown() override
    {
        // The stub lets go of the tab first and the study goes last, so neither the stub nor the
        // tab is left with a pointer to something already freed.
        m_window.tab = nullptr;
        m_tab.reset();
        m_study.reset();
        // The default locale and the history belong to the whole process; without these resets a
        // test that sets another locale would change the number texts of later ones.
        QLocale::setDefault(QLocale::c());
        Zelk::History::HistoryManager::Instance().Clear();
    }
    Zelk::Geometry::Geometry& Scene() const { return *m_study->GetCurrentGeometry(); }
    void Distance(int id, Point a, Point b)
    {
        auto m = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
        m->GetPoints()[0].defined = m->GetPoints()[1].defined = true;
        m->GetPoints()[0].point.position = a;
        m->GetPoints()[1].point.position = b;
        // Assigning by id replaces a measurement already stored under that number.
        MeasuringOf(Scene()).GetToothMeasurements()[id] = m;
    }
    void Reference(int id, Point p)
    {
        auto m = std::make_shared<Zelk::Measurements::ReferencePointMeasurement>();
        m->GetPoints()[0].defined = true;
        m->GetPoints()[0].point.position = p;
        MeasuringOf(Scene()).GetToothMeasurements()[id] = m;
    }
    // The upper jaw as the example: palate along y, reference 5 behind the palate's end, molars 20 ahead.
    void PlaceUpperJaw()
    {
        // Along y the molar line lies at 20 and the reference at -5, so the length is 20 - (-5) =
        // 25. The two widths are 30 and 40.
        Distance(120, Point(0, 10, 0), Point(0, 0, 0));
        Distance(121, Point(-15, 5, 0), Point(15, 5, 0));
        Distance(122, Point(-20, 20, 0), Point(20, 20, 0));
        Reference(126, Point(0, -5, 0));
    }
    // The lower jaw with heights that the section onto z = 0 takes away.
    void PlaceLowerJaw()
    {
        // With z dropped, the molar line lies at y = 16 and the reference at y = -4, which gives a
        // length of 20. The widths are 24 and 36, since both ends of each line share one height.
        Distance(123, Point(1, 8, 4), Point(1, 0, -3));
        Distance(124, Point(-12, 4, 1), Point(12, 4, 1));
        Distance(125, Point(-18, 16, 2), Point(18, 16, 2));
        Reference(127, Point(1, -4, 6));
    }
    QString Text(CracowTabWidget::Statistic row, CracowTabWidget::Column column) const
    {
        return m_tab->GetStatisticField(row, column)->text();
    }

    std::unique_ptr<Zelk::Studies::Study> m_study;
    MeasurementsTabTest::MainWindowStub m_window;
    std::unique_ptr<CracowTabWidget> m_tab;
};

} // namespace CracowTabTest
