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

// The names a motion pack must offer, in lookup order.
namespace MotionName {
enum {
    GetCatalogNr,
    GetCatalogNrAdditonalInfo,
    GetMotionLengthName,
    GetMotionLength,
    GetAvalibleMotion,
    GetNumberOfAvalibleVariations,
    GetNameOfVariation,
    GetNumberOfCriticalPointsForHead,
    GetNumberOfCriticalPointsForArm,
    GetNumberOfVerticesForHead,
    GetNumberOfVerticesForArm,
    GetNumberOfFaceForHead,
    GetNumberOfFaceForArm,
    GetCriticalPointsForHeadAtIndex,
    GetCriticalPointsForArmAtIndex,
    GetVerticeForHeadAtIndex,
    GetVerticeForArmAtIndex,
    GetFaceForHeadAtIndex,
    GetFaceForArmAtIndex,
    OGLRenderHead,
    OGLRenderArm,
    GetMotionhubNr,
    GetLibraryVersion,
    GetMotionhubName,
    Count
};
}

// The names an attachment pack must offer, in lookup order; the version is looked up last.
namespace AttachmentName {
enum {
    A_GetDistansToEdge,
    A_OGLR,
    A_GetCP,
    A_GetBP,
    A_GetNOCP,
    A_GetNOBP,
    A_GetNOBF,
    A_GetBF,
    A_GetLibraryNr,
    A_GetType,
    A_GetImage,
    A_GetNumberOfAttachments,
    A_GetSizes,
    A_GetNames,
    A_GetLibraryVersion,
    Count
};
}

const HubKind& GetBracketKind();
const HubKind& GetWireKind();
const HubKind& GetMotionKind();
// Announces every file name it tries as a debug message before loading it.
const HubKind& GetAttachmentKind();

} // namespace Zelk::Hubs
