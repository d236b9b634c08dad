#pragma once

#include "zelk/interview/DiagnosisVerdict.h"

#include <cstdint>
#include <vector>

namespace Zelk::Interview {

struct DiagnosticData;

// The sections of the diagnosis decision tree, each one question or verdict of the wizard's chain.
enum class DiagnosisSectionId {
    End, // no section follows
    Problems,
    Age,
    MatureDefect,
    MatureAddDisease,
    MatureDentalTreatment,
    MatureDentalDevices,
    MatureDiseaseTreatment,
    MatureDiseaseDevices,
    MatureSurgery,
    MatureCamouflage,
    MatureCamouflageDevices,
    KidDefect,
    KidDentalEndGrowth,
    KidDentalAddDiseases,
    KidDiseaseTreatment,
    KidDiseaseDevices,
    KidDentalTreatment,
    KidDentalDevices,
    KidDefectTypes,
    KidEffect,
    KidEndGrowth,
    KidEndGrowthSurgery,
    KidEndGrowthTreatment,
    KidEndGrowthDevices,
    KidGrowingSurgery,
    KidOrthopedic,
    KidGrowthProblem,
    KidNoGrowthProblemTreatment,
    KidNoGrowthProblemDevices,
    KidPreTreatment,
    KidPreTreatmentTreatment,
    KidPreTreatmentDevices,
    KidObservationTreatment,
    KidObservationDevices,
    KidNoEffectSurgery,
    KidNoEffectPreTreatment,
    KidNoEffectObservationTreatment,
    KidNoEffectObservationDevices,
    KidNoEffectPreTreatmentTreatment,
    KidNoEffectPreTreatmentDevices,
    DefectType,
    NarrowJaw,
    NarrowJawAge,
    NarrowJawBelow11,
    NarrowJaw11To15,
    NarrowJawAbove15,
    NarrowJawAnyAge,
    Class2,
    Class2DuringPuberty,
    Class2PubertyWas,
    Class2Camouflage,
    Class3,
    Class3NoOrthopedic,
    Class3Jaw,
    Class3MaxillaAge,
    Class3Below10,
    Class3Above10,
    Class3Family,
    Class3FamilyYes,
    Class3FamilyNo,
    Vertical,
    VerticalPuberty,
    VerticalCamouflage,
    Treat,
    NoTreat,
    NoTreatDevice,
    NoTreatTemporary,
    CamouflageVerdict,
    SurgeryVerdict,
    WaitForPubertyVerdict,
    CrossbiteCureVerdict,
    Count
};

enum class DiagnosisSectionKind {
    Problems, // the bite problems, a section of its own
    Choice, // radio buttons storing one answer
    Boxes, // check boxes, each storing a flag
    DefectTypes, // a growing child's defect types, a section of its own
    Verdict,
};

struct DiagnosisOption {
    const char* text; // source text; the appliance list is shown untranslated
    std::int32_t value;
    std::vector<int> topics; // topic items this answer reveals
    DiagnosisSectionId next;
    bool translated = true;
};

struct DiagnosisBox {
    const char* text;
    bool DiagnosticData::*field;
};

struct DiagnosisSection {
    DiagnosisSectionKind kind = DiagnosisSectionKind::Verdict;
    const char* title = nullptr;
    // Choice.
    std::int32_t DiagnosticData::*field = nullptr;
    std::vector<DiagnosisOption> options;
    bool vertical = false;
    // Boxes: the verdict they lead to (End for none), and the topic items standing for a "TREAT" and
    // for any other verdict (0 for none).
    std::vector<DiagnosisBox> boxes;
    DiagnosisSectionId (*boxVerdict)(const DiagnosticData&) = nullptr;
    int treatTopic = 0;
    int otherTopic = 0;
    // Verdict: the label, the title with a Class II, gr. 2 front-back answer, and what it concludes.
    const char* label = nullptr;
    const char* class2Gr2Title = nullptr;
    DiagnosisVerdict verdict = DiagnosisVerdict::None;
};

const DiagnosisSection& GetDiagnosisSection(DiagnosisSectionId id);

// The section that follows id for the answers given; End where an answer is missing or out of range.
DiagnosisSectionId FindNextDiagnosisSection(DiagnosisSectionId id, const DiagnosticData& data);
// The sections the answers lead through, from the bite problems to a verdict or a missing answer.
std::vector<DiagnosisSectionId> WalkDiagnosisChain(const DiagnosticData& data);

// The wizard's topic tree, items 1 to 125 in display order (depth first); parent 0 is a top-level item.
struct DiagnosisTopic {
    const char* label;
    int parent;
};
constexpr int kDiagnosisTopicCount = 125;
const DiagnosisTopic& GetDiagnosisTopic(int number);

// The translation context of the wizard's texts.
constexpr const char* kDiagnosisTextContext = "Zelk::Components::DiagnosticWizard";

} // namespace Zelk::Interview
