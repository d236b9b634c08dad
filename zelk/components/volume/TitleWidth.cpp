#include "zelk/components/volume/TitleWidth.h"

#include <QFontMetrics>
#include <QLayout>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace Zelk::Components {

int GetTitleFittingWidth(const QWidget* window)
{
    if (!window)
        return 0;
    QFont font = window->font();
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(window->windowTitle());
    // The icon, three buttons and the padding at both ends, each about as wide as the bar is high.
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return text + 5 * bar;
}

void WidenToFitTitle(QWidget* window)
{
    if (!window)
        return;
    // An input dialog builds its layout when it is first measured.
    window->sizeHint();
    if (QLayout* layout = window->layout())
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    window->setMinimumWidth(std::max(window->minimumWidth(), GetTitleFittingWidth(window)));
}

} // namespace Zelk::Components
