// Frame time of the viewer control at 1024 x 768 on one model: a jaw of most of the triangles and
// 30 teeth, all drawn half transparent, so every frame sorts the teeth far to near. Run under an X
// server, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench-bin/plexa_frame_bench [triangles] [frames]
// Prints the median, fastest and slowest frame in milliseconds and Mesa's thread setting.

#include "bench/support/BenchShapes.h"
#include "programs/plexa/PlexaX.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/MathConstants.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QOpenGLWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("LIBGL_ALWAYS_SOFTWARE"))
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    QApplication application(argc, argv);
    const long triangles = argc > 1 ? std::atol(argv[1]) : 600000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 50;
    const unsigned segments = 100;
    const unsigned toothTriangles = 2000;
    const long jawTriangles = std::max<long>(triangles - 30 * long(toothTriangles), 2 * segments * 3);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.vexa"));
    {
        Zelk::Studies::Study study(true);
        Zelk::Geometry::Geometry& model = *study.GetGeometry(0);
        ZelkBench::TorusShape jaw;
        jaw.radius = 25.0f;
        ZelkBench::FillTorus(*ZelkBench::AddObject(model, 0), static_cast<unsigned>(jawTriangles / (2 * segments)),
            segments, jaw);
        std::vector<int> teeth;
        for (int t = 11; t <= 17; ++t)
            teeth.insert(teeth.end(), { t, t + 10, t + 20 + 256, t + 30 + 256 });
        teeth.insert(teeth.end(), { 18, 28 });
        for (std::size_t i = 0; i < teeth.size() && i < 30; ++i) {
            const double a = 2.0 * Zelk::Math::kPi * double(i) / 30.0;
            ZelkBench::TorusShape tooth { 3.0f, 1.5f, float(25 * std::cos(a)), float(25 * std::sin(a)), false };
            Zelk::Geometry::GeometryObject* object = ZelkBench::AddObject(model, teeth[i] * 256);
            object->GetObjectParameters().lowerJaw = teeth[i] >= 256;
            ZelkBench::FillTorus(*object, toothTriangles / (2 * 20), 20, tooth);
        }
        std::string bytes;
        QFile file(path);
        if (!study.SaveStudyToBuffer(bytes) || !file.open(QIODevice::WriteOnly)
            || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
            std::fprintf(stderr, "The bench study could not be written\n");
            return 1;
        }
    }

    Plexa::PlexaX control;
    control.resize(1028, 771);
    control.show();
    if (!QTest::qWaitForWindowExposed(&control)) {
        std::fprintf(stderr, "The control could not be shown\n");
        return 1;
    }
    if (control.PlxLoadObject(path.toStdWString(), 0) != 1) {
        std::fprintf(stderr, "The bench study could not be loaded\n");
        return 1;
    }
    control.PlxEnable();
    control.GetTransparencyBar()->setValue(50);
    auto* panel = static_cast<QOpenGLWidget*>(control.GetPanel());
    // The first frame fills the vertex buffers; it is not counted. Each frame is drawn and read back
    // by the grab, the read-back of 1024 x 768 pixels included.
    panel->grabFramebuffer();
    QTest::qWait(50);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    QElapsedTimer timer;
    for (int i = 0; i < frames; ++i) {
        timer.start();
        panel->grabFramebuffer();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    const QByteArray threads = qgetenv("LP_NUM_THREADS");
    std::printf("triangles %ld, panel %dx%d, frames %d, Mesa threads %s: median %.2f ms, fastest %.2f ms, "
                "slowest %.2f ms\n",
        jawTriangles + 30 * long(toothTriangles), panel->width(), panel->height(), frames,
        threads.isEmpty() ? "default" : threads.constData(), times[times.size() / 2], times.front(), times.back());
    return 0;
}
