#include "translations/LanguageResources.h"

#include <QtGlobal>

// Qt reads this entry after every change of translators and lays the windows out right to left when
// it reads "RTL"; each language file answers it.
[[maybe_unused]] static const char* const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Qt's standard buttons, for the languages whose Qt translation has none (Slovak, Vietnamese).
// Where Qt has its own, its translator, installed after the program's, answers first.
[[maybe_unused]] static const char* const kStandardButtons[] = { QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"), QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"), QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All"), QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All"), QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"), QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"), QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"), QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"), QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults") };

// Outside any namespace: the resource's registration function is declared where this is expanded.
static void RegisterLanguage() { Q_INIT_RESOURCE(language); }

namespace Vexa {

void RegisterLanguageResources()
{
    static const bool registered = (RegisterLanguage(), true);
    (void)registered;
}

} // namespace Vexa
