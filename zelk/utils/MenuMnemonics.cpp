#include "zelk/utils/MenuMnemonics.h"

#include <QAction>
#include <QMenu>

#include <functional>
#include <map>
#include <set>

namespace Zelk::Utils {

namespace {

constexpr char kKeepPlain[] = "zelkMenuMnemonicsKeepPlain";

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
    std::vector<QAction*> unmarked;
    for (QAction* action : actions) {
        const QChar letter = Letter(action->text());
        if (!letter.isNull())
            taken += letter;
        else if (!action->isSeparator() && action->isVisible() && !action->text().isEmpty()
            && !action->property(kKeepPlain).toBool())
            unmarked.push_back(action);
    }
    // Each entry a letter of its own where the letters allow it: a long menu has few to spare, so an
    // entry gives its first choice up to another that has no other (augmenting paths, in the order of
    // each entry's choices).
    std::vector<std::vector<int>> choices(unmarked.size());
    for (std::size_t e = 0; e < unmarked.size(); ++e)
        choices[e] = Choices(unmarked[e]->text(), taken);
    std::map<QChar, std::size_t> owner; // letter: the entry it went to
    std::vector<int> given(unmarked.size(), -1);
    std::function<bool(std::size_t, std::set<QChar>&)> place = [&](std::size_t e, std::set<QChar>& seen) {
        for (int position : choices[e]) {
            const QChar letter = unmarked[e]->text()[position].toUpper();
            if (!seen.insert(letter).second)
                continue;
            const auto held = owner.find(letter);
            if (held == owner.end() || place(held->second, seen)) {
                owner[letter] = e;
                given[e] = position;
                return true;
            }
        }
        return false;
    };
    for (std::size_t e = 0; e < unmarked.size(); ++e) {
        std::set<QChar> seen;
        place(e, seen);
    }
    for (std::size_t e = 0; e < unmarked.size(); ++e)
        if (given[e] >= 0)
            unmarked[e]->setText(MarkedAt(unmarked[e]->text(), given[e]));
}

std::vector<int> MenuMnemonics::Choices(const QString& text, const QString& taken)
{
    // A word's first letter reads best, then any letter, then a digit; each letter once.
    std::vector<int> positions;
    QString seen = taken;
    const auto add = [&](int i) {
        positions.push_back(i);
        seen += text[i].toUpper();
    };
    for (int i = 0; i < text.size(); ++i)
        if ((i == 0 || !text[i - 1].isLetterOrNumber()) && text[i].isLetter() && !seen.contains(text[i].toUpper()))
            add(i);
    for (int i = 0; i < text.size(); ++i)
        if (text[i].isLetter() && !seen.contains(text[i].toUpper()))
            add(i);
    for (int i = 0; i < text.size(); ++i)
        if (text[i].isDigit() && !seen.contains(text[i]))
            add(i);
    return positions;
}

QString MenuMnemonics::MarkedAt(const QString& text, int position)
{
    return text.left(position) + QLatin1Char('&') + text.mid(position);
}

QChar MenuMnemonics::Letter(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toUpper();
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
    const std::vector<int> choices = Choices(text, taken);
    if (choices.empty())
        return text;
    taken += text[choices.front()].toUpper();
    return MarkedAt(text, choices.front());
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
