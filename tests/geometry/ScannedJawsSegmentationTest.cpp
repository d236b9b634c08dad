// Manual segmentation of two scanned jaws in the bite, each crown touching its neighbours, clicked
// round each crown's foot as a user does and cut at the first Finish.
#include "ScannedJawsSegmentation.h"

#include "support/LogCapture.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SemiautomaticSetup.h"
#include "zelk/history/HistoryManager.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

using namespace ScannedJawsSegmentation;
using Zelk::Geometry::ToothCutFailure;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;

namespace {

std::vector<int> AllTeeth()
{
    std::vector<int> teeth = ScannedJaws::ArchOrder(true);
    const std::vector<int> lower = ScannedJaws::ArchOrder(false);
    teeth.insert(teeth.end(), lower.begin(), lower.end());
    std::sort(teeth.begin(), teeth.end());
    return teeth;
}

// Stands in for the Polish language file: answers the word the teeth are named with.
class PolishToothWord : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return std::strcmp(context, "QLabel") == 0 && std::strcmp(source, "Tooth:") == 0 ? QStringLiteral("Z\u0105b:") : QString();
    }
    bool isEmpty() const override { return false; }
};

// Both jaws contoured with 8, 12 and 16 clicks round each crown's foot, on it or 0.3 to 0.6 mm past
// it (up the neighbour's side where the crowns touch), the history cleared, and cut at the first
// Finish; each setting's scene and outcome handed to the check.
template <typename Check>
void ForEachClickSetting(Check check)
{
    for (int points : { 8, 12, 16 })
        for (double out : { 0.0, 0.3, 0.6 }) {
            SCOPED_TRACE(testing::Message() << points << " points " << out << " mm out");
            HistoryManager::Instance().Clear();
            Geometry scene;
            AddJaws(scene);
            ASSERT_TRUE(ContourAllTeeth(scene, { points, out }).empty()) << "every contour traces";
            HistoryManager::Instance().Clear();
            check(scene, SegmentTeeth(scene));
        }
}

// The process's first cores, as many as asked for, for the span of the object; the cores it had
// come back after. The work on them counts its workers from this affinity, as it does under taskset.
class CoresAllowed {
public:
    explicit CoresAllowed(int count)
    {
        CPU_ZERO(&m_saved);
        sched_getaffinity(0, sizeof m_saved, &m_saved);
        cpu_set_t narrowed;
        CPU_ZERO(&narrowed);
        for (int cpu = 0; cpu < CPU_SETSIZE && m_count < count; ++cpu)
            if (CPU_ISSET(cpu, &m_saved)) {
                CPU_SET(cpu, &narrowed);
                ++m_count;
            }
        sched_setaffinity(0, sizeof narrowed, &narrowed);
    }
    ~CoresAllowed() { sched_setaffinity(0, sizeof m_saved, &m_saved); }
    CoresAllowed(const CoresAllowed&) = delete;
    CoresAllowed& operator=(const CoresAllowed&) = delete;
    int Count() const { return m_count; }

private:
    cpu_set_t m_saved;
    int m_count = 0;
};

// Every object of the scene by its type: its corners' positions and its faces' corners.
struct SceneMeshes {
    std::map<int, std::vector<float>> positions;
    std::map<int, std::vector<std::uint32_t>> corners;
};
SceneMeshes MeshesOf(const Geometry& scene)
{
    SceneMeshes meshes;
    for (const Zelk::Geometry::Moveable* item : scene.GetObjects())
        if (const auto* object = dynamic_cast<const GeometryObject*>(item)) {
            const int type = static_cast<int>(object->GetType());
            for (unsigned v = 0; v < object->GetVertexCount(); ++v) {
                const Point& p = object->GetVertices()[v].position;
                meshes.positions[type].insert(meshes.positions[type].end(), { p.x, p.y, p.z });
            }
            for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
                const auto& c = object->GetFaces()[f].indices;
                meshes.corners[type].insert(meshes.corners[type].end(), { c[0], c[1], c[2] });
            }
        }
    return meshes;
}

class ScannedJawsSegmentationTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

