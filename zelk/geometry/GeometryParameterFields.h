#pragma once

// The fields of the scene's parameter block, in block order. Three kinds of row:
//   F(type, name, setter, rule, initialiser)    a field with its own scene setter
//   E(type, name, setter, rule, initialiser)    an array field whose setter takes an index
//   O(type, name, rule, initialiser)            a field only the scene's own operations write,
//                                               through the scene's Store under the row's rule
// The rule (GeometryParameterRule.h) is applied by the generated setter or the scene's Store: a
// field stored through them cannot miss its undo record or its notification. Types with a comma or
// an extent are the block's aliases.
#define ZELK_GEOMETRY_PARAMETERS(F, E, O) \
    /* The wafer's heights: undone, but kept for the session only, so the study stays unmodified; */ \
    /* the objects draw the outline they give. */ \
    O(float, waferHeightA, kUndo | kNotifyGeometry, { 4.0f }) /* maxilla */ \
    O(float, waferHeightB, kUndo | kNotifyGeometry, { 4.0f }) /* mandible */ \
    /* The occlusal (wafer) plane; three or more points block other edits. */ \
    F(std::vector<Math::Point>, planePoints, SetPlanePoints, kWorkingState, {}) \
    F(DrillGuideRegion, additionalPoints, SetAdditionalPoints, kWorkingState, {}) \
    /* Measured; the rows follow the layouts (SceneParameters.h). */ \
    O(SetupDistances, setupDistances, kEdit, {}) \
    /* Gaps between neighbouring teeth of the set-up and their labels. */ \
    O(ToothDistanceTable, toothDistances, kView, {}) \
    /* The arch set-ups seat the teeth by their contact points, else by their bracket reference: */ \
    /* the teeth-segmentation tab's choice. */ \
    F(bool, toothPositionFromContacts, SetToothPositionFrom, kWorkingState, { true }) \
    F(std::vector<Math::Point>, cuttingPolygon, SetCuttingPolygon, kWorkingState, {}) \
    /* Set by the first corner: view direction times the depth of the cut. */ \
    O(Math::Vector, polygonDepthVector, kWorkingState, {}) \
    F(int, currentMotionTooth, SetCurrentMotionTooth, kView, { kNoTooth }) \
    /* Every world matrix is indirect matrix x this x item matrix. */ \
    O(Math::Matrix, globalMatrix, kEdit, {}) \
    F(std::vector<Math::GeometryObjectPoint>, superimpositionPoints, SetSuperimpositionPoints, kWorkingState, {}) \
    F(std::vector<SuperimpositionTarget>, superimpositionTargets, SetSuperimpositionTargets, kWorkingState, {}) \
    /* Coordinate-system points, at most 4. */ \
    F(std::vector<Math::GeometryObjectPoint>, coordinateSystemPoints, SetCoordinateSystemPoints, kWorkingState, {}) \
    /* Virtual articulator: frame, pose and examined sample (ArticulatorState.h, its rules beside it). */ \
    O(ArticulatorState, articulator, kEdit, {}) \
    /* Pictures: indices into the study's list of pictures of all models, -1 none. */ \
    O(int, xrayIndex, kEdit, { -1 }) \
    F(int, setupPictureIndex, SetSetupPictureIndex, kEdit, { -1 }) \
    /* The set-up picture's placement and control: undone and kept by the study, edits of the plan. */ \
    E(Float3, setupPicturePosition, SetSetupPicturePosition, kEdit, { 0.0f, 0.0f, 0.0f }) \
    F(float, setupPictureRotation, SetSetupPictureRotation, kPlacement, { 0.0f }) \
    F(float, setupPictureScale, SetSetupPictureScale, kEdit, { 1.0f }) \
    /* percent; no undo step of its own */ \
    F(int, setupPictureOpacity, SetSetupPictureOpacity, kNotifyModified | kNotifyRepaint, { 100 }) \
    F(bool, setupPictureControl, SetSetupPictureControl, kEdit, { false }) \
    E(Float3, xrayPlacement, SetXRayPlacement, kPlacement, { 0.0f, 0.0f, 0.0f }) /* y, z, rotation */ \
    O(int, frontXrayIndex, kEdit, { -1 }) \
    /* y, x, z, rotation */ \
    E(Float4, frontXrayPlacement, SetFrontXRayPlacement, kPlacement, { 0.0f, 0.0f, 0.0f, 0.0f }) \
    O(Int4, picturePlaneIndices, kEdit, { -1, -1, -1, -1 }) \
    O(float, picturePlaneDistance, kView, { 60.0f }) \
    /* Selection. */ \
    E(Bool2, gizmoFlags, SetGizmoFlag, kNotifyGeometry, { false, false }) /* the movement handles, drawn by the objects */ \
    F(int, selectedObjectType, SetSelectedObjectType, kWorkingState, { kNoObjectType }) \
    O(int, selectedGroupId, kWorkingState, { kNoGroup }) \
    F(int, toolObjectType, SetToolObjectType, kWorkingState, { kNoObjectType }) \
    F(bool, selectionIsObject, SetSelectionIsObject, kWorkingState, { true }) \
    F(int, selectedMeasurement, SetSelectedMeasurement, kWorkingState, { 0 }) \
    F(int, selectedPlane, SetSelectedPlane, kWorkingState, { 0 }) \
    /* Stage distance, stage rotation, third. */ \
    O(Float3, alignerParameters, kEdit, { 0.25f, 2.0f, 0.2f }) \
    /* Display switches. */ \
    F(bool, jawClip, SetJawClip, kWorkingState, { false }) \
    F(bool, xrayShownEverywhere, SetXrayShownEverywhere, kWorkingState | kNotifyGeometry, { false }) /* drawn by the objects */ \
    O(bool, collisionDetection, kWorkingState, { false }) \
    F(bool, strippingForAllTeeth, SetStrippingForAllTeeth, kWorkingState, { false }) \
    /* Which attachments are hidden: kept by the study. */ \
    O(bool, attachmentsDisabled, kEdit, { false }) \
    O(bool, negativeAttachmentsDisabled, kEdit, { false }) \
    O(bool, otherAttachmentsDisabled, kEdit, { false }) \
    /* With the jaw clip: 1 keeps x >= 0, else x <= 0. */ \
    F(int, sideClip, SetSideClip, kWorkingState, { 0 }) \
    /* The contact colouring: the objects are drawn again. */ \
    F(bool, occlusionShown, SetOcclusionShown, kWorkingState | kNotifyGeometry, { false }) \
    F(int, occlusionDisplayKind, SetOcclusionDisplayKind, kWorkingState | kNotifyGeometry, { 0 }) /* 1 occlusion, 2 collision */ \
    F(bool, basesHidden, SetHideBases, kWorkingState, { false }) \
    F(int, hiddenSide, SetHiddenSide, kWorkingState, { 0 }) /* 0 none, 1 left, 2 right */ \
    /* Colour-scanned models show their own colours. */ \
    F(bool, scanColorsShown, SetScanColorsShown, kNotifyRepaint, { false }) /* only the views draw it */ \
    /* Tools and current records; not owned. */ \
    F(Measurements::Measurement*, measurementUnderConstruction, SetMeasurementUnderConstruction, kWorkingState, \
        { nullptr }) \
    /* Switched only by SwitchPickTool (GeometryModes.cpp), with its undo. */ \
    O(PickTool, pickTool, kWorkingState, { PickTool::None }) \
    F(bool, superimpositionSingleMode, SetSuperimpositionSingleMode, kWorkingState, { false }) \
    O(int, toothMeasurementId, kWorkingState, { 0 }) \
    O(Measurements::Analyse*, currentAnalysis, kWorkingState, { nullptr }) \
    O(Arches::Arch*, currentArch, kWorkingState, { nullptr }) \
    F(std::uint8_t, currentRegionNote, SetCurrentRegionNote, kWorkingState, { kNoNote }) \
    F(std::uint8_t, currentConsultationNote, SetCurrentConsultationNote, kWorkingState, { kNoNote }) \
    O(int, modelState, kEdit, { 0 }) \
    O(int, contourTooth, kWorkingState, { kNoTooth }) /* SetContouredTooth */ \
    O(int, currentContourTooth, kWorkingState, { kNoTooth }) /* SetCurrentContourTooth */ \
    O(int, pickedTooth, kWorkingState, { kNoTooth }) \
    O(int, selectedImplant, kWorkingState, { 0 }) \
    /* Implant layers: implants, abutments, inserts, sleeves, then two more (the second the scan body). */ \
    O(Bool6, implantLayers, kWorkingState, { true, false, false, false, false, false }) \
    F(bool, safetyZonesShown, SetSafetyZonesShown, kWorkingState, { false }) \
    O(Bool2, implantDrawingOptions, kView, { true, true }) \
    O(float, insertDiameter, kEdit, { 0.0f }) \
    O(float, insertHeightToStopper, kEdit, { 0.0f }) \
    O(bool, bracketsOnWires, kEdit, { false }) \
    O(bool, firstWireCollisionCheck, kEdit, { true }) \
    O(int, contourStep, kEdit, { 0 }) /* the wizard's step, 0 none: SetContourStep, ClearContourStep */ \
    /* The user chose to pick the contours by hand in the segmentation mode dialog. */ \
    O(bool, manualSegmentation, kWorkingState, { false }) \
    /* Named-matrix ids of the set-up steps in order, and the limits they were worked out under: */ \
    /* undone, but the study has no place for them, so they leave it unmodified. The objects take */ \
    /* the steps' poses, so they refresh instead of a repaint. */ \
    F(std::vector<int>, setupSteps, SetSetupSteps, kUndo | kNotifyGeometry | kNotifyComponents, {}) \
    O(float, requiredMaxDistance, kWorkingState | kNotifyGeometry, { 1.0f }) \
    O(float, requiredMaxRotation, kWorkingState | kNotifyGeometry, { 1.4f }) \
    /* X-ray picture adjustments; 100, 0, 100 leave the picture unchanged. */ \
    O(int, xrayGamma, kWorkingState, { 100 }) \
    O(int, xrayBrightness, kWorkingState, { 0 }) \
    O(int, xrayContrast, kWorkingState, { 100 }) \
    O(int, xrayPointSize, kWorkingState, { 100 }) \
    O(int, xrayLabelSize, kWorkingState, { 100 }) \
    F(bool, occlusionOnlyContact, SetOcclusionOnlyContact, kWorkingState | kNotifyGeometry, { false }) /* the colouring */ \
    O(bool, contourWorkflowFlag, kEdit, { false }) \
    O(int, coneSize, kEdit | kNotifyGeometry, { 3 }) /* the objects are drawn again */ \
    F(bool, automaticOcclusionUpdate, SetAutomaticOcclusionUpdate, kWorkingState, { false }) \
    F(bool, bracketsShown, SetBracketsShown, kWorkingState, { false }) \
    F(bool, archesShown, SetArchesShown, kView, { false }) \
    O(bool, objectListChanged, kView, { false }) /* MarkObjectListChanged; the objects tab takes it */ \
    /* Shared so that undo copies of the block keep the records alive as long as any copy refers */ \
    /* to them. The cuts are undone, kept for the session only and drawn by the objects. */ \
    O(CuttingPlanes, cuttingPlanes, kUndo | kNotifyGeometry | kNotifyComponents, {}) \
    O(ClipPlanes, appliedClipPlanes, kUndo | kNotifyGeometry | kNotifyComponents, {}) \
    /* Set when an older study's articulator object was converted and by the articulator tab's button, */ \
    /* whose text alone shows it; never stored in the model chunk. */ \
    F(bool, duzirurud, SetDuzirurud, kNotifyRepaint, { false }) \
    /* Undone, drawn only by the views. */ \
    F(bool, softTissueOn, SetSoftTissueOn, kUndo | kNotifyRepaint, { true }) \
    F(bool, showCurves, SetShowCurves, kWorkingState, { false }) \
    F(bool, showCurvesInGlobalScope, SetShowCurvesInGlobalScope, kWorkingState, { false }) \
    /* Aligner stage names of the upper (A) and lower (B) jaw by stage number. */ \
    F(StageNames, alignerMapA, SetAlignerMapA, kEdit, {}) \
    F(StageNames, alignerMapB, SetAlignerMapB, kEdit, {}) \
    /* The aligner positions: (upper stage, lower stage) in the order the aligners tab uses them; */ \
    /* kept for the tab's own drawing and written from its refresh, so compared and stored only. */ \
    F(StagePairs, alignerIndexPairs, SetAlignerIndexPairs, kCompare, {}) \
    /* Four upper, then four lower; (0, 0, 0) not yet picked. */ \
    O(Point8, archPositioningPoints, kEdit, {}) \
    /* Raised whenever one of the three attachment switches changes. */ \
    O(bool, attachmentsChanged, kView, { false })
