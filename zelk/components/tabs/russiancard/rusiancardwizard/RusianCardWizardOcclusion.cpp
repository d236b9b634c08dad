// The occlusion: item 21.4 with the sagittal 21.4.1, vertical 21.4.2 and transversal 21.4.3
// directions and their sections.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/studies/RusianData.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Zelk::Components {

using namespace RusianCardPageParts;

QWidget* RusianCardWizard::CreateItem21_4(QWidget* parent)
{
    item21_4Page = NewPage(parent, QStringLiteral("21.4. Окклюзия"), item21_4GroupBox);
    auto* layout = new QVBoxLayout(item21_4GroupBox);
    layout->addWidget(CreateItem21_4_1(item21_4GroupBox));
    layout->addWidget(CreateItem21_4_2(item21_4GroupBox));
    layout->addWidget(CreateItem21_4_3(item21_4GroupBox));
    EndPage(item21_4Page);
    return item21_4Page;
}

void RusianCardWizard::SaveItem21_4()
{
    SaveItem21_4_1();
    SaveItem21_4_2();
    SaveItem21_4_3();
}

QWidget* RusianCardWizard::CreateItem21_4_1(QWidget* parent)
{
    item21_4_1Page = NewPage(parent, QStringLiteral("21.4.1. Сагиттальное направление:"), item21_4_1GroupBox);
    auto* layout = new QVBoxLayout(item21_4_1GroupBox);
    layout->addWidget(CreateItem21_4_1_1(item21_4_1GroupBox));
    layout->addWidget(CreateItem21_4_1_2(item21_4_1GroupBox));
    EndPage(item21_4_1Page);
    return item21_4_1Page;
}

void RusianCardWizard::SaveItem21_4_1()
{
    SaveItem21_4_1_1();
    SaveItem21_4_1_2();
}

QWidget* RusianCardWizard::CreateItem21_4_1_1(QWidget* parent)
{
    // No stretch under this section.
    QWidget* page = NewPage(parent, QStringLiteral("21.4.1.1. Передний отдел"), item21_4_1_1GroupBox);
    RussianGroupBox* box = item21_4_1_1GroupBox;
    box->setCheckable(true);
    auto* grid = new QGridLayout(box);
    const auto gap = [box](QCheckBox* check) {
        auto* spin = new QDoubleSpinBox(box);
        spin->setMinimumWidth(100);
        QObject::connect(check, &QCheckBox::clicked, check, [spin](bool on) { spin->setEnabled(on); });
        return spin;
    };
    sagittalIncisorDisocclusionCheckBox = Check(box, "сагиттальная резцовая дизокклюзия");
    sagittalIncisorGapSpinBox = gap(sagittalIncisorDisocclusionCheckBox);
    reverseIncisorOcclusionCheckBox = Check(box, "обратная резцовая окклюзия");
    reverseIncisorDisocclusionCheckBox = Check(box, "обратная резцовая дизокклюзия");
    reverseIncisorGapSpinBox = gap(reverseIncisorDisocclusionCheckBox);
    grid->addWidget(sagittalIncisorDisocclusionCheckBox, 1, 1, Qt::AlignLeft);
    grid->addWidget(sagittalIncisorGapSpinBox, 1, 2, Qt::AlignLeft);
    grid->addWidget(reverseIncisorOcclusionCheckBox, 2, 1, Qt::AlignLeft);
    grid->addWidget(reverseIncisorDisocclusionCheckBox, 3, 1, Qt::AlignLeft);
    grid->addWidget(reverseIncisorGapSpinBox, 3, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 3);
    const Studies::RusianData& c = *record;
    // The box stands for a finding: checked when the section is not normal.
    box->setChecked(!c.anteriorSagittalNormal);
    sagittalIncisorDisocclusionCheckBox->setChecked(c.sagittalIncisorDisocclusion);
    sagittalIncisorGapSpinBox->setEnabled(c.sagittalIncisorDisocclusion);
    sagittalIncisorGapSpinBox->setValue(double(c.sagittalIncisorGap));
    reverseIncisorOcclusionCheckBox->setChecked(c.reverseIncisorOcclusion);
    reverseIncisorDisocclusionCheckBox->setChecked(c.reverseIncisorDisocclusion);
    reverseIncisorGapSpinBox->setEnabled(c.reverseIncisorDisocclusion);
    reverseIncisorGapSpinBox->setValue(double(c.reverseIncisorGap));
    return page;
}

