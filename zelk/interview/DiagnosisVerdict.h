#pragma once

namespace Zelk::Interview {

struct DiagnosticData;

// Where the diagnosis decision tree ends for the answers given. The first four are the verdict
// sections; the next four are the pages that carry a diagnosis text of their own. None: an answer on
// the path is missing (or a box page has nothing ticked), so the path ends without a verdict.
enum class DiagnosisVerdict {
    None,
    Treat,
    NoTreat,
    NoTreatDevice,
    NoTreatTemporary,
    CamouflageTreatment,
    Surgery,
    WaitForPuberty,
    CrossbiteCure,
};

// Walks the answers down from the patient's age; answers of branches off the path are not read.
DiagnosisVerdict FindDiagnosisVerdict(const DiagnosticData& data);

} // namespace Zelk::Interview
