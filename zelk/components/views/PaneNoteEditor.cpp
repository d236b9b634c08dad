/*
 * Keeps one editor callback in a function-local static, which Set replaces and Edit calls only
 * when it is non-empty.
 */
#include "zelk/components/views/PaneNoteEditor.h"

#include <utility>

namespace Zelk::Components {

namespace {

PaneNoteEditor::Editor& Current()
{
    static PaneNoteEditor::Editor editor;
    return editor;
}

} // namespace

void PaneNoteEditor::Set(Editor editor) { Current() = std::move(editor); }

bool PaneNoteEditor::Edit(Notes::RegionNote& note) { return Current() && Current()(note); }

} // namespace Zelk::Components