void RusianCardWizard::SaveItem21_4_1_1()
{
    if (!item21_4_1_1GroupBox)
        return;
    Studies::RusianData& c = *record;
    c.anteriorSagittalNormal = !item21_4_1_1GroupBox->isChecked();
    c.sagittalIncisorDisocclusion = sagittalIncisorDisocclusionCheckBox->isChecked();
    c.sagittalIncisorGap = float(sagittalIncisorGapSpinBox->value());
    c.reverseIncisorOcclusion = reverseIncisorOcclusionCheckBox->isChecked();
    c.reverseIncisorDisocclusion = reverseIncisorDisocclusionCheckBox->isChecked();
    c.reverseIncisorGap = float(reverseIncisorGapSpinBox->value());
}

QWidget* RusianCardWizard::CreateItem21_4_1_2(QWidget* parent)
{
    QWidget* page = NewPage(parent, QStringLiteral("21.4.1.2. Боковой отдел"), item21_4_1_2GroupBox);
    RussianGroupBox* box = item21_4_1_2GroupBox;
    auto* grid = new QGridLayout(box);
    box->setCheckable(true);
    distalOcclusionRightCheckBox = Check(box, "справа");
    distalOcclusionLeftCheckBox = Check(box, "слева ");
    mesialOcclusionRightCheckBox = Check(box, "справа");
    mesialOcclusionLeftCheckBox = Check(box, "слева ");
    grid->addWidget(new QLabel(QStringLiteral("дистальная окклюзия"), box), 1, 1, Qt::AlignLeft);
    grid->addWidget(distalOcclusionRightCheckBox, 1, 2, Qt::AlignLeft);
    grid->addWidget(distalOcclusionLeftCheckBox, 1, 3, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("мезиальная окклюзия"), box), 2, 1, Qt::AlignLeft);
    grid->addWidget(mesialOcclusionRightCheckBox, 2, 2, Qt::AlignLeft);
    grid->addWidget(mesialOcclusionLeftCheckBox, 2, 3, Qt::AlignLeft);
    const Studies::RusianData& c = *record;
    box->setChecked(!c.lateralSagittalNormal);
    distalOcclusionRightCheckBox->setChecked(c.distalOcclusionRight);
    distalOcclusionLeftCheckBox->setChecked(c.distalOcclusionLeft);
    mesialOcclusionRightCheckBox->setChecked(c.mesialOcclusionRight);
    mesialOcclusionLeftCheckBox->setChecked(c.mesialOcclusionLeft);
    return page;
}

void RusianCardWizard::SaveItem21_4_1_2()
{
    if (!item21_4_1_2GroupBox)
        return;
    Studies::RusianData& c = *record;
    c.lateralSagittalNormal = !item21_4_1_2GroupBox->isChecked();
    c.distalOcclusionRight = distalOcclusionRightCheckBox->isChecked();
    c.distalOcclusionLeft = distalOcclusionLeftCheckBox->isChecked();
    c.mesialOcclusionRight = mesialOcclusionRightCheckBox->isChecked();
    c.mesialOcclusionLeft = mesialOcclusionLeftCheckBox->isChecked();
}

QWidget* RusianCardWizard::CreateItem21_4_2(QWidget* parent)
{
    item21_4_2Page = NewPage(parent, QStringLiteral("21.4.2. Вертикальное направление"), item21_4_2GroupBox);
    auto* layout = new QVBoxLayout(item21_4_2GroupBox);
    layout->addWidget(CreateItem21_4_2_1(item21_4_2GroupBox));
    layout->addWidget(CreateItem21_4_2_2(item21_4_2GroupBox));
    EndPage(item21_4_2Page);
    return item21_4_2Page;
}