// 8, 12 and 16 clicks round each crown's foot, on it or 0.3 to 0.6 mm past it (up the neighbour's
// side where the crowns touch): every tooth of both jaws comes out at the first Finish, each lying
// over its own crown's foot, in one undo step.
TEST_F(ScannedJawsSegmentationTest, ContoursClickedAsAUserDoesCutAllTwentyEightTeethAtTheFirstFinish)
{
    ForEachClickSetting([](Geometry& scene, const Outcome& outcome) {
        EXPECT_TRUE(outcome.result);
        EXPECT_EQ(outcome.failedNames, L"");
        EXPECT_TRUE(outcome.failures.empty());
        EXPECT_EQ(outcome.cutTeeth, AllTeeth());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        for (int fdi : outcome.cutTeeth) {
            const bool upper = fdi / 10 <= 2;
            const GeometryObject* tooth
                = scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(ToothIndex(fdi))));
            ASSERT_NE(tooth, nullptr) << fdi;
            EXPECT_GT(tooth->GetFaceCount(), 500u) << fdi;
            EXPECT_EQ(tooth->GetObjectParameters().lowerJaw, !upper) << fdi;
            // Seen from the occlusal side, the facets of the tooth that were cut from the
            // scan's surface (all three corners on it, unlike the sides and the root the cones
            // add) lie over its crown's foot, a little past it where the clicks were or where
            // the traced contour strays up the neighbour's side (at most 1.9 mm on these jaws).
            const ScannedJaws::Crown* crown = ScannedJaws::FindCrown(upper, fdi);
            double farthestAlong = -1e9, farthestAcross = -1e9;
            const auto onSurface = [upper](const Point& p) {
                return std::abs(p.z - ScannedJaws::SurfaceZ(upper, p.x, p.y)) < 0.02;
            };
            for (unsigned f = 0; f < tooth->GetFaceCount(); ++f) {
                const auto& corners = tooth->GetFaces()[f].indices;
                const Point& a = tooth->GetVertices()[corners[0]].position;
                const Point& b = tooth->GetVertices()[corners[1]].position;
                const Point& c = tooth->GetVertices()[corners[2]].position;
                if (!onSurface(a) || !onSurface(b) || !onSurface(c))
                    continue;
                const Point p = (a + b + c) * (1.0f / 3.0f);
                double s = 0.0, r = 0.0;
                ScannedJaws::ToArch(upper, p.x, p.y, s, r);
                farthestAlong = std::max(farthestAlong, std::abs(s - crown->arc) - crown->width / 2.0);
                farthestAcross = std::max(farthestAcross, std::abs(r) - crown->depth);
            }
            EXPECT_LT(farthestAlong, 2.0) << fdi;
            EXPECT_LT(farthestAcross, 1.0) << fdi;
            EXPECT_GT(farthestAcross, -2.0) << fdi << ": the crown is whole across the arch";
        }
    });
}

// Where crown a meets its neighbour b along the arch r mm outwards: the distance along the arch at
// which both rise alike. False where they do not touch there, or only in the gum's fold.
bool ContactAlongArch(const ScannedJaws::Crown& a, const ScannedJaws::Crown& b, double r, double& s)
{
    constexpr double kLowestCrease = 0.5;
    double own = a.arc, other = b.arc;
    for (int k = 0; k < 50; ++k) {
        const double middle = 0.5 * (own + other);
        (ScannedJaws::CrownRise(a, middle, r) > ScannedJaws::CrownRise(b, middle, r) ? own : other) = middle;
    }
    s = 0.5 * (own + other);
    return ScannedJaws::CrownRise(a, s, r) > kLowestCrease;
}

// How near the eye looking from the occlusal side the tooth's face under (x, y) lies, as a click
// there picks it; false where the line of sight meets none of its faces.
bool SeenAt(GeometryObject& tooth, bool upper, double x, double y, float& depth)
{
    Zelk::Math::Matrix occlusal;
    occlusal.Scale(1.0f, 1.0f, upper ? 1.0f : -1.0f);
    depth = 1e4f;
    GeometryObjectPoint hit;
    return tooth.PickPoint(float(x), float(y), depth, occlusal, hit, [](const Point&) { return true; });
}

// How far a crown seen from the occlusal side falls short of its contacts with its neighbours (the
// deepest point inside it where the eye meets no face of it, or its neighbour's face first), and
// how far it runs past them, strip by strip across the arch wherever the crowns' crease stands clear of
// the gum; in mm.
struct ContactReach {
    double shortest = 0.0;
    double farthest = 0.0;
    std::string shortWhere, pastWhere;
    void Take(const ContactReach& other)
    {
        if (other.shortest > shortest) {
            shortest = other.shortest;
            shortWhere = other.shortWhere;
        }
        if (other.farthest > farthest) {
            farthest = other.farthest;
            pastWhere = other.pastWhere;
        }
    }
};

