#pragma once

#include <QMutex>
#include <QTranslator>

#include <set>
#include <utility>

namespace ZelkTest {

// Every text the code under test asks the translators for and no translator installed before it
// answered, so that "scripts/translations.py check" counts what the program asks for at run time as
// well as what lupdate finds in the sources (a text built at run time, a name read from a file).
// Installed first, it is asked last and answers nothing.
class LookupRecorder : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;
    bool isEmpty() const override { return false; }
    // Lines "context<TAB>source" with \n, \t and \\ escaped; nothing is written when nothing was asked.
    bool Write(const QString& path) const;

private:
    mutable QMutex m_mutex;
    mutable std::set<std::pair<QByteArray, QByteArray>> m_asked;
};

// The folder the test programs write their lookups to, one file per run of a program and filter.
QString TranslationLookupsDir();

} // namespace ZelkTest