void RusianCardWizard::SaveItem21_4_2()
{
    SaveItem21_4_2_1();
    SaveItem21_4_2_2();
}

QWidget* RusianCardWizard::CreateItem21_4_2_1(QWidget* parent)
{
    QWidget* page = NewPage(parent, QStringLiteral("21.4.2.1. Передний отдел"), item21_4_2_1GroupBox);
    RussianGroupBox* g = item21_4_2_1GroupBox;
    auto* layout = new QVBoxLayout(g);
    const auto checkable = [g](const char* title) {
        auto* box = new RussianGroupBox(QString::fromUtf8(title), g);
        box->setCheckable(true);
        return box;
    };
    verticalIncisorDisocclusionGroupBox = checkable("вертикальная резцовая дизокклюзия");
    auto* vertical = new QVBoxLayout(verticalIncisorDisocclusionGroupBox);
    verticalGapSpinBox = new QSpinBox(verticalIncisorDisocclusionGroupBox);
    verticalGapTeethSpinBox = new QSpinBox(verticalIncisorDisocclusionGroupBox);
    const auto row = [](QBoxLayout* into, QWidget* box, const char* before, QWidget* input, const char* after) {
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(QString::fromUtf8(before), box));
        line->addWidget(input);
        line->addWidget(new QLabel(QString::fromUtf8(after), box));
        into->addLayout(line);
    };
    row(vertical, verticalIncisorDisocclusionGroupBox, "верт. щель", verticalGapSpinBox, "мм");
    row(vertical, verticalIncisorDisocclusionGroupBox, "в пределах", verticalGapTeethSpinBox, "зубов");
    deepIncisorOcclusionGroupBox = checkable("глубокая резцовая окклюзия");
    auto* deep = new QHBoxLayout(deepIncisorOcclusionGroupBox);
    overlapOneThirdCheckBox = Check(deepIncisorOcclusionGroupBox, ">1/3");
    overlapOneHalfCheckBox = Check(deepIncisorOcclusionGroupBox, ">1/2");
    auto* overlap = new GroupButton(deepIncisorOcclusionGroupBox);
    overlap->addButton(overlapOneThirdCheckBox);
    overlap->addButton(overlapOneHalfCheckBox);
    deep->addWidget(new QLabel(QStringLiteral("величена перекрытия"), deepIncisorOcclusionGroupBox));
    deep->addWidget(overlapOneThirdCheckBox);
    deep->addWidget(overlapOneHalfCheckBox);
    deepIncisorDisocclusionGroupBox = checkable("глубокая резцовая дизокклюзия");
    auto* deepGap = new QHBoxLayout(deepIncisorDisocclusionGroupBox);
    traumaticOcclusionCheckBox = Check(deepIncisorDisocclusionGroupBox, "травмирующая окклюзия");
    deepGap->addWidget(traumaticOcclusionCheckBox);
    edgeToEdgeIncisorOcclusionCheckBox = Check(g, "прямая резцовая окклюзия");
    item21_4_2_1NormalCheckBox = Check(g, "в норме");
    for (QWidget* widget : std::initializer_list<QWidget*> { verticalIncisorDisocclusionGroupBox,
             deepIncisorOcclusionGroupBox, deepIncisorDisocclusionGroupBox, edgeToEdgeIncisorOcclusionCheckBox,
             item21_4_2_1NormalCheckBox })
        layout->addWidget(widget);

    // The five findings exclude each other; a box is cleared with its contents.
    ExcludeEachOther(this, busy,
        std::array<RussianGroupBox*, 3> { verticalIncisorDisocclusionGroupBox, deepIncisorOcclusionGroupBox,
            deepIncisorDisocclusionGroupBox },
        std::array<QCheckBox*, 2> { edgeToEdgeIncisorOcclusionCheckBox, item21_4_2_1NormalCheckBox });
    EndPage(page);
    const Studies::RusianData& c = *record;
    verticalIncisorDisocclusionGroupBox->setChecked(c.verticalIncisorDisocclusion);
    verticalGapSpinBox->setValue(c.verticalGapMm);
    verticalGapTeethSpinBox->setValue(c.verticalGapTeeth);
    edgeToEdgeIncisorOcclusionCheckBox->setChecked(c.edgeToEdgeIncisorOcclusion);
    deepIncisorOcclusionGroupBox->setChecked(c.deepIncisorOcclusion);
    overlapOneHalfCheckBox->setChecked(c.deepOverlapOverHalf);
    overlapOneThirdCheckBox->setChecked(c.deepOverlapOverThird);
    deepIncisorDisocclusionGroupBox->setChecked(c.deepIncisorDisocclusion);
    traumaticOcclusionCheckBox->setChecked(c.traumaticOcclusion);
    item21_4_2_1NormalCheckBox->setChecked(c.verticalAnteriorNormal);
    return page;
}

