// The VRML importer on Debian's assimp test models and on small files with transforms and fields
// the importer skips.
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"

#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::Importers::CreateImporter;
using Zelk::Geometry::Importers::ImportOptions;
using Zelk::Math::Point;

namespace {

const QString kModels = QStringLiteral("/usr/share/assimp/models/");

std::vector<std::unique_ptr<GeometryObject>> ImportAll(Geometry& scene, const QString& path)
{
    const ImportOptions options;
    std::vector<std::unique_ptr<GeometryObject>> result;
    auto importer = CreateImporter(path.toStdWString(), nullptr, &scene, &options);
    if (importer)
        for (GeometryObject* object : importer->Import())
            result.emplace_back(object);
    return result;
}

double Area(const GeometryObject& object)
{
    double area = 0;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& face = object.GetFaces()[f];
        const Point& a = object.GetVertices()[face.indices[0]].position;
        const Point& b = object.GetVertices()[face.indices[1]].position;
        const Point& c = object.GetVertices()[face.indices[2]].position;
        area += 0.5
            * Zelk::Math::Vector(b.x - a.x, b.y - a.y, b.z - a.z)
                  .Cross(Zelk::Math::Vector(c.x - a.x, c.y - a.y, c.z - a.z))
                  .Length();
    }
    return area;
}

} // namespace

TEST(VRMLImporter, TransformsExponentsAndSkippedFields)
{
    const QByteArray text = "#VRML V2.0 utf8\n"
                            "WorldInfo { title \"test\" info [ \"a\", \"b\" ] }\n"
                            "DEF T Transform {\n"
                            "  translation 1e1 0 0\n"
                            "  scale 2 2 2\n"
                            "  children [ Shape {\n"
                            "    appearance Appearance { material Material { diffuseColor 1 0 0 } }\n"
                            "    geometry IndexedFaceSet {\n"
                            "      ccw FALSE\n"
                            "      creaseAngle 0.5\n"
                            "      coord Coordinate { point [ 0 0 0, 1.0E0 0 0, 1 1 0, 0 1 0 ] }\n"
                            "      normalIndex [ 0, 0, 0, 0, -1 ]\n"
                            "      coordIndex [ 0, 1, 2, 3, -1 ]\n"
                            "    }\n"
                            "  } ]\n"
                            "}\n";
    ZelkTest::TempDir dir;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    const auto objects = ImportAll(scene, dir.WriteFile("t.wrl", text));
    ASSERT_EQ(objects.size(), 1u);
    const GeometryObject& object = *objects[0];
    ASSERT_EQ(object.GetFaceCount(), 2u);
    // Scaled by 2, moved by 10 in x, then mirrored in x by the import.
    EXPECT_EQ(object.GetVertices()[1].position, Point(-12, 0, 0));
    EXPECT_NEAR(Area(object), 4.0, 1e-5);
    // ccw FALSE faces -z in the file; the mirror of the import keeps the corner order, so the
    // triangles turn about +z, the opposite of what a ccw TRUE square gives.
    for (unsigned f = 0; f < 2; ++f) {
        const auto& face = object.GetFaces()[f];
        const Point& a = object.GetVertices()[face.indices[0]].position;
        const Point& b = object.GetVertices()[face.indices[1]].position;
        const Point& c = object.GetVertices()[face.indices[2]].position;
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0.0f) << f;
    }
}

TEST(VRMLImporter, RealFilesGiveTheirShapes)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    ASSERT_TRUE(QFile::exists(kModels + "WRL/Wuson.wrl")) << "run scripts/install-deps.sh";
    const auto wuson = ImportAll(scene, kModels + "WRL/Wuson.wrl");
    ASSERT_EQ(wuson.size(), 1u);
    EXPECT_EQ(wuson[0]->GetFaceCount(), 3732u);
    const auto capture = ImportAll(scene, kModels + "WRL/MotionCaptureROM.WRL");
    EXPECT_EQ(capture.size(), 24u);
}

TEST(VRMLImporter, SameModelAsStlHasTheSameAreaAndBox)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    const auto stl = ImportAll(scene, kModels + "STL/Wuson.stl");
    const auto wrl = ImportAll(scene, kModels + "WRL/Wuson.wrl");
    ASSERT_EQ(stl.size(), 1u);
    ASSERT_EQ(wrl.size(), 1u);
    EXPECT_NEAR(Area(*wrl[0]), Area(*stl[0]), 1e-4 * Area(*stl[0]));
    stl[0]->CalculateBoundBox();
    wrl[0]->CalculateBoundBox();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR((&wrl[0]->GetBoundBox().min.x)[k], (&stl[0]->GetBoundBox().min.x)[k], 1e-4);
        EXPECT_NEAR((&wrl[0]->GetBoundBox().max.x)[k], (&stl[0]->GetBoundBox().max.x)[k], 1e-4);
    }
}

TEST(VRMLImporter, BrokenFilesAreRefused)
{
    ZelkTest::TempDir dir;
    const QByteArray shape = "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, "
                             "1 0 0, 0 1 0 ] } coordIndex [ 0 1 ";
    const QString paths[] = {
        dir.WriteFile("index.wrl", shape + "7 -1 ] } }\n"),
        dir.WriteFile("cut.wrl", shape),
        dir.WriteFile("vrml1.wrl", "#VRML V1.0 ascii\nSeparator { }\n"),
        dir.WriteFile("number.wrl", shape + "2x -1 ] } }\n"),
    };
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(ImportAll(scene, path).empty());
    }
}
