// The earlier form of the occlusion pages 21.4 and 21.4.1, divided by molars, canines and incisors.
// No row of the tree opens them and no save step reads them: the record's molar, canine and
// incisor-closure fields are only shown here.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/studies/RusianData.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace Zelk::Components {

using namespace RusianCardPageParts;

namespace {

// The text is decoded as UTF-8, and the parent widget owns the label.
QLabel* Label(QWidget* parent, const char* text) { return new QLabel(QString::fromUtf8(text), parent); }

// Puts members back when it goes away.
class MemberKeeper {
public:
    // Runs the stored assignments in the order they were registered. Being a destructor, it also
    // runs when building is left by an exception, so the members do not stay on half-built
    // widgets.
    ~MemberKeeper()
    {
        for (auto& restore : m_restores)
            restore();
    }
    // Captures the member by reference and its present value by copy. It has to be called before
    // the member is overwritten, and the member must outlive the keeper. T can be any copyable
    // type, so single pointers and whole containers go through the same call.
    template <class T> void operator()(T& member)
    {
        m_restores.push_back([&member, kept = member] { member = kept; });
    }

private:
    // One closure for each kept member. std::function hides the differing member types, which lets
    // them share one list.
    std::vector<std::function<void()>> m_restores;
};

// Loading sets check boxes, whose handlers must not clear the other findings.
class BusyWhileBuilding {
public:
    // Remembers the earlier value instead of assuming false. With busy false it goes false, true,
    // false; when nested inside another guard it goes true, true, true, so the inner one does not
    // end the outer one's protection.
    explicit BusyWhileBuilding(bool& busy)
        : m_busy(busy)
        , m_was(busy)
    {
        m_busy = true;
    }
    ~BusyWhileBuilding() { m_busy = m_was; }

private:
    // Refers to the caller's own flag, because handlers look at that variable and a copy would not
    // hold them back.
    bool& m_busy;
    bool m_was;
};

} // namespace

// Shows the earlier 21.4.1 page together with new copies of 21.4.2 and 21.4.3. The last two come
// from the same methods as the live pages, and those methods write to the wizard's members, hence
// the keeping and restoring around the calls.
QWidget* RusianCardWizard::CreateItem21_4Earlier(QWidget* parent)
{
    item21_4EarlierPage = NewPage(parent, QStringLiteral("21.4. Окклюзия"), item21_4EarlierGroupBox);
    auto* layout = new QVBoxLayout(item21_4EarlierGroupBox);
    layout->addWidget(CreateItem21_4_1Earlier(item21_4EarlierGroupBox));
    {
        // The embedded pages of 21.4.2 and 21.4.3 work on their own widgets; the members stay with
        // the live pages, whose save steps read them.
        MemberKeeper keep;
        // The list has to name each member that CreateItem21_4_2 and CreateItem21_4_3 assign. One
        // left out would go on pointing at the copy on this page, and its save step would then
        // read the wrong widget. A new widget member in either method needs a line here.
        keep(item21_4_2Page);
        keep(item21_4_2GroupBox);
        keep(item21_4_2_1GroupBox);
        keep(verticalIncisorDisocclusionGroupBox);
        keep(verticalGapSpinBox);
        keep(verticalGapTeethSpinBox);
        keep(deepIncisorOcclusionGroupBox);
        keep(overlapOneThirdCheckBox);
        keep(overlapOneHalfCheckBox);
        keep(deepIncisorDisocclusionGroupBox);
        keep(traumaticOcclusionCheckBox);
        keep(edgeToEdgeIncisorOcclusionCheckBox);
        keep(item21_4_2_1NormalCheckBox);
        keep(item21_4_2_2GroupBox);
        keep(lateralDisocclusionGroupBox);
        keep(lateralDisocclusionRightCheckBox);
        keep(lateralDisocclusionLeftCheckBox);
        keep(item21_4_2_2NormalCheckBox);
        keep(item21_4_3Page);
        keep(item21_4_3GroupBox);
        keep(item21_4_3_1GroupBox);
        keep(midlineShiftGroupBox);
        keep(item21_4_3_1NormalCheckBox);
        keep(upperMidlineShiftRightCheckBox);
        keep(upperMidlineShiftLeftCheckBox);
        keep(lowerMidlineShiftRightCheckBox);
        keep(lowerMidlineShiftLeftCheckBox);
        keep(upperMidlineShiftSpinBox);
        keep(lowerMidlineShiftSpinBox);
        keep(item21_4_3_2GroupBox);
        // The crossbite members are containers, and one call copies all of their elements and puts
        // them back together.
        keep(crossbiteRightCheckBoxes);
        keep(crossbiteLeftCheckBoxes);
        keep(item21_4_3_2NormalCheckBox);
        // The returned pointers are what the layout uses, so it does not matter that the members
        // are restored at the end of this block. The embedded pages live on as children of the
        // group box.
        layout->addWidget(CreateItem21_4_2(item21_4EarlierGroupBox));
        layout->addWidget(CreateItem21_4_3(item21_4EarlierGroupBox));
    }
    EndPage(item21_4EarlierPage);
    return item21_4EarlierPage;
}

