/*
 * Checks that a setup change already made is kept or undone according to the user's answer, and
 * that the question is asked only when the scene holds aligner data.
 */
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/geometry/GeometryConfirmation.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SceneFixtures;
using Zelk::History::HistoryManager;

namespace {

// Gives a fixed reply and counts the questions, so a test can also tell that none was asked.
class Answer : public Zelk::Geometry::GeometryConfirmation {
public:
    explicit Answer(bool yes) : m_yes(yes) { }
    bool Confirm(const std::wstring& title, const std::wstring&) override
    {
        ++asked;
        EXPECT_EQ(title, L"Warning");
        return m_yes;
    }
    int asked = 0;

private:
    bool m_yes;
};

TEST(GeometrySetupConfirmation, AlignerDataDecideWhetherTheChangeStays)
{
    // The recorded colour is step one. A yes adds the removal of the aligner data as step two; a
    // no undoes the colour and leaves none.
    const struct {
        const char* name;
        bool alignerData;
        int answer; // -1: no one to ask
        bool kept;
        int stepsLeft;
    } rows[] = {
        { "no aligner data", false, 1, true, 1 },
        { "yes drops the aligner data as a step", true, 1, true, 2 },
        { "no undoes the change", true, 0, false, 0 },
        { "no one to ask counts as no", true, -1, false, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Geometry scene;
        GeometryObject* tooth = AddObject(scene, 0x0B00);
        if (row.alignerData) {
            scene.SetAlignerIndexPairs({ { 1, 2 } });
            scene.SetAlignerDisplay(true, 3, 4, 5);
        }
        std::unique_ptr<Answer> answer = row.answer < 0 ? nullptr : std::make_unique<Answer>(row.answer == 1);
        scene.SetConfirmation(answer.get());
        // The change the question is about: a recorded colour.
        tooth->ChangeColor(Zelk::Geometry::Color(1, 0, 0, 1), nullptr);
        // Everything below counts from this single step, so the test stops here if it is missing.
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

        EXPECT_EQ(scene.ConfirmSetupChange(), row.kept);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.stepsLeft);
        EXPECT_EQ(tooth->GetObjectParameters().color == Zelk::Geometry::Color(1, 0, 0, 1), row.kept);
        if (answer) {
            EXPECT_EQ(answer->asked, row.alignerData ? 1 : 0);
        }
        if (row.alignerData && row.kept) {
            EXPECT_TRUE(scene.GetParameters().alignerIndexPairs.empty());
            EXPECT_EQ(scene.GetStageIndex(0), -1);
            EXPECT_EQ(scene.GetStageIndex(1), 0);
            // Undoing the last step brings the index pair back and leaves the colour alone.
            HistoryManager::Instance().Undo();
            EXPECT_EQ(scene.GetParameters().alignerIndexPairs.size(), 1u);
        }
        // The answer is destroyed before the scene at the end of the row, so the scene must let go
        // of the pointer first.
        scene.SetConfirmation(nullptr);
        HistoryManager::Instance().Clear();
    }
}

} // namespace
