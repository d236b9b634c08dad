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

// Measures how deeply the teeth of one scene run into each other, pair by pair, at every stage of
// the scene but the first, and writes the rows into the scene's set-up distance table. One object
// per calculation, called directly on the GUI thread (the depth is drawn with OpenGL), then deleted
// later by its user. Nothing is recorded for undo.
class AlignersToothDistancesObject : public QObject {
    Q_OBJECT
public:
    // The scene is not owned and may be null.
    explicit AlignersToothDistancesObject(Geometry::Geometry* scene);

public slots:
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
    // The scene's teeth (not attachments) in its order.
    std::vector<Geometry::GeometryObject*> GetTeeth() const;
    // The depths of the tooth's overlapping neighbours of its jaw not yet in the row.
    void AddPairsOf(Geometry::GeometryObject& tooth, Geometry::ToothDistances& row);

    Geometry::Geometry* m_scene;
    std::vector<Geometry::ToothDistances> m_setupRows;
};

// Makes the process-wide set-up distance calculator one that runs this object (at start-up).
void RegisterSetupDistancesCalculator();

} // namespace Zelk::Components
