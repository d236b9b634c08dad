#pragma once

#include "zelk/studies/StudyChunkIds.h"

#include <cstdint>

// Where a study file keeps each field of the scene's parameter block (GeometryParameterFields.h),
// and why it keeps none of the others. Two kinds of row:
//   K(row, chunk, name, field, part)  the block's field, or the part of it, kept in the chunk (its
//                                     StudyChunkIds name) under name: the number or bracket its read
//                                     error ends with, for a list the one of its count
//   N(field, why)                     a field no chunk keeps (NotKeptBecause); a study opens with the
//                                     field's initial value
// A chunk's kept rows stand in its file order, and its walk names them by row (KeepFields), so a
// value's place in the block, its number and its chunk are written here once. A field added to the
// block fails StudySceneFieldsTest until it has a row here.
#define ZELK_STUDY_SCENE_FIELDS(K, N) \
    /* GEOMETRY; its older forms end after the condyles and after rotateAround, and 0x302 before the */ \
    /* front picture's z. Of the articulator, the incisal point, the handles and the examined sample */ \
    /* are not kept. Some numbers repeat: they are the ones the read errors have always logged. */ \
    K(GlobalMatrix, kGeometry303, 1, globalMatrix, ) \
    K(OpeningAngle, kGeometry303, 2, articulator, .openingAngle) \
    K(RightCondylePoint, kGeometry303, 3, articulator, .rightCondylePoint) \
    K(LeftCondylePoint, kGeometry303, 4, articulator, .leftCondylePoint) \
    K(LeftCondyleRotation, kGeometry303, 5, articulator, .leftCondyleRotationAngle) \
    K(RightCondyleRotation, kGeometry303, 6, articulator, .rightCondyleRotationAngle) \
    K(LeftCondyleEminence, kGeometry303, 7, articulator, .leftCondyleEminenceAngle) \
    K(RightCondyleEminence, kGeometry303, 8, articulator, .rightCondyleEminenceAngle) \
    K(CondylesProtrusion, kGeometry303, 8, articulator, .condylesProtrusion) \
    K(RotateAround, kGeometry303, 8, articulator, .rotateAround) \
    K(XrayIndex, kGeometry303, 9, xrayIndex, ) \
    K(XrayY, kGeometry303, 10, xrayPlacement, [0]) \
    K(XrayZ, kGeometry303, 11, xrayPlacement, [1]) \
    K(XrayRotation, kGeometry303, 12, xrayPlacement, [2]) \
    K(FrontXrayIndex, kGeometry303, 13, frontXrayIndex, ) \
    K(FrontXrayY, kGeometry303, 14, frontXrayPlacement, [0]) \
    K(FrontXrayX, kGeometry303, 15, frontXrayPlacement, [1]) \
    K(FrontXrayRotation, kGeometry303, 16, frontXrayPlacement, [3]) \
    K(FrontXrayZ, kGeometry303, 15, frontXrayPlacement, [2]) \
    /* The drill-guide insert. */ \
    K(InsertDiameter, kInsertParameters, 1, insertDiameter, ) \
    K(InsertHeightToStopper, kInsertParameters, 2, insertHeightToStopper, ) \
    K(ModelState, kModelState, 0, modelState, ) \
    /* The segmentation wizard's step, then whether the user chose to pick the contours by hand, a */ \
    /* byte that any value but 0 sets: a run saved between its steps goes back the way it came. */ \
    K(ContourStep, kSegmentationStep, 1, contourStep, ) \
    K(ManualSegmentation, kSegmentationStep, 2, manualSegmentation, ) \
    K(ConeSize, kConeSize, 1, coneSize, ) \
    K(StageDistance, kAlignersParameters, 1, alignerParameters, [0]) \
    K(StageRotation, kAlignersParameters, 2, alignerParameters, [1]) \
    K(AlignerThird, kAlignersParameters, 3, alignerParameters, [2]) \
    /* Each jaw's arch points in a chunk of its own, numbered alike. */ \
    K(UpperArchPoint1, kMaxillaArchPoints, 1, archPositioningPoints, [0]) \
    K(UpperArchPoint2, kMaxillaArchPoints, 2, archPositioningPoints, [1]) \
    K(UpperArchPoint3, kMaxillaArchPoints, 3, archPositioningPoints, [2]) \
    K(UpperArchPoint4, kMaxillaArchPoints, 4, archPositioningPoints, [3]) \
    K(LowerArchPoint1, kMandibleArchPoints, 1, archPositioningPoints, [4]) \
    K(LowerArchPoint2, kMandibleArchPoints, 2, archPositioningPoints, [5]) \
    K(LowerArchPoint3, kMandibleArchPoints, 3, archPositioningPoints, [6]) \
    K(LowerArchPoint4, kMandibleArchPoints, 4, archPositioningPoints, [7]) \
    /* Whether the first switch of the teeth onto the wires still arranges them with collision */ \
    /* checks, then whether they sit on the wires. */ \
    K(FirstWireCollisionCheck, kBracketsOnWire, 1, firstWireCollisionCheck, ) \
    K(BracketsOnWires, kBracketsOnWire, 2, bracketsOnWires, ) \
    /* The smile design: the picture masks (10 to 14) follow the opacity; 0x2503 ends before the */ \
    /* third switch, 0x2505 before the picture control. */ \
    K(AttachmentsDisabled, kDsdAdditionalAttachments, 1, attachmentsDisabled, ) \
    K(NegativeAttachmentsDisabled, kDsdAdditionalAttachments, 2, negativeAttachmentsDisabled, ) \
    K(SetupPictureIndex, kDsdAdditionalAttachments, 3, setupPictureIndex, ) \
    K(SetupPicturePosition0, kDsdAdditionalAttachments, 4, setupPicturePosition, [0]) \
    K(SetupPicturePosition1, kDsdAdditionalAttachments, 5, setupPicturePosition, [1]) \
    K(SetupPicturePosition2, kDsdAdditionalAttachments, 6, setupPicturePosition, [2]) \
    K(SetupPictureRotation, kDsdAdditionalAttachments, 7, setupPictureRotation, ) \
    K(SetupPictureScale, kDsdAdditionalAttachments, 8, setupPictureScale, ) \
    K(SetupPictureOpacity, kDsdAdditionalAttachments, 9, setupPictureOpacity, ) \
    K(OtherAttachmentsDisabled, kDsdAdditionalAttachments, 15, otherAttachmentsDisabled, ) \
    K(SetupPictureControl, kDsdAdditionalAttachments, 16, setupPictureControl, ) \
    /* The picture each picture plane shows; the planes' frames (5 to 8) follow. */ \
    K(PicturePlane1, kGeometryPictures, 1, picturePlaneIndices, [0]) \
    K(PicturePlane2, kGeometryPictures, 2, picturePlaneIndices, [1]) \
    K(PicturePlane3, kGeometryPictures, 3, picturePlaneIndices, [2]) \
    K(PicturePlane4, kGeometryPictures, 4, picturePlaneIndices, [3]) \
    /* Counted lists; their entries log the bracket after the count's. The teeth's stage matrices */ \
    /* follow, kept by the objects. */ \
    K(UpperStageNames, kAlignersMatrices, "(1)", alignerMapA, ) \
    K(LowerStageNames, kAlignersMatrices, "(3)", alignerMapB, ) \
    K(AlignerPositions, kAlignersMatrices, "(positions)", alignerIndexPairs, ) \
    K(FirstDistanceRows, kAlignersDistances, "(1)", setupDistances, .initialRows) \
    K(SetupDistanceRows, kSetupDistances, "(1)", setupDistances, .finalRows) \
    /* Not kept. */ \
    N(waferHeightA, Session) \
    N(waferHeightB, Session) \
    N(planePoints, ToolState) \
    N(additionalPoints, ToolState) \
    N(toothDistances, Derived) \
    N(toothPositionFromContacts, Session) \
    N(cuttingPolygon, ToolState) \
    N(polygonDepthVector, ToolState) \
    N(currentMotionTooth, Selection) \
    N(superimpositionPoints, ToolState) \
    N(superimpositionTargets, ToolState) \
    N(coordinateSystemPoints, ToolState) \
    N(picturePlaneDistance, ViewState) \
    N(gizmoFlags, ViewState) \
    N(selectedObjectType, Selection) \
    N(selectedGroupId, Selection) \
    N(toolObjectType, ToolState) \
    N(selectionIsObject, Selection) \
    N(selectedMeasurement, Selection) \
    N(selectedPlane, Selection) \
    N(jawClip, ViewState) \
    N(xrayShownEverywhere, ViewState) \
    N(collisionDetection, ViewState) \
    N(strippingForAllTeeth, ViewState) \
    N(sideClip, ViewState) \
    N(occlusionShown, ViewState) \
    N(occlusionDisplayKind, ViewState) \
    N(basesHidden, ViewState) \
    N(hiddenSide, ViewState) \
    N(scanColorsShown, ViewState) \
    N(measurementUnderConstruction, ToolState) \
    N(pickTool, ToolState) \
    N(superimpositionSingleMode, ToolState) \
    N(toothMeasurementId, Selection) \
    N(currentAnalysis, Selection) \
    N(currentArch, Selection) \
    N(currentRegionNote, Selection) \
    N(currentConsultationNote, Selection) \
    N(contourTooth, ToolState) \
    N(currentContourTooth, ToolState) \
    N(pickedTooth, ToolState) \
    N(selectedImplant, Selection) \
    N(implantLayers, ViewState) \
    N(safetyZonesShown, ViewState) \
    N(implantDrawingOptions, ViewState) \
    N(contourWorkflowFlag, ToolState) \
    N(setupSteps, Session) \
    N(requiredMaxDistance, Session) \
    N(requiredMaxRotation, Session) \
    N(xrayGamma, ViewState) \
    N(xrayBrightness, ViewState) \
    N(xrayContrast, ViewState) \
    N(xrayPointSize, ViewState) \
    N(xrayLabelSize, ViewState) \
    N(occlusionOnlyContact, ViewState) \
    N(automaticOcclusionUpdate, Session) \
    N(bracketsShown, ViewState) \
    N(archesShown, ViewState) \
    N(objectListChanged, Signal) \
    /* The planes of the sections: the file keeps every cut object whole, so no section outlives */ \
    /* the session. */ \
    N(cuttingPlanes, Session) \
    N(appliedClipPlanes, Session) \
    N(duzirurud, Derived) \
    N(softTissueOn, ViewState) \
    N(showCurves, ViewState) \
    N(showCurvesInGlobalScope, ViewState) \
    N(attachmentsChanged, Signal)

