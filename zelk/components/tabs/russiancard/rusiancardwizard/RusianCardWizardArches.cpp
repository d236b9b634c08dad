// The dental arches: item 21.3 with the arch sizes 21.3.1, the arch forms 21.3.2, the contacts of
// neighbouring teeth 21.3.3 to 21.3.3.4, and the sequence and symmetry of the teeth 21.3.4, 21.3.5.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/views/PictureWidget.h"
#include "zelk/components/tabs/russiancard/RussianCardPictures.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/studies/RusianData.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Zelk::Components {

using namespace RusianCardPageParts;

namespace {




// A diastema: a checkable box with its width in millimetres.
QWidget* DiastemaPage(QWidget* parent, const char* title, bool checked, float width, RussianGroupBox*& box,
    QDoubleSpinBox*& spin)
{
    // NewPage has to come first, as it fills box, which the layout and the child widgets take as
    // parent. The caller hands in its own member pointers by reference, so the save method later
    // reads the widgets made here.
    QWidget* page = NewPage(parent, QString::fromUtf8(title), box);
    auto* row = new QHBoxLayout(box);
    box->setCheckable(true);
    spin = new QDoubleSpinBox(box);
    // The maximum stays at the Qt default of 99.99 with two decimals, so a stored width of 2.456
    // is shown as 2.46, and 2.46 is what a save writes back.
    spin->setMinimum(0);
    row->addWidget(spin);
    row->addWidget(new QLabel(QStringLiteral("мм"), box));
    EndPage(page);
    // setCheckable(true) leaves a QGroupBox checked, so the stored state must be set after it,
    // even when that state is false.
    box->setChecked(checked);
    spin->setValue(double(width));
    return page;
}

// "сохранена" beside a checkable "нарушена " holding the description.
QWidget* KeptOrBrokenPage(QWidget* parent, const char* title, RussianGroupBox*& box, QCheckBox*& kept,
    RussianGroupBox*& broken, QLineEdit*& edit)
{
    // This helper builds the widgets and nothing more. The callers connect the signals and load
    // the record, because the sequence page and the symmetry page clear the opposite answer by
    // different rules.
    QWidget* page = NewPage(parent, QString::fromUtf8(title), box);
    auto* layout = new QVBoxLayout(box);
    kept = new QCheckBox(QStringLiteral("сохранена"), box);
    broken = new RussianGroupBox(QStringLiteral("нарушена "), box);
    broken->setCheckable(true);
    auto* brokenLayout = new QVBoxLayout(broken);
    // The line edit is a child of the checkable box, and a QGroupBox disables its children while
    // it is unchecked. The text stays in the edit, so the description is still there if the box is
    // checked again.
    edit = new QLineEdit(broken);
    brokenLayout->addWidget(edit);
    layout->addWidget(kept);
    layout->addWidget(broken);
    EndPage(page);
    return page;
}

// Six labels serve both arches. The lookup in CreateItem21_3_1 reads them forwards for indices 0
// to 5 and backwards for 6 to 11, so a change in the number of labels also means changing the 6
// and the 11 there.
const char* const kArchSizeLabels[6] = { "Лонгитудинальная длина (Nance)", "Межклыковая ширина (Слабковская)",
    "Ширина в области первых моляров (Pont)", "Длина переднего отрезка зубного ряда (Korkhaus)",
    "Проекционная длина зубного ряда", "Ширина апикального базиса (Haus)" };

} // namespace

QWidget* RusianCardWizard::CreateItem21_3(QWidget* parent)
{
    item21_3Page = NewPage(parent, QStringLiteral("21.3. Зубные ряды"), item21_3GroupBox);
    auto* layout = new QVBoxLayout(item21_3GroupBox);
    // A braced list is evaluated from left to right, so the five pages are built in the order of
    // their numbers before the first one is added to the layout.
    for (QWidget* page : { CreateItem21_3_1(item21_3GroupBox), CreateItem21_3_2(item21_3GroupBox),
             CreateItem21_3_3(item21_3GroupBox), CreateItem21_3_4(item21_3GroupBox), CreateItem21_3_5(item21_3GroupBox) })
        layout->addWidget(page);
    EndPage(item21_3Page);
    return item21_3Page;
}

void RusianCardWizard::SaveItem21_3()
{
    // Each of these saves returns at once if its page has not been built, going by a widget
    // pointer that must be null until then. They write separate record fields, so their order does
    // not matter.
    SaveItem21_3_1();
    SaveItem21_3_2();
    SaveItem21_3_3();
    SaveItem21_3_4();
    SaveItem21_3_5();
}

