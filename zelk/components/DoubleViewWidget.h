#pragma once

#include "zelk/components/BaseViewWidget.h"

class QSplitter;

namespace Zelk::Components {

// Two 3D views side by side, showing the first and third panes of the study's custom view.
class DoubleViewWidget : public BaseViewWidget {
public:
    explicit DoubleViewWidget(QWidget* parent = nullptr);

    void SetStudy(Studies::Study* study) override;
    // The view where a cutting polygon was begun keeps its camera until the polygon is cleared.
    bool IsCameraLocked(const GLWidget* view) const override;
    bool CanShowPlanes() const override { return false; }
    virtual GLWidget* GetFirstGLWidget() const;
    virtual GLWidget* GetSecondGLWidget() const;

protected:
    void BuildViews() override;

private:
    QSplitter* m_splitter = nullptr;
};

} // namespace Zelk::Components
