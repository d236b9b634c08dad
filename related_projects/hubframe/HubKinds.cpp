#include "related_projects/hubframe/HubKinds.h"

namespace Zelk::Hubs {

namespace {

const char* const kBracketNames[BracketName::Count] = { "GetCatalogNrAdditonalInfo", "GetDistansToEdge",
    "GetCatalogNr", "GetLibraryName", "GetNumberOfAvalibleTorks", "GetNameOfTork", "IsBracketAvalible", "OGLR", "GetCP",
    "GetBP", "GetJP", "GetJF", "GetNOCP", "GetNOJP", "GetNOJF", "GetNOBP", "GetNOBF", "GetBF", "GetLibraryNr",
    "IsLingual2", "GetTorkValue", "GetLibraryVersion", "GetAcceptWire" };

const char* const kWireNames[WireName::Count] = { "GetID", "GetMaxillaWiresSize", "GetMandibleWiresSize",
    "GetMaxillaWireName", "GetMandibleWireName", "GetMandibleWireID", "GetMaxillaWireID", "GetMaxillaWirePointsSize",
    "GetMandibleWirePointsSize", "GetMandibleWirePoints", "GetMaxillaWirePoints", "GetLibraryVersion",
    "GetMaxillaWireCanUseIPA", "GetMandibleWireCanUseIPA" };

} // namespace

const HubKind& GetBracketKind()
{
    static const HubKind kind { kBracketNames, BracketName::Count, BracketName::GetLibraryNr };
    return kind;
}

const HubKind& GetWireKind()
{
    static const HubKind kind { kWireNames, WireName::Count, WireName::GetID };
    return kind;
}

} // namespace Zelk::Hubs
