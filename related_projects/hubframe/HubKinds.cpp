/*
 * Holds the tables of function names that bracket, wire, motion and attachment packs must export,
 * and wraps each in a HubKind for a hub to load by. Functions are later called by their index in a
 * table, so every table must keep the order of its enum in the header.
 */
#include "related_projects/hubframe/HubKinds.h"

namespace Zelk::Hubs {

namespace {

// Entry i must be the name behind enumerator i: GetLibraryNr, for example, is 18 in both. The
// spelling is part of the contract, since these strings are looked up in the pack.
const char* const kBracketNames[BracketName::Count] = { "GetCatalogNrAdditonalInfo", "GetDistansToEdge",
    "GetCatalogNr", "GetLibraryName", "GetNumberOfAvalibleTorks", "GetNameOfTork", "IsBracketAvalible", "OGLR", "GetCP",
    "GetBP", "GetJP", "GetJF", "GetNOCP", "GetNOJP", "GetNOJF", "GetNOBP", "GetNOBF", "GetBF", "GetLibraryNr",
    "IsLingual2", "GetTorkValue", "GetLibraryVersion", "GetAcceptWire" };

// Sized by Count, so one name too many does not compile, while one too few would leave a null at
// the end.
const char* const kWireNames[WireName::Count] = { "GetID", "GetMaxillaWiresSize", "GetMandibleWiresSize",
    "GetMaxillaWireName", "GetMandibleWireName", "GetMandibleWireID", "GetMaxillaWireID", "GetMaxillaWirePointsSize",
    "GetMandibleWirePointsSize", "GetMandibleWirePoints", "GetMaxillaWirePoints", "GetLibraryVersion",
    "GetMaxillaWireCanUseIPA", "GetMandibleWireCanUseIPA" };

const char* const kMotionNames[MotionName::Count] = { "GetCatalogNr", "GetCatalogNrAdditonalInfo", "GetMotionLengthName", "GetMotionLength", "GetAvalibleMotion", "GetNumberOfAvalibleVariations", "GetNameOfVariation", "GetNumberOfCriticalPointsForHead", "GetNumberOfCriticalPointsForArm", "GetNumberOfVerticesForHead", "GetNumberOfVerticesForArm", "GetNumberOfFaceForHead", "GetNumberOfFaceForArm", "GetCriticalPointsForHeadAtIndex", "GetCriticalPointsForArmAtIndex", "GetVerticeForHeadAtIndex", "GetVerticeForArmAtIndex", "GetFaceForHeadAtIndex", "GetFaceForArmAtIndex", "OGLRenderHead", "OGLRenderArm", "GetMotionhubNr", "GetLibraryVersion", "GetMotionhubName" };

const char* const kAttachmentNames[AttachmentName::Count] = { "A_GetDistansToEdge", "A_OGLR", "A_GetCP", "A_GetBP", "A_GetNOCP", "A_GetNOBP", "A_GetNOBF", "A_GetBF", "A_GetLibraryNr", "A_GetType", "A_GetImage", "A_GetNumberOfAttachments", "A_GetSizes", "A_GetNames", "A_GetLibraryVersion" };

} // namespace

const HubKind& GetBracketKind()
{
    // Built once, on the first call; announceNames keeps its default, false.
    static const HubKind kind { kBracketNames, BracketName::Count, BracketName::GetLibraryNr };
    return kind;
}

const HubKind& GetWireKind()
{
    static const HubKind kind { kWireNames, WireName::Count, WireName::GetID };
    return kind;
}

const HubKind& GetMotionKind()
{
    static const HubKind kind { kMotionNames, MotionName::Count, MotionName::GetMotionhubNr };
    return kind;
}

const HubKind& GetAttachmentKind()
{
    // The last value sets announceNames, which the other three kinds leave off.
    static const HubKind kind { kAttachmentNames, AttachmentName::Count, AttachmentName::A_GetLibraryNr, true };
    return kind;
}

} // namespace Zelk::Hubs
