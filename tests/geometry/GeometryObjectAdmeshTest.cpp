// Volumes and part counts checked against the admesh tool on the STL files the objects export.
#include "GeometryObjectTestScene.h"

#include "zelk/math/ClipPlane.h"

#include "support/Admesh.h"
#include "support/TempDir.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace GeometryObjectTest;

namespace {

// Parts by splitting off the part of face 0 until nothing is left over.
int CountParts(GeometryObject& object)
{
    // Counts the object itself first; each successful split adds one. Three boxes split twice,
    // giving 3, and the last box then refuses to split.
    int parts = 1;
    ObjectPtr rest;
    GeometryObject* current = &object;
    while (current->RunSeparation(0)) {
        ++parts;
        // A copy of the list, so the pointers remain readable after the object's own list is
        // cleared below.
        auto results = current->GetSeparationResults();
        // Takes ownership of both results. The split-off part is freed at the end of this round;
        // the remainder lives on in rest.
        ObjectPtr first(results[0]);
        ObjectPtr next(results.size() > 1 ? results[1] : nullptr);
        // Must come before rest is replaced: from the second round on, current is the object rest
        // owns, and the assignment deletes it.
        current->GetSeparationResults().clear();
        rest = std::move(next);
        if (!rest)
            break;
        current = rest.get();
    }
    return parts;
}

void Append(std::vector<Point>& p, std::vector<std::array<unsigned, 3>>& f, const GeometryObject& object)
{
    // Read before any point is added, because it shifts the new face corners past the points
    // already there. With 8 points collected, corner 2 becomes 10.
    const auto offset = static_cast<unsigned>(p.size());
    for (unsigned i = 0; i < object.GetVertexCount(); ++i)
        p.push_back(object.GetVertices()[i].position);
    for (unsigned i = 0; i < object.GetFaceCount(); ++i) {
        const auto& c = object.GetFaces()[i].indices;
        f.push_back({ c[0] + offset, c[1] + offset, c[2] + offset });
    }
}

} // namespace

TEST(AgainstAdmesh, VolumeAndParts)
{
    if (QStandardPaths::findExecutable("admesh").isEmpty())
        GTEST_SKIP() << "admesh is not installed";
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());

    std::vector<std::pair<const char*, ObjectPtr>> cases;
    {
        ObjectPtr nerve(new GeometryObject(nullptr, true));
        nerve->GetObjectParameters().nervePoints
            = { Point(0, 0, 0), Point(6, 0, 0), Point(9, 5, 2), Point(9, 10, 2) };
        nerve->CreateNerveMesh();
        cases.emplace_back("nerve tube", std::move(nerve));
    }
    {
        ObjectPtr box = MakeObject();
        // The vectors aren't at right angles (the first two have a dot product of 1.5), so
        // multiplying their lengths wouldn't give the volume.
        box->CreateBox(Point(1, 2, 3), Zelk::Math::Vector(2, 0.5f, 0), Zelk::Math::Vector(0, 3, 0),
            Zelk::Math::Vector(0.5f, 0, 4));
        cases.emplace_back("slanted box", std::move(box));
    }
    {
        ObjectPtr three = MakeObject();
        std::vector<Point> p;
        std::vector<std::array<unsigned, 3>> f;
        for (int k = 0; k < 3; ++k) {
            ObjectPtr cube = MakeObject();
            // The boxes span 0 to 1, 3 to 5 and 6 to 9 in x, so they never touch. Their volumes
            // are 1, 2 and 3, together 6.
            SetCube(*cube, Point(3.0f * k, 0, 0), Point(3.0f * k + 1 + k, 1, 1));
            Append(p, f, *cube);
        }
        SetMesh(*three, p, f);
        three->UpdateAfterMeshChange();
        cases.emplace_back("three separate boxes", std::move(three));
    }
    {
        ObjectPtr cube = MakeObject();
        SetCube(*cube, Point(-1, -1, -1), Point(1, 1, 1));
        cube->UpdateAfterMeshChange();
        Zelk::Math::ClipPlane cutter;
        // The plane is z = 0.3 - 0.2y, which stays between 0.1 and 0.5 inside the cube and so cuts
        // only its sides. The upper piece has volume 2.8 and the lower 5.2, together the cube's 8.
        cutter.SetPoints(Point(0, 0, 0.3f), Point(0, 1, 0.1f), Point(1, 0, 0.3f));
        std::vector<GeometryObject*> pieces;
        cube->SplitByPlane(Matrix(), Matrix(), cutter, pieces);
        // The pieces arrive as raw pointers, upper one first, and are owned by the case list from
        // here on.
        cases.emplace_back("upper half of a slanted cut", ObjectPtr(pieces[0]));
        cases.emplace_back("lower half of a slanted cut", ObjectPtr(pieces[1]));
    }

    int index = 0;
    for (auto& [name, object] : cases) {
        SCOPED_TRACE(name);
        const QString path = dir.FilePath(QString("case%1.stl").arg(index++));
        ASSERT_TRUE(object->ExportToSTL(path.toStdWString()));
        const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
        ASSERT_TRUE(report.ok);
        // The tolerance is relative above a volume of 1 and a fixed 0.001 below it; a volume of 6
        // may differ by 0.006.
        EXPECT_NEAR(object->GetVolume(), report.volume, 1e-3 * std::max(1.0, report.volume));
        EXPECT_EQ(CountParts(*object), report.parts);
    }
}
