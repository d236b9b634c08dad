#pragma once

#include <initializer_list>
#include <string>

namespace Zelk::Measurements {

class MeasurementScene;

// A model analysis over the tooth measurements of one scene. Holds only the scene it reads (not
// owned, may be null); the scene owns its analyses and deletes them through this base. Results are
// plain numbers that Calculate, where an analysis has one, recomputes from the table; it changes
// nothing in the scene, so running it on every refresh is harmless.
class Analyse {
public:
    explicit Analyse(MeasurementScene* scene)
        : m_scene(scene)
    {
    }
    virtual ~Analyse();
    Analyse(const Analyse&) = delete;
    Analyse& operator=(const Analyse&) = delete;

    // Complete: both points picked, or marked as absent (skipped). False without a scene.
    virtual bool IsToothMeasured(unsigned id) const;
    // The measurement's value as the scene measures it; 0 without a scene, for a missing measurement
    // and for an absent tooth.
    virtual float GetToothMeasurementValue(unsigned id) const;
    // The plain distance of the two points of a point-to-point measurement, never projected; 0 for
    // other kinds and while a point is missing.
    virtual float GetToothMeasurementDistance(unsigned id) const;

    virtual std::wstring GetName() const = 0;
    // Whether the analysis reads the tooth measurement of this id.
    virtual bool UsesToothMeasurement(unsigned id) const = 0;
    // The tooth-measurement id at which measuring starts when the analysis is chosen.
    virtual int GetStartToothMeasurement() const = 0;

    MeasurementScene* GetScene() const { return m_scene; }

protected:
    // Whether every id is measured.
    bool AreToothMeasured(std::initializer_list<unsigned> ids) const;
    // Sum of the values, in single precision.
    float SumToothMeasurementValues(std::initializer_list<unsigned> ids) const;

private:
    MeasurementScene* m_scene;
};

} // namespace Zelk::Measurements
