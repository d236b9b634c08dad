#pragma once

#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/math/GeometryObjectPoint.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ContourTest {

// A mesh of one scene object, as the scene hands it to the contour code.
struct TestMesh {
    std::vector<Zelk::Geometry::RenderableVertex> vertices;
    std::vector<Zelk::Geometry::RenderableFace> faces;
    std::vector<double> concavity; // empty: every value 1, so every weight the same

    void AddVertex(double x, double y, double z);
    // Normals (c2 - c1) x (c0 - c1), normalised, as the scene's objects have them.
    void AddFace(unsigned a, unsigned b, unsigned c);
    Zelk::Math::Point Position(unsigned v) const { return vertices[v].position; }
    // Its vertices and faces as the contour code reads a mesh, without concavity.
    Zelk::Contours::ContourMesh View() const;
};

// An n x n grid of unit cells in the plane z = height, counter-clockwise seen from above.
TestMesh MakeGrid(int n, double cell, double height = 0.0);
// Two planes meeting at a right-angled fold along x = 0: z = 0 for x <= 0, x = 0 going down below.
TestMesh MakeFold(int n);
// A closed axis-aligned box made of grid cells on every side.
TestMesh MakeBox(int n, double size);
// A U-shaped band of gum with crowns fused into it: each crown a bump whose neck line, the foot
// of the bump, is a circle of the given radius around its centre.
struct Jaw {
    TestMesh mesh;
    std::vector<Zelk::Math::Point> crownCentres;
    float neckRadius = 0.0f;
    // The gum's height at (x, y) as if no crown stood there.
    std::function<double(double, double)> gum;
};
Jaw MakeJaw();
// A U-shaped arch (y = x^2 / 20) of the given number of crowns, 7.5 apart along the arch, neck
// radius 3.5, on a grid of square cells of the given size.
Jaw MakeArchJaw(int crowns, double cell);
// Reads an OFF file (triangles only), every coordinate times scale; false on anything else.
bool ReadOff(const std::string& path, TestMesh& mesh, double scale = 1.0);

// A face holding the vertex, and the vertex as a picked point on it of the given object type.
Zelk::Math::GeometryObjectPoint PickVertex(const TestMesh& mesh, int type, unsigned v);
// Picks around a centre in the slice at the given height along heightAxis (0 x, 1 y, 2 z): for each
// of count directions the accepted vertex of the slice farthest along it.
std::vector<Zelk::Math::GeometryObjectPoint> PickRing(const TestMesh& mesh, int type, int count, double height,
    double tolerance, const std::function<bool(const Zelk::Math::Point&)>& accept, int heightAxis);

// The mesh without its faces whose middle lies within radius of at in plan, and (with a level) at
// that height: a hole in the scan there.
TestMesh WithHole(const TestMesh& mesh, const Zelk::Math::Point& at, float radius, const float* level = nullptr);

// The closest distance from p to any face of the mesh.
double DistanceToMesh(const TestMesh& mesh, const Zelk::Math::Point& p);

// A scene holding meshes by type code, the current contours and counts of its notifications.
class Scene : public Zelk::Contours::ContourScene, public Zelk::History::HistoryUpdateCounter {
public:
    std::map<int, TestMesh> meshes;
    Zelk::Contours::ToothContourMap contours;
    int geometryChanged = 0;
    int componentsChanged = 0;
    int repaints = 0;
    int modified = 0;
    int uncutRestores = 0;
    int selectedTooth = -1;

    // Counted only while no undo step holds the refreshes back.
    void NotifyGeometryChanged() override { geometryChanged += GetUpdateCounter() == 0; }
    void NotifyComponentsChanged() override { componentsChanged += GetUpdateCounter() == 0; }
    void NotifyRepaint() override { repaints += GetUpdateCounter() == 0; }
    void NotifyModified() override { ++modified; }
    Zelk::History::HistoryUpdateCounter* GetContourUpdateCounter() override { return this; }
    bool GetContourMesh(int typeCode, Zelk::Contours::ContourMesh& mesh, bool withConcavity) override;
    Zelk::Math::Matrix GetGeometryObjectMatrixAndVisibility(int code, bool& visible) const override;
    Zelk::Contours::ToothContourMap& GetCurrentToothContours() override { return contours; }
    void RestoreUncutContourObjects(Zelk::History::HistorySet*) override { ++uncutRestores; }
    int GetSelectedContourTooth() const override { return selectedTooth; }
    void SelectRememberedContourTooth(Zelk::History::HistorySet*) override { }
    int GetConeSize() const override { return 3; }

    // Bracket reference points by tooth; the axis guide runs between their middles.
    std::map<int, std::array<Zelk::Math::GeometryObjectPoint, 4>> references;
    int axisUpdates = 0;
    Zelk::Math::Point axis[2];
    int pickToolResets = 0;
    // Tooth axes in drawing order by tooth.
    std::map<int, std::array<Zelk::Math::Point, 2>> toothAxes;
    bool GetToothAxis(int toothIndex, Zelk::Math::Point ends[2]) const override
    {
        const auto found = toothAxes.find(toothIndex);
        if (found == toothAxes.end())
            return false;
        ends[0] = found->second[0];
        ends[1] = found->second[1];
        return true;
    }
    bool GetToothReferencePoints(int toothIndex, Zelk::Math::GeometryObjectPoint points[4]) const override;
    bool GetToothAxisGuide(int toothIndex, Zelk::Math::Point& a, Zelk::Math::Point& b) const override;
    bool SetToothAxisFromContour(int toothIndex, const Zelk::Math::Point& centroid, const Zelk::Math::Vector& inward,
        int typeCode, Zelk::History::HistorySet* set) override;
    void ResetPickTool() override { ++pickToolResets; }

    void ResetCounts() { geometryChanged = componentsChanged = repaints = modified = 0; }

private:
    std::vector<double> m_ones;
};

// The point on face f of the mesh at the given barycentric weights of its corners.
Zelk::Math::GeometryObjectPoint PointOnFace(const TestMesh& mesh, int type, int f, float w0 = 1.0f / 3,
    float w1 = 1.0f / 3);
// The face whose vertical prism holds (x, y), for flat meshes; -1 for none.
int FindFaceUnder(const TestMesh& mesh, float x, float y);

} // namespace ContourTest
