#pragma once

#include "zelk/cephalometry/Cephalometry.h"

namespace Zelk::Cephalometry {

// Edits of a definition that keep every record's ID equal to its position in its list, so that
// references (point and line IDs, line and function positions) keep naming the same records: each
// removal and move renumbers the list and rewrites every reference to it.
class CephalometryDefinitionEditor {
public:
    // Gives every point, line and function its position as ID and rewrites the references that
    // name them by ID; a reference to an ID no record has becomes -1.
    static void NumberByPosition(Cephalometry& analysis);

    // Whether a derived point, a line or a function refers to the record at that position.
    static bool IsPointUsed(const Cephalometry& analysis, int index);
    static bool IsLineUsed(const Cephalometry& analysis, int index);
    static bool IsFunctionUsed(const Cephalometry& analysis, int index);

    // Takes the record out and hands it back; its own references are rewritten like the others,
    // one to itself becomes -1. The caller passes a valid position.
    static CephalometryPoint RemovePoint(Cephalometry& analysis, int index);
    static CephalometryLine RemoveLine(Cephalometry& analysis, int index);
    static CephalometryFunction RemoveFunction(Cephalometry& analysis, int index);
    // Exchanges two records; nothing for a position out of range.
    static void SwapPoints(Cephalometry& analysis, int first, int second);
    static void SwapFunctions(Cephalometry& analysis, int first, int second);

    // Whether a sum of functions with these arguments at that position (-1: a new one at the end)
    // would add itself, directly or through other sums.
    static bool WouldSumReferToItself(const Cephalometry& analysis, int index, const int (&arguments)[4]);

    // Which arguments of a measure's task name points, lines and functions.
    enum class Target { Point, Line, Function };
    static bool IsArgumentOf(int task, int argument, Target target);
};

} // namespace Zelk::Cephalometry
