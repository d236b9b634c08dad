/*
 * Paints a tooth's image and, while selected, a red frame over it; a press is announced through
 * FocusIn and then left to the parent.
 */
#include "zelk/components/controls/ToothEdit.h"

#include <QMouseEvent>
#include <QPainter>

namespace Zelk::Components {

ToothEdit::ToothEdit(std::wstring picturePath, int toothIndex, QWidget* parent)
    : ToothEdit(QImage(QString::fromStdWString(picturePath)), toothIndex, parent)
{
}

ToothEdit::ToothEdit(const QImage& picture, int toothIndex, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_toothIndex(toothIndex)
{
}

void ToothEdit::SetPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void ToothEdit::mousePressEvent(QMouseEvent* event)
{
    emit FocusIn(this);
    event->ignore();
}

void ToothEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    if (m_selected) {
        painter.setPen(QPen(Qt::red, 1));
        // With a 1-pixel pen drawRect covers one pixel more than the size given, so 34 x 14 frames
        // a 35 x 15 box.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

} // namespace Zelk::Components
