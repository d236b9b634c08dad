#pragma once

#include <QDialog>

class QPushButton;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// Asks whether a new picture or note goes to the first model of the case or to the active one.
// Both buttons accept; closing the window rejects.
class WhereAddResources : public QDialog {
    Q_OBJECT
public:
    // The study is read once, for the active model's letter.
    WhereAddResources(Studies::Study* study, QWidget* parent);

    // 0 the main model, 1 the active model.
    int GetAnswer() const { return m_answer; }
    QPushButton* GetMainModelButton() const { return m_main; }
    QPushButton* GetActiveModelButton() const { return m_active; }

public slots:
    void MainModePushButtonClickedSlot();
    void ActiveModePushButtonClickedSlot();

private:
    QPushButton* m_main;
    QPushButton* m_active;
    int m_answer = 0;
};

} // namespace Zelk::Components
