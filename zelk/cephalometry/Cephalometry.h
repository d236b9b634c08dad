#pragma once

#include "zelk/cephalometry/CephalometryContour.h"
#include "zelk/cephalometry/CephalometryFunction.h"
#include "zelk/cephalometry/CephalometryHelpLine.h"
#include "zelk/cephalometry/CephalometryLine.h"
#include "zelk/cephalometry/CephalometryPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/LifeToken.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QByteArray;

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Images {
class InternalImage;
}
namespace Zelk::Studies {
class Study;
}
namespace Zelk::Cephalometry {

class CephalometryScene;

// A measure's value; empty when it is not available (a degenerate configuration, or a reference
// that names nothing), which the tables show as "-" and sums leave out.
using MeasureValue = std::optional<float>;

// What a highlighted measure shows: its task, arguments and the points and lines it uses.
struct CephalometryHighlight {
    int task = -1;
    int arguments[4] = { 0, 0, 0, 0 };
    int row = -1;
    float value = 0.0f;
    bool angle = false;
    int function = -1;
    struct Element {
        bool isPoint = true;
        int id = 0;
    };
    std::vector<Element> elements;
};

// A cephalometric analysis traced on one picture: its definition's lists and the tracing state.
// The picture lies in the plane x = 0; positions vary in y and z. References to points are IDs;
// a function's references to lines and functions are list positions.
class Cephalometry {
public:
    Cephalometry() = default;
    // A copy with the same scene, records, help pictures, contours and help lines; the highlight
    // and the comparison placement start fresh.
    Cephalometry(const Cephalometry& other);
    Cephalometry& operator=(const Cephalometry&) = delete;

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
    void AddPoint(CephalometryPoint point) { m_points.push_back(std::move(point)); }
    void AddLine(CephalometryLine line) { m_lines.push_back(std::move(line)); }
    void AddFunction(CephalometryFunction function) { m_functions.push_back(std::move(function)); }
    // The record at a list position; null out of range.
    const CephalometryPoint* GetPoint(int index) const;
    const CephalometryLine* GetLine(int index) const;
    const CephalometryFunction* GetFunction(int index) const;
    // The first record with that ID; null when none has it. A point ID counts only when it is also
    // a position in the list.
    const CephalometryPoint* FindPointById(int id) const;
    const CephalometryLine* FindLineById(int id) const;
    // List position of the first point with that ID; 0 when there is none.
    int IndexOfPointId(int id) const;
    bool IsPointPlaced(int index) const;
    bool AreAllPointsPlaced() const;
    // The clinical card's cephalometric report of this analysis; the card defines no such report
    // yet, so it produces nothing.
    void GenerateCardReport(Studies::Study* study, Images::InternalImage* picture) const;
    std::wstring GetCurrentHelpLineName() const;

    // Editing of a loaded definition. A removed record is handed back; IDs are not renumbered.
    // Swaps with a position out of range do nothing.
    CephalometryPoint RemovePointAt(int index);
    CephalometryLine RemoveLineAt(int index);
    CephalometryFunction RemoveFunctionAt(int index);
    void SwapPoints(int first, int second);
    void SwapFunctions(int first, int second);

    // Fills the definition lists from an XML definition file, replacing the old ones, with the four
    // default help pictures. False, with a log line, when the file cannot be read or is not
    // well-formed, or when a Point or Function element is invalid or the derived points or sums
    // refer to themselves; invalid elements are still loaded.
    bool LoadDefinition(const std::wstring& path);
    // The same from the file's bytes; path only names the file in the log.
    bool ReadDefinition(const QByteArray& xml, const std::wstring& path);

    // Position of the point with that ID, derived kinds computed; (0, 0, 0) when the ID names no
    // point or the derived position is not available.
    Math::Point GetPointPosition(int id) const;
    // The stored position of a traced point, else GetPointPosition.
    Math::Point GetPointPositionById(int id) const;
    // The same by list position.
    Math::Point GetPointPositionAt(int index) const;
    // Empty when the point or its derivation is not available.
    std::optional<Math::Point> FindPointPosition(int id) const;
    // Where the line at that list position runs, after its construction (perpendicular, parallel);
    // false when the line or its points are not available.
    bool GetLineEnds(int lineIndex, Math::Point& first, Math::Point& second) const;

