#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;

namespace ByxOld {

// A drawing of one arch with its 14 teeth as click areas: a click selects a tooth (marker and label),
// a click on the selected one deselects it.
class ToothPicker : public QWidget {
    Q_OBJECT
public:
    // upper: 1.7 ... 2.7; lower: 4.7 ... 3.7.
    ToothPicker(bool upper, QWidget* parent = nullptr);

    int Selected() const { return m_selected; }
    void ClearSelection();
    // The click area of tooth i (0..13) in the picker's pixels.
    QRect Area(int i) const;
    QString Tag(int i) const;
    QLabel* Label() const { return m_label; }
    // What a click on tooth i does.
    void ClickTooth(int i);
    // Tooth i (picker index) selected or deselected.
    std::function<void(int index, bool selected)> selectTooth;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Redraw();

    bool m_upper;
    int m_selected = -1;
    QImage m_picture;
    QImage m_marker;
    QLabel* m_label;
};

} // namespace ByxOld
