#pragma once

#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardRows.h"

#include <QDialog>

#include <array>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QScrollArea;
class QTextEdit;
class QTimeEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace Zelk::Studies {
class Study;
struct RusianData;
} // namespace Zelk::Studies

namespace Zelk::Components {

class GroupButton;
class PictureWidget;
class RusianTable;
class RussianArcPicture;
class RussianCephalometryPicture;
class RussianOcclusionPicture;
class RussianFootPicture;
class RussianJurnalPicture;
class RusianTooth;
class RussianToothPicture;
class RussianGroupBox;

// The widgets of the card wizard's pages, set by the page builders and read by their save steps. All
// are non-owning and null while no page holds them: the wizard puts back a fresh set whenever it
// deletes the page shown, pages nested in it included.
struct RusianCardWizardPages {
    QWidget* wholeCardPage = nullptr;
    RussianGroupBox* wholeCardGroupBox = nullptr;
    QWidget* passportPage = nullptr;
    RussianGroupBox* passportGroupBox = nullptr;

    // Passport and insurance pages.
    QWidget* item1Page = nullptr;
    RussianGroupBox* item1GroupBox = nullptr;
    QDateEdit* fillDateEdit = nullptr;
    QWidget* item2Page = nullptr;
    QLabel* firstNameLabel = nullptr;
    QLabel* surnameLabel = nullptr;
    QLabel* patronymicLabel = nullptr;
    QLineEdit* firstNameLineEdit = nullptr;
    QLineEdit* surnameLineEdit = nullptr;
    QLineEdit* patronymicLineEdit = nullptr;
    RussianGroupBox* item2GroupBox = nullptr;
    QWidget* item11Page = nullptr;
    RussianGroupBox* item11GroupBox = nullptr;
    QLabel* insurancePolicySeriesLabel = nullptr;
    QLineEdit* insurancePolicySeriesLineEdit = nullptr;
    QLabel* insurancePolicyNumberLabel = nullptr;
    QLineEdit* insurancePolicyNumberLineEdit = nullptr;
    QWidget* item12Page = nullptr;
    RussianGroupBox* item12GroupBox = nullptr;
    QLineEdit* snilsLineEdit = nullptr;
    QWidget* item13Page = nullptr;
    RussianGroupBox* item13GroupBox = nullptr;
    QLineEdit* insuranceCompanyNameLineEdit = nullptr;
    QWidget* item14Page = nullptr;
    RussianGroupBox* item14GroupBox = nullptr;
    QLabel* identityDocumentSeriesLabel = nullptr;
    QLineEdit* identityDocumentSeriesLineEdit = nullptr;
    QLabel* identityDocumentNumberLabel = nullptr;
    QLineEdit* identityDocumentNumberLineEdit = nullptr;
    QLabel* identityDocumentIssuedByLabel = nullptr;
    QLineEdit* identityDocumentIssuedByLineEdit = nullptr;
    QWidget* item15Page = nullptr;
    RussianGroupBox* item15GroupBox = nullptr;
    GroupButton* paymentKindGroup = nullptr;
    // The five payment boxes in the order of their options.
    QCheckBox* paymentOmsCheckBox = nullptr;
    QCheckBox* paymentBudgetCheckBox = nullptr;
    QCheckBox* paymentPaidCheckBox = nullptr;
    QCheckBox* paymentVoluntaryCheckBox = nullptr;
    QCheckBox* paymentOtherCheckBox = nullptr;
    QWidget* item16Page = nullptr;
    RussianGroupBox* item16GroupBox = nullptr;
    RussianGroupBox* benefitCodeGroupBox = nullptr;
    QLineEdit* benefitCategoryCodeLineEdit = nullptr;
    QWidget* item17Page = nullptr;
    QWidget* item17_1Page = nullptr;
    QWidget* item17_2Page = nullptr;
    RussianGroupBox* item17GroupBox = nullptr;
    QLabel* referralDiagnosisLabel = nullptr;
    RussianGroupBox* item17_1GroupBox = nullptr;
    QLabel* mainDiagnosisCodeLabel = nullptr;
    QComboBox* mainDiagnosisCodeComboBox = nullptr;
    QTextEdit* mainDiagnosisTextEdit = nullptr;
    RussianGroupBox* item17_2GroupBox = nullptr;
    QTextEdit* complicationsTextEdit = nullptr;

    // Passport pages of sex, birth date, address, locality, marital status, education, employment
    // and workplace. A choice page's boxes stand in the order of their codes.
    struct ChoicePage {
        QWidget* page = nullptr;
        RussianGroupBox* groupBox = nullptr;
        GroupButton* group = nullptr;
        std::vector<QCheckBox*> boxes;
    };
    ChoicePage sexPage;
    QWidget* birthDatePage = nullptr;
    RussianGroupBox* birthDateGroupBox = nullptr;
    QDateEdit* birthDateEdit = nullptr;
    QWidget* addressPage = nullptr;
    RussianGroupBox* addressGroupBox = nullptr;
    std::array<QLineEdit*, 8> addressLineEdits {};
    ChoicePage localityPage;
    ChoicePage maritalStatusPage;
    ChoicePage educationPage;
    RussianGroupBox* professionalEducationGroupBox = nullptr;
    RussianGroupBox* generalEducationGroupBox = nullptr;
    ChoicePage employmentPage;
    QWidget* workplacePage = nullptr;
    RussianGroupBox* workplaceGroupBox = nullptr;
    QLineEdit* workplaceLineEdit = nullptr;

    // Complaints pages.
    QWidget* item18Page = nullptr;
    RussianGroupBox* item18GroupBox = nullptr;
    QWidget* item18_1Page = nullptr;
    QCheckBox* item18_1CheckBox = nullptr;
    QWidget* item18_2Page = nullptr;
    QCheckBox* item18_2CheckBox = nullptr;
    QWidget* item18_3Page = nullptr;
    RussianGroupBox* item18_3GroupBox = nullptr;
    QCheckBox* lipIncompetenceCheckBox = nullptr;
    QCheckBox* mouthBreathingCheckBox = nullptr;
    QCheckBox* infantileSwallowingCheckBox = nullptr;
    QCheckBox* bruxismCheckBox = nullptr;
    RussianGroupBox* speechSoundDisorderGroupBox = nullptr;
    QLineEdit* speechSoundDisorderLineEdit = nullptr;
    QCheckBox* sluggishChewingCheckBox = nullptr;
    RussianGroupBox* habitualMandibleShiftGroupBox = nullptr;
    QCheckBox* mandibleShiftForwardCheckBox = nullptr;
    QCheckBox* mandibleShiftSidewaysCheckBox = nullptr;
    QCheckBox* tmjDysfunctionCheckBox = nullptr;
    QLabel* item18_3AdditionalLabel = nullptr;
    QLineEdit* item18_3AdditionalLineEdit = nullptr;