ContactReach MeasureContactReach(Geometry& scene, bool upper, int fdi)
{
    constexpr double kStep = 0.02, kInside = 1.0, kBeyond = 1.0;
    const auto toothOf = [&scene](int tooth) -> GeometryObject& {
        return *scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(ToothIndex(tooth))));
    };
    ContactReach reach;
    GeometryObject& own = toothOf(fdi);
    const std::vector<int> order = ScannedJaws::ArchOrder(upper);
    const auto at = std::find(order.begin(), order.end(), fdi) - order.begin();
    const ScannedJaws::Crown& crown = *ScannedJaws::FindCrown(upper, fdi);
    for (const auto next : { at - 1, at + 1 }) {
        if (next < 0 || next >= static_cast<std::ptrdiff_t>(order.size()))
            continue;
        const int other = order[static_cast<std::size_t>(next)];
        const ScannedJaws::Crown& neighbour = *ScannedJaws::FindCrown(upper, other);
        GeometryObject& theirs = toothOf(other);
        const double towards = neighbour.arc > crown.arc ? 1.0 : -1.0;
        for (double r = -crown.depth; r <= crown.depth; r += 0.2) {
            double contact = 0.0;
            if (!ContactAlongArch(crown, neighbour, r, contact))
                continue;
            double shortest = 0.0, farthest = -kInside;
            for (double t = -kInside; t <= kBeyond; t += kStep) {
                double x = 0.0, y = 0.0;
                ScannedJaws::FromArch(upper, contact + t * towards, r, x, y);
                float mine = 0.0f, next = 0.0f;
                const bool seen = SeenAt(own, upper, x, y, mine) && !(SeenAt(theirs, upper, x, y, next) && next < mine);
                if (!seen && t < 0.0)
                    shortest = std::max(shortest, -t);
                if (seen)
                    farthest = std::max(farthest, t);
            }
            const std::string where = std::to_string(fdi) + " towards " + std::to_string(other) + ", "
                + std::to_string(r).substr(0, 5) + " mm out";
            reach.Take({ shortest, farthest, where, where });
        }
    }
    return reach;
}

// The same clicks, each cut crown seen from the occlusal side across its contacts: wherever two
// crowns meet in a crease standing clear of the gum, each reaches the crease, strip by strip across
// the arch, to within 0.8 mm (its side is rebuilt a little inside it, lower down the more), and runs
// at most 0.4 mm past it onto the neighbour.
TEST_F(ScannedJawsSegmentationTest, EachCrownIsCutUpToTheCreaseWhereItMeetsItsNeighbours)
{
    ForEachClickSetting([](Geometry& scene, const Outcome& outcome) {
        ASSERT_EQ(outcome.cutTeeth, AllTeeth());
        ContactReach reach;
        for (int fdi : outcome.cutTeeth)
            reach.Take(MeasureContactReach(scene, fdi / 10 <= 2, fdi));
        EXPECT_LT(reach.shortest, 0.8) << reach.shortWhere;
        EXPECT_LT(reach.farthest, 0.4) << reach.pastWhere;
    });
}

