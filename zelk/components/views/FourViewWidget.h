#pragma once

#include "zelk/components/views/BaseViewWidget.h"

class QSplitter;

namespace Zelk::Components {

// Four 3D views in two columns: left and right side views over the front and oblique views.
class FourViewWidget : public BaseViewWidget {
public:
    explicit FourViewWidget(QWidget* parent = nullptr);

    void SetStudy(Studies::Study* study) override;

protected:
    void BuildViews() override;

private:
    QSplitter* m_outer = nullptr;
    QSplitter* m_left = nullptr;
    QSplitter* m_right = nullptr;
};

} // namespace Zelk::Components
