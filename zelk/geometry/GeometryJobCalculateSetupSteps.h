#pragma once

#include "zelk/geometry/GeometryJob.h"

#include <vector>

namespace Zelk::Geometry {

// Divides the way of the teeth from the initial position (step 0) to the final set-up (1000) into
// steps so that between two steps no measurement point of a tooth moves farther than maxDistance
// and no tooth turns more than maxAngle degrees. Each step is the last thousandth within both limits
// of the one before. The scene's set-up step is moved while the job reads the matrices and is put
// back at the end.
class GeometryJobCalculateSetupSteps : public GeometryJob {
public:
    explicit GeometryJobCalculateSetupSteps(Geometry* scene) : GeometryJob(scene) { }

    void SetLimits(float maxDistance, float maxAngle)
    {
        m_maxDistance = maxDistance;
        m_maxAngle = maxAngle;
    }
    // Ascending from 0 to 1000 after a successful run.
    const std::vector<int>& GetSteps() const { return m_steps; }

protected:
    bool Execute() override;

private:
    // Whether going from step "from" to step "to" moves or turns some tooth beyond a limit.
    bool IsExceeded(int from, int to) const;

    std::vector<int> m_steps;
    float m_maxDistance = 2.0f;
    float m_maxAngle = 1.4f;
};

} // namespace Zelk::Geometry
