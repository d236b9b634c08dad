/*
 * Saves a study that holds four cut pieces and checks that the uncut sources load back in their
 * place, with the side records under the sources' codes. A table row gives both codes, a function
 * that fills the source and the records, and one that checks them after loading. The test runs
 * every fill, saves and loads once, then runs every check, so the codes of different rows must not
 * overlap. The sources sit in a scene outside the study, which leaves the piece's link as the way
 * to reach them.
 */
#include "StudyChunkTestSupport.h"
#include "StudyTestSupport.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelAppliances.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Studies::Study;
using Zelk::Studies::StudyModelAppliances;

namespace {

// 0x0B00 is 11 * 256, so the low byte is free and the piece's code becomes 0x0B01.
constexpr int kTooth11 = 0x0B00;
// This works out to -30721. The piece takes one less, -30722, because attachment codes here are
// negative and count downwards.
constexpr int kAttachment12 = -(10 * 0x0C00 + 1);
constexpr int kNerve = 0x20100;
constexpr int kVector = 100005;

// The object of each kind is a piece cut from a source; the piece carries a code of its own.
struct Row {
    const char* name;
    // Also the code the object is looked up by after loading.
    int sourceType;
    // Must differ from the source's code, or the test could not tell which of the two the file
    // used.
    int pieceType;
    // Sets the records on the source and the ones kept by type code beside the scene.
    std::function<void(GeometryObject& source, StudyModelAppliances& records, int pieceType)> fill;
    // An ASSERT in here leaves only this function; the test goes on with its own checks and the
    // next row.
    std::function<void(const GeometryObject& loaded, const StudyModelAppliances& records)> check;
};

const Row kRows[] = {
    { "aligner tooth", kTooth11, kTooth11 + 1,
        [](GeometryObject& source, StudyModelAppliances& records, int pieceType) {
            Matrix stage;
            stage.Translate(1.0f, 2.0f, 3.0f);
            source.GetObjectParameters().alignerMatrices = { { 2, stage } };
            source.GetObjectParameters().afterTreatment = true;
            source.GetObjectParameters().pivotsFromBracket = true;
            source.GetObjectParameters().points[0] = Point(4.0f, 5.0f, 6.0f);
            source.SetPhantom(true);
            // Limits edited on the piece are under its own code; older ones stay under the source's.
            records.alignerLimitations[pieceType] = { { 1, 0.5f } };
            // This record is already under 0x0B00 while the one above is under 0x0B01, so the save
            // has to handle both cases for one tooth.
            records.alignerMaxMoveRotation[kTooth11] = { { 4, { 0.1f, 2.0f } } };
        },
        [](const GeometryObject& loaded, const StudyModelAppliances& records) {
            const auto& matrices = loaded.GetObjectParameters().alignerMatrices;
            ASSERT_EQ(matrices.count(2), 1u);
            // Element 12 holds the x part of the translation, set to 1.0 by the fill.
            EXPECT_EQ(matrices.at(2)[12], 1.0);
            EXPECT_TRUE(loaded.GetObjectParameters().afterTreatment);
            EXPECT_TRUE(loaded.GetObjectParameters().pivotsFromBracket);
            EXPECT_EQ(loaded.GetObjectParameters().points[0].y, 5.0f);
            EXPECT_TRUE(loaded.IsPhantom());
            // Filed under the piece's 0x0B01 before the save. The count is asserted first because
            // at() throws on a missing key.
            ASSERT_EQ(records.alignerLimitations.count(kTooth11), 1u);
            EXPECT_EQ(records.alignerLimitations.at(kTooth11).at(1), 0.5f);
            ASSERT_EQ(records.alignerMaxMoveRotation.count(kTooth11), 1u);
            EXPECT_EQ(records.alignerMaxMoveRotation.at(kTooth11).at(4).second, 2.0f);
        } },
    { "attachment", kAttachment12, kAttachment12 - 1,
        [](GeometryObject& source, StudyModelAppliances& records, int pieceType) {
            source.GetObjectParameters().isAttachment = true;
            source.GetObjectParameters().attachmentType = 2;
            source.SetAnchorVertex(3);
            Zelk::Brackets::ToothBracket placement;
            placement.SetLingual(1);
            records.attachmentPlacements[pieceType] = placement;
        },
        [](const GeometryObject& loaded, const StudyModelAppliances& records) {
            EXPECT_TRUE(loaded.IsAttachment());
            EXPECT_EQ(loaded.GetObjectParameters().attachmentType, 2);
            EXPECT_EQ(loaded.GetAnchorVertex(), 3);
            // The placement went in under -30722 and has to come out under -30721.
            ASSERT_EQ(records.attachmentPlacements.count(kAttachment12), 1u);
            EXPECT_EQ(records.attachmentPlacements.at(kAttachment12).GetLingual(), 1);
        } },
    { "nerve canal", kNerve, kNerve + 1,
        [](GeometryObject& source, StudyModelAppliances&, int) {
            source.SetNerve(true);
            source.GetObjectParameters().nervePoints = { Point(1.0f, 0.0f, 0.0f), Point(2.0f, 0.0f, 0.0f) };
        },
        [](const GeometryObject& loaded, const StudyModelAppliances&) {
            EXPECT_EQ(loaded.GetObjectParameters().nervePoints.size(), 2u);
        } },
    { "force vector", kVector, kVector + 1,
        [](GeometryObject& source, StudyModelAppliances&, int) {
            source.GetObjectParameters().gavartPoints = { Point(0.0f, 0.0f, 1.0f) };
            source.GetObjectParameters().vectorValue = 150.0f;
        },
        [](const GeometryObject& loaded, const StudyModelAppliances&) {
            EXPECT_EQ(loaded.GetObjectParameters().gavartPoints.size(), 1u);
            EXPECT_EQ(loaded.GetObjectParameters().vectorValue, 150.0f);
        } },
};

} // namespace

