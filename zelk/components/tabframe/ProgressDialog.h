#pragma once

#include "zelk/components/tabframe/KeyFocusRepair.h"

#include <QProgressDialog>

namespace Zelk::Components {

// A progress dialog the user can neither cancel nor close; its owner hides or deletes it. A short
// job shows and hides it within moments: once hidden, the keys go back to the window it came from.
class ProgressDialog : public QProgressDialog {
    Q_OBJECT

public:
    ProgressDialog(QWidget* parent, Qt::WindowFlags flags);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    KeyFocusRepair m_keyFocus;
};

} // namespace Zelk::Components
