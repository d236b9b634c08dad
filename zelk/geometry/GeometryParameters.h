#pragma once

#include "zelk/geometry/DrillGuideRegion.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/geometry/SetupDistances.h"
#include "zelk/geometry/ToothDistanceTable.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::Arches {
class Arch;
}
namespace Zelk::Math {
class ClipPlane;
}
namespace Zelk::Measurements {
class Analyse;
class CustomPlane;
class Measurement;
} // namespace Zelk::Measurements

namespace Zelk::Geometry {

// The interaction and display state of a scene that undo restores as one piece. Every undoable
// scene setter records a complete copy of the block before it changes a field, and undo and redo
// exchange that copy with the live block. A plain value: copies share the records behind the
// pointers and the plane lists, never clone them, and deleting a copy frees none of them.
class GeometryParameters {
public:
    // Ids of the tooth measurements, upper and lower ids interleaved by group; see
    // GeometryMeasurements for the jaw of an id.
    enum eTOOTH_MEASUREMENT : std::uint32_t {
        TOOTH_MEASUREMENT_FIRST = 0,
        TOOTH_MEASUREMENT_LAST = 75,
        TOOTH_MEASUREMENT_COUNT = 76,
        TOOTH_MEASUREMENT_NONE = 99999,
    };

    static constexpr int kNoTooth = 99999;
    static constexpr int kNoObjectType = -1;
    static constexpr int kNoGroup = -1;
    static constexpr std::uint8_t kNoNote = 0xFF;

    // A reference point of the superimposition, in scene coordinates.
    struct SuperimpositionTarget {
        Math::Point point;
        std::int32_t value = 0;
    };

    // Drill-guide dimensions and the X-ray placements closer than this count as unchanged.
    static constexpr float kPlacementTolerance = 0.001f;

    float waferHeightA = 4.0f; // maxilla
    float waferHeightB = 4.0f; // mandible
    // The occlusal (wafer) plane; three or more points block other edits.
    std::vector<Math::Point> planePoints;
    DrillGuideRegion additionalPoints;
    SetupDistances setupDistances;
    // Gaps between neighbouring teeth of the set-up and their labels.
    ToothDistanceTable toothDistances;
    std::vector<Math::Point> cuttingPolygon;
    // Set by the first corner: view direction times the depth of the cut.
    Math::Vector polygonDepthVector;
    int currentMotionTooth = kNoTooth;
    // Every world matrix is indirect matrix x this x item matrix.
    Math::Matrix globalMatrix;
    std::vector<Math::GeometryObjectPoint> superimpositionPoints;
    std::vector<SuperimpositionTarget> superimpositionTargets;
    // Coordinate-system points, at most 4.
    std::vector<Math::GeometryObjectPoint> coordinateSystemPoints;

    // Virtual articulator.
    Math::Point rightCondylePoint { 45.0f, 25.0f, 36.0f };
    Math::Point leftCondylePoint { -45.0f, 25.0f, 36.0f };
    Math::Point incisalPoint { 0.0f, -15.0f, 0.0f };
    bool articulatorHandlesHidden = false;
    float openingAngle = 0.0f;
    float leftCondyleRotationAngle = 0.0f;
    float rightCondyleRotationAngle = 0.0f;
    float leftCondyleEminenceAngle = 40.0f;
    float rightCondyleEminenceAngle = 40.0f;
    float condylesProtrusion = 0.0f;
    int rotateAround = 1; // 1 left condyle, 2 right
    int jawMotionSample = 0;
    int jawMotionIndex = 0;

    // Pictures: indices into the study's list of pictures of all models, -1 none.
    int xrayIndex = -1;
    int setupPictureIndex = -1;
    float setupPicturePosition[3] = { 0.0f, 0.0f, 0.0f };
    float setupPictureRotation = 0.0f;
    float setupPictureScale = 1.0f;
    int setupPictureOpacity = 100; // percent
    bool setupPictureControl = false;
    float xrayPlacement[3] = { 0.0f, 0.0f, 0.0f }; // y, z, rotation
    int frontXrayIndex = -1;
    float frontXrayPlacement[4] = { 0.0f, 0.0f, 0.0f, 0.0f }; // y, x, z, rotation
    int picturePlaneIndices[4] = { -1, -1, -1, -1 };
    float picturePlaneDistance = 60.0f;

