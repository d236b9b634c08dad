// Refreshes the interview tab over a study holding 1000 records of each of the four kinds, under an
// X server. Prints
// REFRESH<TAB>median milliseconds of 21<TAB>rows
#include "zelk/components/tabs/interview/InterviewTabWidget.h"
#include "zelk/interview/DiagnosticData.h"
#include "zelk/interview/DoctorInterviewData.h"
#include "zelk/interview/Interview.h"
#include "zelk/interview/TreatmentScheduleData.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QDate>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    Zelk::Studies::Study study(true);
    const QDate first(2020, 1, 1);
    // Each pass adds one record of each kind under the same name. The dates run a day apart from 1
    // January 2020 to 26 September 2022, except for the interview, which is given none.
    for (int i = 0; i < 1000; ++i) {
        const std::wstring name = L"Record " + std::to_wstring(i);
        auto interview = std::make_shared<Zelk::Interview::Interview>();
        interview->name = name;
        study.GetInterviews().push_back(interview);
        auto doctor = std::make_shared<Zelk::Interview::DoctorInterviewData>();
        doctor->name = name;
        doctor->date = first.addDays(i);
        study.GetDoctorInterviews().push_back(doctor);
        auto schedule = std::make_shared<Zelk::Interview::TreatmentScheduleData>();
        schedule->name = name;
        schedule->date = first.addDays(i);
        study.GetTreatmentSchedules().push_back(schedule);
        // A diagnosis gets its text through conclusion, where the other three kinds use name.
        auto diagnosis = std::make_shared<Zelk::Interview::DiagnosticData>();
        diagnosis->conclusion = name;
        diagnosis->date = first.addDays(i);
        study.GetDiagnostics().push_back(diagnosis);
    }
    Zelk::Components::InterviewTabWidget tab(QStringLiteral("Interview"), nullptr, Qt::WindowFlags());
    tab.resize(400, 900);
    tab.show();
    // This first call fills the lists outside the clock, so the 21 timed calls all refresh a tab
    // that already shows the study.
    tab.SetStudy(&study);
    std::vector<double> ms;
    for (int run = 0; run < 21; ++run) {
        const auto start = std::chrono::steady_clock::now();
        tab.SetStudy(&study);
        // Handling the pending events inside the timing counts the layout and painting that the
        // refresh has queued.
        QApplication::processEvents();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The rows must be counted before the study is taken from the tab below. One row for each
    // record would make 4000.
    const int rows = tab.GetInterviewList()->count() + tab.GetDoctorList()->count() + tab.GetScheduleList()->count()
        + tab.GetDiagnosticList()->count();
    tab.SetStudy(nullptr);
    std::sort(ms.begin(), ms.end());
    std::printf("REFRESH\t%.2f\t%d\n", ms[ms.size() / 2], rows);
    return 0;
}