    // Anamnesis pages.
    QWidget* item19Page = nullptr;
    RussianGroupBox* item19GroupBox = nullptr;
    QWidget* item19_1Page = nullptr;
    RussianGroupBox* item19_1GroupBox = nullptr;
    GroupButton* item19_1ButtonGroup = nullptr;
    std::array<QCheckBox*, 4> motherHealthCheckBoxes {};
    QWidget* item19_2Page = nullptr;
    RussianGroupBox* item19_2GroupBox = nullptr;
    GroupButton* item19_2ButtonGroup = nullptr;
    QCheckBox* bornOnTermCheckBox = nullptr;
    QCheckBox* bornPrematureCheckBox = nullptr;
    QWidget* item19_3Page = nullptr;
    RussianGroupBox* item19_3GroupBox = nullptr;
    GroupButton* item19_3ButtonGroup = nullptr;
    QCheckBox* naturalFeedingCheckBox = nullptr;
    QCheckBox* artificialFeedingCheckBox = nullptr;
    QCheckBox* mixedFeedingCheckBox = nullptr;
    QSpinBox* artificialFeedingMonthsSpinBox = nullptr;
    QLabel* artificialFeedingMonthsLabel = nullptr;
    QWidget* item19_4Page = nullptr;
    RussianGroupBox* item19_4GroupBox = nullptr;
    QSpinBox* item19_4SpinBox = nullptr;
    QLabel* item19_4Label = nullptr;
    QWidget* item19_5Page = nullptr;
    RussianGroupBox* item19_5GroupBox = nullptr;
    QSpinBox* item19_5SpinBox = nullptr;
    QLabel* item19_5Label = nullptr;
    QWidget* item19_6Page = nullptr;
    RussianGroupBox* item19_6GroupBox = nullptr;
    std::array<QCheckBox*, 5> habitCheckBoxes {};
    QWidget* item19_7Page = nullptr;
    RussianGroupBox* item19_7GroupBox = nullptr;
    std::array<QCheckBox*, 4> relativesCheckBoxes {};
    QWidget* item19_8Page = nullptr;
    RussianGroupBox* item19_8GroupBox = nullptr;
    std::array<QCheckBox*, 13> diseaseCheckBoxes {};
    QLineEdit* allergyLineEdit = nullptr;
    std::array<QCheckBox*, 7> moreDiseaseCheckBoxes {};
    RussianGroupBox* otherDiseasesGroupBox = nullptr;
    QTextEdit* otherDiseasesTextEdit = nullptr;
    QWidget* item19_9Page = nullptr;
    RussianGroupBox* item19_9GroupBox = nullptr;
    QWidget* item19_9_1Page = nullptr;
    RussianGroupBox* item19_9_1GroupBox = nullptr;
    QSpinBox* item19_9_1SpinBox = nullptr;
    QLabel* item19_9_1Label = nullptr;
    QWidget* item19_9_2Page = nullptr;
    RussianGroupBox* item19_9_2GroupBox = nullptr;
    GroupButton* item19_9_2ButtonGroup = nullptr;
    QCheckBox* removableApplianceCheckBox = nullptr;
    QCheckBox* fixedApplianceCheckBox = nullptr;
    // The general medical questionnaire, which no row places.
    struct Question {
        QLabel* label = nullptr;
        QCheckBox* yes = nullptr;
        QCheckBox* no = nullptr;
        GroupButton* group = nullptr;
    };
    struct Detail {
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
    };
    QWidget* item19_10Page = nullptr;
    RussianGroupBox* item19_10GroupBox = nullptr;
    QLabel* item19_10YesLabel = nullptr;
    QLabel* item19_10NoLabel = nullptr;
    std::array<Question, 26> item19_10Questions {};
    std::array<Detail, 10> item19_10Details {};
    QLabel* item19_10Question6SecondLine = nullptr;

    // Face pages: the frontal view 20.1 and the profile 20.2 with their findings. A photo's canvas
    // sits in a scroll area that it fits, so the photo shows whole in its box.
    QWidget* item20Page = nullptr;
    RussianGroupBox* item20GroupBox = nullptr;
    QWidget* item20_1Page = nullptr;
    RussianGroupBox* item20_1GroupBox = nullptr;
    QScrollArea* faceSchemeHolder = nullptr;
    PictureWidget* faceSchemePicture = nullptr;
    QScrollArea* facePhotoHolder = nullptr;
    PictureWidget* facePhotoPicture = nullptr;
    QPushButton* facePhotoButton = nullptr;
    QWidget* item20_1_1Page = nullptr;
    RussianGroupBox* item20_1_1GroupBox = nullptr;
    QSpinBox* faceWidthSpinBox = nullptr;
    QWidget* item20_1_2Page = nullptr;
    RussianGroupBox* item20_1_2GroupBox = nullptr;
    QSpinBox* nMeSpinBox = nullptr;
    QSpinBox* nSnSpinBox = nullptr;
    QSpinBox* snMeSpinBox = nullptr;
    ChoicePage faceSymmetricPage;
    ChoicePage chinShiftPage;
    ChoicePage mentalFoldPage;
    ChoicePage lipsClosedPage;
    ChoicePage gummySmilePage;
    QWidget* item20_2Page = nullptr;
    RussianGroupBox* item20_2GroupBox = nullptr;
    PictureWidget* profileSchemePicture = nullptr;
    QScrollArea* profilePhotoHolder = nullptr;
    PictureWidget* profilePhotoPicture = nullptr;
    QPushButton* profilePhotoButton = nullptr;
    ChoicePage profileTypePage;
    ChoicePage upperLipPage;
    ChoicePage lowerLipPage;
    ChoicePage chinPositionPage;

