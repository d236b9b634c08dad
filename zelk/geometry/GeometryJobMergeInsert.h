#pragma once

#include "zelk/geometry/GeometryJob.h"

namespace Zelk::Geometry {

class GeometryObject;

// Gathers the insert layers (or the sleeve layers) of every visible implant of a scene into one new
// object, each placed by its implant's matrix, without any boolean: one file for production.
class GeometryJobMergeInsert : public GeometryJob {
public:
    static constexpr unsigned kSleeveLayer = 4;
    static constexpr unsigned kInsertLayer = 5;

    explicit GeometryJobMergeInsert(Geometry* scene) : GeometryJob(scene) { }
    // Frees a gathered object nobody took.
    ~GeometryJobMergeInsert() override;

    // True (the default): inserts; false: sleeves.
    void SetInsert(bool insert) { m_insert = insert; }
    // The gathered object, now the caller's; null before the job ran or when it failed.
    GeometryObject* TakeResultObject();

protected:
    bool Execute() override;

private:
    GeometryObject* m_result = nullptr;
    bool m_insert = true;
};

} // namespace Zelk::Geometry
