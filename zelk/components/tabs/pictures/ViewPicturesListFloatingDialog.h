#pragma once

#include <QDialog>
#include <QPixmap>

#include <vector>

class QLabel;
class QPushButton;

namespace Zelk::Images {
class InternalImage;
}

namespace Zelk::Components {

class MyScrollArea;

// Steps through study pictures with "<" and ">", the arrow keys and the wheel for zoom. Escape and
// Enter do not close it; only the window's close button does. The pictures are not owned.
class ViewPicturesListFloatingDialog : public QDialog {
    Q_OBJECT
public:
    // The index is clamped into the list. The arrow keys step through the dialog's own shortcuts, so
    // none is left behind on the caller once the dialog is gone; shortcutOwner is not used.
    ViewPicturesListFloatingDialog(
        const std::vector<Images::InternalImage*>& pictures, int currentIndex, QWidget* shortcutOwner = nullptr);

    // Runs the dialog on the pictures; an empty list opens nothing.
    static void Run(const std::vector<Images::InternalImage*>& pictures, int currentIndex, QWidget* shortcutOwner);

    int GetCurrentIndex() const { return m_currentIndex; }
    float GetZoom() const { return m_zoom; }
    QLabel* GetPictureLabel() const { return m_label; }
    MyScrollArea* GetScrollArea() const { return m_scrollArea; }

public slots:
    void NextPictureActionTriggered();
    void PreviousPictureActionTriggered();
    void UpdateCurrentPicture(bool reposition = true);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The wheel over the picture zooms: a wheel the scroll area ignores does not reach the dialog
    // from its viewport, so the dialog takes it there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MyScrollArea* m_scrollArea = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QLabel* m_label = nullptr;
    QPixmap m_pixmap;
    std::vector<Images::InternalImage*> m_pictures;
    int m_currentIndex = 0;
    float m_zoom = 1.0f;
};

} // namespace Zelk::Components
