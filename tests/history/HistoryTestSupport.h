#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryObserver.h"
#include "zelk/history/HistorySet.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace HistoryTest {

// What commands and the observer did, in order.
using Trace = std::vector<std::string>;

// A model object with a value, a refresh counter and the number of refreshes it actually sent.
struct Target : Zelk::History::HistoryUpdateCounter {
    int value = 0;
    int refreshes = 0;
    void Refresh()
    {
        if (GetUpdateCounter() == 0)
            ++refreshes;
    }
};

// Captures the target's value; swapping exchanges it with the target's current value.
class ValueCommand : public Zelk::History::HistoryCommand {
public:
    ValueCommand(Zelk::History::HistorySet* set, Target& target, Trace* trace = nullptr);
    ~ValueCommand() override;
    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override;

    // Runs inside SwapState, to act as a side effect of an undo or redo.
    std::function<void()> onSwap;

private:
    void Record(const char* what);

    Target& m_target;
    Trace* m_trace;
    int m_stored;
};

// The model's edit: records a command into the set (when there is one), then changes the value.
void SetValue(Target& target, int value, Zelk::History::HistorySet* set, Trace* trace = nullptr);

class RecordingObserver : public Zelk::History::HistoryObserver {
public:
    std::vector<int> categories;
    void ComponentsChanged() override { categories.push_back(0); }
    void ViewsChanged() override { categories.push_back(1); }
    void ViewsHook2() override { categories.push_back(2); }
    void VolumeChanged() override { categories.push_back(3); }
    void GeometryChanged() override { categories.push_back(4); }
    void RepaintViews() override { categories.push_back(5); }
    void ViewsHook6() override { categories.push_back(6); }
};

// Asks a set for a refresh of category k.
void RequestUpdate(Zelk::History::HistorySet& set, int category);

// Starts every test with empty history, the observer registered and the log in a temporary folder.
class HistoryFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string ReadLog() const;

    RecordingObserver m_observer;
    ZelkTest::TempDir m_logDir;
};

} // namespace HistoryTest
