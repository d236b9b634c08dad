#pragma once

#include <QProgressDialog>

namespace Zelk::Components {

// A progress dialog the user can neither cancel nor close; its owner hides or deletes it.
class ProgressDialog : public QProgressDialog {
public:
    ProgressDialog(QWidget* parent, Qt::WindowFlags flags);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace Zelk::Components
