/*
 * Turns two tables of commands into actions through the base class's AddConnectedAction. The
 * untranslated name is the key the tab looks an action up by, while the user sees its translation.
 * The scan-body table is added only when the generator was made for it.
 */
#include "zelk/components/tabs/implants/ImplantsTabActionsGenerator.h"

#include <QCoreApplication>

namespace Zelk::ApplicationSettings {

namespace {

// One row of a command table.
struct TabAction {
    // Key and source text in one: changing it breaks the lookups by name in ImplantsTabWidget as
    // well as the existing translations. QT_TRANSLATE_NOOP only marks the text for the translation
    // tools and leaves it as it is.
    const char* name;
    // A SLOT() string, matched by name at run time, so the compiler does not notice when a slot of
    // the tab is renamed.
    const char* slot;
};

// The tab's own commands; their texts are the names the tab finds them by.
const TabAction kActions[] = {
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Add implant"), SLOT(AddImplantActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Open implants library"), SLOT(OpenImplantsLibraryActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Lock implants"), SLOT(LockImplantsActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Change name"), SLOT(ChangeImplantNameFromListActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Remove"), SLOT(RemoveImplantFromListActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Change color"), SLOT(ChangeImplantColorActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Replace"), SLOT(ReplaceImplantFromListActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Replace by name"), SLOT(ReplaceImplantByNameActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Edit"), SLOT(EditImplantFromListActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Export visible insert to STL"),
        SLOT(ExportVisibleInsertToSTLActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Import selected implant to library"),
        SLOT(ImportImplantToLibraryActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Upload sleeve"), SLOT(UploadSleeveActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Upload insert"), SLOT(UploadInsertActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Set as maxillary"), SLOT(SetAsMaxillaryActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Set as mandibular"), SLOT(SetAsMandibularActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Set leading"), SLOT(SetLeadingActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Make parallel to leading"), SLOT(AlignToLeadingActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Set leading (Abutment)"), SLOT(SetLeadingAbutmentActionTriggered()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Make parallel to leading (Abutment)"),
        SLOT(AlignToLeadingAbutmentActionTriggered()) },
};

// Kept apart from kActions so that a tab without scan bodies has no such actions at all, rather
// than disabled ones.
const TabAction kScanBodyActions[] = {
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Import scan bodies"), SLOT(ImportScanBodies()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Add scan body"), SLOT(AddScanBody()) },
    { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Remove scan body"), SLOT(RemoveScanBody()) },
};

} // namespace

// ImplantsTabActionsGeneratorImpl calls this from its constructor, so an override in a class
// derived from that one would not be reached there.
void ImplantsTabActionsGenerator::GenerateActions()
{
    // The key stays untranslated and only the second argument depends on the language.
    // RetranslateUi in the tab later replaces that text under the same key.
    for (const TabAction& action : kActions)
        AddConnectedAction(action.name, QCoreApplication::translate("ImplantsTabActionsGenerator", action.name), action.slot);
    if (m_scanBodies)
        GenerateScanBodyActions();
}

void ImplantsTabActionsGenerator::GenerateScanBodyActions()
{
    // Same translation context as the main table; the tab uses it again when the language changes.
    for (const TabAction& action : kScanBodyActions)
        AddConnectedAction(action.name, QCoreApplication::translate("ImplantsTabActionsGenerator", action.name), action.slot);
}

} // namespace Zelk::ApplicationSettings
