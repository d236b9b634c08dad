#include "zelk/utils/MenuMnemonics.h"

#include <QAction>
#include <QMenu>

namespace Zelk::Utils {

namespace {

constexpr char kKeepPlain[] = "zelkMenuMnemonicsKeepPlain";

bool Free(QChar letter, const QString& taken) { return letter.isLetterOrNumber() && !taken.contains(letter.toLower()); }

} // namespace

void MenuMnemonics::Install(QMenu* menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { Assign(menu); });
}

void MenuMnemonics::KeepPlain(QAction* action) { action->setProperty(kKeepPlain, true); }

void MenuMnemonics::Assign(QMenu* menu)
{
    // The letters the entries have first, so that a new one takes none of them.
    QString taken;
    const QList<QAction*> actions = menu->actions();
    for (const QAction* action : actions) {
        const QChar letter = Letter(action->text());
        if (!letter.isNull())
            taken += letter;
    }
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible() || action->text().isEmpty() || action->property(kKeepPlain).toBool())
            continue;
        const QString marked = Marked(action->text(), taken);
        if (marked != action->text())
            action->setText(marked);
    }
}

QChar MenuMnemonics::Letter(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

QString MenuMnemonics::Marked(const QString& text, QString& taken)
{
    const QChar own = Letter(text);
    if (!own.isNull()) {
        if (!taken.contains(own))
            taken += own;
        return text;
    }
    // A word's first letter reads best.
    int chosen = -1;
    for (int i = 0; i < text.size() && chosen < 0; ++i)
        if ((i == 0 || !text[i - 1].isLetterOrNumber()) && Free(text[i], taken))
            chosen = i;
    for (int i = 0; i < text.size() && chosen < 0; ++i)
        if (Free(text[i], taken))
            chosen = i;
    if (chosen < 0)
        return text;
    taken += text[chosen].toLower();
    QString marked;
    marked.reserve(text.size() + 2);
    for (int i = 0; i < text.size(); ++i) {
        if (i == chosen)
            marked += QLatin1Char('&');
        marked += text[i];
    }
    return marked;
}

QString MenuMnemonics::WithoutMarks(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                plain += text[++i];
            continue;
        }
        plain += text[i];
    }
    return plain;
}

} // namespace Zelk::Utils
