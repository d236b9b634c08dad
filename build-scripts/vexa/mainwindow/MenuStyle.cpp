/*
 * Answers 0 to the style hint for Alt-key menu navigation and leaves other hints to the proxied
 * style.
 */
#include "mainwindow/MenuStyle.h"

namespace Vexa {

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
    QStyleHintReturn* returnData) const
{
    if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace Vexa
