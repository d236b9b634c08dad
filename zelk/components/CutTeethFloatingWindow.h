#pragma once

#include "zelk/contours/CutTeethPreviewWindow.h"

#include <QWidget>

class QSlider;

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

    QSlider* GetSlider() const { return m_slider; }
    OneViewWidget* GetView() const { return m_view; }

signals:
    void OnChange(int value);
    void OnReleased();

private:
    QSlider* m_slider;
    OneViewWidget* m_view;
};

} // namespace Zelk::Components
