/*
 * Builds the implants tab and runs its scan body import. The constructor creates the import action
 * only when scanBodies is set; otherwise the main tool bar gets no action here. ImportScanBodies
 * collects the library files, takes the user through a notice, a disclaimer and the options, and
 * passes the result to ImportScanBodyFiles.
 */
#include "zelk/components/ImplantsTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/ImplantsTabActionsGenerator.h"
#include "zelk/components/ImportScanBodiesDialog.h"
#include "zelk/components/UserDialogs.h"
#include "zelk/implants/ScanBodiesLibrary.h"
#include "zelk/utils/FileUtils.h"

#include <QAction>
#include <QFile>
#include <QToolBar>
#include <QVBoxLayout>

namespace Zelk::Components {

ImplantsTabWidget::ImplantsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags, bool scanBodies)
    : TabVisibility(title, parent, flags, 11)
    , m_mainToolBar(new QToolBar(this))
    , m_toolBar(new QToolBar(this))
    , m_scanBodies(scanBodies)
{
    setObjectName(QStringLiteral("Implants"));
    // Translated once, when the tab is made, and kept until ImportScanBodies shows it.
    m_disclaimer = tr("THIS DATA IS PROVIDED \"AS IS\" AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR "
                      "MERCHANTABILITY. STATEMENTS WHICH THE SELLER'S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO "
                      "NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE "
                      "THE DATA.\n\nTHIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. "
                      "BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO "
                      "WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA "
                      "THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA \"WITH ALL ITS FAULTS\". THE USER "
                      "MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM");
    if (m_scanBodies) {
        m_actions = std::make_unique<ApplicationSettings::ImplantsTabActionsGeneratorImpl>(this);
        // Looked up by its untranslated name, so the lookup works in any interface language.
        m_importScanBodies = m_actions->GetAction("Import scan bodies");
        if (m_importScanBodies)
            m_mainToolBar->addAction(m_importScanBodies);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_mainToolBar);
    layout->addWidget(m_toolBar);
    // The stretch takes up the spare height and keeps both tool bars at the top.
    layout->addStretch();
}

ImplantsTabWidget::~ImplantsTabWidget() = default;

// The generator names this slot in a SLOT() string, which is resolved at run time: renaming the
// method here alone would still compile but break the connection.
void ImplantsTabWidget::ImportScanBodies()
{
    const std::wstring directory = ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataDirectory();
    std::vector<std::wstring> files;
    Utils::FileUtils::GetFileList(files, directory, L"*.sbl", 1, false);
    // With no library files the command ends without a message.
    if (files.empty())
        return;
    UserDialogs& dialogs = UserDialogs::Current();
    dialogs.ShowInformation(this, tr("Scan bodies import"), tr("Found %1 scan bodies ready to import").arg(files.size()));
    // Cancelling here or in the options dialog returns before ImportScanBodyFiles is called, so no
    // file is imported.
    if (!dialogs.AskOkCancel(this, tr("Warning"), m_disclaimer))
        return;
    ImportScanBodiesDialog options(this);
    if (!dialogs.ExecDialog(&options))
        return;
    // The summary is passed as a template whose places stand for the imported, skipped and
    // overwritten counts, in that order; a translation has to keep all three.
    ImportScanBodyFiles(this, directory, files, options.GetImportMode(), tr("Error during importing scan bodies"),
        tr("Imported %1 scan bodies.\nSkipped %2 scan bodies.\nOverwritten %3 scan bodies."));
}

} // namespace Zelk::Components
