#pragma once

#include <string>

namespace Zelk::ApplicationSettings {

// Warning and critical levels of a tooth's movement between its start and its set-up (mm, or
// degrees for rotations); a movement that reaches a level is graded by it.
struct MovementThresholds {
    float rootWarning = 4.0f; // "RootMovementWarning"
    float rootCritical = 6.0f; // "RootMovementCritical"
    float apWarning = 2.0f; // "APMovementWarning"
    float apCritical = 4.0f; // "APMovementCritical"
    float incisorsExtrusionWarning = 2.5f; // "IncisorsExtrusionWarning"
    float incisorsExtrusionCritical = 3.5f; // "IncisorsExtrusionCritical"
    float incisorsIntrusionWarning = 2.5f; // "IncisorsIntrusionWarning"
    float incisorsIntrusionCritical = 3.0f; // "IncisorsIntrusionCritical"
    float molarsExtIntWarning = 0.5f; // "MolarsExtIntWarning"
    float molarsExtIntCritical = 1.0f; // "MolarsExtIntCritical"
    float centralIncisorsRotationWarning = 40.0f; // "UpperCentralIncisorsAndLowerIncisorsWarning"
    float centralIncisorsRotationCritical = 50.0f; // "UpperCentralIncisorsAndLowerIncisorsCritical"
    float caninesPremolarsRotationWarning = 45.0f; // "CaninesAndPremolarsWarning"
    float caninesPremolarsRotationCritical = 55.0f; // "CaninesAndPremolarsCritical"
    float lateralIncisorsRotationWarning = 30.0f; // "UpperLateralIncisorsWarning"
    float lateralIncisorsRotationCritical = 40.0f; // "UpperLateralIncisorsCritical"
    float molarsRotationWarning = 20.0f; // "MolarsWarning"
    float molarsRotationCritical = 30.0f; // "MolarsCritical"
};

// The single values of the settings file's General section, each initialised with its default. Whole
// numbers of every stored kind (unsigned, byte, int read through a float) are held as int; the
// settings file applies each key's own reading rule.
struct GeneralValues {
    bool decimalSeparator = false;
    int forceRepresentation = 0;
    bool showInfoAboutNewVersion = true;
    bool appendNameInPictureDialog = false;
    int maxPicturesWidth = 1920;
    bool doNotCropPictures = false;
    bool doNotApplyForRTG = true;
    bool doFrontMeasurement = false;
    float offsetStep = 0.05f;
    float boneThickness = 2.5f;
    int maxPicturesHeight = 1920;
    int eyesDistanceInStereoMode = 60;
    int maximumRedColorInStereoMode = 255;
    int maximumCyanColorInStereoMode = 255;
    int initialSagitalViewRotation = 0;
    bool allowOnly1Copy = true;
    bool allowModCustomWidget = true;
    std::wstring imagePath;
    std::wstring attachementPath;
    std::wstring exportImagePath;
    bool startCustomWidget = false;
    bool autoRotateModelBracket = false;
    bool showNameCephalometryPoint = true;
    bool showHelpCephalometryPicture = true;
    bool showBracketsInArchTab = true;
    bool showStrippingForAllTeeth = false;
    bool showGridAtStartup = false;
    bool showRuler = true;
    bool showCoordinate = true;
    bool exportToXml = false;
    bool exportOcclusionToXml = false;
    bool displayPlanesAtTheEndOfTheMeasurements = true;
    bool createParIndexSegments = false;
    bool disableUpdate = false;
    bool showShiningModel = false;
    bool useFullImageThickness = false;
    bool showImplantsOutlineOnly = false;
    bool moveAndRotateImplantsIn3DView = false;
    bool showImportDICOMInformationDialog = true;
    bool showTips = false;
    int coneSize = 3;
    bool gridXY = false;
    bool gridYZ = false;
    bool gridZX = true;
    float xPosGrid = 0.0f;
    float yPosGrid = 0.0f;
    float zPosGrid = 0.0f;
    float xRotGrid = 0.0f;
    float yRotGrid = 0.0f;
    float zRotGrid = 0.0f;
    bool allowEditTabs = false;
    float rotationStep = 0.1f;
    float translationStep = 1.0f;
    float safetyZoneSize = 1.5f;
    int sharpenFactor = 0;
    bool show3DObjectsOutlineAnd2DProjection = false;
    bool mpiVisualizationEnabled = false;
    bool filterAdjustmentsColapse = false;
    int imageRangeStart = -1024;
    int imageRangeEnd = 7000;
    int volumeRangeStart = 700;
    int volumeRangeEnd = 7000;
    bool customGizmosDesign = true;
    float gizmosRadius = 10.0f;
    float customGizmosLineWidth = 0.1f;
    float customGizmosLineLength = 3.0f;
    float customGizmosArrowheadWidth = 0.2f;
    float customGizmosArrowheadLength = 1.0f;
    bool rememberLogin = false;
    std::wstring rememberedLogin;
    bool useUserPictureTag[5] = { true, false, false, false, false };
    std::wstring userPictureTag[5] = { L"Set_Me_In_Settings", L"", L"", L"", L"" };
    float sleevesCylinderHeight = 6.0f;
    float singleSleevesDiameter = 6.0f;
    float doubleSleevesDiameter = 2.2f;
    float sleevesHeightAboveImplant = 6.0f;
    float softTissueMovementMultiplier = 1.0f;
    float measureementPlaneSize = 4.0f;
    float measureementOpacity = 0.5f;
    float measureementDotSize = 2.0f;
    MovementThresholds thresholds;
};

} // namespace Zelk::ApplicationSettings
