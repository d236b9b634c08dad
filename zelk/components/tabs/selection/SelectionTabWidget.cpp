/*
 * Lays out the brush controls and turns each click into one call on the face selection of the
 * study's current model. Every access goes through WithSelection, which looks the selection up
 * afresh and skips the operation when there is none. UpdateComponents carries state the other way,
 * from brush to controls, with m_updating raised so that the size it shows is not sent back as an
 * edit.
 */
#include "zelk/components/tabs/selection/SelectionTabWidget.h"

#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/Selection.h"
#include "zelk/studies/Study.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace Zelk::Components {

SelectionTabWidget::SelectionTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 20)
{
    setObjectName(tr("Selection"));
    setMinimumSize(150, 100);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());
    m_start = new QPushButton(tr("Start"), this);
    m_stop = new QPushButton(tr("Stop"), this);
    m_stop->setEnabled(false);
    m_brushSize = new QDoubleSpinBox(this);
    m_clear = new QPushButton(tr("Clear"), this);
    m_invert = new QPushButton(tr("Invert"), this);
    layout->addWidget(m_start, 0, 0);
    layout->addWidget(m_stop, 0, 1);
    layout->addWidget(new QLabel(tr("Brush size:"), this), 1, 0);
    layout->addWidget(m_brushSize, 1, 1);
    layout->addWidget(m_clear, 2, 0, 1, 2);
    layout->addWidget(m_invert, 3, 0, 1, 2);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), 4, 0);
    connect(m_start, &QPushButton::clicked, this, &SelectionTabWidget::StartClicked);
    connect(m_stop, &QPushButton::clicked, this, &SelectionTabWidget::StopClicked);
    connect(m_clear, &QPushButton::clicked, this, &SelectionTabWidget::ClearClicked);
    connect(m_invert, &QPushButton::clicked, this, &SelectionTabWidget::InvertClicked);
    connect(m_brushSize, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
        [this](double value) { BrushSizeChanged(static_cast<float>(value)); });
}

void SelectionTabWidget::WithSelection(const std::function<void(Geometry::Selection&)>& operation) const
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (Geometry::Selection* selection = scene ? Geometry::ItemsOf(*scene).GetFaceSelection() : nullptr)
        operation(*selection);
}

void SelectionTabWidget::UpdateComponents(Studies::Study* study)
{
    // The base class is named because the plain virtual SetStudy leads back here and would recurse
    // without end. It runs first since WithSelection reads the study it stores.
    TabVisibility::SetStudy(study);
    bool active = false;
    // The box follows the brush without recording a size step: a step here would clear the redo list.
    m_updating = true;
    // setValue emits valueChanged before it returns, so the flag must cover this whole call. The
    // box also rounds to its decimals: with two of them a brush of 1.234 shows 1.23, and the flag
    // keeps 1.23 from being written into the brush.
    WithSelection([&](Geometry::Selection& selection) {
        m_brushSize->setValue(selection.GetBrushSize());
        active = selection.IsActive();
    });
    m_updating = false;
    const bool hasStudy = study != nullptr;
    // A study without a model leaves active false, so Start is open then, but its click finds no
    // selection and does nothing.
    m_start->setEnabled(hasStudy && !active);
    // The list type is spelled out because the controls have different pointer types, from which
    // none could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*> { m_brushSize, m_stop, m_clear, m_invert })
        control->setEnabled(hasStudy && active);
}

void SelectionTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    // Only a running brush is stopped: a stop records a step, and hiding an idle tab must not
    // cost the user the redo list.
    if (!visible)
        WithSelection([](Geometry::Selection& selection) {
            if (selection.IsActive())
                selection.Stop();
        });
}

void SelectionTabWidget::BrushSizeChanged(float value)
{
    if (!m_updating)
        WithSelection([value](Geometry::Selection& selection) { selection.SetBrushSize(value); });
}

void SelectionTabWidget::StartClicked()
{
    // The click changes the brush only; the buttons follow at the next UpdateComponents.
    WithSelection([](Geometry::Selection& selection) { selection.Start(); });
}

void SelectionTabWidget::StopClicked()
{
    WithSelection([](Geometry::Selection& selection) { selection.Stop(); });
}

void SelectionTabWidget::InvertClicked()
{
    WithSelection([](Geometry::Selection& selection) { selection.Invert(); });
}

void SelectionTabWidget::ClearClicked()
{
    WithSelection([](Geometry::Selection& selection) { selection.Clear(nullptr); });
}

} // namespace Zelk::Components
