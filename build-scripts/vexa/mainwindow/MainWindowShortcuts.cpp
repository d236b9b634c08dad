// The keyboard-shortcut dialog command.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/components/window/ShortcutsDialog.h"
#include "zelk/utils/MenuMnemonics.h"

#include <QAction>
#include <QLabel>

namespace Vexa {

QString MainWindow::GetShortcutOperationText(int index) const
{
    if (index >= 2 && index <= 5)
        return QLabel::tr("Last opened %1").arg(index - 1);
    // The open commands of the menus name the first two entries; the study commands share them.
    if (index == 0 || index == 1) {
        const QAction* action = GetAction(index == 0 ? Action::LoadZELKFile : Action::LoadZELKFileForComparison);
        return action ? Zelk::Utils::MenuMnemonics::WithoutMarks(action->text()) : QString();
    }
    for (int id = 0; id < static_cast<int>(Action::Count); ++id) {
        const QAction* action = m_actions[id];
        if (action && action->property(kShortcutEntryProperty).toInt() == index
            && action->property(kShortcutEntryProperty).isValid())
            return Zelk::Utils::MenuMnemonics::WithoutMarks(action->text());
    }
    return QString();
}

void MainWindow::ShortcutsSettingsActionTriggered()
{
    Zelk::Components::ShortcutsDialog dialog(this, [this](int index) { return GetShortcutOperationText(index); });
    // Ok stored the edits in the settings: they take effect at once. Cancel stored nothing.
    if (UserDialogs::Current().ExecDialog(&dialog))
        ApplyShortcuts();
}

} // namespace Vexa
