#pragma once

#include "zelk/components/views/BaseViewWidget.h"

class QSplitter;

namespace Zelk::Components {

// A large front view beside the upper and the lower jaw seen from the occlusal plane.
class OcclusionViewWidget : public BaseViewWidget {
public:
    explicit OcclusionViewWidget(QWidget* parent = nullptr);

    void SetStudy(Studies::Study* study) override;
    bool IsVolumeShownIn(const GLWidget* /*view*/) const override { return false; }
    bool CanShowVolume() const override { return false; }
    bool CanShowPlanes() const override { return false; }
    void OnVolumeChanged() override;

protected:
    void BuildViews() override;

private:
    QSplitter* m_outer = nullptr;
    QSplitter* m_column = nullptr;
};

} // namespace Zelk::Components
