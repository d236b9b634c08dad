// Refreshes the notes tab over studies of 1 to 5 models, each with 255 user and 255 consultation
// notes of a few colours and several lines, offscreen. Prints per model count
// REFRESH<TAB>models<TAB>median milliseconds of 21<TAB>rows
// and then the ratio of the 5-model time to five times the 1-model time.
#include "zelk/components/tabs/notes/NotesTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/notes/RegionNote.h"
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

namespace {

// Each key gives one user note and one consultation note with the same date, colour and text, so a
// model gets 510 notes. Everything is computed from key and model, which keeps runs comparable.
void FillNotes(Zelk::Geometry::Geometry& scene, int model)
{
    const std::uint32_t colours[] = { 0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0xFF00FFFFu, 0xFF808080u };
    // Keys end at 254, so the cast to 8 bits below never wraps and no key repeats within a kind.
    for (int key = 0; key < 255; ++key)
        for (const bool consultation : { false, true }) {
            Zelk::Notes::RegionNote* note = consultation ? RecordsOf(scene).AddConsultationNote(static_cast<std::uint8_t>(key))
                                                         : RecordsOf(scene).AddRegionNote(static_cast<std::uint8_t>(key));
            note->year = 2020 + model;
            // The remainders keep the dates valid, with days no higher than 28, which every month
            // has. Key 30 gives month 7, day 3, hour 6.
            note->month = 1 + key % 12;
            note->day = 1 + key % 28;
            note->hour = key % 24;
            note->colour = colours[key % 5];
            note->header = L"Visit " + std::to_wstring(key);
            note->body = L"First line of the note about the upper arch\nsecond line\nthird line with more words "
                         L"than thirty characters\n4\n5\n6\n7";
        }
}

double MedianRefresh(int models, int& rows)
{
    Zelk::Studies::Study study(true);
    // Adds one scene fewer than asked for, as scene 0 is expected to exist already: for one model
    // nothing is added and GetGeometry(0) is still filled.
    for (int m = 1; m < models; ++m)
        study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    for (int m = 0; m < models; ++m)
        FillNotes(*study.GetGeometry(static_cast<unsigned>(m)), m);
    Zelk::Components::NotesTabWidget tab(QStringLiteral("Notes"), nullptr, Qt::WindowFlags());
    tab.resize(300, 900);
    tab.show();
    // The first fill is left untimed; the runs below measure setting the same study again.
    tab.SetStudy(&study);
    std::vector<double> ms;
    for (int run = 0; run < 21; ++run) {
        const auto start = std::chrono::steady_clock::now();
        tab.SetStudy(&study);
        // Handled inside the timed span, so that painting and layout queued by the refresh count
        // too.
        QApplication::processEvents();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Read before the study is detached from the tab.
    rows = tab.GetNotesList()->count() + tab.GetConsultationList()->count();
    tab.SetStudy(nullptr);
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which chooses its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    double one = 0.0, five = 0.0;
    for (int models = 1; models <= 5; ++models) {
        int rows = 0;
        const double ms = MedianRefresh(models, rows);
        std::printf("REFRESH\t%d\t%.2f\t%d\n", models, ms, rows);
        if (models == 1)
            one = ms;
        if (models == 5)
            five = ms;
    }
    // Near 1.00 means the time grows in proportion to the models: 2 ms for one and 12 ms for five
    // give 12 / 10 = 1.20.
    std::printf("LINEARITY\t%.2f\n", one > 0.0 ? five / (5.0 * one) : 0.0);
    return 0;
}