// The traced points of 13 turned round on its distal side (a drag that crossed the line), 12's
// mesial half dragged 4.5 mm onto 11: the run names those two with the reason and where, cuts every
// other tooth (no other failure is named), and gives the two back with their points, marked.
TEST_F(ScannedJawsSegmentationTest, AContourMadeToFailNamesItsToothAndWhyWhileTheOthersAreCut)
{
    Geometry scene;
    AddJaws(scene);
    ASSERT_TRUE(ContourAllTeeth(scene, { 12, 0.3 }).empty());
    ASSERT_TRUE(BreakContours13And12(scene));
    const std::vector<GeometryObjectPoint> crossed13 = scene.GetToothContourOfIndex(ToothIndex(13))->GetPoints();
    const std::vector<GeometryObjectPoint> dragged12 = scene.GetToothContourOfIndex(ToothIndex(12))->GetPoints();

    const Outcome outcome = SegmentTeeth(scene);
    EXPECT_FALSE(outcome.result);
    ASSERT_EQ(outcome.failures.size(), 2u) << "only the two teeth fail";
    EXPECT_EQ(outcome.failures[0].tooth, static_cast<unsigned>(ToothIndex(12)));
    EXPECT_EQ(outcome.failures[0].reason, ToothCutFailure::Reason::RunsOntoTooth);
    EXPECT_EQ(outcome.failures[0].otherTooth, ToothIndex(11));
    EXPECT_EQ(outcome.failures[1].tooth, static_cast<unsigned>(ToothIndex(13)));
    EXPECT_EQ(outcome.failures[1].reason, ToothCutFailure::Reason::CrossesItself);
    EXPECT_EQ(outcome.failures[1].side, ToothCutFailure::Side::Distal);
    EXPECT_EQ(outcome.failedNames, L"Tooth: 12 Tooth: 13 ");

    // Both keep their points to be edited, marked where they failed; the first is the one to edit.
    EXPECT_EQ(scene.GetToothContourOfIndex(ToothIndex(13))->GetPoints(), crossed13);
    EXPECT_EQ(scene.GetToothContourOfIndex(ToothIndex(12))->GetPoints(), dragged12);
    for (int fdi : { 12, 13 }) {
        Point at;
        EXPECT_TRUE(scene.GetToothContourOfIndex(ToothIndex(fdi))->GetFailedPlace(at)) << fdi;
    }
    Point at;
    EXPECT_FALSE(scene.GetToothContourOfIndex(ToothIndex(11))->GetFailedPlace(at));
    EXPECT_EQ(scene.GetParameters().currentContourTooth, ToothIndex(12));
    EXPECT_EQ(scene.GetContourStep(), 3);
    EXPECT_NE(scene.GetGeometryObjectOfType(0), nullptr) << "the run was taken back: the jaws are whole";
}



// A scan with a hole in a crown's top, as scanners leave them: every tooth is cut all the same and
// kept, and that crown alone comes back named with its reason, not for its sides.
TEST_F(ScannedJawsSegmentationTest, ACrownWithAHoleInTheScanIsKeptAndNamedForIt)
{
    Geometry scene;
    ScannedJaws::Body upper = ScannedJaws::MakeBody(true);
    const ScannedJaws::Crown* crown = ScannedJaws::FindCrown(true, 11);
    ASSERT_NE(crown, nullptr);
    double x = 0.0, y = 0.0;
    ScannedJaws::FromArch(true, crown->arc, 0.0, x, y);
    float z = 0.0f;
    const int facet = ScannedJaws::FacetUnder(upper, x, y, ScannedJaws::kCell, z);
    ASSERT_GE(facet, 0);
    upper.triangles.erase(upper.triangles.begin() + 3 * facet, upper.triangles.begin() + 3 * facet + 3);
    AddJawBody(scene, true, upper.points, upper.triangles);
    AddJaw(scene, false);
    ASSERT_TRUE(ContourAllTeeth(scene, { 12, 0.3 }).empty());
    HistoryManager::Instance().Clear();
    const Outcome outcome = SegmentTeeth(scene);
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(outcome.cutTeeth, AllTeeth());
    ASSERT_EQ(outcome.crownDefects.size(), 1u);
    EXPECT_EQ(outcome.crownDefects[0].tooth, static_cast<unsigned>(ToothIndex(11)));
    EXPECT_EQ(outcome.crownDefects[0].reason, ToothCutFailure::Reason::CrownHoled);
    EXPECT_EQ(outcome.crownStepFailures.find(L"Tooth: 11 "), std::wstring::npos);
}

