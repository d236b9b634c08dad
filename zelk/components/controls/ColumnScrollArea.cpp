#include "zelk/components/controls/ColumnScrollArea.h"

#include <QEvent>
#include <QScrollBar>

namespace Zelk::Components {

ColumnScrollArea::ColumnScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize ColumnScrollArea::minimumSizeHint() const
{
    QSize size = QScrollArea::minimumSizeHint();
    if (const QWidget* column = widget())
        size.setWidth(qMax(size.width(),
            column->minimumSizeHint().width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width()));
    return size;
}

bool ColumnScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // A group shown or hidden, or a text changed, changes the width the column needs; the widgets
    // around it (a tool box's own scroll area among them) learn it too.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        for (QWidget* around = this; around && !around->isWindow(); around = around->parentWidget())
            around->updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace Zelk::Components