    // Oral cavity head pages and the soft tissues 21.1.1 to 21.1.6. A findings page's last box is
    // "в норме", which excludes the others.
    struct FindingsPage {
        QWidget* page = nullptr;
        RussianGroupBox* groupBox = nullptr;
        std::vector<QCheckBox*> boxes;
    };
    QWidget* item21Page = nullptr;
    RussianGroupBox* item21GroupBox = nullptr;
    QWidget* item21_1Page = nullptr;
    RussianGroupBox* item21_1GroupBox = nullptr;
    FindingsPage upperLipFrenulumPage;
    FindingsPage lowerLipFrenulumPage;
    FindingsPage tongueFrenulumPage;
    ChoicePage tongueSizePage;
    ChoicePage vestibulePage;
    FindingsPage mucosaPage;

    // X-ray pages: item 22 with the orthopantomogram 22.1 and its findings, and the head of the
    // lateral cephalogram 22.2.
    QWidget* item22Page = nullptr;
    RussianGroupBox* item22GroupBox = nullptr;
    QWidget* item22_1Page = nullptr;
    RussianGroupBox* item22_1GroupBox = nullptr;
    QDateEdit* panoramicDateEdit = nullptr;
    QSpinBox* panoramicAgeSpinBox = nullptr;
    FindingsPage asymmetryPage; // "верхний", "нижний", "ВНЧС", then "нет"
    QWidget* item22_1_2Page = nullptr;
    RussianGroupBox* item22_1_2GroupBox = nullptr;
    QCheckBox* palateCleftCheckBox = nullptr;
    RussianGroupBox* alveolarCleftGroupBox = nullptr;
    QCheckBox* cleftRightSidedCheckBox = nullptr;
    QCheckBox* cleftLeftSidedCheckBox = nullptr;
    QCheckBox* cleftBilateralCheckBox = nullptr;
    QCheckBox* item22_1_2NoneCheckBox = nullptr;
    struct TeethAreaPage {
        QWidget* page = nullptr;
        RussianGroupBox* groupBox = nullptr;
        QLineEdit* teeth = nullptr;
        QCheckBox* none = nullptr;
    };
    TeethAreaPage boneDestructionPage;
    TeethAreaPage septalAtrophyPage;
    QWidget* item22_2Page = nullptr;
    RussianGroupBox* item22_2GroupBox = nullptr;
    QDateEdit* lateralCephDateEdit = nullptr;
    QSpinBox* lateralCephAgeSpinBox = nullptr;

    // Dental arches: 21.3 with the sizes, the arch forms, the contacts of neighbouring teeth and
    // the sequence and symmetry of the teeth.
    QWidget* item21_3Page = nullptr;
    RussianGroupBox* item21_3GroupBox = nullptr;
    QWidget* item21_3_1Page = nullptr;
    RussianGroupBox* item21_3_1GroupBox = nullptr;
    QScrollArea* dentalArchSizeHolder = nullptr;
    PictureWidget* dentalArchSizePicture = nullptr;
    std::array<QDoubleSpinBox*, 12> dentalArchSizeSpinBoxes {};
    QWidget* item21_3_2Page = nullptr;
    RussianGroupBox* item21_3_2GroupBox = nullptr;
    QCheckBox* archFormCheckBox = nullptr;
    RussianArcPicture* archFormPicture = nullptr;
    QWidget* item21_3_3Page = nullptr;
    RussianGroupBox* item21_3_3GroupBox = nullptr;
    QCheckBox* adjacentContactsNormalCheckBox = nullptr;
    RussianGroupBox* item21_3_3_1GroupBox = nullptr;
    QDoubleSpinBox* upperDiastemaWidthSpinBox = nullptr;
    RussianGroupBox* item21_3_3_2GroupBox = nullptr;
    QDoubleSpinBox* lowerDiastemaWidthSpinBox = nullptr;
    RussianGroupBox* item21_3_3_3GroupBox = nullptr;
    QCheckBox* tremasUpperCheckBox = nullptr;
    QCheckBox* tremasLowerCheckBox = nullptr;
    RussianGroupBox* item21_3_3_4GroupBox = nullptr;
    std::array<QCheckBox*, 6> crowdingSiteCheckBoxes {};
    QCheckBox* sequencePreservedCheckBox = nullptr;
    RussianGroupBox* sequenceDisturbedGroupBox = nullptr;
    QLineEdit* sequenceDisturbanceEdit = nullptr;
    QCheckBox* symmetryPreservedCheckBox = nullptr;
    RussianGroupBox* symmetryDisturbedGroupBox = nullptr;
    QLineEdit* symmetryDisturbanceEdit = nullptr;

