#pragma once

#include "programs/plexa/PlexaJawTransform.h"
#include "programs/plexa/PlexaMeasures.h"
#include "programs/plexa/PlexaPicture.h"
#include "programs/plexa/PlexaPictureTiles.h"
#include "programs/plexa/PlexaReferences.h"
#include "programs/plexa/PlexaTypes.h"
#include "programs/plexa/PlexaView.h"

#include "zelk/opengl/VertexBuffer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Plexa {

// A vertex of the scene's shared array.
struct CMyVertex {
    CMyPoint position;
    CMyPoint second;
    CMyPoint third;
    CMyVector normal;
    std::uint8_t marked = 0;
    std::uint8_t colorIndex = 255;
};

// A triangle of a sub-object's face list; flags: 0x80 shown, 0x01 smooth, 0x02 coloured by material.
struct CMyFace {
    enum : std::uint8_t { Shown = 0x80, Smooth = 0x01, ByMaterial = 0x02 };
    std::uint32_t vertexIndex[3] = { 0, 0, 0 };
    CMyVector normal;
    CMyPoint second;
    CMyPoint third;
    std::uint8_t material = 0;
    std::uint8_t flags = 0;
    std::uint8_t extra[2] = { 1, 0 };
};

// A triangle of the shared face array as the reader leaves it: its jaw (2 upper, 1 lower) and slot.
struct CMyLoadedFace {
    std::uint32_t vertexIndex[3];
    std::uint8_t flags;
    std::uint8_t jaw;
    std::uint8_t slotLow;
};

struct CMyManipulator {
    CMyPoint offset;
    CMyVector axisDirection { 0, 0, 30 };
    CMyPoint axisPoint;
    CMyPoint position;
    CMyVector angles;
    CMyVector second;
    CMyVector third;
    std::uint8_t quadrant = 0;
};

// One slot of the scene: 0 to 255 the upper jaw, 256 to 511 the lower jaw.
struct CMySubObject {
    CMyMatrix matrix;
    CMyMatrix setupMatrix;
    std::int32_t kind = 0;
    std::uint8_t selected = 0;
    std::int8_t groupIndex = -1;
    std::vector<CMyFace> faces;
    std::uint32_t faceCount = 0;
    std::vector<std::uint32_t> vertexIndices;
    std::uint32_t vertexIndexCount = 0;
    CMyColor3 color { 1, 1, 1 };
    float alpha = 1.0f;
    CMyManipulator manipulator;
    CMyBoundBox boundBox;
    std::vector<CMyVertex> ownVertices;
    std::vector<CMyFace> extraFacesA;
    std::vector<CMyFace> extraFacesB;
    std::vector<std::uint32_t> edges;
    Zelk::OpenGL::VertexBuffer buffer;
    Zelk::OpenGL::VertexBuffer bufferB;
    Zelk::OpenGL::VertexBuffer bufferA;
};

struct CMyGroup {
    std::int32_t kind = 0;
    std::uint8_t selected = 0;
    CMyColor3 color { 1, 1, 1 };
    float alpha = 1.0f;
    CMyManipulator manipulator;
    CMyMatrix matrix;
};

struct CMyGuide {
};

// One entry of the drawing order of sub-objects: far ones first.
struct CMySort {
    int index = 0;
    float key = 0.0f;
};
// Largest key first; equal keys keep their order.
void SortByKey(std::vector<CMySort>& entries);

struct CMyColorEntry {
    CMyColor3 color;
    bool first = false;
    bool second = false;
};

// The scene of one model file: its meshes, their placement and the display state the drawing reads.
class CMyObject {
public:
    static constexpr int kSubObjects = 512;
    static constexpr int kGroups = 128;
    static constexpr int kLowerJaw = 256;
    static constexpr int kGumSlot = 7;
    // The lower jaw's base frame when the lower jaw model has no faces.
    static constexpr int kLowerBaseSlot = 263;
    static constexpr int kRefSegments = 12;
    static constexpr int kRefPlanes = 5;
    // The texture name of the shown picture's first tile.
    static constexpr int kFirstPictureTexture = 200;

    CMyObject();
    ~CMyObject();
    CMyObject(const CMyObject&) = delete;
    CMyObject& operator=(const CMyObject&) = delete;

    // Gives every sub-object the opacity; the vertex buffers stay as they are.
    void SetTransparency(float value);
    // One more than the largest measure id in use, 0 for none.
    void UpdateNextMeasureId();

    float upperArchWidth = 3.0f;
    float lowerArchWidth = 3.0f;
    CMyColor3 upperArchColor;
    CMyColor3 lowerArchColor;
    std::array<CMyColorEntry, 255> colorEntries;
    std::array<CMyGroup, kGroups> groups;
    std::vector<CMyVertex> vertices;
    std::vector<CMyLoadedFace> loadedFaces;
    std::uint32_t loadedFaceCount = 0;
    std::uint32_t vertexCount = 0;
    std::vector<CMyPoint> upperArchCurve;
    std::vector<CMyPoint> lowerArchCurve;
    std::array<std::vector<CMyPoint>, 4> pointLists;
    float colorMap[3][256];
    std::array<CMySubObject, kSubObjects> subObjects;
    std::uint8_t visibleJaws = 3;
    std::uint8_t setupComparison = 0;
    std::uint8_t setupComparisonEnabled = 0;
    CMyBoundBox sceneBounds;
    std::vector<std::unique_ptr<CMyBasicMeasure>> measures;
    CMyBasicMeasure* selectedMeasure = nullptr;
    std::vector<std::unique_ptr<CMyGuide>> guides;
    std::int32_t nextMeasureId = 0;
    CMyJawTransform defaultJawTransform;
    std::vector<CMyJawTransform> jawTransforms;
    CMyPlacement placements[2];
    std::array<CMyTeethMeasure, 76> teethMeasures;
    bool buffersStale = true;
    std::int32_t lastViewKind = -1;
    bool materialHighlight = false;
    std::int32_t highlightedMaterial = -1;
    // Reference segments and planes, all unset and hidden in a new scene.
    std::array<CMyRefSegment, kRefSegments> refSegments;
    std::array<CMyRefPlane, kRefPlanes> refPlanes;
    bool planeOptions[2] = { false, false };
    bool generalOptions[2] = { false, false };
    // The pictures kept with the scene and the one shown (-1: none), where and how it lies.
    std::vector<std::unique_ptr<Qvrt::Images::InternalImage>> pictures;
    std::int32_t shownPicture = -1;
    float pictureZ = 0.0f;
    float pictureX = 0.0f;
    float pictureAngle = 0.0f;
    PictureTiles pictureTiles;
    // The shown picture's tiles are uploaded again at the next drawing.
    bool reloadPicture = true;
};

// Shows every face of the sub-object again and empties its own vertices, extra faces and edges.
void ResetSubObject(CMySubObject& subObject);
// The frame of the lower jaw: the lower jaw model's matrix when it has faces, else slot 263's.
CMyMatrix GetJawBaseMatrix(const CMyObject& object);
// The largest z of the sub-object's box corners under the matrix.
float GetMaxViewZ(const CMySubObject& subObject, const CMyMatrix& matrix);

} // namespace Plexa
