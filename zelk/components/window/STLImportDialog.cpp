/*
 * Builds the modal form for the import options and turns its three controls into an ImportOptions
 * and back. The controls themselves are the only store of the choices, so GetOptions reads
 * whatever they show at that moment. SetOptions followed by GetOptions passes through the limits
 * of the scale box.
 */
#include "zelk/components/window/STLImportDialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

STLImportDialog::STLImportDialog(QWidget* parent)
    : QDialog(parent)
    , m_center(new QCheckBox(tr("Center 3D geometry"), this))
    , m_invert(new QCheckBox(tr("Invert 3D geometry"), this))
    , m_scale(new QDoubleSpinBox(this))
    , m_ok(new QPushButton(tr("OK"), this))
{
    setWindowTitle(tr("STL Import options"));
    setWindowModality(Qt::WindowModal);
    auto* title = new QLabel(tr("Select file import options"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_center->setChecked(true);
    m_invert->setChecked(false);
    // The box itself enforces the limits: typed values and values set by code both end up between
    // 0.1 and 1000 with one decimal.
    m_scale->setRange(0.1, 1000.0);
    m_scale->setDecimals(1);
    m_scale->setValue(1.0);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &STLImportDialog::OkPushButtonClickedSlot);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* scaleRow = new QFormLayout;
    scaleRow->addRow(tr("Scale:"), m_scale);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_center);
    layout->addWidget(m_invert);
    layout->addLayout(scaleRow);
    layout->addLayout(buttons);
    // Its own width unless the language's words need more, so that no line is cut.
    setFixedSize(std::max(300, layout->totalMinimumSize().width()), 150);
}

// Fields not assigned here keep the defaults of ImportOptions. The scale is narrowed from the
// box's double to float.
Geometry::Importers::ImportOptions STLImportDialog::GetOptions() const
{
    Geometry::Importers::ImportOptions options;
    options.center = GetCenterGeometry();
    options.flipWinding = GetInvertGeometry();
    options.scale = static_cast<float>(GetScale());
    return options;
}

// A scale outside the box's range is pulled to the nearest limit, so GetOptions may return another
// one: 0.04 comes back as 0.1, and 2500 as 1000.
void STLImportDialog::SetOptions(const Geometry::Importers::ImportOptions& options)
{
    m_center->setChecked(options.center);
    m_invert->setChecked(options.flipWinding);
    m_scale->setValue(static_cast<double>(options.scale));
}

bool STLImportDialog::GetCenterGeometry() const { return m_center->isChecked(); }

bool STLImportDialog::GetInvertGeometry() const { return m_invert->isChecked(); }

double STLImportDialog::GetScale() const { return m_scale->value(); }

void STLImportDialog::OkPushButtonClickedSlot() { accept(); }

} // namespace Zelk::Components
