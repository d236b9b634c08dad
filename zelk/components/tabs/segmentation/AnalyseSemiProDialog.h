#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace Zelk::Components {

// Asks how to segment the teeth of an analysed model: automatically (1), by hand (2) or not now (0,
// also when the dialog is closed). The buttons offered follow the scene's model state.
class AnalyseSemiProDialog : public QDialog {
    Q_OBJECT
public:
    AnalyseSemiProDialog(int modelState, QWidget* parent);

    void SetModelStateText(int modelState);
    int GetSelectedMode() const { return m_selectedMode; }
    QLabel* GetInfoLabel() const { return m_infoLabel; }

public slots:
    void AutomaticModePushButtonClickedSlot();
    void ManualModePushButtonClickedSlot();
    void CancelPushButtonClickedSlot();

private:
    int m_selectedMode = 0;
    QLabel* m_infoLabel;
    QPushButton* m_automaticButton;
    QPushButton* m_manualButton;
    QPushButton* m_cancelButton;
};

} // namespace Zelk::Components