    // The value of a measure of that task with its arguments.
    MeasureValue GetFunctionValue(int task, int first, int second, int third, int fourth, bool angle) const;
    // The value of the function record at that list position.
    MeasureValue GetFunctionValueAt(int index) const;
    MeasureValue GetDistancePointPoint(int p1, int p2) const;
    MeasureValue GetDistancePointLine(int p1, int line, bool isSigned) const;
    MeasureValue GetDistanceLineLine(int line1, int line2) const;
    MeasureValue GetAngleThreePoints(int p1, int vertex, int p3, bool angle) const;
    MeasureValue GetAngleTwoLines(int line1, int line2, bool angle) const;
    MeasureValue GetDistanceAlongLine(int p1, int p2, int line) const;
    MeasureValue GetProportion(int p1, int p2, int p3, int p4) const;
    MeasureValue GetSignedDistanceAlongLine(int line, int p1, int p2, int reference) const;
    MeasureValue GetSignedAngleThreePoints(int p1, int vertex, int p3, bool angle) const;
    MeasureValue GetLengthDifference(int p1, int p2, int p3, int p4) const;
    MeasureValue GetSumOfFunctions(int f1, int f2, int f3, int f4) const;
    static std::wstring GetFunctionUnit(int task);
    // The unit as the user reads it: "deg" in the user's language; the files and exports keep
    // GetFunctionUnit's.
    static std::wstring GetShownUnit(int task);

    CephalometryHighlight& GetHighlight() { return m_highlight; }
    const CephalometryHighlight& GetHighlight() const { return m_highlight; }
    // Everything shown again and no measure highlighted; the highlighted row stays.
    void ClearHighlight();
    // Placement of this analysis when drawn over another for comparison: the matrix, then the offset.
    const Math::Matrix& GetComparisonMatrix() const { return m_comparisonMatrix; }
    const Math::Vector& GetComparisonOffset() const { return m_comparisonOffset; }
    void SetComparisonPlacement(const Math::Matrix& matrix, const Math::Vector& offset)
    {
        m_comparisonMatrix = matrix;
        m_comparisonOffset = offset;
    }

    // The scene that shows the picture; not owned, may be null.
    CephalometryScene* GetScene() const { return m_scene; }
    void SetScene(CephalometryScene* scene) { m_scene = scene; }
    int GetCurrentHelpLine() const { return m_currentHelpLine; }
    bool IsMoveAlongHelpLine() const { return m_moveAlongHelpLine; }
    int GetCurrentContour() const { return m_currentContour; }
    void SetCurrentContour(int index) { m_currentContour = index; }
    bool HasCurrentContour() const { return IsContourIndex(m_currentContour); }
    bool IsPointIndex(int index) const { return index >= 0 && index < static_cast<int>(m_points.size()); }

    // Tracing steps, recorded into the set or, without one, each an undo step of its own. The
    // Unrecorded ones keep no step: a drag's later moves, a tracing the program fills in.
    void NextPoint(History::HistorySet* set);
    void NextPointUnrecorded();
    // Back to the previous point the user places, which is to be placed again.
    void PrevPoint(History::HistorySet* set);
    void PrevPointUnrecorded();
    void SetCurrentPoint(int index, History::HistorySet* set);
    void SetCurrentPointUnrecorded(int index);
    void SetPointPosition(int index, const Math::Point& position, History::HistorySet* set);
    void SetPointPositionUnrecorded(int index, const Math::Point& position);
    // Every point unplaced at the origin and shown, every line shown, the first point current; into
    // the set.
    void ResetPoints(History::HistorySet* set);
    // The placed and shown user point nearest to p and closer than limit; -1 for none.
    int FindNearestPoint(const Math::Point& p, float limit) const;

    // Help lines: a picked end joins the last line, a new one when there is none or it is full.
    void AddHelpLinePoint(const Math::GeometryObjectPoint& picked);
    bool FindNearestHelpLine(const Math::Point& p, float limit, int& index, int& end) const;
    // A drag's first move of an end, an undo step of its own; the later moves, Unrecorded, are undone
    // with it. False for no such line or end.
    bool MoveHelpLineEnd(const Math::Point& p, int index, int end);
    bool MoveHelpLineEndUnrecorded(const Math::Point& p, int index, int end);
    // Each an undo step of its own.
    void SelectHelpLine(int index);
    void SetMoveAlongHelpLine(bool on);
    void RemoveCurrentHelpLine();
    void RenameCurrentHelpLine(const std::wstring& name);

