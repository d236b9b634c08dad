#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/images/InternalImageRecord.h"

#include <memory>
#include <string>

namespace Zelk::Images {
class InternalImage;
}

namespace Zelk::Geometry {

class Geometry;

// Undo of a stored picture. Kind 0 keeps the picture's descriptive record, kind 3 its encoded bytes,
// each exchanged with the picture's own. Kind 2 (listed) takes the picture out of the scene's list
// and becomes kind 1; kind 1 (out, owned by the command) puts it back at its place and becomes
// kind 2. A picture the scene has freed since (cleared, dropped) is left alone.
class HistoryCommandInternalImage : public History::HistoryCommand {
public:
    enum Kind { Record = 0, Removed = 1, Added = 2, Data = 3 };

    // Kinds 1 and 2 at the picture's place in the list; the scene must outlive the command.
    HistoryCommandInternalImage(
        History::HistorySet* set, Kind kind, Geometry* scene, Images::InternalImage* picture, int index);
    // Kind 0 keeps state (the picture's record when null), kind 3 the picture's bytes as they are now.
    // The scene may be null: the picture then tells its own observers.
    HistoryCommandInternalImage(History::HistorySet* set, Kind kind, Geometry* scene, Images::InternalImage* picture,
        const Images::InternalImageRecord* state);

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override;
    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind;
    Geometry* m_scene;
    Images::InternalImage* m_picture;
    std::weak_ptr<const void> m_alive;
    int m_index = -1;
    Images::InternalImageRecord m_record;
    std::string m_bytes;
};

} // namespace Zelk::Geometry
