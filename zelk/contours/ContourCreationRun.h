#pragma once

#include <map>
#include <memory>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Contours {

class ContourScene;
class GeometryObjectHelperData;
class ToothContour;

// Completes tooth contours on the jaw mesh: from the points picked around a tooth (manual mode) or
// from the four reference points of the tooth's bracket (reference mode), joined by cheapest paths
// over the mesh and shaped into an even contour on the surface. The picked points are only
// replaced when the contour is complete, so a failed run keeps them. The search data of each
// object is built once per run object.
class ContourCreationRun {
public:
    explicit ContourCreationRun(ContourScene* scene);
    ~ContourCreationRun();
    ContourCreationRun(const ContourCreationRun&) = delete;
    ContourCreationRun& operator=(const ContourCreationRun&) = delete;

    // The contour of the tooth; -1 for the scene's current contour tooth. Every change goes into
    // the set, which undoes the run as one step. True when the contour is finished (also when it
    // was already); false, with a log line and the contour as it was, otherwise.
    bool Run(int toothIndex, bool referenceMode, History::HistorySet* set);
    // Every tooth 0 to 31 with a contour or, in reference mode, with all reference points; a failed
    // tooth is logged and the next one tried. True when every tried tooth succeeded.
    bool RunAll(bool referenceMode, History::HistorySet* set);

private:
    GeometryObjectHelperData* GetSearchData(int typeCode);
    // Each click of the work contour whose line of sight went through a hole in the scan, moved to
    // the hole's rim (ClickThroughHole) with its view.
    void TakeClicksThroughHolesToTheirRims(int tooth, ToothContour& work);

    ContourScene* m_scene;
    std::map<int, std::unique_ptr<GeometryObjectHelperData>> m_searchData;
};

} // namespace Zelk::Contours
