// xml_export [FOLDER]: the study XML export of a full case of 28 teeth (each a mesh of 20,000
// triangles with its bracket), all tooth measurements complete, 20 free measurements, a macro
// program of 10 items and a traced cephalogram of 30 measures, without the occlusion step: the
// preparation on the scene's thread and the job, median of five runs. Prints the seconds.
#include "bench/support/BenchShapes.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryJobXmlExport.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/Point.h"
#include "zelk/measurements/MacroPrograms.h"
#include "zelk/measurements/PointToPointMeasurement.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using Zelk::Math::Point;

namespace {

// Each call makes a new measurement, so nothing built below shares one. Only the second point is
// placed, at length along x; the first keeps its default position, and both are marked defined.
std::shared_ptr<Zelk::Measurements::PointToPointMeasurement> Segment(float length)
{
    auto m = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    m->GetPoints()[0].defined = m->GetPoints()[1].defined = true;
    m->GetPoints()[1].point.position = Point(length, 0, 0);
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    const QString path = QDir(folder).filePath(QStringLiteral("xml_export_bench.xml"));

    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (int index = 0; index < 32; ++index) {
        if (index % 8 == 7)
            continue; // no third molars: 28 teeth
        // Columns step by 9 and the sign picks the side: index 3 gives x = -27 and index 11 gives
        // x = 27. Indices from 16 on repeat these columns at y = -10.
        const float x = float(index % 8) * 9.0f * (index % 16 < 8 ? -1.0f : 1.0f);
        const float y = index < 16 ? 10.0f : -10.0f;
        Zelk::Geometry::GeometryObject* tooth
            = ZelkBench::AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index)));
        ZelkBench::FillSphere(*tooth, 100, 100, 4.0f, Point(x, y, 0));
        auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(Zelk::Geometry::BracketsOf(&scene), index, 0);
        Zelk::Brackets::BracketSettings& s = bracket->GetSettings();
        s.library = 1;
        s.use = true;
        for (bool& set : s.referencePointSet)
            set = true;
        // Two pairs of points straddle (x, y - 4, 0), which lies 4 from the centre given to the
        // mesh: the first pair 2 either way along z, the second 2 either way along x.
        s.positionPoints[0].position = Point(x, y - 4, -2);
        s.positionPoints[1].position = Point(x, y - 4, 2);
        s.positionPoints[2].position = Point(x - 2, y - 4, 0);
        s.positionPoints[3].position = Point(x + 2, y - 4, 0);
        // Ownership passes on here and leaves the local pointer null, so the settings are filled
        // in first.
        AppliancesOf(scene).SetToothBracket(index, std::move(bracket));
    }
    // Lengths cycle from 5 to 11: id 6 gets 11 and id 7 starts again at 5.
    for (int id = 0; id < 128; ++id)
        MeasuringOf(scene).GetToothMeasurements()[id] = Segment(5.0f + float(id % 7));
    for (int i = 0; i < 20; ++i) {
        auto m = Segment(float(i));
        m->SetName(L"Free " + std::to_wstring(i));
        MeasuringOf(scene).GetMeasurements().push_back(m);
    }
    Zelk::Measurements::MacroProgram program;
    program.name = L"Check";
    for (int i = 0; i < 10; ++i) {
        Zelk::Measurements::MacroProgramItem item;
        item.measurement = Segment(float(i));
        program.items.push_back(item);
    }
    // The program is complete before this call, because push_back is given it as a copy.
    MeasuringOf(scene).GetMacroPrograms().programs.push_back(program);
    auto tracing = std::make_unique<Zelk::Cephalometry::Cephalometry>();
    // One point more than there are measures, with ids 0 to 30, so that i + 1 below names a placed
    // point even for the last measure. The positions zigzag in the plane x = 0: point 5 lies at
    // (0, 5, 8), as 25 % 17 = 8.
    for (int i = 0; i < 31; ++i) {
        Zelk::Cephalometry::CephalometryPoint point;
        point.id = i;
        point.position = Point(0, float(i), float(i * i % 17));
        point.placed = true;
        tracing->AddPoint(point);
    }
    for (int i = 0; i < 30; ++i) {
        Zelk::Cephalometry::CephalometryFunction f;
        f.name = L"Measure " + std::to_wstring(i);
        // Every third measure, from 0 to 27, gets task 4, which makes ten of them; the other
        // twenty get task 1.
        f.task = i % 3 == 0 ? 4 : 1;
        f.arguments[0] = i;
        f.arguments[1] = i + 1;
        // The remainder keeps the third id in range: measure 29 uses points 29, 30 and 0.
        f.arguments[2] = (i + 2) % 31;
        // No point has the id -1, so the fourth argument refers to none.
        f.arguments[3] = -1;
        f.expected = 10.0f;
        f.deviation = 2.0f;
        tracing->AddFunction(f);
    }
    auto* picture = new Zelk::Images::InternalImage();
    picture->Allocate(0, L"Cephalogram", L"");
    picture->SetCalibrated(true);
    // The tracing is moved into the picture, so its points and measures must all be added before
    // this.
    picture->SetCephalometry(std::move(tracing));
    RecordsOf(scene).AddInternalImage(picture, nullptr, false);

    std::vector<double> seconds;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        // The timer covers preparation, the job's construction and its run, but not the building
        // of the scene. Preparation comes first in every run.
        Zelk::Geometry::GeometryJobXmlExport::Prepare(scene, false);
        Zelk::Geometry::GeometryJobXmlExport job(&scene);
        job.SetFilePath(path.toStdWString());
        job.Run(nullptr, std::wstring());
        // The time is taken before the result is checked; one failed run ends the program with 1
        // and prints no median.
        seconds.push_back(double(timer.nsecsElapsed()) * 1e-9);
        if (!job.GetResult()) {
            std::fprintf(stderr, "xml_export: writing %s failed\n", qPrintable(path));
            return 1;
        }
    }
    // The size is that of the last run's file, since every run writes to the same path, and it
    // must be read before the file is removed.
    const qint64 size = QFile(path).size();
    QFile::remove(path);
    // After sorting, index 2 is the middle of five; another number of runs needs another index.
    std::sort(seconds.begin(), seconds.end());
    std::printf("xml_export: 28 teeth, %lld bytes, %.4f s (median of five, without the occlusion step)\n",
        static_cast<long long>(size), seconds[2]);
    return 0;
}
