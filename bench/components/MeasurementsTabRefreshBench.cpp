// Refreshes the measurements tab over a scene with 500 measurements, 50 custom planes and 50 guide
// lines, offscreen. The counts stay, so every refresh after the first updates the rows in place, as
// the refresh after a pick or a rename does. Prints
// REFRESH<TAB>median milliseconds of 21<TAB>rows of the measurements list
#include "zelk/components/tabs/measurements/MeasurementsTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry* scene = study.GetCurrentGeometry();
    if (!scene)
        return 1;
    std::vector<std::shared_ptr<Zelk::Measurements::Measurement>> measurements;
    for (int i = 0; i < 500; ++i) {
        auto m = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
        m->SetName(L"Distance " + std::to_wstring(i));
        for (int k = 0; k < 2; ++k) {
            m->GetPoints()[k].defined = true;
            m->GetPoints()[k].point.position = Zelk::Math::Point(float(i % 17), float(k * 10), float(i % 5));
        }
        MeasuringOf(*scene).GetMeasurements().push_back(m);
        measurements.push_back(m);
    }
    for (int i = 0; i < 50; ++i) {
        auto plane = std::make_shared<Zelk::Measurements::CustomPlane>();
        plane->name = L"Plane " + std::to_wstring(i);
        MeasuringOf(*scene).GetCustomPlanes().push_back(plane);
        auto line = std::make_shared<Zelk::Measurements::GuideLine>();
        line->name = L"Guide " + std::to_wstring(i);
        MeasuringOf(*scene).GetGuideLines().push_back(line);
    }
    Zelk::Components::MeasurementsTabWidget tab(QStringLiteral("Measurements"), nullptr, Qt::WindowFlags());
    tab.resize(300, 900);
    tab.show();
    tab.SetStudy(&study);
    std::vector<double> ms;
    for (int run = 0; run < 21; ++run) {
        // A changed name and value, as after an edit.
        measurements[std::size_t(run)]->SetName(L"Renamed " + std::to_wstring(run));
        measurements[std::size_t(run)]->GetPoints()[1].point.position.x += 1.0f;
        const auto start = std::chrono::steady_clock::now();
        tab.SetStudy(&study);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("REFRESH\t%.3f\t%d\n", ms[10], tab.GetMeasurementsList()->count());
    return 0;
}
