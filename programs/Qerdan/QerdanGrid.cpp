#include "programs/Qerdan/QerdanGrid.h"

#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTableWidget>

#include <cmath>

namespace Qerdan {

namespace {

constexpr int kPictureRole = Qt::UserRole + 1;

void Arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    for (const double side : { 2.6, -2.6 })
        p.drawLine(to, to + QPointF(6 * std::cos(a + side), 6 * std::sin(a + side)));
}

// The pictures are drawn once, here, so the program needs no image files.
QPixmap Draw(const QString& key)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0, 0, 128), 2);
    p.setPen(pen);
    if (key == QLatin1String("obj_delete")) {
        p.setPen(QPen(QColor(200, 0, 0), 3));
        p.drawLine(6, 6, 18, 18);
        p.drawLine(18, 6, 6, 18);
    } else if (key == QLatin1String("obj_move")) {
        Arrow(p, { 12, 12 }, { 12, 3 });
        Arrow(p, { 12, 12 }, { 12, 21 });
        Arrow(p, { 12, 12 }, { 3, 12 });
        Arrow(p, { 12, 12 }, { 21, 12 });
    } else if (key == QLatin1String("obj_add")) {
        p.setPen(QPen(QColor(0, 140, 0), 3));
        p.drawLine(12, 5, 12, 19);
        p.drawLine(5, 12, 19, 12);
    } else if (key == QLatin1String("obj_rotate")) {
        p.drawArc(QRectF(5, 5, 14, 14), 90 * 16, 270 * 16);
        Arrow(p, { 8, 5 }, { 12, 5 });
    } else if (key == QLatin1String("obj_hideyes") || key == QLatin1String("obj_hideno")) {
        QPainterPath eye;
        eye.moveTo(3, 12);
        eye.quadTo(12, 3, 21, 12);
        eye.quadTo(12, 21, 3, 12);
        p.drawPath(eye);
        p.setBrush(QColor(0, 0, 128));
        p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
        if (key == QLatin1String("obj_hideno")) {
            p.setPen(QPen(QColor(200, 0, 0), 2));
            p.drawLine(4, 20, 20, 4);
        }
    } else if (key == QLatin1String("add_vector")) {
        p.setPen(QPen(QColor(200, 0, 0), 2));
        Arrow(p, { 4, 20 }, { 20, 4 });
    } else if (key == QLatin1String("add_moment") || key == QLatin1String("obj_add_momento")) {
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawArc(QRectF(4, 6, 16, 16), 0, 180 * 16);
        Arrow(p, { 20, 13 }, { 20, 16 });
    } else if (key == QLatin1String("lt")) {
        p.drawLine(16, 4, 8, 12);
        p.drawLine(8, 12, 16, 20);
    }
    return pixmap;
}

} // namespace

void QerdanGrid::Reset(QTableWidget* grid, const std::vector<int>& columnTwips)
{
    grid->hide();
    grid->setRowCount(0);
    grid->setColumnCount(static_cast<int>(columnTwips.size()));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setIconSize(QSize(24, 24));
    // The sizes are the grid's own, not the style's least ones.
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->verticalHeader()->setMinimumSectionSize(0);
    for (int c = 0; c < grid->columnCount(); ++c) {
        const int width = std::max(0, columnTwips[static_cast<size_t>(c)]) / kTwipsPerPixel;
        grid->setColumnHidden(c, width == 0);
        grid->setColumnWidth(c, width);
    }
}

int QerdanGrid::AddRow(QTableWidget* grid)
{
    const int row = grid->rowCount();
    grid->setRowCount(row + 1);
    grid->setRowHeight(row, kRowHeight / kTwipsPerPixel);
    return row;
}

void QerdanGrid::SetText(QTableWidget* grid, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->setItem(row, column, item);
}

void QerdanGrid::SetPicture(QTableWidget* grid, int row, int column, const QString& key)
{
    auto* item = new QTableWidgetItem(Picture(key), QString());
    item->setData(kPictureRole, key);
    grid->setItem(row, column, item);
}

QString QerdanGrid::PictureKey(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->data(kPictureRole).toString() : QString();
}

bool QerdanGrid::Finish(QTableWidget* grid)
{
    const bool rows = grid->rowCount() > 0;
    grid->setVisible(rows);
    return rows;
}

void QerdanGrid::HideAllSelection(QTableWidget* grid)
{
    const QBrush background = grid->palette().brush(QPalette::Base);
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (QTableWidgetItem* item = grid->item(r, c))
                item->setBackground(background);
    grid->clearSelection();
}

QIcon QerdanGrid::Picture(const QString& key)
{
    static QHash<QString, QIcon> pictures;
    auto found = pictures.find(key);
    if (found == pictures.end())
        found = pictures.insert(key, QIcon(Draw(key)));
    return *found;
}

} // namespace Qerdan
