#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace ByxOld {

// The case's free-text notes (occnotes.txt) with the class diagnosis of class.txt shown below them.
class NotesWindow : public QDialog {
    Q_OBJECT
public:
    explicit NotesWindow(QWidget* parent = nullptr);

    // Reads both files and shows the window modally.
    void Open_(const QString& caseFolder);
    QPlainTextEdit* Text() const { return m_text; }
    // The text with CR LF line ends, as the file gets it.
    QString Contents() const;

private:
    // Either button: the class text comes off again; save writes the notes.
    void Leave(bool save);

    QString m_folder;
    QString m_classText;
    QPlainTextEdit* m_text = nullptr;
};

} // namespace ByxOld
