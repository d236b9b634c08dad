#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"

#include <cstdint>
#include <string>

namespace Zelk::Brackets {

// How one bracket (or attachment, or motion appliance) sits on its tooth. A plain record: the
// bracket tools edit it in place. Bytes the file keeps as they are stay raw here.
struct BracketSettings {
    std::int32_t library = 0;
    std::int32_t type = 0;
    std::int32_t tork = 0;
    std::uint8_t accept = 0;
    std::uint8_t afterPositioningMode = 0;
    float aroundSagittal = 0.0f;
    float aroundAxial = 0.0f;
    float offsetAfterPositioning = 0.0f;
    Math::GeometryObjectPoint afterPositioningPoints[4];
    Math::GeometryObjectPoint referencePoints[4];
    bool referencePointSet[4] = { false, false, false, false };
    float mesialDistalCenter = 0.0f;
    float frontBackCenter = 0.0f;
    float bracketOffset = 0.0f;
    float angulation = 0.0f; // degrees
    bool use = false;
    bool positioned = false;
    bool onWire = false;
    std::uint8_t extraFlag = 0;
    float wireValue = 0.0f;
    Math::Point wirePoint;
    std::uint32_t placementValue1 = 0;
    std::uint32_t placementValue2 = 0;
    Math::GeometryObjectPoint positionPoints[4];
    Math::GeometryObjectPoint axisGuidePoints[4];
    Math::GeometryObjectPoint axisPoints[2];
    bool axisOrder = false;
    float placementValue3 = 0.0f;
    bool placementFlag = false;
    std::uint32_t placementValue4 = 0;
    std::wstring firstText;
    std::wstring secondText;
    float distanceToPrevious = -1.0f; // -1 not set
    float angulationAfterPositioning = 0.0f;
    std::uint8_t toothMeasured = 0;
    Math::Point longAxisPoints[2];
    std::uint8_t longAxisPointSet[2] = { 0, 0 };
    Math::Point measurementPoints[4];
    std::uint8_t measurementPointSet[4] = { 0, 0, 0, 0 };

    // Marked for attention in the brackets tab.
    bool attention = false;
    float slotPlay = 0.0f;
    float offsetUpDownAfterPositioning = 0.0f;
    float offsetLeftRightAfterPositioning = 0.0f;

    bool showXAxis = false;
    bool showYAxis = false;
    bool showZAxis = false;
    bool showAfterPositioningAxis1 = false;
    bool showAfterPositioningAxis2 = false;

    // Motion appliances only.
    std::int32_t motionKind = 0;
    std::uint8_t motionOption1 = 1;
    std::uint8_t motionOption2 = 1;
    float motionValue1 = 30.0f;
    float motionValue2 = 0.0f;

    void SetAfterPositioningMode(bool mode) { afterPositioningMode = mode ? 1 : 0; }
    void SetShowXAxis(bool show) { showXAxis = show; }
    void SetShowYAxis(bool show) { showYAxis = show; }
    void SetShowZAxis(bool show) { showZAxis = show; }
    // A reference set with one point at the origin was never finished: all four are dropped.
    void ResetIncompleteReferencePoints();
    // The axis display after loading: X and Y shown, the rest follows acceptance and the mode.
    void ApplyLoadedDisplay(std::uint8_t afterMode, bool open);
    // Where a new placement on the tooth starts: the before-positioning display with every axis
    // shown, neither positioned nor on the wire.
    void ResetForPlacement();
    // Long axis from the axis guide points, for teeth that were never measured.
    void DeriveLongAxis();
    // Sets the library number and keeps it as the process-wide last used bracket library, which a
    // bracket without a library (-1) is given; 0 until a library is set.
    void SetLibraryNr(std::int32_t number);
    static std::int32_t GetLastUsedLibrary();
};

} // namespace Zelk::Brackets
