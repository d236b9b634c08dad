#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QRadioButton;

namespace Zelk::Components {

// How a scan-body library file meets the library already here: overwrite it, or append and
// overwrite or skip the scan bodies it already has (the default).
class ImportScanBodiesDialog : public QDialog {
    Q_OBJECT

public:
    explicit ImportScanBodiesDialog(QWidget* parent);

    // The library's import mode for the checked option.
    int GetImportMode() const;

private:
    QRadioButton* m_overwrite;
    QRadioButton* m_appendOverwrite;
    QRadioButton* m_appendSkip;
};

// Imports the waiting library files in the given mode: a file refused gets one error box with
// errorText and stays, a file taken is deleted, and the totals go into summary (%1 imported, %2
// skipped, %3 overwritten), shown when all are done.
void ImportScanBodyFiles(QWidget* parent, const std::wstring& directory, const std::vector<std::wstring>& files,
    int mode, const QString& errorText, const QString& summary);

} // namespace Zelk::Components
