// Switches the clinical-study wizard from a topic to its overview page (fourteen sections, four tooth
// charts) and back, shown under an X server. Prints
// OVERVIEW<TAB>median milliseconds of 21 switches to the overview page.
#include "zelk/components/tabs/interview/DoctorInterviewWizard.h"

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
    auto record = std::make_unique<Zelk::Interview::DoctorInterviewData>();
    record->necessaryTreatment = 1;
    record->gingivitis = 1;
    record->periodontitis = 1;
    record->speech = 2;
    record->speechText = L"a description of several words";
    Zelk::Components::DoctorInterviewWizard wizard(std::move(record), nullptr);
    wizard.show();
    QApplication::processEvents();
    std::vector<double> ms;
    for (int run = 0; run < 21; ++run) {
        wizard.GetTree()->setCurrentItem(wizard.GetItem(1));
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        wizard.GetTree()->setCurrentItem(wizard.GetItem(0));
        QApplication::processEvents();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("OVERVIEW\t%.2f\n", ms[ms.size() / 2]);
    return 0;
}
