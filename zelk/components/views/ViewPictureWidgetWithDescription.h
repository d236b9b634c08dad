#pragma once

#include <QDialog>

class QTextEdit;

namespace Zelk::Components {

class ScaledViewPictureWidget;

// "View picture": one picture scaled to the window with its description below; a click on the
// picture hides the window.
class ViewPictureWidgetWithDescription : public QDialog {
    Q_OBJECT
public:
    explicit ViewPictureWidgetWithDescription(QWidget* parent);

    void SetImage(const QImage& picture);
    void SetDescription(const QString& text);

    ScaledViewPictureWidget* GetPictureWidget() const { return m_picture; }
    QTextEdit* GetDescriptionBox() const { return m_description; }

public slots:
    void ClickedSlot();

private:
    QTextEdit* m_description;
    ScaledViewPictureWidget* m_picture;
};

} // namespace Zelk::Components
