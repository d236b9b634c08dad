#pragma once

#include <QDialog>

class QRadioButton;

namespace Zelk::Components {

// How a scan-body library file meets the library already here: overwrite it, or append and
// overwrite or skip the scan bodies it already has (the default).
class ImportScanBodiesDialog : public QDialog {
public:
    explicit ImportScanBodiesDialog(QWidget* parent);

    // The library's import mode for the checked option.
    int GetImportMode() const;

private:
    QRadioButton* m_overwrite;
    QRadioButton* m_appendOverwrite;
    QRadioButton* m_appendSkip;
};

} // namespace Zelk::Components
