#pragma once

#include "zelk/math/Matrix.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Math {
class Point;
}
namespace Zelk::Utils {
class ChunkInput;
class Progress;
} // namespace Zelk::Utils

namespace Zelk::Geometry {

struct LabModel;
struct LabObjectPoint;

// Reads a laboratory model file (".qvr": "QVR", a version byte, then chunks) into a LabModel.
// Every chunk reader is bounded by its chunk, refuses records that do not fit it, logs its class and
// method with the field that failed, and returns false, which ends the load.
class LabModelReader {
public:
    static constexpr std::uint32_t kChunkMesh = 256;
    static constexpr std::uint32_t kChunkToothGeometry = 770;
    static constexpr std::uint32_t kChunkObjectNameAndColor = 801;
    static constexpr std::uint32_t kChunkLabToothMeasurements = 1236;
    static constexpr std::uint32_t kChunkObjectState = 1400;
    static constexpr std::uint32_t kChunkXRay = 2020;
    static constexpr std::uint32_t kChunkFrontXRay = 2021;
    static constexpr std::uint32_t kChunkMeasurements = 2101;
    static constexpr std::uint32_t kChunkMeasurements54 = 2103;
    static constexpr std::uint32_t kChunkToothMeasurements = 2110;
    static constexpr std::uint32_t kChunkSymmetry = 2200;
    static constexpr std::uint32_t kChunkArches = 2301;
    static constexpr std::uint32_t kChunkPointToPoint = 2410;
    static constexpr std::uint32_t kChunkPointToPlane = 2411;
    static constexpr std::uint32_t kChunkAngle = 2412;
    static constexpr std::uint32_t kChunkOverbite = 2413;
    static constexpr std::uint32_t kChunkOverjet = 2414;
    static constexpr std::uint32_t kChunkGuides = 3101;
    static constexpr std::uint32_t kChunkParIndex = 4001;
    static constexpr std::uint32_t kChunkForceVectorUpper = 5000;
    static constexpr std::uint32_t kChunkForceVectorLower = 5001;
    static constexpr std::uint32_t kChunkForceVectorPoints = 5002;
    static constexpr std::uint32_t kChunkArchesOffsets = 5100;
    static constexpr std::uint32_t kChunkRegions = 5200;
    static constexpr std::uint32_t kChunkGrid = 5300;
    static constexpr std::uint32_t kChunkLabBrackets = 6020;
    static constexpr std::uint32_t kChunkLabBracketsAxisRevert = 6022;
    static constexpr std::uint32_t kChunkToothContour = 6054;
    static constexpr std::uint32_t kChunkImage = 6100;
    static constexpr std::uint32_t kChunkDescription = 6200;
    static constexpr std::uint32_t kChunkAttachedFile = 6400;
    static constexpr std::uint32_t kChunkComment = 9990;
    static constexpr std::uint32_t kChunkIpa = 9991;
    static constexpr std::uint32_t kChunkModificationCounter = 9998;
    static constexpr std::uint32_t kChunkDigest = 10000;

    // globalMatrix is the scene's; the objects get its inverse as their transformation.
    explicit LabModelReader(LabModel& model, const Math::Matrix& globalMatrix = Math::Matrix());

    // Empties the model and reads the file into it. With dropPictures the pictures and region notes of
    // the file are removed again after reading. Progress (may be null) runs over the file size and ends
    // there. False on any failure; an empty or missing file fails without a log line.
    bool LoadZELKFile(const std::wstring& path, Utils::Progress* progress, bool dropPictures);
    // The same for a file already in memory; name becomes the model's name.
    bool LoadZELKBuffer(const char* data, std::size_t size, const std::wstring& name,
        Utils::Progress* progress, bool dropPictures);

    // Reads the file into a temporary model and, only when that succeeds, lets target take over its
    // model objects (ReplaceModelObjects). A failed read leaves target as it was.
    static bool ReplaceModelFromFile(const std::wstring& path, LabModel& target, Utils::Progress* progress,
        const Math::Matrix& globalMatrix);

