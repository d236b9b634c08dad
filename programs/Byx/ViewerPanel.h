#pragma once

#include "programs/plexa/IPlexaX.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace Plexa {
class IPlexaXControl;
}

namespace Byx {

// The 3D viewer control that stands beside the lists of the records and cases tabs, made from the
// viewer library beside the program; where the library is absent the panel stays empty.
class ViewerPanel : public QWidget {
    Q_OBJECT
public:
    explicit ViewerPanel(const QString& programFolder, QWidget* parent = nullptr);
    ~ViewerPanel() override;

    bool HasControl() const { return m_control != nullptr; }
    // The control's interface; null without the library.
    Plexa::IPlexaX* Control() const;
    void Disable();
    // The control's late-bound call by dispatch id; false without a control or for a wrong call.
    bool Invoke(int dispatchId, const std::vector<Plexa::PlexaArgument>& arguments, int* result = nullptr);
    void ShowToolbar();

private:
    Plexa::IPlexaXControl* m_control = nullptr;
};

} // namespace Byx
