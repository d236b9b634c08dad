#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;
constexpr int kLowerGingiva = 0x10700;

template <class T> void Put(std::string& bytes, T value)
{
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

// A unit cube's corners as two triangles spanning (0,0,0) to (1,1,1), enough for its box.
GeometryObject* AddCube(Geometry& scene, int code, float tx, float ty, float tz)
{
    std::string bytes;
    Put<std::uint32_t>(bytes, 3);
    for (float v : { 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f })
        Put(bytes, v);
    Put<std::uint32_t>(bytes, 1);
    for (std::uint32_t i : { 0u, 1u, 2u })
        Put(bytes, i);
    auto* object = new GeometryObject(&scene, false, &scene);
    object->SetType(static_cast<unsigned>(code));
    EXPECT_TRUE(object->SetMeshFromBuffer(bytes.data(), bytes.size()));
    object->CalculateBoundBoxLimits();
    Matrix m;
    m.Translate(tx, ty, tz);
    object->SetMatrix(m);
    scene.AdoptObject(object);
    return object;
}

} // namespace

TEST(GeometryWorldTest, ObjectMatrixAndVisibility)
{
    Geometry scene;
    GeometryObject* jaw = AddCube(scene, kLowerJaw, 5.0f, 0.0f, 0.0f);
    jaw->GetMoveableParameters().visible = false;
    scene.GetParameters().globalMatrix.Translate(0.0f, 2.0f, 0.0f);

    bool visible = false;
    EXPECT_EQ(scene.GetGeometryObjectMatrixAndVisibility(-1, visible), Matrix());
    EXPECT_TRUE(visible);
    EXPECT_EQ(scene.GetGeometryObjectMatrixAndVisibility(0x123, visible), Matrix());
    EXPECT_FALSE(visible);

    visible = true;
    const Matrix world = scene.GetGeometryObjectMatrixAndVisibility(kLowerJaw, visible);
    EXPECT_FALSE(visible);
    EXPECT_DOUBLE_EQ(world[12], 5.0);
    EXPECT_DOUBLE_EQ(world[13], 2.0);
    EXPECT_EQ(scene.GetGeometryObjectSceneMatrix(kLowerJaw), world);
    EXPECT_EQ(scene.GetMoveableWorldMatrix(nullptr), Matrix());
}

TEST(GeometryWorldTest, LowerJawMatrixFallsBackToGingiva)
{
    Geometry scene;
    Matrix base;
    base.Translate(1.0f, 0.0f, 0.0f);
    EXPECT_EQ(scene.ApplyLowerJawMatrix(base), base);
    AddCube(scene, kLowerGingiva, 0.0f, 3.0f, 0.0f);
    Matrix moved = scene.ApplyLowerJawMatrix(base);
    EXPECT_DOUBLE_EQ(moved[12], 1.0);
    EXPECT_DOUBLE_EQ(moved[13], 3.0);
    AddCube(scene, kLowerJaw, 0.0f, 0.0f, 7.0f);
    moved = scene.ApplyLowerJawMatrix(base);
    EXPECT_DOUBLE_EQ(moved[13], 0.0);
    EXPECT_DOUBLE_EQ(moved[14], 7.0);
}

TEST(GeometryWorldTest, BoundingBoxOfTypeRange)
{
    Geometry scene;
    AddCube(scene, kUpperJaw, 10.0f, 0.0f, 0.0f);
    AddCube(scene, kLowerJaw, -2.0f, 0.0f, 0.0f);
    AddCube(scene, kLowerGingiva, 0.0f, -4.0f, 0.0f);

    int count = -1;
    Zelk::Math::BoundingBox box = scene.GetBoundingBoxOfTypeRange(0x20000u, 0x2FFFFu, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(box.min, Point(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(box.max, Point(0.0f, 0.0f, 0.0f));

    box = scene.GetBoundingBoxOfTypeRange(0x10000u, 0x1FF00u, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(box.min, Point(-2.0f, -4.0f, 0.0f));
    EXPECT_EQ(box.max, Point(1.0f, 1.0f, 1.0f));

    box = scene.GetBoundingBoxOfAll();
    EXPECT_EQ(box.max, Point(11.0f, 1.0f, 1.0f));
}

TEST(GeometryWorldTest, OpposingJawContacts)
{
    Geometry scene;
    const int upperTooth = Geometry::GetTypeOfToothIndex(0);
    const int hiddenUpperTooth = Geometry::GetTypeOfToothIndex(1);
    const int farUpperTooth = Geometry::GetTypeOfToothIndex(2);
    const int lowerTooth = Geometry::GetTypeOfToothIndex(16);
    AddCube(scene, upperTooth, 0.5f, 0.0f, 0.0f);
    AddCube(scene, hiddenUpperTooth, 0.0f, 0.5f, 0.0f)->GetMoveableParameters().visible = false;
    AddCube(scene, farUpperTooth, 20.0f, 0.0f, 0.0f);
    AddCube(scene, lowerTooth, 0.0f, 0.0f, 0.0f);

    EXPECT_EQ(scene.GetOpposingJawContacts(lowerTooth), (std::set<int> { lowerTooth, upperTooth }));
    EXPECT_EQ(scene.GetOpposingJawContacts(farUpperTooth), (std::set<int> { farUpperTooth }));
}