// Whether the study keeps a field decides whether storing it marks the study modified (the field's
// rule in GeometryParameterFields.h): a kept field marks it, a field no chunk keeps leaves it
// unmodified. The fields that do otherwise, each with its reason (MarksApartBecause):
//   R(field, why)
#define ZELK_STUDY_SCENE_MARKS_APART(R) \
    R(alignerIndexPairs, RefreshedFromKeptFields) \
    R(manualSegmentation, StoredWithKeptFields) \
    R(contourWorkflowFlag, StoredWithKeptFields)

namespace Zelk::Studies {

// Why a field of the scene's block is not in the study file.
enum class NotKeptBecause {
    // What a tool or a wizard step collects while it runs; it starts afresh.
    ToolState,
    // What is selected or current; the reader or the tab chooses again.
    Selection,
    // How the views show the study.
    ViewState,
    // Worked out again from what the file keeps, or set by the reader (an old articulator converted).
    Derived,
    // A mark that tells a tab that something changed.
    Signal,
    // A setting of the session's work that the file has no place for.
    Session,
};

// Why storing a field marks the study modified though no chunk keeps it, or leaves it unmodified
// though a chunk does.
enum class MarksApartBecause {
    // Kept, but written by a tab's refresh from fields the study keeps, whose own edits mark it: a
    // refresh must not mark a study just opened.
    RefreshedFromKeptFields,
    // Stored only by a step that changes what the study keeps beside it (the segmentation's mode
    // with its step), which marks the study either way.
    StoredWithKeptFields,
};

// One type per kept row: its chunk, its name and where its value lies in a block.
namespace StudySceneFields {
#define ZELK_STUDY_SCENE_KEPT_ROW(row, chunk, name, field, part) \
    struct row { \
        static constexpr std::uint32_t kChunk = StudyChunkIds::chunk; \
        static constexpr auto kName = name; \
        template <class Block> \
        static auto& Of(Block& p) \
        { \
            return p.field part; \
        } \
    };
#define ZELK_STUDY_SCENE_NOT_KEPT_ROW(field, why)
ZELK_STUDY_SCENE_FIELDS(ZELK_STUDY_SCENE_KEPT_ROW, ZELK_STUDY_SCENE_NOT_KEPT_ROW)
#undef ZELK_STUDY_SCENE_NOT_KEPT_ROW
#undef ZELK_STUDY_SCENE_KEPT_ROW
} // namespace StudySceneFields

// Reads or writes the rows' values of the block p in the order given, each under its row's name;
// the first that io cannot take ends the walk.
template <class... Rows, class Io, class Block>
bool KeepFields(Io& io, Block& p)
{
    return (io.Field(Rows::kName, Rows::Of(p)) && ...);
}

} // namespace Zelk::Studies
