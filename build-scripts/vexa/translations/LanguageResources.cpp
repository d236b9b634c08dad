#include "translations/LanguageResources.h"

#include <QtGlobal>

// Qt reads this entry after every change of translators and lays the windows out right to left when
// it reads "RTL"; each language file answers it.
[[maybe_unused]] static const char* const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Outside any namespace: the resource's registration function is declared where this is expanded.
static void RegisterLanguage() { Q_INIT_RESOURCE(language); }

namespace Vexa {

void RegisterLanguageResources()
{
    static const bool registered = (RegisterLanguage(), true);
    (void)registered;
}

} // namespace Vexa
