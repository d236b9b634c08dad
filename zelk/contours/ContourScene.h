#pragma once

#include "zelk/contours/ToothContourMap.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"
#include "zelk/math/Point.h"

#include <memory>

namespace Zelk::History {
class HistorySet;
class HistoryUpdateCounter;
} // namespace Zelk::History

namespace Zelk::Contours {

struct ContourMesh;

// What a tooth contour needs of the scene that holds it; the scene implements it. A contour lies on
// one object, found by the type code of its first point.
class ContourScene {
public:
    virtual void NotifyGeometryChanged() = 0;
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;
    virtual void NotifyModified() = 0;
    // Undo commands hold the scene's refreshes back with it while a step replays.
    virtual History::HistoryUpdateCounter* GetContourUpdateCounter() = 0;

    // False when the scene has no object of the type or it has no mesh. withConcavity computes the
    // object's concavity weights when missing and fails when they cannot be had.
    virtual bool GetContourMesh(int typeCode, ContourMesh& mesh, bool withConcavity) = 0;
    // The identity and not visible when the scene has no such object.
    virtual Math::Matrix GetGeometryObjectMatrixAndVisibility(int code, bool& visible) const = 0;

    // The current contours.
    virtual ToothContourMap& GetCurrentToothContours() = 0;
    // Objects produced by cuts give way to the objects they were cut from, recorded in the set.
    virtual void RestoreUncutContourObjects(History::HistorySet* set) = 0;
    // The tooth whose contour is being edited; -1 or beyond 31 for none.
    virtual int GetSelectedContourTooth() const = 0;
    // Makes the tooth remembered by the contour tool the edited one, recorded in the set.
    virtual void SelectRememberedContourTooth(History::HistorySet* set) = 0;
    virtual int GetConeSize() const = 0;

    // The tooth's long axis from its bracket record, in drawing order (the record's reversal flag
    // applied); false when the tooth has no bracket record.
    virtual bool GetToothAxis(int toothIndex, Math::Point axis[2]) const
    {
        (void)toothIndex;
        (void)axis;
        return false;
    }
    // The bracket's four reference points; false when the tooth has no bracket record or not all
    // four are set.
    virtual bool GetToothReferencePoints(int toothIndex, Math::GeometryObjectPoint points[4]) const
    {
        (void)toothIndex;
        (void)points;
        return false;
    }
    // Two points on the tooth's long axis that guide a contour made from the reference points:
    // from the measurement points of a measured tooth, else the middles of reference points 2 and 3
    // (a) and 0 and 1 (b). False without a bracket record.
    virtual bool GetToothAxisGuide(int toothIndex, Math::Point& a, Math::Point& b) const
    {
        (void)toothIndex;
        (void)a;
        (void)b;
        return false;
    }
    // The tooth's long axis from a finished contour: from centroid along inward, scaled to 10, for
    // a tooth that was not measured; from its measurement points otherwise. The tooth gets a bracket
    // record of its own index when it has none. Recorded into the set when there is one.
    virtual bool SetToothAxisFromContour(int toothIndex, const Math::Point& centroid, const Math::Vector& inward,
        int typeCode, History::HistorySet* set)
    {
        (void)toothIndex;
        (void)centroid;
        (void)inward;
        (void)typeCode;
        (void)set;
        return false;
    }
    // No pick tool after a contour was made.
    virtual void ResetPickTool() { }

    // Expires when the scene is destroyed, so an undo step kept longer does nothing.
    std::weak_ptr<const void> WatchContourSceneLife() const { return m_contourSceneLife; }

protected:
    ~ContourScene() = default;
    // A scene ends its contours' life first thing in its destructor, before its parts go.
    void EndContourSceneLife() { m_contourSceneLife.reset(); }

private:
    std::shared_ptr<const void> m_contourSceneLife = std::make_shared<char>(0);
};

} // namespace Zelk::Contours