void RusianCardWizard::SaveItem21_4_2_1()
{
    if (!item21_4_2_1GroupBox)
        return;
    Studies::RusianData& c = *record;
    c.verticalIncisorDisocclusion = verticalIncisorDisocclusionGroupBox->isChecked();
    c.verticalGapMm = verticalGapSpinBox->value();
    c.verticalGapTeeth = verticalGapTeethSpinBox->value();
    c.edgeToEdgeIncisorOcclusion = edgeToEdgeIncisorOcclusionCheckBox->isChecked();
    c.deepIncisorOcclusion = deepIncisorOcclusionGroupBox->isChecked();
    c.deepOverlapOverHalf = overlapOneHalfCheckBox->isChecked();
    c.deepOverlapOverThird = overlapOneThirdCheckBox->isChecked();
    c.deepIncisorDisocclusion = deepIncisorDisocclusionGroupBox->isChecked();
    c.traumaticOcclusion = traumaticOcclusionCheckBox->isChecked();
    c.verticalAnteriorNormal = item21_4_2_1NormalCheckBox->isChecked();
}

QWidget* RusianCardWizard::CreateItem21_4_2_2(QWidget* parent)
{
    QWidget* page = NewPage(parent, QStringLiteral("21.4.2.2. Боковой отдел"), item21_4_2_2GroupBox);
    RussianGroupBox* g = item21_4_2_2GroupBox;
    auto* layout = new QVBoxLayout(g);
    lateralDisocclusionGroupBox = new RussianGroupBox(QStringLiteral("дизокклюзия"), g);
    lateralDisocclusionGroupBox->setCheckable(true);
    auto* sides = new QHBoxLayout(lateralDisocclusionGroupBox);
    lateralDisocclusionRightCheckBox = Check(lateralDisocclusionGroupBox, "справа");
    lateralDisocclusionLeftCheckBox = Check(lateralDisocclusionGroupBox, "слева");
    sides->addWidget(lateralDisocclusionRightCheckBox);
    sides->addWidget(lateralDisocclusionLeftCheckBox);
    item21_4_2_2NormalCheckBox = Check(g, "в норме");
    layout->addWidget(lateralDisocclusionGroupBox);
    layout->addWidget(item21_4_2_2NormalCheckBox);
    RussianGroupBox* box = lateralDisocclusionGroupBox;
    QCheckBox* normal = item21_4_2_2NormalCheckBox;
    connect(box, &QGroupBox::clicked, this, [this, box, normal](bool) {
        Guarded(busy, [&] {
            if (box->isChecked())
                normal->setChecked(false);
        });
    });
    connect(normal, &QCheckBox::stateChanged, this, [this, box, normal](int) {
        Guarded(busy, [&] {
            if (normal->isChecked())
                box->SetChecked(false);
        });
    });
    EndPage(page);
    const Studies::RusianData& c = *record;
    lateralDisocclusionRightCheckBox->setChecked(c.lateralDisocclusionRight);
    lateralDisocclusionLeftCheckBox->setChecked(c.lateralDisocclusionLeft);
    box->setChecked(c.lateralDisocclusion);
    normal->setChecked(c.verticalLateralNormal);
    return page;
}

