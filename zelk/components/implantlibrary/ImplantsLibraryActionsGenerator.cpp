/*
 * Fills the library dialog's set of commands from a fixed table, one icon action per row,
 * connected to a slot given by its signature text.
 */
#include "zelk/components/implantlibrary/ImplantsLibraryActionsGenerator.h"

#include <QCoreApplication>

namespace Zelk::ApplicationSettings {

void ImplantsLibraryActionsGenerator::GenerateActions() { GenerateLibraryActions(); }

void ImplantsLibraryActionsGenerator::GenerateLibraryActions()
{
    // The untranslated name is both the key that ImplantsLibraryDialog passes to GetAction and the
    // translation source, so rename it in both places. SLOT() yields a string, so a slot that does
    // not match compiles and fails only at run time.
    const struct {
        const char* name;
        const wchar_t* icon;
        const char* slot;
    } rows[] = {
        { QT_TRANSLATE_NOOP("ImplantsLibraryActionsGenerator", "Create new implant"), L"toolbar/implantcreate.png",
            SLOT(CreateNewImplantActionTriggered()) },
        { QT_TRANSLATE_NOOP("ImplantsLibraryActionsGenerator", "Edit implant"), L"toolbar/implantedit.png",
            SLOT(EditImplantActionTriggered()) },
        { QT_TRANSLATE_NOOP("ImplantsLibraryActionsGenerator", "Remove implant"), L"toolbar/implantremove.png",
            SLOT(RemoveImplantActionTriggered()) },
        { QT_TRANSLATE_NOOP("ImplantsLibraryActionsGenerator", "Import library"), L"toolbar/open.png",
            SLOT(ImportLibraryActionTriggered()) },
        { QT_TRANSLATE_NOOP("ImplantsLibraryActionsGenerator", "Export library"), L"toolbar/save.png",
            SLOT(ExportLibraryActionTriggered()) },
    };
    for (const auto& row : rows)
        AddConnectedIconAction(row.name, QCoreApplication::translate("ImplantsLibraryActionsGenerator", row.name),
            row.icon, row.slot);
}

} // namespace Zelk::ApplicationSettings
