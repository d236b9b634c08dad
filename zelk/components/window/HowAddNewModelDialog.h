#pragma once

#include <QDialog>

class QPushButton;

namespace Zelk::Components {

// Asks how a further model joins the case: on its own, or merged with another model. Ends with
// AddOnlyModel or MergeModel; closing the window ends it with neither.
class HowAddNewModelDialog : public QDialog {
    Q_OBJECT
public:
    enum Result { AddOnlyModel = 9998, MergeModel = 9999 };
    explicit HowAddNewModelDialog(QWidget* parent);

    QPushButton* GetAddOnlyButton() const { return m_addOnly; }
    QPushButton* GetMergeButton() const { return m_merge; }

private:
    QPushButton* m_addOnly;
    QPushButton* m_merge;
};

} // namespace Zelk::Components
