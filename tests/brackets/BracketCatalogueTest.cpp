// The brackets reach the packs only through the bracket hub; a test program's folder holds no pack, so
// the hub's fixed answers come back until a test substitutes its own catalogue.
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketMesh.h"

#include <gtest/gtest.h>

namespace {

using Zelk::Brackets::BracketCatalogue;
using Zelk::Brackets::BracketMesh;
using Zelk::Brackets::BracketMeshSource;

const char* SubstituteName(int) { return "Substitute"; }
int SubstituteTorques(int, int bracketNumber) { return bracketNumber == 0 ? 3 : -1; }

bool SubstituteShape(int, int, int, BracketMesh& out)
{
    out.points = { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 } };
    out.faces = { 0, 1, 2 };
    return true;
}

TEST(BracketCatalogueTest, AnswersComeFromTheBracketHubUnlessSubstituted)
{
    EXPECT_EQ(BracketCatalogue::GetLibraryName(108), "Unknown");
    EXPECT_EQ(BracketCatalogue::GetCatalogNumber(108, 0, 0), "UnknowLibrary");
    EXPECT_EQ(BracketCatalogue::GetTorqueName(108, 0, 0), "UnknowLibrary");
    EXPECT_EQ(BracketCatalogue::GetDistanceToEdge(108, 0, 0), 0.0f);
    EXPECT_EQ(BracketCatalogue::GetTorqueCount(108, 0), 0);

    BracketCatalogue::Provider substitute;
    substitute.libraryName = &SubstituteName;
    substitute.torqueCount = &SubstituteTorques;
    BracketCatalogue::SetProvider(substitute);
    EXPECT_EQ(BracketCatalogue::GetLibraryName(108), "Substitute");
    EXPECT_EQ(BracketCatalogue::GetTorqueCount(108, 0), 3);
    EXPECT_EQ(BracketCatalogue::GetTorqueCount(108, 1), 0); // a negative answer counts as none
    EXPECT_EQ(BracketCatalogue::GetCatalogNumber(108, 0, 0), ""); // the substitute has no such query

    BracketCatalogue::SetProvider({});
    EXPECT_EQ(BracketCatalogue::GetLibraryName(108), "Unknown");
}

TEST(BracketCatalogueTest, ShapesComeFromTheBracketHubUnlessSubstituted)
{
    BracketMesh mesh;
    EXPECT_FALSE(BracketMeshSource::GetBracketMesh(108, 0, 0, mesh));
    EXPECT_TRUE(mesh.IsEmpty());
    std::vector<Zelk::Math::Point> critical { { 1, 2, 3 } };
    EXPECT_FALSE(BracketMeshSource::GetCriticalPoints(108, 0, 0, critical));
    EXPECT_TRUE(critical.empty());

    BracketMeshSource::SetBracketProvider(&SubstituteShape);
    EXPECT_TRUE(BracketMeshSource::GetBracketMesh(108, 0, 0, mesh));
    EXPECT_EQ(mesh.points.size(), 3u);
    BracketMeshSource::SetBracketProvider(nullptr);
    EXPECT_FALSE(BracketMeshSource::GetBracketMesh(108, 0, 0, mesh));
}

} // namespace
