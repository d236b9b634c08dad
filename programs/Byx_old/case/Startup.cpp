/*
 * Builds the program's objects, connects them and carries the case from start to exit. Run sets
 * the language and the object styles, loads the case and only then creates the window and the
 * stages, which know each other only through the callbacks assigned in StartFirstStage. All of
 * them work on the one workspace held here, so a change of case folder reaches them through it.
 */
#include "programs/Byx_old/case/Startup.h"

#include "programs/Byx_old/case/CaseLoader.h"
#include "programs/Byx_old/case/SharedObjects.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/model/Zoom.h"
#include "programs/Byx_old/windows/MainWindow.h"
#include "programs/Byx_old/windows/ToothPicker.h"
#include "programs/Byx_old/windows/WaitWindow.h"
#include "programs/Byx_old/windows/HintWindow.h"
#include "programs/Byx_old/windows/StageDialog.h"
#include "programs/Byx_old/windows/BoltonWindow.h"
#include "programs/Byx_old/windows/ClassWindow.h"
#include "programs/Byx_old/windows/SuperimposedWindow.h"
#include "programs/Byx_old/windows/DrawingPrint.h"
#include "programs/Byx_old/windows/PrintSettings.h"
#include "programs/Byx_old/windows/PrintTarget.h"
#include "programs/Byx_old/windows/NotesWindow.h"
#include "programs/Byx_old/windows/SaveAsDialog.h"
#include "programs/Byx_old/windows/TemplateEditor.h"
#include "programs/older/IniFile.h"
#include "programs/Byx_old/stages/Stage30.h"
#include "programs/Byx_old/stages/Stage31.h"
#include "programs/Byx_old/stages/Stage310.h"
#include "programs/Byx_old/stages/Stage320.h"
#include "programs/Byx_old/stages/Stage330.h"
#include "programs/Byx_old/case/StageLoader.h"
#include "programs/older/PrinterSetup.h"
#include "programs/older/Registry.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/QtTexts.h"
#include "programs/older/ScreenFit.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QDir>
#include <QAction>
#include <QTableWidget>

