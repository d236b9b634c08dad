// The OBJ importer on Debian's assimp test models, and the polygon split it uses.
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/geometry/importers/ObjImporter.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::Importers::CreateImporter;
using Zelk::Geometry::Importers::ImportOptions;
using Zelk::Geometry::Importers::TriangulatePolygon;

namespace {

const QString kModels = QStringLiteral("/usr/share/assimp/models/");

std::unique_ptr<GeometryObject> ImportOne(Geometry& scene, const QString& path)
{
    const ImportOptions options;
    auto importer = CreateImporter(path.toStdWString(), nullptr, &scene, &options);
    if (!importer)
        return nullptr;
    std::vector<GeometryObject*> objects = importer->Import();
    for (std::size_t i = 1; i < objects.size(); ++i)
        delete objects[i];
    return std::unique_ptr<GeometryObject>(objects.empty() ? nullptr : objects[0]);
}

double TriangleArea(const double* p, const std::vector<std::uint32_t>& triangles)
{
    double area = 0;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const double* a = p + 3 * triangles[t];
        const double* b = p + 3 * triangles[t + 1];
        const double* c = p + 3 * triangles[t + 2];
        const double u[3] = { b[0] - a[0], b[1] - a[1], b[2] - a[2] };
        const double v[3] = { c[0] - a[0], c[1] - a[1], c[2] - a[2] };
        const double n[3] = { u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0] };
        area += 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    }
    return area;
}

double ObjectArea(const GeometryObject& object)
{
    std::vector<double> p;
    for (unsigned v = 0; v < object.GetVertexCount(); ++v) {
        const auto& q = object.GetVertices()[v].position;
        p.insert(p.end(), { q.x, q.y, q.z });
    }
    std::vector<std::uint32_t> t;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f)
        t.insert(t.end(), object.GetFaces()[f].indices, object.GetFaces()[f].indices + 3);
    return TriangleArea(p.data(), t);
}

} // namespace

TEST(ObjImporter, PolygonsSplitIntoTrianglesOfTheirArea)
{
    // An L of area 3 in the x-z plane (the plane whose turn runs against y), and a quad of the same area
    // walked round three times.
    const double l[] = { 0, 0, 0, 2, 0, 0, 2, 0, 1, 1, 0, 1, 1, 0, 2, 0, 0, 2 };
    struct Case {
        const char* name;
        std::vector<std::uint32_t> corners;
        double area;
        std::size_t triangles;
    } cases[] = {
        { "concave L", { 0, 1, 2, 3, 4, 5 }, 3.0, 4 },
        { "concave L the other way round", { 5, 4, 3, 2, 1, 0 }, 3.0, 4 },
        { "quad walked three times", { 0, 1, 2, 5, 0, 1, 2, 5, 0, 1, 2, 5 }, 3.0, 2 },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint32_t> triangles;
        TriangulatePolygon(l, row.corners.data(), row.corners.size(), triangles);
        EXPECT_EQ(triangles.size(), 3 * row.triangles);
        const double area = TriangleArea(l, triangles);
        EXPECT_NEAR(area, row.area, 1e-9);
    }
}

TEST(ObjImporter, RealFilesGiveTheirCounts)
{
    struct Case {
        const char* file;
        unsigned vertices;
        unsigned triangles;
    } cases[] = {
        { "OBJ/box.obj", 8, 12 },
        { "OBJ/WusonOBJ.obj", 0, 0 },
        { "OBJ/spider.obj", 0, 0 },
        { "OBJ/number_formats.obj", 0, 0 },
        { "OBJ/multiple_spaces.obj", 0, 0 },
        { "OBJ/concave_polygon.obj", 64, 0 },
        { "OBJ/box_longline.obj", 8, 0 },
    };
    Geometry scene;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.file);
        ASSERT_TRUE(QFile::exists(kModels + row.file)) << "run scripts/install-deps.sh";
        const auto object = ImportOne(scene, kModels + row.file);
        ASSERT_NE(object, nullptr);
        EXPECT_GT(object->GetFaceCount(), 0u);
        if (row.vertices) {
            EXPECT_EQ(object->GetVertexCount(), row.vertices);
        }
        if (row.triangles) {
            EXPECT_EQ(object->GetFaceCount(), row.triangles);
        }
    }
}

TEST(ObjImporter, SameModelAsStlHasTheSameArea)
{
    Geometry scene;
    const auto stl = ImportOne(scene, kModels + "STL/Wuson.stl");
    const auto obj = ImportOne(scene, kModels + "OBJ/WusonOBJ.obj");
    ASSERT_NE(stl, nullptr);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetFaceCount(), stl->GetFaceCount());
    EXPECT_NEAR(ObjectArea(*obj), ObjectArea(*stl), 1e-4 * ObjectArea(*stl));
}

TEST(ObjImporter, FilesWithoutFacesOrBrokenAreRefused)
{
    Geometry scene;
    for (const char* file : { "OBJ/point_cloud.obj", "invalid/malformed.obj", "invalid/malformed2.obj" }) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ImportOne(scene, kModels + file), nullptr);
    }
}
