/*
 * Registers the object and group commands from one table, each row pairing an English name with
 * the slot it triggers. GenerateActions is the entry point and passes straight on to
 * GenerateObjectActions, which walks the table from top to bottom. A new command therefore takes
 * one more row here and a slot of that name in the parent tab.
 */
#include "zelk/components/tabframe/Objects3DTabActionsGenerator.h"

#include <QCoreApplication>

namespace Zelk::ApplicationSettings {

// Objects3DTabActionsGeneratorImpl calls this from its constructor, where virtual calls go no
// further than that class: an override in a class derived from it would not run during
// construction.
void Objects3DTabActionsGenerator::GenerateActions() { GenerateObjectActions(); }

void Objects3DTabActionsGenerator::GenerateObjectActions()
{
    const struct {
        // Serves twice: as the key for the translation and, untranslated, as the first argument of
        // AddConnectedAction.
        const char* name;
        // The SLOT() macro makes a string of the signature, so the compiler does not notice a
        // misspelt or renamed slot.
        const char* slot;
    } rows[] = {
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Change object name"), SLOT(ChangeObjectNameActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Change object color"), SLOT(ChangeObjectColorActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Remove object"), SLOT(RemoveObjectActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Duplicate object"), SLOT(DuplicateObjectActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Reverse object"), SLOT(ReverseObjectActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Change group name"), SLOT(ChangeGroupNameActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Change group color"), SLOT(ChangeGroupColorActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Remove group (ungroup objects)"), SLOT(RemoveGroupActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Duplicate group"), SLOT(DuplicateGroupActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Reverse group"), SLOT(ReverseGroupActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Export object"), SLOT(ExportActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Upload object"), SLOT(UploadActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Upload object with scan bodies"), SLOT(UploadWithScanBodiesActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Add inserts to object"), SLOT(AddInsertsToObjectTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Add abutments to object"), SLOT(AddAbutmentsToObjectTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Cut holes by implants"), SLOT(CutObjectByImplantsTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Cut holes by inserts"), SLOT(CutObjectByInsertsTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Show all"), SLOT(ShowAllActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Hide all"), SLOT(HideAllActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Create nerve"), SLOT(CreateNerveObjectActionTriggered()) },
        { QT_TRANSLATE_NOOP("Objects3DTabActionsGenerator", "Properties"), SLOT(ShowObjectPropertiesActionTriggered()) },
    };
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools and leaves them in
    // English; the lookup happens here, under the same context name, which has to stay equal in
    // both places. "Remove object", for instance, is passed on as that English name, then its
    // translation, then the slot string of RemoveObjectActionTriggered().
    for (const auto& row : rows)
        AddConnectedAction(row.name, QCoreApplication::translate("Objects3DTabActionsGenerator", row.name), row.slot);
}

} // namespace Zelk::ApplicationSettings