QWidget* RusianCardWizard::CreateItem21_3_1(QWidget* parent)
{
    item21_3_1Page = NewPage(
        parent, QStringLiteral("21.3.1. Размеры зубных рядов и апикальных базисов челюстей:"), item21_3_1GroupBox);
    auto* row = new QHBoxLayout(item21_3_1GroupBox);
    // A still picture fitted into its box; it takes no clicks.
    dentalArchSizeHolder = new QScrollArea(item21_3_1GroupBox);
    // The scroll area stretches the picture widget to its viewport, and the picture in turn fits
    // its image to that host. The equal minimum and maximum width below fix the area at 270
    // pixels.
    dentalArchSizeHolder->setWidgetResizable(true);
    dentalArchSizeHolder->setMinimumWidth(270);
    dentalArchSizeHolder->setMaximumWidth(270);
    dentalArchSizeHolder->setMinimumHeight(380);
    dentalArchSizePicture = new PictureWidget(dentalArchSizeHolder);
    dentalArchSizeHolder->setWidget(dentalArchSizePicture);
    dentalArchSizePicture->SetFitToHost(true);
    dentalArchSizePicture->SetImage(QImage(QStringLiteral(":/resources/rusianmeasure.png")));
    auto* column = new QVBoxLayout;
    // Spin box i belongs to dentalArchSizes[i] on load and on save. As for labels, i = 5 and i = 6
    // both take entry 5, while i = 0 and i = 11 both take entry 0, so the two arches mirror each
    // other around the gap.
    for (std::size_t i = 0; i < dentalArchSizeSpinBoxes.size(); ++i) {
        auto* spin = new QDoubleSpinBox(item21_3_1GroupBox);
        // With the default maximum of 99.99 a stored 120.5 would be cut to 99.99 and saved back
        // that way. The minimum stays at 0, so a negative size would be shown as 0.
        spin->setMaximum(999);
        spin->setMinimumWidth(75);
        spin->setMaximumWidth(75);
        dentalArchSizeSpinBoxes[i] = spin;
        // The lower arch repeats the upper one's rows in reverse.
        const char* label = kArchSizeLabels[i < 6 ? i : 11 - i];
        auto* line = new QHBoxLayout;
        line->addWidget(spin);
        line->addWidget(new QLabel(QString::fromUtf8(label), item21_3_1GroupBox));
        // The empty widget goes in just before the seventh row and parts the upper arch, rows 0 to
        // 5, from the lower one, rows 6 to 11.
        if (i == 6)
            column->addWidget(new QWidget, 0);
        column->addLayout(line);
    }
    row->addWidget(dentalArchSizeHolder);
    // The row is already installed on the group box, so adding the column here also gives the
    // parentless spacer widget its parent and therefore its owner.
    row->addLayout(column);
    // The large stretch lets this empty widget take the spare width, which keeps the picture and
    // the column together at the left.
    row->addWidget(new QWidget, 5000);
    EndPage(item21_3_1Page);
    for (std::size_t i = 0; i < dentalArchSizeSpinBoxes.size(); ++i)
        dentalArchSizeSpinBoxes[i]->setValue(double(record->dentalArchSizes[i]));
    return item21_3_1Page;
}

void RusianCardWizard::SaveItem21_3_1()
{
    if (!item21_3_1GroupBox)
        return;
    for (std::size_t i = 0; i < dentalArchSizeSpinBoxes.size(); ++i)
        record->dentalArchSizes[i] = float(dentalArchSizeSpinBoxes[i]->value());
}

QWidget* RusianCardWizard::CreateItem21_3_2(QWidget* parent)
{
    item21_3_2Page = NewPage(parent, QStringLiteral("21.3.2. Форма зубных рядов:"), item21_3_2GroupBox);
    auto* layout = new QVBoxLayout(item21_3_2GroupBox);
    archFormCheckBox = new QCheckBox(QStringLiteral("Форма зубных рядов"), item21_3_2GroupBox);
    auto* inner = new QVBoxLayout;
    inner->addWidget(archFormCheckBox);
    archFormPicture = new RussianArcPicture(record, archFormCheckBox, 0, item21_3_2GroupBox);
    // Checking "no form" sets both forms to none; unchecking changes nothing.
    RussianArcPicture* picture = archFormPicture;
    QCheckBox* noForm = archFormCheckBox;
    // stateChanged fires for setChecked as well as for clicks, so this slot also runs during the
    // build if the box gets checked below. It captures copies of the pointers and so keeps to the
    // widgets of this build, even if the members are assigned again.
    connect(noForm, &QCheckBox::stateChanged, this, [this, picture, noForm](int) {
        if (!noForm->isChecked())
            return;
        record->upperArchForm = 0;
        record->lowerArchForm = 0;
        picture->repaint();
    });
    layout->addLayout(inner);
    layout->addWidget(archFormPicture);
    EndPage(item21_3_2Page);
    // The check is derived from the two forms and is not a field of its own. Forms 0 and 0 check
    // the box, and the slot then merely writes the same zeros again; forms 0 and 2 leave it
    // unchecked, so the slot does not run.
    archFormCheckBox->setChecked(record->upperArchForm == 0 && record->lowerArchForm == 0);
    return item21_3_2Page;
}

