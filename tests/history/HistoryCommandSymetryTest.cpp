/*
 * Runs HistoryCommandSymetry through the shared HistoryManager and compares a text snapshot of the
 * object before the edit, after it and after each undo or redo. The moment at which a command is
 * built depends on its kind: after the edit for an added point, before it for settings, moved
 * points and removed points. The scene counts refreshes, which shows that a step with several
 * commands still refreshes once. Because the manager is shared by the whole process, a guard
 * empties it around each test.
 */
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/history/commands/HistoryCommandSymetry.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/measurements/Symetry.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::History::Measurements::HistoryCommandSymetry;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Measurements::Symetry;

namespace {

// Counts the refreshes the scene actually sends.
class Scene : public Zelk::Measurements::MeasurementScene {
public:
    MeasurementList& GetMeasurements() override { return m_list; }
    Zelk::History::HistoryUpdateCounter& GetHistoryUpdateCounter() override { return counter; }
    struct Counter : Zelk::History::HistoryUpdateCounter { };
    void NotifyModified() override { }
    void NotifyComponentsChanged() override
    {
        // A call made while the update counter is above zero is not counted, so a step that raises
        // the counter around its commands shows up as a single refresh.
        if (counter.GetUpdateCounter() == 0)
            ++components;
    }
    void NotifyRepaint() override { }
    Zelk::Measurements::Measurement* GetToothMeasurement(unsigned) override { return nullptr; }
    const Zelk::Measurements::Measurement* FindToothMeasurement(unsigned) const override { return nullptr; }
    float GetMeasurementValue(const Zelk::Measurements::Measurement&) const override { return 0.0f; }
    bool GetMeasurementPointPosition(const Zelk::Measurements::Measurement&, int, Zelk::Math::Point&) const override
    {
        return false;
    }

