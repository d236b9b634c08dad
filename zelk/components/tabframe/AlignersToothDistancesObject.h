#pragma once

#include "zelk/geometry/ToothDistances.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
} // namespace Zelk::Geometry

namespace Zelk::Components {

// Measures how deeply the teeth of one scene run into each other, pair by pair, at every aligner
// step (the aligner table) or at every layout but the initial one (the set-up table), and writes the
// rows into the scene. One object per calculation, called directly on the GUI thread (the depth is
// drawn with OpenGL), then deleted later by its user. Nothing is recorded for undo; the scene's
// aligner view, set-up step and live positions are as before once a calculation returns.
class AlignersToothDistancesObject : public QObject {
    Q_OBJECT
public:
    // The scene is not owned and may be null.
    explicit AlignersToothDistancesObject(Geometry::Geometry* scene);

public slots:
    // Both jaws at once, steps 0 to the larger step count - 1; a jaw without that step is skipped.
    void calculateAlignersDistances();
    // One jaw's steps only; the table then holds that jaw's rows alone.
    void calculateOnePart(bool upper);
    void calculateSetupDistances();
    void reportProgress(int value);
    void reportTitleChange(std::wstring title);

signals:
    void finished();
    void returnError(QString message);
    void setProgressRange(int minimum, int maximum);
    void setProgress(int value);
    void setWindowTitle(QString title);

private:
    enum class Jaws { Both, Upper, Lower };
    // The scene's teeth (not attachments) of those jaws in its order.
    std::vector<Geometry::GeometryObject*> GetTeeth(Jaws jaws) const;
    // The depths of the tooth's overlapping neighbours of its jaw not yet in the row; false when a
    // depth could not be measured (the row then holds only measured values).
    bool AddPairsOf(Geometry::GeometryObject& tooth, Geometry::ToothDistances& row);
    // The aligner rows at the steps of one jaw, or of both when the jaw is Both.
    void CalculateAligners(Jaws jaws);
    void Fail(const QString& message);

    Geometry::Geometry* m_scene;
    std::vector<Geometry::ToothDistances> m_alignerRows;
    std::vector<Geometry::ToothDistances> m_setupRows;
};

// Makes the process-wide set-up distance calculator one that runs this object (at start-up).
void RegisterSetupDistancesCalculator();

} // namespace Zelk::Components
