#pragma once

#include <QDialog>

class QPushButton;

namespace Zelk::Components {

// Asks for the format of the exported results: exec() gives 1 for text, 2 for PDF, 0 otherwise.
class SavePrintToFileDialog : public QDialog {
    Q_OBJECT
public:
    explicit SavePrintToFileDialog(QWidget* parent);
    QPushButton* GetCsvButton() const { return m_csv; }
    QPushButton* GetPdfButton() const { return m_pdf; }

private:
    QPushButton* m_csv;
    QPushButton* m_pdf;
};

} // namespace Zelk::Components
