#pragma once

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// The scene's paint operations and the two switches a view hands it before painting, in the
// scene's own names. A frame of the view is a sequence of these.
enum class ScenePass {
    JawsVisibility, // first: upper jaw shown, second: lower jaw shown
    SuperimpositionView, // first: the view's superimposition switch
    Implants, // alpha
    Measurements,
    Analysis,
    CurveValues,
    XRayPictures,
    PicturePlanes,
    ToothContourPoints,
    SelectedContourAxis,
    ToothContours,
    RootAxis,
    Cephalometry, // first: object mouse mode 1, second: mode 2 or 3
    Objects, // firstType, lastType, third: preview view
    CuttingPolygon,
    Grid,
    Manipulator, // first, second, third as the scene's manipulator takes them
    SuperimpositionReferencePoints,
    SuperimpositionModelPoints,
    Articulator,
    CoordinateSystemPoints,
    OcclusionHistogram, // x, y
    RegionNotes, // x: width, y: height
};

struct ScenePassArguments {
    float alpha = 1.0f;
    unsigned firstType = 0;
    unsigned lastType = 0xFFFFFFFEu;
    bool first = false;
    bool second = false;
    bool third = false;
    int x = 0;
    int y = 0;
};

// Where a view sends the passes of its frame. The view's own one forwards to the scene; tests
// record the sequence instead.
class ScenePasses {
public:
    virtual ~ScenePasses() = default;
    virtual void Paint(Geometry::Geometry& scene, Studies::Study* study, ScenePass pass,
        const ScenePassArguments& arguments)
        = 0;
};

} // namespace Zelk::Components
