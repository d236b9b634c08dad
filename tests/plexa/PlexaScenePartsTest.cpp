/*
 * Checks the jaw transform, placements, drawing order, measures and picture decoding as plain
 * objects, with no widget involved. Each test fills one object by hand, runs a step on it and
 * compares the result with coordinates, flags or bytes worked out beforehand. Most transforms are
 * judged by where they take a known point, so a change in the order of matrix steps shows up as a
 * wrong position.
 */
#include "programs/plexa/PlexaJawTransform.h"
#include "programs/plexa/PlexaMeasures.h"
#include "programs/plexa/PlexaObject.h"
#include "programs/plexa/PlexaPicture.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

using namespace Plexa;

namespace {

void ExpectNear(const CMyPoint& p, const CMyPoint& q, float tolerance = 1e-4f)
{
    EXPECT_NEAR(p.x, q.x, tolerance);
    EXPECT_NEAR(p.y, q.y, tolerance);
    EXPECT_NEAR(p.z, q.z, tolerance);
}

// Distance of p from the line through a and b.
float DistanceFromLine(const CMyPoint& p, const CMyPoint& a, const CMyPoint& b)
{
    // The cross product with a unit direction has the length of p - a times the sine of the angle
    // between them, which is the perpendicular distance. Without Normalize the result would be
    // scaled by the length of b - a.
    CMyVector direction = Difference(b, a);
    Normalize(direction);
    CMyVector cross;
    Cross(cross, Difference(p, a), direction);
    return static_cast<float>(Length(cross));
}

} // namespace

TEST(PlexaScenePartsTest, AJawTransformAtRestChangesNothing)
{
    CMyJawTransform pose;
    pose.center = CMyPoint(0, 0, -10);
    CMyMatrix m;
    // The matrix starts as a translation, not the identity, so an Apply that overwrote it instead
    // of multiplying onto it would fail.
    m.Translate(1, 2, 3);
    const CMyMatrix before = m;
    pose.Apply(m);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m.m[i], before.m[i], 1e-9) << i;
}

TEST(PlexaScenePartsTest, TheHingeTurnsAboutItsAxis)
{
    CMyJawTransform pose;
    pose.center = CMyPoint(0, 0, 0);
    pose.hingeAngle = 30;
    CMyMatrix m;
    pose.ApplyHinge(m);
    // Points of the axis stay; others keep their distance from it and move.
    ExpectNear(TransformPoint(pose.hingeA, m), pose.hingeA);
    ExpectNear(TransformPoint(pose.hingeB, m), pose.hingeB);
    const CMyPoint chin(0, 0, -20);
    const CMyPoint moved = TransformPoint(chin, m);
    EXPECT_NEAR(DistanceFromLine(moved, pose.hingeA, pose.hingeB), DistanceFromLine(chin, pose.hingeA, pose.hingeB),
        1e-3f);
    // The distance check alone would also hold for a point that never moved.
    EXPECT_GT(Length(Difference(moved, chin)), 1.0);

    // Hinge points and centre on one line: no plane to turn in, the hinge step is skipped.
    CMyJawTransform flat;
    flat.center = CMyPoint(40, 0, 30);
    flat.hingeAngle = 30;
    CMyMatrix unchanged;
    flat.ApplyHinge(unchanged);
    // The angle is still 30, so the identity here comes from the skipped step and not from a turn
    // by zero.
    EXPECT_EQ(unchanged, CMyMatrix());
}

TEST(PlexaScenePartsTest, PlacementsTurnThenMoveThenScale)
{
    CMyPlacement placement;
    placement.angles = CMyVector(0, 0, 90);
    placement.scale = CMyVector(2, 2, 2);
    CMyMatrix m;
    // The calls turn, move, scale, so a point meets them in reverse. Turning before moving would
    // take (1, 0, 0) to (-20, 2, 0) instead.
    placement.Apply(m);
    // (1, 0, 0) scaled to (2, 0, 0), moved to (-18, 0, 0), turned onto (0, -18, 0).
    ExpectNear(TransformPoint(CMyPoint(1, 0, 0), m), CMyPoint(0, -18, 0));
}

TEST(PlexaScenePartsTest, DrawingOrderPutsFarObjectsFirstAndKeepsTies)
{
    std::vector<CMySort> entries = { { 0, 1.0f }, { 1, 5.0f }, { 2, 1.0f }, { 3, 7.0f } };
    // Keys go down: 7, 5, 1, 1. Entries 0 and 2 share the key 1 and must keep their input order,
    // so the sort has to be stable.
    SortByKey(entries);
    const int expected[] = { 3, 1, 0, 2 };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(entries[i].index, expected[i]);
}

