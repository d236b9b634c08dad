#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/implants/Implant.h"

#include <memory>

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::History::Implants {

// Kind 0 keeps a whole copy of an implant's parameter block and swaps it with the live one. Kind 3
// holds the definition not in place (the replaced one after recording, the newer one after an undo)
// and exchanges it with the implant's; the implant's derived data is rebuilt from the one in place.
// The implant's place in the scene's list is the removed- and added-item commands' concern.
class HistoryCommandImplant : public HistoryCommand {
public:
    enum Kind { Parameters = 0, Definition = 3 };

    HistoryCommandImplant(HistorySet* set, int kind, Zelk::Implants::Implant* implant);
    // Kind 3: held is the definition the implant has just given up; the command owns it. The scene
    // may be null; it must outlive the command.
    HistoryCommandImplant(HistorySet* set, Zelk::Geometry::Geometry* scene, Zelk::Implants::Implant* implant,
        std::unique_ptr<Zelk::Implants::ImplantDefinition> held);

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

    int GetKind() const { return m_kind; }
    const Zelk::Implants::ImplantDefinition* GetHeldDefinition() const { return m_definition.get(); }

private:
    int m_kind;
    Zelk::Geometry::Geometry* m_scene = nullptr;
    Zelk::Implants::Implant* m_implant;
    Zelk::Implants::ImplantParameters m_stored;
    std::unique_ptr<Zelk::Implants::ImplantDefinition> m_definition;
};

} // namespace Zelk::History::Implants
