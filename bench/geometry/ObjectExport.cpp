// object_export [FOLDER]: the objects tab's "Export object" on a 2-million-triangle object (binary
// STL, then the ASCII PLY beside it) against `assimp export` writing the same two files from the
// same mesh (binary STL with -fstlb, ASCII PLY with -fply), each the median of three runs on one
// thread. assimp's figure includes reading its input, which is the STL our export wrote. Prints the
// seconds of both and the ratio assimp / ours (1 or more: ours is at least as fast).
#include "bench/support/BenchShapes.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/meshlib/PLYFormat.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool RunAssimp(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // One thread, as ours.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_NUM_THREADS"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    const QDir dir(folder);
    const QString stl = dir.filePath(QStringLiteral("object_export_bench.stl"));
    const QString ply = dir.filePath(QStringLiteral("object_export_bench.ply"));
    const QString theirStl = dir.filePath(QStringLiteral("object_export_assimp.stl"));
    const QString theirPly = dir.filePath(QStringLiteral("object_export_assimp.ply"));

    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Zelk::Geometry::GeometryObject* object = ZelkBench::AddObject(scene, 0x2000);
    ZelkBench::SheetShape shape;
    shape.ripple = 2.0f;
    shape.waveX = 0.1f;
    shape.waveY = 0.07f;
    // 2 x 1000^2 triangles.
    ZelkBench::FillSheet(*object, 1000, shape);

    std::vector<double> ours;
    for (int run = 0; run < 3; ++run) {
        QFile::remove(stl);
        QFile::remove(ply);
        QElapsedTimer timer;
        timer.start();
        const bool stlWritten = object->ExportToSTL(stl.toStdWString());
        object->CreateMeshLibMesh();
        const bool plyWritten = object->GetMeshLibMesh()
            && MeshLib::SavePLY(object->GetMeshLibMesh(), QFile::encodeName(ply).toStdString());
        ours.push_back(double(timer.nsecsElapsed()) * 1e-9);
        if (!stlWritten || !plyWritten) {
            std::fprintf(stderr, "object_export: writing %s or %s failed\n", qPrintable(stl), qPrintable(ply));
            return 1;
        }
    }

    const QString assimp = QStandardPaths::findExecutable(QStringLiteral("assimp"));
    if (assimp.isEmpty()) {
        std::printf("object_export: ours %.3f s; assimp-utils is not installed\n", Median(ours));
        return 0;
    }
    std::vector<double> theirs;
    for (int run = 0; run < 3; ++run) {
        QFile::remove(theirStl);
        QFile::remove(theirPly);
        QElapsedTimer timer;
        timer.start();
        const bool ok = RunAssimp(assimp, { QStringLiteral("export"), stl, theirStl, QStringLiteral("-fstlb") })
            && RunAssimp(assimp, { QStringLiteral("export"), stl, theirPly, QStringLiteral("-fply") });
        theirs.push_back(double(timer.nsecsElapsed()) * 1e-9);
        if (!ok) {
            std::fprintf(stderr, "object_export: assimp export failed\n");
            return 1;
        }
    }
    for (const QString& path : { stl, ply, theirStl, theirPly })
        QFile::remove(path);

    const double a = Median(ours);
    const double b = Median(theirs);
    std::printf("object_export: %u triangles, ours %.3f s, assimp export %.3f s, ratio %.2f\n",
        object->GetFaceCount(), a, b, a > 0.0 ? b / a : 0.0);
    return 0;
}
