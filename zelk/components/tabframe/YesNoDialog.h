#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace Zelk::Components {

// A bold question answered with "Yes" (accepts) or "No" (rejects).
class YesNoDialog : public QDialog {
    Q_OBJECT
public:
    explicit YesNoDialog(QWidget* parent);

    // The dialog takes the text's width plus a margin and a fixed height.
    void SetTexts(const QString& title, const QString& text);
    // 0 for Yes, 1 for No (also before any answer).
    int GetAnswer() const { return m_answer; }
    QLabel* GetQuestionLabel() const { return m_question; }
    QPushButton* GetYesButton() const { return m_yes; }
    QPushButton* GetNoButton() const { return m_no; }

public slots:
    void YesClickedSlot();
    void NoClickedSlot();

private:
    QLabel* m_question;
    QPushButton* m_yes;
    QPushButton* m_no;
    int m_answer = 1;
};

} // namespace Zelk::Components