// Stacks the molar, canine and incisor pages. Their members are not kept and restored as those of
// 21.4.2 and 21.4.3 are, so they refer to the widgets built last.
QWidget* RusianCardWizard::CreateItem21_4_1Earlier(QWidget* parent)
{
    item21_4_1EarlierPage
        = NewPage(parent, QStringLiteral("21.4.1. Сагиттальное направление:"), item21_4_1EarlierGroupBox);
    auto* layout = new QVBoxLayout(item21_4_1EarlierGroupBox);
    layout->addWidget(CreateItem21_4_1_1Molars(item21_4_1EarlierGroupBox));
    layout->addWidget(CreateItem21_4_1_2Canines(item21_4_1EarlierGroupBox));
    layout->addWidget(CreateItem21_4_1_3(item21_4_1EarlierGroupBox));
    EndPage(item21_4_1EarlierPage);
    return item21_4_1EarlierPage;
}

// Lays out a small table of right and left classes, with the closure gap in millimetres beside it,
// and then loads both from the record.
QWidget* RusianCardWizard::CreateItem21_4_1_1Molars(QWidget* parent)
{
    item21_4_1_1MolarsPage = NewPage(parent, QStringLiteral("21.4.1.1. Окклюзия моляров"), item21_4_1_1MolarsGroupBox);
    RussianGroupBox* box = item21_4_1_1MolarsGroupBox;
    auto* row = new QHBoxLayout(box);

    // Right with the class names, left beside it without.
    auto* table = new QVBoxLayout;
    molarRightLabel = Label(box, "справа");
    molarLeftLabel = Label(box, "слева ");
    molarClassIRightCheckBox = Check(box, "I кл.");
    molarClassILeftCheckBox = Check(box, "");
    molarClassIIRightCheckBox = Check(box, "II кл.");
    molarClassIILeftCheckBox = Check(box, "");
    molarClassIIIRightCheckBox = Check(box, "III кл.");
    molarClassIIILeftCheckBox = Check(box, "");
    // Each pair is one line of the table, right side first, and the captions form the first line.
    // The left boxes have no text of their own, so a pair must join the same class on both sides
    // or a left box would appear under the wrong name.
    const std::pair<QWidget*, QWidget*> rows[] = {{molarRightLabel, molarLeftLabel},
        {molarClassIRightCheckBox, molarClassILeftCheckBox}, {molarClassIIRightCheckBox, molarClassIILeftCheckBox},
        {molarClassIIIRightCheckBox, molarClassIIILeftCheckBox}};
    for (const auto& [right, left] : rows) {
        auto* line = new QHBoxLayout;
        line->addWidget(right);
        // Only the caption line aligns its left cell; in the class lines the check box fills the
        // cell it is given.
        if (right == molarRightLabel)
            line->addWidget(left, 0, Qt::AlignLeft);
        else
            line->addWidget(left);
        table->addLayout(line);
    }
    // Every line is a separate horizontal layout, so column widths are not shared between them.
    // The common minimum evens out the short names \"I кл.\" to \"III кл.\" and helps the left
    // boxes line up.
    for (QCheckBox* named : {molarClassIRightCheckBox, molarClassIIRightCheckBox, molarClassIIIRightCheckBox})
        named->setMinimumWidth(70);
    // Each side has its own group, so the class on the right is handled apart from the one on the
    // left.
    auto* rightClasses = new GroupButton(box);
    auto* leftClasses = new GroupButton(box);
    for (QCheckBox* check : {molarClassIRightCheckBox, molarClassIIRightCheckBox, molarClassIIIRightCheckBox})
        rightClasses->addButton(check, -1);
    for (QCheckBox* check : {molarClassILeftCheckBox, molarClassIILeftCheckBox, molarClassIIILeftCheckBox})
        leftClasses->addButton(check, -1);

    molarClosureGroupBox = new RussianGroupBox(QStringLiteral("смыкание моляров нарушено на (мм):"), box);
    auto* closure = new QHBoxLayout(molarClosureGroupBox);
    auto* closureRight = new QHBoxLayout;
    molarClosureRightLabel = Label(molarClosureGroupBox, "справа");
    // No range is set, so the QSpinBox default of 0 to 99 applies to both closure boxes. A
    // recorded 7 shows as 7, and a value beyond the range is shown at the nearer limit.
    molarClosureRightSpinBox = new QSpinBox(molarClosureGroupBox);
    closureRight->addWidget(molarClosureRightLabel);
    closureRight->addWidget(molarClosureRightSpinBox, 50);
    auto* closureLeft = new QHBoxLayout;
    molarClosureLeftLabel = Label(molarClosureGroupBox, "слева");
    molarClosureLeftSpinBox = new QSpinBox(molarClosureGroupBox);
    closureLeft->addWidget(molarClosureLeftLabel);
    closureLeft->addWidget(molarClosureLeftSpinBox, 50);
    closure->addLayout(closureRight);
    closure->addLayout(closureLeft);

    // Makes a new widget on each call, at least 100 pixels wide, since one widget cannot hold two
    // places in the row. One goes before the table and one between the table and the closure box.
    const auto spacer = [box] {
        auto* widget = new QWidget(box);
        widget->setMinimumWidth(100);
        return widget;
    };
    row->addWidget(spacer());
    row->addLayout(table);
    row->addWidget(spacer());
    row->addWidget(molarClosureGroupBox);
    EndPage(item21_4_1_1MolarsPage);

    const Studies::RusianData& c = *record;
    molarClassIRightCheckBox->setChecked(c.molarClassIRight);
    molarClassIIRightCheckBox->setChecked(c.molarClassIIRight);
    molarClassIIIRightCheckBox->setChecked(c.molarClassIIIRight);
    molarClassILeftCheckBox->setChecked(c.molarClassILeft);
    molarClassIILeftCheckBox->setChecked(c.molarClassIILeft);
    molarClassIIILeftCheckBox->setChecked(c.molarClassIIILeft);
    molarClosureLeftSpinBox->setValue(c.molarClosureDisturbanceLeft);
    molarClosureRightSpinBox->setValue(c.molarClosureDisturbanceRight);
    return item21_4_1_1MolarsPage;
}