void RusianCardWizard::SaveItem21_3_2()
{
    if (!archFormCheckBox)
        return;
    // A checked box wins over the forms in the record. When it is unchecked, the forms stay as the
    // record already holds them, and no form is read from the picture here.
    if (archFormCheckBox->isChecked()) {
        record->upperArchForm = 0;
        record->lowerArchForm = 0;
    }
    archFormPicture->repaint();
}

QWidget* RusianCardWizard::CreateItem21_3_3(QWidget* parent)
{
    item21_3_3Page = NewPage(parent, QStringLiteral("21.3.3. Контакт соседних зубов:"), item21_3_3GroupBox);
    auto* layout = new QVBoxLayout(item21_3_3GroupBox);
    adjacentContactsNormalCheckBox = new QCheckBox(QStringLiteral("Правильный"), item21_3_3GroupBox);
    layout->addWidget(adjacentContactsNormalCheckBox);
    // These pages must be built before the contacts array below copies their group box pointers,
    // since each create method fills in its own group box member.
    for (QWidget* page : { CreateItem21_3_3_1(item21_3_3GroupBox), CreateItem21_3_3_2(item21_3_3GroupBox),
             CreateItem21_3_3_3(item21_3_3GroupBox), CreateItem21_3_3_4(item21_3_3GroupBox) })
        layout->addWidget(page);
    EndPage(item21_3_3Page);
    QCheckBox* normal = adjacentContactsNormalCheckBox;
    const std::array<RussianGroupBox*, 4> contacts
        = { item21_3_3_1GroupBox, item21_3_3_2GroupBox, item21_3_3_3GroupBox, item21_3_3_4GroupBox };
    // Guarded like the other exclusive findings: a build shows the record as it is, and only a
    // user's click resolves a stored conflict.
    connect(normal, &QCheckBox::stateChanged, this, [this, normal, contacts](int) {
        Guarded(busy, [&] {
            // Unchecking "Правильный" leaves the four findings alone, so the page may show neither
            // the normal state nor a finding.
            if (!normal->isChecked())
                return;
            for (RussianGroupBox* box : contacts)
                box->setChecked(false);
        });
    });
    for (RussianGroupBox* box : contacts) {
        // clicked comes from the user and not from setChecked, so loading the record or clearing a
        // box in the slot above does not trigger this one. Clearing normal from here does emit
        // stateChanged, but its slot has nothing to do for an unchecked box.
        connect(box, &QGroupBox::clicked, this, [this, box, normal](bool) {
            Guarded(busy, [&] {
                if (box->isChecked())
                    normal->setChecked(false);
            });
        });
    }
    // With the slot already connected, a stored true emits stateChanged at this point, which is
    // why that slot has to go through Guarded.
    normal->setChecked(record->adjacentContactsNormal);
    return item21_3_3Page;
}

QWidget* RusianCardWizard::CreateItem21_3_3_1(QWidget* parent)
{
    return DiastemaPage(parent, "21.3.3.1. Диастема между 1.1 и 2.1", record->upperDiastema,
        record->upperDiastemaWidth, item21_3_3_1GroupBox, upperDiastemaWidthSpinBox);
}

QWidget* RusianCardWizard::CreateItem21_3_3_2(QWidget* parent)
{
    return DiastemaPage(parent, "21.3.3.2. Диастема между 3.1 и 4.1", record->lowerDiastema,
        record->lowerDiastemaWidth, item21_3_3_2GroupBox, lowerDiastemaWidthSpinBox);
}

