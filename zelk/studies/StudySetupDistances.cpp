/*
 * Brings set-up copies up to date by storing their current stage and, where distance rows are
 * missing, clearing the table and having the registered calculator fill it again.
 */
#include "zelk/studies/StudySetupDistances.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SetupDistancesCalculator.h"
#include "zelk/studies/Study.h"

namespace Zelk::Studies {

void CalculateSetupDistances(Study& study, QObject* progressDialog)
{
    for (std::size_t i = 0; i < study.GetGeometryCount(); ++i) {
        Geometry::Geometry* model = study.GetGeometry(static_cast<unsigned>(i));
        if (!model || !model->IsSetupCopy())
            continue;
        model->StoreCurrentStage();
        const auto& rows = model->GetParameters().setupDistances.finalRows;
        const std::size_t stages = model->GetNamedMatricesTable().names.size();
        // A table is complete with one row fewer than there are stages: 4 stages need 3 rows, so 2
        // rows are recomputed. Adding 1 to the rows avoids subtracting from an unsigned count of
        // zero.
        if (!model->HasChangedMatrices() || rows.size() + 1 >= stages)
            continue;
        Geometry::SetupDistancesCalculator* calculator = Geometry::GetSetupDistancesCalculator();
        if (!calculator)
            continue;
        {
            // Worked out again from the stages as the study opens: no undo step.
            Geometry::ParameterChange stored(*model, nullptr, Geometry::kStoreOnly);
            model->ClearSetupDistanceRows(nullptr);
        }
        calculator->CalculateSetupDistances(*model, progressDialog);
    }
}

} // namespace Zelk::Studies
