// The complaints pages: item 18 and its sub-items 18.1 to 18.3.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"

#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/studies/RusianData.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// A page of one check box and no group box.
QWidget* CheckBoxPage(QWidget* parent, const QString& text, bool checked, QWidget*& page, QCheckBox*& box)
{
    // Both pointers are references to the caller's members, so one call fills the page and the box
    // that the matching save step later reads. A second call points them at the new widgets, and
    // the earlier ones stay with their parent.
    page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    box = new QCheckBox(text, page);
    layout->addWidget(box, 0);
    // The empty widget has stretch 5000 against 0 for the box, so it takes the spare height and
    // the check box stays at the top. The layout reparents it to the page, which then deletes it.
    layout->addWidget(new QWidget, 5000);
    box->setChecked(checked);
    return page;
}

} // namespace

// Nests the three sub-pages inside the group box of item 18. Each CreateItem18_x call also sets
// its own members, so the boxes built here are the ones that SaveItem18 reads, until one of those
// methods runs again.
QWidget* RusianCardWizard::CreateItem18(QWidget* parent)
{
    item18Page = new QWidget(parent);
    auto* layout = new QVBoxLayout(item18Page);
    item18GroupBox = new RussianGroupBox(QStringLiteral("18. ЖАЛОБЫ"), item18Page);
    auto* boxLayout = new QVBoxLayout(item18GroupBox);
    boxLayout->addWidget(CreateItem18_1(item18GroupBox));
    boxLayout->addWidget(CreateItem18_2(item18GroupBox));
    boxLayout->addWidget(CreateItem18_3(item18GroupBox));
    layout->addWidget(item18GroupBox, 0);
    layout->addWidget(new QWidget, 5000);
    return item18Page;
}

// The record must be set before this runs, because the starting state is read from it straight
// away.
QWidget* RusianCardWizard::CreateItem18_1(QWidget* parent)
{
    return CheckBoxPage(parent, QStringLiteral("18.1. эстетические"), record->aestheticComplaints, item18_1Page,
        item18_1CheckBox);
}

QWidget* RusianCardWizard::CreateItem18_2(QWidget* parent)
{
    return CheckBoxPage(parent, QStringLiteral("18.2. морфологические"), record->morphologicalComplaints,
        item18_2Page, item18_2CheckBox);
}

