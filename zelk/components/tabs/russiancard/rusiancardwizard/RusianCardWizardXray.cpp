// The X-ray examination: item 22, the orthopantomogram 22.1 with its findings 22.1.1 to 22.1.4, and
// the head of the lateral cephalogram 22.2.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/components/controls/OptionalDateEdit.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardDates.h"
#include "zelk/studies/RusianData.h"
#include "zelk/utils/TimeUtils.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

using namespace RusianCardPageParts;

namespace {



// The examination's date with the patient's age on it, in completed years; 0 while either date is
// not set.
void DateAndAge(QVBoxLayout* layout, QWidget* box, const QDate& date, const QDate& birth, QDateEdit*& dateEdit,
    QSpinBox*& ageSpin)
{
    // dateEdit and ageSpin are references to the caller's pointers. They are filled here, and the
    // save methods later test the date pointer to learn whether the page was built.
    auto* row = new QHBoxLayout;
    auto* labels = new QVBoxLayout;
    auto* inputs = new QVBoxLayout;
    labels->addWidget(new QLabel(QStringLiteral("дата"), box));
    labels->addWidget(new QLabel(QStringLiteral("возраст"), box));
    dateEdit = new OptionalDateEdit(box);
    dateEdit->setCalendarPopup(true);
    dateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    RusianCardDates::Prepare(dateEdit);
    ageSpin = new QSpinBox(box);
    ageSpin->setReadOnly(true);
    inputs->addWidget(dateEdit);
    inputs->addWidget(ageSpin);
    row->addLayout(labels);
    row->addLayout(inputs);
    // The stretched empty widget takes the spare width and keeps the labels and inputs together at
    // the left.
    row->addWidget(new QWidget, 5000);
    layout->addLayout(row);
    RusianCardDates::Show(dateEdit, date);
    // The clamp matches the default range of QSpinBox, 0 to 99: a computed age of 104 would show
    // as 99, and a negative one as 0.
    ageSpin->setValue(std::clamp(Utils::GetCompletedYears(birth, date), 0, 99));
}

} // namespace

// Shared by items 22.1.3 and 22.1.4, which differ only in title and record fields. The text field
// and the "нет" box exclude each other: checking the box empties and locks the field, unchecking
// it opens the field again.
QWidget* RusianCardWizard::CreateTeethAreaPage(
    TeethAreaPage& area, QWidget* parent, const char* title, const std::wstring& teeth, bool none)
{
    // Starts from an empty structure, so no widget pointer from an earlier build of the page is
    // left in it.
    area = TeethAreaPage();
    area.page = NewPage(parent, QString::fromUtf8(title), area.groupBox);
    auto* layout = new QVBoxLayout(area.groupBox);
    auto* row = new QHBoxLayout;
    area.teeth = new QLineEdit(area.groupBox);
    row->addWidget(area.teeth);
    row->addWidget(new QLabel(QStringLiteral("зубов"), area.groupBox));
    layout->addLayout(row);
    area.none = new QCheckBox(QStringLiteral("нет"), area.groupBox);
    layout->addWidget(area.none);
    // The handler captures these two pointers by value, not the area reference, so it stays tied
    // to the widgets of this build even if area is filled again.
    QLineEdit* edit = area.teeth;
    QCheckBox* absent = area.none;
    connect(absent, &QCheckBox::stateChanged, this, [this, edit, absent](int) {
        Guarded(busy, [&] {
            if (absent->isChecked())
                edit->clear();
            edit->setEnabled(!absent->isChecked());
        });
    });
    EndPage(area.page);
    // A new check box is unchecked, so setting it to false changes nothing and emits no
    // stateChanged. The field's text and enabled state are therefore set explicitly below instead
    // of being left to the handler.
    area.none->setChecked(none);
    // When "нет" is stored, it wins over a stored list: with teeth "11, 12" and none true, the
    // field opens empty and locked, and the next save writes an empty list.
    if (none) {
        area.teeth->clear();
        area.teeth->setEnabled(false);
    } else {
        area.teeth->setText(QString::fromStdWString(teeth));
        area.teeth->setEnabled(true);
    }
    return area.page;
}

