#pragma once

#include "zelk/utils/ThreadJob.h"

#include <string>

namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {

class Geometry;

// A long operation on a scene: handed to a progress runner (which may run it on a worker thread and
// returns when it ended) or, without one, run inline.
class GeometryJob : public Utils::ThreadJob {
public:
    explicit GeometryJob(Geometry* scene) : m_scene(scene) { }
    ~GeometryJob() override = default;
    GeometryJob(const GeometryJob&) = delete;
    GeometryJob& operator=(const GeometryJob&) = delete;

    void Run(Utils::Progress* runner, const std::wstring& message);
    // True unless the job failed.
    bool GetResult() const { return m_result; }

    void DoThreadJob() override;

protected:
    virtual bool Execute() = 0;
    Geometry* GetScene() const { return m_scene; }

private:
    Geometry* m_scene;
    bool m_result = false;
};

} // namespace Zelk::Geometry
