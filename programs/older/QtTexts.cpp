#include "programs/older/QtTexts.h"

#include "programs/older/LanguageTable.h"

#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace Older {

void QtTexts::Install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<QtTexts*>())
        return;
    auto* texts = new QtTexts(app);
    const QString name = QStringLiteral("qtbase_it");
    if (!texts->m_italian.load(name, QCoreApplication::applicationDirPath() + QStringLiteral("/language"))
        && !texts->m_italian.load(name, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        Zelk::Utils::Log("%s: Qt's Italian texts (%s.qm) not found; its dialogs stay in English",
            qPrintable(QCoreApplication::applicationName()), qPrintable(name));
    QCoreApplication::installTranslator(texts);
}

QString QtTexts::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    if (LanguageTable::Current() != Language::Italian)
        return QString();
    return m_italian.translate(context, sourceText, disambiguation, n);
}

} // namespace Older
