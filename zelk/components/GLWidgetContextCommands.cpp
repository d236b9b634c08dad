/*
 * Builds the view's context menu and carries out its commands on the study's custom view pane that
 * has this view's index. A direction action brings its value in its data, while the picture and
 * note commands offer a list and apply the chosen row.
 */
#include "zelk/components/GLWidget.h"

#include "zelk/components/CustomViewPaneCommands.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QMenu>

namespace Zelk::Components {

QMenu* GLWidget::CreateViewContextMenu()
{
    RetranslateUi();
    auto* menu = new QMenu(this);
    // The direction actions are kept as Top, Bottom, Left, Right, Front, Back; the menu lists
    // Back, Front, Top, Bottom, Left, Right.
    auto* model = new QMenu(tr("Set model"), menu);
    for (int index : { 5, 4, 0, 1, 2, 3 })
        model->addAction(m_directionActions[index]);
    // Connected to the submenu, so the note commands never reach this slot.
    connect(model, &QMenu::triggered, this, &GLWidget::SetModelActionTriggered);
    menu->addMenu(model);
    // addAction leaves ownership of the action where it was, so the same actions serve each new
    // menu; the submenus are children of the menu and go with it.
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
    for (const CustomViewPaneCommands::NoteRow& row : CustomViewPaneCommands::GetNoteRows(m_study))
        texts << row.text;
    // The row is a place in the list just offered, so the notes have to keep their order until it
    // is applied.
    const int row = CustomViewPaneCommands::PickRow(tr("Pick note"), texts);
    CustomViewPaneCommands::ApplyNoteRow(m_study, m_viewIndex, row);
}

} // namespace Zelk::Components
