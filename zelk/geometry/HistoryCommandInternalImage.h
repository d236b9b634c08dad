#pragma once

#include "zelk/history/HistoryCommand.h"

#include <memory>

namespace Zelk::Images {
class InternalImage;
}

namespace Zelk::Geometry {

class Geometry;

// A picture put into or taken out of the scene's picture list. While the picture is out of the list
// the command owns it; a listed picture the scene has freed since (cleared, dropped) is left alone.
class HistoryCommandInternalImage : public History::HistoryCommand {
public:
    enum Kind { Removed = 1, Added = 2 };
    HistoryCommandInternalImage(
        History::HistorySet* set, Kind kind, Geometry* scene, Images::InternalImage* picture, int index);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override;
    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind;
    Geometry* m_scene;
    Images::InternalImage* m_picture;
    std::weak_ptr<const void> m_alive;
    int m_index;
};

} // namespace Zelk::Geometry
