/*
 * Edits the lists of a Cephalometry while keeping the references between its records in step.
 * RewriteReferences is the one place that knows where references are stored; the edits pass it a
 * small mapping from old number to new, and the usage queries run it with a mapping that only
 * watches. A removal or swap first rewrites the references, then changes the list, then renumbers
 * the IDs. These edits count on IDs being equal to positions, so a definition with other IDs has
 * to go through NumberByPosition first.
 */
#include "zelk/cephalometry/CephalometryDefinitionEditor.h"

#include <algorithm>
#include <functional>
#include <map>

namespace Zelk::Cephalometry {

namespace {

using Target = CephalometryDefinitionEditor::Target;
using Rewrite = std::function<int(int)>;

// Also the last row of the table in IsArgumentOf, whose range check ends at this value; a new task
// needs both to change.
constexpr int kSumTask = 13;

// Rewrites every reference to records of the target kind; negative ones mean none and stay.
void RewriteReferences(Cephalometry& analysis, Target target, const Rewrite& rewrite)
{
    const auto apply = [&rewrite](int& reference) {
        if (reference >= 0)
            reference = rewrite(reference);
    };
    for (CephalometryPoint& point : analysis.GetPoints()) {
        // The arguments of a tooth point are not treated as references, so edits leave them as
        // they are.
        if (point.toothPoint)
            continue;
        switch (point.function) {
        case 1:
            apply(point.arguments[target == Target::Line ? 0 : 1]);
            break;
        // Functions 2 and 4 hold two points and function 3 two lines. For the other kind they must
        // stay untouched, or a line's number would be shifted as if it were a point's.
        case 2:
        case 4:
            if (target == Target::Point) {
                apply(point.arguments[0]);
                apply(point.arguments[1]);
            }
            break;
        case 3:
            if (target == Target::Line) {
                apply(point.arguments[0]);
                apply(point.arguments[1]);
            }
            break;
        default:
            break;
        }
    }
    if (target == Target::Point)
        for (CephalometryLine& line : analysis.GetLines()) {
            apply(line.firstPointId);
            apply(line.secondPointId);
        }
    // What an argument names depends on the task, so each of the four is asked about separately.
    // For task 2, a point and a line, removing a point can change argument 0 but leaves argument 1
    // alone.
    for (CephalometryFunction& f : analysis.GetFunctions())
        for (int a = 0; a < 4; ++a)
            if (CephalometryDefinitionEditor::IsArgumentOf(f.task, a, target))
                apply(f.arguments[a]);
}

// Whether some reference of the kind equals index.
bool IsReferenced(const Cephalometry& analysis, Target target, int index)
{
    // The rewrite only looks; the copy keeps the analysis as it is.
    Cephalometry copy(analysis);
    bool found = false;
    // The mapping returns each reference unchanged and just notes a match. Negative references
    // never reach it, so a negative index is never found.
    RewriteReferences(copy, target, [&found, index](int reference) {
        found = found || reference == index;
        return reference;
    });
    return found;
}

Rewrite AfterRemoval(int removed)
{
    // With record 2 removed, reference 1 stays 1, 2 becomes -1 and 3 becomes 2, because the later
    // records move up by one.
    return [removed](int reference) { return reference == removed ? -1 : reference > removed ? reference - 1 : reference; };
}

Rewrite AfterSwap(int first, int second)
{
    // Both directions are decided from the old value in one pass. Two passes for 1 and 4 would
    // turn 1 into 4 and then back into 1.
    return [first, second](int reference) {
        return reference == first ? second : reference == second ? first : reference;
    };
}

template <typename Record>
void NumberList(std::vector<Record>& records)
{
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].id = static_cast<int>(i);
}

template <typename Record>
std::map<int, int> PositionsById(const std::vector<Record>& records)
{
    std::map<int, int> positions;
    // emplace keeps the first entry, so for duplicate IDs the earliest record wins: IDs 5, 7, 5
    // give 5 at position 0 and 7 at position 1.
    for (std::size_t i = 0; i < records.size(); ++i)
        positions.emplace(records[i].id, static_cast<int>(i));
    return positions;
}

} // namespace

bool CephalometryDefinitionEditor::IsArgumentOf(int task, int argument, Target target)
{
    // The row is the task, the letter the kind of that argument: p point, l line, f function.
    // Shorter rows are filled with zeros, which mean the argument is unused. Task 6 is "ppl", so
    // its argument 2 names a line and its argument 3 nothing.
    static constexpr char kKinds[14][5] = { "", "pp", "pl", "ll", "ppp", "ll", "ppl", "", "pppp", "lppp", "ppp", "pl",
        "pppp", "ffff" };
    if (task < 0 || task > kSumTask || argument < 0 || argument >= 4)
        return false;
    const char kind = kKinds[task][argument];
    if (kind == '\0')
        return false;
    return kind == (target == Target::Point ? 'p' : target == Target::Line ? 'l' : 'f');
}

