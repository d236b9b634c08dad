#pragma once

#include "zelk/geometry/GeometryJob.h"
#include "zelk/math/Point.h"

#include <list>
#include <vector>

namespace Zelk::Geometry {

class DrillGuideRegion;
class GeometryObject;

// The body of a surgical drill guide: a shell of a given thickness over the surface of the visible
// models inside the outlined region, built on height fields of 0.1 cells in the guide's frame and
// turned into a closed voxel surface; then the implants' sleeves joined (optionally) and their
// holes cut with the mesh boolean. A guide whose holes cannot all be cut is not delivered: a guide
// that looks finished but lacks a hole is dangerous. Other boolean failures keep the guide as it
// was before the step and set the problem flag.
class GeometryJobCreateDrillGuide : public GeometryJob {
public:
    explicit GeometryJobCreateDrillGuide(Geometry* scene) : GeometryJob(scene) { }
    ~GeometryJobCreateDrillGuide() override;

    // Points 0 to 2 give the guide plane, points 3 on the region polygon; height, additional height
    // and thickness in mm.
    void SetParameters(const DrillGuideRegion& region, bool withSleeves, bool flatBottom);
    // The guide, now the caller's (one reference); null when none was made.
    GeometryObject* TakeGuide();
    // A boolean step other than the holes failed; the guide was made without it.
    bool HasProblem() const { return bProblem; }

    // The union of one layer of every visible implant, in scene coordinates (placed by the inverse
    // of the global matrix); null when no implant has the layer or a join failed (then bProblem).
    GeometryObject* GetAllImplantLayersObject(unsigned layerType, double tolerance);

    // Ear clipping of the polygon through the listed point indices; each ear is appended in both
    // windings. False when a whole pass finds no ear even without the angle limits.
    static bool TriangulatePolygon(const std::vector<Math::Point>& points, std::list<int>& ring,
        std::vector<int>& faces, const Math::Vector& reference);

protected:
    bool Execute() override;

private:
    struct Work;
    // A step of the build; false ends it.
    struct BuildStep {
        bool (GeometryJobCreateDrillGuide::*run)(Work& work);
        int progress;
        bool sleevesOnly;
    };
    static const BuildStep kBuildSteps[];

    bool Build();
    bool FrameAndGrid(Work& work);
    bool AllocateGrids(Work& work);
    bool DrawRegion(Work& work);
    bool DrawSurface(Work& work);
    bool MakeSleeveCut(Work& work);
    bool MakeShell(Work& work);
    bool JoinSleeves(Work& work);
    bool CutHoles(Work& work);
    bool CutSleeveHoles(Work& work);
    void Advance(Work& work, int by);

    std::vector<Math::Point> points;
    float height = 0.0f;
    float additionalHeight = 0.0f;
    float thickness = 0.0f;
    bool bWithSleeves = false;
    bool bFlatBottom = false;
    bool bProblem = false;
    GeometryObject* guide = nullptr;
    GeometryObject* sleeveCut = nullptr;
};

} // namespace Zelk::Geometry
