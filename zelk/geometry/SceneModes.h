#pragma once

namespace Zelk::Geometry {

// What a right click on the model does next. The values are stable: undo copies and the tabs'
// button tables keep them; 5 and 29 are never used.
enum class PickTool : int {
    None = 0,
    CuttingPolygon = 1,
    CoordinateSystemPoints = 2,
    RightCondylePoint = 3,
    LeftCondylePoint = 4,
    SplitObject = 6,
    PointToPointMeasurement = 7,
    SegmentMeasurement = 8,
    SegmentAreaMeasurement = 9,
    AngleMeasurement = 10,
    PointToPlaneMeasurement = 11,
    SagittalPlane = 12,
    FrontalPlane = 13,
    HorizontalPlane = 14,
    ToothMeasurement = 15,
    SymmetryPoints = 16,
    Overbite = 17,
    Overjet = 18,
    AddContourPoint = 19,
    RemoveContourPoint = 20,
    ConsultationNoteRegion = 21,
    GuideLine = 22,
    ToothContour = 23,
    MacroMeasurementPoint = 24,
    ReferencePoint = 25,
    DrillGuideRegionPoints = 26,
    NerveObjectPoints = 27,
    CephalometricStepPoint = 28,
    IntraoralSetPoints = 30,
    BrushSelection = 31,
    CephalometryHelpLine = 32,
    DrawSoftTissue = 33,
    EraseSoftTissue = 34,
    CephalometricPointPosition = 35,
    OcclusionMeasurement = 36,
};

// What a press of the soft-tissue pen on the X-ray tracing began.
enum class TracingStroke {
    None, // nothing: the press goes on as any other
    MayStart, // a drag from here may draw on the current contour
    Taken, // the press added a point or lies on a contour: the pen holds the drag
};

// Which right-panel tab steers the keys, the select-next walk and a few view behaviours; the tab
// shown last writes it.
enum class WorkMode : int {
    Default = 0, // arches, measurements, notes, pictures, virtual articulator
    Brackets = 1,
    Analysis = 2,
    Segmentation = 3,
    Cephalometry = 4,
    Implants = 5,
    Objects3D = 6,
    MotionAppliance = 7,
    Vectors = 8,
    Aligners = 9,
    AutoSetup = 10,
};

} // namespace Zelk::Geometry
