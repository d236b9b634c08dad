/*
 * Answers Qt's translation lookups for dialog buttons from a small built-in table. Install hangs
 * one translator on the application object, and Qt then calls translate for the texts it looks up.
 * Only the platform theme's context and the Italian language get an answer; other lookups fall
 * through.
 */
#include "programs/older/StandardButtonTexts.h"

#include "programs/older/LanguageTable.h"

#include <QCoreApplication>

#include <cstring>

namespace Older {

namespace {

// Keys are matched byte for byte, "&" included, so "Save" and "&Save" need their own rows.
const std::pair<const char*, const char*> kItalian[] = {
    {"OK", "OK"}, {"&OK", "&OK"}, {"Save", "Salva"}, {"&Save", "&Salva"}, {"Save All", "Salva tutto"},
    {"Open", "Apri"}, {"&Yes", "&Sì"}, {"Yes to &All", "Sì a &tutti"}, {"&No", "&No"}, {"N&o to All", "N&o a tutti"},
    {"Abort", "Interrompi"}, {"Retry", "Riprova"}, {"Ignore", "Ignora"}, {"Close", "Chiudi"}, {"Cancel", "Annulla"},
    {"Discard", "Scarta"}, {"Don't Save", "Non salvare"}, {"Close without Saving", "Chiudi senza salvare"},
    {"Help", "Aiuto"}, {"Apply", "Applica"}, {"Reset", "Reimposta"}, {"Restore Defaults", "Ripristina predefiniti"},
};

} // namespace

void StandardButtonTexts::Install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<StandardButtonTexts*>())
        return;
    QCoreApplication::installTranslator(new StandardButtonTexts(app));
}

QString StandardButtonTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    // The standard buttons take their texts from the platform theme's context.
    if (!context || !sourceText || std::strcmp(context, "QPlatformTheme") != 0
        || LanguageTable::Current() != Language::Italian)
        return QString();
    for (const auto& text : kItalian)
        if (std::strcmp(text.first, sourceText) == 0)
            return QString::fromUtf8(text.second);
    // A null string tells Qt to ask the next translator and finally show the source text.
    return QString();
}

} // namespace Older
