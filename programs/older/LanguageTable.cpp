#include "programs/older/LanguageTable.h"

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
    g_code = code;
    g_language = FromCode(code);
}

QString LanguageTable::Code() { return g_code; }

Language LanguageTable::Current() { return g_language; }

QString LanguageTable::Pick(const char* italian, const char* english)
{
    return QString::fromUtf8(g_language == Language::Italian ? italian : english);
}

} // namespace Older
