/*
 * Checks that dragging an attachment finds the placement record its study keeps for that model.
 * AddSelectedAttachment prepares a scene, RaisedRecord gives a recognisable record, and
 * PlacedByADrag returns the matrix a drag without movement leaves behind. A default matrix means
 * that no record was found. The tests cover two models in one study and a model that is still in
 * use after its study has been destroyed.
 */
#include "support/SceneParameters.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelAppliances.h"

#include <gtest/gtest.h>

#include <memory>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// A tooth with an attachment on it, the attachment selected.
GeometryObject* AddSelectedAttachment(Geometry& scene)
{
    auto* tooth = new GeometryObject(&scene, false, &scene);
    scene.AdoptObject(tooth);
    tooth->SetType(static_cast<unsigned>(Zelk::Geometry::GetTypeOfToothIndex(3)));
    auto* attachment = new GeometryObject(&scene, false, &scene);
    // The attachment's type encodes its tooth as -(10 * tooth type + 1); a tooth of type 4352
    // would give -43521. The cast only carries the negative number through an unsigned parameter.
    attachment->SetAttachmentOf(static_cast<unsigned>(-(10 * tooth->GetType() + 1)), tooth);
    attachment->GetObjectParameters().attachmentType = 1;
    scene.AdoptObject(attachment);
    // The drag is given no object, so it depends on this selection: the flag says that an object
    // is selected and the type says which one.
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = attachment->GetType(); });
    return attachment;
}

// A record whose frame stands 4 above the tooth's origin.
Zelk::Brackets::ToothBracket RaisedRecord()
{
    Zelk::Brackets::ToothBracket record;
    Zelk::Brackets::BracketSettings& s = record.GetSettings();
    // Points 0 and 2 have their midpoint at (0, 0, (3 + 5) / 2), which is the height of 4 named
    // above.
    s.positionPoints[0].position = Point(0, 0, 3);
    s.positionPoints[1].position = Point(0, 1, 5);
    s.positionPoints[2].position = Point(0, 0, 5);
    s.positionPoints[3].position = Point(0, 1, 4);
    return record;
}

// A drag that goes nowhere puts the attachment where its placement record says.
Matrix PlacedByADrag(Geometry& scene, GeometryObject& attachment)
{
    // Resetting first keeps the result of an earlier drag from passing for a new one.
    attachment.GetObjectParameters().bracket.positionMatrix = Matrix();
    scene.AttachmentDrag(Matrix(), Point(), Point());
    return attachment.GetObjectParameters().bracket.positionMatrix;
}

} // namespace

TEST(StudyAttachmentPlacementTest, EveryModelOfTheStudyReachesItsOwnRecords)
{
    Zelk::Studies::Study study(true);
    auto second = std::make_shared<Geometry>(&study);
    study.AddGeometry(second);
    for (Geometry* scene : { study.GetGeometry(0), second.get() }) {
        GeometryObject* attachment = AddSelectedAttachment(*scene);
        // Both models use the same tooth index and so the same attachment type. When the second
        // model gets here, the first already has a record under that key, so a default matrix also
        // proves that records are not shared between models.
        EXPECT_EQ(PlacedByADrag(*scene, *attachment), Matrix()) << "no record yet";
        // The assignment yields the map element itself, so record refers to the stored entry and
        // not to the temporary.
        Zelk::Brackets::ToothBracket& record
            = study.GetModelAppliances(scene)->attachmentPlacements[attachment->GetType()] = RaisedRecord();
        const Matrix placed = PlacedByADrag(*scene, *attachment);
        EXPECT_NE(placed, Matrix());
        EXPECT_EQ(placed, record.GetPositionMatrix());
    }
}

TEST(StudyAttachmentPlacementTest, AModelThatOutlivesItsStudyFindsNoRecords)
{
    // Declared outside the block so that the model, and with it the adopted attachment, lives on
    // when the study and its records are destroyed at the closing brace.
    std::shared_ptr<Geometry> kept;
    GeometryObject* attachment = nullptr;
    {
        Zelk::Studies::Study study(true);
        kept = std::make_shared<Geometry>(&study);
        study.AddGeometry(kept);
        attachment = AddSelectedAttachment(*kept);
        study.GetModelAppliances(kept.get())->attachmentPlacements[attachment->GetType()] = RaisedRecord();
    }
    EXPECT_EQ(PlacedByADrag(*kept, *attachment), Matrix());
}