void RusianCardWizard::SaveItem21_4_2_2()
{
    if (!item21_4_2_2GroupBox)
        return;
    Studies::RusianData& c = *record;
    c.lateralDisocclusionRight = lateralDisocclusionRightCheckBox->isChecked();
    c.lateralDisocclusionLeft = lateralDisocclusionLeftCheckBox->isChecked();
    c.lateralDisocclusion = lateralDisocclusionGroupBox->isChecked();
    c.verticalLateralNormal = item21_4_2_2NormalCheckBox->isChecked();
}

QWidget* RusianCardWizard::CreateItem21_4_3(QWidget* parent)
{
    item21_4_3Page = NewPage(parent, QStringLiteral("21.4.3. Трансверсальное направление"), item21_4_3GroupBox);
    auto* layout = new QVBoxLayout(item21_4_3GroupBox);
    layout->addWidget(CreateItem21_4_3_1(item21_4_3GroupBox));
    layout->addWidget(CreateItem21_4_3_2(item21_4_3GroupBox));
    EndPage(item21_4_3Page);
    return item21_4_3Page;
}

void RusianCardWizard::SaveItem21_4_3()
{
    SaveItem21_4_3_1();
    SaveItem21_4_3_2();
}

QWidget* RusianCardWizard::CreateItem21_4_3_1(QWidget* parent)
{
    QWidget* page = NewPage(parent, QStringLiteral("21.4.3.1. Передний отдел"), item21_4_3_1GroupBox);
    RussianGroupBox* g = item21_4_3_1GroupBox;
    auto* layout = new QVBoxLayout(g);
    // The first letter is a Latin C, as the form has it.
    midlineShiftGroupBox = new RussianGroupBox(QStringLiteral("Cмещение косметического центра "), g);
    midlineShiftGroupBox->setCheckable(true);
    RussianGroupBox* shift = midlineShiftGroupBox;
    auto* grid = new QGridLayout(shift);
    const auto label = [shift](const char* text) { return new QLabel(QString::fromUtf8(text), shift); };
    upperMidlineShiftRightCheckBox = new QCheckBox(shift);
    upperMidlineShiftLeftCheckBox = new QCheckBox(shift);
    lowerMidlineShiftRightCheckBox = new QCheckBox(shift);
    lowerMidlineShiftLeftCheckBox = new QCheckBox(shift);
    upperMidlineShiftSpinBox = new QSpinBox(shift);
    lowerMidlineShiftSpinBox = new QSpinBox(shift);
    grid->addWidget(label("вправо"), 0, 1);
    grid->addWidget(label("влево"), 0, 2);
    grid->addWidget(label("верхнего зубного ряда"), 1, 0);
    grid->addWidget(upperMidlineShiftRightCheckBox, 1, 1);
    grid->addWidget(upperMidlineShiftLeftCheckBox, 1, 2);
    grid->addWidget(label("на"), 1, 3, Qt::AlignRight);
    grid->addWidget(upperMidlineShiftSpinBox, 1, 4);
    grid->addWidget(label("mm"), 1, 5);
    grid->addWidget(label("нижнего зубного ряда"), 2, 0);
    grid->addWidget(lowerMidlineShiftRightCheckBox, 2, 1);
    grid->addWidget(lowerMidlineShiftLeftCheckBox, 2, 2);
    grid->addWidget(label("на"), 2, 3, Qt::AlignRight);
    grid->addWidget(lowerMidlineShiftSpinBox, 2, 4);
    grid->addWidget(label("mm"), 2, 5);
    auto* upperSides = new GroupButton(shift);
    upperSides->addButton(upperMidlineShiftRightCheckBox);
    upperSides->addButton(upperMidlineShiftLeftCheckBox);
    auto* lowerSides = new GroupButton(shift);
    lowerSides->addButton(lowerMidlineShiftRightCheckBox);
    lowerSides->addButton(lowerMidlineShiftLeftCheckBox);
    item21_4_3_1NormalCheckBox = Check(g, "в норме");
    layout->addWidget(shift);
    layout->addWidget(item21_4_3_1NormalCheckBox);

    QCheckBox* normal = item21_4_3_1NormalCheckBox;
    QSpinBox* upper = upperMidlineShiftSpinBox;
    QSpinBox* lower = lowerMidlineShiftSpinBox;
    // Either way a click goes, the distances start again from 0 and wait for a side.
    connect(shift, &QGroupBox::clicked, this, [upper, lower](bool) {
        for (QSpinBox* spin : { upper, lower }) {
            spin->setValue(0);
            spin->setEnabled(false);
        }
    });
    connect(shift, &QGroupBox::clicked, this, [this, shift, normal](bool) {
        Guarded(busy, [&] {
            if (shift->isChecked())
                normal->setChecked(false);
        });
    });
    connect(normal, &QCheckBox::stateChanged, this, [this, shift, normal](int) {
        Guarded(busy, [&] {
            if (normal->isChecked())
                shift->SetChecked(false);
        });
    });
    const auto followSides = [](QCheckBox* right, QCheckBox* left, QSpinBox* spin) {
        return [right, left, spin](int) {
            const bool side = right->isChecked() || left->isChecked();
            if (!side)
                spin->setValue(0);
            spin->setEnabled(side);
        };
    };
    for (QCheckBox* side : { upperMidlineShiftRightCheckBox, upperMidlineShiftLeftCheckBox })
        connect(side, &QCheckBox::stateChanged, this,
            followSides(upperMidlineShiftRightCheckBox, upperMidlineShiftLeftCheckBox, upper));
    for (QCheckBox* side : { lowerMidlineShiftRightCheckBox, lowerMidlineShiftLeftCheckBox })
        connect(side, &QCheckBox::stateChanged, this,
            followSides(lowerMidlineShiftRightCheckBox, lowerMidlineShiftLeftCheckBox, lower));
    EndPage(page);
    const Studies::RusianData& c = *record;
    shift->setChecked(c.midlineShift);
    normal->setChecked(c.transversalAnteriorNormal);
    upperMidlineShiftLeftCheckBox->setChecked(c.upperMidlineShiftLeft);
    lowerMidlineShiftLeftCheckBox->setChecked(c.lowerMidlineShiftLeft);
    lowerMidlineShiftRightCheckBox->setChecked(c.lowerMidlineShiftRight);
    upperMidlineShiftRightCheckBox->setChecked(c.upperMidlineShiftRight);
    upper->setValue(c.upperMidlineShiftMm);
    lower->setValue(c.lowerMidlineShiftMm);
    return page;
}

