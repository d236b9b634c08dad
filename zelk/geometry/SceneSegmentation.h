#pragma once

#include "zelk/contours/ToothContourMap.h"
#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// The teeth segmentation: its steps, the tooth contours and the tab that traces them.
class SceneSegmentation {
public:
    using ToothContourMap = Contours::ToothContourMap;
    // The current contours and the two sets the segmentation wizard saves to step back to.
    enum ToothContourSet {
        CurrentToothContours = 0,
        FirstSavedToothContours = 1,
        SecondSavedToothContours = 2
    };
    virtual ToothContourMap& GetToothContourMap(ToothContourSet set = CurrentToothContours) = 0;
    virtual const ToothContourMap& GetToothContourMap(ToothContourSet set = CurrentToothContours) const = 0;

    virtual void UpdateSavedVisibility() = 0;

    // Stores size clamped to 0..10; the application setting takes it unclamped.
    virtual void SetConeSize(int size) = 0;
    virtual void SetCutWindowMode(bool mode) = 0;
    virtual void SetContourStep(unsigned step, History::HistorySet* set) = 0;
    virtual void SetCurrentContourTooth(unsigned tooth, History::HistorySet* set) = 0;
    virtual void SetModelState(int state, History::HistorySet* set) = 0;
    virtual int GetModelState() const = 0;
    virtual int GetContourStep() const = 0;
    // What a step of the run shows in every view: its jaws, seen from their occlusal side by the
    // eye's turn (degrees about x, y and z, as the step sets it) at the steps' zoom (0: fitted to the
    // jaws shown).
    struct ContourStepView {
        bool upper = true;
        bool lower = true;
        float rotation[3] = { 0.0f, 0.0f, 0.0f };
        float zoom = 0.0f;
    };
    // False outside the steps 1 to 7.
    virtual bool GetContourStepView(ContourStepView& view) const = 0;
    // The same for a step given; the last shows both jaws from the front, as a run ends.
    static bool GetContourStepViewOf(int step, ContourStepView& view);
    static constexpr int kBothJawsStep = 7;
    virtual void SetManualSegmentation(bool manual, History::HistorySet* set) = 0;
    virtual bool IsManualSegmentation() const = 0;

    // Contour edits of the segmentation tab. The current contour tooth's contour is emptied and
    // picked again, one undo step; the notifications go out in any case.
    virtual void RemoveCurrentContour() = 0;

    // Null when the tooth has no current contour.
    virtual Contours::ToothContour* GetToothContourOfIndex(int toothIndex) const = 0;

    // Appends to the retained (pre-segmentation) objects, taking over one reference of the caller;
    // null is ignored.
    virtual void AdoptRetainedObject(GeometryObject* object) = 0;

    virtual const std::vector<unsigned>& GetSegmentationWalkOrder() const = 0;
    virtual void SetSegmentationWalkOrder(std::vector<unsigned> order) = 0;
    virtual bool IsSegmentationEditing() const = 0;

protected:
    ~SceneSegmentation() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneSegmentation& SegmentationOf(Geometry& scene);
const SceneSegmentation& SegmentationOf(const Geometry& scene);

} // namespace Zelk::Geometry
