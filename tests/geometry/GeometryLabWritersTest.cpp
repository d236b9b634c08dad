/*
 * Writes a scene's mesh and tooth measurements as chunks, wraps their payloads into a new lab
 * file, reads that into a second scene and compares the two. It thereby ties the writers to the
 * reader: a change to the layout on one side has to be matched on the other. Other records of the
 * first scene are not written, so they are not compared.
 */
#include "LabFileBuilder.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelScene.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/PointToPTPMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"

#include <gtest/gtest.h>

#include <sstream>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::LabModel;
using Zelk::Math::Point;

namespace {

// The payload of the single chunk a writer put into the stream.
std::string PayloadOf(const std::ostringstream& out)
{
    const std::string bytes = out.str();
    // Drops the 8 bytes ahead of the payload, since LabFileBuilder is given the chunk id and
    // payload separately. The length check is needed because substr throws when its start lies
    // past the end; exactly 8 bytes give an empty payload.
    return bytes.size() < 8 ? std::string() : bytes.substr(8);
}

} // namespace

TEST(GeometryLabWritersTest, WrittenChunksReadBackIntoTheSameScene)
{
    LabModel model;
    ASSERT_TRUE(ZelkTest::LoadBuffer(ZelkTest::MakeFullFile().Bytes(), model));
    // The owner has to stay alive as long as the reference taken from it is used.
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Zelk::Geometry::AddLabModelToScene(model, scene);
    auto skipped = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    skipped->SetKind(2);
    skipped->SetSkipped(true);
    MeasuringOf(scene).GetToothMeasurements()[5] = skipped;
    // Not a point-to-point measurement, so it tests how the writer fills a slot whose content
    // chunk 2101 does not store.
    MeasuringOf(scene).GetToothMeasurements()[53] = std::make_shared<Zelk::Measurements::PointToPTPMeasurement>(49);

    std::ostringstream mesh;
    std::ostringstream teeth;
    ASSERT_TRUE(MeasuringOf(scene).SaveCompressedZELKData(mesh, 0, nullptr));
    ASSERT_TRUE(MeasuringOf(scene).SaveZELKToothMeasurements(teeth, 2101, 0, 54, 0, 1, nullptr));
    // Records have a fixed size and ids without a measurement are written too: 54 records of 31
    // bytes make 1674, although few ids are filled.
    EXPECT_EQ(PayloadOf(teeth).size(), 54u * 31u);

    ZelkTest::LabFileBuilder file;
    file.Chunk(256, PayloadOf(mesh));
    file.Chunk(2101, PayloadOf(teeth));
    LabModel again;
    ASSERT_TRUE(ZelkTest::LoadBuffer(file.Bytes(), again));
    const Zelk::Geometry::OwnedScene copyOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& copy = *copyOwner;
    Zelk::Geometry::AddLabModelToScene(again, copy);

    ASSERT_EQ(ItemsOf(copy).GetObjects().size(), ItemsOf(scene).GetObjects().size());
    // Objects are paired by index, so their order must survive the round trip as well.
    for (std::size_t i = 0; i < ItemsOf(scene).GetObjects().size(); ++i) {
        SCOPED_TRACE(i);
        const auto* a = dynamic_cast<const GeometryObject*>(ItemsOf(scene).GetObjects()[i]);
        const auto* b = dynamic_cast<const GeometryObject*>(ItemsOf(copy).GetObjects()[i]);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(b->GetType(), a->GetType());
        // Asserted rather than expected, because the loop below indexes both vertex arrays with
        // one count.
        ASSERT_EQ(b->GetVertexCount(), a->GetVertexCount());
        EXPECT_EQ(b->GetFaceCount(), a->GetFaceCount());
        for (unsigned v = 0; v < a->GetVertexCount(); ++v) {
            const Point pa = a->GetVertices()[v].position;
            const Point pb = b->GetVertices()[v].position;
            // Compares by distance, leaving room for float rounding on the way through the file.
            EXPECT_NEAR(pa.Distance(pb), 0.0f, 1e-5f);
        }
    }

    const auto& read = MeasuringOf(copy).GetToothMeasurements();
    const Zelk::Measurements::Measurement& first = *read.at(0);
    const Zelk::Measurements::Measurement& original = *MeasuringOf(scene).GetToothMeasurements().at(0);
    EXPECT_EQ(first.IsVisible(), original.IsVisible());
    EXPECT_EQ(first.GetPoints()[0].defined, original.GetPoints()[0].defined);
    EXPECT_EQ(first.GetPoints()[0].point.objectType, original.GetPoints()[0].point.objectType);
    EXPECT_FALSE(first.GetPoints()[1].defined);
    // A skipped measurement travels as two defined points of a hidden record.
    EXPECT_TRUE(read.at(5)->IsSkipped());
    // Hidden was just the mark for skipped in the file; reading restores a visible measurement
    // with the skipped flag set.
    EXPECT_TRUE(read.at(5)->IsVisible());
    // An id without a point-to-point measurement is a record of zeros.
    EXPECT_FALSE(read.at(53)->IsVisible());
    // The zero record still yields an entry under id 53, otherwise at() would throw; it is hidden
    // and its first point undefined.
    EXPECT_FALSE(read.at(53)->GetPoints()[0].defined);
}
