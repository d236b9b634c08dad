#include "zelk/applicationsettings/ApplicationSettings.h"

#include <gtest/gtest.h>

namespace {

// Once the calendar passes the release year, every main window opens with the outdated-version
// box in front. The windows under test run in their release year, so no test depends on the date
// it runs on; the warning has its own test, which moves the calendar past the release.
class ThisYearsRelease final : public ::testing::Environment {
public:
    void SetUp() override
    {
        auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
        settings.FixCalendarYear(settings.GetVersionYear());
    }
};

::testing::Environment* const g_thisYearsRelease = ::testing::AddGlobalTestEnvironment(new ThisYearsRelease);

} // namespace
