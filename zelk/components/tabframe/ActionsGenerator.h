#pragma once

#include <QString>

#include <string>
#include <unordered_map>

class QAction;
class QObject;

namespace Zelk::ApplicationSettings {

// Builds the named commands of one window: each action a child of the parent, connected to a slot of
// the parent and filed under its English name. The generator owns its table only: the actions stay
// with the parent after the generator is gone. Not polymorphic: every holder destroys a generator
// through its own type.
class ActionsGenerator {
public:
    explicit ActionsGenerator(QObject* parent) : m_parent(parent) { }
    ActionsGenerator(const ActionsGenerator&) = delete;
    ActionsGenerator& operator=(const ActionsGenerator&) = delete;

    // The action filed under the name (compared byte for byte), or null; never inserts.
    QAction* GetAction(std::string name) const;
    std::size_t GetActionCount() const { return m_actions.size(); }

protected:
    // Each makes one action with the parent as parent and files it, replacing an entry of the same
    // name (whose action stays with the parent). Icons are skin names such as "toolbar/open.png";
    // slots are signatures as SLOT() writes them, of slots without arguments. A slot the parent does
    // not have leaves the action unconnected.
    QAction* AddAction(const std::string& name, const QString& text);
    QAction* AddIconAction(const std::string& name, const QString& text, const std::wstring& icon);
    QAction* AddCheckableIconAction(const std::string& name, const QString& text, bool state, const std::wstring& icon);
    QAction* AddConnectedAction(const std::string& name, const QString& text, const char* slot);
    QAction* AddConnectedIconAction(const std::string& name, const QString& text, const std::wstring& icon,
        const char* slot);
    QAction* AddConnectedCheckableIconAction(const std::string& name, const QString& text, const std::wstring& icon,
        bool state, const char* slot);
    QAction* AddConnectedCheckableAction(const std::string& name, const QString& text, bool state, const char* slot);

    QObject* GetParent() const { return m_parent; }

private:
    QAction* File(const std::string& name, QAction* action);
    void Connect(QAction* action, const char* slot) const;

    QObject* m_parent;
    std::unordered_map<std::string, QAction*> m_actions;
};

} // namespace Zelk::ApplicationSettings
