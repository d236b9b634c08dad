#include "zelk/interview/DiagnosisVerdict.h"

#include "zelk/interview/DiagnosticData.h"

#include <cstdint>

namespace Zelk::Interview {

namespace {

using V = DiagnosisVerdict;

// A treatment question: its first answer treats; the second asks for additional devices, of which
// the listed appliances treat and "different" ones do not.
V TreatmentWithDevices(std::int32_t treatment, std::int32_t devices)
{
    if (treatment == 1)
        return V::Treat;
    if (treatment != 2)
        return V::None;
    return devices == 1 ? V::Treat : devices == 2 ? V::NoTreatDevice : V::None;
}

V NarrowJaw(const DiagnosticData& d)
{
    const bool quadHelixOrBoard = d.quadHelix || d.board;
    if (d.narrowJawOrthopedic == 2)
        return quadHelixOrBoard ? V::Treat : V::None;
    if (d.narrowJawOrthopedic != 1)
        return V::None;
    switch (d.narrowJawAge) {
    case 1:
        return quadHelixOrBoard ? V::Treat : V::None;
    case 2:
        if (d.palatalImplants)
            return V::NoTreat;
        return d.hyrax ? V::Treat : V::None;
    case 3:
        return d.palatalImplants || d.sarpe ? V::NoTreat : V::None;
    default:
        return V::None;
    }
}

V Class3(const DiagnosticData& d)
{
    if (d.class3Orthopedic == 2)
        return d.anteriorCrossbiteCorrection ? V::NoTreat : V::None;
    if (d.class3Orthopedic != 1)
        return V::None;
    if (d.class3Jaw == 1) {
        if (d.class3MaxillaAge == 1)
            return d.faceMask ? V::Treat : V::None;
        if (d.class3MaxillaAge == 2)
            return d.bollardBoard || d.observation ? V::Treat : V::None;
        return V::None;
    }
    if (d.class3Jaw == 2 && (d.class3FamilyDefect == 1 || d.class3FamilyDefect == 2))
        return d.bollardBoard || d.observation || d.camouflage || d.surgery ? V::NoTreatTemporary : V::None;
    return V::None;
}

V CamouflageOrSurgery(std::int32_t camouflage)
{
    return camouflage == 1 ? V::CamouflageTreatment : camouflage == 2 ? V::Surgery : V::None;
}

V Class2(const DiagnosticData& d)
{
    if (d.class2Orthopedic == 2)
        return V::Treat;
    if (d.class2Orthopedic != 1)
        return V::None;
    if (d.class2DuringPuberty == 1)
        return V::Treat;
    if (d.class2DuringPuberty != 2)
        return V::None;
    if (d.class2PubertyWas == 1)
        return CamouflageOrSurgery(d.class2Camouflage);
    return d.class2PubertyWas == 2 ? V::WaitForPuberty : V::None;
}

V Vertical(const DiagnosticData& d)
{
    if (d.verticalOrthopedic == 2)
        return V::CrossbiteCure;
    if (d.verticalOrthopedic != 1)
        return V::None;
    if (d.verticalPuberty == 1)
        return V::Treat;
    return d.verticalPuberty == 2 ? CamouflageOrSurgery(d.verticalCamouflage) : V::None;
}

V OrthopaedicDefect(const DiagnosticData& d)
{
    switch (d.defectType) {
    case 1:
        return NarrowJaw(d);
    case 2:
        return Class3(d);
    case 3:
        return Class2(d);
    case 4:
        return Vertical(d);
    default:
        return V::None;
    }
}

V Adult(const DiagnosticData& d)
{
    if (d.defect == 1) {
        if (d.matureAdditionalDisease == 1)
            return TreatmentWithDevices(d.matureDiseaseTreatment, d.matureDiseaseDevices);
        if (d.matureAdditionalDisease == 2)
            return TreatmentWithDevices(d.matureDentalTreatment, d.matureDentalDevices);
        return V::None;
    }
    if (d.defect == 2) {
        if (d.matureSurgery == 1)
            return V::NoTreat;
        return d.matureSurgery == 2 ? TreatmentWithDevices(d.matureCamouflageTreatment, d.matureCamouflageDevices)
                                    : V::None;
    }
    return V::None;
}

V ChildDental(const DiagnosticData& d)
{
    if (d.kidDentalEndGrowth == 1) {
        if (d.kidDentalAddDiseases == 1)
            return TreatmentWithDevices(d.kidDiseaseTreatment, d.kidDiseaseDevices);
        if (d.kidDentalAddDiseases == 2)
            return TreatmentWithDevices(d.kidDentalTreatment, d.kidDentalDevices);
        return V::None;
    }
    if (d.kidDentalEndGrowth == 2) {
        if (d.NeedsTreatment())
            return V::Treat;
        return d.NeedsSpecialistTreatment() ? V::NoTreat : V::None;
    }
    return V::None;
}

// Growth affects the treatment and has not ended.
V ChildGrowing(const DiagnosticData& d)
{
    if (d.kidGrowingSurgery == 1)
        return V::NoTreat;
    if (d.kidGrowingSurgery != 2)
        return V::None;
    if (d.kidOrthopedicTreatment == 1)
        return OrthopaedicDefect(d);
    if (d.kidOrthopedicTreatment != 2)
        return V::None;
    if (d.kidGrowthProblem == 2)
        return TreatmentWithDevices(d.kidNoGrowthProblemTreatment, d.kidNoGrowthProblemDevices);
    if (d.kidGrowthProblem != 1)
        return V::None;
    if (d.kidPreTreatment == 1)
        return TreatmentWithDevices(d.kidPreTreatmentTreatment, d.kidPreTreatmentDevices);
    if (d.kidPreTreatment == 2)
        return TreatmentWithDevices(d.kidObservationTreatment, d.kidObservationDevices);
    return V::None;
}

V ChildSkeletal(const DiagnosticData& d)
{
    if (d.kidGrowthAffectsTreatment == 1) {
        if (d.kidEndGrowth == 2)
            return ChildGrowing(d);
        if (d.kidEndGrowth != 1)
            return V::None;
        if (d.kidEndGrowthSurgery == 1)
            return V::NoTreat;
        return d.kidEndGrowthSurgery == 2 ? TreatmentWithDevices(d.kidEndGrowthTreatment, d.kidEndGrowthDevices)
                                          : V::None;
    }
    if (d.kidGrowthAffectsTreatment == 2) {
        if (d.kidNoEffectSurgery == 1)
            return V::NoTreat;
        if (d.kidNoEffectSurgery != 2)
            return V::None;
        if (d.kidNoEffectPreTreatment == 1)
            return TreatmentWithDevices(d.kidNoEffectPreTreatmentTreatment, d.kidNoEffectPreTreatmentDevices);
        if (d.kidNoEffectPreTreatment == 2)
            return TreatmentWithDevices(d.kidNoEffectObservationTreatment, d.kidNoEffectObservationDevices);
    }
    return V::None;
}

} // namespace

DiagnosisVerdict FindDiagnosisVerdict(const DiagnosticData& d)
{
    if (d.patientAge == 1)
        return Adult(d);
    if (d.patientAge != 2)
        return V::None;
    if (d.defect == 1)
        return ChildDental(d);
    return d.defect == 2 ? ChildSkeletal(d) : V::None;
}

} // namespace Zelk::Interview
