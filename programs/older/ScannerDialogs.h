#pragma once

#include "programs/older/SaneScanner.h"

#include <QDialog>

#include <vector>

class QListWidget;

namespace Older {

// The choice among the scanners the library lists; the remembered one is preselected.
class ScannerSourceDialog : public QDialog {
    Q_OBJECT
public:
    ScannerSourceDialog(const std::vector<ScanDevice>& devices, const QString& remembered, QWidget* parent = nullptr);
    // The chosen device's name; empty when none is selected.
    QString Chosen() const;
    QListWidget* List() const { return m_list; }

private:
    std::vector<ScanDevice> m_devices;
    QListWidget* m_list = nullptr;
};

// The settings a device offers before it scans (resolution, mode, area): a list for the options
// with choices, a number field for those with a range. Each field is named after its option.
class ScannerOptionsDialog : public QDialog {
    Q_OBJECT
public:
    ScannerOptionsDialog(const std::vector<ScanOption>& options, QWidget* parent = nullptr);
    // The fields' values, in the order of the options.
    std::vector<ScanSetting> Settings() const;

private:
    std::vector<ScanOption> m_options;
    std::vector<QWidget*> m_fields;
};

} // namespace Older