    // Occlusion: 21.4 with the sagittal 21.4.1, vertical 21.4.2 and transversal 21.4.3 directions.
    QWidget* item21_4Page = nullptr;
    RussianGroupBox* item21_4GroupBox = nullptr;
    QWidget* item21_4_1Page = nullptr;
    RussianGroupBox* item21_4_1GroupBox = nullptr;
    RussianGroupBox* item21_4_1_1GroupBox = nullptr;
    QCheckBox* sagittalIncisorDisocclusionCheckBox = nullptr;
    QDoubleSpinBox* sagittalIncisorGapSpinBox = nullptr;
    QCheckBox* reverseIncisorOcclusionCheckBox = nullptr;
    QCheckBox* reverseIncisorDisocclusionCheckBox = nullptr;
    QDoubleSpinBox* reverseIncisorGapSpinBox = nullptr;
    RussianGroupBox* item21_4_1_2GroupBox = nullptr;
    QCheckBox* distalOcclusionRightCheckBox = nullptr;
    QCheckBox* distalOcclusionLeftCheckBox = nullptr;
    QCheckBox* mesialOcclusionRightCheckBox = nullptr;
    QCheckBox* mesialOcclusionLeftCheckBox = nullptr;
    QWidget* item21_4_2Page = nullptr;
    RussianGroupBox* item21_4_2GroupBox = nullptr;
    RussianGroupBox* item21_4_2_1GroupBox = nullptr;
    RussianGroupBox* verticalIncisorDisocclusionGroupBox = nullptr;
    QSpinBox* verticalGapSpinBox = nullptr;
    QSpinBox* verticalGapTeethSpinBox = nullptr;
    RussianGroupBox* deepIncisorOcclusionGroupBox = nullptr;
    QCheckBox* overlapOneThirdCheckBox = nullptr;
    QCheckBox* overlapOneHalfCheckBox = nullptr;
    RussianGroupBox* deepIncisorDisocclusionGroupBox = nullptr;
    QCheckBox* traumaticOcclusionCheckBox = nullptr;
    QCheckBox* edgeToEdgeIncisorOcclusionCheckBox = nullptr;
    QCheckBox* item21_4_2_1NormalCheckBox = nullptr;
    RussianGroupBox* item21_4_2_2GroupBox = nullptr;
    RussianGroupBox* lateralDisocclusionGroupBox = nullptr;
    QCheckBox* lateralDisocclusionRightCheckBox = nullptr;
    QCheckBox* lateralDisocclusionLeftCheckBox = nullptr;
    QCheckBox* item21_4_2_2NormalCheckBox = nullptr;
    QWidget* item21_4_3Page = nullptr;
    RussianGroupBox* item21_4_3GroupBox = nullptr;
    RussianGroupBox* item21_4_3_1GroupBox = nullptr;
    RussianGroupBox* midlineShiftGroupBox = nullptr;
    QCheckBox* item21_4_3_1NormalCheckBox = nullptr;
    QCheckBox* upperMidlineShiftRightCheckBox = nullptr;
    QCheckBox* upperMidlineShiftLeftCheckBox = nullptr;
    QCheckBox* lowerMidlineShiftRightCheckBox = nullptr;
    QCheckBox* lowerMidlineShiftLeftCheckBox = nullptr;
    QSpinBox* upperMidlineShiftSpinBox = nullptr;
    QSpinBox* lowerMidlineShiftSpinBox = nullptr;
    RussianGroupBox* item21_4_3_2GroupBox = nullptr;
    // Palato-, linguo-, upper and lower vestibulo-occlusion, each side in that order.
    std::array<QCheckBox*, 4> crossbiteRightCheckBoxes {};
    std::array<QCheckBox*, 4> crossbiteLeftCheckBoxes {};
    QCheckBox* item21_4_3_2NormalCheckBox = nullptr;

    // The earlier form of 21.4 and 21.4.1, divided by molars, canines and incisors. No row opens
    // these pages and nothing stores them back: the members are their own, so that the page
    // switching never takes them for live pages.
    QWidget* item21_4EarlierPage = nullptr;
    RussianGroupBox* item21_4EarlierGroupBox = nullptr;
    QWidget* item21_4_1EarlierPage = nullptr;
    RussianGroupBox* item21_4_1EarlierGroupBox = nullptr;
    QWidget* item21_4_1_1MolarsPage = nullptr;
    RussianGroupBox* item21_4_1_1MolarsGroupBox = nullptr;
    QLabel* molarRightLabel = nullptr;
    QCheckBox* molarClassIRightCheckBox = nullptr;
    QCheckBox* molarClassIIRightCheckBox = nullptr;
    QCheckBox* molarClassIIIRightCheckBox = nullptr;
    QLabel* molarLeftLabel = nullptr;
    QCheckBox* molarClassILeftCheckBox = nullptr;
    QCheckBox* molarClassIILeftCheckBox = nullptr;
    QCheckBox* molarClassIIILeftCheckBox = nullptr;
    RussianGroupBox* molarClosureGroupBox = nullptr;
    QLabel* molarClosureRightLabel = nullptr;
    QSpinBox* molarClosureRightSpinBox = nullptr;
    QLabel* molarClosureLeftLabel = nullptr;
    QSpinBox* molarClosureLeftSpinBox = nullptr;
    QWidget* item21_4_1_2CaninesPage = nullptr;
    RussianGroupBox* item21_4_1_2CaninesGroupBox = nullptr;
    QLabel* canineRightLabel = nullptr;
    QCheckBox* canineClassIRightCheckBox = nullptr;
    QCheckBox* canineClassIIRightCheckBox = nullptr;
    QCheckBox* canineClassIIIRightCheckBox = nullptr;
    QLabel* canineLeftLabel = nullptr;
    QCheckBox* canineClassILeftCheckBox = nullptr;
    QCheckBox* canineClassIILeftCheckBox = nullptr;
    QCheckBox* canineClassIIILeftCheckBox = nullptr;
    QWidget* item21_4_1_3Page = nullptr;
    RussianGroupBox* item21_4_1_3GroupBox = nullptr;
    RussianGroupBox* incisorSagittalGapGroupBox = nullptr;
    QSpinBox* incisorSagittalGapSpinBox = nullptr;
    QLabel* incisorSagittalGapUnitLabel = nullptr;
    QCheckBox* incisorReverseOcclusionCheckBox = nullptr;
    RussianGroupBox* incisorReverseSagittalGapGroupBox = nullptr;
    QSpinBox* incisorReverseSagittalGapSpinBox = nullptr;
    QLabel* incisorReverseSagittalGapUnitLabel = nullptr;
    QCheckBox* item21_4_1_3NormalCheckBox = nullptr;

