// The process-wide hubs of a test program: its folder holds no plug-ins, so every export answers its
// fixed default and leaves out-values as they were.
#include "related_projects/attachmenthub/AttachHub.h"
#include "related_projects/brackethub/BracketHub.h"
#include "related_projects/motionhub/MotionHub.h"
#include "related_projects/wirehub/WireHub.h"

#include <gtest/gtest.h>

namespace {

// Library numbers are passed straight to the hub's exports, so the answers come from the hub's own
// fallback for a number it has not filed.
TEST(BracketHubDefaultsTest, NothingFiledGivesTheFixedAnswers)
{
    EXPECT_EQ(GetNumberOfLibrary(), 0);
    // With a count of 0 even position 0 is already past the end, so it must answer like 1 and -1:
    // with 0, not a failure.
    for (int position : { 0, 1, -1 })
        EXPECT_EQ(GetLibraryID(position), 0);
    for (int library : { 0, 105, 108, -1 }) {
        // The trace adds the library number to each failure message, since the same checks run for
        // four numbers.
        SCOPED_TRACE(library);
        EXPECT_STREQ(GetLibraryName(library), "Unknown");
        EXPECT_STREQ(GetLibraryVersion(library), "none");
        EXPECT_EQ(GetNumberOfAvalibleTorks(library, 0), 0);
        // The texts are compared character by character, so "UnknowLibrary" has to stay spelled
        // this way in the hub. Correcting it there would fail here.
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
        // This is the one yes/no query of the bracket hub that defaults to true: a library that is
        // not filed does not rule a wire out.
        EXPECT_TRUE(GetAcceptWire(library, 1));
        OGLR(library, 0, 0); // draws nothing, needs no context

        // The seeds are distinct and non-zero, so a call that clears, swaps or fills the
        // out-values shows up. Three calls share them, so a failure does not tell which call
        // wrote.
        float x = 7, y = 8, z = 9;
        GetBP(library, 0, 0, 0, &x, &y, &z);
        GetCP(library, 0, 0, 0, &x, &y, &z);
        GetJP(library, 0, 0, 0, &x, &y, &z);
        EXPECT_EQ(x, 7.0f);
        EXPECT_EQ(y, 8.0f);
        EXPECT_EQ(z, 9.0f);
        // The face queries return integer indices, so they get their own seeds.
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
        // The fallback texts differ between hubs: the wire hub answers "Unknown library" for a
        // version where the bracket hub answers "none".
        EXPECT_STREQ(GetWirehubVersion(library), "Unknown library");
        EXPECT_EQ(GetMaxillaWiresSize(library), 0);
        EXPECT_EQ(GetMandibleWiresSize(library), 0);
        // A missing wire ID is -1, while a missing library ID is 0, so the two need different
        // tests for absence.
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
    // The query takes a wire number without a library, so it stands outside the library loop. Even
    // a negative number is accepted.
    for (int wire : { 0, 300, -5 })
        EXPECT_TRUE(GetAcceptWireByWirehub(wire));
}

TEST(MotionHubDefaultsTest, NothingFiledGivesTheFixedAnswers)
{
    EXPECT_EQ(GetNumberOfMotionhub(), 0);
    EXPECT_EQ(GetMotionhubID(0), 0);
    // Number 4 is refused at all 23 lengths from 12 to 34, because no pack is filed under it here.
    for (int length = 12; length <= 34; ++length)
        EXPECT_FALSE(GetAvalibleMotion(4, length, 0, true, true));
    for (int library : { 4, 5, 0 }) {
        SCOPED_TRACE(library);
        EXPECT_STREQ(GetMotionhubName(library), "Unknown");
        EXPECT_STREQ(GetMotionhubVersion(library), "UnknowLibrary");
        EXPECT_STREQ(GetMotionCatalogNr(library, 22, 0, true, true), "UnknowLibrary");
        EXPECT_STREQ(GetMotionCatalogNrAdditonalInfo(library, 22, 0, true, true), "UnknowLibrary");
        EXPECT_STREQ(GetMotionLengthName(library, 22, 0, true, true), "UnknowLibrary");
        EXPECT_STREQ(GetNameOfVariation(library, 22, 0, true, true), "UnknowLibrary");
        EXPECT_EQ(GetMotionLength(library, 22, 0, true, true), 0);
        EXPECT_EQ(GetNumberOfAvalibleVariations(library, 22, true, true), 0);
        EXPECT_EQ(GetNumberOfVerticesForArm(library, 22, 0, true, true), 0);
        EXPECT_EQ(GetNumberOfFaceForHead(library, 22, 0, true, true), 0);
        EXPECT_EQ(GetNumberOfCriticalPointsForHead(library, 22, 0, true, true), 0);
        OGLRenderArm(library, 22, 0, true, true); // draws nothing, needs no context
        OGLRenderHead(library, 22, 0, true, true);
        int a = 1, b = 2, c = 3;
        GetFaceForArmAtIndex(library, 22, 0, true, true, 0, &a, &b, &c);
        // Weighting the values packs the check into one number: untouched they give 1 + 20 + 300 =
        // 321, while a swapped a and b would give 2 + 10 + 300 = 312.
        EXPECT_EQ(a + b * 10 + c * 100, 321);
        float x = 7, y = 8, z = 9;
        GetVerticeForHeadAtIndex(library, 22, 0, true, true, 0, &x, &y, &z);
        GetCriticalPointsForArmAtIndex(library, 22, 0, true, true, 0, &x, &y, &z);
        // The untouched sum is 7 + 8 + 9 = 24, which a float holds exactly. Clearing just x would
        // leave 17.
        EXPECT_EQ(x + y + z, 24.0f);
    }
}

TEST(AttachHubDefaultsTest, NothingFiledGivesTheFixedAnswers)
{
    EXPECT_EQ(A_GetNumberOfLibrary(), 0);
    EXPECT_EQ(A_GetLibraryID(0), 0);
    for (int library : { 1000, 1003, 0 }) {
        SCOPED_TRACE(library);
        EXPECT_STREQ(A_GetLibraryVersion(library), "none");
        EXPECT_EQ(A_GetType(library), 0);
        EXPECT_EQ(A_GetNumberOfAttachments(library), 0);
        // Names and sizes come back as null pointers, not empty arrays, so a caller must look at
        // the count or the pointer before indexing.
        EXPECT_EQ(A_GetNames(library), nullptr);
        EXPECT_EQ(A_GetSizes(library), nullptr);
        // The text and its terminator fill the four bytes passed as the buffer size. A hub that
        // wrote even an empty string would turn "abc" into "".
        char untouched[4] = "abc";
        EXPECT_EQ(A_GetImage(library, untouched, 4), 0);
        EXPECT_STREQ(untouched, "abc");
        EXPECT_EQ(A_GetNOBP(library, 3), 0);
        EXPECT_EQ(A_GetNOBF(library, 3), 0);
        EXPECT_EQ(A_GetNOCP(library, 3), 0);
        EXPECT_EQ(A_GetDistansToEdge(library, 3), 0.0f);
        A_OGLR(library, 3);
        float x = 7, y = 8, z = 9;
        A_GetBP(library, 3, 0, &x, &y, &z);
        A_GetCP(library, 3, 0, &x, &y, &z);
        EXPECT_EQ(x + y + z, 24.0f);
        int a = 1, b = 2, c = 3;
        A_GetBF(library, 3, 0, &a, &b, &c);
        EXPECT_EQ(a + b * 10 + c * 100, 321);
    }
}

} // namespace
