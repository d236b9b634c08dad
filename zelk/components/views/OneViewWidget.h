#pragma once

#include "zelk/components/views/BaseViewWidget.h"

namespace Zelk::Components {

// One 3D view filling the layout; the layout the main window shows first.
class OneViewWidget : public BaseViewWidget {
public:
    explicit OneViewWidget(QWidget* parent = nullptr);

    // Gives the view another view's whole camera (a double-clicked view of another layout).
    void CopyCameraFrom(GLWidget* source, History::HistorySet* set);
    GLWidget* GetView() const;

    bool AllowsPictureDrag() const override { return true; }
    bool CanShowPlanes() const override { return false; }
    bool CanShowOutline() const override;

protected:
    void BuildViews() override;
};

} // namespace Zelk::Components
