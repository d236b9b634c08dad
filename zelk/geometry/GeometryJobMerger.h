#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Builds, for every stage of a jaw's aligner set-up but the initial one, one solid model of that
// jaw as it stands in that stage: its teeth united, its attachments added (recessed ones cut in),
// then its gingiva or jaw model.
//
// The scene is only touched on its own (GUI) thread: TakeSnapshot copies the meshes and their
// placements in every stage before the merger moves to its worker thread; the merge slot works on
// that copy alone; AddResultsToScene appends the models once the thread has ended. A stage whose
// model would lack a part (a join that fails) fails the whole merge with an error and no model is
// added: an aligner made from a model missing a tooth is worse than none.
class GeometryJobMerger : public QObject {
    Q_OBJECT
public:
    explicit GeometryJobMerger(Geometry* scene);
    ~GeometryJobMerger() override;

    // GUI thread, before the merge slot runs. Copies what the merge of one jaw needs; a problem
    // ("No geometry loaded", "No named matrices", "No teeth") is kept and sent by the slot.
    void TakeSnapshot(bool upper);
    // GUI thread, after the merge ended: the stage models join the scene's object list (no undo).
    // Returns how many were added.
    int AddResultsToScene();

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
    struct Snapshot;
    void Merge(bool upper);

    Geometry* m_pGeometry;
    std::unique_ptr<Snapshot> m_snapshot;
    // Made on the worker thread, handed over when it has ended.
    std::vector<GeometryObject*> m_results;
};

} // namespace Zelk::Geometry
