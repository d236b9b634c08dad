/*
 * Makes named actions with a text and, as asked, a skin icon, a check state and a connection to
 * the parent, and files them in one table for GetAction. The fuller methods build on the plainer
 * ones: each path runs through AddAction or AddIconAction, where the action is created and filed,
 * and the connection and check state are added afterwards.
 */
#include "zelk/components/tabframe/ActionsGenerator.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/IconWithDisabledState.h"

#include <QAction>
#include <QMetaObject>

namespace Zelk::ApplicationSettings {

namespace {

QIcon SkinIcon(const std::wstring& name)
{
    return Components::CreateIconWithDisabledState(
        ApplicationSettings::Instance().GetLayoutResourcePath(QString::fromStdWString(name)));
}

} // namespace

QAction* ActionsGenerator::GetAction(std::string name) const
{
    const auto found = m_actions.find(name);
    return found == m_actions.end() ? nullptr : found->second;
}

QAction* ActionsGenerator::File(const std::string& name, QAction* action)
{
    // Assignment lets a later action win under a name already in use; emplace would keep the
    // earlier one.
    m_actions[name] = action;
    return action;
}

// SLOT(open()) arrives as "1open()": the look-up needs "open()" without the digit, while connect
// needs the whole string.
void ActionsGenerator::Connect(QAction* action, const char* slot) const
{
    // A tab in its least form lacks some of its commands' slots: those actions stay unconnected
    // without a warning each time the tab is made. SLOT() puts a code digit before the signature.
    if (!m_parent || !slot || !*slot
        || m_parent->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot + 1).constData()) < 0)
        return;
    // The signal is taken without its checked argument, so the slot of a checkable action must
    // read the new state from the action itself.
    QObject::connect(action, SIGNAL(triggered()), m_parent, slot);
}

QAction* ActionsGenerator::AddAction(const std::string& name, const QString& text)
{
    return File(name, new QAction(text, m_parent));
}

QAction* ActionsGenerator::AddIconAction(const std::string& name, const QString& text, const std::wstring& icon)
{
    return File(name, new QAction(SkinIcon(icon), text, m_parent));
}

QAction* ActionsGenerator::AddCheckableIconAction(
    const std::string& name, const QString& text, bool state, const std::wstring& icon)
{
    QAction* action = AddIconAction(name, text, icon);
    action->setCheckable(true);
    action->setChecked(state);
    return action;
}

QAction* ActionsGenerator::AddConnectedAction(const std::string& name, const QString& text, const char* slot)
{
    QAction* action = AddAction(name, text);
    Connect(action, slot);
    return action;
}

QAction* ActionsGenerator::AddConnectedIconAction(
    const std::string& name, const QString& text, const std::wstring& icon, const char* slot)
{
    QAction* action = AddIconAction(name, text, icon);
    Connect(action, slot);
    return action;
}

QAction* ActionsGenerator::AddConnectedCheckableIconAction(
    const std::string& name, const QString& text, const std::wstring& icon, bool state, const char* slot)
{
    QAction* action = AddConnectedIconAction(name, text, icon, slot);
    action->setCheckable(true);
    // The slot is already connected here, but setChecked emits toggled and not triggered, so
    // setting the first state does not run the command.
    action->setChecked(state);
    return action;
}

QAction* ActionsGenerator::AddConnectedCheckableAction(
    const std::string& name, const QString& text, bool state, const char* slot)
{
    QAction* action = AddConnectedAction(name, text, slot);
    action->setCheckable(true);
    action->setChecked(state);
    return action;
}

} // namespace Zelk::ApplicationSettings
