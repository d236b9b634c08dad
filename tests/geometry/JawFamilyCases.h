#pragma once

// What the jaw family's tests share beyond the measures (which the bench shares too): a setting by
// its name, and a setting's jaws contoured and cut at the first Finish.
#include "JawFamilySegmentation.h"

#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace JawFamilySegmentation {

// The setting of the family of that name; a test failure and the first setting when there is none.
inline const GeneratedJaws::Settings& SettingNamed(const std::string& name)
{
    if (const GeneratedJaws::Settings* setting = GeneratedJaws::FindSetting(name))
        return *setting;
    ADD_FAILURE() << "no setting " << name;
    return GeneratedJaws::Family().front();
}

// The jaws put into the scene, contoured as clicked, the contours accepted and the Finish run on them,
// the history left empty either side; the traced lines go to traced when given.
inline ScannedJawsSegmentation::Outcome ContourAndSegment(
    Geometry& scene, const Jaws& jaws, const GeneratedJaws::Clicking& clicking, TracedLineMap* traced = nullptr)
{
    Zelk::History::HistoryManager::Instance().Clear();
    AddJaws(scene, jaws);
    EXPECT_TRUE(ContourAllTeeth(scene, jaws, clicking).empty()) << "every contour traces";
    if (traced)
        *traced = TracedLines(scene, jaws);
    Zelk::History::HistoryManager::Instance().Clear();
    return ScannedJawsSegmentation::SegmentTeeth(scene);
}

} // namespace JawFamilySegmentation
