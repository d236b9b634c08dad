#include "SceneEventRecorder.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryJob.h"
#include "zelk/geometry/MedicalCardPath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryJob;

namespace {

// What the fake card job was given and what it answers.
struct CardRun {
    std::wstring studyPath;
    bool result = true;
    int runs = 0;
    std::wstring output;
};
CardRun g_run;

class FakeCardJob : public GeometryJob {
public:
    explicit FakeCardJob(Geometry* scene)
        : GeometryJob(scene)
    {
    }

protected:
    bool Execute() override
    {
        ++g_run.runs;
        return g_run.result;
    }
};

std::wstring ReadPath(const Zelk::Studies::Study*)
{
    return g_run.studyPath;
}

std::unique_ptr<GeometryJob> MakeJob(Geometry& scene, Zelk::Studies::Study*, const std::wstring& output)
{
    g_run.output = output;
    return std::make_unique<FakeCardJob>(&scene);
}

} // namespace

TEST(GeometryCardTest, CardLandsBesideTheStudyFile)
{
    struct Row {
        const char* name;
        std::wstring study;
        std::wstring card;
    };
    const Row rows[] = {
        { "three-letter extension", L"/data/case.qvs", L"/data/case_card.pdf" },
        { "longer extension", L"/data/case.vexa", L"/data/case_card.pdf" },
        { "dot in the folder only", L"/data.v2/case", L"/data.v2/case_card.pdf" },
        { "no folder", L"case.qvs", L"case_card.pdf" },
        { "no study file", L"", L"" },
        { "a folder, no file", L"/data/", L"" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Zelk::Geometry::GetMedicalCardPath(row.study), row.card);
    }
}

TEST(GeometryCardTest, GenerationReportsTheJobsResult)
{
    Geometry scene;
    SceneTest::SceneEventRecorder events;
    scene.AddObserver(&events);
    Zelk::Geometry::SetMedicalCardServices(&ReadPath, &MakeJob);

    // Replacing the whole record also sets the run count back to zero. The next case changes the
    // result alone, so its count reaches 2.
    g_run = CardRun { L"/data/case.vexa", true, 0, L"" };
    EXPECT_TRUE(scene.GenerateMedicalCard(nullptr));
    EXPECT_EQ(g_run.output, L"/data/case_card.pdf");
    EXPECT_EQ(
        events.events, (std::vector<std::string> { "GeometryChanged", "ComponentsChanged", "Modified" }));

    g_run.result = false;
    EXPECT_FALSE(scene.GenerateMedicalCard(nullptr)) << "a card that could not be written is no success";
    EXPECT_EQ(g_run.runs, 2);

    // An empty study path yields an empty card path, and the job must not run. The recorder still
    // holds the earlier events, so it is emptied first.
    g_run = CardRun { L"", true, 0, L"" };
    events.events.clear();
    EXPECT_FALSE(scene.GenerateMedicalCard(nullptr));
    EXPECT_EQ(g_run.runs, 0) << "nothing is written into the working folder";
    EXPECT_TRUE(events.events.empty());

    // Without a job factory even a usable path must give false.
    Zelk::Geometry::SetMedicalCardServices(&ReadPath, nullptr);
    g_run.studyPath = L"/data/case.qvs";
    EXPECT_FALSE(scene.GenerateMedicalCard(nullptr));
    // The services are set outside the scene object, so they are cleared here to keep these
    // functions from serving later tests.
    Zelk::Geometry::SetMedicalCardServices(nullptr, nullptr);
}
