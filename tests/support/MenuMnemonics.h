#pragma once
// The Alt letters of a menu bar and of each of its menus, and the places where one letter opens two
// entries: a user pressing it gets the first one only.
#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QStringList>

namespace ZelkTest {

// "File menu: Alt+W for "&Werkzeuge" and "Be&wegung"", one line a clash; the menus are read as a
// user opens them, after they filled themselves.
inline QStringList MnemonicClashes(const QString& where, const QList<QAction*>& actions)
{
    QStringList clashes;
    QMap<QString, QString> taken;
    for (const QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QString key = QKeySequence::mnemonic(action->text()).toString(QKeySequence::PortableText);
        if (key.isEmpty())
            continue;
        if (taken.contains(key))
            clashes << QStringLiteral("%1: %2 for \"%3\" and \"%4\"").arg(where, key, taken.value(key), action->text());
        else
            taken.insert(key, action->text());
    }
    return clashes;
}

inline QStringList MenuMnemonicClashes(const QString& where, QMenu* menu)
{
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QStringList clashes = MnemonicClashes(where, menu->actions());
    for (QAction* action : menu->actions())
        if (action->menu() && action->isVisible())
            clashes << MenuMnemonicClashes(where + QStringLiteral(" > ") + action->menu()->title(), action->menu());
    return clashes;
}

inline QStringList MenuBarMnemonicClashes(QMenuBar* bar)
{
    QStringList clashes = MnemonicClashes(QStringLiteral("menu bar"), bar->actions());
    for (QAction* action : bar->actions())
        if (action->menu() && action->isVisible())
            clashes << MenuMnemonicClashes(action->menu()->title(), action->menu());
    return clashes;
}

// The entries of a menu and its menus that no Alt letter reaches though one of their letters is
// free, "Edit > Redo" one a line, as a user opens them (in a menu longer than the alphabet some
// entries have none left); the menus whose object names are in skipped (their entries are data,
// models' names say) and entries that are a file's path are left out.
inline QStringList EntriesWithoutLetter(const QString& where, QMenu* menu, const QStringList& skipped)
{
    QStringList found;
    if (skipped.contains(menu->objectName()))
        return found;
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QString taken;
    for (const QAction* action : menu->actions()) {
        const QString key = QKeySequence::mnemonic(action->text()).toString(QKeySequence::PortableText);
        if (action->isVisible() && !key.isEmpty())
            taken += key.back().toUpper();
    }
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator() || action->text().isEmpty())
            continue;
        if (action->menu())
            found << EntriesWithoutLetter(where + QStringLiteral(" > ") + action->menu()->title(), action->menu(), skipped);
        if (!QKeySequence::mnemonic(action->text()).isEmpty() || action->text().startsWith(QLatin1Char('/')))
            continue;
        for (const QChar c : action->text())
            if (c.isLetterOrNumber() && !taken.contains(c.toUpper())) {
                found << where + QStringLiteral(" > ") + action->text() + QStringLiteral(" (") + c + QLatin1Char(')');
                break;
            }
    }
    return found;
}

inline QStringList EntriesWithoutLetter(QMenuBar* bar, const QStringList& skipped)
{
    QStringList found;
    for (QAction* action : bar->actions())
        if (action->menu() && action->isVisible())
            found << EntriesWithoutLetter(action->menu()->title(), action->menu(), skipped);
    return found;
}

} // namespace ZelkTest
