/*
 * A modal form collects the three limits for mesh optimization. The caller fills it through the
 * setters, runs it, and reads the getters after acceptance.
 */
#include "zelk/components/tabs/objects/OptimizeDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

#include <limits>

namespace Zelk::Components {

OptimizeDialog::OptimizeDialog(QWidget* parent)
    : QDialog(parent)
    , m_faceThreshold(new QSpinBox(this))
    , m_minAngle(new QDoubleSpinBox(this))
    , m_minEdge(new QDoubleSpinBox(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Optimization"));
    setWindowModality(Qt::ApplicationModal);
    // A spin box stops at 99 by default, which would clamp a threshold such as 20000. The two
    // double boxes keep their default of two decimals and a top of 99.99, enough for 0.15 and 7.0.
    m_faceThreshold->setRange(0, std::numeric_limits<int>::max());
    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addRow(tr("Face treshold:"), m_faceThreshold);
    layout->addRow(tr("Min angle:"), m_minAngle);
    layout->addRow(tr("Min triangle edge:"), m_minEdge);
    layout->addRow(m_buttons);
    // These connections set the dialog's result, which the caller tests for Accepted.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void OptimizeDialog::SetFaceThreshold(int faces, int step)
{
    m_faceThreshold->setValue(faces);
    m_faceThreshold->setSingleStep(step);
}

void OptimizeDialog::SetMinAngle(double degrees) { m_minAngle->setValue(degrees); }

void OptimizeDialog::SetMinTriangleEdge(double millimetres) { m_minEdge->setValue(millimetres); }

int OptimizeDialog::GetFaceThreshold() const { return m_faceThreshold->value(); }

// Narrowed to float, the type callers get for both angle and edge.
float OptimizeDialog::GetMinAngle() const { return static_cast<float>(m_minAngle->value()); }

float OptimizeDialog::GetMinTriangleEdge() const { return static_cast<float>(m_minEdge->value()); }

} // namespace Zelk::Components
