#include "programs/Byx/ViewerPanel.h"

#include "programs/plexa/PlexaServer.h"
#include "related_projects/hubframe/DllLib.h"
#include "related_projects/hubframe/HubKind.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QVBoxLayout>

#include <memory>

namespace Byx {

namespace {

const Zelk::Hubs::HubKind kViewerKind{Plexa::kPlexaServerNames, 4, Plexa::kGetLiveObjectCount, false};

// Loaded once for the run: controls made from it may outlive any one panel's teardown order.
Plexa::IPlexaXFactory* ViewerFactory(const QString& programFolder)
{
    static std::unique_ptr<Zelk::Hubs::DllLib> library;
    static Plexa::IPlexaXFactory* factory = nullptr;
    if (library)
        return factory;
    QString folder = QDir(programFolder).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    library = std::make_unique<Zelk::Hubs::DllLib>(
        folder.toStdWString(), QString::fromLatin1(Plexa::kPlexaServerFileName).toStdWString(), kViewerKind);
    if (!library->IsValid()) {
        Zelk::Utils::Log("Byx: no viewer library %s%s; the model tabs show an empty panel", qPrintable(folder),
            Plexa::kPlexaServerFileName);
        return nullptr;
    }
    if (library->Get<Plexa::GetClassObjectFunction>(Plexa::kGetClassObject)(Plexa::kPlexaXClassId, &factory)
        != Plexa::kPlexaOk)
        factory = nullptr;
    return factory;
}

} // namespace

ViewerPanel::ViewerPanel(const QString& programFolder, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlexaX"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (Plexa::IPlexaXFactory* factory = ViewerFactory(programFolder)) {
        m_control = factory->CreateInstance(this);
        if (m_control)
            layout->addWidget(m_control->GetWidget());
    }
    setMinimumSize(300, 250);
}

ViewerPanel::~ViewerPanel() = default;

Plexa::IPlexaX* ViewerPanel::Control() const { return m_control ? &m_control->GetInterface() : nullptr; }

void ViewerPanel::Disable()
{
    if (m_control)
        m_control->GetInterface().PlxDisable();
}

bool ViewerPanel::Invoke(int dispatchId, const std::vector<Plexa::PlexaArgument>& arguments, int* result)
{
    return m_control && m_control->Invoke(dispatchId, arguments, result);
}

void ViewerPanel::ShowToolbar()
{
    if (m_control)
        m_control->GetInterface().PlxShowToolbar();
}

} // namespace Byx
