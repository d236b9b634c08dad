#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace Zelk::Interview {
struct Interview;
}

namespace Zelk::Components {

// Writes a new interview template: a name and an ordered list of questions with proposed answers.
// The list is rebuilt after every change, so row n is always question n.
class InterviewWizard : public QDialog {
    Q_OBJECT
public:
    InterviewWizard(const QString& title, QWidget* parent);
    ~InterviewWizard() override;

    // Owned by the editor.
    Interview::Interview* GetInterview() const { return m_interview.get(); }
    void RefreshQuestionList();

    // Runs the editor through the dialog runner until its template is written to folder or the
    // user gives up; a taken name is only replaced when the user says so. True once written.
    bool ExecAndWrite(const QString& folder);

    QLineEdit* GetNameEdit() const { return m_name; }
    QTextEdit* GetQuestionEdit() const { return m_question; }
    QTextEdit* GetAnswerEdit() const { return m_answer; }
    QListWidget* GetQuestionList() const { return m_list; }
    QPushButton* GetAddButton() const { return m_add; }
    QPushButton* GetSaveButton() const { return m_save; }
    QPushButton* GetRemoveButton() const { return m_remove; }
    QPushButton* GetUpButton() const { return m_up; }
    QPushButton* GetDownButton() const { return m_down; }
    QPushButton* GetCreateButton() const { return m_create; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void SelectQuestionOnClick(int index);
    void AddQuestionClickedSlot();
    void SaveQuestionClickedSlot();
    void RemoveQuestionClickedSlot();
    void MoveQuestionUpClickedSlot();
    void MoveQuestionDownClickedSlot();
    void CreateClickedSlot();

protected:
    // Tracking is on but the editor has no hover behaviour.
    void mouseMoveEvent(QMouseEvent*) override { }
    void enterEvent(QEvent*) override { }

private:
    void SetAddingState();
    void SetEditingState();
    void ClearEditors();
    void Move(int from, int to);

    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLabel* m_questionLabel;
    QLabel* m_answerLabel;
    QTextEdit* m_question;
    QTextEdit* m_answer;
    QListWidget* m_list;
    QPushButton* m_add;
    QPushButton* m_save;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_create;
    QPushButton* m_cancel;
    std::unique_ptr<Interview::Interview> m_interview;
};

} // namespace Zelk::Components