// Builds the sides as two separate columns, where the molar page builds line by line. The class
// names stand only in the right column, so both columns must list their boxes in the same order
// for the lines to match.
QWidget* RusianCardWizard::CreateItem21_4_1_2Canines(QWidget* parent)
{
    item21_4_1_2CaninesPage = NewPage(parent, QStringLiteral("21.4.1.2. Окклюзия клыков"), item21_4_1_2CaninesGroupBox);
    RussianGroupBox* box = item21_4_1_2CaninesGroupBox;
    auto* row = new QHBoxLayout(box);
    auto* right = new QVBoxLayout;
    canineRightLabel = Label(box, "справа");
    canineClassIRightCheckBox = Check(box, "I кл.");
    canineClassIIRightCheckBox = Check(box, "II кл.");
    canineClassIIIRightCheckBox = Check(box, "III кл.");
    // The element type is spelled out because the list mixes a QLabel with QCheckBox pointers, and
    // no common type can be deduced from the braces alone. The lists further down hold only check
    // boxes and need no such help.
    for (QWidget* widget : std::initializer_list<QWidget*> {canineRightLabel, canineClassIRightCheckBox,
             canineClassIIRightCheckBox, canineClassIIIRightCheckBox})
        right->addWidget(widget);
    auto* left = new QVBoxLayout;
    canineLeftLabel = Label(box, "слева ");
    canineClassILeftCheckBox = Check(box, "");
    canineClassIILeftCheckBox = Check(box, "");
    canineClassIIILeftCheckBox = Check(box, "");
    for (QWidget* widget : std::initializer_list<QWidget*> {canineLeftLabel, canineClassILeftCheckBox,
             canineClassIILeftCheckBox, canineClassIIILeftCheckBox})
        left->addWidget(widget);
    auto* rightClasses = new GroupButton(box);
    auto* leftClasses = new GroupButton(box);
    for (QCheckBox* check : {canineClassIRightCheckBox, canineClassIIRightCheckBox, canineClassIIIRightCheckBox})
        rightClasses->addButton(check, -1);
    for (QCheckBox* check : {canineClassILeftCheckBox, canineClassIILeftCheckBox, canineClassIIILeftCheckBox})
        leftClasses->addButton(check, -1);
    // The columns keep their natural width near the left edge.
    row->addWidget(new QWidget, 100);
    // The columns have no stretch, so spare width is shared 100 to 5000 by the empty widgets
    // around them. Of 510 spare pixels, 10 go to the left and 500 to the right.
    row->addLayout(right);
    row->addLayout(left);
    row->addWidget(new QWidget, 5000);
    EndPage(item21_4_1_2CaninesPage);

    const Studies::RusianData& c = *record;
    canineClassIRightCheckBox->setChecked(c.canineClassIRight);
    canineClassIIRightCheckBox->setChecked(c.canineClassIIRight);
    canineClassIIIRightCheckBox->setChecked(c.canineClassIIIRight);
    canineClassILeftCheckBox->setChecked(c.canineClassILeft);
    canineClassIILeftCheckBox->setChecked(c.canineClassIILeft);
    canineClassIIILeftCheckBox->setChecked(c.canineClassIIILeft);
    return item21_4_1_2CaninesPage;
}

