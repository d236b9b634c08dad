// The scene's side of a model import: new objects, jaws replaced, one undo step, nothing on failure;
// and the small operations through which objects, nerves and stages enter a scene.
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/PhantomTeeth.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryImport.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometrySceneObjects.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/Measurement.h"

#include "support/FirstCpuOnly.h"
#include "support/SceneParameters.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using Zelk::Geometry::PickTool;

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using namespace Zelk::Geometry;
using Zelk::Geometry::Importers::ImportOptions;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;

namespace {

// The two models are told apart by their facet counts, 3732 for this one and 1368 for the other,
// which is how the tests see which import is in the scene.
const std::wstring kWuson = L"/usr/share/assimp/models/STL/Wuson.stl";
const std::wstring kSpider = L"/usr/share/assimp/models/STL/Spider_binary.stl";

// Collects the geometry objects whose type code is exactly the given one, in list order. Items of
// other classes are passed over, and no match gives an empty vector.
std::vector<GeometryObject*> ObjectsOfType(const Geometry& scene, int type)
{
    std::vector<GeometryObject*> found;
    for (auto* item : ItemsOf(scene).GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item); object && object->GetType() == type)
            found.push_back(object);
    return found;
}

// Gives each test an empty scene and an empty undo history. The history is shared by the process,
// so it is also cleared afterwards, before the scene goes. A missing sample file is a fatal
// failure in SetUp, and the test body then does not run.
class GeometryImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        ASSERT_TRUE(QFile::exists(QString::fromStdWString(kWuson))) << "run scripts/install-deps.sh";
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
};

} // namespace

TEST_F(GeometryImport, FileBecomesANamedWorldPlacedObjectUndoneInOneStep)
{
    SceneTest::EditParameters(m_scene, [](auto& p) { p.globalMatrix.Translate(5, 0, 0); });
    // The import files its commands in the caller's set. They become one undo step when the set is
    // handed to the manager, which takes ownership of it; hence the release().
    auto set = std::make_unique<HistorySet>();
    ASSERT_TRUE(ImportGeometryObjects(m_scene, kWuson, ImportOptions(), nullptr, -1, std::wstring(), set.get(), false));
    HistoryManager::Instance().AddHistorySet(set.release());
    ASSERT_EQ(ItemsOf(m_scene).GetObjects().size(), 1u);
    auto* object = dynamic_cast<GeometryObject*>(ItemsOf(m_scene).GetObjects()[0]);
    ASSERT_NE(object, nullptr);
    // With -1 for the tooth code the object gets a general type code, above those of jaws and
    // teeth. With an empty name it is named after the file, without the extension.
    EXPECT_GE(object->GetType(), 0x20001);
    EXPECT_EQ(object->GetObjectParameters().name, L"Wuson");
    EXPECT_EQ(object->GetFaceCount(), 3732u);
    // The scene's global matrix is undone by the object's own.
    const Zelk::Math::Matrix world = ItemsOf(m_scene).GetMoveableWorldMatrix(object);
    // m[12] is the x translation. The scene adds 5, so the object's own matrix has to hold -5 for
    // the sum to be 0.
    EXPECT_NEAR(world.m[12], 0.0, 1e-6);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(ItemsOf(m_scene).GetObjects().empty());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(ItemsOf(m_scene).GetObjects().size(), 1u);
}

TEST_F(GeometryImport, ToothCodeGivesTheToothTypeAndName)
{
    // The code of a lower tooth is its number plus 256, so tooth 46 is 302, and the object's type
    // is that code shifted left by 8 bits: 0x12E00. The tooth code also decides the name, and the
    // one passed in is dropped.
    ASSERT_TRUE(ImportGeometryObjects(m_scene, kSpider, ImportOptions(), nullptr, 302, L"ignored", nullptr, false));
    ASSERT_EQ(ObjectsOfType(m_scene, 302 << 8).size(), 1u);
    EXPECT_EQ(ObjectsOfType(m_scene, 302 << 8)[0]->GetObjectParameters().name, L"Tooth: 46");
}

