#pragma once

#include "zelk/contours/CutTeethPreviewWindow.h"

#include <QWidget>

#include <functional>

class QSlider;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class OneViewWidget;

// The floating "Cut teeth" window of the teeth-segmentation tab: a slider over the arch (0 to 999,
// per mille of its length) above a one-view 3D view that looks at the section there.
class CutTeethFloatingWindow : public QWidget, public Contours::CutTeethPreviewWindow {
    Q_OBJECT
public:
    explicit CutTeethFloatingWindow(QWidget* parent = nullptr);

    int GetSliderValue() const override;
    void SetSliderValue(int value) override;
    void SetPreviewCamera(const Math::Point& translation, const Math::Point& angles, float zoom,
        History::HistorySet* set) override;
    void RefreshPreview() override;
    void UpdatePreviewOf(const Contours::ContourScene* scene) override;
    // Where the window finds the study it shows, asked anew at each update (the tab's study).
    void SetStudySource(std::function<Studies::Study*()> source) { m_studySource = std::move(source); }

    QSlider* GetSlider() const { return m_slider; }
    OneViewWidget* GetView() const { return m_view; }

signals:
    void OnClose();
    void OnChange(int value);
    void OnEnter();
    void OnLeave();
    void OnReleased();

protected:
    // Nearly opaque under the pointer, half transparent beside it; closing tells the tab.
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QSlider* m_slider;
    OneViewWidget* m_view;
    std::function<Studies::Study*()> m_studySource;
};

} // namespace Zelk::Components
