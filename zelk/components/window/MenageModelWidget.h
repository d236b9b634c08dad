#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class YesNoDialog;

// Renames, reorders and removes the models of a study. The first model is the one the case was
// made from: it can be renamed but never moves or goes, and no model moves in front of it.
class MenageModelWidget : public QDialog {
    Q_OBJECT
public:
    MenageModelWidget(Studies::Study* study, QWidget* parent);
    ~MenageModelWidget() override;

    void SetStudy(Studies::Study* study);
    void RefreshModelList();

    QListWidget* GetModelList() const { return m_list; }
    QLineEdit* GetNameEdit() const { return m_name; }
    QPushButton* GetRenameButton() const { return m_rename; }
    QPushButton* GetRemoveButton() const { return m_remove; }
    QPushButton* GetUpButton() const { return m_up; }
    QPushButton* GetDownButton() const { return m_down; }
    // The open removal question; null when none was made or after a removal.
    YesNoDialog* GetRemovalQuestion() const { return m_question; }

public slots:
    void SaveClickedSlot();
    void MoveUpClickedSlot();
    void MoveDownClickedSlot();
    void SelectOnClick(int nItem);
    void RemoveClickedSlot();
    void RemoveClickedSlotStep2();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DisableRowButtons();
    void SwapModels(int a, int b);
    void RemoveModel(int index);

    Studies::Study* m_study = nullptr;
    QLineEdit* m_name;
    QPushButton* m_rename;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
    QListWidget* m_list;
    // No parent: deleted here.
    YesNoDialog* m_question = nullptr;
};

} // namespace Zelk::Components