TEST_F(GeometryImport, PhantomToothGetsItsStandardPointsWithUndo)
{
    constexpr int kIndex = 29; // tooth 46
    // The bracket has to be in the scene before the import, since its reference points are filled
    // in along with the phantom.
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(Zelk::Geometry::BracketsOf(&m_scene), kIndex, 0);
    // Ownership moves to the scene on the next line; this pointer stays for the checks.
    Zelk::Brackets::ToothBracket* held = bracket.get();
    AppliancesOf(m_scene).SetToothBracket(kIndex, std::move(bracket));
    auto set = std::make_unique<HistorySet>();
    ASSERT_TRUE(ImportGeometryObjects(m_scene, kSpider, ImportOptions(), nullptr, 302, L"", set.get(), true));
    HistoryManager::Instance().AddHistorySet(set.release());

    const auto phantoms = ObjectsOfType(m_scene, 302 << 8);
    ASSERT_EQ(phantoms.size(), 1u);
    EXPECT_EQ(phantoms[0]->GetObjectParameters().name, L"Tooth: 46 (Phantom)");
    EXPECT_TRUE(phantoms[0]->IsPhantom());

    // The expected positions come from the same table the import reads, so the test follows the
    // table and pins a single value of it further down.
    const PhantomToothPoints* row = FindPhantomToothPoints(302);
    ASSERT_NE(row, nullptr);
    Zelk::Measurements::Measurement* width = MeasuringOf(m_scene).GetToothMeasurement(kIndex);
    ASSERT_NE(width, nullptr);
    ASSERT_EQ(width->GetNumberOfPoints(), 2);
    const Zelk::Math::Point expected[2] = { row->firstWidthPoint, row->secondWidthPoint };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& point = width->GetPoints()[i];
        EXPECT_TRUE(point.defined);
        // The points are tied to the phantom by its type code, not just placed at the right
        // coordinates.
        EXPECT_EQ(point.point.objectType, 302 << 8);
        EXPECT_FLOAT_EQ(point.point.position.x, expected[i].x);
        EXPECT_FLOAT_EQ(point.point.position.z, expected[i].z);
        // The same two points must have reached the bracket as well as the width measurement.
        EXPECT_FLOAT_EQ(held->GetReferencePoint(i).y, expected[i].y);
    }
    // A fixed table value, so that a table of zeros could not pass by being compared with itself.
    EXPECT_FLOAT_EQ(expected[0].x, 24.4836f);
    // Four points round the molar: all of them filed, so the long axis was computed.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(held->GetSettings().measurementPointSet[i]) << i;

    // One undo takes the phantom out and its points with it.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(ObjectsOfType(m_scene, 302 << 8).empty());
    // The measurement itself outlives the undo; its points merely go back to undefined.
    EXPECT_FALSE(width->GetPoints()[0].defined);
    EXPECT_FALSE(held->GetSettings().measurementPointSet[0]);
}

TEST_F(GeometryImport, PhantomWithoutBracketDataStillImports)
{
    // Tooth 11 is an upper tooth, so its code is the plain number. No bracket has been set for it,
    // and the null history set means that no undo is recorded.
    ASSERT_TRUE(ImportGeometryObjects(m_scene, kSpider, ImportOptions(), nullptr, 11, L"", nullptr, true));
    const auto phantoms = ObjectsOfType(m_scene, 11 << 8);
    ASSERT_EQ(phantoms.size(), 1u);
    EXPECT_EQ(phantoms[0]->GetObjectParameters().name, L"Tooth: 11 (Phantom)");
    EXPECT_TRUE(phantoms[0]->IsPhantom());
    // The import does not create the bracket it did not find.
    EXPECT_EQ(AppliancesOf(m_scene).GetToothBracket(0), nullptr);
}

TEST(PhantomTeeth, TableHoldsEveryToothWithItsPointCount)
{
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int tooth = 1; tooth <= 8; ++tooth) {
            const int fdi = quadrant * 10 + tooth;
            // Quadrants 3 and 4 are the lower jaw and have 256 added: tooth 46 is looked up as
            // 302, tooth 11 as 11.
            const int code = quadrant >= 3 ? fdi + 256 : fdi;
            const PhantomToothPoints* row = FindPhantomToothPoints(code);
            ASSERT_NE(row, nullptr) << fdi;
            // Incisors and canines, positions 1 to 3, have three points; premolars and molars have
            // four.
            EXPECT_EQ(row->measurementPointCount, tooth <= 3 ? 3 : 4) << fdi;
            EXPECT_GT(row->firstWidthPoint.Distance(row->secondWidthPoint), 4.0f) << fdi;
        }
    // 19 is no tooth, as positions end at 8. 46 is a real tooth but lacks the 256 of the lower
    // jaw, so the lookup must not accept the bare number.
    EXPECT_EQ(FindPhantomToothPoints(19), nullptr);
    EXPECT_EQ(FindPhantomToothPoints(46), nullptr);
}

