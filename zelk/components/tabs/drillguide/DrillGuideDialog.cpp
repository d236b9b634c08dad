/*
 * Builds the window-modal form that collects the details for a drill guide report and hands the
 * answers back to its caller. FillImplants() loads the rows from a scene, and the getters read the
 * widgets directly, so no separate copy of the answers is kept. The confirmation box drives the
 * print button, which accepts the dialog, while the cancel button rejects it.
 */
#include "zelk/components/tabs/drillguide/DrillGuideDialog.h"

#include "zelk/components/controls/ListWidget.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/geometry/SceneObjects.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Zelk::Components {

DrillGuideDialog::DrillGuideDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(500, 500);
    setMaximumSize(500, 500);
    setWindowTitle(tr("Drill Guide"));

    auto* information = new QGroupBox(tr("Information"), this);
    auto* form = new QFormLayout(information);
    m_name = new QLineEdit(information);
    m_name->setMaxLength(50);
    m_info = new QLineEdit(information);
    m_info->setMaxLength(50);
    m_confirmation = new QCheckBox(tr("I have created panoramic curve"), information);
    form->addRow(tr("Patient name"), m_name);
    form->addRow(tr("Patient info"), m_info);
    form->addRow(new QLabel(information), m_confirmation);

    // Every implant is listed, whatever its jaw.
    auto* implantsBox = new QGroupBox(tr("Maxilla implants"), this);
    auto* implantsLayout = new QGridLayout(implantsBox);
    m_implants = new ListWidget(implantsBox);
    m_implants->setMaximumHeight(5000);
    m_implants->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    implantsLayout->addWidget(m_implants, 0, 0);

    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setFixedWidth(100);
    m_print = new QPushButton(tr("Print"), this);
    m_print->setFixedWidth(100);
    // Enter in the name box prints, although Cancel comes first.
    m_print->setDefault(true);
    // Takes the box's starting state, which is unchecked, so printing is off until the first tick;
    // PanoramicCurveCreatedSlot() applies the same rule afterwards.
    m_print->setEnabled(m_confirmation->isChecked());

    auto* layout = new QGridLayout(this);
    layout->addWidget(information, 0, 0, 1, 2);
    layout->addWidget(implantsBox, 2, 0, 1, 2);
    layout->addWidget(m_cancel, 3, 0, Qt::AlignCenter);
    layout->addWidget(m_print, 3, 1, Qt::AlignCenter);

    connect(m_confirmation, &QCheckBox::stateChanged, this, &DrillGuideDialog::PanoramicCurveCreatedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_print, &QPushButton::clicked, this, &DrillGuideDialog::PrintPushButtonClickSlot);
    m_name->setFocus(Qt::OtherFocusReason);
}

DrillGuideDialog::~DrillGuideDialog() = default;

void DrillGuideDialog::FillImplants(Geometry::Geometry* scene)
{
    // Clearing deletes the old items, so a repeated call starts afresh and earlier ticks are lost.
    m_implants->clear();
    if (!scene)
        return;
    const int count = static_cast<int>(Geometry::ItemsOf(*scene).GetImplants().size());
    for (int i = 0; i < count; ++i) {
        const Geometry::SceneImplant* implant = Geometry::ItemsOf(*scene).GetSceneImplant(i);
        // Constructing the item with the list as its parent appends it and gives the list
        // ownership. An implant that comes back null still gets a row, with empty text, so rows
        // and scene indices stay in step.
        auto* item = new QListWidgetItem(
            implant ? QString::fromStdWString(implant->GetImplantName()) : QString(), m_implants);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // The index identifies the implant, because a name may be empty or occur twice.
        item->setData(Qt::UserRole, i);
    }
}

// Collects the index stored in the item, not the row number. With three implants and the first and
// third ticked the result is 0 and 2; with none ticked it is empty, and whatever the vector held
// before is dropped.
void DrillGuideDialog::GetSelectedImplants(std::vector<unsigned>& out) const
{
    out.clear();
    for (int row = 0; row < m_implants->count(); ++row) {
        const QListWidgetItem* item = m_implants->item(row);
        if (item->checkState() == Qt::Checked)
            out.push_back(item->data(Qt::UserRole).toUInt());
    }
}

QString DrillGuideDialog::GetPatientName() const { return m_name->text(); }

QString DrillGuideDialog::GetPatientInfo() const { return m_info->text(); }

void DrillGuideDialog::PanoramicCurveCreatedSlot(int) { m_print->setEnabled(m_confirmation->isChecked()); }

void DrillGuideDialog::PrintPushButtonClickSlot() { accept(); }

} // namespace Zelk::Components