QWidget* RusianCardWizard::CreateItem21_3_3_3(QWidget* parent)
{
    QWidget* page = NewPage(parent, QStringLiteral("21.3.3.3. Тремы"), item21_3_3_3GroupBox);
    auto* row = new QHBoxLayout(item21_3_3_3GroupBox);
    item21_3_3_3GroupBox->setCheckable(true);
    tremasUpperCheckBox = new QCheckBox(QStringLiteral("в.з.р."), item21_3_3_3GroupBox);
    tremasLowerCheckBox = new QCheckBox(QStringLiteral("н.з.р."), item21_3_3_3GroupBox);
    row->addWidget(tremasUpperCheckBox);
    row->addWidget(tremasLowerCheckBox);
    EndPage(page);
    // The group state and the two arch marks are loaded independently, so marks stored under an
    // unchecked group are kept and not dropped.
    item21_3_3_3GroupBox->setChecked(record->tremas);
    tremasUpperCheckBox->setChecked(record->tremasUpper);
    tremasLowerCheckBox->setChecked(record->tremasLower);
    return page;
}

QWidget* RusianCardWizard::CreateItem21_3_3_4(QWidget* parent)
{
    QWidget* page = NewPage(parent, QStringLiteral("21.3.3.4. Скученное положение"), item21_3_3_4GroupBox);
    auto* layout = new QVBoxLayout(item21_3_3_4GroupBox);
    item21_3_3_4GroupBox->setCheckable(true);
    // The boxes are created in index order so that the focus moves from 0 to 5, although the rows
    // below place them from 2 down to 0 and from 5 down to 3.
    for (QCheckBox*& box : crowdingSiteCheckBoxes)
        box = new QCheckBox(item21_3_3_4GroupBox);
    const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), item21_3_3_4GroupBox); };
    const auto addRow = [&](std::initializer_list<QWidget*> centred, QWidget* last) {
        auto* row = new QHBoxLayout;
        for (QWidget* widget : centred)
            row->addWidget(widget, 0, Qt::AlignCenter);
        if (last)
            row->addWidget(last);
        // Spacers bring each row to six cells: three centred widgets, a label and two spacers, or
        // three centred widgets and three spacers.
        for (int i = 0; i < (last ? 2 : 3); ++i)
            row->addWidget(new QWidget, 0);
        layout->addLayout(row);
    };
    // The columns run from the patient's right to the left, as the middle row of labels says.
    // Index 2 is therefore the right side, 1 the front and 0 the left side of the upper arch; 5, 4
    // and 3 are the same for the lower one.
    addRow({ crowdingSiteCheckBoxes[2], crowdingSiteCheckBoxes[1], crowdingSiteCheckBoxes[0] },
        label("верхний зубной ряд"));
    addRow({ label("боковой справа"), label("передний отдел"), label("боковой слева") }, nullptr);
    addRow({ crowdingSiteCheckBoxes[5], crowdingSiteCheckBoxes[4], crowdingSiteCheckBoxes[3] },
        label("нижний зубной ряд"));
    EndPage(page);
    for (std::size_t i = 0; i < crowdingSiteCheckBoxes.size(); ++i)
        crowdingSiteCheckBoxes[i]->setChecked(record->crowdingSites[i]);
    item21_3_3_4GroupBox->setChecked(record->crowding);
    return page;
}

void RusianCardWizard::SaveItem21_3_3()
{
    if (!adjacentContactsNormalCheckBox)
        return;
    record->adjacentContactsNormal = adjacentContactsNormalCheckBox->isChecked();
    SaveItem21_3_3_1();
    SaveItem21_3_3_2();
    SaveItem21_3_3_3();
    SaveItem21_3_3_4();
}

void RusianCardWizard::SaveItem21_3_3_1()
{
    if (!item21_3_3_1GroupBox)
        return;
    // The width is saved even if the box is unchecked, so 2.5 mm entered earlier survives clearing
    // the finding and comes back with the page.
    record->upperDiastema = item21_3_3_1GroupBox->isChecked();
    record->upperDiastemaWidth = float(upperDiastemaWidthSpinBox->value());
}

void RusianCardWizard::SaveItem21_3_3_2()
{
    if (!item21_3_3_2GroupBox)
        return;
    record->lowerDiastema = item21_3_3_2GroupBox->isChecked();
    record->lowerDiastemaWidth = float(lowerDiastemaWidthSpinBox->value());
}

void RusianCardWizard::SaveItem21_3_3_3()
{
    if (!item21_3_3_3GroupBox)
        return;
    record->tremas = item21_3_3_3GroupBox->isChecked();
    record->tremasUpper = tremasUpperCheckBox->isChecked();
    record->tremasLower = tremasLowerCheckBox->isChecked();
}

