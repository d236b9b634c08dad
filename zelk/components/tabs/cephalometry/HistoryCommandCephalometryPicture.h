#pragma once

#include "zelk/history/HistoryCommand.h"

#include <memory>
#include <string>

namespace Zelk::Cephalometry {
class Cephalometry;
}
namespace Zelk::Images {
class InternalImage;
}

namespace Zelk::Components {

// What a picture carries for cephalometry: its analysis, or its encoded bytes with the calibration
// and nose direction. Undo and redo exchange the kept state with the picture's; once the picture
// is gone the step does nothing.
class HistoryCommandCephalometryPicture : public History::HistoryCommand {
public:
    enum class Kind { Analysis, Image };
    HistoryCommandCephalometryPicture(History::HistorySet* set, Images::InternalImage* picture, Kind kind);
    ~HistoryCommandCephalometryPicture() override;

    // The picture takes the analysis; the one it had is kept here for undo.
    void AttachAnalysis(std::unique_ptr<Cephalometry::Cephalometry> analysis);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override { }

private:
    Images::InternalImage* m_picture;
    std::weak_ptr<const void> m_alive;
    Kind m_kind;
    std::unique_ptr<Cephalometry::Cephalometry> m_analysis;
    std::string m_data;
    bool m_calibrated = false;
    bool m_noseRight = true;
};

} // namespace Zelk::Components
