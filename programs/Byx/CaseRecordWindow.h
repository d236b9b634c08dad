#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Byx {

struct ProjectRecord;

// "New Brylan": a case of the open record named and filed in the record's "Casi.ini" with its folder,
// or an existing case renamed.
class CaseRecordWindow : public QDialog {
    Q_OBJECT
public:
    // The record's folder and date come from the project record's open record; a new case fills its
    // open case.
    CaseRecordWindow(ProjectRecord& record, QWidget* parent = nullptr);

    // Runs the window for a case section (empty: a new case); true after Save.
    bool Display(const QString& section);
    const QString& Section() const { return m_section; }

    QLineEdit* NameField() const { return m_name; }
    QLabel* CreatedLabel() const { return m_created; }
    QLabel* ModifiedLabel() const { return m_modified; }
    QPushButton* SaveButton() const { return m_save; }
    QPushButton* CancelButton() const { return m_cancel; }
    void ChangeLang();

private:
    void SaveClicked();

    ProjectRecord& m_record;
    QString m_section;
    bool m_saved = false;
    QLineEdit* m_name = nullptr;
    QLabel* m_created = nullptr;
    QLabel* m_modified = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_labels[4] = {};
};

// "Old projects": the earlier saved versions "Byx.0000", "Byx.0001", ... of the open case, by the
// time each was made; the chosen one's number, or -1.
class OldProjectsPicker : public QDialog {
    Q_OBJECT
public:
    explicit OldProjectsPicker(QString caseFolder, QWidget* parent = nullptr);

    int Display();
    void old_projects_list();

    QListWidget* List() const { return m_list; }
    QPushButton* OpenButton() const { return m_open; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    QString m_caseFolder;
    int m_chosen = -1;
    QListWidget* m_list = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Byx
