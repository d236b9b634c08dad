// Refreshes the brackets tab over a set-up model with 28 placed brackets, every bracket pack beside
// the program loaded, offscreen; the current tooth has its bracket, so the bracket, torque and
// catalogue fields are filled on every refresh. Prints
// REFRESH<TAB>median milliseconds of 21<TAB>libraries in the type list
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    const std::vector<int> libraries = Zelk::Brackets::BracketCatalogue::GetLibraryNumbers();
    if (libraries.empty()) {
        std::fputs("no bracket pack found beside the program\n", stderr);
        return 1;
    }
    Zelk::Studies::Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene(&study));
    study.SetCurrentGeometryIndex(1);
    Zelk::Geometry::Geometry* scene = study.GetCurrentGeometry();
    // Every tooth but the third molars, each with its four reference points picked.
    for (int tooth = 0; tooth < 32; ++tooth) {
        if (tooth % 8 == 7)
            continue;
        auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(Zelk::Geometry::BracketsOf(scene), tooth, 0);
        Zelk::Brackets::BracketSettings& s = bracket->GetSettings();
        for (int k = 0; k < 4; ++k) {
            s.referencePoints[k].position = Zelk::Math::Point(float(tooth) + float(k), float(k % 2), 0.0f);
            s.referencePointSet[k] = true;
        }
        s.use = true;
        s.library = libraries.front();
        s.type = tooth;
        AppliancesOf(*scene).SetToothBracket(tooth, std::move(bracket));
    }
    AppliancesOf(*scene).SelectTooth(3);

    Zelk::Components::BracketsTabWidget tab(QStringLiteral("IPA"), nullptr, Qt::WindowFlags());
    tab.resize(300, 900);
    tab.show();
    tab.SetStudy(&study);
    std::vector<double> ms;
    for (int run = 0; run < 21; ++run) {
        const auto start = std::chrono::steady_clock::now();
        tab.SetStudy(&study);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("REFRESH\t%.3f\t%d\n", ms[10], tab.GetTypeCombo()->count());
    return 0;
}
