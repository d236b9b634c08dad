/*
 * Turns a click in the tooth grid into a wax-up tooth added to the study. The grid sends the tooth
 * number, GetToothPlacement works out a matrix from the panoramic curves, and the study receives
 * both. Without a study the grid is disabled and the slot returns early.
 */
#include "zelk/components/tabs/waxup/WaxUpTabWidget.h"

#include "zelk/components/tabs/waxup/ToothSelectionWidget.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/PanoramicCurves.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"

#include <QVBoxLayout>

// The stand-in crowns are written by the build into a resource of this library; a second
// registration is ignored.
static void RegisterWaxUpMeshes() { Q_INIT_RESOURCE(waxup_meshes); }

namespace Zelk::Components {

WaxUpTabWidget::WaxUpTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 23)
{
    // Makes the crown shapes available as resources before a click can ask for one.
    RegisterWaxUpMeshes();
    setObjectName(QStringLiteral("Wax-up"));
    setMinimumSize(150, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 5, 5);
    m_grid = new ToothSelectionWidget(this, 32, 27);
    layout->addWidget(m_grid, 0, Qt::AlignCenter);
    connect(m_grid, &ToothSelectionWidget::ToothButtonClicked, this, &WaxUpTabWidget::ToothButtonClicked);
    m_grid->setEnabled(false);
}

void WaxUpTabWidget::UpdateComponents(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    m_grid->setEnabled(study != nullptr);
}

Math::Matrix WaxUpTabWidget::GetToothPlacement(Studies::Study& study, const QString& number)
{
    // The first digit decides the jaw; a number starting with anything but 1 to 4 belongs to
    // neither and gets the identity.
    const bool lower = number.startsWith(QLatin1Char('3')) || number.startsWith(QLatin1Char('4'));
    const bool upper = number.startsWith(QLatin1Char('1')) || number.startsWith(QLatin1Char('2'));
    const Layers::PanoramicCurves& curves
        = study.GetLayerContainer().GetViewState().panoramicCurves;
    Math::Matrix placement;
    // Curve 1 is the lower jaw's and curve 0 the upper's; one without control points is not asked
    // for a position.
    if ((upper || lower) && !curves.GetCurve(lower ? 1 : 0).controlPoints.empty()) {
        const Layers::PanoramicCurves::ToothPositionOnCurve tooth = curves.GetToothPosition(number.toInt());
        // A tooth the curve has no place for comes back with a zero direction: its axes would be
        // singular, so it stays where a tooth without a curve goes.
        const Layers::PanoramicCurves::Curve& current = curves.GetCurrentCurve();
        Math::Vector across = current.planeVectorA.Cross(current.planeVectorB);
        across.x = -across.x;
        across.z = -across.z;
        Math::Matrix axes;
        axes.SetAxes(tooth.direction, across);
        // Position and axes are applied together or not at all, so a failed inversion leaves the
        // identity and not a half-placed tooth.
        if (tooth.direction.Length() > 0.0 && axes.Invert()) {
            placement.Translate(tooth.position.x, tooth.position.y, tooth.position.z);
            placement.Multiply(axes);
        }
    }
    // Comes last and outside the curve branch, so a lower tooth is turned over with or without a
    // curve.
    if (lower)
        placement.RotateX(180.0f);
    return placement;
}

void WaxUpTabWidget::ToothButtonClicked(const QString& number)
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    study->AddWaxUpTooth(number.toStdWString(), GetToothPlacement(*study, number), 0.0f, true);
}

} // namespace Zelk::Components
