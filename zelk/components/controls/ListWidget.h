#pragma once

#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace Zelk::Components {

class ListItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ListItemDelegate(QObject* parent)
        : QStyledItemDelegate(parent)
    {
    }
    // Where the style puts the item's icon, in the option's frame.
    QRect GetDecorationRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// The lists of the tabs: single row selection, its own item delegate, and a double click emitted
// (with its event) instead of handled.
class ListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit ListWidget(QWidget* parent);
    QSize sizeHint() const override { return QSize(150, 0); }
    ListItemDelegate* GetDelegate() const { return m_delegate; }
    // The item options of the view, for the icon rectangle.
    QStyleOptionViewItem GetViewOptions() const { return viewOptions(); }
    QModelIndex GetIndexOf(QListWidgetItem* item) const { return indexFromItem(item); }

signals:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

public slots:
    // With more than one item selected, the last becomes the current one.
    void SelectionChanged();

private:
    ListItemDelegate* m_delegate;
};

// The rectangle of the item's icon in viewport coordinates, centred vertically on the item's row.
// The list must be a ListWidget; an empty rectangle otherwise.
QRect GetItemDecorationRect(QListWidget* list, QListWidgetItem* item);

} // namespace Zelk::Components
