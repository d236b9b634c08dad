/*
 * Lets the user pick two different custom planes of a scene and asks the scene to add a
 * measurement between them. AddMeasurement runs the whole exchange: it fills a local dialog from
 * the scene's planes, executes it, and passes the two chosen rows on as plane indices. Those rows
 * are valid only while the combo boxes keep the order of the scene's plane list.
 */
#include "zelk/components/tabs/measurements/PlaneToPlaneMeasurementWidget.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/measurements/CustomPlane.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace Zelk::Components {

PlaneToPlaneMeasurementWidget::PlaneToPlaneMeasurementWidget(QWidget* parent)
    : QDialog(parent)
    , m_first(new QComboBox(this))
    , m_second(new QComboBox(this))
    , m_ok(nullptr)
{
    setWindowTitle(tr("Plane to plane measurement"));
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("First plane"), m_first);
    layout->addRow(tr("Second plane"), m_second);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setEnabled(false);
    // Connected after m_ok is set, because UpdateOk dereferences it.
    connect(m_first, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PlaneToPlaneMeasurementWidget::UpdateOk);
    connect(m_second, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PlaneToPlaneMeasurementWidget::UpdateOk);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PlaneToPlaneMeasurementWidget::Fill(const std::vector<std::shared_ptr<Measurements::CustomPlane>>& planes)
{
    m_first->clear();
    m_second->clear();
    for (const auto& plane : planes) {
        // A null plane still gets a row with an empty name, so row i stays plane i.
        const QString name = plane ? QString::fromStdWString(plane->name) : QString();
        m_first->addItem(name);
        m_second->addItem(name);
    }
    m_first->setCurrentIndex(m_first->count() > 0 ? 0 : -1);
    // With three planes the boxes start on rows 0 and 1 and OK is enabled. With one plane, -1
    // clears the row that Qt selects on the first insert, so OK stays disabled.
    m_second->setCurrentIndex(m_second->count() > 1 ? 1 : -1);
    // The index signals fire only on a change, so an empty refill may not trigger them.
    UpdateOk();
}

void PlaneToPlaneMeasurementWidget::UpdateOk()
{
    // A measurement needs two planes, and two different ones.
    const int first = GetFirstIndex();
    const int second = GetSecondIndex();
    m_ok->setEnabled(first >= 0 && second >= 0 && first != second);
}

int PlaneToPlaneMeasurementWidget::GetFirstIndex() const { return m_first->currentIndex(); }

int PlaneToPlaneMeasurementWidget::GetSecondIndex() const { return m_second->currentIndex(); }

bool PlaneToPlaneMeasurementWidget::AddMeasurement(QWidget* parent, Geometry::Geometry& scene)
{
    PlaneToPlaneMeasurementWidget dialog(parent);
    dialog.Fill(Geometry::MeasuringOf(scene).GetCustomPlanes());
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return false;
    // The scene refuses fewer than two planes or a choice out of range.
    const int first = dialog.GetFirstIndex();
    const int second = dialog.GetSecondIndex();
    // Checked before the casts, since -1 would become a huge unsigned index.
    if (first < 0 || second < 0 || first == second)
        return false;
    return Geometry::GeometryMeasurements::AddPlaneToPlaneMeasurement(
        scene, static_cast<unsigned>(first), static_cast<unsigned>(second));
}

} // namespace Zelk::Components
