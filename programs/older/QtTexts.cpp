/*
 * Translates Qt's own dialogs and the help window into Italian while that language is current.
 * Install loads two translation files into one translator and registers it with the application.
 * From then on Qt calls translate for a lookup, which reads the language afresh and picks the file
 * by context.
 */
#include "programs/older/QtTexts.h"

#include "programs/older/LanguageTable.h"

#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace Older {

namespace {

// The help window is the suite's own; its texts are in the planning program's translation.
constexpr char kHelpWindowContext[] = "Zelk::Utils::HelpWindow";

} // namespace

void QtTexts::Install(const QString& folder)
{
    QCoreApplication* app = QCoreApplication::instance();
    // The application owns the translator as a child, so finding one makes a second call do
    // nothing.
    if (!app || app->findChild<QtTexts*>())
        return;
    auto* texts = new QtTexts(app);
    const QString beside = folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/language") : folder;
    const QString name = QStringLiteral("qtbase_it");
    if (!texts->m_italian.load(name, beside)
        && !texts->m_italian.load(name, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        Zelk::Utils::Log("%s: Qt's Italian texts (%s.qm) not found; its dialogs stay in English",
            qPrintable(QCoreApplication::applicationName()), qPrintable(name));
    if (!texts->m_suite.load(QStringLiteral("surgery_it"), beside))
        Zelk::Utils::Log("%s: the suite's Italian texts (surgery_it.qm) not found in %s; the help window stays in English",
            qPrintable(QCoreApplication::applicationName()), qPrintable(beside));
    QCoreApplication::installTranslator(texts);
}

QString QtTexts::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    // A null text makes Qt go on to other translators and finally to the source text.
    if (LanguageTable::Current() != Language::Italian)
        return QString();
    if (context && qstrcmp(context, kHelpWindowContext) == 0)
        return m_suite.translate(context, sourceText, disambiguation, n);
    return m_italian.translate(context, sourceText, disambiguation, n);
}

} // namespace Older
