// The process-wide hubs of a test program: its folder holds no plug-ins, so every export answers its
// fixed default and leaves out-values as they were.
#include "related_projects/brackethub/BracketHub.h"
#include "related_projects/wirehub/WireHub.h"

#include <gtest/gtest.h>

namespace {

TEST(BracketHubDefaultsTest, NothingFiledGivesTheFixedAnswers)
{
    EXPECT_EQ(GetNumberOfLibrary(), 0);
    for (int position : { 0, 1, -1 })
        EXPECT_EQ(GetLibraryID(position), 0);
    for (int library : { 0, 105, 108, -1 }) {
        SCOPED_TRACE(library);
        EXPECT_STREQ(GetLibraryName(library), "Unknown");
        EXPECT_STREQ(GetLibraryVersion(library), "none");
        EXPECT_EQ(GetNumberOfAvalibleTorks(library, 0), 0);
        EXPECT_STREQ(GetNameOfTork(library, 0, 0), "UnknowLibrary");
        EXPECT_EQ(GetTorkValue(library, 0, 0), 0.0f);
        EXPECT_FALSE(IsBracketAvalible(library, 0, 0));
        EXPECT_FALSE(IsLingual(library, 0, 0));
        EXPECT_STREQ(GetCatalogNr(library, 0, 0), "UnknowLibrary");
        EXPECT_STREQ(GetCatalogNrAdditonalInfo(library, 0, 0), "UnknowLibrary");
        EXPECT_EQ(GetDistansToEdge(library, 0, 0), 0.0f);
        EXPECT_EQ(GetNOBP(library, 0, 0), 0);
        EXPECT_EQ(GetNOBF(library, 0, 0), 0);
        EXPECT_EQ(GetNOCP(library, 0, 0), 0);
        EXPECT_EQ(GetNOJP(library, 0, 0), 0);
        EXPECT_EQ(GetNOJF(library, 0, 0), 0);
        EXPECT_TRUE(GetAcceptWire(library, 1));
        OGLR(library, 0, 0); // draws nothing, needs no context

        float x = 7, y = 8, z = 9;
        GetBP(library, 0, 0, 0, &x, &y, &z);
        GetCP(library, 0, 0, 0, &x, &y, &z);
        GetJP(library, 0, 0, 0, &x, &y, &z);
        EXPECT_EQ(x, 7.0f);
        EXPECT_EQ(y, 8.0f);
        EXPECT_EQ(z, 9.0f);
        int a = 1, b = 2, c = 3;
        GetBF(library, 0, 0, 0, &a, &b, &c);
        GetJF(library, 0, 0, 0, &a, &b, &c);
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 2);
        EXPECT_EQ(c, 3);
    }
}

TEST(WireHubDefaultsTest, NothingFiledGivesTheFixedAnswers)
{
    EXPECT_EQ(GetNumberOfWiresLibrary(), 0);
    for (int position : { 0, 1, -1 })
        EXPECT_EQ(GetWirehubID(position), 0);
    for (int library : { 0, 12, 13 }) {
        SCOPED_TRACE(library);
        EXPECT_STREQ(GetWirehubVersion(library), "Unknown library");
        EXPECT_EQ(GetMaxillaWiresSize(library), 0);
        EXPECT_EQ(GetMandibleWiresSize(library), 0);
        EXPECT_EQ(GetMaxillaWireID(library, 0), -1);
        EXPECT_EQ(GetMandibleWireID(library, 0), -1);
        EXPECT_STREQ(GetMaxillaWireName(library, 300), "UnknowWire");
        EXPECT_STREQ(GetMandibleWireName(library, 300), "UnknowWire");
        EXPECT_EQ(GetMaxillaWirePointsSize(library, 300), 0);
        EXPECT_EQ(GetMandibleWirePointsSize(library, 300), 0);
        float x = 7, y = 8, z = 9;
        GetMaxillaWirePoints(library, 300, 0, &x, &y, &z);
        GetMandibleWirePoints(library, 300, 0, &x, &y, &z);
        EXPECT_EQ(x, 7.0f);
        EXPECT_EQ(y, 8.0f);
        EXPECT_EQ(z, 9.0f);
    }
    for (int wire : { 0, 300, -5 })
        EXPECT_TRUE(GetAcceptWireByWirehub(wire));
}

} // namespace
