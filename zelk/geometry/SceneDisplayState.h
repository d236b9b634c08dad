#pragma once

#include <memory>

namespace Zebris {
struct JawMotionData;
}

namespace Zelk::Geometry {

class RegionNoteBrush;

// What the tabs and the main window keep on a scene outside its undoable parameter block: they set
// it again whenever a tab is shown or a study opens. Owned by the scene, one per scene; GUI thread.
class SceneDisplayState {
public:
    // The recording the articulator plays; undo steps may hold earlier ones.
    std::shared_ptr<Zebris::JawMotionData> jawMotion;
    // Asks the next drawing to upload the set-up picture again.
    bool setupPictureRefresh = false;
    // The region-note brush (pick tool 21), made on its first dab; its stroke ends with the mouse
    // button (GeometryBrushPicks.h).
    std::shared_ptr<RegionNoteBrush> regionBrush;
    // A stroke of the face-selection brush (pick tool 31) has painted since the button went down.
    bool faceStrokeOpen = false;
    // The segmentation tab's "Hide gingivae" switch; the objects' visibility is undone, this is not.
    bool gingivaeHidden = false;
};

} // namespace Zelk::Geometry