// Works in two passes: the widgets are built in the order they appear on screen, then filled from
// the record. The speech and mandible shift entries are checkable group boxes, so each has a yes
// or no of its own as well as details inside.
QWidget* RusianCardWizard::CreateItem18_3(QWidget* parent)
{
    item18_3Page = new QWidget(parent);
    auto* layout = new QVBoxLayout(item18_3Page);
    item18_3GroupBox
        = new RussianGroupBox(QStringLiteral("18.3. \u2022функциональные (со слов родителей):"), item18_3Page);
    item18_3GroupBox->setCheckable(true);
    auto* boxLayout = new QVBoxLayout(item18_3GroupBox);
    // Creates a box and adds it to the column at once, so the order of the calls below is the
    // order on screen. The narrow literals have to be UTF-8, since fromUtf8 decodes them.
    const auto check = [this, boxLayout](const char* text) {
        auto* box = new QCheckBox(QString::fromUtf8(text), item18_3GroupBox);
        boxLayout->addWidget(box);
        return box;
    };
    lipIncompetenceCheckBox = check("несмыкание губ");
    mouthBreathingCheckBox = check("ротовое дыхание");
    infantileSwallowingCheckBox = check("инфантильное глотание");
    bruxismCheckBox = check("бруксизм");
    speechSoundDisorderGroupBox = new RussianGroupBox(QStringLiteral("нарушения произношения звуков речи"), item18_3GroupBox);
    // A checkable group box carries its own flag and enables its contents only while checked. That
    // is why the finding and its free text are two separate fields of the record.
    speechSoundDisorderGroupBox->setCheckable(true);
    auto* speechLayout = new QHBoxLayout(speechSoundDisorderGroupBox);
    speechSoundDisorderLineEdit = new QLineEdit(speechSoundDisorderGroupBox);
    speechLayout->addWidget(speechSoundDisorderLineEdit, 5000);
    boxLayout->addWidget(speechSoundDisorderGroupBox);
    sluggishChewingCheckBox = check("вялое жевание");
    habitualMandibleShiftGroupBox = new RussianGroupBox(QStringLiteral("привычное смещение н/ч "), item18_3GroupBox);
    habitualMandibleShiftGroupBox->setCheckable(true);
    auto* shiftLayout = new QHBoxLayout(habitualMandibleShiftGroupBox);
    mandibleShiftForwardCheckBox = new QCheckBox(QStringLiteral("вперед"), habitualMandibleShiftGroupBox);
    mandibleShiftSidewaysCheckBox = new QCheckBox(QStringLiteral("в сторону"), habitualMandibleShiftGroupBox);
    shiftLayout->addWidget(mandibleShiftForwardCheckBox, 0);
    // The second box gets the whole stretch, so spare width goes to its right and the two boxes
    // stay together at the left.
    shiftLayout->addWidget(mandibleShiftSidewaysCheckBox, 5000);
    boxLayout->addWidget(habitualMandibleShiftGroupBox);
    tmjDysfunctionCheckBox = check("нарушения функции ВНЧС");

    // Outside the box: never cleared by it.
    auto* additional = new QHBoxLayout;
    item18_3AdditionalLabel = new QLabel(QStringLiteral("Дополнительно:"), item18_3Page);
    item18_3AdditionalLineEdit = new QLineEdit(item18_3Page);
    additional->addWidget(item18_3AdditionalLabel, 0);
    additional->addWidget(item18_3AdditionalLineEdit, 0);
    layout->addWidget(item18_3GroupBox, 0);
    layout->addLayout(additional, 0);
    layout->addWidget(new QWidget, 5000);

    const Studies::RusianData& card = *record;
    // Each group box is set before the widgets inside it. Whatever a change of the box does to its
    // contents is then over before the recorded values are put in.
    item18_3GroupBox->setChecked(card.functionalComplaints);
    lipIncompetenceCheckBox->setChecked(card.lipIncompetence);
    mouthBreathingCheckBox->setChecked(card.mouthBreathing);
    infantileSwallowingCheckBox->setChecked(card.infantileSwallowing);
    bruxismCheckBox->setChecked(card.bruxism);
    speechSoundDisorderGroupBox->setChecked(card.speechSoundDisorder);
    // The text is loaded whether or not the finding is checked, so details kept under an unchecked
    // box are put back too.
    speechSoundDisorderLineEdit->setText(QString::fromStdWString(card.speechSoundDisorderDetails));
    sluggishChewingCheckBox->setChecked(card.sluggishChewing);
    habitualMandibleShiftGroupBox->setChecked(card.habitualMandibleShift);
    mandibleShiftForwardCheckBox->setChecked(card.mandibleShiftForward);
    mandibleShiftSidewaysCheckBox->setChecked(card.mandibleShiftSideways);
    tmjDysfunctionCheckBox->setChecked(card.tmjDysfunction);
    item18_3AdditionalLineEdit->setText(QString::fromStdWString(card.functionalComplaintsAdditional));
    return item18_3Page;
}

// Hands over to the three parts, each of which tests for its own widgets. A sub-item opened on its
// own is therefore stored, while those without widgets keep their recorded values.
void RusianCardWizard::SaveItem18()
{
    SaveItem18_1();
    SaveItem18_2();
    SaveItem18_3();
}

void RusianCardWizard::SaveItem18_1()
{
    // Without a page there is no box to read, and the field in the record stays as it was.
    if (item18_1CheckBox)
        record->aestheticComplaints = item18_1CheckBox->isChecked();
}

void RusianCardWizard::SaveItem18_2()
{
    if (item18_2CheckBox)
        record->morphologicalComplaints = item18_2CheckBox->isChecked();
}

void RusianCardWizard::SaveItem18_3()
{
    // One test covers the whole page, because CreateItem18_3 creates the group box and every
    // widget read below in the same call. A widget added to this save step has to be created there
    // too.
    if (!item18_3GroupBox)
        return;
    Studies::RusianData& card = *record;
    card.functionalComplaints = item18_3GroupBox->isChecked();
    card.lipIncompetence = lipIncompetenceCheckBox->isChecked();
    card.mouthBreathing = mouthBreathingCheckBox->isChecked();
    card.infantileSwallowing = infantileSwallowingCheckBox->isChecked();
    card.bruxism = bruxismCheckBox->isChecked();
    card.speechSoundDisorder = speechSoundDisorderGroupBox->isChecked();
    // Details are stored independently of the flag above, just as they are loaded. An empty line
    // edit gives an empty string.
    card.speechSoundDisorderDetails = speechSoundDisorderLineEdit->text().toStdWString();
    card.sluggishChewing = sluggishChewingCheckBox->isChecked();
    card.habitualMandibleShift = habitualMandibleShiftGroupBox->isChecked();
    card.mandibleShiftForward = mandibleShiftForwardCheckBox->isChecked();
    card.mandibleShiftSideways = mandibleShiftSidewaysCheckBox->isChecked();
    card.tmjDysfunction = tmjDysfunctionCheckBox->isChecked();
    card.functionalComplaintsAdditional = item18_3AdditionalLineEdit->text().toStdWString();
}

} // namespace Zelk::Components
