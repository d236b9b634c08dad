#pragma once

#include "zelk/geometry/GeometryJob.h"

#include <vector>

namespace Zelk::Math {
class Matrix;
class Point;
} // namespace Zelk::Math

namespace Zelk::Geometry {

class GeometryObject;

// Cuts the hole shape of every visible implant out of one object of the scene, each cut working on
// the result of the one before, in implant-list order. The source is only read: the job builds a
// new object in scene coordinates (placed by the inverse of the scene's global matrix) with the
// source's parameters and type, for the starter to take. When an implant's part cannot be built or
// applied, or no implant has the part, the job fails and keeps no object: a model that silently
// lacks a hole is worse than none.
class GeometryJobCutObjectByImplants : public GeometryJob {
public:
    explicit GeometryJobCutObjectByImplants(Geometry* scene) : GeometryJob(scene) { }
    ~GeometryJobCutObjectByImplants() override;

    void SetObject(GeometryObject* object) { m_sourceObject = object; }
    // The result, now the caller's (one reference); null before a run and after a failed one.
    GeometryObject* TakeResultObject();
    // How many implants' parts the last run applied.
    int GetAppliedCount() const { return m_applied; }

    // The layer's triangles placed by matrix, as an object of no scene with the identity as its own
    // matrix; null when no face can be made. The caller owns it.
    static GeometryObject* BuildToolObject(const std::vector<Math::Point>& layer, const Math::Matrix& matrix);

protected:
    bool Execute() override;
    // The implant layer applied, the boolean operation and the job's name in log lines.
    virtual unsigned GetLayerType() const { return 7; }
    virtual int GetOperation() const;
    virtual const char* GetLogName() const { return "GeometryJobCutObjectByImplants"; }

private:
    GeometryObject* m_sourceObject = nullptr;
    GeometryObject* m_resultObject = nullptr;
    int m_applied = 0;
};

} // namespace Zelk::Geometry
