#pragma once

#include <QObject>
#include <QString>

#include <string>

namespace Zelk::Geometry {

class Geometry;

// Builds, for every stage of a jaw's aligner set-up but the initial one, one solid model of that
// jaw as it stands in that stage: its teeth united, its attachments added (recessed ones cut in),
// then its gingiva or jaw model. The models are appended to the scene without undo. Runs on a
// thread of its own; reports through its signals. The scene is not owned and nothing else may
// touch it meanwhile.
class GeometryJobMerger : public QObject {
    Q_OBJECT
public:
    explicit GeometryJobMerger(Geometry* scene);

signals:
    void finished();
    void returnError(QString error);
    void setProgressRange(int minimum, int maximum);
    void setProgress(int value);
    void setWindowTitle(QString title);

public slots:
    void mergeUpperObjects();
    void mergeLowerObjects();
    void reportProgress(int value);
    void reportTitleChange(std::wstring text);

private:
    void Merge(bool upper);

    Geometry* m_pGeometry;
};

} // namespace Zelk::Geometry
