#pragma once

#include "zelk/components/window/MainActionsGenerator.h"

namespace Zelk::ApplicationSettings {

// The commands of the implant properties tool bar that its owner makes: "Set leading abutment",
// "Align abutment", "Export guiding", "Lock implants2" and "Waste implants". They are children of
// the parent, named as filed, and left unconnected: the tool bar generator connects them to the
// tool bar's slots.
class ImplantPropertiesActionsGenerator : public MainActionsGenerator {
public:
    explicit ImplantPropertiesActionsGenerator(QObject* parent);
};

} // namespace Zelk::ApplicationSettings
