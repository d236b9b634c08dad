#pragma once

#include <QImage>
#include <QWidget>

#include <string>

namespace Zelk::Components {

// One tooth's picture in a tooth chart. A press chooses the tooth (FocusIn) and still reaches the
// parent; the owner marks the chosen tooth, which is then framed in red.
class ToothEdit : public QWidget {
    Q_OBJECT
public:
    // The picture is loaded from the path (a resource path such as ":/resources/tooths/11.png").
    ToothEdit(std::wstring picturePath, int toothIndex, QWidget* parent);
    // The picture as given, for charts that draw their own.
    ToothEdit(const QImage& picture, int toothIndex, QWidget* parent);

    int GetToothIndex() const { return m_toothIndex; }
    // Stores the flag only; the owner repaints.
    void SetSelected(bool selected) { m_selected = selected; }
    bool IsSelected() const { return m_selected; }
    const QImage& GetPicture() const { return m_picture; }
    void SetPicture(const QImage& picture);

signals:
    void FocusIn(ToothEdit* edit);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    int m_toothIndex;
    bool m_selected = false;
};

} // namespace Zelk::Components
