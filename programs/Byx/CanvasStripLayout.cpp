#include "programs/Byx/CanvasStripLayout.h"

#include <QSpacerItem>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace Byx {

CanvasStripLayout::CanvasStripLayout(QWidget* parent)
    : QLayout(parent)
{
}

CanvasStripLayout::~CanvasStripLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CanvasStripLayout::addSpacing(int width) { addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum)); }

void CanvasStripLayout::addItem(QLayoutItem* item) { m_items.append(item); }

int CanvasStripLayout::count() const { return m_items.size(); }

QLayoutItem* CanvasStripLayout::itemAt(int index) const { return m_items.value(index); }

QLayoutItem* CanvasStripLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations CanvasStripLayout::expandingDirections() const { return {}; }

bool CanvasStripLayout::hasHeightForWidth() const { return true; }

int CanvasStripLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize CanvasStripLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize CanvasStripLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty()) {
            width += item->sizeHint().width() + (width > 0 ? spacing() : 0);
            height = std::max(height, item->sizeHint().height());
        }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void CanvasStripLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int CanvasStripLayout::Arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(0, spacing());
    struct Placed {
        QLayoutItem* item;
        int x;
        QSize size;
    };
    std::vector<Placed> line;
    int y = area.y();
    int x = area.x();
    const auto endLine = [&] {
        int height = 0;
        for (const Placed& placed : line)
            height = std::max(height, placed.size.height());
        if (place)
            for (const Placed& placed : line)
                placed.item->setGeometry(
                    QRect(QPoint(placed.x, y + (height - placed.size.height()) / 2), placed.size));
        if (!line.empty())
            y += height + gap;
        line.clear();
        x = area.x();
    };
    for (QLayoutItem* item : m_items) {
        const bool space = item->spacerItem() != nullptr;
        if (!space && item->isEmpty())
            continue;
        const QSize size = space ? QSize(item->sizeHint().width(), 0) : item->sizeHint().expandedTo(item->minimumSize());
        if (line.empty() && space)
            continue;
        if (!line.empty() && x + size.width() > area.right() + 1) {
            endLine();
            if (space)
                continue;
        }
        line.push_back({item, x, size});
        x += size.width() + gap;
    }
    endLine();
    const int height = y > area.y() ? y - gap - area.y() : 0;
    return height + contentsMargins().top() + contentsMargins().bottom();
}

} // namespace Byx
