/*
 * Builds the view's context menus and carries out their choices. The general menu's choices go to
 * CustomViewPaneCommands, which works on the pane given by m_viewIndex. OpenDistanceMenu picks a
 * tooth distance at a position, keeps its tooth in m_contextTooth and shows a second menu; the
 * minimum distance and stripping dialogs then read and write the value of that tooth. Both menus
 * list actions held by the widget, so RetranslateUi runs before they are filled.
 */
#include "zelk/components/views/GLWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/CustomViewPaneCommands.h"
#include "zelk/geometry/ToothStripping.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

// The submenus are children of the returned menu and are deleted with it. The actions are only
// listed here, since QMenu does not take ownership of an existing action added to it.
QMenu* GLWidget::CreateViewContextMenu()
{
    RetranslateUi();
    auto* menu = new QMenu(this);
    // The direction actions are kept as Top, Bottom, Left, Right, Front, Back; the menu lists
    // Back, Front, Top, Bottom, Left, Right.
    auto* model = new QMenu(tr("Set model"), menu);
    for (int index : { 5, 4, 0, 1, 2, 3 })
        model->addAction(m_directionActions[index]);
    // Connected on the submenu, so entries outside it do not arrive in SetModelActionTriggered.
    connect(model, &QMenu::triggered, this, &GLWidget::SetModelActionTriggered);
    menu->addMenu(model);
    menu->addAction(m_contextActions[0]);
    auto* note = new QMenu(tr("Set note"), menu);
    for (int index : { 1, 2, 3 })
        note->addAction(m_contextActions[index]);
    menu->addMenu(note);
    return menu;
}

void GLWidget::SetModelActionTriggered(QAction* action)
{
    if (!m_study || !action)
        return;
    CustomViewPaneCommands::SetModel(m_study, m_viewIndex, action->data().toInt());
}

void GLWidget::SetNewestNoteActionTriggered() { CustomViewPaneCommands::SetNewestNote(m_study, m_viewIndex); }

void GLWidget::SetOldestNoteActionTriggered() { CustomViewPaneCommands::SetOldestNote(m_study, m_viewIndex); }

void GLWidget::SetPictureActionTriggered()
{
    if (!m_study)
        return;
    const int row = CustomViewPaneCommands::PickRow(
        tr("Pick picture"), CustomViewPaneCommands::GetPictureRows(m_study), m_study->GetCurrentGeometry());
    CustomViewPaneCommands::ApplyPictureRow(m_study, m_viewIndex, row);
}

void GLWidget::SetNoteActionTriggered()
{
    if (!m_study)
        return;
    QStringList texts;
    // The picked row number is the only link back to the note, so every row must be listed in the
    // order of GetNoteRows.
    for (const CustomViewPaneCommands::NoteRow& row : CustomViewPaneCommands::GetNoteRows(m_study))
        texts << row.text;
    const int row = CustomViewPaneCommands::PickRow(tr("Pick note"), texts);
    CustomViewPaneCommands::ApplyNoteRow(m_study, m_viewIndex, row);
}

bool GLWidget::OpenDistanceMenu(const QPoint& position)
{
    Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!scene || !Geometry::AreToothDistancesShown(*scene) || (m_owner && !m_owner->AreObjectsShownIn(this)))
        return false;
    float nx = 0.0f, ny = 0.0f;
    ToNormalized(position.x(), position.y(), nx, ny);
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    const Geometry::ToothDistanceHit hit = Geometry::PickToothDistance(*scene, nx, ny, view);
    if (hit.kind == 0)
        return false;
    // Must be set before exec, which does not return until the menu closes; the dialogs read the
    // tooth from here.
    m_contextTooth = hit.toothType;
    RetranslateUi();
    if (!m_distanceMenu)
        m_distanceMenu = std::make_unique<QMenu>();
    m_distanceMenu->clear();
    if (hit.kind == 1) {
        m_distanceMenu->addAction(m_contextActions[4]);
    } else {
        m_distanceMenu->addAction(m_contextActions[5]);
        m_distanceMenu->addAction(m_contextActions[6]);
    }
    m_distanceMenu->exec(mapToGlobal(position));
    return true;
}

void GLWidget::SetMinimumToothDistanceTriggered()
{
    Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    bool accepted = false;
    // On cancel getDouble returns the starting value, so only accepted tells a confirmed value
    // from an abandoned one.
    const double value = QInputDialog::getDouble(this, tr("Set minimum tooth distance"), tr("Distance:"),
        Geometry::GetToothDistanceValue(*scene, m_contextTooth, 1, 0), 0.0, 9999.0, 2, &accepted);
    if (accepted)
        Geometry::SetToothDistanceValue(*scene, m_contextTooth, 1, 0, static_cast<float>(value));
}

void GLWidget::SetToothMesialStrippingTriggered() { SetToothStrippingTriggered(false); }

void GLWidget::SetToothDistalStrippingTriggered() { SetToothStrippingTriggered(true); }

void GLWidget::SetToothStrippingTriggered(bool distal)
{
    Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // The side depends on the tooth as well as on distal, and the same side serves for reading and
    // writing the value.
    const int side = Geometry::GetStrippingSide(m_contextTooth, distal);
    QDialog dialog;
    dialog.setWindowTitle(distal ? tr("Set tooth distal stripping (-)") : tr("Set tooth mesial stripping (-)"));
    dialog.setMinimumSize(300, 100);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("Stripping:"), &dialog));
    auto* value = new QDoubleSpinBox(&dialog);
    value->setRange(-2.0, 2.0);
    value->setSingleStep(0.1);
    value->setDecimals(2);
    // The box rounds to two decimals and limits to its range: a stored 0.256 is shown, and
    // accepted, as 0.26.
    value->setValue(Geometry::GetToothDistanceValue(*scene, m_contextTooth, 2, side));
    layout->addWidget(value);
    auto* accept = new QPushButton(tr("Accept"), &dialog);
    connect(accept, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(accept);
    // Closing the window any other way leaves the stored value alone. The dialog lives on the
    // stack until the method ends, so its spin box can still be read after exec.
    if (dialog.exec() != QDialog::Accepted)
        return;
    Utils::Log("Strinpping value: %.2f", value->value());
    Geometry::SetToothDistanceValue(*scene, m_contextTooth, 2, side, static_cast<float>(value->value()));
}

} // namespace Zelk::Components
