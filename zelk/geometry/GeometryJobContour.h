#pragma once

#include "zelk/geometry/GeometryJob.h"
#include "zelk/geometry/ScanHoles.h"
#include "zelk/geometry/ToothCutFailure.h"
#include "zelk/math/VectorD.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Contours {
class ContourCreationRun;
}

namespace Zelk::Geometry {

class GeometryObject;
struct WorkingFace;
struct WorkingVertexD;
class FacesInPlan;

// The teeth-segmentation work on a scene as one job: tracing the contour of the current tooth or of
// every tooth, cutting the jaws into teeth, closing them with cones, checking that the model was
// analysed, and the contour search. Every change goes into one history set, so the run is one undo
// step; a failed run is rolled back by executing that set.
class GeometryJobContour : public GeometryJob {
public:
    explicit GeometryJobContour(Geometry* scene);
    ~GeometryJobContour() override;

    // With a null set the job makes its own, handed to the history manager on success; a caller's
    // set stays the caller's (a run that keeps no step gives a set it drops).
    void SetParameters(bool searchContours, bool cutTeeth, bool addCones, bool manualContour, bool analyse,
        bool fromMeasurementPoints, bool contourAllTeeth, History::HistorySet* set);

    // The teeth that could not be cut out: display names and indices 0 to 31, in the same order.
    const std::vector<std::wstring>& GetFailedToothNames() const { return m_failedToothNames; }
    const std::vector<unsigned>& GetFailedTeeth() const { return m_failedTeeth; }
    // Why and where each of those teeth did not cut, in the same order.
    const std::vector<ToothCutFailure>& GetCutFailures() const { return m_cutFailures; }
    // The teeth closed with a cone although a side toward a neighbour could not be filled, or left
    // open or in pieces by the closing (the tooth is built from what its working mesh held), as above.
    const std::vector<std::wstring>& GetCrownStepFailedToothNames() const { return m_crownStepFailedNames; }
    const std::vector<unsigned>& GetCrownStepFailedTeeth() const { return m_crownStepFailedTeeth; }
    // The crowns cut out and kept although not whole (in pieces, holed, lying over a crown cut before
    // them), each with why and where, for the user to look at.
    const std::vector<ToothCutFailure>& GetCrownDefects() const { return m_crownDefects; }
    // The teeth of a run over all teeth whose contour record could not be traced.
    const std::vector<std::wstring>& GetTraceFailedToothNames() const { return m_traceFailedNames; }
    // Of the last segmentation: the crowns clicked round (a contour made, or its points left
    // unmade) and the crowns cut out of them.
    int GetCrownsClicked() const { return m_crownsClicked; }
    int GetCrownsCut() const { return m_crownsCut; }

protected:
    bool Execute() override;

private:
    bool CreateToothContour(int toothIndex);
    // A tooth whose contour the trace could not make, with a hole of its jaw's scan beside the
    // points picked, keeps the hole's size and place with why, and is marked there.
    void NameHoleUnderTrace(int toothIndex);
    // Replaces each jaw model that its teeth's contours cut by a gingiva and one object per tooth.
    // The two jaws are cut side by side, a worker each where the process may use two cores.
    bool SegmentJaws();
    // What one jaw's cut made and found, kept apart from the other jaw's while both are cut.
    struct JawSegment {
        GeometryObject* gingiva = nullptr;
        std::vector<GeometryObject*> teeth;
        bool cut = true;
        std::vector<std::wstring> failedToothNames;
        std::vector<unsigned> failedTeeth;
        std::vector<ToothCutFailure> cutFailures;
        std::vector<ToothCutFailure> crownDefects;
        int clicked = 0;
    };
    // One jaw's working mesh cut along the contours of its teeth that have a bracket record, its
    // changes to the contours recorded into set: the new teeth in ascending tooth index, their open
    // borders smoothed, and the gingiva (null when no face is left), observed by the scene and not
    // yet listed. cut false,
    // with the tooth in the failure lists, when a cut fails. Touches the scene's objects and the
    // other jaw's contours only to read them.
    void SegmentJaw(bool upper, JawSegment& jaw, History::HistorySet& set);
    // The job's progress stepped from either jaw's worker, one at a time.
    void StepProgressShared();
    // Before the cut: each contour of the jaw (the upper, or the lower) oriented and freed of small
    // loops where it crosses itself, and contours that run onto each other settled along the line
    // between them, on the crease where the crowns' feet meet (recorded into the set), all seen
    // along the jaw's axis, the teeth's mean, which goes to axis. The teeth whose contour cannot be
    // settled so come back with the reason.
    std::vector<ToothCutFailure> SettleJawContours(bool upper, const std::vector<int>& teeth, std::vector<WorkingFace>& faces,
        std::vector<WorkingVertexD>& vertices, Math::VectorD& axis, History::HistorySet& set);
    // Every tooth's contour cut into the jaw in one pass and each crown labelled as the region its
    // loop bounds; the teeth cut come back, the others go to failures with the reason. A tooth
    // that does not cut leaves its part to the gum.
    std::vector<int> CutJawCrowns(const std::vector<int>& teeth, std::vector<WorkingFace>& faces,
        std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis, std::vector<ToothCutFailure>& failures,
        History::HistorySet& set);
    // The crowns of a jaw as cut so far: tooth index and faces over the jaw's vertices.
    using CutCrowns = std::vector<std::pair<int, std::vector<WorkingFace>>>;
    // The crown just cut out of its jaw, before it becomes a tooth: one piece, one closed border and
    // lying on none of the crowns cut before it. A crown that is not is kept, and goes on the list of
    // crown defects with why and where.
    void CheckCutCrown(int tooth, const std::vector<WorkingFace>& crown, const std::vector<WorkingVertexD>& vertices,
        const CutCrowns& before, JawSegment& jaw);
    // The crown just cut held against the clicks round it and round the jaw's other contoured teeth:
    // one that reaches past a neighbour's clicks names, as running onto the other, the tooth whose
    // crown the place is for their sizes, the neighbour only where its line runs onto this crown;
    // one whose border strays from its clicks, or that leaves on the jaw more of what they hold than
    // it may, names itself (with the share). One entry a tooth on the list of crown defects.
    void CheckCrownAgainstClicks(int tooth, const std::vector<WorkingFace>& faces,
        const std::vector<WorkingVertexD>& vertices, const std::vector<int>& contoured, const Math::VectorD& axis,
        const FacesInPlan& plan, JawSegment& jaw);
    // A tooth whose contour could not be cut where it lies on a crown cut before it, inside that
    // tooth's contour and nearer its axis for their sizes, is named as running onto that tooth.
    void NameCrownUnderFailure(ToothCutFailure& failure, const std::vector<WorkingVertexD>& vertices, const CutCrowns& before);
    // A tooth whose contour could not be cut, or parted no crown, with a hole of the jaw's scan
    // (its loops of open edges, as ScanHoles finds them) beside its points or clicks is named for
    // the hole, its size and place.
    void NameHoleUnderFailure(ToothCutFailure& failure, const std::vector<ScanHoles::Hole>& holes);
    // Measurements on the replaced jaws move to the new teeth, or to the gingiva types given.
    void ReassignJawMeasurements(int lowerType, int upperType);
    // Closes every cut crown that has its contour and bracket record with a cone stump; the
    // crowns as they were stay hidden, merged per jaw; the contours leave the scene.
    bool AddCones();
    // A jaw's cut teeth and, once closed, each with the tooth built to take its place.
    struct JawCones {
        struct Closed {
            GeometryObject* tooth = nullptr;
            GeometryObject* closed = nullptr;
        };
        std::vector<GeometryObject*> teeth;
        std::vector<Closed> closed;
        std::vector<std::wstring> failedNames;
        std::vector<unsigned> failedTeeth;
    };
    // The jaw's teeth trimmed and closed with their cones into new objects, not yet in the scene:
    // touches only this jaw's contours and teeth, and reads the scene.
    void CloseJawCrowns(bool upper, JawCones& jaw);
    // The closed teeth put in their crowns' places and the crowns as they were kept, merged; recorded.
    void AdoptJawCones(bool upper, JawCones& jaw);
    bool CreateMergedCrownsObject(bool upper, const std::vector<GeometryObject*>& teeth);
    bool AnalyseModel();
    void SearchContours();
    void Finish(bool result);

    std::unique_ptr<Contours::ContourCreationRun> m_tracer;
    std::unique_ptr<History::HistorySet> m_ownSet;
    History::HistorySet* m_set = nullptr;
    std::vector<std::wstring> m_failedToothNames;
    std::vector<unsigned> m_failedTeeth;
    std::vector<ToothCutFailure> m_cutFailures;
    std::vector<ToothCutFailure> m_crownDefects;
    std::vector<std::wstring> m_crownStepFailedNames;
    std::vector<unsigned> m_crownStepFailedTeeth;
    std::vector<std::wstring> m_traceFailedNames;
    int m_crownsClicked = 0;
    int m_crownsCut = 0;
    std::mutex m_progressMutex;
    bool m_cutTeeth = false;
    bool m_addCones = false;
    bool m_searchContours = false;
    bool m_manualContour = false;
    bool m_analyse = false;
    bool m_fromMeasurementPoints = false;
    bool m_contourAllTeeth = false;
};

} // namespace Zelk::Geometry
