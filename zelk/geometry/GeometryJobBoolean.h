#pragma once

#include "zelk/geometry/GeometryJob.h"

namespace Zelk::Geometry {

class GeometryObject;

// Union or difference of two closed objects of a scene, delivered as a new object in scene
// coordinates (its model matrix undoes the scene's global matrix). The operands are only read.
class GeometryJobBoolean : public GeometryJob {
public:
    enum Operation { Union = 0, Difference = 1, DifferenceDroppingUnreached = 2 };

    GeometryJobBoolean(Geometry* scene, double tolerance);
    ~GeometryJobBoolean() override;

    // Neither operand is owned. operation: Union, or A minus B (Difference keeps faces of A that no
    // classification reached, DifferenceDroppingUnreached drops them).
    void SetOperands(GeometryObject* a, GeometryObject* b, int operation);
    // The result, now the caller's; null before a run, after a failed one or when no face was kept.
    GeometryObject* TakeResultObject();
    // Threads of the crossing search; 0 means twice the ideal thread count.
    void SetThreadCount(int count) { m_threadCount = count; }
    // Receives the run's steps (0 to 10); may be null. Until the job framework hands its runner to
    // the job, the caller passes it here as well as to Run.
    void SetProgressSink(Utils::Progress* sink) { m_progress = sink; }

protected:
    bool Execute() override;

private:
    GeometryObject* m_operandA = nullptr;
    GeometryObject* m_operandB = nullptr;
    GeometryObject* m_resultObject = nullptr;
    double m_tolerance;
    int m_operation = Union;
    int m_threadCount = 0;
    Utils::Progress* m_progress = nullptr;
};

} // namespace Zelk::Geometry