TEST_F(GeometryImport, RefusedFilesLeaveTheSceneAsItWas)
{
    ZelkTest::TempDir dir;
    const QString unknown = dir.WriteFile("model.xyz", QByteArray(200, 'x'));
    // The extension is known here but the content is not a model: read as binary STL, the bytes at
    // offset 80 would announce 2021161080 facets in a file of 200 bytes.
    const QString broken = dir.WriteFile("model.stl", QByteArray(200, 'x'));
    for (const QString& path : { unknown, broken, dir.FilePath("missing.stl") }) {
        SCOPED_TRACE(path.toStdString());
        auto set = std::make_unique<HistorySet>();
        EXPECT_FALSE(ImportGeometryObjects(m_scene, 
            path.toStdWString(), ImportOptions(), nullptr, -1, std::wstring(), set.get(), false));
        EXPECT_TRUE(ItemsOf(m_scene).GetObjects().empty());
        // The set must stay empty too, or the caller would file an undo step for an import that
        // never happened.
        EXPECT_EQ(set->GetCommandCount(), 0);
    }
}

// A large import makes the normals beside the weld where a second core is there: the object must
// come out bit for bit as on one core, whether the weld merges nothing (the importer welded) or
// merges corners the importer kept apart.
TEST_F(GeometryImport, LargeImportGivesTheSameObjectOnOneCoreAsOnSeveral)
{
    // The cores this thread may run on. The mask serves both to skip the test where there is no
    // second core and to choose the single core for the first import.
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2)
        GTEST_SKIP() << "one core only";
    struct Row {
        const char* name;
        bool nudged; // some corners one float step from their twins: merged by the weld alone
    };
    const Row rows[] = { { "importer welded", false }, { "weld merges", true } };
    ZelkTest::TempDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A shuffled grid of 2 x 230 x 230 triangles around zero, where the weld searches.
        constexpr unsigned kSide = 230;
        // Computed from the indices alone, so a corner shared by several triangles has
        // bit-identical coordinates in each of them, and the importer can merge these exactly.
        const auto corner = [](unsigned i, unsigned j) {
            return std::array<float, 3> { (float(i) - 115.0f) * 0.01f, (float(j) - 115.0f) * 0.01f,
                0.3f * std::sin(float(i * j)) };
        };
        std::vector<std::array<float, 9>> facets;
        for (unsigned i = 0; i < kSide; ++i) {
            for (unsigned j = 0; j < kSide; ++j) {
                const auto a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1), d = corner(i, j + 1);
                // Both triangles of a cell share the diagonal from a to c and wind the same way
                // round.
                facets.push_back({ a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2] });
                facets.push_back({ a[0], a[1], a[2], c[0], c[1], c[2], d[0], d[1], d[2] });
            }
        }
        // The fixed seed gives the same order in every run, so a failure can be repeated.
        std::mt19937 random(3);
        std::shuffle(facets.begin(), facets.end(), random);
        if (row.nudged)
            for (std::size_t f = 0; f < facets.size(); f += 5)
                facets[f][1] = std::nextafter(facets[f][1], 1.0f);
        // Binary STL: a header of 80 bytes, a facet count of 4 bytes, then 50 bytes per facet,
        // namely 12 for the normal, 36 for the three corners and 2 for the attribute. The normals
        // are written as zeros.
        QByteArray bytes(80, '\0');
        const auto count = static_cast<std::uint32_t>(facets.size());
        bytes.append(reinterpret_cast<const char*>(&count), 4);
        for (const auto& facet : facets) {
            bytes.append(12, '\0');
            bytes.append(reinterpret_cast<const char*>(facet.data()), 36);
            bytes.append(2, '\0');
        }
        const std::wstring path = dir.WriteFile(QStringLiteral("grid.stl"), bytes).toStdWString();

        const Zelk::Geometry::OwnedScene oneCoreOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& oneCore = *oneCoreOwner;
        const Zelk::Geometry::OwnedScene severalOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& several = *severalOwner;
        // Holds the first import to one core. It must be released before the second import, or
        // both would run under the same conditions and the comparison would prove nothing.
        ZelkTest::FirstCpuOnly one(all);
        ASSERT_TRUE(one.IsHeld());
        const bool onOne = ImportGeometryObjects(oneCore, path, ImportOptions(), nullptr, -1, std::wstring(), nullptr, false);
        ASSERT_TRUE(one.Release());
        ASSERT_TRUE(onOne);
        ASSERT_TRUE(ImportGeometryObjects(several, path, ImportOptions(), nullptr, -1, std::wstring(), nullptr, false));
        const auto* a = dynamic_cast<const GeometryObject*>(ItemsOf(oneCore).GetObjects().at(0));
        const auto* b = dynamic_cast<const GeometryObject*>(ItemsOf(several).GetObjects().at(0));
        ASSERT_TRUE(a && b);
        // Welding merges vertices but must not drop a facet.
        ASSERT_EQ(a->GetFaceCount(), facets.size());
        // Fatal on a mismatch, because the loop below indexes both vertex arrays by the first
        // one's count.
        ASSERT_EQ(a->GetVertexCount(), b->GetVertexCount());
        if (row.nudged) {
            // The limit is the 53361 corners of the grid plus the 21160 moved ones, 74521.
            EXPECT_LT(a->GetVertexCount(), 231u * 231u + facets.size() / 5) << "the weld merged";
        }
        // Differences are counted and reported once, so that a mismatch does not print a line for
        // each of many thousand vertices.
        unsigned wrong = 0;
        for (unsigned v = 0; v < a->GetVertexCount(); ++v) {
            const RenderableVertex& x = a->GetVertices()[v];
            const RenderableVertex& y = b->GetVertices()[v];
            // memcmp compares bits, so even 0.0 against -0.0 counts as a difference, which ==
            // would let pass. It is applied field by field, as padding between fields need not be
            // equal.
            wrong += std::memcmp(&x.position, &y.position, sizeof x.position) != 0
                || std::memcmp(&x.normal, &y.normal, sizeof x.normal) != 0;
        }
        EXPECT_EQ(wrong, 0u) << "vertices";
        for (unsigned f = 0; f < a->GetFaceCount(); ++f) {
            const RenderableFace& x = a->GetFaces()[f];
            const RenderableFace& y = b->GetFaces()[f];
            wrong += std::memcmp(x.indices, y.indices, sizeof x.indices) != 0
                || std::memcmp(&x.normal, &y.normal, sizeof x.normal) != 0 || x.flags != y.flags;
        }
        EXPECT_EQ(wrong, 0u) << "faces";
        EXPECT_EQ(a->GetBoundBox().min, b->GetBoundBox().min);
        EXPECT_EQ(a->GetBoundBox().max, b->GetBoundBox().max);
    }
}

