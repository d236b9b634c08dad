/*
 * Forwards each call to the base class, then appends its arguments, repeats included, to one of
 * two separate lists, so the order between ranges and values is not kept.
 */
#pragma once

#include "zelk/utils/Progress.h"

#include <utility>
#include <vector>

namespace ZelkTest {

// Keeps every range and value it is given.
class RecordingProgress : public Zelk::Utils::Progress {
public:
    void SetRange(int minimum, int maximum) override
    {
        Progress::SetRange(minimum, maximum);
        ranges.emplace_back(minimum, maximum);
    }
    void SetValue(int value) override
    {
        Progress::SetValue(value);
        values.push_back(value);
    }
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> values;
};

} // namespace ZelkTest
