#pragma once

#include "zelk/geometry/GeometryJob.h"

#include <cstdint>
#include <vector>

namespace Zelk::Geometry {

class GeometryObject;
class VertexConnections;

// Drops the loose fragments of an object's mesh: the pieces (faces joined through shared corners)
// with fewer faces than a threshold. The kept faces become a new object, optionally simplified; the
// source object is only read.
class GeometryJobRemoveSmallObjects : public GeometryJob {
public:
    explicit GeometryJobRemoveSmallObjects(Geometry* scene);
    ~GeometryJobRemoveSmallObjects() override;

    // A piece stays when it has at least faceThreshold faces. The object is not owned.
    void SetObject(GeometryObject* object, unsigned faceThreshold);
    // As SetObject, then OptimizeTriangles (angle in degrees, length in mm) on the new object.
    void SetObjectAndOptimize(GeometryObject* object, unsigned faceThreshold, double angle, double length);
    // The result, now the caller's; null before a run or when nothing could be built.
    GeometryObject* TakeResultObject();

    // Pieces numbered from 0 in the order of their lowest face; pieceOfFace gets each face's piece,
    // pieceSizes each piece's face count. Needs one face list per vertex.
    static void FindConnectedPieces(const GeometryObject& object, const std::vector<VertexConnections>& vertexFaces,
        std::vector<int>& pieceOfFace, std::vector<unsigned>& pieceSizes);

protected:
    bool Execute() override;

private:
    GeometryObject* BuildObjectFromFaces(const std::vector<bool>& keepFace, unsigned keptCount) const;

    GeometryObject* m_resultObject = nullptr;
    GeometryObject* m_sourceObject = nullptr;
    float m_faceThreshold = 20000.0f;
    float m_optimizeLength = 0.15f;
    float m_optimizeAngle = 7.0f;
    bool m_optimize = false;
};

} // namespace Zelk::Geometry