TEST_F(GeometryImport, JawImportsReplaceTheJawInOneUndoStep)
{
    struct Case {
        const char* name;
        bool upper;
        int type;
    } cases[] = { { "maxilla", true, 0 }, { "mandible", false, 0x10000 } };
    // The facet counts trace the steps: 3732 after the first import, 1368 after the second has
    // replaced it, 3732 after one undo and no jaw after two. Each import therefore files a step of
    // its own, covering the removal of the old jaw as well as the new one.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        const auto import = [&](const std::wstring& path) {
            return row.upper ? ImportMaxillaMesh(scene, path, ImportOptions(), nullptr)
                             : ImportMandibleMesh(scene, path, ImportOptions(), nullptr);
        };
        ASSERT_TRUE(import(kWuson));
        ASSERT_EQ(ObjectsOfType(scene, row.type).size(), 1u);
        EXPECT_EQ(ObjectsOfType(scene, row.type)[0]->GetFaceCount(), 3732u);
        ASSERT_TRUE(import(kSpider));
        ASSERT_EQ(ObjectsOfType(scene, row.type).size(), 1u);
        EXPECT_EQ(ObjectsOfType(scene, row.type)[0]->GetFaceCount(), 1368u);
        HistoryManager::Instance().Undo();
        ASSERT_EQ(ObjectsOfType(scene, row.type).size(), 1u);
        EXPECT_EQ(ObjectsOfType(scene, row.type)[0]->GetFaceCount(), 3732u);
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(ObjectsOfType(scene, row.type).empty());
        EXPECT_FALSE(import(L"/nonexistent/jaw.stl"));
        // Drops the entries about this row's scene before that scene is destroyed at the end of
        // the pass.
        HistoryManager::Instance().Clear();
    }
}

