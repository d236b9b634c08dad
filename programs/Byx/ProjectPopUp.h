#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace Byx {

class NotePad;
struct OptionsRecord;
struct ProjectRecord;

// One modal window with three pages, each opened by its own call: the real length of a segment
// measured on a picture, the project's notes with two numbers of the arch diagram, and the lock of
// a project (the step it has reached, or finished) behind the data-protection password. It is made
// once; each call fills its page again, only the notes' chosen tab is kept.
class ProjectPopUp : public QDialog {
    Q_OBJECT
public:
    enum Page { PageScale = 0, PageNotes = 1, PageLock = 2 };
    static ProjectPopUp& Instance();

    // The confirmed length, -1 when cancelled.
    float MisuraSegmento(ProjectRecord& record, float valore);
    // The notes and the posterior overjet and canine offset, stored on Ok.
    int Note(ProjectRecord& record);
    // The stage chosen, saved into the case and its lock mark into the case list; true when Ok was
    // accepted (with the password when one is set).
    bool VerificaPassword(ProjectRecord& record, const OptionsRecord& options);
    void ChangeLang();

    QLineEdit* LengthBox() const { return m_length; }
    QLineEdit* OverjetBox() const { return m_overjet; }
    QLineEdit* CanineBox() const { return m_canine; }
    QLabel* CrossBiteWarning() const { return m_crossBite; }
    QTabBar* NoteTabs() const { return m_tabs; }
    NotePad* Notes(int index) const { return m_notes[std::size_t(index)]; }
    QRadioButton* Stage(int index) const { return m_stages[std::size_t(index)]; }
    QLineEdit* PasswordBox() const { return m_password; }
    QLabel* PasswordLabel() const { return m_passwordLabel; }
    QPushButton* OkButton() const;
    QPushButton* CancelButton() const;
    int CurrentPage() const { return m_mode; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ProjectPopUp();
    void OpenPage(int page);
    void ShowNotesTab(int tab);
    void LengthChanged();
    void OverjetChanged();
    void CanineChanged();
    void Confirm();
    void ConfirmLock();

    QStackedWidget* m_pages = nullptr;
    std::array<QWidget*, 3> m_page{};
    std::array<QPushButton*, 6> m_buttons{};
    QLabel* m_labels[5] = {};
    QLineEdit* m_length = nullptr;
    QTabBar* m_tabs = nullptr;
    QWidget* m_config = nullptr;
    QLabel* m_overjetLabel = nullptr;
    QLabel* m_canineLabel = nullptr;
    QLineEdit* m_overjet = nullptr;
    QLineEdit* m_canine = nullptr;
    QLabel* m_crossBite = nullptr;
    std::array<NotePad*, 3> m_notes{};
    std::array<QRadioButton*, 6> m_stages{};
    QLabel* m_passwordLabel = nullptr;
    QLineEdit* m_password = nullptr;

    int m_mode = PageLock;
    ProjectRecord* m_record = nullptr;
    const OptionsRecord* m_options = nullptr;
    QString m_result;
    bool m_accepted = false;
};

} // namespace Byx
