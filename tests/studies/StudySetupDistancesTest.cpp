// The stripping check after an open: which models get their set-up distances computed.
#include <QObject>
#include "StudyTestSupport.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SetupDistancesCalculator.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudySetupDistances.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::ToothDistances;
using Zelk::Studies::Study;

namespace {

// Notes the scenes it is asked for and fills one row, so that the caller's emptying shows.
class RecordingCalculator : public Zelk::Geometry::SetupDistancesCalculator {
public:
    void CalculateSetupDistances(Geometry& scene, QObject* progressDialog) override
    {
        asked.push_back(&scene);
        // Read before the push below, so the count is what the caller handed over and leaves out
        // this call's own row. The three lists grow together: entry i of each belongs to call i.
        rowsBefore.push_back(scene.GetParameters().setupDistances.finalRows.size());
        dialogs.push_back(progressDialog);
        SceneTest::EditParameters(
            scene, [](auto& p) { p.setupDistances.finalRows.push_back(ToothDistances(2)); });
    }
    void CalculateSetupDistancesBehindSharedDialog(Geometry& scene, const QString&) override
    {
        // Passes a null dialog on, so a call that came by this path would fail the test's check
        // that the last dialog is its own.
        CalculateSetupDistances(scene, nullptr);
    }
    std::vector<Geometry*> asked;
    std::vector<std::size_t> rowsBefore;
    std::vector<QObject*> dialogs;
};

// A set-up model whose tooth stands elsewhere in its current stage than in the initial position.
std::shared_ptr<Geometry> MakeSetupModel(bool moved)
{
    auto model = std::make_shared<Geometry>();
    model->SetSetupCopy(true);
    Zelk::Geometry::GeometryObject* tooth = ZelkTest::AddTetrahedron(*model, 0x1100, L"Tooth 11");
    // Runs while the tooth is still unmoved. The 2-unit shift along x comes afterwards, so with
    // moved set the tooth's live matrix no longer agrees with the matrices prepared here.
    model->InitializeNamedMatrices(nullptr);
    if (moved) {
        Zelk::Math::Matrix m;
        m.Translate(2.0f, 0.0f, 0.0f);
        tooth->SetTransformation(m);
    }
    return model;
}

} // namespace

TEST(StudySetupDistancesTest, OnlySetupModelsWithChangedStagesAndMissingRows)
{
    RecordingCalculator calculator;
    struct Row {
        const char* name;
        bool setup, moved;
        std::size_t rows;
        bool asked;
    };
    const Row rows[] = {
        { "a set-up model with a moved tooth and no rows", true, true, 0, true },
        { "rows for every stage but the first", true, true, 1, false },
        { "stages that do not differ", true, false, 0, false },
        { "not a set-up model", false, true, 0, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Zelk::Geometry::SetSetupDistancesCalculator(&calculator);
        // One recorder serves all the rows, so what an earlier row left is dropped. The dialogs
        // list keeps growing, which is why the check below reads its last entry and not entry 0.
        calculator.asked.clear();
        calculator.rowsBefore.clear();
        // The study brings its own model as entry 0, so the model under test becomes entry 1. A
        // single call for that model therefore also shows that entry 0 was passed over.
        Study study(true);
        std::shared_ptr<Geometry> model = MakeSetupModel(row.moved);
        // MakeSetupModel turns the flag on in any case; the last row needs it off again.
        model->SetSetupCopy(row.setup);
        SceneTest::EditParameters(
            *model, [&](auto& p) { p.setupDistances.finalRows.assign(row.rows, ToothDistances(7)); });
        study.AddGeometry(model);
        QObject dialog;
        Zelk::Studies::CalculateSetupDistances(study, &dialog);
        // ASSERT ends the test on a mismatch, because entry 0 of the lists is read below and an
        // empty list has none.
        ASSERT_EQ(calculator.asked.size(), row.asked ? 1u : 0u);
        if (!row.asked)
            continue;
        EXPECT_EQ(calculator.asked[0], model.get());
        EXPECT_EQ(calculator.rowsBefore[0], 0u);
        EXPECT_EQ(calculator.dialogs.back(), &dialog);
        // The live positions went into the current stage first.
        EXPECT_EQ(model->GetGeometryObjectOfType(0x1100)->GetNamedMatrices().GetMatrix(model->GetFinalMatrixID()),
            model->GetGeometryObjectOfType(0x1100)->GetMatrix());
    }
    // Without a calculator nothing is computed and nothing breaks.
    Zelk::Geometry::SetSetupDistancesCalculator(nullptr);
    Study study(true);
    // The same kind of model as the first row, which did get a calculation, so the rows can stay
    // empty here only for want of a calculator.
    study.AddGeometry(MakeSetupModel(true));
    Zelk::Studies::CalculateSetupDistances(study, nullptr);
    EXPECT_TRUE(study.GetGeometry(1)->GetParameters().setupDistances.finalRows.empty());
}
