// Imported pairs clicked round as users do: each crown cut at its foot and off its neighbours.
#include "MainWindowSegmentationTabFixture.h"

#include "geometry/JawFamilySegmentation.h"
#include "geometry/SceneFixtures.h"
#include "support/CrownFootDistance.h"
#include "support/ScannedJaws.h"
#include "support/StlFiles.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObject.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QToolBox>

#include <cstdio>
#include <map>
#include <string>

namespace {

using Vexa::MainWindow;

} // namespace

namespace {

// A generated pair imported from its STL files from the File menu, crowns next to each other
// clicked round from the occlusal view as a user does (0.3 mm past the foot, the click nearest each
// neighbour in the valley where both feet meet), Next through the checks and Finish: no box, and each
// crown cut holds its own crown to its foot and nothing of its neighbours, by the generator's own
// answer of where each crown lies. On crowns that bulge over their foot a trace seen from the bulge
// leaves a strip of each side on the gum and takes a strip of the neighbour's. Clicked by eye, a few
// crowns round an ellipse as a hurried user clicks them, each click at the pixel where the ellipse's
// gum would show: where the view sees a crown's side at a slant the click lands up that side, and
// at a contact on the neighbour left unclicked; the cut keeps to the clicks. A crown ringed far out
// over its neighbours' sides is traced along the valleys at its contacts, off the crowns its ring lies
// over, and takes the gum out to its clicks in front and behind: no crown has a fault to name.
struct ImportedPair {
    const char* setting;
    GeneratedJaws::Clicking clicking;
    std::vector<int> upperTeeth = { 11, 12, 13, 21, 16 }, lowerTeeth = { 41, 42, 31 };
    // One tooth ringed by eye far out on the gum, as a hurried user rings it, when given.
    int farTooth = 0;
    double farOut = 0.0; // mm out above and below it on screen
    double farBeyond = 0.0; // and this much out of the box round its crown all round
};
void PrintTo(const ImportedPair& p, std::ostream* out)
{
    *out << p.setting << ", " << p.clicking.points << " clicks a crown" << (p.clicking.byEye ? " by eye" : "");
    if (p.farTooth)
        *out << ", " << p.farTooth << " ringed " << p.farOut << " mm out" << (p.farBeyond > 0.0 ? " and more all round" : "");
}

// How far past its own clicks, in plan, a cut crown's faces may lie on a neighbour left unclicked:
// the cut border's smoothing moves it by up to a grid cell.
constexpr double kPastClicks = 0.3;

class MainWindowImportedPairCutTest : public MainWindowSegmentationTabTest, public ::testing::WithParamInterface<ImportedPair> { };

TEST_P(MainWindowImportedPairCutTest, EachCrownIsCutAtItsFootAndOffItsNeighbours)
{
    BoxReader boxes;
    const GeneratedJaws::Settings* found = GeneratedJaws::FindSetting(GetParam().setting);
    ASSERT_NE(found, nullptr) << GetParam().setting;
    const GeneratedJaws::Settings settings = *found;
    const JawFamilySegmentation::Jaws jaws(settings);
    const QString shot = QStringLiteral("imported-")
        + QString::fromLatin1(GetParam().setting).replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    ASSERT_NO_FATAL_FAILURE(ImportGeneratedPair(jaws.upper, jaws.lower, QStringLiteral("upper-scan.stl"), QStringLiteral("lower-scan.stl")));
    // The reader turns x over: each jaw stands as the generator made it, mirrored, so its answer
    // holds for the cut teeth turned back.
    for (const bool upper : { true, false }) {
        const Zelk::Geometry::GeometryObject* jaw = ItemsOf(Model()).GetGeometryObjectOfType(upper ? 0 : 0x10000);
        ASSERT_NE(jaw, nullptr);
        ASSERT_EQ(jaw->GetVertexCount(), unsigned(jaws.BodyOf(upper).points.size()));
        const Zelk::Math::Point first = Mirrored(jaws.BodyOf(upper).points.front());
        ASSERT_TRUE(std::any_of(jaw->GetVertices(), jaw->GetVertices() + jaw->GetVertexCount(),
            [&](const auto& v) { return v.position == first; })) << "the reader keeps the generator's points";
        ASSERT_TRUE(jaw->GetMatrix() == Zelk::Math::Matrix()) << "and no matrix moves them";
    }
    TellJawsApart();
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));

    const GeneratedJaws::Clicking& clicking = GetParam().clicking;
    const std::vector<int> clicked[2] = { GetParam().upperTeeth, GetParam().lowerTeeth };
    std::map<int, std::vector<Zelk::Math::Point>> clicksOf;
    for (const bool upper : { true, false }) {
        const GeneratedJaws::Jaw& jaw = jaws.Of(upper);
        const JawShape shape = ImportedShape(jaw);
        for (int fdi : clicked[upper ? 0 : 1]) {
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
            GeneratedJaws::Clicking own = clicking;
            if (fdi == GetParam().farTooth)
                own = { 10, GetParam().farBeyond, false, false, false, true, GetParam().farOut };
            ASSERT_NO_FATAL_FAILURE(PickAroundCrownAt(shape, upper, fdi, GeneratedJaws::ClickPlaces(jaw, fdi, own), own.byEye));
            // The points as picked, in the generator's frame.
            for (const Zelk::Math::GeometryObjectPoint& p : SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(fdi))->GetPoints())
                clicksOf[fdi].push_back(Mirrored(p.position));
        }
        KeepShot(shot + (upper ? QStringLiteral("-upper-picked") : QStringLiteral("-lower-picked")));
        ASSERT_NO_FATAL_FAILURE(ClickNext());
    }
    QElapsedTimer cutting;
    double cutSeconds = 0.0;
    std::vector<Zelk::Math::Point> farLine; // as the lower contours' check shows it, in the generator's frame
    for (const char* step : { "Step 3: Check contours on upper teeth", "Step 4: Check contours on lower teeth",
             "Step 5: Check cones on upper teeth", "Step 6: Check cones on lower teeth", "Step 7: Finalize" }) {
        if (std::string(step) == "Step 7: Finalize")
            cutting.start();
        if (std::string(step) != "Step 3: Check contours on upper teeth") {
            ASSERT_NO_FATAL_FAILURE(ClickNext());
        }
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step) || !boxes.texts.isEmpty(); });
        ASSERT_EQ(StepText(), QLatin1String(step)) << boxes.texts.join('\n').toStdString();
        if (cutting.isValid())
            cutSeconds = cutting.elapsed() / 1000.0;
        if (std::string(step) == "Step 4: Check contours on lower teeth" && GetParam().farTooth)
            if (const auto* contour = SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(GetParam().farTooth)))
                for (const Zelk::Math::GeometryObjectPoint& p : contour->GetPoints())
                    farLine.push_back(Mirrored(p.position));
    }
    KeepShot(shot + QStringLiteral("-step7"));
    ASSERT_EQ(NextButton()->text(), QStringLiteral("Finish"));
    QElapsedTimer finishing;
    finishing.start();
    ClickNext();
    ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
    const double finishSeconds = finishing.elapsed() / 1000.0;
    EXPECT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible()) << "the set-up page follows";
    KeepShot(shot + QStringLiteral("-setup"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    EXPECT_TRUE(m_dialogs.criticals.isEmpty() && m_dialogs.warnings.isEmpty())
        << (m_dialogs.criticals + m_dialogs.warnings).join('\n').toStdString();

    std::vector<int> all = clicked[0];
    all.insert(all.end(), clicked[1].begin(), clicked[1].end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(CutTeeth(), all) << "every crown clicked round is a tooth of its own";
    std::printf("[window] %s from STL: the cut %.2f s, Finish %.2f s\n", GetParam().setting, cutSeconds, finishSeconds);
    Zelk::Geometry::Geometry asMade;
    ASSERT_NO_FATAL_FAILURE(TeethAsMade(all, asMade));
    if (const int far = GetParam().farTooth) {
        // Found within a grid cell of the valley, and the smoothing moves it by up to another; a line
        // run onto a neighbour's side lies millimetres up it.
        const double offValley = 2.0 * std::max(settings.cell, 0.3) + 0.05;
        const CrownFootDistance::Distances line = CrownFootDistance::Measure(jaws.Of(far / 10 <= 2), far, farLine);
        EXPECT_GT(line.points, 0) << far;
        EXPECT_LT(line.worstOntoNeighbour, offValley) << far << "'s line runs onto a crown its ring lies over";
    }
    for (int fdi : all) {
        EXPECT_EQ(clicksOf[fdi].size(), std::size_t(fdi == GetParam().farTooth ? 10 : GetParam().clicking.points)) << fdi;
        // Clicked by eye, a click lands on the crown's side where the view sees it at a slant: the
        // crown is whole to the foot but for how far in its clicks lie, and a grid cell.
        const double clicksIn = CrownFootDistance::Measure(jaws.Of(fdi / 10 <= 2), fdi, clicksOf[fdi]).worstInside;
        const JawFamilySegmentation::CrownCheck check = JawFamilySegmentation::CheckCrown(
            asMade, jaws, fdi, &clicksOf[fdi],
            clicking.byEye || fdi == GetParam().farTooth ? std::max(JawFamilySegmentation::kFootBand, clicksIn + JawFamilySegmentation::kHeldWithin)
                           : JawFamilySegmentation::kFootBand);
        std::printf("[window] %s; its clicks %.2f mm in from its foot at most\n", check.Describe().c_str(), clicksIn);
        EXPECT_TRUE(check.found) << fdi;
        EXPECT_EQ(check.pieces, 1) << check.Describe();
        EXPECT_LT(check.missedInside, 0.01) << "its own crown left on the gum: " << check.Describe();
        // A neighbour clicked round keeps its crown; of one left unclicked the crown takes no more
        // than its own clicks reach onto (where they lie past the valley, on the neighbour's side).
        const int neighbour = check.neighbourFaceShare >= check.neighbourShare ? check.worstFaceNeighbour : check.worstNeighbour;
        const bool neighbourClicked = std::count(all.begin(), all.end(), neighbour) > 0;
        EXPECT_TRUE(check.NeighbourShare() < 0.01 || (!neighbourClicked && check.neighbourPastClicks < kPastClicks))
            << "its neighbour's crown taken: " << check.Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, MainWindowImportedPairCutTest,
    ::testing::Values(ImportedPair { "bulging 0.6 on 0.1 mm cells", { 12, 0.3, false, false, true } },
        ImportedPair { "noise 0.02 shuffled", { 11, 0.3, false, false, true } },
        ImportedPair { "400k faces", { 10, 0.0, false, false, false, true, 0.35 }, { 13, 12, 11, 21, 22, 23 }, { 42, 41, 31, 32 } },
        ImportedPair { "noise 0.02 shuffled", { 8, 0.0, false, false, false, true, 0.35 }, { 11, 12, 21, 22 }, { 41, 31 } },
        ImportedPair { "bulging 0.6 on 0.1 mm cells", { 12, 0.3, false, false, true }, { 11, 21 }, { 43, 42, 41, 31 }, 42, 3.0 },
        // 42's ring lies 1.1-1.8 mm over its neighbours' sides, which they keep: its line runs in the
        // valleys at its contacts, its crown is whole to its foot and off 41 and 43, and nothing is
        // named.
        ImportedPair { "meeting at the feet", { 10, 0.0, false, false, false, true, 0.35 }, { 11, 21 }, { 43, 42, 41, 31 }, 42, 2.0, 1.0 }));

} // namespace