    // The rows of the lateral cephalogram, 22.2.1 to 22.2.9, which no row of the tree opens. A page
    // keeps its labels in creation order (sub-headings and captions, then units) and its fields in
    // row order with their kinds and the numbered parameters they show.
    enum class CephalogramField { Heading, Angle, Linear, Plain, Harmony };
    struct CephalogramPage {
        QWidget* page = nullptr;
        RussianGroupBox* groupBox = nullptr;
        std::vector<QLabel*> captions;
        std::vector<QDoubleSpinBox*> fields;
        std::vector<CephalogramField> kinds;
        std::vector<int> parameters;
        std::vector<QLabel*> units;
    };
    CephalogramPage incisorsAndMolarsPage;
    CephalogramPage jawSizesPage;
    CephalogramPage jawPositionPage;
    CephalogramPage jawRelationPage;
    // 22.2.5: rows 34, 35, 36 and 39 here, the lip rows 37 and 38 below.
    CephalogramPage softTissuePage;
    CephalogramPage jawPositionEvaluationPage;
    RussianOcclusionPicture* occlusionPicture = nullptr;
    CephalogramPage growthPrognosisPage;
    RussianCephalometryPicture* cephalometryPicture = nullptr;
    CephalogramPage kAnalysisPage;
    // Column headings and arch names; the upper arch's PoNI, PoNM, MNI, then the lower's.
    CephalogramPage occlusionHarmonyPage;
    struct LipRow {
        QLabel* caption = nullptr;
        QCheckBox* onLine = nullptr;
        QCheckBox* anterior = nullptr;
        QCheckBox* posterior = nullptr;
        QDoubleSpinBox* anteriorDistance = nullptr;
        QDoubleSpinBox* posteriorDistance = nullptr;
        QLabel* anteriorUnit = nullptr;
        QLabel* posteriorUnit = nullptr;
    };
    QWidget* item22_2_5Page = nullptr;
    RussianGroupBox* item22_2_5GroupBox = nullptr;
    LipRow upperLipRow;
    LipRow lowerLipRow;

    // Electromyography, 23.2: editor k shows reading k (16 x test + 4 x muscle +
    // column; right before, right after, left before, left after).
    QWidget* item23_2Page = nullptr;
    RussianGroupBox* item23_2GroupBox = nullptr;
    std::array<QLineEdit*, 96> electromyographyEdits {};
    // Myotonometry, 23.3: labels in creation order, editor k shows reading k
    // (6 x state + 3 x side + examination, right side first).
    QWidget* item23_3Page = nullptr;
    RussianGroupBox* item23_3GroupBox = nullptr;
    std::array<QLabel*, 12> myotonometryLabels {};
    std::array<QLineEdit*, 18> myotonometryEdits {};
    // Periotestometry, 23.4, which no row opens: the headings and the tooth numbers (upper, then
    // lower, in creation order), date editor j shows date j, editor k reading k.
    QWidget* item23_4Page = nullptr;
    RussianGroupBox* item23_4GroupBox = nullptr;
    std::array<QLabel*, 28> periotestLabels {};
    std::array<QDateEdit*, 6> periotestDateEdits {};
    std::array<QLineEdit*, 72> periotestEdits {};

    // The frontal cephalogram 22.3, the clinical functional tests 23 to 23.1.4, and the postural page
    // 23.5, which no row opens. A test's boxes stand in the order of their codes.
    QWidget* item22_3Page = nullptr;
    RussianGroupBox* item22_3GroupBox = nullptr;
    QDateEdit* frontalCephDateEdit = nullptr;
    QWidget* item23Page = nullptr;
    RussianGroupBox* item23GroupBox = nullptr;
    QWidget* item23_1Page = nullptr;
    RussianGroupBox* item23_1GroupBox = nullptr;
    QWidget* item23_1_1Page = nullptr;
    RussianGroupBox* item23_1_1GroupBox = nullptr;
    GroupButton* eschlerBitnerGroup = nullptr;
    std::array<QCheckBox*, 4> eschlerBitnerCheckBoxes {};
    QWidget* item23_1_2Page = nullptr;
    RussianGroupBox* item23_1_2GroupBox = nullptr;
    RussianGroupBox* mandibleRetrusionGroupBox = nullptr;
    GroupButton* mandibleRetrusionGroup = nullptr;
    std::array<QCheckBox*, 2> mandibleRetrusionCheckBoxes {};
    RussianGroupBox* midlineOnOpeningGroupBox = nullptr;
    GroupButton* midlineOnOpeningGroup = nullptr;
    std::array<QCheckBox*, 3> midlineOnOpeningCheckBoxes {};
    QWidget* item23_1_3Page = nullptr;
    RussianGroupBox* item23_1_3GroupBox = nullptr;
    GroupButton* lipClosureGroup = nullptr;
    std::array<QCheckBox*, 2> lipClosureCheckBoxes {};
    QWidget* item23_1_4Page = nullptr;
    RussianGroupBox* item23_1_4GroupBox = nullptr;
    QDoubleSpinBox* incisorGapMaxOpeningSpinBox = nullptr;
    QDoubleSpinBox* incisorGapAtRestSpinBox = nullptr;
    QWidget* item23_5Page = nullptr;
    RussianGroupBox* item23_5GroupBox = nullptr;
    RussianFootPicture* footPicture = nullptr;

    // The closing pages: additional methods 24, diagnosis 25, the two plans 26, the consent 28 (row
    // 27) and the diary 29. The examination plan has no row and is shown, never stored.
    QWidget* item24Page = nullptr;
    RussianGroupBox* item24GroupBox = nullptr;
    RussianGroupBox* item24InnerGroupBox = nullptr;
    QTextEdit* additionalMethodsTextEdit = nullptr;
    QWidget* item25Page = nullptr;
    RussianGroupBox* item25GroupBox = nullptr;
    RussianGroupBox* mainDiseaseGroupBox = nullptr;
    QTextEdit* mainDiseaseTextEdit = nullptr;
    QComboBox* mainDiseaseCodeComboBox = nullptr;
    RussianGroupBox* concomitantDiseasesGroupBox = nullptr;
    QTextEdit* concomitantDiseasesTextEdit = nullptr;
    QWidget* item26ExaminationPage = nullptr;
    RussianGroupBox* item26ExaminationGroupBox = nullptr;
    QTextEdit* examinationPlanTextEdit = nullptr;
    QWidget* item26TreatmentPage = nullptr;
    RussianGroupBox* item26TreatmentGroupBox = nullptr;
    QTextEdit* treatmentPlanTextEdit = nullptr;
    QWidget* item28Page = nullptr;
    RussianGroupBox* item28GroupBox = nullptr;
    QLabel* consentLabel = nullptr;
    QDateEdit* consentDateEdit = nullptr;
    QTimeEdit* consentTimeEdit = nullptr;
    QCheckBox* consentGivenCheckBox = nullptr;
    QCheckBox* consentRefusedCheckBox = nullptr;
    QWidget* item29Page = nullptr;
    RussianGroupBox* item29GroupBox = nullptr;
    RussianJurnalPicture* diaryPicture = nullptr;