void CephalometryDefinitionEditor::NumberByPosition(Cephalometry& analysis)
{
    // Both maps are taken from the old IDs before anything changes, and the lists are renumbered
    // last. The lookups refer to these maps, which must therefore live until the rewriting is
    // done.
    const std::map<int, int> points = PositionsById(analysis.GetPoints());
    const std::map<int, int> lines = PositionsById(analysis.GetLines());
    const auto byId = [](const std::map<int, int>& positions) {
        return [&positions](int id) {
            const auto found = positions.find(id);
            return found == positions.end() ? -1 : found->second;
        };
    };
    RewriteReferences(analysis, Target::Point, byId(points));
    // Lines are named by ID only from derived points; measures name them by position already.
    for (CephalometryPoint& point : analysis.GetPoints()) {
        if (point.toothPoint || (point.function != 1 && point.function != 3))
            continue;
        // Function 1 has its line in argument 0 and its point in argument 1, which the pass above
        // has already handled; function 3 has lines in both.
        for (int a = 0; a < (point.function == 3 ? 2 : 1); ++a)
            if (point.arguments[a] >= 0)
                point.arguments[a] = byId(lines)(point.arguments[a]);
    }
    NumberList(analysis.GetPoints());
    NumberList(analysis.GetLines());
    NumberList(analysis.GetFunctions());
}

bool CephalometryDefinitionEditor::IsPointUsed(const Cephalometry& analysis, int index)
{
    return IsReferenced(analysis, Target::Point, index);
}

bool CephalometryDefinitionEditor::IsLineUsed(const Cephalometry& analysis, int index)
{
    return IsReferenced(analysis, Target::Line, index);
}

bool CephalometryDefinitionEditor::IsFunctionUsed(const Cephalometry& analysis, int index)
{
    return IsReferenced(analysis, Target::Function, index);
}

CephalometryPoint CephalometryDefinitionEditor::RemovePoint(Cephalometry& analysis, int index)
{
    // This has to run while the point is still in the list, since that is how the references of
    // the returned record get adjusted as well.
    RewriteReferences(analysis, Target::Point, AfterRemoval(index));
    CephalometryPoint point = analysis.RemovePointAt(index);
    NumberList(analysis.GetPoints());
    return point;
}

CephalometryLine CephalometryDefinitionEditor::RemoveLine(Cephalometry& analysis, int index)
{
    RewriteReferences(analysis, Target::Line, AfterRemoval(index));
    CephalometryLine line = analysis.RemoveLineAt(index);
    NumberList(analysis.GetLines());
    return line;
}

CephalometryFunction CephalometryDefinitionEditor::RemoveFunction(Cephalometry& analysis, int index)
{
    RewriteReferences(analysis, Target::Function, AfterRemoval(index));
    CephalometryFunction function = analysis.RemoveFunctionAt(index);
    NumberList(analysis.GetFunctions());
    return function;
}

void CephalometryDefinitionEditor::SwapPoints(Cephalometry& analysis, int first, int second)
{
    const int count = static_cast<int>(analysis.GetPoints().size());
    if (first < 0 || second < 0 || first >= count || second >= count)
        return;
    RewriteReferences(analysis, Target::Point, AfterSwap(first, second));
    analysis.SwapPoints(first, second);
    NumberList(analysis.GetPoints());
}

void CephalometryDefinitionEditor::SwapFunctions(Cephalometry& analysis, int first, int second)
{
    const int count = static_cast<int>(analysis.GetFunctions().size());
    if (first < 0 || second < 0 || first >= count || second >= count)
        return;
    RewriteReferences(analysis, Target::Function, AfterSwap(first, second));
    analysis.SwapFunctions(first, second);
    NumberList(analysis.GetFunctions());
}

bool CephalometryDefinitionEditor::WouldSumReferToItself(
    const Cephalometry& analysis, int index, const int (&arguments)[4])
{
    const std::vector<CephalometryFunction>& functions = analysis.GetFunctions();
    const int count = static_cast<int>(functions.size());
    // An index outside the list stands for a new function, which would get position count.
    const int self = index >= 0 && index < count ? index : count;
    std::vector<char> seen(std::size_t(count) + 1, 0);
    std::vector<int> open(std::begin(arguments), std::end(arguments));
    // Walks the sums from the proposed arguments instead of the stored ones. If function 1 sums 0
    // and 2, giving function 2 the argument 1 opens 1, then reaches 2 and returns true.
    while (!open.empty()) {
        const int next = open.back();
        open.pop_back();
        if (next == self)
            return true;
        // Skipping visited functions keeps the walk finite even if the stored sums already form a
        // loop elsewhere.
        if (next < 0 || next >= count || seen[std::size_t(next)])
            continue;
        seen[std::size_t(next)] = 1;
        const CephalometryFunction& f = functions[std::size_t(next)];
        if (f.task == kSumTask)
            open.insert(open.end(), std::begin(f.arguments), std::end(f.arguments));
    }
    return false;
}

} // namespace Zelk::Cephalometry
