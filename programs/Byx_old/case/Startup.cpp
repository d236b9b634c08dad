#include "programs/Byx_old/case/Startup.h"

#include "programs/Byx_old/case/CaseLoader.h"
#include "programs/Byx_old/case/SharedObjects.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/model/Zoom.h"
#include "programs/Byx_old/windows/MainWindow.h"
#include "programs/Byx_old/windows/ToothPicker.h"
#include "programs/Byx_old/windows/WaitWindow.h"
#include "programs/older/Registry.h"

#include "zelk/components/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QTableWidget>

namespace ByxOld {

Startup::Startup() = default;
Startup::~Startup() = default;

int32_t Startup::Leggi_Lingua()
{
    Older::Registry registry;
    registry.classKey = Older::Registry::HKEY_LOCAL_MACHINE;
    registry.sectionKey = QStringLiteral("Software\\Corvane Applications\\Programmi");
    registry.valueKey = QStringLiteral("DefLanguage");
    registry.valueType = Older::Registry::REG_DWORD;
    return registry.Value().toInt();
}

bool Startup::Run(const QString& handOver)
{
    m_workspace.handOver = handOver;
    TextTable::SetOffset(Leggi_Lingua());
    InitObjectStyles(m_workspace);
    return Load() && (StartFirstStage(), true);
}

bool Startup::Load()
{
    WaitWindow wait(m_window.get());
    const CaseLoader::Result result = CaseLoader::Carica_Progetto(
        m_workspace, m_workspace.handOver, [&](const QString& title, const std::function<void()>& work) { wait.Run(title, work); },
        [&](const QString& text) { Zelk::Components::UserDialogs::Current().ShowWarning(m_window.get(), QStringLiteral("Byx_old"), text); });
    m_lastTurned = result.turned;
    if (!result.ok) {
        Zelk::Utils::Log("Byx_old: the case of %s cannot be loaded (text %d)", qPrintable(m_workspace.handOver), result.errorText);
        Zelk::Components::UserDialogs::Current().ShowCritical(m_window.get(), QStringLiteral("Error!"), TextTable::Text(result.errorText));
        return false;
    }
    return true;
}

bool Startup::RestartFirstStage(bool reload)
{
    StartFirstStage();
    if (reload && !Load()) {
        if (m_window)
            m_window->hide();
        QCoreApplication::exit(1);
        return false;
    }
    if (m_window)
        m_window->Redraw();
    return true;
}

void Startup::StartFirstStage()
{
    if (!m_window) {
        m_window = std::make_unique<MainWindow>(m_workspace);
        m_window->restartFirstStage = [this](bool reload) { RestartFirstStage(reload); };
    }
    m_workspace.baseView.Reset();
    m_workspace.baseView.oggetti = { m_workspace.upper, m_workspace.xray, m_workspace.lower };
    m_window->LinkVISTA(nullptr);
    m_window->SetStageInput(nullptr);
    m_window->ShowStageBar(QStringLiteral("Toolbar30"));
    m_window->UpperPicker()->hide();
    m_window->LowerPicker()->hide();
    m_window->Grid1()->hide();
    m_window->setWindowTitle(WindowTitle(m_workspace));
    m_window->Open_();
}

} // namespace ByxOld
