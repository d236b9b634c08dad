/*
 * Registers the implants tab's scan body import as an action.
 */
#include "zelk/components/ImplantsTabActionsGenerator.h"

#include <QCoreApplication>

namespace Zelk::ApplicationSettings {

void ImplantsTabActionsGenerator::GenerateActions() { GenerateScanBodyActions(); }

void ImplantsTabActionsGenerator::GenerateScanBodyActions()
{
    // The untranslated text is also the key ImplantsTabWidget passes to GetAction, so both must
    // change together.
    const char* name = QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Import scan bodies");
    AddConnectedAction(name, QCoreApplication::translate("ImplantsTabActionsGenerator", name), SLOT(ImportScanBodies()));
}

} // namespace Zelk::ApplicationSettings
