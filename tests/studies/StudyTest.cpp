/*
 * Checks how a study keeps its list of models and its current index, how it finds or makes a
 * set-up model, and how it records source and save paths. Most list tests start from an empty
 * study and fill it with a helper that returns the models' addresses in order. Comparing addresses
 * then shows which model sits at an index after a removal or a swap, which the index alone would
 * not tell. Table rows each get a fresh study, so a row never sees the changes of the one before.
 */
#include "zelk/studies/Study.h"
#include "StudyTestSupport.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Studies::Study;

namespace {

// A study with n models; returns their addresses in order.
std::vector<Geometry*> Fill(Study& study, int n)
{
    std::vector<Geometry*> models;
    for (int i = 0; i < n; ++i) {
        auto model = std::make_shared<Geometry>();
        // The local shared_ptr ends with each turn of the loop; from then on the study's share
        // keeps the model alive, so the address is good only while the study holds it.
        models.push_back(model.get());
        study.AddGeometry(model);
    }
    return models;
}

} // namespace

TEST(StudyTest, ConstructionMakesAtMostOneModel)
{
    Study empty(false);
    EXPECT_EQ(empty.GetGeometryCount(), 0u);
    EXPECT_EQ(empty.GetCurrentGeometry(), nullptr);
    // -1 converted to unsigned is the largest index and stands for the current model. With no
    // models it gives null, as index 0 does.
    EXPECT_EQ(empty.GetGeometry(static_cast<unsigned>(-1)), nullptr);
    EXPECT_EQ(empty.GetGeometry(0), nullptr);
    EXPECT_EQ(empty.GetSetupGeometry(), nullptr);
    EXPECT_EQ(empty.GetLoadingModel(), nullptr);

    Study withModel(true);
    ASSERT_EQ(withModel.GetGeometryCount(), 1u);
    EXPECT_EQ(withModel.GetCurrentGeometry(), withModel.GetGeometry(0));
    EXPECT_EQ(withModel.GetLoadingModel(), withModel.GetGeometry(0));
    EXPECT_EQ(withModel.GetGeometry(0)->GetStudy(), &withModel);
    EXPECT_EQ(withModel.GetFileSignature(), 0x605856u);
}

