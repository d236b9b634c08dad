// The set-up page's aligner staging.
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/AlignerStaging.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/studies/Study.h"

#include <QRadioButton>
#include <QStringList>

namespace Zelk::Components {

// Gathers the staging options from the set-up page's controls, runs StageAligners on the study's
// current geometry and repaints. The claerAligners signal goes out before the staging, so whatever
// is connected to it directly runs before the new result exists. Teeth that the result lists as
// lacking measurements are named to the user in a single message at the end. Without a study or a
// current geometry nothing happens.
void ContourTabWidget::CreateAlignersClickedSlot()
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // CreateAlignerGroup keeps these buttons in no member, so they are found by object name. A
    // name that matches nothing counts as unchecked.
    const auto checked = [this](const char* name) {
        const auto* button = findChild<QRadioButton*>(QLatin1String(name));
        return button && button->isChecked();
    };
    Geometry::AlignerStagingOptions options;
    options.emptyNames = true;
    if (checked("AlignerBothJawsRadioButton"))
        options.jaws = Geometry::StagedJaws::Both;
    else if (checked("AlignerUpperJawRadioButton"))
        options.jaws = Geometry::StagedJaws::Upper;
    else if (checked("AlignerLowerJawRadioButton"))
        options.jaws = Geometry::StagedJaws::Lower;
    else
        options.emptyNames = false;
    options.maxMove = m_maxMovePerStepBox->value();
    options.maxRotation = m_maxRotationPerStepBox->value();
    emit claerAligners();
    const Geometry::AlignerStagingResult result = Geometry::StageAligners(*scene, options, nullptr);
    GetStudy()->Repaint();
    if (result.teethWithoutMeasurements.empty())
        return;
    // Staged all the same, but measured on their own surface without bracket points: the user
    // should know which.
    QStringList names;
    // A type for which the scene holds no object is skipped, so the message can name fewer teeth
    // than the result lists.
    for (int type : result.teethWithoutMeasurements)
        if (const Geometry::GeometryObject* tooth = Geometry::ItemsOf(*scene).GetGeometryObjectOfType(type))
            names << QString::fromStdWString(tooth->GetDisplayName());
    UserDialogs::Current().ShowInformation(this, tr("Aligners"),
        tr("These teeth have no measured brackets; their aligner positions are measured on their own surface:\n%1")
            .arg(names.join(QStringLiteral(", "))));
}

} // namespace Zelk::Components
