// One motion library onto the first molars: the length nearest the molar-canine distance, the
// molars that cannot be fitted, one undo step, and the same result with one worker and with many.
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "SceneFixtures.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryJobLaunchers.h"
#include "zelk/geometry/GeometryJobOnSelectedLibraryToAllMotion.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace SceneFixtures;
using Zelk::Brackets::BracketCatalogue;
using Zelk::Brackets::Motion;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::GeometryJobOnSelectedLibraryToAllMotion;
using Zelk::History::HistoryManager;

namespace {

constexpr int kLibrary = 9;

// Upper right offers 20, 22 and 24 mm; upper left only 25; the lower jaw nothing.
bool Offers(int library, int length, int variation, bool right, bool upper)
{
    // Every other library, variation or jaw is refused, so a length can only come from the two
    // lists below.
    if (library != kLibrary || variation != 0 || !upper)
        return false;
    // The sides differ on purpose of the checks: the right has lengths close to 21.5, while the
    // left can only be reached by a longer search.
    return right ? (length == 20 || length == 22 || length == 24) : length == 25;
}

// Only measurement point 1 is set, together with all four reference points. The offsets are the
// same for each bracket, so the distance between matching points of two brackets equals the
// distance between their measured positions.
void AddBracket(Geometry& scene, int tooth, const Point& measured)
{
    auto bracket = std::make_unique<ToothBracket>(Zelk::Geometry::BracketsOf(&scene), tooth, 0);
    auto& s = bracket->GetSettings();
    for (int i = 0; i < 4; ++i) {
        s.referencePoints[i].position = measured + Point(float(i), 0, 0);
        s.referencePointSet[i] = true;
    }
    s.measurementPoints[1] = measured;
    s.measurementPointSet[1] = 1;
    s.type = tooth;
    AppliancesOf(scene).SetToothBracket(tooth, std::move(bracket));
}

// Canines 13 and 23 (indices 2, 10) 21.5 mm from the first molars 16 and 26 (indices 5, 13), each
// molar with its motion appliance; the lower molars have appliances but no brackets at all.
void BuildScene(Geometry& scene)
{
    AddBracket(scene, 2, Point(0, 0, 0));
    AddBracket(scene, 5, Point(0, 21.5f, 0));
    AddBracket(scene, 10, Point(10, 0, 0));
    AddBracket(scene, 13, Point(10, 21.5f, 0));
    // The motions start out unused. Indices 21 and 29 are the lower molars, for which no bracket
    // is added above.
    for (int tooth : { 5, 13, 21, 29 })
        AppliancesOf(scene).AddToothMotion(tooth, std::make_unique<Motion>(Zelk::Geometry::BracketsOf(&scene), tooth, 0));
}

// The catalogue's provider and the history are shared by the whole process, so both are set before
// each test and put back after it.
class LibraryToAllMotion : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        BracketCatalogue::Provider provider;
        provider.isMotionAvailable = &Offers;
        BracketCatalogue::SetProvider(provider);
    }
    void TearDown() override
    {
        // An empty provider takes the place of the one that points to Offers, so later tests do
        // not get its answers.
        BracketCatalogue::SetProvider(BracketCatalogue::Provider());
        HistoryManager::Instance().Clear();
    }

    // The job counts as successful even when some molars could not be fitted; such failures appear
    // only in the returned text.
    static std::wstring Run(Geometry& scene, int threads)
    {
        GeometryJobOnSelectedLibraryToAllMotion job(&scene);
        job.SetParameters(kLibrary, true, true, false, nullptr);
        job.SetThreadCount(threads);
        job.Run(nullptr, L"Creating motion set...");
        EXPECT_TRUE(job.GetResult());
        return job.GetErrorText();
    }
};

} // namespace

TEST(MotionLengthChoice, NearestOfferedLengthLongerOnATie)
{
    // The expected values describe a search outwards from k that tries the longer length first at
    // each distance, so 24 wins over 22 for k = 23. The rows with k = 3 and k = 90 show that it is
    // not limited to near lengths, and -1 stands for an empty offer.
    const struct {
        const char* name;
        std::vector<int> lengths;
        int k;
        int want;
    } rows[] = {
        { "exact", { 22, 23, 24, 25 }, 23, 23 },
        { "walks 23, 24, 22, 25", { 25 }, 23, 25 },
        { "tie goes to the longer", { 22, 24 }, 23, 24 },
        { "far below the list", { 30 }, 3, 30 },
        { "far above the list", { 12 }, 90, 12 },
        { "nothing offered", {}, 23, -1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GeometryJobOnSelectedLibraryToAllMotion::ChooseLength(row.lengths, row.k), row.want);
    }
}