void RusianCardWizard::SaveItem21_4_3_1()
{
    if (!item21_4_3_1GroupBox)
        return;
    Studies::RusianData& c = *record;
    c.midlineShift = midlineShiftGroupBox->isChecked();
    c.transversalAnteriorNormal = item21_4_3_1NormalCheckBox->isChecked();
    c.upperMidlineShiftLeft = upperMidlineShiftLeftCheckBox->isChecked();
    c.lowerMidlineShiftLeft = lowerMidlineShiftLeftCheckBox->isChecked();
    c.lowerMidlineShiftRight = lowerMidlineShiftRightCheckBox->isChecked();
    c.upperMidlineShiftRight = upperMidlineShiftRightCheckBox->isChecked();
    c.upperMidlineShiftMm = upperMidlineShiftSpinBox->value();
    c.lowerMidlineShiftMm = lowerMidlineShiftSpinBox->value();
}

namespace {

const std::array<bool Studies::RusianData::*, 4> kCrossbiteRight = { &Studies::RusianData::palatoocclusionRight,
    &Studies::RusianData::linguoocclusionRight, &Studies::RusianData::upperVestibuloocclusionRight,
    &Studies::RusianData::lowerVestibuloocclusionRight };
const std::array<bool Studies::RusianData::*, 4> kCrossbiteLeft = { &Studies::RusianData::palatoocclusionLeft,
    &Studies::RusianData::linguoocclusionLeft, &Studies::RusianData::upperVestibuloocclusionLeft,
    &Studies::RusianData::lowerVestibuloocclusionLeft };

} // namespace

