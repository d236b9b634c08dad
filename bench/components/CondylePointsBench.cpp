// The articulator tab's device button on a generated device of 200 000 vertices (a bar of 50 000
// rings across x, with one large face, so that the large-face rule runs), offscreen. Prints
// DEVICE<TAB>vertices<TAB>median milliseconds of 21 clicks that switch the mode on.
#include "zelk/components/tabs/articulator/VirtualArticulatorTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Builds a thin bar, 100 long and 0.05 square, as a chain of four-cornered rings. It needs at
// least two rings, since the spacing divides by rings - 1. With 50000 rings it makes 200000
// vertices and 49999 * 8 + 1 = 399993 faces.
void FillDevice(Zelk::Geometry::GeometryObject& device, unsigned rings)
{
    using Zelk::Math::Point;
    device.CreateVertices(rings * 4);
    device.CreateFaces((rings - 1) * 8 + 1);
    for (unsigned r = 0; r < rings; ++r) {
        // The first ring lies at x = -50 and the last at x = 50, so 50000 rings stand about 0.002
        // apart.
        const float x = -50.0f + 100.0f * float(r) / float(rings - 1);
        const Point corners[4] = { Point(x, 0, 0), Point(x, 0.05f, 0), Point(x, 0.05f, 0.05f), Point(x, 0, 0.05f) };
        for (unsigned k = 0; k < 4; ++k)
            device.GetVertices()[r * 4 + k].position = corners[k];
    }
    unsigned face = 0;
    // Each call fills the next free face, so the calls below must add up to exactly the count
    // given to CreateFaces: eight for each gap between rings and one more.
    const auto add = [&](unsigned a, unsigned b, unsigned c) {
        auto& f = device.GetFaces()[face++];
        f.indices[0] = a;
        f.indices[1] = b;
        f.indices[2] = c;
    };
    for (unsigned r = 0; r + 1 < rings; ++r)
        for (unsigned k = 0; k < 4; ++k) {
            // The modulo closes the ring: for r = 0 and k = 3, a is 3 and b is 0, which gives the
            // triangles 3, 0, 7 and 0, 4, 7.
            const unsigned a = r * 4 + k, b = r * 4 + (k + 1) % 4;
            add(a, b, a + 4);
            add(b, b + 4, a + 4);
        }
    // The large face joins the first, middle and last rings. With 50000 rings its corners are
    // vertices 0, 100001 and 199998, so it spans the bar's whole length.
    add(0, (rings / 2) * 4 + 1, (rings - 1) * 4 + 2);
    // Normals and limits are derived from the finished mesh, so both calls come after the last
    // vertex and face are set.
    device.CalculateNormals();
    device.CalculateBoundBoxLimits();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    Zelk::Studies::Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    study.SetCurrentGeometryIndex(1);
    Zelk::Geometry::Geometry& scene = *study.GetCurrentGeometry();
    auto* device = new Zelk::Geometry::GeometryObject(&scene, false, NamedMatricesOf(&scene));
    device->SetType(513);
    FillDevice(*device, 50000);
    // The object is filled before the scene adopts it. The raw pointer is not deleted here and is
    // read again for the vertex count at the end, so the object has to stay in the scene until
    // then.
    ItemsOf(scene).AdoptObject(device);
    Zelk::Components::VirtualArticulatorTabWidget tab(QStringLiteral("Articulator"), nullptr, Qt::WindowFlags());
    tab.resize(300, 900);
    tab.show();
    tab.UpdateComponents(&study);
    QPushButton* button = tab.GetDuzirurudButton();
    std::vector<double> ms;
    for (int run = 0; run < 21; ++run) {
        const auto start = std::chrono::steady_clock::now();
        // click() runs directly connected slots before it returns, so the clock covers their work
        // without an event loop. The untimed second click restores the off state that the next
        // timed click starts from.
        button->click();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        button->click(); // off again, not timed
        Zelk::History::HistoryManager::Instance().Clear();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("DEVICE\t%u\t%.2f\n", device->GetVertexCount(), ms[ms.size() / 2]);
    std::printf("CONDYLES\t%.3f\t%.3f\n", ArticulatorOf(scene).GetArticulator().rightCondylePoint.x, ArticulatorOf(scene).GetArticulator().leftCondylePoint.x);
    return 0;
}
