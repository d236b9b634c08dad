/*
 * Builds a pane's context menu and turns the chosen action into a call of CustomViewPaneCommands
 * for that pane. The actions are made once and live with the owner, while the menus around them
 * are built anew at each opening. The study is asked for through a callback when a choice is made,
 * so the menu holds no pointer that a change of study would leave stale.
 */
#include "zelk/components/views/CustomViewPaneMenu.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/CustomViewPaneCommands.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QWidget>

namespace Zelk::Components {

namespace {

// View directions of the view actions, in action order.
constexpr int kDirections[6] = { 5, 4, 2, 3, 0, 1 };

} // namespace

CustomViewPaneMenu::CustomViewPaneMenu(QWidget* owner, int pane, std::function<Studies::Study*()> study)
    : QObject(owner)
    , m_owner(owner)
    , m_pane(pane)
    , m_study(std::move(study))
{
    for (int index = 0; index < Count; ++index)
        m_actions[index] = new QAction(owner);
    // Relies on Top to Back being the first six enum values, in the order of kDirections. Top,
    // index 0, carries direction 5, and Left, index 2, carries 2; SetModelActionTriggered reads
    // the value back.
    for (int index = Top; index <= Back; ++index)
        m_actions[index]->setData(kDirections[index]);
    // These four actions act on their own signal. The six direction actions have no connection
    // here and reach their slot through the submenu made in Exec.
    connect(m_actions[SetPicture], &QAction::triggered, this, &CustomViewPaneMenu::SetPictureActionTriggered);
    connect(m_actions[SetNote], &QAction::triggered, this, &CustomViewPaneMenu::SetNoteActionTriggered);
    connect(m_actions[SetNewestNote], &QAction::triggered, this, &CustomViewPaneMenu::SetNewestNoteActionTriggered);
    connect(m_actions[SetOldestNote], &QAction::triggered, this, &CustomViewPaneMenu::SetOldestNoteActionTriggered);
    RetranslateUi();
}

void CustomViewPaneMenu::RetranslateUi()
{
    // The texts must stay in the order of ActionIndex, because the loop pairs them by index.
    const char* texts[Count] = { QT_TR_NOOP("Top"), QT_TR_NOOP("Bottom"), QT_TR_NOOP("Left"), QT_TR_NOOP("Right"),
        QT_TR_NOOP("Front"), QT_TR_NOOP("Back"), QT_TR_NOOP("Set picture"), QT_TR_NOOP("Set note"),
        QT_TR_NOOP("Set newest note"), QT_TR_NOOP("Set oldest note") };
    for (int index = 0; index < Count; ++index)
        m_actions[index]->setText(tr(texts[index]));
}

bool CustomViewPaneMenu::IsAllowed()
{
    return ApplicationSettings::ApplicationSettings::Instance().GetGeneral().allowModCustomWidget;
}

void CustomViewPaneMenu::Exec(const QPoint& globalPos, QAction* extra)
{
    RetranslateUi();
    // The menu lives on the stack and its submenus are its children, so they go when Exec returns.
    // The actions belong to the owner and stay for the next opening.
    QMenu menu(m_owner);
    auto* models = new QMenu(tr("Set model"), &menu);
    for (const int index : { Back, Front, Top, Bottom, Left, Right })
        models->addAction(m_actions[index]);
    // One connection serves all six directions, since the signal passes the action that was
    // chosen. The submenu is new each time, so connections do not pile up.
    connect(models, &QMenu::triggered, this, &CustomViewPaneMenu::SetModelActionTriggered);
    menu.addMenu(models);
    menu.addAction(m_actions[SetPicture]);
    auto* notes = new QMenu(tr("Set note"), &menu);
    notes->addAction(m_actions[SetNote]);
    notes->addAction(m_actions[SetNewestNote]);
    notes->addAction(m_actions[SetOldestNote]);
    menu.addMenu(notes);
    if (extra) {
        menu.addSeparator();
        menu.addAction(extra);
    }
    menu.exec(globalPos);
}

void CustomViewPaneMenu::SetModelActionTriggered(QAction* action)
{
    Studies::Study* study = m_study();
    if (!study || !action)
        return;
    CustomViewPaneCommands::SetModel(study, m_pane, action->data().toInt());
}

void CustomViewPaneMenu::SetNewestNoteActionTriggered() { CustomViewPaneCommands::SetNewestNote(m_study(), m_pane); }

void CustomViewPaneMenu::SetOldestNoteActionTriggered() { CustomViewPaneCommands::SetOldestNote(m_study(), m_pane); }

void CustomViewPaneMenu::SetPictureActionTriggered()
{
    // Fetched once, so the rows shown and the row applied concern the same study. A cancelled
    // dialog gives -1, which ApplyPictureRow ignores.
    Studies::Study* study = m_study();
    CustomViewPaneCommands::ApplyPictureRow(study, m_pane,
        CustomViewPaneCommands::PickRow(tr("Pick picture"), CustomViewPaneCommands::GetPictureRows(study),
            study ? study->GetCurrentGeometry() : nullptr));
}

void CustomViewPaneMenu::SetNoteActionTriggered()
{
    Studies::Study* study = m_study();
    QStringList texts;
    // The texts keep the order of the note rows, so the position picked in the dialog is valid for
    // ApplyNoteRow.
    for (const CustomViewPaneCommands::NoteRow& row : CustomViewPaneCommands::GetNoteRows(study))
        texts << row.text;
    CustomViewPaneCommands::ApplyNoteRow(study, m_pane, CustomViewPaneCommands::PickRow(tr("Pick note"), texts));
}

} // namespace Zelk::Components
