#pragma once

#include <string>

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Measurements {

// A model analysis over the tooth measurements of one scene. Holds only the scene it reads (not
// owned, may be null); the scene owns its analyses and deletes them through this base.
class Analyse {
public:
    explicit Analyse(Geometry::Geometry* scene)
        : m_scene(scene)
    {
    }
    virtual ~Analyse();
    Analyse(const Analyse&) = delete;
    Analyse& operator=(const Analyse&) = delete;

    virtual std::wstring GetName() const = 0;
    // Whether the analysis reads the tooth measurement of this id.
    virtual bool UsesToothMeasurement(unsigned id) const = 0;
    // The tooth-measurement id at which measuring starts when the analysis is chosen.
    virtual int GetStartToothMeasurement() const = 0;

    Geometry::Geometry* GetScene() const { return m_scene; }

private:
    Geometry::Geometry* m_scene;
};

} // namespace Zelk::Measurements
