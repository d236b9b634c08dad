#pragma once

#include "related_projects/hubframe/HubKind.h"

namespace Zelk::Hubs {

// The names a bracket pack must offer, in lookup order.
namespace BracketName {
enum {
    GetCatalogNrAdditonalInfo,
    GetDistansToEdge,
    GetCatalogNr,
    GetLibraryName,
    GetNumberOfAvalibleTorks,
    GetNameOfTork,
    IsBracketAvalible,
    OGLR,
    GetCP,
    GetBP,
    GetJP,
    GetJF,
    GetNOCP,
    GetNOJP,
    GetNOJF,
    GetNOBP,
    GetNOBF,
    GetBF,
    GetLibraryNr,
    IsLingual2,
    GetTorkValue,
    GetLibraryVersion,
    GetAcceptWire,
    Count
};
}

// The names a wire pack must offer, in lookup order; the two IPA flags are required but never asked.
namespace WireName {
enum {
    GetID,
    GetMaxillaWiresSize,
    GetMandibleWiresSize,
    GetMaxillaWireName,
    GetMandibleWireName,
    GetMandibleWireID,
    GetMaxillaWireID,
    GetMaxillaWirePointsSize,
    GetMandibleWirePointsSize,
    GetMandibleWirePoints,
    GetMaxillaWirePoints,
    GetLibraryVersion,
    GetMaxillaWireCanUseIPA,
    GetMandibleWireCanUseIPA,
    Count
};
}

const HubKind& GetBracketKind();
const HubKind& GetWireKind();

} // namespace Zelk::Hubs