TEST_F(LibraryToAllMotion, MolarsGetTheNearestLengthAndFailuresAreReportedInToothOrder)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    BuildScene(scene);
    std::wstring errors;
    // Goes through the launcher instead of Run, so the messages come back through the last
    // argument. The call returns true although two of the four molars fail.
    EXPECT_TRUE(Zelk::Geometry::GeometryJobLaunchers::ApplyMotionSetToAllTeeth(
        scene, kLibrary, true, true, false, nullptr, &errors));
    // Each lower molar lacks its brackets: one line each.
    EXPECT_EQ(errors, L"Missing tooth algorithm will not work\nMissing tooth algorithm will not work\n");
    // Both fitted molars share a single step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    const Motion* right = AppliancesOf(scene).GetToothMotion(5);
    EXPECT_TRUE(right->IsUsed());
    EXPECT_EQ(right->GetSettings().library, kLibrary);
    EXPECT_EQ(right->GetSettings().type, 22); // 21.5 mm: 21 is not offered, 22 is
    EXPECT_EQ(right->GetSettings().motionOption1, 1);
    EXPECT_TRUE(right->IsCanineStepPending());
    const Motion* left = AppliancesOf(scene).GetToothMotion(13);
    // Starting from 21, the search passes 22, 20, 23, 19, 24 and 18 before it meets the only
    // length offered on this side.
    EXPECT_EQ(left->GetSettings().type, 25);
    EXPECT_EQ(left->GetSettings().motionOption1, 0);
    EXPECT_FALSE(AppliancesOf(scene).GetToothMotion(21)->IsUsed());

    // One undo has to bring back both molars, including the length, which was 0 before the job.
    HistoryManager::Instance().Undo();
    for (int tooth : { 5, 13 }) {
        SCOPED_TRACE(tooth);
        EXPECT_FALSE(AppliancesOf(scene).GetToothMotion(tooth)->IsUsed());
        EXPECT_EQ(AppliancesOf(scene).GetToothMotion(tooth)->GetSettings().type, 0);
    }
}

TEST_F(LibraryToAllMotion, MeasurementsMissingOnACanineAreReported)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    BuildScene(scene);
    // Index 10 is the canine that belongs to molar 13. One missing reference point out of four is
    // enough to rule that molar out, while molar 5 depends on the other canine and is still
    // fitted.
    AppliancesOf(scene).GetToothBracket(10)->GetSettings().referencePointSet[3] = false;
    const std::wstring errors = Run(scene, 2);
    // Only a part of the text is searched for, because the lower molars add their own lines to it.
    EXPECT_NE(errors.find(L"does not have all the measurements"), std::wstring::npos);
    EXPECT_FALSE(AppliancesOf(scene).GetToothMotion(13)->IsUsed());
    EXPECT_TRUE(AppliancesOf(scene).GetToothMotion(5)->IsUsed());
}

TEST_F(LibraryToAllMotion, OneWorkerAndManyGiveTheSameAppliancesAndMessages)
{
    const Zelk::Geometry::OwnedScene singleOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& single = *singleOwner;
    const Zelk::Geometry::OwnedScene manyOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& many = *manyOwner;
    BuildScene(single);
    BuildScene(many);
    // Equal text also means equal order of the messages, whichever worker finishes first. C++
    // leaves open which of the two runs goes first; that does no harm, as each has its own scene
    // and the shared history is not checked here.
    EXPECT_EQ(Run(single, 1), Run(many, 8));
    // The lower molars are compared too, so a failed fitting must leave the same settings behind
    // in both scenes.
    for (int tooth : { 5, 13, 21, 29 }) {
        SCOPED_TRACE(tooth);
        const auto& a = AppliancesOf(single).GetToothMotion(tooth)->GetSettings();
        const auto& b = AppliancesOf(many).GetToothMotion(tooth)->GetSettings();
        EXPECT_EQ(a.use, b.use);
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.library, b.library);
        EXPECT_EQ(a.motionOption1, b.motionOption1);
    }
}