// Every record that names an object by type code names a cut piece by its uncut source, the object
// the file keeps; otherwise the load stops at the first such record or the record is lost.
TEST(StudyCutPieceRecordsTest, RecordsOfCutPiecesComeBackOnTheirSource)
{
    // Owns the sources, which the pieces refer to by plain pointer. It is declared before the
    // study so that it is destroyed after it.
    const Zelk::Geometry::OwnedScene scratchOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scratch = *scratchOwner;
    Study study(true);
    Geometry& model = *study.GetGeometry(0);
    StudyModelAppliances& records = *study.GetModelAppliances(&model);
    for (const Row& row : kRows) {
        GeometryObject* source = ZelkTest::AddTetrahedron(scratch, row.sourceType, L"source");
        // The fill runs before the piece exists, so object fields such as points and flags are set
        // on the source alone.
        row.fill(*source, records, row.pieceType);
        GeometryObject* piece = ZelkTest::AddTetrahedron(model, row.pieceType, L"piece");
        piece->SetCutOriginal(source);
    }
    // One save covers all rows, so a record that stops the load fails the whole test and not just
    // its own row.
    const std::string file = ZelkTest::Save(study);

    Study loaded(false);
    ASSERT_TRUE(ZelkTest::Load(loaded, file));
    const Geometry* model2 = loaded.GetGeometry(0);
    ASSERT_NE(model2, nullptr);
    // Nothing is appended for a code the file does not hold.
    EXPECT_EQ(ZelkTest::ObjectsOf(model2).size(), std::size(kRows));
    StudyModelAppliances* loadedRecords = loaded.GetModelAppliances(model2);
    ASSERT_NE(loadedRecords, nullptr);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const GeometryObject* object = ItemsOf(*model2).GetGeometryObjectOfType(row.sourceType);
        ASSERT_NE(object, nullptr);
        row.check(*object, *loadedRecords);
        // The row's check shows that a record arrived under the source's code; these two show that
        // no copy stayed under the piece's.
        EXPECT_EQ(loadedRecords->alignerLimitations.count(row.pieceType), 0u);
        EXPECT_EQ(loadedRecords->attachmentPlacements.count(row.pieceType), 0u);
    }
}
