// The selection text of the 3D view with an implant selected.
#include "ImplantFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

namespace {

// With an object and an implant selected, the text names the object first, then the implant with
// three measures. With neither to name it reads "None", as in the still empty scene.
TEST(SelectionDescription, NamesObjectAndImplantWithTheBodysMeasures)
{
    // The history is one shared instance, so it is emptied at both ends of the test.
    Zelk::History::HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    EXPECT_EQ(ItemsOf(scene).GetSelectionDescription(), L"None");

    auto* jaw = new Zelk::Geometry::GeometryObject(&scene, false, NamedMatricesOf(&scene));
    jaw->SetType(0);
    jaw->SetNameValue(L"Jaw");
    ItemsOf(scene).AdoptObject(jaw);
    Zelk::Implants::Implant* implant = ImplantFixtures::AddImplant(scene);
    implant->GetImplantParameters().name = L"A";
    // The expected measures derive from these vectors: 4.00 is twice the radius 2.0, 10.00 is 4.0
    // + 4.0 + 2.0, and 3.00 is twice the radius 1.5.
    implant->GetDefinition()->GetLayer(0)->radiusVector = { 2.0, 1.75, 1.5 };
    implant->GetDefinition()->GetLayer(0)->heightVector = { 4.0, 4.0, 2.0 };
    SceneTest::ArrangeSelectedImplant(scene, 0);

    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0; });
    EXPECT_EQ(ItemsOf(scene).GetSelectionDescription(), L"Jaw, implant: A (4.00 \u00D7 10.00 \u00D7 3.00)");

    SceneTest::EditParameters(
        scene, [&](auto& p) { p.selectedObjectType = Zelk::Geometry::GeometryParameters::kNoObjectType; });
    // Empty radii give 0.00 for both widths, while the height still sums to 10.00.
    implant->GetDefinition()->GetLayer(0)->radiusVector.clear();
    EXPECT_EQ(ItemsOf(scene).GetSelectionDescription(), L"A (0.00 \u00D7 10.00 \u00D7 0.00)");

    SceneTest::ArrangeSelectedImplant(scene, 5); // outside the list
    EXPECT_EQ(ItemsOf(scene).GetSelectionDescription(), L"None");
    Zelk::History::HistoryManager::Instance().Clear();
}

} // namespace
