#pragma once

#include <QWidget>

#include <functional>

class QColor;
class QGridLayout;

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace Older {
class DesktopDatabase;
}

namespace Zelk::ApplicationSettings {
class SecretStore;
}

namespace Byx {

class PatientArchive;
class ViewerPanel;
class WorkflowLauncher;
struct OptionsRecord;
struct ProjectRecord;

// The arch-diagram program's home: the patient archive on three tabs (patients, their X-ray / model
// records, the records' cases), a search over the patients, the selection cascade into the project
// record with its details and status line, and the add, modify, delete, duplicate and lock commands.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(PatientArchive& archive, Older::DesktopDatabase& db, ProjectRecord& record, OptionsRecord& options,
        QWidget* parent = nullptr);

    // Refills the patient list; a patient of that id (-1: none) is selected and opened as by a double
    // click.
    void FillListPazienti(long patientId);
    void FillListModelli();
    void FillListCasi();
    void RicercaPazientePerID(long patientId);
    void ChangeLang();
    // The texts and the interface mode ("Byx.ini" [Opzioni] "ModalitaFunzionamento", default 2): 0
    // hides the cases tab, 1 the commands that make or change cases.
    void InizializzaInterfaccia(const QString& iniPath);
    // A patient handed over as surname, first name, birth date and sex (the command line split at
    // "/|\"): selected and opened when the archive has it, else added. Other counts do nothing.
    void Elabora_Parametri(const QStringList& parts);
    // The update label: the text in its colour.
    void SetInfoAggiornamenti(const QString& text, const QColor& colour);
    // The state of the components beside the program. "Up to date" is only said when the update
    // check ran and found nothing newer (updatesChecked); else the line stays empty.
    void ShowComponentState(bool updated, bool updatesChecked);
    // The state of the planning program beside this one, "up to date" as above; when it is not up
    // to date a click on the label opens the download page (a setting; empty: nothing opens). A copy
    // from the package names the package manager instead, and the label opens nothing.
    void ShowMainProgramState(bool updated, bool updatesChecked, const QString& downloadPage, bool fromPackage = false);

    QTabWidget* Tabs() const { return m_tabs; }
    QLabel* Status() const { return m_status; }
    QLineEdit* Search() const { return m_search; }
    QToolButton* ClearSearch() const { return m_clearSearch; }
    QListWidget* Patients() const { return m_patients; }
    QListWidget* Records() const { return m_records; }
    QListWidget* Cases() const { return m_cases; }
    QPlainTextEdit* PatientReport() const { return m_patientReport; }
    QPlainTextEdit* RecordReport() const { return m_recordReport; }
    QPushButton* Button(const char* name) const;
    ViewerPanel* Viewer() const { return m_viewer; }
    QLabel* InfoLabel(const char* name) const;
    int InterfaceMode() const { return m_mode; }
    // The workflow buttons "cmdEsegui0" to "cmdEsegui6" open the case's step windows and results.
    QPushButton* WorkflowButton(int index) const;
    WorkflowLauncher* Workflow() const { return m_workflow; }
    // Where the programs beside this one are (the step windows' help, "Byx_old"); the executable's
    // folder unless set.
    void SetProgramFolder(const QString& folder);
    QString ProgramFolder() const { return m_programFolder; }

    // Where "Import/Export" finds the sharing server: the settings file and the secret store of its
    // password. Unset, the window still exports to and imports from files.
    void SetSharing(const QString& iniPath, Zelk::ApplicationSettings::SecretStore* secrets);

    // The information window for "Info"; set by the program.
    std::function<void()> showInformation;
    // The options window for "Options"; set by the program.
    std::function<void()> showOptions;

private:
    void PatientClicked();
    void PatientDoubleClicked();
    void RecordClicked();
    void RecordDoubleClicked();
    void CaseClicked();
    void AddPatient();
    void ModifyPatient();
    void DeletePatient();
    void AddRecord();
    void ModifyRecord();
    void DeleteRecord();
    void AddCase();
    void ModifyCase();
    void DeleteCase();
    void DuplicateCase();
    void ToggleLock();
    void OpenDigitalModels();
    // Opens the file with the desktop's program; a missing file or program is said.
    void OpenOnDesktop(const QString& file);
    // The model names of the folder's model file in the records' (0) or the cases' (1) list.
    void FillModelList(int list, const QString& folder);
    // The model chosen in that list shown in the viewer, its tool bar enabled.
    void Show_3D_model(int list);
    // Workflow button i: steps 0 to 4 open their window, 5 the overall picture, 6 the case's model.
    void RunWorkflow(int index);
    void OpenOldVersion();
    // The export and import window for the open patient, then the patient list anew.
    void ImportExport();
    // An old-format case goes to "Byx_old"; this window stays open.
    void OpenOldProject();
    void SetWorkflowButtons();
    // Why the 3D arch and the viewer stay grey on a record of another model format.
    void ShowLabModelHints();
    // Asks the question with the entry's name; with a data-protection password the password too.
    bool ConfirmDeletion(const QString& title, const QString& question, const QString& name);
    void Reselect(QListWidget* list, int kept);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The viewer stands beside the lists of the records and cases tabs; any tab change disables it.
    void TabChanged(int index);
    QPushButton* AddButton(QWidget* parent, const char* name);

    PatientArchive& m_archive;
    Older::DesktopDatabase& m_db;
    ProjectRecord& m_record;
    OptionsRecord& m_options;
    QTabWidget* m_tabs = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_searchLabel = nullptr;
    QLineEdit* m_search = nullptr;
    QToolButton* m_clearSearch = nullptr;
    QListWidget* m_patients = nullptr;
    QListWidget* m_records = nullptr;
    QListWidget* m_cases = nullptr;
    QPlainTextEdit* m_patientReport = nullptr;
    QPlainTextEdit* m_recordReport = nullptr;
    QString m_protetto;
    int m_mode = 2;
    ViewerPanel* m_viewer = nullptr;
    QListWidget* m_modelLists[2] = {};
    QString m_downloadPage;
    bool m_mainProgramUpdated = true;
    QGridLayout* m_recordGrid = nullptr;
    QGridLayout* m_caseGrid = nullptr;
    WorkflowLauncher* m_workflow = nullptr;
    QString m_programFolder;
    QString m_sharingIni;
    Zelk::ApplicationSettings::SecretStore* m_secrets = nullptr;
};

} // namespace Byx
