#pragma once

#include <QWidget>

namespace Zelk::Components {

// A filled colour swatch. Editable, a press opens the colour dialog and takes the colour chosen;
// editable or not, every press then emits clicked(). Owners call SetColor before showing it.
class ColorPickWidget : public QWidget {
    Q_OBJECT
public:
    ColorPickWidget(QWidget* parent, bool editable);

    // Each component is clamped to 0..255.
    void SetColor(int red, int green, int blue);
    void SetEditable(bool editable) { m_editable = editable; }
    int GetRed() const { return m_red; }
    int GetGreen() const { return m_green; }
    int GetBlue() const { return m_blue; }

    // Tests stand in for the user's choice: the colour chosen, or invalid for a cancelled dialog.
    using ColorChooser = QColor (*)(const QColor& current, QWidget* parent);
    static void SetColorChooser(ColorChooser chooser);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { }
    void mouseMoveEvent(QMouseEvent*) override { }
    void paintEvent(QPaintEvent* event) override;

private:
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_editable;
};

} // namespace Zelk::Components