    // Teeth pages.
    QWidget* item21_2Page = nullptr;
    RussianGroupBox* item21_2GroupBox = nullptr;
    ChoicePage dentitionStagePage;
    ChoicePage oralHygienePage;
    QWidget* item21_2_3Page = nullptr;
    RussianGroupBox* item21_2_3GroupBox = nullptr;
    RusianTable* upperAnomaliesTable = nullptr;
    RusianTable* lowerAnomaliesTable = nullptr;
    QWidget* item21_2_4Page = nullptr;
    RussianGroupBox* item21_2_4GroupBox = nullptr;
    RussianToothPicture* toothPicture = nullptr;
    RusianTooth* toothCell = nullptr;
};

// The clinical card wizard: the tree of the card's numbered items beside a page area that shows the
// page of the item chosen. A page is built from the record when its row becomes current and written
// back and deleted when another row does or the dialog closes; the dialog itself writes no file.
// Every pointer member is non-owning and valid only while its page exists.
class RusianCardWizard : public QDialog, public RusianCardWizardPages {
    Q_OBJECT
public:
    // card null: a new empty record is made, which the owner takes over from record after exec().
    RusianCardWizard(Studies::Study* study, Studies::RusianData* card, const QString& title, QWidget* parent);
    ~RusianCardWizard() override;

    Studies::Study* GetStudy() const { return study; }

    // The rows in tree order, each before its children.
    enum Row {
#define ZELK_CARD_ROW_ENUM(name, depth, label, tooltip, state, build, save) name##Row,
        ZELK_CARD_ROWS(ZELK_CARD_ROW_ENUM)
#undef ZELK_CARD_ROW_ENUM
            RowCount
    };
    // The row the shown page was built for; -1 while none is shown.
    int GetShownRow() const { return m_shownRow; }

    // Tests stand in for a failing save step: called before each one with the row it saves.
    using SaveHook = void (*)(int row);
    static void SetSaveHook(SaveHook hook);

    // The record edited; never null, never deleted by the wizard.
    Studies::RusianData* record = nullptr;
    // Set while pages are exchanged; the pages' guarded slots return at once.
    bool busy = false;
    QWidget* currentPage = nullptr;
    QTreeWidget* itemTree = nullptr;
    QScrollArea* pageArea = nullptr;
    QWidget* mainWidget = nullptr;
    QPushButton* nextItemButton = nullptr;
    QPushButton* nextTopicButton = nullptr;
    QPushButton* prevItemButton = nullptr;
    QPushButton* prevTopicButton = nullptr;
    QCheckBox* showColorsCheckBox = nullptr;
    QCheckBox* showOnlyUnfilledCheckBox = nullptr;
    bool showColors = false;
    std::vector<QTreeWidgetItem*> treeItems;
    Studies::Study* study = nullptr;
#define ZELK_CARD_ROW_MEMBER(name, depth, label, tooltip, state, build, save) QTreeWidgetItem* name##TreeItem = nullptr;
    ZELK_CARD_ROWS(ZELK_CARD_ROW_MEMBER)
#undef ZELK_CARD_ROW_MEMBER

    // The short ICD-10 list, prompt first.
    static void FillIcd10Codes(QComboBox* box);
    // The reading of a jaw (0 upper), a tooth (FDI) and a measurement (0 to 2): 36 x jaw + 3 x the
    // tooth's position + measurement; positions 0 to 11 run from the incisor to the first molar of
    // quadrant 1 (3 below), then of quadrant 2 (4 below).
    static int PeriotestIndex(int jaw, int tooth, int measurement);

public slots:
    void NextItemClickedSlot();
    void NextTopicClickedSlot();
    void PrevItemClickedSlot();
    void PrevTopicClickedSlot();
    void myItemClicked(QTreeWidgetItem* item, int nColumn);
    void myItemChanged(QTreeWidgetItem* itemCurrent, QTreeWidgetItem* itemBefore);
    void ShowColorClickedSlot(int nState);
    void ShowOnlyCompletedClickedSlot(int nState);
    void Item16FromMedicalOrganizationCodeComboBoxChanged(int nIndex);
    // The frontal and the profile photo, chosen among the study's pictures; stored at once.
    void PickPicture();
    // Rows 37 and 38 of 22.2.5: the box clicked decides which distance may be entered.
    void CephalometryItem37Changed(QAbstractButton* button);
    void CephalometryItem38Changed(QAbstractButton* button);
    // Writes the cell's codes back into the tooth it showed and loads the codes of nTooth; the one
    // writer of the tooth formula into the record.
    void ChangeTooth(int nTooth);
    void Pick2Picture();
    void onCloseDialog();

public:
    // Saves and deletes the page shown and builds the page of item, none for null.
    void ReDrawItem(QTreeWidgetItem* item);
    void UpdateItemColours();