TEST(StudyTest, CurrentModelRule)
{
    struct Row {
        const char* name;
        int index;
        int expected; // -1: no current model
    };
    const Row rows[] = {
        { "first", 0, 0 },
        { "last", 2, 2 },
        { "one past the end", 3, -1 },
        { "negative", -1, -1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        const std::vector<Geometry*> models = Fill(study, 3);
        // The index is taken without clamping to the list: 3 and -1 leave the study with no
        // current model rather than the nearest one.
        study.SetCurrentGeometryIndex(row.index);
        Geometry* expected = row.expected < 0 ? nullptr : models[row.expected];
        EXPECT_EQ(study.GetCurrentGeometry(), expected);
        EXPECT_EQ(study.GetGeometry(static_cast<unsigned>(-1)), expected);
        // Three models end at index 2, so 3 gives null, even in the row that made 3 the current
        // index.
        EXPECT_EQ(study.GetGeometry(3), nullptr);
    }
}

TEST(StudyTest, RemovingModels)
{
    struct Row {
        const char* name;
        unsigned current;
        unsigned removed;
        unsigned expectedIndex;
        int expectedModel; // original position of the current model afterwards; -1 none
    };
    // With models A, B, C: removing B while it is current falls back to A at 0. Removing A while B
    // is current moves the index from 1 to 0, still B; with C current it goes from 2 to 1, still
    // C. Removing C leaves A current at 0.
    const Row rows[] = {
        { "removing the current model makes model 0 current", 1, 1, 0, 0 },
        { "removing one before the current keeps the current model", 1, 0, 0, 1 },
        { "removing one before the current last model keeps it current", 2, 0, 1, 2 },
        { "removing one after the current", 0, 2, 0, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        std::vector<Geometry*> models = Fill(study, 3);
        study.SetCurrentGeometryIndex(static_cast<int>(row.current));
        study.RemoveGeometry(row.removed);
        EXPECT_EQ(study.GetGeometryCount(), 2u);
        EXPECT_EQ(study.GetCurrentGeometryIndex(), row.expectedIndex);
        // The first two rows both end at index 0 but on different models, so the index check needs
        // this one beside it.
        EXPECT_EQ(study.GetCurrentGeometry(), row.expectedModel < 0 ? nullptr : models[row.expectedModel]);
    }
}

TEST(StudyTest, SwappingChangesWhichModelIsCurrent)
{
    Study study(false);
    const std::vector<Geometry*> models = Fill(study, 3);
    study.SetCurrentGeometryIndex(0);
    study.SwapGeometries(0, 2);
    // The index is not adjusted by a swap. It stays 0, and the model now found there is the one
    // that stood at 2.
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 0u);
    EXPECT_EQ(study.GetCurrentGeometry(), models[2]);
    EXPECT_EQ(study.GetGeometry(2), models[0]);
}

TEST(StudyTest, SetupModelSelection)
{
    {
        // Without a set-up model one is copied from the first model and appended, once.
        Study study(false);
        const std::vector<Geometry*> models = Fill(study, 2);
        // Only the first model gets an object, so finding exactly one in the new set-up model
        // shows which model was copied.
        ZelkTest::AddTetrahedron(*models[0], 0x10000, L"Mandible");
        EXPECT_EQ(study.FindSetupGeometry(), nullptr);
        EXPECT_EQ(study.GetGeometryCount(), 2u) << "looking for the set-up model makes none";
        Geometry* setup = study.GetSetupGeometry();
        ASSERT_NE(setup, nullptr);
        ASSERT_EQ(study.GetGeometryCount(), 3u);
        EXPECT_EQ(study.GetGeometry(2), setup);
        EXPECT_TRUE(setup->IsSetupCopy());
        EXPECT_EQ(setup->GetName(), L"SETUP");
        const auto objects = ZelkTest::ObjectsOf(setup);
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(objects[0]->GetVertexCount(), 4u);
        EXPECT_TRUE(objects[0]->GetObjectParameters().lowerJaw);
        // Asking again finds the model made before, and the count below stays at 3 instead of
        // growing to 4.
        EXPECT_EQ(study.GetSetupGeometry(), setup);
        EXPECT_EQ(study.FindSetupGeometry(), setup);
        EXPECT_EQ(study.GetGeometryCount(), 3u);
    }
    Study study(false);
    const std::vector<Geometry*> models = Fill(study, 3);
    // The flagged model is last, so the lookup has to go by the flag and not by position; nothing
    // needs to be copied this time.
    models[2]->SetSetupCopy(true);
    EXPECT_EQ(study.GetSetupGeometry(), models[2]);
    study.SelectFirstSetupGeometry();
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 2u);

    // The flagged model is still in the list, so the null results come from the comparison setting
    // alone.
    study.SetComparison(true);
    EXPECT_EQ(study.GetSetupGeometry(), nullptr) << "a comparison study has no set-up model";
    EXPECT_EQ(study.FindSetupGeometry(), nullptr);
    // Cleared first, so that the next null can be put down to the empty-study setting and not to
    // this one.
    study.SetComparison(false);
    study.SetEmptyStudy(true);
    EXPECT_EQ(study.GetSetupGeometry(), nullptr);
}

TEST(StudyTest, SourcesAndSavePath)
{
    struct Row {
        const char* name;
        std::wstring path;
        std::wstring expected;
    };
    const Row rows[] = {
        { "other extension", L"/cases/a.qvs", L"/cases/a.vexa" },
        { "no extension", L"/cases/a", L"/cases/a.vexa" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        study.SetSavePath(row.path, nullptr, false);
        EXPECT_EQ(study.GetSavePath(), row.expected);
    }

    Study study(false);
    study.SetSourceStudyFile(L"/cases/b.vexa", nullptr);
    EXPECT_EQ(study.GetSourceKind(), 1);
    EXPECT_EQ(study.GetStudyPath(), L"/cases/b.vexa");
    EXPECT_EQ(study.GetSavePath(), L"/cases/b.vexa");
    // Used on the same study as the file source, so the folder has to replace both the kind and
    // the path set before.
    study.SetSourceStudyFolder(L"/cases/", nullptr);
    EXPECT_EQ(study.GetSourceKind(), 8);
    EXPECT_EQ(study.GetSourcePath(), L"/cases/");
    EXPECT_FALSE(study.Load()) << "only study files are read so far";
}