    // True for "QVR" with a version of 1, 3 or 4 (returned in version).
    static bool CheckHeader(const char* data, std::size_t size, std::uint8_t& version);
    // Jaw byte with its top bit cleared equal to 1 is the lower jaw; the part byte is the kind.
    static int GetTypeOfLabKey(std::uint8_t jaw, std::uint8_t part);
    // The laboratory's frame to the scene's: +90 degrees about Z, (x, y, z) to (-y, x, z).
    static Math::Point TurnIntoScene(const Math::Point& p);
    // The tooth's object type code; -1 outside 0 to 31.
    static int GetTypeOfToothIndex(int toothIndex);
    // 11 to 48; 0 outside 0 to 31.
    static int GetFdiOfToothIndex(int toothIndex);

    // Chunk readers, one per chunk id; the payload is bounded to its chunk.
    bool LoadCompressedZELKData(
        Utils::ChunkInput& in, std::size_t chunkOffset, Utils::Progress* progress, bool versionOne);
    bool LoadZELKObjectNameAndColor(Utils::ChunkInput& in);
    bool LoadZELKObjectState(Utils::ChunkInput& in);
    bool LoadZELKToothGeometry(Utils::ChunkInput& in);
    bool LoadZELKRegions(Utils::ChunkInput& in);
    bool LoadZELKToothContours(Utils::ChunkInput& in);

    bool LoadZELKMeasurements(int firstId, Utils::ChunkInput& in);
    bool LoadZELKToothMeasurements(Utils::ChunkInput& in);
    bool LoadZELKPointToPointMeasurements(Utils::ChunkInput& in);
    bool LoadZELKPointToPlaneMeasurements(Utils::ChunkInput& in);
    bool LoadZELKAngleMeasurements(Utils::ChunkInput& in);
    bool LoadZELKOverbite(Utils::ChunkInput& in);
    bool LoadZELKOverjet(Utils::ChunkInput& in);
    bool LoadZELKGuides(Utils::ChunkInput& in);
    bool LoadZELKSymetry(Utils::ChunkInput& in);
    bool LoadZELKPARIndex(Utils::ChunkInput& in);

    bool LoadZELKArches(Utils::ChunkInput& in);
    bool LoadZELKArchesOffsets(Utils::ChunkInput& in);
    bool LoadZELKGavartArchUpper(Utils::ChunkInput& in);
    bool LoadZELKGavartArchLower(Utils::ChunkInput& in);
    bool LoadZELKGavartArchPoints(Utils::ChunkInput& in);
    bool LoadZELKGrid(Utils::ChunkInput& in);
    bool LoadZELKLabBrackets(Utils::ChunkInput& in);
    bool LoadZELKLabBracketsIsAxisRevert(Utils::ChunkInput& in);
    bool LoadZELKLabToothMeasurements(Utils::ChunkInput& in);

    bool LoadZELKImageData(Utils::ChunkInput& in);
    bool LoadZELKAttachedFile(Utils::ChunkInput& in);
    bool LoadZELKXRayImage(Utils::ChunkInput& in);
    bool LoadZELKFrontXRayImage(Utils::ChunkInput& in);
    bool LoadZELKDescription(Utils::ChunkInput& in);
    bool LoadZELKComment(Utils::ChunkInput& in);
    bool LoadZELKIPA(Utils::ChunkInput& in);
    bool LoadZELKModificationCounter(Utils::ChunkInput& in);

    // The last steps of loading that need only the model.
    void CheckLabBracketsAxes();
    void CreateToothMeasurementsFromBrackets();

private:
    bool ReadChunk(
        std::uint32_t id, Utils::ChunkInput& in, std::size_t chunkOffset, Utils::Progress* progress);
    bool ReadObjectPoint(Utils::ChunkInput& in, LabObjectPoint& point, bool withFlag);
    bool ReadFreeMeasurement(Utils::ChunkInput& in, int kind, const char* method);
    void BindBracketMeasurements();
    int FindObjectOfLabKey(std::uint8_t jaw, std::uint8_t part) const;

    LabModel& m_model;
    Math::Matrix m_globalMatrix;
    bool m_meshRead = false;
    std::size_t m_chunkOffset = 4; // file offset of the chunk being read
    // The face object table: per global face of the mesh chunk, its index in its object after the
    // sort and its object's type code. Lives only while a file is read.
    std::vector<std::uint32_t> m_faceIndexInObject;
    std::vector<int> m_faceObjectType;
};

} // namespace Zelk::Geometry
