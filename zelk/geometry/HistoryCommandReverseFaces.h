#pragma once

#include "zelk/history/HistoryCommand.h"

namespace Zelk::Geometry {

class GeometryObject;

// Undo and redo of a face reversal: both reverse the faces again. Holds a reference on the object.
class HistoryCommandReverseFaces : public History::HistoryCommand {
public:
    HistoryCommandReverseFaces(History::HistorySet* set, GeometryObject* object);
    ~HistoryCommandReverseFaces() override;

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    GeometryObject* m_object;
};

} // namespace Zelk::Geometry
