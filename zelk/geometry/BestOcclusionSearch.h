#pragma once

#include "zelk/geometry/BestOcclusionParameters.h"
#include "zelk/geometry/ContactTests.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/utils/ThreadJob.h"

#include <QSemaphore>

#include <atomic>
#include <vector>

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;
struct BestOcclusionStep;

// The best-occlusion search: moves the target (an object, or every object of a group) over a grid
// of translations and rotations about the selection's pivot, scores the bite of each trial against
// the opposing jaw on worker threads and applies the best trial as one undo step. The score sums,
// over the target's vertices, the gap to the other jaw (at most 1.2 mm), and 4.8 for a vertex more
// than 0.1 mm inside it, so lower is better.
class BestOcclusionSearch : public Utils::ThreadJob {
public:
    BestOcclusionSearch(Geometry& scene, const BestOcclusionParameters& parameters);
    ~BestOcclusionSearch() override;
    BestOcclusionSearch(const BestOcclusionSearch&) = delete;
    BestOcclusionSearch& operator=(const BestOcclusionSearch&) = delete;

    // Runs the search as a job of the scene's runner ("Finding the best occlusion...", inline
    // without one), then the full occlusion map, and notifies. GUI thread.
    static void FindBestOcclusion(Geometry& scene, const BestOcclusionParameters& parameters);
    // The job: Run on as many workers as the machine has cores.
    void DoThreadJob() override;

    // Scores every trial on as many workers as given (0: as many as the machine has cores) and
    // applies the best. False, with a log line and nothing changed, when the target is missing.
    bool Run(int workers = 0);
    // One trial: the score of the record's transform into the record. Called on the workers.
    void SingleStepFindBestOcclusion(BestOcclusionStep& step) const;
    // Takes the trials not yet taken one at a time and scores each in the worker's own record,
    // until none is left. Called on the workers.
    void ScoreTrials(BestOcclusionStep& record);

    // After Run.
    int GetTrialCount() const { return m_trialCount; }
    float GetBestScore() const { return m_bestScore; }
    const Math::Matrix& GetBestMatrix() const { return m_bestMatrix; }

    // The positions of one axis: n positions step apart, centred on 0; one position 0 when off.
    static std::vector<float> GetAxisPositions(bool on, int steps, float step);
    // Turns about the pivot by rx about X, then ry about Y, then rz about Z (degrees), then moves by t.
    static Math::Matrix GetTrialTransform(const Math::Point& pivot, const Math::Point& t, float rx, float ry, float rz);

private:
    struct Scored {
        GeometryObject* object = nullptr;
        bool upper = false;
        int member = -1; // index of its list in a record, -1 when it stays
        std::vector<ContactVertex> vertices;
        ContactSide side;
        ContactTests::SearchField field; // of an object that stays, for every trial
    };

    // A trial of the grid: its transform and the moves and turns it is made of.
    struct PlannedTrial {
        Math::Matrix matrix;
        float translate[3] = {};
        float rotate[3] = {};
    };

    bool IsMember(const GeometryObject& object) const;
    bool FindTarget(Math::Point& pivot) const;
    void Prepare();
    void PrepareRecord(BestOcclusionStep& step) const;
    void Collect(const PlannedTrial& trial, float score);
    void Apply();

    Geometry& m_scene;
    BestOcclusionParameters m_parameters;
    std::vector<Scored> m_scored;
    std::vector<GeometryObject*> m_members;
    // Every trial of a run, in the grid's order, and their scores; the workers take them in turn.
    std::vector<PlannedTrial> m_plan;
    std::vector<float> m_scores;
    std::atomic<std::size_t> m_nextTrial { 0 };
    QSemaphore m_trialsScored;
    int m_trialCount = 0;
    bool m_haveBest = false;
    float m_bestScore = 0.0f;
    Math::Matrix m_bestMatrix;
    float m_best[6] = {};
};

} // namespace Zelk::Geometry
