// Refreshes the motion tab over a set-up model whose four first molars carry appliances of the
// motion pack beside the program, offscreen; the current tooth's appliance fills the type list, the
// library and the catalogue text on every refresh. Prints
// REFRESH<TAB>median milliseconds of 21<TAB>lengths in the type list
#include "zelk/brackets/Motion.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/tabs/motion/MotionTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include "related_projects/motionhub/MotionHub.h"
#include "support/SceneParameters.h"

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
    if (!Zelk::Components::MotionTabWidget::HasMotionSets()) {
        std::fputs("no motion pack found beside the program\n", stderr);
        return 1;
    }
    const int library = GetMotionhubID(0);
    Zelk::Studies::Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene(&study));
    study.SetCurrentGeometryIndex(1);
    Zelk::Geometry::Geometry* scene = study.GetCurrentGeometry();
    for (int tooth : { 5, 13, 21, 29 }) {
        auto motion = std::make_unique<Zelk::Brackets::Motion>(Zelk::Geometry::BracketsOf(scene), tooth, 0);
        Zelk::Brackets::BracketSettings& s = motion->GetSettings();
        for (int k = 0; k < 4; ++k)
            s.SetReferencePoint(Zelk::Math::GeometryObjectPoint(float(tooth + k), float(k % 2), 0.0f), k);
        s.SetApplianceLibraryNr(library);
        s.SetBracketNr(23);
        s.use = true;
        AppliancesOf(*scene).AddToothMotion(tooth, std::move(motion));
    }
    SceneTest::EditParameters(*scene, [&](auto& p) { p.currentMotionTooth = 5; });

    Zelk::Components::MotionTabWidget tab(QStringLiteral("MotionBar"), nullptr, Qt::WindowFlags());
    tab.resize(300, 900);
    tab.show();
    tab.UpdateComponents(&study);
    tab.PrepareMotionsType();
    std::vector<double> ms;
    for (int run = 0; run < 21; ++run) {
        const auto start = std::chrono::steady_clock::now();
        tab.UpdateComponents(&study);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("REFRESH\t%.3f\t%d\n", ms[10], tab.GetTypeCombo()->count());
    return 0;
}