    QWidget* CreateMedicalCardPage(QWidget* parent);
    QWidget* CreatePassportPartPage(QWidget* parent);
    QWidget* CreateItem1(QWidget* parent);
    QWidget* CreateItemFullName(QWidget* parent);
    // Sex (tree row 3) and birth date (tree row 4), numbered as their pages are.
    QWidget* CreateItem3(QWidget* parent);
    QWidget* CreateItem4(QWidget* parent);
    QWidget* CreateItem5(QWidget* parent);
    QWidget* CreateItem6(QWidget* parent);
    QWidget* CreateItem7(QWidget* parent);
    QWidget* CreateItem8(QWidget* parent);
    QWidget* CreateItem9(QWidget* parent);
    QWidget* CreateItem10(QWidget* parent);
    QWidget* CreateItem11(QWidget* parent);
    QWidget* CreateItem12(QWidget* parent);
    QWidget* CreateItem13(QWidget* parent);
    QWidget* CreateItem14(QWidget* parent);
    QWidget* CreateItem15(QWidget* parent);
    QWidget* CreateItem16(QWidget* parent);
    QWidget* CreateItem17(QWidget* parent);
    QWidget* CreateItem17_1(QWidget* parent);
    QWidget* CreateItem17_2(QWidget* parent);
    QWidget* CreateItem18(QWidget* parent);
    QWidget* CreateItem18_1(QWidget* parent);
    QWidget* CreateItem18_2(QWidget* parent);
    QWidget* CreateItem18_3(QWidget* parent);
    QWidget* CreateItem20(QWidget* parent);
    QWidget* CreateItem20_1(QWidget* parent);
    QWidget* CreateItem20_1_1(QWidget* parent);
    QWidget* CreateItem20_1_2(QWidget* parent);
    QWidget* CreateItem20_1_3(QWidget* parent);
    QWidget* CreateItem20_1_4(QWidget* parent);
    QWidget* CreateItem20_1_5(QWidget* parent);
    QWidget* CreateItem20_1_6(QWidget* parent);
    QWidget* CreateItem20_1_7(QWidget* parent);
    QWidget* CreateItem20_2(QWidget* parent);
    QWidget* CreateItem20_2_1(QWidget* parent);
    QWidget* CreateItem20_2_2(QWidget* parent);
    QWidget* CreateItem20_2_3(QWidget* parent);
    QWidget* CreateItem20_2_4(QWidget* parent);
    QWidget* CreateItem21(QWidget* parent);
    QWidget* CreateItem21_1(QWidget* parent);
    QWidget* CreateItem21_1_1(QWidget* parent);
    QWidget* CreateItem21_1_2(QWidget* parent);
    QWidget* CreateItem21_1_3(QWidget* parent);
    QWidget* CreateItem21_1_4(QWidget* parent);
    QWidget* CreateItem21_1_5(QWidget* parent);
    QWidget* CreateItem21_1_6(QWidget* parent);
    QWidget* CreateItem22(QWidget* parent);
    QWidget* CreateItem22_1(QWidget* parent);
    QWidget* CreateItem22_1_1(QWidget* parent);
    QWidget* CreateItem22_1_2(QWidget* parent);
    QWidget* CreateItem22_1_3(QWidget* parent);
    QWidget* CreateItem22_1_4(QWidget* parent);
    QWidget* CreateItem22_2(QWidget* parent);
    QWidget* CreateItem21_3(QWidget* parent);
    QWidget* CreateItem21_3_1(QWidget* parent);
    QWidget* CreateItem21_3_2(QWidget* parent);
    QWidget* CreateItem21_3_3(QWidget* parent);
    QWidget* CreateItem21_3_3_1(QWidget* parent);
    QWidget* CreateItem21_3_3_2(QWidget* parent);
    QWidget* CreateItem21_3_3_3(QWidget* parent);
    QWidget* CreateItem21_3_3_4(QWidget* parent);
    QWidget* CreateItem21_3_4(QWidget* parent);
    QWidget* CreateItem21_3_5(QWidget* parent);
    QWidget* CreateItem21_4(QWidget* parent);
    QWidget* CreateItem21_4_1(QWidget* parent);
    QWidget* CreateItem21_4_1_1(QWidget* parent);
    QWidget* CreateItem21_4_1_2(QWidget* parent);
    QWidget* CreateItem21_4_2(QWidget* parent);
    QWidget* CreateItem21_4_2_1(QWidget* parent);
    QWidget* CreateItem21_4_2_2(QWidget* parent);
    QWidget* CreateItem21_4_3(QWidget* parent);
    QWidget* CreateItem21_4_3_1(QWidget* parent);
    QWidget* CreateItem21_4_3_2(QWidget* parent);
    // The earlier occlusion pages. The head page embeds the pages of 21.4.2 and 21.4.3 too, and puts
    // back the members of their live pages afterwards.
    QWidget* CreateItem21_4Earlier(QWidget* parent);
    QWidget* CreateItem21_4_1Earlier(QWidget* parent);
    QWidget* CreateItem21_4_1_1Molars(QWidget* parent);
    QWidget* CreateItem21_4_1_2Canines(QWidget* parent);
    QWidget* CreateItem21_4_1_3(QWidget* parent);
    QWidget* CreateItem22_3(QWidget* parent);
    QWidget* CreateItem23(QWidget* parent);
    QWidget* CreateItem23_1(QWidget* parent);
    QWidget* CreateItem23_1_1(QWidget* parent);
    QWidget* CreateItem23_1_2(QWidget* parent);
    QWidget* CreateItem23_1_3(QWidget* parent);
    QWidget* CreateItem23_1_4(QWidget* parent);
    QWidget* CreateItem23_5(QWidget* parent);
    QWidget* CreateItem24(QWidget* parent);
    QWidget* CreateItem25(QWidget* parent);
    QWidget* CreateItem26Examination(QWidget* parent);
    QWidget* CreateItem26Treatment(QWidget* parent);
    QWidget* CreateItem27(QWidget* parent);
    QWidget* CreateItem29(QWidget* parent);
    QWidget* CreateItem23_2(QWidget* parent);
    QWidget* CreateItem23_3(QWidget* parent);
    QWidget* CreateItem22_2_1(QWidget* parent);
    QWidget* CreateItem22_2_2(QWidget* parent);
    QWidget* CreateItem22_2_3(QWidget* parent);
    QWidget* CreateItem22_2_4(QWidget* parent);
    QWidget* CreateItem22_2_5(QWidget* parent);
    QWidget* CreateItem22_2_6(QWidget* parent);
    QWidget* CreateItem22_2_7(QWidget* parent);
    QWidget* CreateItem22_2_8(QWidget* parent);
    QWidget* CreateItem22_2_9(QWidget* parent);
    QWidget* CreateItem23_4(QWidget* parent);
    QWidget* CreateItem21_2(QWidget* parent);
    QWidget* CreateItem21_2_1(QWidget* parent);
    QWidget* CreateItem21_2_2(QWidget* parent);
    QWidget* CreateItem21_2_3(QWidget* parent);
    QWidget* CreateItem21_2_4(QWidget* parent);
    QWidget* CreateItem19(QWidget* parent);
    QWidget* CreateItem19_1(QWidget* parent);
    QWidget* CreateItem19_2(QWidget* parent);
    QWidget* CreateItem19_3(QWidget* parent);
    QWidget* CreateItem19_4(QWidget* parent);
    QWidget* CreateItem19_5(QWidget* parent);
    QWidget* CreateItem19_6(QWidget* parent);
    QWidget* CreateItem19_7(QWidget* parent);
    QWidget* CreateItem19_8(QWidget* parent);
    QWidget* CreateItem19_9(QWidget* parent);
    QWidget* CreateItem19_9_1(QWidget* parent);
    QWidget* CreateItem19_9_2(QWidget* parent);
    QWidget* CreateItem19_10(QWidget* parent);
    void SaveItem1();
    void SaveItemFullName();
    void SaveItem3();
    void SaveItem4();
    void SaveItem5();
    void SaveItem6();
    void SaveItem7();
    void SaveItem8();
    void SaveItem9();
    void SaveItem10();
    void SaveItem11();
    void SaveItem12();
    void SaveItem13();
    void SaveItem14();
    void SaveItem15();
    void SaveItem16();
    void SaveItem17();
    void SaveItem17_1();
    void SaveItem17_2();
    void SaveItem18();
    void SaveItem18_1();
    void SaveItem18_2();
    void SaveItem18_3();
    void SaveItem20();
    void SaveItem20_1();
    void SaveItem20_1_1();
    void SaveItem20_1_2();
    void SaveItem20_1_3();
    void SaveItem20_1_4();
    void SaveItem20_1_5();
    void SaveItem20_1_6();
    void SaveItem20_1_7();
    void SaveItem20_2();
    void SaveItem20_2_1();
    void SaveItem20_2_2();
    void SaveItem20_2_3();
    void SaveItem20_2_4();
    void SaveItem21();
    void SaveItem21_1();
    void SaveItem21_1_1();
    void SaveItem21_1_2();
    void SaveItem21_1_3();
    void SaveItem21_1_4();
    void SaveItem21_1_5();
    void SaveItem21_1_6();
    void SaveItem22();
    void SaveItem22_1();
    void SaveItem22_1_1();
    void SaveItem22_1_2();
    void SaveItem22_1_3();
    void SaveItem22_1_4();
    void SaveItem22_2();
    void SaveItem21_3();
    void SaveItem21_3_1();
    void SaveItem21_3_2();
    void SaveItem21_3_3();
    void SaveItem21_3_3_1();
    void SaveItem21_3_3_2();
    void SaveItem21_3_3_3();
    void SaveItem21_3_3_4();
    void SaveItem21_3_4();
    void SaveItem21_3_5();
    void SaveItem21_4();
    void SaveItem21_4_1();
    void SaveItem21_4_1_1();
    void SaveItem21_4_1_2();
    void SaveItem21_4_2();
    void SaveItem21_4_2_1();
    void SaveItem21_4_2_2();
    void SaveItem21_4_3();
    void SaveItem21_4_3_1();
    void SaveItem21_4_3_2();
    void SaveItem22_3();
    void SaveItem23();
    void SaveItem23_1();
    void SaveItem23_1_1();
    void SaveItem23_1_2();
    void SaveItem23_1_3();
    void SaveItem23_1_4();
    void SaveItem23_5();
    void SaveItem24();
    void SaveItem25();
    void SaveItem26Treatment();
    void SaveItem27();
    void SaveItem22_2_1();
    void SaveItem22_2_2();
    void SaveItem22_2_3();
    void SaveItem22_2_4();
    void SaveItem22_2_5();
    // The evaluation pages store the parameters they show, also those of the analysis pages.
    void SaveItem22_2_6();
    void SaveItem22_2_7();
    void SaveItem22_2_8();
    void SaveItem22_2_9();
    void SaveItem23_4();
    void SaveItem23_2();
    void SaveItem23_3();
    void SaveItem21_2();
    void SaveItem21_2_1();
    void SaveItem21_2_2();
    void SaveItem21_2_3();
    void SaveItem19();
    void SaveItem19_1();
    void SaveItem19_2();
    void SaveItem19_3();
    void SaveItem19_4();
    void SaveItem19_5();
    void SaveItem19_6();
    void SaveItem19_7();
    void SaveItem19_8();
    void SaveItem19_9();
    void SaveItem19_9_1();
    void SaveItem19_9_2();
    void SaveItem19_10();

private:
    // Each row's label, state, page builder and save step, in tree order.
    struct RowInfo;
    static const RowInfo kRows[];
    QWidget* BuildRowPage(int row, QWidget* parent);
    void SaveRowPage(int row);
    // The save steps of items 1 to 18, shared by the whole card and the passport part.
    void SavePassportPart();
    // The whole card's: items 1 to 28.
    void SaveMedicalCardPage();
    // The tooth formula and the diary write each click into the record themselves.
    void NothingToSave();
    // A page of exclusive check boxes, one below the other, in the given box.
    void AddChoices(ChoicePage& choice, RussianGroupBox* box, std::initializer_list<const char*> texts);
    static void ShowChoice(const ChoicePage& choice, const int* codes, std::int32_t value);
    static std::int32_t ReadChoice(const ChoicePage& choice, const int* codes);
    // A page of one horizontal row of choices numbered 1, 2, 3 in their order.
    QWidget* CreateRowChoicePage(ChoicePage& choice, QWidget* parent, const char* title,
        std::initializer_list<const char*> texts, std::int32_t value);
    // The study's pictures offered in a list; the decoded choice, or a null image.
    QImage ChoosePicture();
    // A page of findings in one row whose last box, "в норме", excludes the others both ways.
    QWidget* CreateFindingsPage(FindingsPage& findings, QWidget* parent, const char* title,
        std::initializer_list<const char*> texts, std::initializer_list<bool> values);
    static void SaveFindings(const FindingsPage& findings, std::initializer_list<bool*> fields);
    // The teeth of a finding, and "нет", which empties and disables them.
    QWidget* CreateTeethAreaPage(TeethAreaPage& area, QWidget* parent, const char* title, const std::wstring& teeth,
        bool none);
    static void SaveTeethArea(const TeethAreaPage& area, std::wstring& teeth, bool& none);
    static void LipRowClicked(const LipRow& row, QAbstractButton* button);
    void SaveCephalogramPage(const CephalogramPage& page);
    void SetWindowTitleFromRecord();
    int RowOf(const QTreeWidgetItem* item) const;
    // Puts a built page in the page area.
    void ShowPage(QWidget* page);
    void MakeCurrent(std::size_t index);

    QString m_title;
    int m_shownRow = -1;
};

} // namespace Zelk::Components