    Counter counter;
    int components = 0;

private:
    MeasurementList m_list;
};

// The object type repeats the coordinate, so a command that restores the position but loses the
// type is caught. The cast drops fractions, hence the whole numbers in the tests.
GeometryObjectPoint At(float x)
{
    GeometryObjectPoint point(x, 0.0f, 0.0f);
    point.objectType = static_cast<int>(x);
    return point;
}

// Flattens the settings and the three lists into one string. The bar before each list keeps a
// point that landed in the wrong list from looking right: axis points 1 and 2 read as "|1/1 2/2 ".
// The resultShown flag is left out, since undo changes it without restoring it.
std::string State(const Symetry& s)
{
    std::ostringstream text;
    text << s.parameters.mandible << s.parameters.currentPair << s.parameters.showAll << s.parameters.freeMode;
    for (const auto* list : { &s.axisPoints, &s.upperJawPoints, &s.lowerJawPoints }) {
        text << "|";
        for (const GeometryObjectPoint& p : *list)
            text << p.position.x << "/" << p.objectType << " ";
    }
    return text.str();
}

// Clearing on entry removes steps left by an earlier test. Clearing in the destructor also works
// when a failed ASSERT returns early.
struct HistoryGuard {
    HistoryGuard() { HistoryManager::Instance().Clear(); }
    ~HistoryGuard() { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST(HistoryCommandSymetryTest, EveryKindUndoesRedoesAndUndoesAgain)
{
    struct Case {
        const char* name;
        std::function<void(Symetry&, HistorySet*)> edit;
    };
    const Case cases[] = {
        { "settings",
            [](Symetry& s, HistorySet* set) {
                // Built before the assignments, because it keeps the settings as they are now.
                set->AddCommand(new HistoryCommandSymetry(set, &s, nullptr));
                s.parameters.mandible = true;
                s.parameters.currentPair = 4;
            } },
        { "axis point added",
            [](Symetry& s, HistorySet* set) {
                // The point goes in first and the command gets no copy of it: undo takes the last
                // point off the list and keeps it for redo.
                s.axisPoints.push_back(At(9));
                set->AddCommand(new HistoryCommandSymetry(set, 2, &s, nullptr));
            } },
        { "maxilla point added",
            [](Symetry& s, HistorySet* set) {
                s.upperJawPoints.push_back(At(8));
                set->AddCommand(new HistoryCommandSymetry(set, 5, &s, nullptr));
            } },
        { "mandible points cleared from the end",
            [](Symetry& s, HistorySet* set) {
                while (!s.lowerJawPoints.empty()) {
                    // Each command is built while its point is still in the list, as it is given
                    // that point's address. The commands are recorded for 7, 6 and 5, and undo has
                    // to bring the points back as 5, 6, 7.
                    set->AddCommand(new HistoryCommandSymetry(set, 7, &s, &s.lowerJawPoints.back()));
                    s.lowerJawPoints.pop_back();
                }
            } },
        { "axis point moved",
            [](Symetry& s, HistorySet* set) {
                // The last argument is the index of the point. Its old value has to be taken
                // before the assignment overwrites it.
                set->AddCommand(new HistoryCommandSymetry(set, 3, &s, nullptr, 1));
                s.axisPoints[1] = At(50);
            } },
        { "maxilla point moved",
            [](Symetry& s, HistorySet* set) {
                set->AddCommand(new HistoryCommandSymetry(set, 6, &s, nullptr, 0));
                s.upperJawPoints[0] = At(60);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryGuard guard;
        Scene scene;
        Symetry symetry;
        symetry.scene = &scene;
        symetry.axisPoints = { At(1), At(2) };
        symetry.upperJawPoints = { At(3), At(4) };
        symetry.lowerJawPoints = { At(5), At(6), At(7) };
        const std::string before = State(symetry);
        auto* set = new HistorySet;
        c.edit(symetry, set);
        const std::string after = State(symetry);
        // Without a real change the comparisons below would pass and prove nothing.
        ASSERT_NE(before, after);
        HistoryManager::Instance().AddHistorySet(set);
        // Set by hand, so the check after the undo shows that executing the command turns it off.
        symetry.resultShown = true;
        HistoryManager::Instance().Undo();
        EXPECT_EQ(State(symetry), before);
        EXPECT_FALSE(symetry.resultShown);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(State(symetry), after);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(State(symetry), before);
        // One refresh per execution, however many commands the step holds.
        EXPECT_EQ(scene.components, 3);
        // Each raise of the counter has to be matched by a release, or later refreshes would stay
        // suppressed.
        EXPECT_EQ(scene.counter.GetUpdateCounter(), 0);
    }
}

TEST(HistoryCommandSymetryTest, ThreePointsAddedAndOneUndoneLeavesTwo)
{
    HistoryGuard guard;
    Symetry symetry;
    for (float x : { 1.0f, 2.0f, 3.0f }) {
        symetry.axisPoints.push_back(At(x));
        // Added without a set of its own, each command becomes a separate step, so one undo
        // removes only the point at 3.
        HistoryManager::Instance().AddCommand(new HistoryCommandSymetry(nullptr, 2, &symetry, nullptr));
    }
    HistoryManager::Instance().Undo();
    ASSERT_EQ(symetry.axisPoints.size(), 2u);
    EXPECT_EQ(symetry.axisPoints[1].position.x, 2.0f);
}

TEST(HistoryCommandSymetryTest, IndicesGoneSinceAreLeftAlone)
{
    HistoryGuard guard;
    Symetry symetry;
    symetry.axisPoints = { At(1) };
    HistoryManager::Instance().AddCommand(new HistoryCommandSymetry(nullptr, 3, &symetry, nullptr, 0));
    HistoryManager::Instance().AddCommand(new HistoryCommandSymetry(nullptr, 5, &symetry, nullptr));
    // Emptied behind the history's back, so index 0 held by the first command no longer exists.
    // Undo runs newest first: the maxilla command, then the moved point.
    symetry.axisPoints.clear();
    HistoryManager::Instance().Undo(); // the maxilla list is empty: nothing to take
    HistoryManager::Instance().Undo(); // the moved point is gone
    EXPECT_TRUE(symetry.axisPoints.empty());
    EXPECT_TRUE(symetry.upperJawPoints.empty());
}
