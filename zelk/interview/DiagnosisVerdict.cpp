/*
 * Reads the verdict off the last section of the walked chain, which must therefore hold at least
 * one section.
 */
#include "zelk/interview/DiagnosisVerdict.h"

#include "zelk/interview/DiagnosisTree.h"

namespace Zelk::Interview {

DiagnosisVerdict FindDiagnosisVerdict(const DiagnosticData& data)
{
    return GetDiagnosisSection(WalkDiagnosisChain(data).back()).verdict;
}

} // namespace Zelk::Interview
