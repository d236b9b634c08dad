#pragma once

#include <QImage>
#include <QWidget>

namespace Zelk::Components {

// Draws one picture at its own size from the top left corner; the scroll area around it shows the
// rest. An empty picture draws nothing.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QWidget* parent = nullptr);
    void SetImage(const QImage& image);
    const QImage& GetImage() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

} // namespace Zelk::Components