QWidget* RusianCardWizard::CreateItem21_4_1_3(QWidget* parent)
{
    // Has to be a named object: it lives until the function returns and so covers the loading at
    // the end. A temporary would restore the flag at once, and checking one finding while loading
    // could clear another.
    const BusyWhileBuilding building(busy);
    item21_4_1_3Page = NewPage(parent, QStringLiteral("21.4.1.3. Смыкание резцов"), item21_4_1_3GroupBox);
    RussianGroupBox* box = item21_4_1_3GroupBox;
    auto* layout = new QVBoxLayout(box);
    // Builds a checkable box with a spin box and its unit, and returns the box. The spin box and
    // label come back through the reference parameters, so one call fills three members of the
    // page.
    const auto gapBox = [box](const char* title, QSpinBox*& spin, QLabel*& unit) {
        auto* gap = new RussianGroupBox(QString::fromUtf8(title), box);
        auto* gapLayout = new QHBoxLayout(gap);
        spin = new QSpinBox(gap);
        unit = Label(gap, "мм");
        gapLayout->addWidget(spin);
        gapLayout->addWidget(unit);
        gap->setCheckable(true);
        return gap;
    };
    incisorSagittalGapGroupBox = gapBox("сагиттальная щель", incisorSagittalGapSpinBox, incisorSagittalGapUnitLabel);
    incisorReverseOcclusionCheckBox = Check(box, "обратная резцовая окклюзия");
    incisorReverseSagittalGapGroupBox = gapBox(
        "обратная сагиттальная щель", incisorReverseSagittalGapSpinBox, incisorReverseSagittalGapUnitLabel);
    item21_4_1_3NormalCheckBox = Check(box, "в норме");
    layout->addWidget(incisorSagittalGapGroupBox);
    layout->addWidget(incisorReverseSagittalGapGroupBox);
    layout->addWidget(incisorReverseOcclusionCheckBox);
    layout->addWidget(item21_4_1_3NormalCheckBox);
    // The four findings exclude each other; a gap box is cleared with its millimetres.
    ExcludeEachOther(this, busy, std::array<RussianGroupBox*, 2> {incisorSagittalGapGroupBox, incisorReverseSagittalGapGroupBox},
        std::array<QCheckBox*, 2> {incisorReverseOcclusionCheckBox, item21_4_1_3NormalCheckBox});
    EndPage(item21_4_1_3Page);

    const Studies::RusianData& c = *record;
    // The handlers that exclude the findings are already connected here, but busy is still true,
    // so the recorded values go in one after another without one clearing the next. Each gap box
    // is set before its millimetres.
    incisorSagittalGapGroupBox->setChecked(c.incisorSagittalGap);
    incisorSagittalGapSpinBox->setValue(c.incisorSagittalGapMm);
    incisorReverseOcclusionCheckBox->setChecked(c.incisorReverseOcclusion);
    incisorReverseSagittalGapGroupBox->setChecked(c.incisorReverseSagittalGap);
    incisorReverseSagittalGapSpinBox->setValue(c.incisorReverseSagittalGapMm);
    item21_4_1_3NormalCheckBox->setChecked(c.incisorClosureNormal);
    return item21_4_1_3Page;
}

} // namespace Zelk::Components
