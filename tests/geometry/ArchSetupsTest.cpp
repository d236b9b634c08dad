// Set-ups stored as named stages: from the brackets on the wire and from the arch curves.
#include "SceneFixtures.h"

#include "zelk/arches/Arch.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/ArchSetups.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/namedmatrices/NamedMatrices.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SceneFixtures;
using Zelk::Arches::ArchShape;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::GeometryObjectIndirectMatrix;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;

namespace {

class ArchSetupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        auto shape = std::make_unique<ArchShape>();
        shape->Points = { Point(-50, 0, 0), Point(0, 0, 0), Point(50, 0, 0) };
        m_scene.GetUpperArch()->Shapes.push_back(std::move(shape));
        m_scene.GetUpperArch()->RestoreShapeByIndex(0);
        m_jaw = AddObject(m_scene, 0);
        FillCube(*m_jaw, 10.0f, Point());
        for (int index : { 0, 8 }) {
            GeometryObject* tooth = AddObject(m_scene, Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index)));
            FillCube(*tooth, 2.0f, Point());
            auto bracket = std::make_unique<ToothBracket>(&m_scene, index, 0);
            bracket->GetSettings().use = true;
            bracket->GetSettings().positioned = true;
            bracket->GetSettings().onWire = true;
            m_scene.SetToothBracket(index, std::move(bracket));
            m_teeth.push_back(tooth);
        }
        m_scene.InitializeNamedMatrices(nullptr);
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    std::wstring CurrentStageName() const
    {
        return m_scene.GetNamedMatricesTable().names.at(m_scene.GetFinalMatrixID());
    }
    Geometry m_scene;
    GeometryObject* m_jaw = nullptr;
    std::vector<GeometryObject*> m_teeth;
};

} // namespace

TEST_F(ArchSetupsTest, FromBracketsTheTeethTakeTheirPlacesOnTheWireAsTheCurrentStage)
{
    Zelk::Geometry::SetupFromBrackets(m_scene);
    EXPECT_EQ(CurrentStageName(), L"Setup from brackets");
    EXPECT_FALSE(m_scene.GetParameters().bracketsOnWires);
    EXPECT_FALSE(m_scene.GetParameters().firstWireCollisionCheck);
    // Arranged on the wire first: the two central incisors stand apart, each where its bracket says.
    const GeometryObjectIndirectMatrix indirect(&m_scene, 255);
    for (GeometryObject* tooth : m_teeth) {
        EXPECT_EQ(tooth->GetMatrix(), indirect.GetToothOnWire(tooth));
        EXPECT_NE(tooth->GetMatrix(), Matrix());
    }
    EXPECT_EQ(m_jaw->GetMatrix(), Matrix());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(CurrentStageName(), L"Manual setup");
    for (GeometryObject* tooth : m_teeth)
        EXPECT_EQ(tooth->GetMatrix(), Matrix());
    EXPECT_TRUE(m_scene.GetParameters().firstWireCollisionCheck);
}

TEST_F(ArchSetupsTest, FromArchEveryOtherObjectKeepsItsPlaceAndOneUndoRestores)
{
    Matrix moved;
    moved.Translate(0.0f, 0.0f, 4.0f);
    m_jaw->SetMatrix(moved);
    Zelk::Geometry::SetupFromArch(m_scene);
    EXPECT_EQ(CurrentStageName(), L"Setup from arch");
    EXPECT_EQ(m_jaw->GetMatrix(), moved);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(CurrentStageName(), L"Manual setup");
    EXPECT_EQ(m_jaw->GetMatrix(), moved);
}
