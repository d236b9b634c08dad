/*
 * Sets up the list with its delegate and works out where an item's icon is drawn.
 * GetItemDecorationRect hands the list's view options and the item's index to the delegate, which
 * asks the style for the rectangle, and then moves that onto the item's row.
 */
#include "zelk/components/controls/ListWidget.h"

#include <QApplication>
#include <QStyle>

namespace Zelk::Components {

QRect ListItemDelegate::GetDecorationRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A copy, filled with the item's icon and text, which the style needs to lay out the
    // decoration.
    QStyleOptionViewItem filled = option;
    initStyleOption(&filled, index);
    const QStyle* style = filled.widget ? filled.widget->style() : QApplication::style();
    return style->subElementRect(QStyle::SE_ItemViewItemDecoration, &filled, filled.widget);
}

ListWidget::ListWidget(QWidget* parent)
    : QListWidget(parent)
    , m_delegate(new ListItemDelegate(this))
{
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListWidget::SelectionChanged);
}

void ListWidget::SelectionChanged()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.size() > 1)
        setCurrentItem(selected.last());
}

QRect GetItemDecorationRect(QListWidget* list, QListWidgetItem* item)
{
    auto* own = qobject_cast<ListWidget*>(list);
    if (!own || !item)
        return QRect();
    QRect r = own->GetDelegate()->GetDecorationRect(own->GetViewOptions(), own->GetIndexOf(item));
    const QRect v = own->visualItemRect(item);
    // The style's y is dropped: a row at y 40, 30 high, puts a 16 high icon at 40 + 7 = 47.
    r.moveTo(r.x() + v.x(), v.y() + (v.height() - r.height()) / 2);
    return r;
}

} // namespace Zelk::Components
