#pragma once

#include <functional>

namespace Zelk::Notes {
class RegionNote;
}

namespace Zelk::Components {

// How a note pane of the custom views edits the note it shows. The panes know no note dialog: the
// notes tab's is set by the main window when it starts, or by a test. Process-wide, GUI thread.
class PaneNoteEditor {
public:
    // True when the user accepted; the editor has then changed the note as one undo step.
    using Editor = std::function<bool(Notes::RegionNote& note)>;
    // Null leaves the panes without an editor.
    static void Set(Editor editor);
    // False, with the note unchanged, without an editor or when the user cancelled.
    static bool Edit(Notes::RegionNote& note);
};

} // namespace Zelk::Components
