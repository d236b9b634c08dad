#pragma once

#include "zelk/cephalometry/CephalometryContour.h"
#include "zelk/cephalometry/CephalometryFunction.h"
#include "zelk/cephalometry/CephalometryHelpLine.h"
#include "zelk/cephalometry/CephalometryLine.h"
#include "zelk/cephalometry/CephalometryPoint.h"
#include "zelk/utils/LifeToken.h"

#include <memory>
#include <string>
#include <vector>

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Cephalometry {

class CephalometryScene;

// A cephalometric analysis traced on one picture: its definition's lists and the tracing state.
class Cephalometry {
public:
    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    int GetCurrentPointIndex() const { return m_currentPointIndex; }
    void SetCurrentPointIndex(int index) { m_currentPointIndex = index; }
    bool GetUseR() const { return m_useR; }
    void SetUseR(bool useR) { m_useR = useR; }
    const std::wstring& GetDiagnosis() const { return m_diagnosis; }
    void SetDiagnosis(std::wstring text) { m_diagnosis = std::move(text); }

    std::vector<CephalometryPoint>& GetPoints() { return m_points; }
    std::vector<CephalometryLine>& GetLines() { return m_lines; }
    std::vector<CephalometryFunction>& GetFunctions() { return m_functions; }
    // Encoded help pictures; an empty entry is a picture that did not decode.
    std::vector<std::string>& GetHelpPictures() { return m_helpPictures; }
    std::vector<CephalometryContour>& GetContours() { return m_contours; }
    std::vector<CephalometryHelpLine>& GetHelpLines() { return m_helpLines; }
    const std::vector<CephalometryPoint>& GetPoints() const { return m_points; }
    const std::vector<CephalometryLine>& GetLines() const { return m_lines; }
    const std::vector<CephalometryFunction>& GetFunctions() const { return m_functions; }
    const std::vector<std::string>& GetHelpPictures() const { return m_helpPictures; }
    const std::vector<CephalometryContour>& GetContours() const { return m_contours; }
    const std::vector<CephalometryHelpLine>& GetHelpLines() const { return m_helpLines; }

    // The scene that shows the picture; not owned, may be null.
    CephalometryScene* GetScene() const { return m_scene; }
    void SetScene(CephalometryScene* scene) { m_scene = scene; }
    int GetCurrentHelpLine() const { return m_currentHelpLine; }
    int GetCurrentContour() const { return m_currentContour; }
    void SetCurrentContour(int index) { m_currentContour = index; }
    bool HasCurrentContour() const { return IsContourIndex(m_currentContour); }
    bool IsPointIndex(int index) const { return index >= 0 && index < static_cast<int>(m_points.size()); }

    // Tracing steps. Without a set each call with addHistory is one undo step of its own.
    void NextPoint(History::HistorySet* set, bool addHistory);
    void SetCurrentPoint(int index, History::HistorySet* set, bool addHistory);
    void SetPointPosition(int index, const Math::Point& position, History::HistorySet* set, bool addHistory);
    // Every point unplaced at the origin and shown, every line shown, the first point current; into
    // the set.
    void ResetPoints(History::HistorySet* set);
    // The placed and shown user point nearest to p and closer than limit; -1 for none.
    int FindNearestPoint(const Math::Point& p, float limit) const;

    // Help lines: a picked end joins the last line, a new one when there is none or it is full.
    void AddHelpLinePoint(const Math::GeometryObjectPoint& picked);
    bool FindNearestHelpLine(const Math::Point& p, float limit, int& index, int& end) const;
    bool MoveHelpLineEnd(const Math::Point& p, int index, int end, bool addHistory);

    // Soft-tissue contours; points are kept in the contour's own frame (its matrix maps them to
    // the picture).
    void AddContourPoint(const Math::GeometryObjectPoint& picked, bool newContour);
    bool FindNearestContour(const Math::Point& p, float limit, int& index, int& pointIndex) const;
    bool MoveContourPoint(const Math::Point& p, int contour, int pointIndex, bool addHistory);
    // A stroke of the soft-tissue pen: the current contour grows by p; the first call of a stroke
    // records the undo step. Nothing without a current contour.
    void ExtendCurrentContour(const Math::Point& p, bool first);
    void EndContourStroke();
    // The nearest contour point closer than limit goes, or its whole contour; one undo step.
    void RemoveContourOrPointNear(const Math::Point& p, float limit, bool wholeContour);
    // The picture position of a contour point; (0, 0, 0) out of range.
    Math::Point GetContourPointPosition(int contour, int pointIndex) const;

    void NotifyChanged();
    // Lines, help lines, contours and placed points on the picture plane, through the scene's
    // global matrix. second draws the comparison tracing.
    void Paint(const Math::Matrix& global, bool second, bool showLines, bool showPoints, bool showContours,
        bool first, bool secondMode) const;

    // What the undo steps keep and restore.
    struct TracingState {
        int currentPoint = 0;
        int currentHelpLine = 0;
        bool moveAlongHelpLine = false;
        int currentContour = -1;
        std::vector<CephalometryPoint> points;
        std::vector<CephalometryContour> contours;
        std::vector<CephalometryHelpLine> helpLines;
    };
    TracingState GetTracingState() const;
    void SetTracingState(const TracingState& state);
    // Expires with the analysis; undo steps check it before they touch the tracing.
    std::weak_ptr<const void> WatchLife() const { return m_lifeToken.Watch(); }

private:
    bool IsContourIndex(int index) const { return index >= 0 && index < static_cast<int>(m_contours.size()); }
    void RecordState(History::HistorySet* set);
    void RequestUpdate();

    CephalometryScene* m_scene = nullptr;
    int m_currentHelpLine = 0;
    bool m_moveAlongHelpLine = false;
    int m_currentContour = -1;
    std::wstring m_name;
    int m_currentPointIndex = 0;
    bool m_useR = false;
    std::wstring m_diagnosis;
    std::vector<CephalometryPoint> m_points;
    std::vector<CephalometryLine> m_lines;
    std::vector<CephalometryFunction> m_functions;
    std::vector<std::string> m_helpPictures;
    std::vector<CephalometryContour> m_contours;
    std::vector<CephalometryHelpLine> m_helpLines;
    Utils::LifeToken m_lifeToken;
};

} // namespace Zelk::Cephalometry