    // Soft-tissue contours; points are kept in the contour's own frame (its matrix maps them to
    // the picture).
    void AddContourPoint(const Math::GeometryObjectPoint& picked, bool newContour);
    bool FindNearestContour(const Math::Point& p, float limit, int& index, int& pointIndex) const;
    // A drag's first move of a point, an undo step of its own; the later moves, Unrecorded.
    bool MoveContourPoint(const Math::Point& p, int contour, int pointIndex);
    bool MoveContourPointUnrecorded(const Math::Point& p, int contour, int pointIndex);
    // A stroke of the soft-tissue pen: the current contour grows by p; the first call of a stroke
    // records the undo step. Nothing without a current contour.
    void ExtendCurrentContour(const Math::Point& p, bool first);
    void EndContourStroke();
    // The current contour moves by delta; along the current help line when that switch is on. A
    // drag's first move is an undo step of its own; the later moves, Unrecorded, are undone with it.
    void MoveCurrentContour(const Math::Vector& delta);
    void MoveCurrentContourUnrecorded(const Math::Vector& delta);
    void MoveCurrentContourPivot(const Math::Vector& delta);
    void MoveCurrentContourPivotUnrecorded(const Math::Vector& delta);
    // A turn of the current contour about its pivot: the grab records the step and where the turn
    // starts; each later call turns it to follow picked.
    void StartContourRotation(const Math::Point& picked);
    void RotateCurrentContour(const Math::Point& picked);
    void EndContourRotation();
    // On the ring about the current contour's pivot.
    bool IsOnContourRing(const Math::Point& p) const;
    // The nearest contour point closer than limit goes, or its whole contour; one undo step.
    void RemoveContourOrPointNear(const Math::Point& p, float limit, bool wholeContour);
    // The picture position of a contour point; (0, 0, 0) out of range.
    Math::Point GetContourPointPosition(int contour, int pointIndex) const;

    void NotifyChanged();
    // The tab shows the help picture of the current point.
    void NotifyCurrentPointChanged();
    // Shows only the points and lines a measure is computed from, for the drawing of its
    // construction; the same row again shows everything. Point arguments are IDs, line arguments
    // list positions, as the task reads them.
    void HighlightMeasure(
        int task, int arg1, int arg2, int arg3, int arg4, int row, float value, bool angle, int function);

    // Draws the tracing over the picture, with the view's context current: placed points, and once
    // every point is placed the lines and derived points, then contours, help lines and the
    // highlighted measure. comparison draws this analysis over another one, moved by its
    // comparison placement; ring and cross mark the current contour's turning and moving handles.
    void Paint(const Math::Matrix& picture, bool comparison, bool lines, bool points, bool contours, bool ring,
        bool cross) const;
    // Where the line through from and towards, continued beyond anchor in the direction towards -
    // from, leaves the picture of half size width x height; empty when it meets no edge.
    static std::optional<Math::Point> GetLineEndAtPictureBorder(const Math::Point& anchor, const Math::Point& towards,
        const Math::Point& from, float width, float height);
    // The crossing of the lines a1a2 and b1b2 in y and z, at x = 0; empty for parallel lines.
    static std::optional<Math::Point> IntersectLinesYZ(
        const Math::Point& a1, const Math::Point& a2, const Math::Point& b1, const Math::Point& b2);
    // next = angle + 5 degrees, at most end; false on the last step.
    static bool StepRingAngle(float angle, float end, float& next);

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
    void AddHighlightLine(int position, bool bothEnds);
    void AddHighlightLineById(int id);
    void AddNamedHighlightElements(int task, const int (&arguments)[4]);
    void DrawContour(const CephalometryContour& contour, bool comparison, bool current, bool ring, bool cross,
        float radius) const;
    void DrawHelpLine(const CephalometryHelpLine& line, bool selected, float radius) const;
    void DrawHighlighting() const;
    bool IsContourIndex(int index) const { return index >= 0 && index < static_cast<int>(m_contours.size()); }
    void RecordState(History::HistorySet* set);
    // The current contour's move and its pivot's, nothing recorded or told.
    void ShiftCurrentContour(const Math::Vector& delta);
    void ShiftCurrentContourPivot(const Math::Vector& delta);
    void RequestUpdate();
    // Each undoable edit of a help line or contour is one step of its own.
    void RecordStep() { RecordState(nullptr); }
    bool IsHelpLineIndex(int index) const { return index >= 0 && index < static_cast<int>(m_helpLines.size()); }

    CephalometryScene* m_scene = nullptr;
    int m_currentHelpLine = 0;
    bool m_moveAlongHelpLine = false;
    int m_currentContour = -1;
    std::wstring m_name;
    int m_currentPointIndex = -1;
    bool m_useR = false;
    std::wstring m_diagnosis;
    std::vector<CephalometryPoint> m_points;
    std::vector<CephalometryLine> m_lines;
    std::vector<CephalometryFunction> m_functions;
    std::vector<std::string> m_helpPictures;
    std::vector<CephalometryContour> m_contours;
    std::vector<CephalometryHelpLine> m_helpLines;
    CephalometryHighlight m_highlight;
    Math::Matrix m_comparisonMatrix;
    Math::Vector m_comparisonOffset;
    Utils::LifeToken m_lifeToken;
};

} // namespace Zelk::Cephalometry
