/*
 * Gives access to an analysis's points, lines and measures, edits its lists, and turns ids and
 * measure requests into positions, values and units. Lookups and edits by index go through the
 * bounds-checked templates At, TakeAt and SwapAt, so a bad index yields null, a default record or
 * no change. Queries that need geometry build a temporary CephalometryEvaluation over this
 * analysis and pass on its answer. The named measure methods turn their arguments into a task
 * number and four slots for GetFunctionValue, and the units are chosen by the same task number.
 */
#include "zelk/cephalometry/Cephalometry.h"

#include "zelk/cephalometry/CephalometryEvaluation.h"

#include <QCoreApplication>

#include <algorithm>

namespace Zelk::Cephalometry {

namespace {

// The pointer leads into the vector's own storage, so it holds only until the list is next grown,
// shortened or replaced. A negative index is refused before the cast to the unsigned size type,
// where -1 would become a huge number.
template <typename Record>
const Record* At(const std::vector<Record>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// Removes by index and hands the record over. The records behind it move down one place, so
// indices kept elsewhere shift: taking 1 out of four records puts the old 2 and 3 at 1 and 2.
template <typename Record>
Record TakeAt(std::vector<Record>& list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return Record();
    // Must come before the erase, which overwrites or destroys this slot.
    Record record = std::move(list[static_cast<std::size_t>(index)]);
    list.erase(list.begin() + index);
    return record;
}

// Both indices must be valid or nothing changes. Whole records change places, ids included, so a
// search by id still finds the same record at its new place.
template <typename Record>
void SwapAt(std::vector<Record>& list, int first, int second)
{
    const int size = static_cast<int>(list.size());
    if (first < 0 || second < 0 || first >= size || second >= size)
        return;
    std::swap(list[static_cast<std::size_t>(first)], list[static_cast<std::size_t>(second)]);
}

} // namespace

// The copy points to the same scene but has its own lists. m_highlight is not in the list, so the
// copy starts with a default one; a member added to the class must be added here too, or copies
// silently lose its value.
Cephalometry::Cephalometry(const Cephalometry& other)
    : m_scene(other.m_scene)
    , m_currentHelpLine(other.m_currentHelpLine)
    , m_moveAlongHelpLine(other.m_moveAlongHelpLine)
    , m_currentContour(other.m_currentContour)
    , m_name(other.m_name)
    , m_currentPointIndex(other.m_currentPointIndex)
    , m_useR(other.m_useR)
    , m_diagnosis(other.m_diagnosis)
    , m_points(other.m_points)
    , m_lines(other.m_lines)
    , m_functions(other.m_functions)
    , m_helpPictures(other.m_helpPictures)
    , m_contours(other.m_contours)
    , m_helpLines(other.m_helpLines)
{
    // A contour's turn in progress belongs to the original.
    for (CephalometryContour& contour : m_contours) {
        contour.rotationStartAngle = 0.0f;
        contour.rotationAngle = 0.0f;
        contour.rotationDragPoint = Math::Point();
    }
}

const CephalometryPoint* Cephalometry::GetPoint(int index) const
{
    return At(m_points, index);
}

const CephalometryLine* Cephalometry::GetLine(int index) const
{
    return At(m_lines, index);
}

const CephalometryFunction* Cephalometry::GetFunction(int index) const
{
    return At(m_functions, index);
}

const CephalometryPoint* Cephalometry::FindPointById(int id) const
{
    if (!IsPointIndex(id))
        return nullptr;
    const auto found = std::find_if(
        m_points.begin(), m_points.end(), [id](const CephalometryPoint& point) { return point.id == id; });
    return found == m_points.end() ? nullptr : &*found;
}

// Searches by id, not by place in the list; the earliest match wins if an id occurs twice. The
// pointer is as short-lived as one from At.
const CephalometryLine* Cephalometry::FindLineById(int id) const
{
    const auto found
        = std::find_if(m_lines.begin(), m_lines.end(), [id](const CephalometryLine& line) { return line.id == id; });
    return found == m_lines.end() ? nullptr : &*found;
}

// Turns an id into a place in the list. An id that no point has gives 0, which is also the answer
// for the first point.
int Cephalometry::IndexOfPointId(int id) const
{
    const auto found = std::find_if(
        m_points.begin(), m_points.end(), [id](const CephalometryPoint& point) { return point.id == id; });
    return found == m_points.end() ? 0 : static_cast<int>(found - m_points.begin());
}

// An index outside the list counts as not placed.
bool Cephalometry::IsPointPlaced(int index) const
{
    const CephalometryPoint* point = GetPoint(index);
    return point && point->placed;
}

// An empty list gives true.
bool Cephalometry::AreAllPointsPlaced() const
{
    return std::all_of(m_points.begin(), m_points.end(), [](const CephalometryPoint& point) { return point.placed; });
}

void Cephalometry::GenerateCardReport(Studies::Study*, Images::InternalImage*) const
{
    // No cephalometric page belongs to the clinical card: the tab's chooser leads here and stops.
}

std::wstring Cephalometry::GetCurrentHelpLineName() const
{
    return IsHelpLineIndex(m_currentHelpLine) ? m_helpLines[static_cast<std::size_t>(m_currentHelpLine)].name
                                              : std::wstring();
}

CephalometryPoint Cephalometry::RemovePointAt(int index)
{
    return TakeAt(m_points, index);
}

CephalometryLine Cephalometry::RemoveLineAt(int index)
{
    return TakeAt(m_lines, index);
}

CephalometryFunction Cephalometry::RemoveFunctionAt(int index)
{
    return TakeAt(m_functions, index);
}

void Cephalometry::SwapPoints(int first, int second)
{
    SwapAt(m_points, first, second);
}

void Cephalometry::SwapFunctions(int first, int second)
{
    SwapAt(m_functions, first, second);
}

// An empty result means the evaluation found no position; GetPointPosition turns that into a
// default point, so use this method where the difference matters.
std::optional<Math::Point> Cephalometry::FindPointPosition(int id) const
{
    return CephalometryEvaluation(*this).PointPosition(id);
}

Math::Point Cephalometry::GetPointPosition(int id) const
{
    return FindPointPosition(id).value_or(Math::Point());
}

Math::Point Cephalometry::GetPointPositionById(int id) const
{
    return CephalometryEvaluation(*this).StoredOrDerivedPosition(id).value_or(Math::Point());
}

// Takes a place in the list, not an id. A point whose function is 0 gives its stored position
// directly, whether placed or not; any other is evaluated through its id.
Math::Point Cephalometry::GetPointPositionAt(int index) const
{
    const CephalometryPoint* point = GetPoint(index);
    if (!point)
        return Math::Point();
    return point->function == 0 ? point->position : GetPointPosition(point->id);
}

bool Cephalometry::GetLineEnds(int lineIndex, Math::Point& first, Math::Point& second) const
{
    return CephalometryEvaluation(*this).LineEnds(lineIndex, false, first, second);
}

// What the four slots mean depends on the task, so their order must be the one the evaluation
// expects for it. The wrappers below show the order for each task they use and fill unused slots
// with -1.
MeasureValue Cephalometry::GetFunctionValue(int task, int first, int second, int third, int fourth, bool angle) const
{
    const int arguments[4] = { first, second, third, fourth };
    return CephalometryEvaluation(*this).Value(task, arguments, angle);
}

MeasureValue Cephalometry::GetFunctionValueAt(int index) const
{
    return CephalometryEvaluation(*this).FunctionValue(index);
}

MeasureValue Cephalometry::GetDistancePointPoint(int p1, int p2) const
{
    return GetFunctionValue(1, p1, p2, -1, -1, false);
}

// The signed and the unsigned distance are separate tasks, 11 and 2, with the same slots.
MeasureValue Cephalometry::GetDistancePointLine(int p1, int line, bool isSigned) const
{
    return GetFunctionValue(isSigned ? 11 : 2, p1, line, -1, -1, false);
}

MeasureValue Cephalometry::GetDistanceLineLine(int line1, int line2) const
{
    return GetFunctionValue(3, line1, line2, -1, -1, false);
}

MeasureValue Cephalometry::GetAngleThreePoints(int p1, int vertex, int p3, bool angle) const
{
    return GetFunctionValue(4, p1, vertex, p3, -1, angle);
}

MeasureValue Cephalometry::GetAngleTwoLines(int line1, int line2, bool angle) const
{
    return GetFunctionValue(5, line1, line2, -1, -1, angle);
}

MeasureValue Cephalometry::GetDistanceAlongLine(int p1, int p2, int line) const
{
    return GetFunctionValue(6, p1, p2, line, -1, false);
}

MeasureValue Cephalometry::GetProportion(int p1, int p2, int p3, int p4) const
{
    return GetFunctionValue(8, p1, p2, p3, p4, false);
}

// The line takes the first slot here but the third in GetDistanceAlongLine. All arguments are
// plain ints, so the compiler cannot catch a mix-up.
MeasureValue Cephalometry::GetSignedDistanceAlongLine(int line, int p1, int p2, int reference) const
{
    return GetFunctionValue(9, line, p1, p2, reference, false);
}

MeasureValue Cephalometry::GetSignedAngleThreePoints(int p1, int vertex, int p3, bool angle) const
{
    return GetFunctionValue(10, p1, vertex, p3, -1, angle);
}

MeasureValue Cephalometry::GetLengthDifference(int p1, int p2, int p3, int p4) const
{
    return GetFunctionValue(12, p1, p2, p3, p4, false);
}

MeasureValue Cephalometry::GetSumOfFunctions(int f1, int f2, int f3, int f4) const
{
    return GetFunctionValue(13, f1, f2, f3, f4, false);
}

// Depends on the task number alone: 12 gives "mm", 5 gives "deg", 7 an empty text, and a number
// without a case "none". GetShownUnit compares with "deg", so a change of that text must be made
// in both.
std::wstring Cephalometry::GetFunctionUnit(int task)
{
    switch (task) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 9:
    case 12:
        return L"mm";
    case 4:
    case 5:
    case 10:
        return L"deg";
    case 7:
        return std::wstring();
    case 8:
        return L"%";
    default:
        return L"none";
    }
}

// Only the angle unit is translated; the others are shown as they stand. Translating here keeps
// the result of GetFunctionUnit independent of the language.
std::wstring Cephalometry::GetShownUnit(int task)
{
    const std::wstring unit = GetFunctionUnit(task);
    return unit == L"deg" ? QCoreApplication::translate("Cephalometry", "deg").toStdWString() : unit;
}

// Makes the points and lines shown again as well as emptying the highlight. Task and function go
// back to -1, the argument slots to 0. The scene is not told from here.
void Cephalometry::ClearHighlight()
{
    m_highlight.elements.clear();
    for (CephalometryPoint& point : m_points)
        point.shown = true;
    for (CephalometryLine& line : m_lines)
        line.shown = true;
    m_highlight.task = -1;
    m_highlight.function = -1;
    std::fill(std::begin(m_highlight.arguments), std::end(m_highlight.arguments), 0);
}

} // namespace Zelk::Cephalometry
