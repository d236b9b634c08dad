/*
 * Describes the diagnostic questionnaire as a table of sections and finds the way through it for a
 * set of answers. MakeTable fills the table with the small builders above it; a section names the
 * field of DiagnosticData that holds its answer and the section that follows.
 * FindNextDiagnosisSection takes one step, and WalkDiagnosisChain repeats it from the first
 * section until End. Topic numbers in the sections are indexes into kTopics, a second table that
 * gives the outline's titles and parents, so the two must be changed together.
 */
#include "zelk/interview/DiagnosisTree.h"

#include "zelk/interview/DiagnosticData.h"

#include <QtGlobal>

#include <array>

namespace Zelk::Interview {

namespace {

using S = DiagnosisSectionId;
using D = DiagnosticData;

// Marks the text for Qt's translation tools and leaves the plain literal in the table. Whoever
// shows it has to translate it under this same context.
#define TX(text) QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", text)

// Shown as written in every language.
const char* const kAppliances = "p\xc5\x82ytka Schwarza, Twin Block, aparat Haasa";

// The field is a pointer to member: the section says where the answer lives, and the data is
// supplied later, when the path is looked up.
DiagnosisSection Choice(const char* title, std::int32_t D::*field, std::vector<DiagnosisOption> options)
{
    DiagnosisSection s;
    s.kind = DiagnosisSectionKind::Choice;
    s.title = title;
    s.field = field;
    s.options = std::move(options);
    return s;
}

// Yes is stored as 1 and No as 2. The topic number before a section belongs to the same answer.
DiagnosisSection YesNo(const char* title, std::int32_t D::*field, int yesTopic, S yes, int noTopic, S no)
{
    return Choice(title, field, {{TX("YES"), 1, {yesTopic}, yes}, {TX("NO"), 2, {noTopic}, no}});
}

// "Only brackets" treats; "Additional" asks for the devices.
DiagnosisSection Treatment(const char* title, std::int32_t D::*field, int treatTopic, int devicesTopic, S devices)
{
    // Brackets alone finish the path; additional devices lead to one more question before a
    // verdict.
    return Choice(title, field,
        {{TX("Only brackets"), 1, {treatTopic}, S::Treat}, {TX("Additional"), 2, {devicesTopic}, devices}});
}

// The listed appliances treat, different ones do not.
DiagnosisSection Devices(const char* title, std::int32_t D::*field, int treatTopic, int noTreatTopic)
{
    // The false is given for this text alone, the one option label not marked with TX.
    return Choice(title, field,
        {{kAppliances, 1, {treatTopic}, S::Treat, false}, {TX("Different"), 2, {noTreatTopic}, S::NoTreatDevice}});
}

// Boxes can be ticked together, so no single value selects the next section; the verdict function
// weighs them. A topic of 0 is passed where that function cannot give the outcome in question.
DiagnosisSection Boxes(const char* title, std::vector<DiagnosisBox> boxes, S (*verdict)(const D&), int treatTopic,
    int otherTopic)
{
    DiagnosisSection s;
    s.kind = DiagnosisSectionKind::Boxes;
    s.title = title;
    s.boxes = std::move(boxes);
    // Just the function's address is kept. It runs at each lookup, so a changed box counts at
    // once.
    s.boxVerdict = verdict;
    s.treatTopic = treatTopic;
    s.otherTopic = otherTopic;
    return s;
}

// A verdict has neither field nor options: the chain ends with it.
DiagnosisSection Verdict(const char* title, const char* label, DiagnosisVerdict verdict)
{
    DiagnosisSection s;
    s.kind = DiagnosisSectionKind::Verdict;
    s.title = title;
    s.label = label;
    s.verdict = verdict;
    return s;
}

// Like the verdict functions below, it returns End while no box that matters is ticked, which
// leaves the path open.
S QuadHelixOrBoard(const D& d) { return d.quadHelix || d.board ? S::Treat : S::End; }

S HyraxWithoutImplants(const D& d)
{
    // Tested first, so palatal implants outweigh the Hyrax: with both ticked the result is
    // NoTreat.
    if (d.palatalImplants)
        return S::NoTreat;
    return d.hyrax ? S::Treat : S::End;
}

// Either box refuses treatment; there is no way to Treat from here, hence the treat topic 0 in
// NarrowJawAbove15.
S ImplantsOrSarpe(const D& d) { return d.palatalImplants || d.sarpe ? S::NoTreat : S::End; }
S CrossbiteCorrection(const D& d) { return d.anteriorCrossbiteCorrection ? S::NoTreat : S::End; }
S FaceMask(const D& d) { return d.faceMask ? S::Treat : S::End; }
S BollardOrObservation(const D& d) { return d.bollardBoard || d.observation ? S::Treat : S::End; }
// Reads bollardBoard and observation, which BollardOrObservation also reads. A box ticked in one
// section is therefore ticked in the other, but there it leads to Treat and here to
// NoTreatTemporary.
S AnyFamilyAnswer(const D& d)
{
    return d.bollardBoard || d.observation || d.camouflage || d.surgery ? S::NoTreatTemporary : S::End;
}

const std::vector<DiagnosisBox> kFamilyBoxes = {{TX("Board Bollard"), &D::bollardBoard},
    {TX("Obserwation"), &D::observation}, {TX("Camouflage"), &D::camouflage}, {TX("Surgery"), &D::surgery}};

using Table = std::array<DiagnosisSection, static_cast<std::size_t>(S::Count)>;

// Builds the whole tree, with the section id as index. A new id needs an entry here, or its slot
// stays default-built. The order of the statements is free, except that changes to a section must
// follow its assignment.
Table MakeTable()
{
    Table t;
    auto at = [&t](S id) -> DiagnosisSection& { return t[static_cast<std::size_t>(id)]; };

    // This section has no field or options, because its successor is fixed in
    // FindNextDiagnosisSection.
    at(S::Problems).kind = DiagnosisSectionKind::Problems;
    at(S::Problems).title = TX("Bite problems");
    // An answer may cover two topics: "mature" brings 4 and its child 5, as the defect question
    // always comes next.
    at(S::Age) = Choice(TX("Patient"), &D::patientAge,
        {{TX("mature"), 1, {4, 5}, S::MatureDefect}, {TX("kid"), 2, {24, 25}, S::KidDefect}});
    // Must stay after the assignment above, which replaces the whole section.
    at(S::Age).vertical = true;

    // Adults.
    at(S::MatureDefect) = Choice(TX("Defect"), &D::defect,
        {{TX("skeletal defect"), 2, {17}, S::MatureSurgery}, {TX("dental defect"), 1, {6}, S::MatureAddDisease}});
    // An adult path in numbers: patientAge 1, defect 1, matureAdditionalDisease 2,
    // matureDentalTreatment 2, matureDentalDevices 1. It passes topics 4, 5, 6, 7, 9 and 10 and
    // ends in Treat.
    at(S::MatureAddDisease) = YesNo(TX("Additional disease"), &D::matureAdditionalDisease, 12,
        S::MatureDiseaseTreatment, 7, S::MatureDentalTreatment);
    at(S::MatureDentalTreatment)
        = Treatment(TX("Orthodontic treatment"), &D::matureDentalTreatment, 8, 9, S::MatureDentalDevices);
    at(S::MatureDentalDevices) = Devices(TX("Additional devices"), &D::matureDentalDevices, 10, 11);
    at(S::MatureDiseaseTreatment) = Treatment(
        TX("Treatment orto/perio/protet/implant"), &D::matureDiseaseTreatment, 13, 14, S::MatureDiseaseDevices);
    at(S::MatureDiseaseDevices) = Devices(TX("Additional devices"), &D::matureDiseaseDevices, 15, 16);
    // Surgery ends the path with NoTreat; without it, camouflage treatment is still asked about.
    at(S::MatureSurgery)
        = YesNo(TX("Necessary surgical treatment"), &D::matureSurgery, 18, S::NoTreat, 19, S::MatureCamouflage);
    at(S::MatureCamouflage) = Treatment(TX("Orthodontic treatment (camouflage)"), &D::matureCamouflageTreatment,
        20, 21, S::MatureCamouflageDevices);
    at(S::MatureCamouflageDevices) = Devices(TX("Additional devices"), &D::matureCamouflageDevices, 22, 23);

    // Children, dental.
    at(S::KidDefect) = Choice(TX("Defect"), &D::defect,
        {{TX("skeletal defect"), 2, {41}, S::KidEffect}, {TX("dental defect"), 1, {26}, S::KidDentalEndGrowth}});
    // A child who has finished growing goes on to the questions on diseases; one still growing is
    // judged by defect types.
    at(S::KidDentalEndGrowth) = YesNo(TX("Patient end growth"), &D::kidDentalEndGrowth, 30,
        S::KidDentalAddDiseases, 27, S::KidDefectTypes);
    at(S::KidDentalAddDiseases)
        = YesNo(TX("Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment"),
            &D::kidDentalAddDiseases, 31, S::KidDiseaseTreatment, 36, S::KidDentalTreatment);
    at(S::KidDiseaseTreatment) = Treatment(
        TX("Treatment orto/perio/protet/implant"), &D::kidDiseaseTreatment, 32, 33, S::KidDiseaseDevices);
    at(S::KidDiseaseDevices) = Devices(TX("Add devices"), &D::kidDiseaseDevices, 34, 35);
    at(S::KidDentalTreatment)
        = Treatment(TX("Orthodontic treatment"), &D::kidDentalTreatment, 37, 38, S::KidDentalDevices);
    at(S::KidDentalDevices) = Devices(TX("Add devices"), &D::kidDentalDevices, 39, 40);
    // Set field by field, as no builder makes this kind. Its outcome comes from DiagnosticData:
    // topic 28 goes with treatment, 29 with the other result.
    at(S::KidDefectTypes).kind = DiagnosisSectionKind::DefectTypes;
    at(S::KidDefectTypes).title = TX("Defect type");
    at(S::KidDefectTypes).treatTopic = 28;
    at(S::KidDefectTypes).otherTopic = 29;

    // Children, skeletal.
    at(S::KidEffect) = YesNo(TX("Growth affect effects of treatment"), &D::kidGrowthAffectsTreatment, 42,
        S::KidEndGrowth, 113, S::KidNoEffectSurgery);
    // Both answers lead to a question about surgery, but to separate sections with separate
    // fields, so one answer does not fill in the other.
    at(S::KidEndGrowth) = YesNo(
        TX("Patient end growth"), &D::kidEndGrowth, 43, S::KidEndGrowthSurgery, 50, S::KidGrowingSurgery);
    at(S::KidEndGrowthSurgery)
        = YesNo(TX("Necessary surgery"), &D::kidEndGrowthSurgery, 44, S::NoTreat, 45, S::KidEndGrowthTreatment);
    at(S::KidEndGrowthTreatment) = Treatment(
        TX("Orthodontic treatment (camouflage)"), &D::kidEndGrowthTreatment, 46, 47, S::KidEndGrowthDevices);
    at(S::KidEndGrowthDevices)
        = Devices(TX("Orthodontic TreatmentAddDevices (camouflage)"), &D::kidEndGrowthDevices, 48, 49);
    at(S::KidGrowingSurgery)
        = YesNo(TX("Necessary surgery"), &D::kidGrowingSurgery, 51, S::NoTreat, 52, S::KidOrthopedic);
    // The one entrance to the orthopaedic part: Yes leads to DefectType, No stays with growth and
    // camouflage.
    at(S::KidOrthopedic) = YesNo(TX("Orthopedic treatments / functional necessary"), &D::kidOrthopedicTreatment,
        70, S::DefectType, 53, S::KidGrowthProblem);
    at(S::KidGrowthProblem) = YesNo(TX("Growth makes it difficult to treatment"), &D::kidGrowthProblem, 59,
        S::KidPreTreatment, 54, S::KidNoGrowthProblemTreatment);
    at(S::KidNoGrowthProblemTreatment) = Treatment(TX("Orthodontic treatment (camouflage)"),
        &D::kidNoGrowthProblemTreatment, 55, 56, S::KidNoGrowthProblemDevices);
    at(S::KidNoGrowthProblemDevices)
        = Devices(TX("Orthodontic TreatmentAddDevices (camouflage)"), &D::kidNoGrowthProblemDevices, 57, 58);
    at(S::KidPreTreatment) = YesNo(TX("Initial / limited treatment recommended"), &D::kidPreTreatment, 60,
        S::KidPreTreatmentTreatment, 65, S::KidObservationTreatment);
    at(S::KidPreTreatmentTreatment) = Treatment(TX("Orthodontic treatment (camouflage)"),
        &D::kidPreTreatmentTreatment, 61, 62, S::KidPreTreatmentDevices);
    at(S::KidPreTreatmentDevices)
        = Devices(TX("Orthodontic TreatmentAddDevices (camouflage)"), &D::kidPreTreatmentDevices, 63, 64);
    at(S::KidObservationTreatment) = Treatment(TX("Observation then orthodontic treatment"),
        &D::kidObservationTreatment, 66, 67, S::KidObservationDevices);
    at(S::KidObservationDevices) = Devices(TX("Add devices"), &D::kidObservationDevices, 68, 69);
    // From here to topic 125 the branch repeats surgery, early treatment and observation for
    // children whose growth does not matter, with fields of its own and no orthopaedic question.
    at(S::KidNoEffectSurgery) = YesNo(
        TX("Necessary surgery"), &D::kidNoEffectSurgery, 114, S::NoTreat, 115, S::KidNoEffectPreTreatment);
    // Yes has the higher number, 121 against 116: topics follow the order of kTopics, not that of
    // the answers.
    at(S::KidNoEffectPreTreatment) = YesNo(TX("Initial / limited treatment recommended"),
        &D::kidNoEffectPreTreatment, 121, S::KidNoEffectPreTreatmentTreatment, 116,
        S::KidNoEffectObservationTreatment);
    at(S::KidNoEffectObservationTreatment)
        = Treatment(TX("Observation then orthodontic treatment (possibly camouflage)"),
            &D::kidNoEffectObservationTreatment, 117, 118, S::KidNoEffectObservationDevices);
    at(S::KidNoEffectObservationDevices) = Devices(TX("Add devices"), &D::kidNoEffectObservationDevices, 119, 120);
    at(S::KidNoEffectPreTreatmentTreatment) = Treatment(TX("Orthodontic treatment"),
        &D::kidNoEffectPreTreatmentTreatment, 122, 123, S::KidNoEffectPreTreatmentDevices);
    at(S::KidNoEffectPreTreatmentDevices)
        = Devices(TX("Add devices"), &D::kidNoEffectPreTreatmentDevices, 124, 125);

    // Orthopaedic defects.
    at(S::DefectType) = Choice(TX("Defect type"), &D::defectType,
        {{TX("Narrow jaw"), 1, {71}, S::NarrowJaw}, {TX("Defects class 3"), 2, {92}, S::Class3},
            {TX("Defects class 2"), 3, {83}, S::Class2},
            {TX("Overbite/short face, Openbite/long face"), 4, {106}, S::Vertical}});
    // Without a needed orthopaedic effect the age question is skipped and the boxes follow
    // directly.
    at(S::NarrowJaw) = YesNo(TX("Necessary orthopedic effect"), &D::narrowJawOrthopedic, 75, S::NarrowJawAge, 72,
        S::NarrowJawAnyAge);
    at(S::NarrowJawAge) = Choice(TX("Patient age"), &D::narrowJawAge,
        {{TX("<11"), 1, {76}, S::NarrowJawBelow11}, {TX("11-15"), 2, {78}, S::NarrowJaw11To15},
            {TX(">15"), 3, {81}, S::NarrowJawAbove15}});
    // Shares quadHelix and board with NarrowJawAnyAge, so ticks survive a change of the earlier
    // answer; just the topic differs, 77 against 74.
    at(S::NarrowJawBelow11) = Boxes(TX("Age: <11"), {{TX("Quad-helix"), &D::quadHelix}, {TX("Board"), &D::board}},
        QuadHelixOrBoard, 77, 0);
    at(S::NarrowJaw11To15) = Boxes(TX("Age: 11-15"),
        {{TX("Hyrax"), &D::hyrax}, {TX("Palatal implants"), &D::palatalImplants}}, HyraxWithoutImplants, 79, 80);
    // The palatalImplants box is the one of the 11-15 section too, and it gives NoTreat in both.
    at(S::NarrowJawAbove15) = Boxes(TX("Age: > 15"),
        {{TX("Palatal implants"), &D::palatalImplants}, {TX("SARPE"), &D::sarpe}}, ImplantsOrSarpe, 0, 82);
    // Item 73, the first "Treat" under "No orthopedic effect", stands for no answer.
    at(S::NarrowJawAnyAge) = Boxes(TX("Age is not essential"),
        {{TX("Quad-helix"), &D::quadHelix}, {TX("Board"), &D::board}}, QuadHelixOrBoard, 74, 0);

    // Questions get narrower until a verdict: effect needed, in puberty, puberty over, camouflage
    // possible. Answers 1, 2, 1, 2 pass topics 85, 87, 89 and 91 and end in SurgeryVerdict.
    at(S::Class2) = YesNo(
        TX("Necessary orthopedic effect"), &D::class2Orthopedic, 85, S::Class2DuringPuberty, 84, S::Treat);
    at(S::Class2DuringPuberty)
        = YesNo(TX("Patient during puberty"), &D::class2DuringPuberty, 86, S::Treat, 87, S::Class2PubertyWas);
    at(S::Class2PubertyWas) = YesNo(
        TX("Puberty was"), &D::class2PubertyWas, 89, S::Class2Camouflage, 88, S::WaitForPubertyVerdict);
    at(S::Class2Camouflage) = YesNo(
        TX("Camuflage posible?"), &D::class2Camouflage, 90, S::CamouflageVerdict, 91, S::SurgeryVerdict);

    at(S::Class3)
        = YesNo(TX("Necessary orthopedic effect"), &D::class3Orthopedic, 95, S::Class3Jaw, 93, S::Class3NoOrthopedic);
    at(S::Class3NoOrthopedic) = Boxes(TX("No orthopedic effect"),
        {{TX("Correction of anterior crossbite"), &D::anteriorCrossbiteCorrection}}, CrossbiteCorrection, 0, 94);
    // The jaw decides what is asked next: age for Mx, family history for Mn.
    at(S::Class3Jaw) = Choice(TX("Defect concerns:"), &D::class3Jaw,
        {{TX("Mx"), 1, {96}, S::Class3MaxillaAge}, {TX("Mn"), 2, {101}, S::Class3Family}});
    at(S::Class3MaxillaAge) = Choice(TX("Patient age"), &D::class3MaxillaAge,
        {{TX("<10"), 1, {97}, S::Class3Below10}, {TX(">10"), 2, {99}, S::Class3Above10}});
    at(S::Class3Below10) = Boxes(TX("Age < 10"), {{TX("Face mask"), &D::faceMask}}, FaceMask, 98, 0);
    // Item 100 reads "No treat" and yet stands for the verdict "TREAT".
    at(S::Class3Above10) = Boxes(TX("Age > 10"),
        {{TX("Board Bollard"), &D::bollardBoard}, {TX("Obserwation"), &D::observation}}, BollardOrObservation, 100,
        0);
    at(S::Class3Family) = YesNo(TX("Does anyone in the family had a similar defect?"), &D::class3FamilyDefect, 102,
        S::Class3FamilyYes, 104, S::Class3FamilyNo);
    // Both family answers offer the same boxes and the same verdict function; they differ in the
    // outline topic, 103 or 105.
    at(S::Class3FamilyYes) = Boxes(TX("Had"), kFamilyBoxes, AnyFamilyAnswer, 0, 103);
    at(S::Class3FamilyNo) = Boxes(TX("Had"), kFamilyBoxes, AnyFamilyAnswer, 0, 105);

    // No gives a verdict at once, one with its own title; Yes goes on to puberty.
    at(S::Vertical) = YesNo(TX("Necessary orthopedic effect"), &D::verticalOrthopedic, 108, S::VerticalPuberty, 107,
        S::CrossbiteCureVerdict);
    at(S::VerticalPuberty) = YesNo(TX("Patient before or on begining puberty?"), &D::verticalPuberty, 109, S::Treat,
        110, S::VerticalCamouflage);
    at(S::VerticalCamouflage) = YesNo(
        TX("Camuflage posible?"), &D::verticalCamouflage, 112, S::CamouflageVerdict, 111, S::SurgeryVerdict);

    // Shared end points: many branches meet here, so a changed text shows up for all of them.
    at(S::Treat) = Verdict(TX("DIAGNOSIS"), TX("TREAT"), DiagnosisVerdict::Treat);
    at(S::NoTreat) = Verdict(TX("DIAGNOSIS"), TX("NO Treat"), DiagnosisVerdict::NoTreat);
    at(S::NoTreatDevice) = Verdict(TX("DIAGNOSIS"), TX("NO Treat device"), DiagnosisVerdict::NoTreatDevice);
    at(S::NoTreatTemporary) = Verdict(TX("DIAGNOSIS"), TX("NO Treat temporary"), DiagnosisVerdict::NoTreatTemporary);
    // This verdict and SurgeryVerdict both read "NO Treat"; the title and the DiagnosisVerdict
    // value tell them apart.
    at(S::CamouflageVerdict)
        = Verdict(TX("DIAGNOSIS - camuflage treatment"), TX("NO Treat"), DiagnosisVerdict::CamouflageTreatment);
    at(S::SurgeryVerdict) = Verdict(TX("DIAGNOSIS - surgery"), TX("NO Treat"), DiagnosisVerdict::Surgery);
    at(S::WaitForPubertyVerdict)
        = Verdict(TX("DIAGNOSIS - wait for puberty"), TX("NO Treat temporary"), DiagnosisVerdict::WaitForPuberty);
    // The one section with this second title. Like other additions, it has to come after the
    // assignment.
    at(S::WaitForPubertyVerdict).class2Gr2Title
        = TX("DIAGNOSIS - Adjust the position of the incisors and wait for puberty");
    at(S::CrossbiteCureVerdict)
        = Verdict(TX("DIAGNOSIS - cure to correct anterior crossbite"), TX("Treat"), DiagnosisVerdict::CrossbiteCure);
    return t;
}

// The position is the topic number, the second value the parent's number, 0 at the top. Topic 10
// climbs through 9, 7, 6, 5, 4 and 3 to 0. Parents have lower numbers than their children, so a
// climb always ends. The number comments give the index of the next entry. An entry put in the
// middle shifts the later ones, and with them the parents here and the topics in MakeTable.
const std::array<DiagnosisTopic, kDiagnosisTopicCount + 1> kTopics = {{
    {"", 0},
    {TX("Diagnostic"), 0}, {TX("Problems"), 0}, {TX("Age"), 0}, {TX("Mature"), 3}, {TX("Defect"), 4},
    {TX("Additional disease"), 5}, {TX("Orthodontic treatment"), 6}, {TX("Treat"), 7},
    {TX("Additional devices"), 7}, {TX("Treat"), 9}, {TX("No treat"), 9},
    {TX("Treatment orto/perio/protet/implant"), 6}, {TX("Treat"), 12}, {TX("Additional devices"), 12},
    {TX("Treat"), 14}, {TX("No treat"), 14}, {TX("Necessary surgical treatment"), 5}, {TX("No treat"), 17},
    {TX("Orthodontic treatment (camouflage)"), 17}, {TX("Treat"), 19}, {TX("Additional devices"), 19},
    {TX("Treat"), 21}, {TX("No treat"), 21},
    // 24
    {TX("Kid"), 3}, {TX("Defect"), 24}, {TX("End growth"), 25}, {TX("Defect type"), 26}, {TX("Treat"), 27},
    {TX("No treat"), 27}, {TX("Add diseases"), 26}, {TX("Orthodontic treatment"), 30}, {TX("Treat"), 31},
    {TX("Add devices"), 31}, {TX("Treat"), 33}, {TX("No treat"), 33}, {TX("Orthodontic treatment"), 30},
    {TX("Treat"), 36}, {TX("Add devices"), 36}, {TX("Treat"), 38}, {TX("No treat"), 38},
    // 41
    {TX("Treatment effectivnes"), 25}, {TX("End growth"), 41}, {TX("Surgery"), 42}, {TX("No treat"), 43},
    {TX("Orthodontic treatment (camouflage)"), 43}, {TX("Treat"), 45}, {TX("Add devices"), 45}, {TX("Treat"), 47},
    {TX("No treat"), 47}, {TX("Surgery"), 42}, {TX("No treat"), 50}, {TX("Ortophedic treatment"), 50},
    {TX("Growth problem"), 52}, {TX("Orthodontic treatment"), 53}, {TX("Treat"), 54}, {TX("Add devices"), 54},
    {TX("Treat"), 56}, {TX("No treat"), 56}, {TX("Pre treatment"), 53}, {TX("Orthodontic treatment"), 59},
    {TX("Treat"), 60}, {TX("Add devices"), 60}, {TX("Treat"), 62}, {TX("No treat"), 62},
    {TX("Observation treatment"), 59}, {TX("Treat"), 65}, {TX("Add devices"), 65}, {TX("Treat"), 67},
    {TX("No treat"), 67},
    // 70
    {TX("Defect type"), 52}, {TX("Narrow jaw"), 70}, {TX("No orthopedic effect"), 71}, {TX("Treat"), 72},
    {TX("Treat"), 72}, {TX("Patient age"), 71}, {TX("Age < 11"), 75}, {TX("Treat"), 76}, {TX("Age 11-15"), 75},
    {TX("Treat"), 78}, {TX("No treat"), 78}, {TX("Age > 15"), 75}, {TX("No treat"), 81},
    // 83
    {TX("Class 2"), 70}, {TX("Treat"), 83}, {TX("During puberty"), 83}, {TX("Treat"), 85},
    {TX("Was prubery"), 85}, {TX("No treat"), 87}, {TX("Camuflage"), 87}, {TX("No treat"), 89},
    {TX("No treat"), 89},
    // 92
    {TX("Class 3"), 70}, {TX("Correction of anterior crossbite"), 92}, {TX("No treat"), 93},
    {TX("Mx or Mn"), 92}, {TX("Patient age"), 95}, {TX("Age < 10"), 96}, {TX("Treat"), 97},
    {TX("Age > 10"), 96}, {TX("No treat"), 99}, {TX("Is defect in family"), 95}, {TX("Defect in family"), 101},
    {TX("No treat"), 102}, {TX("No defect in family"), 101}, {TX("No treat"), 104},
    // 106
    {TX("Shortface / longface"), 70}, {TX("Treat "), 106}, {TX("Puberty"), 106}, {TX("Treat"), 108},
    {TX("Camuflage"), 108}, {TX("No treat"), 110}, {TX("No treat"), 110},
    // 113
    {TX("Surgery"), 41}, {TX("No treat"), 113}, {TX("Pre treatment"), 113}, {TX("Observation treatment"), 115},
    {TX("Treat"), 116}, {TX("Add devices"), 116}, {TX("Treat"), 118}, {TX("No treat"), 118},
    {TX("Orthodontic treatment"), 115}, {TX("Treat"), 121}, {TX("Add devices"), 121}, {TX("Treat"), 123},
    {TX("No treat"), 123},
}};

#undef TX

} // namespace

const DiagnosisSection& GetDiagnosisSection(DiagnosisSectionId id)
{
    // Built on the first call and kept until the program ends, so the reference stays valid. As
    // MakeTable copies kFamilyBoxes, this must not be called from a static initialiser in another
    // source file. The id is not checked and must be a real section.
    static const Table table = MakeTable();
    return table[static_cast<std::size_t>(id)];
}

// Looks at one section and the current answers. End means either that the answer is still open or
// that a verdict has been reached.
DiagnosisSectionId FindNextDiagnosisSection(DiagnosisSectionId id, const DiagnosticData& data)
{
    const DiagnosisSection& section = GetDiagnosisSection(id);
    switch (section.kind) {
    case DiagnosisSectionKind::Problems:
        return S::Age;
    case DiagnosisSectionKind::Choice:
        // The stored value is compared, not the position: in MatureDefect the first option has
        // value 2.
        for (const DiagnosisOption& option : section.options)
            if (option.value == data.*section.field)
                return option.next;
        // An unanswered question, or a value that no option has, stops the path here.
        return S::End;
    case DiagnosisSectionKind::Boxes:
        return section.boxVerdict(data);
    case DiagnosisSectionKind::DefectTypes:
        // NeedsTreatment is already false when a specialist is needed, so a mix of ordinary and
        // specialist defects gives NoTreat. With neither, the section stays open.
        if (data.NeedsTreatment())
            return S::Treat;
        return data.NeedsSpecialistTreatment() ? S::NoTreat : S::End;
    case DiagnosisSectionKind::Verdict:
        break;
    }
    return S::End;
}

// The sections to show for these answers, in order. With no age given the chain is Problems and
// Age; once the answers suffice, its last section is a verdict. Answers off the path stay in the
// data unread. The loop has no other stop than End, so a new link must never lead back to an
// earlier section.
std::vector<DiagnosisSectionId> WalkDiagnosisChain(const DiagnosticData& data)
{
    std::vector<DiagnosisSectionId> chain;
    for (S id = S::Problems; id != S::End; id = FindNextDiagnosisSection(id, data))
        chain.push_back(id);
    return chain;
}

// A number outside 1 to kDiagnosisTopicCount gives the empty entry 0, so callers can look up the
// topic 0 of a section or climb past the top without a check.
const DiagnosisTopic& GetDiagnosisTopic(int number)
{
    return kTopics[static_cast<std::size_t>(number >= 1 && number <= kDiagnosisTopicCount ? number : 0)];
}

} // namespace Zelk::Interview
