#pragma once

#include "zelk/components/views/BaseViewWidget.h"

class QSplitter;

namespace Zelk::Components {

// One model from six fixed directions: right, front and left above; the upper jaw from above,
// the back and the lower jaw from below beneath. A cutting polygon is drawn in one view only.
class SixViewWidget : public BaseViewWidget {
    Q_OBJECT
public:
    // Index of each view, also the order of GetViews() and of the by-index operations.
    enum ViewIndex { RightView = 0, FrontView = 1, LeftView = 2, TopView = 3, BackView = 4, BottomView = 5 };

    explicit SixViewWidget(QWidget* parent = nullptr);

    // Null before the views are made.
    GLWidget* GetView(ViewIndex index) const;
    // Repaints the six views.
    void UpdateAllViews();

    void SetStudy(Studies::Study* study) override;
    bool CanShowPlanes() const override { return false; }
    void OnGeometryChanged() override;
    void OnVolumeChanged() override;
    void OnViewsChanged() override {}
    void RepaintViews() override;
    void RetranslateUi() override;
    int GetWidth() const override;
    int GetHeight() const override;

protected:
    void BuildViews() override;
    void resizeEvent(QResizeEvent* event) override;
    // The views packed edge to edge, without the splitter handles, so a picture scales each
    // view by the same factors.
    QRect GetViewRect(const GLWidget* view) const override;

private slots:
    void ViewDoubleClickSlot(Zelk::Components::GLWidget* view);

private:
    int ViewWidth(ViewIndex index) const;
    int ViewHeight(ViewIndex index) const;

    QSplitter* m_outer = nullptr; // first column | m_inner
    QSplitter* m_inner = nullptr; // second column | third column
    QSplitter* m_columns[3] = { nullptr, nullptr, nullptr };
};

} // namespace Zelk::Components
