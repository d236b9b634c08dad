#pragma once

#include "zelk/interview/Interview.h"

#include <QDialog>

#include <memory>
#include <vector>

class QDateEdit;
class QLabel;
class QPushButton;
class QTextEdit;

namespace Zelk::Components {

// One interview question by question: taken from a template, revised, or viewed. A confirmed edit of
// a current interview marks it superseded and builds its new version; the opener appends that one.
class DynamicInterviewWidget : public QDialog {
    Q_OBJECT
public:
    // interview is the caller's and must outlive the dialog.
    DynamicInterviewWidget(Interview::Interview* interview, QWidget* parent, bool readOnly);
    ~DynamicInterviewWidget() override;

    // Null unless OK was pressed on a current, editable interview.
    const Interview::Interview* GetNewVersion() const { return m_newVersion.get(); }

    // Per question: the left (or only) editor, the right one (null for a single editor), the label.
    const std::vector<QTextEdit*>& GetFirstEditors() const { return m_first; }
    const std::vector<QTextEdit*>& GetSecondEditors() const { return m_second; }
    const std::vector<QLabel*>& GetLabels() const { return m_labels; }
    QDateEdit* GetDateEdit() const { return m_date; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void OkButtonClickedSlot();

private:
    Interview::Interview* m_interview;
    bool m_readOnly;
    std::unique_ptr<Interview::Interview> m_newVersion;
    std::vector<QTextEdit*> m_first;
    std::vector<QTextEdit*> m_second;
    std::vector<QLabel*> m_labels;
    QDateEdit* m_date = nullptr;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace Zelk::Components
