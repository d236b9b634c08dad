#pragma once

#include <QString>

#include <vector>

class QAction;
class QMenu;

namespace Zelk::Utils {

// The Alt letters of a menu's entries in every language: when the menu opens, each entry whose text
// has none gets one of its own in the menu (the first letter of one of its words, else another of
// its letters, else a digit; in a long menu as many entries as the letters allow), so that a
// translation without marks is reached from the keyboard. An entry whose text is data, a file name
// say, is left as it is (KeepPlain).
class MenuMnemonics {
public:
    // Gives the menu's entries their letters each time it is about to show.
    static void Install(QMenu* menu);
    // The letters now.
    static void Assign(QMenu* menu);
    // The entry's text is left as it is.
    static void KeepPlain(QAction* action);

    // The text with a mnemonic mark before a letter none of taken (upper case, as the keys) has, which joins
    // them; the text itself when it has a mark already (its letter joins them) or no free letter.
    static QString Marked(const QString& text, QString& taken);
    // The letter a text's mark stands before (upper case: "ı" and "i" are one key), or a null character.
    static QChar Letter(const QString& text);
    // The text as the user reads it: a mark goes, a doubled one stands for itself.
    static QString WithoutMarks(const QString& text);

private:
    // The positions of the letters a text could take, best first, none of taken.
    static std::vector<int> Choices(const QString& text, const QString& taken);
    static QString MarkedAt(const QString& text, int position);
};

} // namespace Zelk::Utils