// A traced contour whose stretch on the cheek's side the user drags 4 mm out onto the gum: the
// crown cut along it is held against the points as the user left them, and named for nothing; the
// same points written in with no gesture are still held against the clicks, and the crown is named
// for straying from them.
TEST_F(ScannedJawsSegmentationTest, ACrownDraggedByHandIsHeldAgainstItsPointsNotItsClicks)
{
    for (const bool dragged : { true, false }) {
        SCOPED_TRACE(dragged ? "dragged" : "written in");
        HistoryManager::Instance().Clear();
        Geometry scene;
        AddJaws(scene);
        ASSERT_TRUE(ContourAllTeeth(scene, { 12, 0.3 }).empty());
        Zelk::Contours::ToothContour* contour = scene.GetToothContourOfIndex(ToothIndex(36));
        ASSERT_NE(contour, nullptr);
        std::vector<GeometryObjectPoint>& points = contour->GetPoints();
        const Zelk::Math::PointD middle = Zelk::Contours::ToothContour::GetCentroid(points);
        std::size_t buccal = 0;
        for (std::size_t k = 1; k < points.size(); ++k)
            if (points[k].position.x > points[buccal].position.x)
                buccal = k;
        if (dragged) {
            // Grabbed where it shows, seen from above.
            const Point& at = points[buccal].position;
            ASSERT_EQ(contour->PickContourPoint(at.x, at.y, at.z + 1.0f, Zelk::Math::Matrix(), 5, true),
                static_cast<int>(buccal));
        }
        // Each point lands where the hand leaves it over the gum, as seen from above.
        Zelk::Math::Matrix fromAbove;
        fromAbove.Scale(1.0f, -1.0f, -1.0f);
        for (int k = -8; k <= 8; ++k) {
            GeometryObjectPoint& p = points[(buccal + points.size() + static_cast<std::size_t>(k)) % points.size()];
            Zelk::Math::PointD target(p.position);
            Zelk::Math::VectorD out(target.x - middle.x, target.y - middle.y, 0.0);
            out.Normalize();
            target = target + out * 4.0;
            GeometryObjectPoint hit;
            const auto type = static_cast<unsigned>(p.objectType);
            ASSERT_TRUE(scene.PickGeometryObjectPoint(float(target.x), -float(target.y), fromAbove, hit, type, type));
            p = hit;
        }
        HistoryManager::Instance().Clear();
        const Outcome outcome = SegmentTeeth(scene);
        EXPECT_TRUE(outcome.result);
        EXPECT_EQ(outcome.cutTeeth, AllTeeth());
        const auto named = std::find_if(outcome.crownDefects.begin(), outcome.crownDefects.end(),
            [](const ToothCutFailure& f) { return f.tooth == static_cast<unsigned>(ToothIndex(36)); });
        if (dragged) {
            EXPECT_TRUE(named == outcome.crownDefects.end()) << static_cast<int>(named->reason);
        } else {
            ASSERT_TRUE(named != outcome.crownDefects.end());
            EXPECT_EQ(named->reason, ToothCutFailure::Reason::StraysFromClicks);
        }
        for (const ToothCutFailure& f : outcome.crownDefects)
            EXPECT_EQ(f.tooth, static_cast<unsigned>(ToothIndex(36))) << "no other crown named";
    }
}

// The same two broken contours made in one language and cut in another, or in Polish throughout:
// the user is told the teeth in the language the program speaks at the cut (a contour's name stays
// in the language it was made in), while the log, written for the developer, says in English which
// teeth by their FDI numbers.
TEST_F(ScannedJawsSegmentationTest, TheUserReadsTheTeethInTheLanguageSpokenAndTheLogByNumber)
{
    struct Row {
        const char* name;
        bool madeInPolish;
        bool cutInPolish;
        const wchar_t* failedNames;
    };
    const Row rows[] = {
        { "made and cut in Polish", true, true, L"Z\u0105b: 12 Z\u0105b: 13 " },
        { "made in English, cut in Polish", false, true, L"Z\u0105b: 12 Z\u0105b: 13 " },
        { "made in Polish, cut in English", true, false, L"Tooth: 12 Tooth: 13 " },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PolishToothWord polish;
        if (row.madeInPolish)
            QCoreApplication::installTranslator(&polish);
        Geometry scene;
        AddJaws(scene);
        ASSERT_TRUE(ContourAllTeeth(scene, { 12, 0.3 }).empty());
        ASSERT_TRUE(BreakContours13And12(scene));
        QCoreApplication::removeTranslator(&polish);
        if (row.cutInPolish)
            QCoreApplication::installTranslator(&polish);
        ZelkTest::LogFileCapture log;
        const Outcome outcome = SegmentTeeth(scene);
        QCoreApplication::removeTranslator(&polish);
        EXPECT_FALSE(outcome.result);
        EXPECT_EQ(outcome.failedNames, row.failedNames);

        const QStringList lines = QString::fromStdString(log.Read()).split(QLatin1Char('\n'));
        QStringList job;
        for (const QString& line : lines)
            if (line.contains(QLatin1String("GeometryJobContour:")))
                job << line.mid(line.indexOf(QLatin1String("GeometryJobContour:")));
        EXPECT_TRUE(job.contains(QStringLiteral("GeometryJobContour: tooth 12 not cut (reason %1)").arg(int(ToothCutFailure::Reason::RunsOntoTooth))))
            << job.join('\n').toStdString();
        EXPECT_TRUE(job.contains(QStringLiteral("GeometryJobContour: tooth 13 not cut (reason %1)").arg(int(ToothCutFailure::Reason::CrossesItself))))
            << job.join('\n').toStdString();
        for (const QString& line : job) {
            EXPECT_FALSE(line.contains(QStringLiteral("Z\u0105b"))) << line.toStdString();
            EXPECT_FALSE(line.contains(QLatin1String("Tooth:"))) << line.toStdString();
        }
        HistoryManager::Instance().Clear();
    }
}