namespace ByxOld {

// Constructor and destructor are defined here because the header only forward-declares the classes
// held by unique_ptr, and destroying those members needs the complete types. The members go in
// reverse order of declaration: the windows and stages before the main window they refer to, and
// the workspace last.
Startup::Startup() = default;
Startup::~Startup()
{
    // Runs while the workspace is still alive, since members are destroyed after this body. The
    // list holds the folders left by saving under a new name; the current folder is not in it and
    // is handled separately.
    for (const QString& folder : qAsConst(m_leftFolders))
        CaseLoader::RemoveCache(folder);
    CaseLoader::RemoveCache(m_workspace.caseFolder);
}

int32_t Startup::Leggi_Lingua()
{
    Older::Registry registry;
    registry.classKey = Older::Registry::HKEY_LOCAL_MACHINE;
    registry.sectionKey = QStringLiteral("Software\\Corvane Applications\\Programmi");
    registry.valueKey = QStringLiteral("DefLanguage");
    registry.valueType = Older::Registry::REG_DWORD;
    // A value that does not convert to a number gives 0, which selects Italian.
    return registry.Value().toInt();
}

bool Startup::Run(const QString& handOver)
{
    m_workspace.handOver = handOver;
    // The language comes before Load, because a failing load already shows texts from the table.
    TextTable::SetOffset(Leggi_Lingua());
    Older::QtTexts::Install();
    Older::ScreenFit::KeepWindowsOnScreen();
    InitObjectStyles(m_workspace);
    // StartFirstStage returns nothing, so the comma supplies the true. When Load fails, the &&
    // stops first and no main window is created.
    return Load() && (StartFirstStage(), true);
}

// Serves the first start and later reloads alike. On the first start there is no main window yet,
// so the wait window and the messages get a null parent.
bool Startup::Load()
{
    WaitWindow wait(m_window.get());
    const CaseLoader::Result result = CaseLoader::Carica_Progetto(
        m_workspace, m_workspace.handOver, [&](const QString& title, const std::function<void()>& work) { wait.Run(title, work); },
        [&](const QString& text) { Zelk::Components::UserDialogs::Current().ShowWarning(m_window.get(), QStringLiteral("Byx_old"), text); });
    // Stored before the success test, so it describes the last attempt even when that failed.
    m_lastTurned = result.turned;
    if (!result.ok) {
        Zelk::Utils::Log("Byx_old: the case of %s cannot be loaded in %s: %s", qPrintable(m_workspace.handOver),
            qPrintable(m_workspace.caseFolder), qPrintable(result.detail));
        // The text the users know, and which file of which folder failed.
        const QString folder = result.noProject ? QString() : QDir::toNativeSeparators(m_workspace.caseFolder) + QStringLiteral("\n");
        Zelk::Components::UserDialogs::Current().ShowCritical(m_window.get(), Older::LanguageTable::Pick("Errore!", "Error!"),
            TextTable::Text(result.errorText) + QStringLiteral("\n") + folder + result.detail);
        return false;
    }
    return true;
}

// Without reload only the current stage's entry method runs. Stage indexes 1 and 2 share one stage
// object, as do 4 and 5, so the two indexes of a pair take the same path.
void Startup::Restart(bool reload)
{
    const int index = m_workspace.stageIndex;
    if (index == 0) {
        m_stage30->Avvio_Allineamento();
        if (reload && !Load()) {
            // exit only tells the event loop to end with code 1; this method still returns
            // normally to its caller, so the window is hidden at once rather than staying visible
            // until then.
            m_window->hide();
            QCoreApplication::exit(1);
        }
    } else if (reload) {
        m_loader->Carica_Fasi(index, false);
    } else if (index == 1 || index == 2) {
        m_stage31->Avvio_Disegno();
    } else if (index == 3) {
        m_stage310->Avvio_Spostamento();
    } else if (index == 4 || index == 5) {
        m_stage320->EnterArchStage();
    }
}

// Moves the running program to the folder the dialog returns. Nothing is changed before the dialog
// has given a usable folder, so cancelling leaves the current case as it was.
void Startup::SaveAsNewCase()
{
    SaveAsDialog dialog(m_window.get());
    const QString folder = dialog.Open_(m_workspace.caseName, m_workspace.workingCaseFolder, m_workspace.xrayDate);
    if (folder.isEmpty() || folder == QLatin1String("/"))
        return;
    // The patient of this case: the hand-over file, not a boot.ini that may lie beside the program.
    const QString& handOver = m_workspace.handOver;
    const auto key = [&](const char* name) { return Older::IniFile::Read(handOver, QStringLiteral("Boot"), QString::fromLatin1(name), QString(), 31); };
    const QString xrayDate = key("DataRadiografia");
    // Six fields joined by five # signs, in the order surname key, name key, birth date, sex,
    // code, X-ray date. A key that is not found leaves its field empty but keeps its separator, so
    // the positions do not shift.
    const QString cmd = key("Cognome") + QLatin1Char('#') + key("Nome") + QLatin1Char('#') + key("DataNascita") + QLatin1Char('#') + key("Sesso")
        + QLatin1Char('#') + key("Codice") + QLatin1Char('#') + xrayDate;
    // The old folder must be noted before it is overwritten in the next statement; the destructor
    // finds it only through this list.
    m_leftFolders << m_workspace.caseFolder;
    m_workspace.caseFolder = m_workspace.workingCaseFolder = folder;
    // Relative paths resolve against the new case from here on.
    QDir::setCurrent(folder);
    const QString program = QCoreApplication::applicationDirPath();
    // A failed write here is only logged, and the change of case goes on.
    if (!Older::IniFile::Write(QDir(program).filePath(QStringLiteral("corvane.ini")), QStringLiteral("Cmd"), QStringLiteral("Cmd"), cmd))
        Zelk::Utils::Log("Byx_old: corvane.ini of %s cannot be written", qPrintable(program));
    const QString label = dialog.CaseLabel();
    // Takes the X-ray date and three more characters off the end of the label: a label of 21
    // characters with a date of 10 keeps the first 8. The max stops a short label from giving a
    // negative length, which left() would take as the whole text; it gives an empty name instead.
    // A failed write is shown to the user, but the work still moves to the new folder.
    if (!Older::IniFile::Write(handOver, QStringLiteral("Boot"), QStringLiteral("NomeCaso"), label.left(std::max(0, static_cast<int>(label.size()) - static_cast<int>(xrayDate.size()) - 3))))
        Zelk::Components::UserDialogs::Current().ShowWarning(m_window.get(), TextTable::Text(127), WriteFailedText(handOver));
    CaseLoader::Leggi_Parametri(m_workspace, handOver);
    // The hand-over still names the case it was made for; the work goes on in the new one.
    m_workspace.caseFolder = m_workspace.workingCaseFolder = folder;
    // Comes last because the title is built from the workspace, which has only now reached its
    // final values.
    m_window->setWindowTitle(WindowTitle(m_workspace));
}

// Creates the objects and their connections once; a further call finds the window and only enters
// the first stage again. The callbacks capture this, so the Startup object must not be moved or
// destroyed while the window or a stage can still call them.
void Startup::StartFirstStage()
{
    if (!m_window) {
        m_window = std::make_unique<MainWindow>(m_workspace);
        m_hints = std::make_unique<HintWindow>(m_window.get());
        m_stage30 = std::make_unique<Stage30>(m_workspace, *m_window);
        m_loader = std::make_unique<StageLoader>(m_workspace, *m_window, *m_stage30);
        m_window->restartFirstStage = [this](bool reload) { Restart(reload); };
        m_window->openStages = [this]() { m_loader->Carica_Fasi(-1, true); };
        m_window->showHints = [this](bool shown) { m_hints->setVisible(shown); };
        // StateFile is worked out at each call, so the dialog follows the workspace as it is at
        // that moment.
        m_loader->chooseStage = [this]() { return StageDialog::Selezione_Caricamento(StateFile(m_workspace), m_window.get()); };
        m_stage30->reloadProject = [this]() { return Load(); };
        // The other stages receive copies of this function, so it has to be assigned before the
        // lines that copy it.
        m_stage30->openHints = [this](int first, int last, const QString& title) {
            m_hints->Open_(first, last, title, m_window->Key(QStringLiteral("Toolbar300"), QStringLiteral("Guida"))->isChecked());
        };
        m_stage31 = std::make_unique<Stage31>(m_workspace, *m_window);
        m_stage30->startNextStage = [this]() {
            // Arch 0 is selected before the drawing starts; it is the same number that the upper
            // teeth are restored with further down.
            m_stage31->Seleziona_Arcata(0);
            m_stage31->Avvio_Disegno();
        };
        m_stage31->openHints = m_stage30->openHints;
        m_stage310 = std::make_unique<Stage310>(m_workspace, *m_window);
        m_stage31->startNextStage = [this]() { m_stage310->Avvio_Spostamento(); };
        m_stage310->openHints = m_stage30->openHints;
        m_stage320 = std::make_unique<Stage320>(m_workspace, *m_window);
        m_stage320->openHints = m_stage30->openHints;
        m_stage310->startNextStage = [this]() { m_stage320->EnterArchStage(); };
        // With steps of 1 only the arch construction is replayed; with more, the adjustment and
        // its two keys follow and then the diagram. The lambda uses m_stage330, which is created
        // further down: it reads the member when it is called, not when it is assigned.
        m_stage310->startStoredNextStage = [this](int steps) {
            m_stage320->ReplayArchConstruction();
            if (steps > 1) {
                m_stage320->ReplayArchAdjustment();
                m_stage320->ArchToolbarKey(QStringLiteral("ArcataOK"));
                m_stage320->ArchToolbarKey(QStringLiteral("OK"));
                // The stored widths laid on the arches: the finished diagram.
                m_stage330->Toolbar330_Comando(QStringLiteral("OK"), true);
            }
        };
        // 1004 is above every stage limit in Carica_Fasi and is not 6, so all blocks run and the
        // last one presses ArcataOK but not OK.
        m_stage320->reloadStored = [this]() { m_loader->Carica_Fasi(1004, true); };
        m_stage330 = std::make_unique<Stage330>(m_workspace, *m_window, *m_stage320);
        m_stage330->openHints = m_stage30->openHints;
        m_stage320->startNextStage = [this]() { m_stage330->Avvio_Misure(); };
        m_stage330->openBolton = [this]() {
            BoltonWindow bolton(m_stage330->Sums(), m_workspace.handOver, m_window.get());
            Zelk::Components::UserDialogs::Current().ExecDialog(&bolton);
        };
        m_stage330->openSuperimposed = [this]() {
            // The new window is fully built before the assignment destroys the previous one, so at
            // most one is kept.
            m_superimposed = std::make_unique<SuperimposedWindow>(m_workspace, *m_stage330, m_stage320->FirstRegion(), m_window->windowTitle(), m_window.get());
            m_superimposed->Open_();
        };
        m_drawingPrint = std::make_unique<DrawingPrint>(m_workspace, *m_window);
        // The settings dialog lives on the stack for the length of ExecDialog. Its own callbacks
        // may therefore refer to it, but must not be kept after it.
        m_window->openPrint = [this]() {
            PrintSettings settings(m_workspace.stageIndex, m_window.get());
            settings.print = [this](int mask, bool fit, bool grey) { m_drawingPrint->StampaWorkspace(mask, fit, grey); };
            // The whole choice is kept (a file and its format included) for the following prints.
            settings.setUp = [&settings]() { return Older::PrinterSetup::Choose(&settings); };
            // The result is 2 for colour, 1 for a printer whose default mode is not colour, and -1
            // when there is no printer.
            settings.colourMode = []() {
                // A print into a file takes colour.
                if (!PrintFile().isEmpty())
                    return 2;
                const QPrinterInfo printer(Older::PrinterSetup::Printer());
                if (printer.isNull())
                    return -1;
                return printer.defaultColorMode() == QPrinter::Color ? 2 : 1;
            };
            // Has to follow the assignment of colourMode, the callback that supplies the answer.
            settings.ReadColourMode();
            Zelk::Components::UserDialogs::Current().ExecDialog(&settings);
        };
        m_window->saveAs = [this]() { SaveAsNewCase(); };
        m_window->openNotes = [this]() {
            NotesWindow notes(m_window.get());
            notes.Open_(m_workspace.workingCaseFolder);
        };
        m_window->openTemplateEditor = [this]() {
            TemplateEditor editor(m_window.get());
            editor.OpenTemplator();
        };
        m_stage330->openClass = [this]() {
            ClassWindow classes(m_workspace, m_stage320->FirstRegion(), m_window.get());
            classes.Open_(m_workspace.workingCaseFolder);
        };
        m_window->selectTooth = [this](bool, int index, bool selected) { m_stage330->Seleziona_Dente(index, selected); };
        m_window->widthChanged = [this](int tooth, int archCode) {
            // The measurement in progress is dropped before the tooth's stored one is cleared.
            m_stage330->Annulla_Misura();
            m_stage330->Azzera_Misura_Dente(tooth, archCode);
        };
        // The loader passes over callbacks that are not set, so a connection forgotten here would
        // silently leave its stage out of the replay.
        m_loader->replayArchConstruction = [this]() { m_stage320->ReplayArchConstruction(); };
        m_loader->replayArchAdjustment = [this]() { m_stage320->ReplayArchAdjustment(); };
        m_loader->archKey = [this](const char* key) { m_stage320->ArchToolbarKey(QString::fromLatin1(key)); };
        m_loader->restoreDisplacement = [this]() { m_stage310->Carica_Spostamento(); };
        m_loader->completeDisplacement = [this]() { m_stage310->Toolbar310_Comando(QStringLiteral("OK")); };
        m_loader->restoreUpperTeeth = [this]() { m_stage31->Carica_Arcata(0); };
        m_loader->restoreLowerTeeth = [this]() { m_stage31->Carica_Arcata(1); };
        // One callback completes both arches: the loader calls it after restoring the upper teeth
        // and again after the lower ones, and OK acts on the arch restored last.
        m_loader->completeTeeth = [this]() { m_stage31->Toolbar31_Comando(QStringLiteral("OK")); };
    }
    m_stage30->Avvio_Allineamento();
}

} // namespace ByxOld
