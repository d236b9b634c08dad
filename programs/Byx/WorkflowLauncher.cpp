#include "programs/Byx/WorkflowLauncher.h"

#include "programs/Byx/AcquisitionStepWindow.h"
#include "programs/Byx/Arch3DStepWindow.h"
#include "programs/Byx/ArchDiagramStepWindow.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ModelAlignmentStepWindow.h"
#include "programs/Byx/PrintWindow.h"
#include "programs/Byx/ProjectFile.h"
#include "programs/Byx/ProjectHelpers.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/Startup.h"
#include "programs/Byx/ToothMeasureStepWindow.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QCoreApplication>
#include <QWidget>

namespace Byx {

namespace {

constexpr int kBack = 0;
constexpr int kNext = 1;
constexpr int kCloseProject = 6;

} // namespace

WorkflowLauncher::WorkflowLauncher(QWidget& mainWindow, ProjectRecord& record, OptionsRecord& options, QObject* parent)
    : QObject(parent)
    , m_main(mainWindow)
    , m_record(record)
    , m_options(options)
{
}

WorkflowLauncher::~WorkflowLauncher()
{
    for (QPointer<StepWindowFrame>& window : m_steps)
        delete window.data();
}

StepWindowFrame* WorkflowLauncher::Step(int step) const
{
    return step >= 0 && step < kStepCount ? m_steps[size_t(step)].data() : nullptr;
}

StepWindowFrame* WorkflowLauncher::Current() const
{
    for (const QPointer<StepWindowFrame>& window : m_steps)
        if (window && window->isVisible())
            return window.data();
    return nullptr;
}

StepWindowFrame* WorkflowLauncher::Load(int step)
{
    if (step < 0 || step >= kOpenedSteps)
        return nullptr;
    QPointer<StepWindowFrame>& slot = m_steps[size_t(step)];
    if (slot)
        return slot.data();
    const QString& folder = m_programFolder;
    StepWindowFrame* window = nullptr;
    if (step == 0)
        window = new AcquisitionStepWindow(m_record, m_iniPath, folder);
    else if (step == 1)
        window = new ToothMeasureStepWindow(m_record, m_options, m_iniPath, folder);
    else if (step == 2)
        window = new ModelAlignmentStepWindow(m_record, m_options, m_iniPath, folder);
    else if (step == 3)
        window = new ArchDiagramStepWindow(m_record, m_options, m_iniPath, folder);
    else
        window = new Arch3DStepWindow(m_record, m_options, m_iniPath, folder);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(window, &StepWindowFrame::ButtonClicked, this, [this, step](int index) { StepCommand(step, index); });
    window->closeRequested = [this] { return !UnloadAll(); };
    window->printRequested = [this] { ShowPrint(); };
    window->showInformation = [this] {
        if (showInformation)
            showInformation();
    };
    slot = window;
    return window;
}

void WorkflowLauncher::OpenStep(int step, const QString& extension)
{
    if (step < 0 || step >= kOpenedSteps)
        return;
    ProjectHelpers::WindowsState_Save(m_main);
    // The selection survives the reset; the lock comes from the case list, not from the database.
    const bool concluso = m_record.concluso;
    ProjectHelpers::Project_New(m_record, m_options, false);
    m_record.concluso = concluso;
    ProjectFile::Load(m_record, extension);
    StepWindowFrame* window = Load(step);
    if (step == 0)
        static_cast<AcquisitionStepWindow*>(window)->LoadProject();
    else if (step == 3)
        static_cast<ArchDiagramStepWindow*>(window)->LoadProject();
    ArchDiagramStepWindow* diagram = nullptr;
    if (step == 4) {
        // The 3D arch is built from the diagram: its window is loaded too, shown only when the
        // diagram was moved by hand and must be set right first.
        diagram = static_cast<ArchDiagramStepWindow*>(Load(3));
        diagram->LoadProject();
        static_cast<Arch3DStepWindow*>(window)->LoadProject();
    }
    m_main.hide();
    if (diagram && m_record.arco3DImpossibile) {
        ProjectHelpers::WindowsState_Load(*diagram);
        diagram->show();
    }
    ProjectHelpers::WindowsState_Load(*window);
    window->show();
    window->raise();
    window->activateWindow();
}

void WorkflowLauncher::ShowPrint()
{
    if (!m_print)
        m_print = std::make_unique<PrintWindow>(m_record, m_options);
    m_print->Display();
}

void WorkflowLauncher::MoveTo(int from, int to)
{
    StepWindowFrame* leaving = Step(from);
    const bool fresh = Step(to) == nullptr;
    StepWindowFrame* next = Load(to);
    if (!leaving || !next)
        return;
    ProjectHelpers::WindowsState_Save(*leaving);
    // The 3D arch is loaded before it shows: showing it starts its step list.
    if (to == 4)
        static_cast<Arch3DStepWindow*>(next)->LoadProject();
    next->show();
    ProjectHelpers::WindowsState_Load(*next);
    if (to == 0)
        static_cast<AcquisitionStepWindow*>(next)->LoadProject();
    else if (to == 3 && (from == 2 || fresh))
        static_cast<ArchDiagramStepWindow*>(next)->LoadProject();
    leaving->hide();
    next->raise();
    next->activateWindow();
}

void WorkflowLauncher::StepCommand(int step, int index)
{
    if (index == kCloseProject || (step == 0 && index == kBack)) {
        UnloadAll();
        return;
    }
    if (index == kBack)
        MoveTo(step, step - 1);
    else if (index == kNext && Step(step)->LeaveForward())
        MoveTo(step, step + 1);
}

bool WorkflowLauncher::UnloadAll()
{
    // The windows closed below must not ask again.
    if (m_closingAll)
        return false;
    QWidget* owner = Current();
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    const QString title = Messages::Get(Msg::CloseProject);
    if (!m_record.concluso) {
        if (m_record.modificato) {
            const auto answer = dialogs.AskYesNoCancel(owner, title, Messages::Get(Msg::SaveBeforeClosing));
            if (answer == Zelk::Components::UserDialogs::Answer::Cancel)
                return true;
            // A failed save keeps the case open, so nothing of it is lost.
            if (answer == Zelk::Components::UserDialogs::Answer::Yes
                && !ProjectFile::Save(m_record, Startup::TemplatePath(), true))
                return true;
        } else if (!dialogs.AskOkCancelDefaultOk(owner, title, Messages::Get(Msg::AskCloseProject))) {
            return true;
        }
    }
    m_main.show();
    if (caseClosed)
        caseClosed();
    m_closingAll = true;
    UnloadAllForm();
    m_closingAll = false;
    return false;
}

void WorkflowLauncher::UnloadAllForm()
{
    for (const QPointer<StepWindowFrame>& window : m_steps)
        if (window)
            window->hide();
    if (m_print)
        m_print->hide();
    m_main.show();
    QCoreApplication::processEvents();
    // Later: the window whose close box started this is still inside its close event.
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
        if (*it)
            (*it)->deleteLater();
        *it = nullptr;
    }
}

} // namespace Byx
