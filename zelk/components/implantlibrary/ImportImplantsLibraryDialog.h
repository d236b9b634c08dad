#pragma once

#include <QDialog>

class QRadioButton;

namespace Zelk::Components {

// How an implants library file meets the library already here: overwrite it, or append and
// overwrite or skip the implants it already has (the default).
class ImportImplantsLibraryDialog : public QDialog {
    Q_OBJECT

public:
    explicit ImportImplantsLibraryDialog(QWidget* parent);

    bool IsOverwriteChecked() const;
    bool IsAppendOverwriteChecked() const;
    bool IsAppendSkipChecked() const;
    // The library's import mode for the checked option.
    int GetImportMode() const;

private:
    QRadioButton* m_overwrite;
    QRadioButton* m_appendOverwrite;
    QRadioButton* m_appendSkip;
};

} // namespace Zelk::Components
