#pragma once

#include <QDate>

#include <array>
#include <cstdint>
#include <string>

namespace Zelk::Interview {

// One run of the diagnosis decision tree. Answers: 0 not answered, 1 the first answer, 2 the second.
struct DiagnosticData {
    // Dated today, named "Diagnostic" (translated).
    DiagnosticData();

    // Places in kidDefectTypes: crossbite front/back, openbite front, present milk teeth, ectopic
    // eruption, additional teeth, delayed eruption, ankylosed milk molars, diastema, then the three
    // that need a specialist.
    enum DefectType { Transposition = 8, PrimaryEruptionDisorder = 9, TraumaticDisplacement = 10 };
    // Missing teeth or crowding answered "different", or one of the last three defect types.
    bool NeedsSpecialistTreatment() const;
    // Not for a specialist, and missing teeth or crowding with the listed appliances, or one of the
    // first eight defect types.
    bool NeedsTreatment() const;

    // Sets the conclusion from where the decision tree ends (FindDiagnosisVerdict): true when it ends
    // on one of the four verdicts. A path without one, or ending on a page with a diagnosis text of its
    // own, leaves the conclusion as it was.
    bool Evaluate();
    // The conclusion texts, translated.
    void SetPositive();
    void SetNegative();
    void SetTemporaryNegative();
    void SetNegativeByDevice();

    QDate date;
    std::wstring name;
    std::wstring conclusion;

    // Problems.
    std::int32_t frontBackClass = 0;
    std::int32_t frontBackKind = 0;
    bool crossbite = false;
    std::int32_t crossbiteKind = 0;
    bool overhang = false;
    std::int32_t overhangKind = 0;
    bool asymmetry = false;
    std::int32_t asymmetryKind = 0;
    bool overbite = false;
    std::int32_t overbiteKind = 0;
    bool openbite = false;
    std::int32_t openbiteKind = 0;
    std::int32_t patientAge = 0;
    std::int32_t defect = 0;

    // The decision tree, adults then children.
    std::int32_t matureAdditionalDisease = 0;
    std::int32_t matureDentalTreatment = 0;
    std::int32_t matureDentalDevices = 0;
    std::int32_t matureDiseaseTreatment = 0;
    std::int32_t matureDiseaseDevices = 0;
    std::int32_t matureSurgery = 0;
    std::int32_t matureCamouflageTreatment = 0;
    std::int32_t matureCamouflageDevices = 0;
    std::int32_t kidDentalEndGrowth = 0;
    std::int32_t kidGrowthAffectsTreatment = 0;
    std::int32_t kidEndGrowth = 0;
    std::int32_t kidEndGrowthSurgery = 0;
    std::int32_t kidEndGrowthTreatment = 0;
    std::int32_t kidEndGrowthDevices = 0;
    std::int32_t kidGrowingSurgery = 0;
    std::int32_t kidOrthopedicTreatment = 0;
    std::int32_t kidGrowthProblem = 0;
    std::int32_t kidNoGrowthProblemTreatment = 0;
    std::int32_t kidNoGrowthProblemDevices = 0;
    std::int32_t kidPreTreatment = 0;
    std::int32_t kidPreTreatmentTreatment = 0;
    std::int32_t kidPreTreatmentDevices = 0;
    std::int32_t kidObservationTreatment = 0;
    std::int32_t kidObservationDevices = 0;
    std::int32_t kidNoEffectSurgery = 0;
    std::int32_t kidNoEffectPreTreatment = 0;
    std::int32_t kidNoEffectObservationTreatment = 0;
    std::int32_t kidNoEffectObservationDevices = 0;
    std::int32_t kidNoEffectPreTreatmentTreatment = 0;
    std::int32_t kidNoEffectPreTreatmentDevices = 0;
    std::int32_t kidDentalAddDiseases = 0;
    std::int32_t kidDentalTreatment = 0;
    std::int32_t kidDentalDevices = 0;
    std::int32_t kidDiseaseTreatment = 0;
    std::int32_t kidDiseaseDevices = 0;

    // Defect types of a growing child.
    std::array<bool, 11> kidDefectTypes {};
    bool crowding = false;
    bool lackOfPermanentTeeth = false;
    std::int32_t crowdingTreatment = 0;
    std::int32_t lackOfTeethTreatment = 0;
    std::int32_t defectType = 0;

    // Narrow jaw.
    std::int32_t narrowJawOrthopedic = 0;
    std::int32_t narrowJawAge = 0;
    bool quadHelix = false;
    bool board = false;
    bool hyrax = false;
    bool palatalImplants = false;
    bool sarpe = false;

    // Class 3.
    std::int32_t class3Orthopedic = 0;
    bool anteriorCrossbiteCorrection = false;
    std::int32_t class3Jaw = 0;
    std::int32_t class3MaxillaAge = 0;
    bool faceMask = false;
    bool bollardBoard = false;
    bool observation = false;
    std::int32_t class3FamilyDefect = 0;
    bool camouflage = false;
    bool surgery = false;

    // Class 2 and vertical defects.
    std::int32_t class2Orthopedic = 0;
    std::int32_t class2DuringPuberty = 0;
    std::int32_t class2PubertyWas = 0;
    std::int32_t class2Camouflage = 0;
    std::int32_t verticalOrthopedic = 0;
    std::int32_t verticalPuberty = 0;
    std::int32_t verticalCamouflage = 0;
};

} // namespace Zelk::Interview
