#include "zelk/components/controls/ColorPickWidget.h"

#include <QColorDialog>
#include <QPainter>

namespace Zelk::Components {

namespace {

QColor ChooseWithDialog(const QColor& current, QWidget* parent)
{
    QColorDialog dialog(current, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : QColor();
}

ColorPickWidget::ColorChooser g_chooser = &ChooseWithDialog;

} // namespace

ColorPickWidget::ColorPickWidget(QWidget* parent, bool editable)
    : QWidget(parent)
    , m_editable(editable)
{
}

void ColorPickWidget::SetColorChooser(ColorChooser chooser) { g_chooser = chooser ? chooser : &ChooseWithDialog; }

void ColorPickWidget::SetColor(int red, int green, int blue)
{
    m_red = qBound(0, red, 255);
    m_green = qBound(0, green, 255);
    m_blue = qBound(0, blue, 255);
    setStyleSheet(QStringLiteral("background-color: rgb( %1, %2, %3 )").arg(m_red).arg(m_green).arg(m_blue));
    update();
}

void ColorPickWidget::mousePressEvent(QMouseEvent*)
{
    if (m_editable) {
        const QColor chosen = g_chooser(QColor(m_red, m_green, m_blue), this);
        if (chosen.isValid())
            SetColor(chosen.red(), chosen.green(), chosen.blue());
    }
    emit clicked();
}

void ColorPickWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour(m_red, m_green, m_blue, 255);
    painter.setPen(colour);
    painter.fillRect(rect(), colour);
}

} // namespace Zelk::Components
