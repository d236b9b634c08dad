/*
 * Collects the points and lines that a chosen measure refers to and shows exactly those on the
 * picture. HighlightMeasure is the entry: it records the measure in m_highlight, fills the element
 * list through the helpers, turns that list into the shown flags and then asks the scene, if there
 * is one, to repaint. Elements name a point by its ID but a line by its list position, so the two
 * kinds of number must not be mixed. Duplicates do no harm, as the list is only searched for
 * membership.
 */
#include "zelk/cephalometry/Cephalometry.h"

#include "zelk/cephalometry/CephalometryScene.h"

#include <algorithm>

namespace Zelk::Cephalometry {

namespace {

using Element = CephalometryHighlight::Element;

void ListPoint(std::vector<Element>& list, int id)
{
    list.push_back({ true, id });
}

void ListLine(std::vector<Element>& list, int position)
{
    list.push_back({ false, position });
}

} // namespace

void Cephalometry::AddHighlightLine(int position, bool bothEnds)
{
    std::vector<Element>& list = m_highlight.elements;
    ListLine(list, position);
    // The position is already listed at this point, so a missing line merely adds no end points.
    const CephalometryLine* line = GetLine(position);
    if (!line)
        return;
    ListPoint(list, line->firstPointId);
    // A constructed line is drawn from its first point alone.
    if (bothEnds || line->parallel == 0)
        ListPoint(list, line->secondPointId);
}

void Cephalometry::AddHighlightLineById(int id)
{
    ListLine(m_highlight.elements, id);
    if (const CephalometryLine* line = FindLineById(id)) {
        ListPoint(m_highlight.elements, line->firstPointId);
        ListPoint(m_highlight.elements, line->secondPointId);
    }
}

void Cephalometry::AddNamedHighlightElements(int task, const int (&a)[4])
{
    std::vector<Element>& list = m_highlight.elements;
    if (task == 2) {
        const CephalometryLine* line = GetLine(a[1]);
        // When the measured line ends in point 34, the line named by that point's first argument
        // is highlighted too, with both its ends.
        const CephalometryPoint* p = line && line->secondPointId == 34 ? FindPointById(34) : nullptr;
        if (p)
            AddHighlightLine(p->arguments[0], true);
        return;
    }
    if (task != 9)
        return;
    const CephalometryPoint* first = FindPointById(a[1]);
    const CephalometryPoint* second = FindPointById(a[2]);
    // The number and the sign must both match, so a different point that happens to carry one of
    // these numbers adds nothing.
    const auto signIs = [](const CephalometryPoint* p, const wchar_t* sign) { return p && p->sign == sign; };
    if (a[1] == 24 && signIs(first, L"A_MC"))
        ListLine(list, first->arguments[0]);
    if (a[1] == 25 && signIs(first, L"Pg_on_NB'"))
        AddHighlightLineById(first->arguments[0]);
    if (a[1] == 33 && (signIs(first, L"bwits") || signIs(first, L"bwitts")))
        ListPoint(list, first->arguments[1]);
    if (a[2] == 32 && (signIs(second, L"awits") || signIs(second, L"awitts")))
        ListPoint(list, second->arguments[1]);
    if (a[2] == 30 && signIs(second, L"BIM_MM"))
        AddHighlightLineById(second->arguments[0]);
    if (a[1] == 26 && signIs(first, L"ii_on_APG"))
        AddHighlightLineById(first->arguments[0]);
}

void Cephalometry::NotifyCurrentPointChanged()
{
    if (m_scene)
        m_scene->NotifyCephalometryChanged(true);
}

void Cephalometry::HighlightMeasure(
    int task, int arg1, int arg2, int arg3, int arg4, int row, float value, bool angle, int function)
{
    ClearHighlight();
    // Choosing the highlighted row a second time switches the highlight off; the return keeps the
    // measure from being recorded and listed again.
    if (row == m_highlight.row) {
        m_highlight.row = -1;
        if (m_scene)
            m_scene->NotifyRepaint();
        return;
    }
    m_highlight.row = row;
    m_highlight.task = task;
    const int a[4] = { arg1, arg2, arg3, arg4 };
    std::copy(std::begin(a), std::end(a), std::begin(m_highlight.arguments));
    m_highlight.value = value;
    m_highlight.angle = angle;
    m_highlight.function = function;

    std::vector<Element>& list = m_highlight.elements;
    // The meaning of each argument has to agree with CephalometryEvaluation::Compute: the line
    // comes second in tasks 2 and 11, third in task 6 and first in task 9. A sum refers to
    // functions, not to points or lines, and so lists nothing.
    switch (task) {
    case 1:
        ListPoint(list, a[0]);
        ListPoint(list, a[1]);
        break;
    case 2:
    case 11:
        ListPoint(list, a[0]);
        AddHighlightLine(a[1], false);
        break;
    case 3:
    case 5:
        AddHighlightLine(a[0], false);
        AddHighlightLine(a[1], false);
        break;
    case 4:
    case 10:
        ListPoint(list, a[0]);
        ListPoint(list, a[1]);
        ListPoint(list, a[2]);
        break;
    case 6:
        ListPoint(list, a[0]);
        ListPoint(list, a[1]);
        AddHighlightLine(a[2], false);
        break;
    case 8:
    case 12:
        for (int id : a)
            ListPoint(list, id);
        break;
    case 9:
        AddHighlightLine(a[0], false);
        ListPoint(list, a[1]);
        ListPoint(list, a[2]);
        break;
    default:
        break;
    }
    // One analysis' construction points are worth showing for its own derived points.
    if (m_name == L"SWIP")
        AddNamedHighlightElements(task, a);

    const auto listed = [&list](bool isPoint, int id) {
        return std::any_of(list.begin(), list.end(),
            [isPoint, id](const Element& e) { return e.isPoint == isPoint && e.id == id; });
    };
    // Flags are both set and cleared here, which hides what an earlier measure had shown. Points
    // whose ID fails IsPointIndex keep their flag.
    for (CephalometryPoint& point : m_points)
        if (IsPointIndex(point.id))
            point.shown = listed(true, point.id);
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        m_lines[i].shown = listed(false, static_cast<int>(i));
    if (m_scene)
        m_scene->NotifyRepaint();
}

} // namespace Zelk::Cephalometry
