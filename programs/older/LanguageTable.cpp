/*
 * Keeps the process's language code together with the language derived from it, and picks one of
 * two texts by that language. SetCode changes both at once, so Pick and Current need not parse the
 * code again. StartCode and DesktopCode only work out a code; it takes effect once it is passed to
 * SetCode.
 */
#include "programs/older/LanguageTable.h"

#include <QLocale>

namespace Older {

namespace {

QString g_code = QStringLiteral("EN");
Language g_language = Language::English;

} // namespace

Language LanguageTable::FromCode(const QString& code)
{
    return code.trimmed().compare(QLatin1String("IT"), Qt::CaseInsensitive) == 0 ? Language::Italian
                                                                                  : Language::English;
}

void LanguageTable::SetCode(const QString& code)
{
    // The code is kept as given: " it " selects Italian, yet Code returns it with its blanks.
    g_code = code;
    g_language = FromCode(code);
}

QString LanguageTable::Code() { return g_code; }

QString LanguageTable::DesktopCode()
{
    // The list is in the user's order of preference: with de-DE, it-IT, en-US the first entry is
    // passed over and the result is IT.
    for (const QString& language : QLocale::system().uiLanguages()) {
        const QString code = language.left(2).toLower();
        if (code == QLatin1String("it"))
            return QStringLiteral("IT");
        if (code == QLatin1String("en"))
            return QStringLiteral("EN");
    }
    return QStringLiteral("EN");
}

QString LanguageTable::StartCode(const QString& stored)
{
    return stored.trimmed().isEmpty() ? DesktopCode() : stored;
}

Language LanguageTable::Current() { return g_language; }

QString LanguageTable::Pick(const char* italian, const char* english)
{
    return QString::fromUtf8(g_language == Language::Italian ? italian : english);
}

} // namespace Older