void RusianCardWizard::SaveTeethArea(const TeethAreaPage& area, std::wstring& teeth, bool& none)
{
    // The group box is set when the page is built. Without it both outputs keep their values, so
    // saving does not blank fields the user had no chance to see.
    if (!area.groupBox)
        return;
    none = area.none->isChecked();
    teeth = area.teeth->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem22(QWidget* parent)
{
    // NewPage hands the group box back through its last argument, so the layout and the sub-pages
    // can only be created after this call.
    item22Page = NewPage(parent, QStringLiteral("22. РЕНТГЕНОЛОГИЧЕСКОЕ ИССЛЕДОВАНИЕ "), item22GroupBox);
    auto* layout = new QVBoxLayout(item22GroupBox);
    layout->addWidget(CreateItem22_1(item22GroupBox));
    layout->addWidget(CreateItem22_2(item22GroupBox));
    layout->addWidget(CreateItem22_3(item22GroupBox));
    EndPage(item22Page);
    return item22Page;
}

// Items 22.1 and 22.2 test for their own widgets, so this may be called before their pages exist.
void RusianCardWizard::SaveItem22()
{
    SaveItem22_1();
    SaveItem22_2();
    SaveItem22_3();
}

QWidget* RusianCardWizard::CreateItem22_1(QWidget* parent)
{
    item22_1Page = NewPage(parent, QStringLiteral("22.1. Ортопантомография челюстей"), item22_1GroupBox);
    auto* layout = new QVBoxLayout(item22_1GroupBox);
    // The age is derived from the panoramic and birth dates in the record; the stored panoramicAge
    // is not used to fill the field.
    DateAndAge(layout, item22_1GroupBox, record->panoramicDate, record->birthDate, panoramicDateEdit,
        panoramicAgeSpinBox);
    // A braced list is evaluated from left to right, so the four pages are created in item order
    // as well as laid out in it.
    for (QWidget* page : { CreateItem22_1_1(item22_1GroupBox), CreateItem22_1_2(item22_1GroupBox),
             CreateItem22_1_3(item22_1GroupBox), CreateItem22_1_4(item22_1GroupBox) })
        layout->addWidget(page);
    EndPage(item22_1Page);
    return item22_1Page;
}

void RusianCardWizard::SaveItem22_1()
{
    // Only the date and the age depend on this test. The four findings below are saved in any
    // case, each with its own check for a built page.
    if (panoramicDateEdit) {
        record->panoramicDate = RusianCardDates::Read(panoramicDateEdit);
        record->panoramicAge = panoramicAgeSpinBox->value();
    }
    SaveItem22_1_1();
    SaveItem22_1_2();
    SaveItem22_1_3();
    SaveItem22_1_4();
}

QWidget* RusianCardWizard::CreateItem22_1_1(QWidget* parent)
{
    const Studies::RusianData& c = *record;
    // Captions and values are matched by position, with "нет" last. SaveItem22_1_1 lists the
    // fields in the same order, so a new or moved finding has to change in both places, or a tick
    // would be stored under another finding.
    return CreateFindingsPage(asymmetryPage, parent, "22.1.1. Асимметрия развития тел челюстей",
        { "верхний", "нижний", "ВНЧС", "нет" },
        { c.asymmetryUpperJaw, c.asymmetryLowerJaw, c.asymmetryTmj, c.asymmetryNone });
}

void RusianCardWizard::SaveItem22_1_1()
{
    Studies::RusianData& c = *record;
    SaveFindings(asymmetryPage, { &c.asymmetryUpperJaw, &c.asymmetryLowerJaw, &c.asymmetryTmj, &c.asymmetryNone });
}

// Two clefts stand against "нет". The alveolar one is a group box whose own tick is the finding
// and whose three check boxes give the side. The widgets are connected first and loaded from the
// record last.
QWidget* RusianCardWizard::CreateItem22_1_2(QWidget* parent)
{
    item22_1_2Page = NewPage(parent, QStringLiteral("22.1.2. Врожденная расщелина"), item22_1_2GroupBox);
    auto* layout = new QVBoxLayout(item22_1_2GroupBox);
    palateCleftCheckBox = new QCheckBox(QStringLiteral("нёба"), item22_1_2GroupBox);
    alveolarCleftGroupBox = new RussianGroupBox(QStringLiteral("альвеолярного отростка"), item22_1_2GroupBox);
    // A checkable QGroupBox starts out ticked and disables its children when the tick is removed,
    // so the sides can be chosen only while the alveolar cleft is marked.
    alveolarCleftGroupBox->setCheckable(true);
    auto* sides = new QHBoxLayout(alveolarCleftGroupBox);
    auto* sideGroup = new GroupButton(alveolarCleftGroupBox);
    cleftRightSidedCheckBox = new QCheckBox(QStringLiteral("правосторонняя"), alveolarCleftGroupBox);
    cleftLeftSidedCheckBox = new QCheckBox(QStringLiteral("левосторонняя"), alveolarCleftGroupBox);
    cleftBilateralCheckBox = new QCheckBox(QStringLiteral("двусторонняя"), alveolarCleftGroupBox);
    for (QCheckBox* side : { cleftRightSidedCheckBox, cleftLeftSidedCheckBox, cleftBilateralCheckBox }) {
        sides->addWidget(side);
        sideGroup->addButton(side);
    }
    item22_1_2NoneCheckBox = new QCheckBox(QStringLiteral("нет"), item22_1_2GroupBox);
    layout->addWidget(palateCleftCheckBox);
    layout->addWidget(alveolarCleftGroupBox);
    layout->addWidget(item22_1_2NoneCheckBox);
    QCheckBox* palate = palateCleftCheckBox;
    RussianGroupBox* alveolar = alveolarCleftGroupBox;
    QCheckBox* none = item22_1_2NoneCheckBox;
    // A cleft clears "нет"; "нет" clears the clefts.
    connect(palate, &QCheckBox::stateChanged, this, [this, palate, none](int) {
        Guarded(busy, [&] {
            if (palate->isChecked())
                none->setChecked(false);
        });
    });
    // QGroupBox emits clicked for the user's action but not for setChecked, so loading the record
    // below does not run this handler. The palate box uses stateChanged, which fires for both.
    connect(alveolar, &QGroupBox::clicked, this, [this, alveolar, none](bool) {
        Guarded(busy, [&] {
            if (alveolar->isChecked())
                none->setChecked(false);
        });
    });
    connect(none, &QCheckBox::stateChanged, this, [this, palate, alveolar, none](int) {
        Guarded(busy, [&] {
            // Only ticking "нет" has an effect; removing the tick leaves the clefts as they are.
            if (!none->isChecked())
                return;
            palate->setChecked(false);
            alveolar->SetChecked(false);
        });
    });
    EndPage(item22_1_2Page);
    const Studies::RusianData& c = *record;
    // The handlers are already connected, so the order matters. Ticking "нет" clears both clefts,
    // so it is loaded before them; loaded last, it would wipe a palate cleft that had just been
    // read. In this order, if a record holds both, the palate cleft stays and its handler clears
    // "нет".
    none->setChecked(c.cleftNone);
    alveolar->setChecked(c.alveolarCleft);
    palate->setChecked(c.palateCleft);
    cleftRightSidedCheckBox->setChecked(c.cleftRightSided);
    cleftLeftSidedCheckBox->setChecked(c.cleftLeftSided);
    cleftBilateralCheckBox->setChecked(c.cleftBilateral);
    return item22_1_2Page;
}

void RusianCardWizard::SaveItem22_1_2()
{
    // The "нет" box is the last of these widgets to be created, so once it exists the others read
    // below exist too.
    if (!item22_1_2NoneCheckBox)
        return;
    Studies::RusianData& c = *record;
    c.cleftNone = item22_1_2NoneCheckBox->isChecked();
    c.alveolarCleft = alveolarCleftGroupBox->isChecked();
    c.palateCleft = palateCleftCheckBox->isChecked();
    c.cleftRightSided = cleftRightSidedCheckBox->isChecked();
    c.cleftLeftSided = cleftLeftSidedCheckBox->isChecked();
    c.cleftBilateral = cleftBilateralCheckBox->isChecked();
}

QWidget* RusianCardWizard::CreateItem22_1_3(QWidget* parent)
{
    // The same two record fields are passed here and in SaveItem22_1_3; there they go by reference
    // and are overwritten.
    return CreateTeethAreaPage(boneDestructionPage, parent, "22.1.3. Деструкция костной ткани челюсти в области",
        record->boneDestructionTeeth, record->boneDestructionAbsent);
}

void RusianCardWizard::SaveItem22_1_3()
{
    SaveTeethArea(boneDestructionPage, record->boneDestructionTeeth, record->boneDestructionAbsent);
}

QWidget* RusianCardWizard::CreateItem22_1_4(QWidget* parent)
{
    return CreateTeethAreaPage(septalAtrophyPage, parent, "22.1.4. Атрофия костных перегородок в области",
        record->septalAtrophyTeeth, record->septalAtrophyAbsent);
}

void RusianCardWizard::SaveItem22_1_4()
{
    SaveTeethArea(septalAtrophyPage, record->septalAtrophyTeeth, record->septalAtrophyAbsent);
}

QWidget* RusianCardWizard::CreateItem22_2(QWidget* parent)
{
    item22_2Page = NewPage(parent, QStringLiteral("22.2. ТРГ головы в боковой проекции"), item22_2GroupBox);
    auto* layout = new QVBoxLayout(item22_2GroupBox);
    // Uses the same helper as the orthopantomogram, with the cephalogram's own date, so the two
    // examinations may show different ages for one patient.
    DateAndAge(layout, item22_2GroupBox, record->lateralCephDate, record->birthDate, lateralCephDateEdit,
        lateralCephAgeSpinBox);
    EndPage(item22_2Page);
    return item22_2Page;
}

void RusianCardWizard::SaveItem22_2()
{
    // DateAndAge creates the date field and the age field in one call, so this test covers both.
    if (!lateralCephDateEdit)
        return;
    record->lateralCephDate = RusianCardDates::Read(lateralCephDateEdit);
    record->lateralCephAge = lateralCephAgeSpinBox->value();
}

// Keeps a lip row consistent: at most the distance belonging to the clicked button stays open. The
// choice goes by which button was clicked, and a button that is not in the row changes nothing.
void RusianCardWizard::LipRowClicked(const LipRow& row, QAbstractButton* button)
{
    // Whatever state the click left the box in; the group has already cleared the row's others.
    const auto closed = [](QDoubleSpinBox* spin) {
        // A closed distance also goes back to 0, so no figure survives from a choice that no
        // longer holds: after 2.5 in the anterior field, a click on posterior leaves the anterior
        // at 0 and locked.
        spin->setEnabled(false);
        spin->setValue(0);
    };
    if (button == row.onLine) {
        closed(row.anteriorDistance);
        closed(row.posteriorDistance);
    } else if (button == row.anterior) {
        // The opened field keeps its value, so clicking the same button again does not lose a
        // distance already entered.
        row.anteriorDistance->setEnabled(true);
        closed(row.posteriorDistance);
    } else if (button == row.posterior) {
        row.posteriorDistance->setEnabled(true);
        closed(row.anteriorDistance);
    }
}

// The cephalometry handlers differ only in the row they pass on: upper lip here, lower lip in the
// next one.
void RusianCardWizard::CephalometryItem37Changed(QAbstractButton* button) { LipRowClicked(upperLipRow, button); }

void RusianCardWizard::CephalometryItem38Changed(QAbstractButton* button) { LipRowClicked(lowerLipRow, button); }

} // namespace Zelk::Components
