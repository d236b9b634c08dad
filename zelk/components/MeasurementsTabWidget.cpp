/*
 * Tells the study whether this tab is on show, both when a study is set and when the visibility
 * changes.
 */
#include "zelk/components/MeasurementsTabWidget.h"

#include "zelk/studies/Study.h"

namespace Zelk::Components {

void MeasurementsTabWidget::SetStudy(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    // A newly set study learns the present state at once instead of at the next change.
    if (study)
        study->SetMeasurementsTabActive(IsTabVisible(), false);
}

void MeasurementsTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    if (Studies::Study* study = GetStudy())
        study->SetMeasurementsTabActive(visible, false);
}

} // namespace Zelk::Components