TEST(PlexaScenePartsTest, PointToPointMeasuresAreHitAndResetByTheirPoints)
{
    CMyPointToPointMeasure measure;
    EXPECT_EQ(measure.GetType(), 200);
    EXPECT_EQ(measure.HitTest(CMyMatrix(), 0, 0, 1), -1);
    measure.SetPoint(1, 2, CMyPoint(5, 5, 5), 2);
    EXPECT_FALSE(measure.complete) << "an index beyond the two ends changes nothing";
    measure.SetPoint(1, 2, CMyPoint(5, 5, 5), 1);
    // One end is enough to set complete; it does not mean that both points are set.
    EXPECT_TRUE(measure.complete);
    EXPECT_TRUE(measure.IsPointSet(1));
    EXPECT_FALSE(measure.IsPointSet(0));
    EXPECT_EQ(measure.points[1].tag2, 2);
    // Hits are looked for at viewPosition, not at the point's own (5, 5, 5).
    measure.points[1].viewPosition = CMyPoint(10, 10, 0);
    const struct {
        float x, y;
        int hit;
    } rows[] = { { 10, 10, 1 }, { 10.9f, 9.1f, 1 }, { 11, 10, -1 }, { 10, 9, -1 } };
    // Each axis is compared on its own and strictly: offsets of 0.9 and 0.9 hit although the
    // distance is about 1.27, while an offset of exactly 1 misses.
    for (const auto& row : rows)
        EXPECT_EQ(measure.HitTest(CMyMatrix(), row.x, row.y, 1.0f), row.hit) << row.x << ", " << row.y;
    measure.Reset();
    // Reset clears the points but leaves complete as it was.
    EXPECT_TRUE(measure.complete);
    EXPECT_EQ(measure.HitTest(CMyMatrix(), 10, 10, 1), -1);
}

TEST(PlexaScenePartsTest, VisibleMeasuresAreDrawnAndTheCurrentOneHighlighted)
{
    auto object = std::make_unique<CMyObject>();
    for (const int id : { 3, -1, 7 }) {
        object->measures.push_back(std::make_unique<CMyPointToPointMeasure>());
        object->measures.back()->id = id;
        object->measures.back()->visible = id != -1;
    }
    object->UpdateNextMeasureId();
    // The next id is the highest one in use plus one, 7 + 1; the unnumbered -1 does not count.
    EXPECT_EQ(object->nextMeasureId, 8);
    EXPECT_FALSE(object->measures[1]->IsNumbered());
    const CMyBasicMeasure* current = object->measures[2].get();
    for (const auto& row : { std::pair<int, int> { 2, 3 }, std::pair<int, int> { 0, 5 } }) {
        std::vector<std::pair<const CMyBasicMeasure*, int>> drawn;
        DrawMeasures(object->measures, current, row.first,
            [&](const CMyBasicMeasure& measure, int flags) { drawn.emplace_back(&measure, flags); });
        // The hidden measure in the middle is skipped and the other two keep their order.
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].second, row.first);
        EXPECT_EQ(drawn[1].first, current);
        EXPECT_EQ(drawn[1].second, row.second);
    }
    CMyTeethMeasure tooth;
    EXPECT_EQ(tooth.HitTest(CMyMatrix(), 0, 0, 100), -1);
    EXPECT_TRUE(tooth.IsPointSet(9));
    EXPECT_FLOAT_EQ(tooth.brackets[0].parameters[1], 2.55f);
}

TEST(PlexaScenePartsTest, PicturesDecodeTheirBytes)
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(image.save(&buffer, "JPG"));
    Qvrt::Images::InternalImage picture;
    // The length is passed because JPEG data contains zero bytes, at which a plain C string would
    // end.
    picture.data.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QImage decoded;
    EXPECT_FALSE(picture.DecodeToBitmap(nullptr));
    ASSERT_TRUE(picture.DecodeToBitmap(&decoded));
    // JPEG is lossy, so the size is compared and not the colour.
    EXPECT_EQ(decoded.size(), QSize(30, 20));

    std::stringstream stream("old text that goes");
    ASSERT_TRUE(picture.WriteToStream(&stream));
    EXPECT_EQ(stream.str(), picture.data);
    // The old text is replaced, and the read position is at the start so that a reader gets the
    // whole picture.
    EXPECT_EQ(stream.tellg(), 0);
    EXPECT_FALSE(picture.WriteToStream(nullptr));

    Qvrt::Images::InternalImage broken;
    broken.data = "not a picture";
    QImage untouched(2, 2, QImage::Format_RGB32);
    EXPECT_FALSE(broken.DecodeToBitmap(&untouched));
    EXPECT_EQ(untouched.size(), QSize(2, 2));
}
