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
// per mille of its length) above a one-view 3D view that looks at the section there. It stays on
// top of the program's windows, 500 x 500, and only reports its slider and its mouse and close
// events: the tab does the work.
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
    // Declared for the tab's use; the window itself never sends it.
    void CutTeeth();
    void OnEnter();
    void OnLeave();
    void OnReleased();

private slots:
    void ValueChangedSlot(int value) { emit OnChange(value); }
    void OnReleasedSlot() { emit OnReleased(); }

protected:
    // Nearly opaque under the pointer, and it stays so when the pointer leaves; closing tells the tab.
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QSlider* m_slider;
    OneViewWidget* m_view;
    std::function<Studies::Study*()> m_studySource;
};

} // namespace Zelk::Components