    // Selection.
    bool gizmoFlags[2] = { false, false };
    int selectedObjectType = kNoObjectType;
    int selectedGroupId = kNoGroup;
    int toolObjectType = kNoObjectType;
    bool selectionIsObject = true;
    int selectedMeasurement = 0;
    int selectedPlane = 0;

    float alignerParameters[3] = { 0.25f, 2.0f, 0.2f }; // stage distance, stage rotation, third

    // Display switches.
    bool jawClip = false;
    bool xrayShownEverywhere = false;
    bool collisionDetection = false;
    bool strippingForAllTeeth = false;
    bool attachmentsDisabled = false;
    bool negativeAttachmentsDisabled = false;
    bool otherAttachmentsDisabled = false;
    int sideClip = 0; // with the jaw clip: 1 keeps x >= 0, else x <= 0
    bool occlusionShown = false;
    int occlusionDisplayKind = 0; // 1 occlusion, 2 collision colouring
    bool basesHidden = false;
    int hiddenSide = 0; // 0 none, 1 left, 2 right
    bool scanColorsShown = false; // colour-scanned models show their own colours

    // Tools and current records; not owned.
    Measurements::Measurement* measurementUnderConstruction = nullptr;
    PickTool pickTool = PickTool::None;
    bool superimpositionSingleMode = false;
    int toothMeasurementId = 0;
    Measurements::Analyse* currentAnalysis = nullptr;
    Arches::Arch* currentArch = nullptr;
    std::uint8_t currentRegionNote = kNoNote;
    std::uint8_t currentConsultationNote = kNoNote;

    int modelState = 0;
    int contourTooth = kNoTooth;
    int currentContourTooth = kNoTooth;
    int pickedTooth = kNoTooth;
    int selectedImplant = 0;

    // Implant layers: implants, abutments, inserts, sleeves, then two more (the second the scan body).
    bool implantLayers[6] = { true, false, false, false, false, false };
    bool safetyZonesShown = false;
    bool implantDrawingOptions[2] = { true, true };
    float insertDiameter = 0.0f;
    float insertHeightToStopper = 0.0f;

    bool bracketsOnWires = false;
    bool firstWireCollisionCheck = true;
    int contourStep = 0;
    // The user chose to pick the contours by hand in the segmentation mode dialog.
    bool manualSegmentation = false;
    // Named-matrix ids of the set-up steps in order.
    std::vector<int> setupSteps;
    float requiredMaxDistance = 1.0f;
    float requiredMaxRotation = 1.4f;

    // X-ray picture adjustments; 100, 0, 100 leave the picture unchanged.
    int xrayGamma = 100;
    int xrayBrightness = 0;
    int xrayContrast = 100;
    int xrayPointSize = 100;
    int xrayLabelSize = 100;

    bool occlusionOnlyContact = false;
    bool contourWorkflowFlag = false;
    int coneSize = 3;
    bool automaticOcclusionUpdate = false;
    bool bracketsShown = false;
    bool archesShown = false;
    bool contourTabVisible = false;
    bool objectListChanged = false;

    // Shared so that undo copies of the block keep the records alive as long as any copy refers to
    // them.
    std::vector<std::shared_ptr<const Measurements::CustomPlane>> cuttingPlanes;
    std::vector<std::shared_ptr<const Math::ClipPlane>> appliedClipPlanes;

    std::wstring modelName;
    // Set when an older study's articulator object was converted; never stored in the model chunk.
    bool duzirurud = false;
    bool softTissueOn = true;
    bool showCurves = false;
    bool showCurvesInGlobalScope = false;
    // Aligner stage names of the upper (A) and lower (B) jaw by stage number.
    std::map<std::int32_t, std::wstring> alignerMapA;
    std::map<std::int32_t, std::wstring> alignerMapB;
    // The aligner positions: (upper stage, lower stage) in the order the aligners tab uses them.
    std::vector<std::pair<int, int>> alignerIndexPairs;
    // Four upper, then four lower; (0, 0, 0) not yet picked.
    Math::Point archPositioningPoints[8];
    // Set-up switches of the teeth-segmentation tab.
    bool toothPositionFrom = false;
    // Raised whenever one of the three attachment switches changes.
    bool attachmentsChanged = false;
};

} // namespace Zelk::Geometry