QWidget* RusianCardWizard::CreateItem21_4_3_2(QWidget* parent)
{
    QWidget* page = NewPage(parent, QStringLiteral("21.4.3.2. Боковой отдел зубных рядов "), item21_4_3_2GroupBox);
    RussianGroupBox* g = item21_4_3_2GroupBox;
    g->setCheckable(true);
    auto* layout = new QVBoxLayout(g);
    auto* columns = new QHBoxLayout;
    auto* names = new QVBoxLayout;
    for (const char* text : { "Перекрестная окклюзия", "Палатокклюзия", "Лингвокклюзия", "Вестибулокклюзия в.з.р",
             "Вестибулокклюзия н.з.р" })
        names->addWidget(new QLabel(QString::fromUtf8(text), g));
    columns->addLayout(names);
    item21_4_3_2NormalCheckBox = Check(g, "в норме");
    QCheckBox* normal = item21_4_3_2NormalCheckBox;
    const auto side = [&](const char* title, std::array<QCheckBox*, 4>& boxes) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(QString::fromUtf8(title), g));
        auto* group = new GroupButton(g);
        for (QCheckBox*& box : boxes) {
            box = new QCheckBox(g);
            column->addWidget(box);
            group->addButton(box);
        }
        const std::array<QCheckBox*, 4> sideBoxes = boxes;
        connect(group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            [normal, sideBoxes](QAbstractButton*) {
                for (QCheckBox* box : sideBoxes) {
                    if (box->isChecked())
                        normal->setChecked(false);
                }
            });
        columns->addLayout(column);
    };
    side("справа", crossbiteRightCheckBoxes);
    side("слева", crossbiteLeftCheckBoxes);
    layout->addLayout(columns);
    layout->addWidget(normal);
    std::array<QCheckBox*, 8> all {};
    std::copy(crossbiteRightCheckBoxes.begin(), crossbiteRightCheckBoxes.end(), all.begin());
    std::copy(crossbiteLeftCheckBoxes.begin(), crossbiteLeftCheckBoxes.end(), all.begin() + 4);
    connect(normal, &QCheckBox::stateChanged, this, [normal, all](int) {
        if (!normal->isChecked())
            return;
        for (QCheckBox* box : all)
            box->setChecked(false);
    });
    EndPage(page);
    const Studies::RusianData& c = *record;
    g->setChecked(c.crossbite);
    for (std::size_t i = 0; i < 4; ++i)
        crossbiteRightCheckBoxes[i]->setChecked(c.*kCrossbiteRight[i]);
    for (std::size_t i = 0; i < 4; ++i)
        crossbiteLeftCheckBoxes[i]->setChecked(c.*kCrossbiteLeft[i]);
    // The record keeps this "в норме" too, so the page comes back as it was left.
    normal->setChecked(c.crossbiteNormal);
    return page;
}

void RusianCardWizard::SaveItem21_4_3_2()
{
    if (!item21_4_3_2GroupBox)
        return;
    Studies::RusianData& c = *record;
    c.crossbite = item21_4_3_2GroupBox->isChecked();
    for (std::size_t i = 0; i < 4; ++i) {
        c.*kCrossbiteRight[i] = crossbiteRightCheckBoxes[i]->isChecked();
        c.*kCrossbiteLeft[i] = crossbiteLeftCheckBoxes[i]->isChecked();
    }
    c.crossbiteNormal = item21_4_3_2NormalCheckBox->isChecked();
}

} // namespace Zelk::Components