// The semi-automatic set-up on the same two broken contours stops at the cut and hands its caller
// the same reasons, tooth by tooth.
TEST_F(ScannedJawsSegmentationTest, TheSemiautomaticSetupStoppedByTwoContoursGivesTheirReasons)
{
    Geometry scene;
    AddJaws(scene);
    ASSERT_TRUE(ContourAllTeeth(scene, { 12, 0.3 }).empty());
    ASSERT_TRUE(BreakContours13And12(scene));
    Zelk::Geometry::SemiautomaticSetup::Failures failures;
    EXPECT_FALSE(Zelk::Geometry::SemiautomaticSetup::RunSemiautomaticSetup(scene, 7, 7, &failures));
    EXPECT_FALSE(failures.foundNoTooth);
    EXPECT_TRUE(failures.untraced.empty());
    EXPECT_EQ(failures.names, L"Tooth: 12 Tooth: 13 ");
    ASSERT_EQ(failures.cuts.size(), 2u);
    EXPECT_EQ(failures.cuts[0].tooth, static_cast<unsigned>(ToothIndex(12)));
    EXPECT_EQ(failures.cuts[0].reason, ToothCutFailure::Reason::RunsOntoTooth);
    EXPECT_EQ(failures.cuts[0].otherTooth, ToothIndex(11));
    EXPECT_EQ(failures.cuts[1].tooth, static_cast<unsigned>(ToothIndex(13)));
    EXPECT_EQ(failures.cuts[1].reason, ToothCutFailure::Reason::CrossesItself);
    EXPECT_EQ(failures.cuts[1].side, ToothCutFailure::Side::Distal);
    EXPECT_NE(scene.GetContourStep(), 8) << "no set-up";
}

} // namespace

// The two jaws are cut side by side, a worker each where the process may use two cores: the teeth,
// the gingivae and what the Finish reports are those the jaws cut one after the other give, and the
// run is one undo step that brings the jaws back.
TEST_F(ScannedJawsSegmentationTest, TheJawsCutSideBySideGiveWhatTheyGiveOneAfterTheOtherInOneUndoStep)
{
    std::map<int, SceneMeshes> cut;
    std::map<int, Outcome> outcomes;
    SceneMeshes before;
    for (const int cores : { 1, 2 }) {
        SCOPED_TRACE(testing::Message() << cores << " core(s)");
        HistoryManager::Instance().Clear();
        Geometry scene;
        AddJaws(scene);
        ASSERT_TRUE(ContourAllTeeth(scene, { 12, 0.3 }).empty()) << "every contour traces";
        HistoryManager::Instance().Clear();
        before = MeshesOf(scene);
        {
            const CoresAllowed allowed(cores);
            if (allowed.Count() < cores)
                GTEST_SKIP() << "the process may use only " << allowed.Count() << " core(s)";
            outcomes[cores] = SegmentTeeth(scene);
        }
        EXPECT_TRUE(outcomes[cores].result);
        EXPECT_EQ(outcomes[cores].cutTeeth, AllTeeth());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        cut[cores] = MeshesOf(scene);
        HistoryManager::Instance().Undo();
        const SceneMeshes undone = MeshesOf(scene);
        EXPECT_EQ(undone.positions, before.positions) << "the undo brings the jaws back as they were";
        EXPECT_EQ(undone.corners, before.corners);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
    EXPECT_GT(cut[1].positions.size(), 28u);
    EXPECT_TRUE(cut[1].positions == cut[2].positions) << "the same teeth and gingivae, to the bit";
    EXPECT_TRUE(cut[1].corners == cut[2].corners);
    EXPECT_EQ(outcomes[1].failedNames, outcomes[2].failedNames);
    EXPECT_EQ(outcomes[1].crownStepFailures, outcomes[2].crownStepFailures);
    ASSERT_EQ(outcomes[1].crownDefects.size(), outcomes[2].crownDefects.size());
    for (std::size_t k = 0; k < outcomes[1].crownDefects.size(); ++k) {
        EXPECT_EQ(outcomes[1].crownDefects[k].tooth, outcomes[2].crownDefects[k].tooth);
        EXPECT_EQ(outcomes[1].crownDefects[k].reason, outcomes[2].crownDefects[k].reason);
    }
}
