#pragma once

#include "zelk/math/Color.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zelk::Geometry {

// What a laboratory model file brings, in the scene's frame, as plain records. The reader fills it
// and the scene takes it over; the later subsystems (measurements, brackets, pictures, notes) build
// their objects from these records.

// A point with the object it lies on.
struct LabObjectPoint {
    Math::Point position;
    bool defined = false;
    int type = 0;
};

struct LabObject {
    int type = 0;
    std::wstring name;
    Color color { 1.0f, 1.0f, 1.0f, 1.0f };
    bool visible = true;
    bool lowerJaw = false;
    // Pivot point of pivot mode 0, when the file gives one.
    bool hasPivot = false;
    Math::Point pivot;
    std::vector<float> vertices; // x, y, z per vertex
    std::vector<std::uint32_t> faces; // three vertex indices per face
    std::vector<std::uint8_t> faceFlags; // bit 0 smooth, bit 1 in a region
    std::vector<std::uint8_t> faceRegions; // region number of faces with bit 1
    // File order to sorted order of the faces; kept only while the file is read.
    std::vector<std::uint32_t> facePermutation;
    Math::Matrix matrix;

    std::size_t GetFaceCount() const { return faces.size() / 3; }
    std::size_t GetVertexCount() const { return vertices.size() / 3; }
};

struct LabToothMeasurement {
    // 2 upper teeth, 3 lower teeth, 0 others.
    int kind = 0;
    bool visible = false;
    bool skipped = false;
    LabObjectPoint points[2];
    // Ids 52 and 53 refer to another measurement and keep only their first point.
    int referenceId = -1;
};

struct LabMeasurement {
    enum class Kind { PointToPoint, PointToPlane, Angle, Overbite, Overjet };
    Kind kind = Kind::PointToPoint;
    std::wstring name;
    std::uint8_t storedField[12] = {};
    bool visible = false;
    std::vector<LabObjectPoint> points;
    // Point-to-plane only: the plane's three points in file order.
    Math::Point planePoints[3];
};

struct LabGuideLine {
    std::wstring name;
    bool visible = false;
    LabObjectPoint points[2];
};

struct LabSymmetry {
    std::vector<Math::Point> axis;
    std::vector<Math::Point> second;
    std::vector<Math::Point> third;
};

// PAR index scores; kNotGiven where the file leaves a score out.
struct LabParIndex {
    static constexpr int kNotGiven = 255;
    bool present = false;
    int firstBuccal[3] = { kNotGiven, kNotGiven, kNotGiven };
    bool overjetMarkerCleared = false;
    int overjetFirst = kNotGiven;
    int overjetSecond = kNotGiven;
    int overbiteSelector = 0;
    int overbite = kNotGiven;
    int openBite = kNotGiven;
    int centreline = kNotGiven;
    int secondBuccal[3] = { kNotGiven, kNotGiven, kNotGiven };
};

struct LabArch {
    bool present = false;
    int formIndex = -1;
    Math::Point scale { 1.0f, 1.0f, 1.0f };
    Math::Point rotation; // Euler angles
    Math::Point position;
    float beginClipping = 0.0f;
    float endClipping = 0.0f;
    float middlePointOffset = 0.0f;
    bool hasToothValues = false;
    float toothValues[16] = {};
};

struct LabForceVectorArch {
    std::vector<Math::Point> upper;
    std::vector<Math::Point> lower;
    std::vector<Math::Point> classified[4];
};

struct LabGrid {
    bool present = false;
    Math::Point position;
    Math::Point rotation;
};

// The settings a laboratory gives a bracket.
struct LabBracket {
    int toothNumber = 0;
    LabObjectPoint referencePoints[4];
    float mesialDistalCenter = 0.0f;
    float frontBackCenter = 0.0f;
    float bracketOffset = 0.0f;
    float angulation = 0.0f;
    bool use = false;
    bool positioned = false;
    bool onWire = false;
    std::uint8_t state = 0;
    float carriedFloat = 0.0f;
    Math::Point carriedPoint;
    Math::Point computedPoints[4];
    Math::Point axisMeasurementPoints[4];
    Math::Point axisPoints[2];
    std::uint32_t firstCarriedValue = 0;
    bool carriedFlag = false;
    std::uint32_t secondCarriedValue = 0;
    bool axisReversed = false;
    LabObjectPoint measurementPoints[4];
    LabObjectPoint longAxisPoints[2];
    bool toothMeasured = false;

    // An incisor or canine has three measurement points, the other teeth four.
    bool HasAllMeasurementPoints(bool incisorOrCanine) const;
    bool HasAllReferencePoints() const;
};

struct LabContourPoint {
    Math::Point position;
    int type = 0;
    int faceIndex = 0;
};

struct LabToothContour {
    std::wstring name;
    bool finished = false;
    std::vector<LabContourPoint> points;
};

struct LabRegionNote {
    Color color;
    std::wstring text;
};

struct LabPicture {
    std::wstring name;
    std::wstring description;
    std::string bytes;
};

struct LabAttachedFile {
    std::wstring name;
    std::string bytes;
};

struct LabXRayPlacement {
    bool present = false;
    int index = -1;
    float first = 0.0f; // Y
    float second = 0.0f; // Z for the side picture, X for the front picture
    float rotation = 0.0f;
};

struct LabModel {
    std::vector<LabObject> objects; // ascending type codes after reading
    std::map<int, LabToothMeasurement> toothMeasurements;
    std::vector<LabMeasurement> measurements;
    std::vector<LabGuideLine> guideLines;
    LabSymmetry symmetry;
    LabParIndex parIndex;
    LabArch upperArch;
    LabArch lowerArch;
    LabForceVectorArch forceVectorArch;
    LabGrid grid;
    std::map<int, LabBracket> brackets; // by tooth index
    std::map<int, LabBracket> motions; // by tooth index
    std::map<int, LabToothContour> toothContours; // by tooth index
    std::map<int, LabRegionNote> regionNotes; // by region number
    std::vector<LabPicture> pictures;
    std::vector<LabAttachedFile> attachedFiles;
    LabXRayPlacement sideXRay;
    LabXRayPlacement frontXRay;
    std::wstring description; // the notes tab's text
    std::wstring comment;
    bool hasIpa = false;
    std::uint32_t ipa = 0;
    std::uint32_t modificationCounter = 0;
    // -1 unchanged, 5 separate teeth, 1 tooth contours.
    int modelState = -1;
    std::wstring name;
    // The digest pass: what the file stores and what its chunks give; equal marks the model original.
    unsigned char storedDigest[16] = {};
    unsigned char computedDigest[16] = {};
    bool original = false;

    // Index into objects, or -1.
    int FindObject(int type) const;
    bool HasSeparateTeeth() const;
};

} // namespace Zelk::Geometry
