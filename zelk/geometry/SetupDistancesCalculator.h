#pragma once

class QObject;
class QString;

namespace Zelk::Geometry {

class Geometry;

// Fills a scene's set-up distance table: per stage (but the first) the depths of the neighbouring
// teeth that run into each other. The scene and the study ask for it; the treatment tabs' worker
// answers it and registers itself at start-up. GUI thread, with an OpenGL context current.
class SetupDistancesCalculator {
public:
    // With a progress dialog, its value and label follow the calculation.
    virtual void CalculateSetupDistances(Geometry& scene, QObject* progressDialog) = 0;
    // Behind the process's shared progress dialog, opened with the label and the range 0 to 100.
    virtual void CalculateSetupDistancesBehindSharedDialog(Geometry& scene, const QString& label) = 0;

protected:
    ~SetupDistancesCalculator() = default;
};

// The process-wide calculator; null until one is registered, and then nothing is calculated.
void SetSetupDistancesCalculator(SetupDistancesCalculator* calculator);
SetupDistancesCalculator* GetSetupDistancesCalculator();

// One undo step: the scene's set-up distance table emptied and measured again for both jaws by the
// registered calculator, then the views told. False, with nothing changed, without a calculator.
bool RecalculateSetupDistances(Geometry& scene);

} // namespace Zelk::Geometry
