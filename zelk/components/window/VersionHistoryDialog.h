#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace Zelk::Components {

// The program's release notes, newest version first, built from translatable texts on each opening.
class VersionHistoryDialog : public QDialog {
    Q_OBJECT
public:
    explicit VersionHistoryDialog(QWidget* parent);

    void FillHistoryText();
    QTextEdit* GetTextEdit() const { return m_text; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    void OkPushButtonClickedSlot();

private:
    QTextEdit* m_text;
    QPushButton* m_ok;
};

} // namespace Zelk::Components
