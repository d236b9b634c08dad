#pragma once

#include "programs/older/ErrorReport.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QTextEdit;
class QToolButton;

namespace Older {

// The report of one error: what happened, the error text in red and the four ways to go on. A button
// stores its decision and closes the window; the window cannot be closed otherwise.
class ErrorReportWindow : public QDialog {
    Q_OBJECT
public:
    ErrorReportWindow(const ErrorReportTexts& texts, const QString& errorText, const QString& logFilePath,
        std::function<void()> showHelp, QWidget* parent = nullptr);

    // Leave until a button is pressed.
    ErrorDecision Decision() const { return m_decision; }
    QString ErrorText() const { return m_errorText; }

protected:
    void reject() override;

private:
    void ActionClicked(int index);
    void CopyClicked();
    void LogClicked();

    ErrorDecision m_decision = ErrorDecision::Leave;
    QString m_errorText;
    QString m_logFilePath;
    std::function<void()> m_showHelp;
};

} // namespace Older
