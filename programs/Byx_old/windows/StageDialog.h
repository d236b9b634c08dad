#pragma once

#include <QDialog>

class QPushButton;

namespace ByxOld {

// Offers the stages to load: the first always once it was completed, every later one when the
// stage before it was completed.
class StageDialog : public QDialog {
    Q_OBJECT
public:
    // The flags come from the case's state file.
    explicit StageDialog(const QString& stateFile, QWidget* parent = nullptr);

    QPushButton* StageButton(int index) const { return m_buttons[index]; }
    QPushButton* CancelButton() const { return m_cancel; }
    // The chosen stage, 127 for cancel.
    int Chosen() const { return m_chosen; }

    // Shows the dialog through the user dialogs and gives the chosen stage.
    static int Selezione_Caricamento(const QString& stateFile, QWidget* parent);

private:
    QPushButton* m_buttons[7] = {};
    QPushButton* m_cancel = nullptr;
    int m_chosen = 127;
};

} // namespace ByxOld