void RusianCardWizard::SaveItem21_3_3_4()
{
    if (!item21_3_3_4GroupBox)
        return;
    record->crowding = item21_3_3_4GroupBox->isChecked();
    for (std::size_t i = 0; i < crowdingSiteCheckBoxes.size(); ++i)
        record->crowdingSites[i] = crowdingSiteCheckBoxes[i]->isChecked();
}

QWidget* RusianCardWizard::CreateItem21_3_4(QWidget* parent)
{
    // The outer box is needed just to build the page and no member keeps it, so SaveItem21_3_4
    // tests the check box pointer instead.
    RussianGroupBox* box = nullptr;
    QWidget* page = KeptOrBrokenPage(parent, "21.3.4. Последовательность расположения зубов:", box,
        sequencePreservedCheckBox, sequenceDisturbedGroupBox, sequenceDisturbanceEdit);
    QCheckBox* kept = sequencePreservedCheckBox;
    RussianGroupBox* broken = sequenceDisturbedGroupBox;
    // Any change of "сохранена" clears "нарушена "; a click on "нарушена " clears "сохранена".
    connect(kept, &QCheckBox::stateChanged, this, [this, broken](int) {
        Guarded(busy, [&] {
            if (broken->isChecked())
                broken->SetChecked(false);
        });
    });
    connect(broken, &QGroupBox::clicked, this, [this, kept](bool) {
        // The guard matters here: unchecking kept emits stateChanged, and that slot, if it ran
        // now, would clear the very box the user has just checked.
        Guarded(busy, [&] {
            if (kept->isChecked())
                kept->setChecked(false);
        });
    });
    // kept is set before broken on purpose. Its slot could at most clear broken, and the next line
    // then puts the stored value there, while setChecked on broken emits no clicked that could
    // change kept.
    kept->setChecked(record->sequencePreserved);
    broken->setChecked(record->sequenceDisturbed);
    sequenceDisturbanceEdit->setText(QString::fromStdWString(record->sequenceDisturbanceDetails));
    return page;
}

void RusianCardWizard::SaveItem21_3_4()
{
    if (!sequencePreservedCheckBox)
        return;
    record->sequencePreserved = sequencePreservedCheckBox->isChecked();
    record->sequenceDisturbed = sequenceDisturbedGroupBox->isChecked();
    // The description is stored whichever answer is checked, so switching to "сохранена" does not
    // erase it from the record.
    record->sequenceDisturbanceDetails = sequenceDisturbanceEdit->text().toStdWString();
}

QWidget* RusianCardWizard::CreateItem21_3_5(QWidget* parent)
{
    RussianGroupBox* box = nullptr;
    QWidget* page = KeptOrBrokenPage(parent, "21.3.5. Симметричность расположения зубов:", box,
        symmetryPreservedCheckBox, symmetryDisturbedGroupBox, symmetryDisturbanceEdit);
    QCheckBox* kept = symmetryPreservedCheckBox;
    RussianGroupBox* broken = symmetryDisturbedGroupBox;
    // "сохранена" becoming checked clears "нарушена "; "нарушена " becoming checked clears "сохранена".
    connect(kept, &QCheckBox::stateChanged, this, [this, kept, broken](int) {
        Guarded(busy, [&] {
            // Unlike the sequence page, unchecking "сохранена" here leaves "нарушена " as it is.
            // When a click below unchecks kept, this test alone is enough to spare the box just
            // clicked.
            if (kept->isChecked())
                broken->SetChecked(false);
        });
    });
    connect(broken, &QGroupBox::clicked, this, [this, kept, broken](bool) {
        Guarded(busy, [&] {
            if (broken->isChecked())
                kept->setChecked(false);
        });
    });
    kept->setChecked(record->symmetryPreserved);
    broken->setChecked(record->symmetryDisturbed);
    symmetryDisturbanceEdit->setText(QString::fromStdWString(record->symmetryDisturbanceDetails));
    return page;
}

void RusianCardWizard::SaveItem21_3_5()
{
    if (!symmetryPreservedCheckBox)
        return;
    record->symmetryPreserved = symmetryPreservedCheckBox->isChecked();
    record->symmetryDisturbed = symmetryDisturbedGroupBox->isChecked();
    record->symmetryDisturbanceDetails = symmetryDisturbanceEdit->text().toStdWString();
}

} // namespace Zelk::Components
