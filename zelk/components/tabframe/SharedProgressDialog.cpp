/*
 * Builds a progress dialog on the first call and hands the same one out until it is deleted.
 */
#include "zelk/components/tabframe/SharedProgressDialog.h"

#include "zelk/components/tabframe/ProgressDialog.h"

#include <QCoreApplication>
#include <QPointer>

namespace Zelk::Components {

ProgressDialog* GetSharedProgressDialog()
{
    // QPointer turns null by itself when the dialog is deleted, so a later call builds a new one
    // instead of returning a dangling pointer.
    static QPointer<ProgressDialog> dialog;
    if (!dialog) {
        dialog = new ProgressDialog(nullptr, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setCancelButton(nullptr);
        // Measured after the cancel button is gone, so the fixed size keeps no room for it.
        dialog->setFixedHeight(dialog->sizeHint().height());
        dialog->setFixedWidth(dialog->sizeHint().width());
        // Nothing owns it: it must not outlive the widgets' application.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, dialog.data(),
            &QObject::deleteLater);
    }
    return dialog.data();
}

} // namespace Zelk::Components