TEST_F(GeometryImport, ObjectsAndGroupsEnterTheirLists)
{
    GeometryObject* first = AddGeometryObject(m_scene, 0x20005, L"a");
    GeometryObject* twin = AddGeometryObject(m_scene, 0x20005, L"b");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, twin); // type codes are not checked for uniqueness
    EXPECT_EQ(ObjectsOfType(m_scene, 0x20005).size(), 2u);
    ASSERT_NE(AddGeometryGroup(m_scene), nullptr);
    EXPECT_EQ(ItemsOf(m_scene).GetGroups().size(), 1u);
    // A backup object is kept aside: in the backup list, never in the object list.
    Zelk::Math::Matrix placed;
    placed.Translate(4, 0, 0);
    GeometryObject* kept = AddBackupGeometryObject(m_scene, 0x10000, L"jaw", placed);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(ItemsOf(m_scene).GetRetainedObjects(), std::vector<GeometryObject*>{ kept });
    EXPECT_EQ(ItemsOf(m_scene).GetObjects().size(), 2u);
    EXPECT_EQ(kept->GetType(), 0x10000);
    // The matrix passed in becomes the backup's own placement; m[12] holds its x translation.
    EXPECT_EQ(kept->GetModelMatrix().m[12], 4.0f);
    // None of these functions records an undo step; a caller that wants one has to file it.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(GeometryImport, NerveIsSelectedForNervePointsAndUndoneInOneStep)
{
    // Starts from a tool other than the one for nerve points, so that undo has something to
    // restore.
    SceneTest::ArrangePickTool(m_scene, PickTool::CoordinateSystemPoints);
    // Has to be asked before the nerve is added: it is the next free code, which the nerve then
    // takes.
    const int type = ItemsOf(m_scene).GetNewGeometryObjectType();
    GeometryObject* nerve = AddNerve(m_scene, L"Nerve");
    ASSERT_NE(nerve, nullptr);
    EXPECT_TRUE(nerve->IsNerve());
    EXPECT_EQ(nerve->GetType(), type);
    EXPECT_EQ(PickingOf(m_scene).GetPickTool(), PickTool::NerveObjectPoints);
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().selectedObjectType, nerve->GetType());
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(ItemsOf(m_scene).GetObjects().empty());
    // A single undo both removed the nerve and restored the pick tool, so the two belong to one
    // step.
    EXPECT_EQ(PickingOf(m_scene).GetPickTool(), PickTool::CoordinateSystemPoints);
}

TEST_F(GeometryImport, IntermediateStageKeepsTheTeethMatrices)
{
    GeometryObject* tooth = AddGeometryObject(m_scene, Zelk::Geometry::GetTypeOfToothIndex(3), L"tooth");
    Zelk::Math::Matrix moved;
    moved.Translate(1, 2, 3);
    tooth->SetMatrix(moved);
    // Called twice on purpose: both stages get the same name and are told apart by their ids
    // alone.
    AddNewIntermediateMatrix(m_scene);
    AddNewIntermediateMatrix(m_scene);
    const auto& table = NamedMatricesOf(&m_scene)->GetNamedMatricesTable();
    // The table maps ids to names, so stages with equal names keep separate entries. The second
    // stage must get the id following the first.
    std::vector<std::uint32_t> ids;
    for (const auto& entry : table.names)
        if (entry.second == L"Intermediate")
            ids.push_back(entry.first);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[1], ids[0] + 1);
    ASSERT_TRUE(tooth->GetNamedMatrices().HasMatrix(ids[1]));
    // Adding a stage stores the tooth's current matrix under the stage's id; m[13] is the y
    // translation of 2 set above.
    EXPECT_NEAR(tooth->GetNamedMatrices().GetMatrix(ids[1]).m[13], 2.0, 1e-6);
}
