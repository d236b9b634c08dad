#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace Byx {

// " - Modifica testo -": one text edited modally; "Ok" keeps the edit, "Annulla" the text given.
class TextEditPopup : public QDialog {
    Q_OBJECT
public:
    explicit TextEditPopup(const QString& text, QWidget* parent = nullptr);
    QString EditedText() const;

    // Runs the pop-up through the program's dialogs.
    static QString DisplayText(const QString& text, QWidget* parent = nullptr);

private:
    QPlainTextEdit* m_text = nullptr;
};

} // namespace Byx
