// Rebuilds the diagnosis wizard's chain on its deepest path (a growing child's skeletal branch through
// the defect type and Class III to a family answer), shown under an X server. Prints
// CHAIN<TAB>median milliseconds of 41 rebuilds, each from a click on a topic to the laid-out page.
#include "zelk/components/tabs/interview/DiagnosticWizard.h"

#include <QApplication>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto record = std::make_unique<Zelk::Interview::DiagnosticData>();
    record->patientAge = 2;
    record->defect = 2;
    record->kidGrowthAffectsTreatment = 1;
    record->kidEndGrowth = 2;
    record->kidGrowingSurgery = 2;
    record->kidOrthopedicTreatment = 1;
    record->defectType = 2;
    record->class3Orthopedic = 1;
    record->class3Jaw = 2;
    record->class3FamilyDefect = 1;
    record->bollardBoard = true;
    Zelk::Components::DiagnosticWizard wizard(std::move(record), nullptr);
    wizard.show();
    QApplication::processEvents();
    std::vector<double> ms;
    for (int run = 0; run < 41; ++run) {
        const auto start = std::chrono::steady_clock::now();
        wizard.GetTree()->setCurrentItem(wizard.GetTopic(1 + run % 3));
        QApplication::processEvents();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("CHAIN\t%.2f\n", ms[ms.size() / 2]);
    return 0;
}
