/*
 * Runs a modal dialog that edits one clinical card record through a tree of rows, showing one page
 * at a time. A change of the tree's current item reaches ReDrawItem, which stores the shown page
 * with SaveRowPage, deletes it and has BuildRowPage make the next one. A row number indexes both
 * kRows and treeItems and picks the case in the build and save switches, so these have to stay in
 * step. The busy flag stops signals raised during a save or a build from starting another switch.
 * Closing takes the same path without a next row, so the last page is stored too.
 */
#include "zelk/components/rusiancardwizard/RusianCardWizard.h"

#include "zelk/components/RussianGroupBox.h"
#include "zelk/studies/RusianData.h"
#include "zelk/utils/Log.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

// The navigation arrows and the card's schemes are drawn by the build.
static void RegisterCardWizardPictures()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside Zelk. The
    // calls make the resources available even when they are linked in from a static library, where
    // they might otherwise not be registered.
    Q_INIT_RESOURCE(interview_pictures);
    Q_INIT_RESOURCE(russian_card_pictures);
}

namespace Zelk::Components {

using Studies::RusianData;

namespace {

// One tree row as data: where it hangs, what it says and how its degree of completion is found.
struct RowInfo {
    // 0 for a top-level row, otherwise one more than the depth of the row it hangs under.
    int depth;
    const char* label;
    // True if the label is also shown as the row's tooltip.
    bool tooltip;
    // Getter on the record for the row's state. Null for a row without one, which is then neither
    // coloured nor hidden.
    RusianData::ItemState (RusianData::*state)() const;
};

// Expanded from ZELK_CARD_ROWS, the list that also names the tree item members in the constructor.
// The position of an entry is its row number.
const RowInfo kRows[] = {
#define ZELK_CARD_ROW_INFO(name, depth, label, tooltip, state) { depth, label, tooltip, state },
    ZELK_CARD_ROWS(ZELK_CARD_ROW_INFO)
#undef ZELK_CARD_ROW_INFO
};
// Compares the number of entries only. The order has to agree with the row constants as well,
// because kRows is indexed with them.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == RusianCardWizard::RowCount, "one entry per row");

// Shared by all wizards of the process, not kept per dialog; null means no hook.
RusianCardWizard::SaveHook g_saveHook = nullptr;

} // namespace

void RusianCardWizard::SetSaveHook(SaveHook hook) { g_saveHook = hook; }

// Builds the frame, the tree and the first page. A null card is replaced by a newly created
// record, so the later steps use record without testing it. The order matters in several places:
// signals connected early already fire while the constructor is still filling the members their
// slots use.
RusianCardWizard::RusianCardWizard(
    Studies::Study* studyOfCard, Studies::RusianData* card, const QString& title, QWidget* parent)
    : QDialog(parent)
    , record(card ? card : new Studies::RusianData)
    , study(studyOfCard)
    , m_title(title)
{
    RegisterCardWizardPictures();
    // Small desktops get the smaller frame.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the desktop counts as 0 x 0, which leads to the smaller frame.
    const QSize desktop = screen ? screen->availableGeometry().size() : QSize(0, 0);
    // Both sides must be strictly larger: a free area of 1920 x 1040 gives 1366 x 768, while one
    // of exactly 1366 x 768 gives 800 x 600.
    const QSize size = desktop.width() > 1366 && desktop.height() > 768 ? QSize(1366, 768) : QSize(800, 600);
    setMinimumSize(size);
    resize(size);
    SetWindowTitleFromRecord();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowModality(Qt::ApplicationModal);

    mainWidget = new QWidget(this);
    itemTree = new QTreeWidget(mainWidget);
    pageArea = new QScrollArea(mainWidget);
    // Lets a page fill the whole area; the stretch at the foot of a page then keeps its group box
    // at the top.
    pageArea->setWidgetResizable(true);
    pageArea->setContentsMargins(5, 5, 5, 5);
    auto* grid = new QGridLayout(mainWidget);

    auto* navigation = new QWidget(mainWidget);
    auto* navigationLayout = new QHBoxLayout(navigation);
    const auto arrow = [navigation](const char* icon) {
        return new QPushButton(QIcon(QString::fromLatin1(icon)), QString(), navigation);
    };
    nextItemButton = arrow(":/resources/single_right.png");
    nextTopicButton = arrow(":/resources/double_right.png");
    prevItemButton = arrow(":/resources/single_left.png");
    prevTopicButton = arrow(":/resources/double_left.png");
    connect(nextItemButton, &QPushButton::clicked, this, &RusianCardWizard::NextItemClickedSlot);
    connect(nextTopicButton, &QPushButton::clicked, this, &RusianCardWizard::NextTopicClickedSlot);
    connect(prevItemButton, &QPushButton::clicked, this, &RusianCardWizard::PrevItemClickedSlot);
    connect(prevTopicButton, &QPushButton::clicked, this, &RusianCardWizard::PrevTopicClickedSlot);
    // This list sets the order from left to right, with the topic buttons outside and the item
    // buttons inside.
    for (QPushButton* button : { prevTopicButton, prevItemButton, nextItemButton, nextTopicButton })
        navigationLayout->addWidget(button);

    auto* boxes = new QWidget(mainWidget);
    auto* boxesLayout = new QHBoxLayout(boxes);
    showColorsCheckBox = new QCheckBox(QStringLiteral("Показать разделы разным цветом"), boxes);
    showOnlyUnfilledCheckBox = new QCheckBox(QStringLiteral("Показать только незаполненные"), boxes);
    connect(showColorsCheckBox, &QCheckBox::stateChanged, this, &RusianCardWizard::ShowColorClickedSlot);
    connect(showOnlyUnfilledCheckBox, &QCheckBox::stateChanged, this, &RusianCardWizard::ShowOnlyCompletedClickedSlot);
    boxesLayout->addWidget(showColorsCheckBox);
    boxesLayout->addWidget(showOnlyUnfilledCheckBox);

    // The tree takes columns 0 and 1 and the page columns 2 to 9 over nine rows; the tenth row
    // holds the arrows under the tree and the check boxes under the page.
    grid->addWidget(itemTree, 0, 0, 9, 2);
    grid->addWidget(pageArea, 0, 2, 9, 8);
    grid->addWidget(navigation, 9, 0, 1, 2);
    grid->addWidget(boxes, 9, 2, 1, 8);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mainWidget);

    // The rows, each under the nearest earlier row one level up.
    QTreeWidgetItem* rowItems[RowCount] = {};
    // The chain of ancestors of the latest row, one entry per depth.
    std::vector<QTreeWidgetItem*> parents;
    for (int row = 0; row < RowCount; ++row) {
        auto* item = new QTreeWidgetItem;
        const QString label = QString::fromUtf8(kRows[row].label);
        item->setText(0, label);
        if (kRows[row].tooltip)
            item->setToolTip(0, label);
        const auto depth = std::size_t(kRows[row].depth);
        // Cuts the chain back to the ancestors of this row. With depths 0, 1, 2, 1 the fourth row
        // shortens it to one entry and becomes a child of the first. A depth may exceed the
        // previous one by at most 1: a skipped level would fill the chain with null parents.
        parents.resize(depth);
        if (depth == 0)
            itemTree->addTopLevelItem(item);
        else
            parents.back()->addChild(item);
        parents.push_back(item);
        rowItems[row] = item;
    }
// Stores each item under its own member name too, so that wholeCardTreeItem, for one, is usable
// from the next lines on.
#define ZELK_CARD_ROW_ASSIGN(name, depth, label, tooltip, state) name##TreeItem = rowItems[name##Row];
    ZELK_CARD_ROWS(ZELK_CARD_ROW_ASSIGN)
#undef ZELK_CARD_ROW_ASSIGN
    // The first letter is a Latin P, as the form has it.
    itemTree->setHeaderLabel(QStringLiteral("Pазделы медицинской карты"));
    // Chosen before currentItemChanged is connected, so no page switch starts here; the first page
    // is built separately below.
    itemTree->setCurrentItem(wholeCardTreeItem);
    itemTree->expandAll();
    showColors = true;
    // Fires ShowColorClickedSlot at once if the box was clear, but treeItems is still empty then
    // and nothing is coloured. That is why UpdateItemColours is called again once the list is
    // filled.
    showColorsCheckBox->setChecked(true);
    // A direct connection runs the page switch inside setCurrentItem, so the old page is already
    // stored when that call returns.
    connect(itemTree, &QTreeWidget::currentItemChanged, this, &RusianCardWizard::myItemChanged, Qt::DirectConnection);
    treeItems.assign(rowItems, rowItems + RowCount);
    UpdateItemColours();

    // The first page is built like every other, under the busy guard, so that opening and closing
    // the card untouched changes nothing in it.
    busy = true;
    currentPage = CreateMedicalCardPage(pageArea);
    pageArea->setWidget(currentPage);
    // Has to name the row of the page in the area, since the first switch stores the page by this
    // number.
    m_shownRow = wholeCardRow;
    busy = false;
    // Both endings store the shown page. Escape or the window's close button, which reject the
    // dialog, therefore do not discard what was entered.
    connect(this, &QDialog::accepted, this, &RusianCardWizard::onCloseDialog);
    connect(this, &QDialog::rejected, this, &RusianCardWizard::onCloseDialog);
}

RusianCardWizard::~RusianCardWizard() = default;

void RusianCardWizard::SetWindowTitleFromRecord()
{
    setWindowTitle(m_title + QStringLiteral(" - ") + QString::fromStdWString(record->surname) + QLatin1Char(' ')
        + QString::fromStdWString(record->firstName) + QLatin1Char(' ')
        + QString::fromStdWString(record->patronymic));
}

// Linear search for the item's row number. A null or foreign item gives -1, which the closing path
// and the navigation slots rely on.
int RusianCardWizard::RowOf(const QTreeWidgetItem* item) const
{
    for (std::size_t i = 0; i < treeItems.size(); ++i) {
        if (treeItems[i] == item)
            return int(i);
    }
    return -1;
}

// Replaces the shown page by the one for item, and only stores and removes it if item is null.
// Saving comes first for two reasons: the save step reads the widgets that are about to be
// deleted, and the new page is built after the record has the latest input.
void RusianCardWizard::ReDrawItem(QTreeWidgetItem* item)
{
    // Drops calls that arrive from within a running save or build. It also drops those made when
    // the area holds no page, as after closing, so a page is not stored a second time.
    if (busy || !pageArea->widget())
        return;
    busy = true;
    // Hides the moment between the removal of the old page and the arrival of the new one.
    pageArea->setUpdatesEnabled(false);
    // If the save step throws, the old page is not deleted yet and m_shownRow still names it, so
    // it stays on screen and can be stored by a later switch.
    try {
        if (currentPage) {
            // The row the page was built for says which save step is its own.
            SaveRowPage(m_shownRow);
            // takeWidget hands ownership back, so the page has to be deleted here; its child
            // widgets go with it.
            delete pageArea->takeWidget();
            currentPage = nullptr;
            // No member keeps the address of a widget of the deleted page or of a page nested in
            // it, so no save step can reach them later.
            static_cast<RusianCardWizardPages&>(*this) = RusianCardWizardPages();
        }
        // No row is named until its page is in place, so a build that fails leaves no number that
        // belongs to a deleted page.
        m_shownRow = -1;
        const int row = RowOf(item);
        if (row >= 0) {
            QWidget* page = BuildRowPage(row, pageArea);
            pageArea->setWidget(page);
            currentPage = page;
            m_shownRow = row;
        }
    } catch (const std::exception& error) {
        Utils::Log("RusianCardWizard::ReDrawItem %s", error.what());
    } catch (...) {
        Utils::Log("RusianCardWizard::ReDrawItem unknown exception");
    }
    // Every way out leaves the wizard switching pages.
    record->currentTreeRow = itemTree->currentIndex().row();
    pageArea->setUpdatesEnabled(true);
    busy = false;
    // Also logged on a normal close, where the null item leaves no page on purpose.
    if (!currentPage)
        Utils::Log("Active item not set");
    // The save may have changed how complete a row is, so the colours are worked out anew.
    UpdateItemColours();
}

// Only moves the tree's selection; the page follows through currentItemChanged. An index past the
// end is ignored, and choosing the item that is already current raises no signal.
void RusianCardWizard::MakeCurrent(std::size_t index)
{
    if (index < treeItems.size())
        itemTree->setCurrentItem(treeItems[index]);
}

// Goes one row on in list order, down into sub-rows and out of them again, and stays put on the
// last row. The focus goes back to the tree so that the keyboard keeps working there after a click
// on the arrow.
void RusianCardWizard::NextItemClickedSlot()
{
    const int row = RowOf(itemTree->currentItem());
    if (row >= 0 && row + 1 < int(treeItems.size()))
        MakeCurrent(std::size_t(row + 1));
    itemTree->setFocus(Qt::OtherFocusReason);
}

void RusianCardWizard::PrevItemClickedSlot()
{
    const int row = RowOf(itemTree->currentItem());
    // Shuts out the first row as well as the -1 of a tree without a current item.
    if (row > 0)
        MakeCurrent(std::size_t(row - 1));
    itemTree->setFocus(Qt::OtherFocusReason);
}

void RusianCardWizard::NextTopicClickedSlot()
{
    const int row = RowOf(itemTree->currentItem());
    if (row >= 0) {
        for (std::size_t next = std::size_t(row) + 1; next < treeItems.size(); ++next) {
            // indexOfTopLevelItem gives -1 for nested items, so the search passes over them. With
            // depths 0, 1, 1, 0 and row 1 current, row 2 is skipped and row 3 chosen.
            if (itemTree->indexOfTopLevelItem(treeItems[next]) >= 0) {
                MakeCurrent(next);
                break;
            }
        }
    }
    itemTree->setFocus(Qt::OtherFocusReason);
}

// Searches backwards for a top-level row. From a nested row this is the head of its own topic, and
// only from there does the next click reach the topic before. With no current item the loop starts
// at -2 and does not run.
void RusianCardWizard::PrevTopicClickedSlot()
{
    const int row = RowOf(itemTree->currentItem());
    for (int earlier = row - 1; earlier >= 0; --earlier) {
        if (itemTree->indexOfTopLevelItem(treeItems[std::size_t(earlier)]) >= 0) {
            MakeCurrent(std::size_t(earlier));
            break;
        }
    }
    itemTree->setFocus(Qt::OtherFocusReason);
}

void RusianCardWizard::myItemClicked(QTreeWidgetItem* item, int) { ReDrawItem(item); }

// The previous item is not needed: ReDrawItem knows the page to store from m_shownRow.
void RusianCardWizard::myItemChanged(QTreeWidgetItem* itemCurrent, QTreeWidgetItem*) { ReDrawItem(itemCurrent); }

// The null item has no row, so the page is stored and removed and none is built in its place.
void RusianCardWizard::onCloseDialog() { ReDrawItem(nullptr); }

void RusianCardWizard::ShowColorClickedSlot(int)
{
    showColors = showColorsCheckBox->isChecked();
    UpdateItemColours();
}

// Asks the record for each row's state and colours the row by it, so it has to run after a page is
// stored to show the new input.
void RusianCardWizard::UpdateItemColours()
{
    for (int row = 0; row < int(treeItems.size()); ++row) {
        QTreeWidgetItem* item = treeItems[std::size_t(row)];
        if (!showColors) {
            // An empty variant removes the item's own colour and brings back the view's default.
            item->setData(0, Qt::ForegroundRole, QVariant());
            continue;
        }
        if (!kRows[row].state)
            continue;
        item->setForeground(0, RusianData::StateColor((record->*kRows[row].state)()));
    }
}

// Hides the rows that are complete at the moment of the click; clearing the box shows all of them
// again. The tree view also leaves out the children of a hidden row, so a completed parent takes
// its sub-rows with it.
void RusianCardWizard::ShowOnlyCompletedClickedSlot(int)
{
    // The page shown is stored first, so the states include the latest input.
    if (QTreeWidgetItem* current = itemTree->currentItem())
        ReDrawItem(current);
    if (!showOnlyUnfilledCheckBox->isChecked()) {
        for (QTreeWidgetItem* item : treeItems)
            item->setHidden(false);
        return;
    }
    for (int row = 0; row < int(treeItems.size()); ++row) {
        // The whole card, the passport part and the first item stay reachable whatever their
        // state, as do rows that have none.
        if (row == wholeCardRow || row == passportRow || row == item1Row || !kRows[row].state)
            continue;
        if ((record->*kRows[row].state)() == RusianData::ItemState::Complete)
            treeItems[std::size_t(row)]->setHidden(true);
    }
}

// Makes a page with the row's label as its title and nothing to fill in, for rows that
// BuildRowPage has no builder for.
QWidget* RusianCardWizard::CreateTitlePage(int row, QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* box = new RussianGroupBox(QString::fromUtf8(kRows[row].label).trimmed(), page);
    // Gives the group box an empty layout of its own.
    new QVBoxLayout(box);
    layout->addWidget(box, 0);
    // The stretched empty widget keeps the box at the top of the page.
    layout->addWidget(new QWidget, 5000);
    return page;
}

// Picks the builder for a row. Row names and builder names do not run in parallel everywhere, so a
// new or moved case has to be matched with the one in SaveRowPage: a page stored by another row's
// step would have its input missed.
QWidget* RusianCardWizard::BuildRowPage(int row, QWidget* parent)
{
    switch (row) {
    case wholeCardRow:
        return CreateMedicalCardPage(parent);
    case passportRow:
        return CreatePassportPartPage(parent);
    case item1Row:
        return CreateItem1(parent);
    // From here the names part: item2Row has the full name page, item3Row uses CreateItem2 and
    // item4Row CreateItem3. From item5Row on the numbers agree again.
    case item2Row:
        return CreateItemFullName(parent);
    case item3Row:
        return CreateItem2(parent);
    case item4Row:
        return CreateItem3(parent);
    case item5Row:
        return CreateItem5(parent);
    case item6Row:
        return CreateItem6(parent);
    case item7Row:
        return CreateItem7(parent);
    case item8Row:
        return CreateItem8(parent);
    case item9Row:
        return CreateItem9(parent);
    case item10Row:
        return CreateItem10(parent);
    case item11Row:
        return CreateItem11(parent);
    case item12Row:
        return CreateItem12(parent);
    case item13Row:
        return CreateItem13(parent);
    case item14Row:
        return CreateItem14(parent);
    case item15Row:
        return CreateItem15(parent);
    case item16Row:
        return CreateItem16(parent);
    case item17Row:
        return CreateItem17(parent);
    case item17_1Row:
        return CreateItem17_1(parent);
    case item17_2Row:
        return CreateItem17_2(parent);
    case item18Row:
        return CreateItem18(parent);
    case item18_1Row:
        return CreateItem18_1(parent);
    case item18_2Row:
        return CreateItem18_2(parent);
    case item18_3Row:
        return CreateItem18_3(parent);
    case item19Row:
        return CreateItem19(parent);
    case item21Row:
        return CreateItem21(parent);
    case item21_1Row:
        return CreateItem21_1(parent);
    case item21_1_1Row:
        return CreateItem21_1_1(parent);
    case item21_1_2Row:
        return CreateItem21_1_2(parent);
    case item21_1_3Row:
        return CreateItem21_1_3(parent);
    case item21_1_4Row:
        return CreateItem21_1_4(parent);
    case item21_1_5Row:
        return CreateItem21_1_5(parent);
    case item21_1_6Row:
        return CreateItem21_1_6(parent);
    case item22Row:
        return CreateItem22(parent);
    case item22_1Row:
        return CreateItem22_1(parent);
    case item22_1_1Row:
        return CreateItem22_1_1(parent);
    case item22_1_2Row:
        return CreateItem22_1_2(parent);
    case item22_1_3Row:
        return CreateItem22_1_3(parent);
    case item22_1_4Row:
        return CreateItem22_1_4(parent);
    case item22_2Row:
        return CreateItem22_2(parent);
    case item21_3Row:
        return CreateItem21_3(parent);
    case item21_3_1Row:
        return CreateItem21_3_1(parent);
    case item21_3_2Row:
        return CreateItem21_3_2(parent);
    case item21_3_3Row:
        return CreateItem21_3_3(parent);
    case item21_3_3_1Row:
        return CreateItem21_3_3_1(parent);
    case item21_3_3_2Row:
        return CreateItem21_3_3_2(parent);
    case item21_3_3_3Row:
        return CreateItem21_3_3_3(parent);
    case item21_3_3_4Row:
        return CreateItem21_3_3_4(parent);
    case item21_3_4Row:
        return CreateItem21_3_4(parent);
    case item21_3_5Row:
        return CreateItem21_3_5(parent);
    case item21_4Row:
        return CreateItem21_4(parent);
    case item21_4_1Row:
        return CreateItem21_4_1(parent);
    case item21_4_1_1Row:
        return CreateItem21_4_1_1(parent);
    case item21_4_1_2Row:
        return CreateItem21_4_1_2(parent);
    case item21_4_2Row:
        return CreateItem21_4_2(parent);
    case item21_4_2_1Row:
        return CreateItem21_4_2_1(parent);
    case item21_4_2_2Row:
        return CreateItem21_4_2_2(parent);
    case item21_4_3Row:
        return CreateItem21_4_3(parent);
    case item21_4_3_1Row:
        return CreateItem21_4_3_1(parent);
    case item21_4_3_2Row:
        return CreateItem21_4_3_2(parent);
    case item21_2Row:
        return CreateItem21_2(parent);
    case item21_2_1Row:
        return CreateItem21_2_1(parent);
    case item21_2_2Row:
        return CreateItem21_2_2(parent);
    case item21_2_3Row:
        return CreateItem21_2_3(parent);
    case item21_2_4Row:
        return CreateItem21_2_4(parent);
    case item20Row:
        return CreateItem20(parent);
    case item20_1Row:
        return CreateItem20_1(parent);
    case item20_1_1Row:
        return CreateItem20_1_1(parent);
    case item20_1_2Row:
        return CreateItem20_1_2(parent);
    case item20_1_3Row:
        return CreateItem20_1_3(parent);
    case item20_1_4Row:
        return CreateItem20_1_4(parent);
    case item20_1_5Row:
        return CreateItem20_1_5(parent);
    case item20_1_6Row:
        return CreateItem20_1_6(parent);
    case item20_1_7Row:
        return CreateItem20_1_7(parent);
    case item20_2Row:
        return CreateItem20_2(parent);
    case item20_2_1Row:
        return CreateItem20_2_1(parent);
    case item20_2_2Row:
        return CreateItem20_2_2(parent);
    case item20_2_3Row:
        return CreateItem20_2_3(parent);
    case item20_2_4Row:
        return CreateItem20_2_4(parent);
    case item19_1Row:
        return CreateItem19_1(parent);
    case item19_2Row:
        return CreateItem19_2(parent);
    case item19_3Row:
        return CreateItem19_3(parent);
    case item19_4Row:
        return CreateItem19_4(parent);
    case item19_5Row:
        return CreateItem19_5(parent);
    case item19_6Row:
        return CreateItem19_6(parent);
    case item19_7Row:
        return CreateItem19_7(parent);
    case item19_8Row:
        return CreateItem19_8(parent);
    case item19_9Row:
        return CreateItem19_9(parent);
    case item19_9_1Row:
        return CreateItem19_9_1(parent);
    case item19_9_2Row:
        return CreateItem19_9_2(parent);
    // This row goes by its own name but uses the builder numbered 22_3, and SaveItem22_3 when it
    // is left.
    case frontalCephalogramRow:
        return CreateItem22_3(parent);
    case item23Row:
        return CreateItem23(parent);
    case item23_1Row:
        return CreateItem23_1(parent);
    case item23_1_1Row:
        return CreateItem23_1_1(parent);
    case item23_1_2Row:
        return CreateItem23_1_2(parent);
    case item23_1_3Row:
        return CreateItem23_1_3(parent);
    case item23_1_4Row:
        return CreateItem23_1_4(parent);
    case item23_2Row:
        return CreateItem23_2(parent);
    case item23_3Row:
        return CreateItem23_3(parent);
    case item24Row:
        return CreateItem24(parent);
    case item25Row:
        return CreateItem25(parent);
    case item26Row:
        return CreateItem26Treatment(parent);
    // Another shifted pair: item27Row is built by CreateItem28 and stored by SaveItem28.
    case item27Row:
        return CreateItem28(parent);
    case item29Row:
        return CreateItem29(parent);
    // A row without a case still gets a page, so choosing it does not leave the area empty.
    default:
        return CreateTitlePage(row, parent);
    }
}

// Runs the save steps belonging to item1Row up to item18Row, in row order. Both the passport row
// and the whole card use it, so a step added here takes effect for both. The steps of sub-rows
// such as item17_1Row are not called directly.
void RusianCardWizard::SavePassportPart()
{
    SaveItem1();
    SaveItemFullName();
    SaveItem2();
    SaveItem3();
    SaveItem5();
    SaveItem6();
    SaveItem7();
    SaveItem8();
    SaveItem9();
    SaveItem10();
    SaveItem11();
    SaveItem12();
    SaveItem13();
    SaveItem14();
    SaveItem15();
    SaveItem16();
    SaveItem17();
    SaveItem18();
}

// Stores the page built for row. The caller passes m_shownRow and not the tree's current row,
// because the tree has already moved on: going from item5Row to item6Row, the current item is the
// sixth while the widgets to read are those of the fifth. It has to run while these widgets still
// exist.
void RusianCardWizard::SaveRowPage(int row)
{
    // The hook is told of every row before its step runs, including rows that have no step. If it
    // throws, the step is skipped and ReDrawItem logs the exception.
    if (g_saveHook)
        g_saveHook(row);
    switch (row) {
    // The whole card runs the passport steps and then those of the main items that follow, so one
    // switch away from it covers them all.
    case wholeCardRow:
        SavePassportPart();
        SaveItem19();
        SaveItem20();
        SaveItem21();
        SaveItem22();
        SaveItem23();
        SaveItem24();
        SaveItem25();
        SaveItem26Treatment();
        SaveItem28();
        break;
    case passportRow:
        SavePassportPart();
        break;
    case item1Row:
        SaveItem1();
        break;
    case item2Row:
        SaveItemFullName();
        break;
    // Follows the same shift as the builders: item3Row is stored by SaveItem2 and item4Row by
    // SaveItem3.
    case item3Row:
        SaveItem2();
        break;
    case item4Row:
        SaveItem3();
        break;
    case item5Row:
        SaveItem5();
        break;
    case item6Row:
        SaveItem6();
        break;
    case item7Row:
        SaveItem7();
        break;
    case item8Row:
        SaveItem8();
        break;
    case item9Row:
        SaveItem9();
        break;
    case item10Row:
        SaveItem10();
        break;
    case item11Row:
        SaveItem11();
        break;
    case item12Row:
        SaveItem12();
        break;
    case item13Row:
        SaveItem13();
        break;
    case item14Row:
        SaveItem14();
        break;
    case item15Row:
        SaveItem15();
        break;
    case item16Row:
        SaveItem16();
        break;
    case item17Row:
        SaveItem17();
        break;
    case item17_1Row:
        SaveItem17_1();
        break;
    case item17_2Row:
        SaveItem17_2();
        break;
    case item18Row:
        SaveItem18();
        break;
    case item18_1Row:
        SaveItem18_1();
        break;
    case item18_2Row:
        SaveItem18_2();
        break;
    case item18_3Row:
        SaveItem18_3();
        break;
    case item19Row:
        SaveItem19();
        break;
    case item21Row:
        SaveItem21();
        break;
    case item21_1Row:
        SaveItem21_1();
        break;
    case item21_1_1Row:
        SaveItem21_1_1();
        break;
    case item21_1_2Row:
        SaveItem21_1_2();
        break;
    case item21_1_3Row:
        SaveItem21_1_3();
        break;
    case item21_1_4Row:
        SaveItem21_1_4();
        break;
    case item21_1_5Row:
        SaveItem21_1_5();
        break;
    case item21_1_6Row:
        SaveItem21_1_6();
        break;
    case item22Row:
        SaveItem22();
        break;
    case item22_1Row:
        SaveItem22_1();
        break;
    case item22_1_1Row:
        SaveItem22_1_1();
        break;
    case item22_1_2Row:
        SaveItem22_1_2();
        break;
    case item22_1_3Row:
        SaveItem22_1_3();
        break;
    case item22_1_4Row:
        SaveItem22_1_4();
        break;
    case item22_2Row:
        SaveItem22_2();
        break;
    case item21_3Row:
        SaveItem21_3();
        break;
    case item21_3_1Row:
        SaveItem21_3_1();
        break;
    case item21_3_2Row:
        SaveItem21_3_2();
        break;
    case item21_3_3Row:
        SaveItem21_3_3();
        break;
    case item21_3_3_1Row:
        SaveItem21_3_3_1();
        break;
    case item21_3_3_2Row:
        SaveItem21_3_3_2();
        break;
    case item21_3_3_3Row:
        SaveItem21_3_3_3();
        break;
    case item21_3_3_4Row:
        SaveItem21_3_3_4();
        break;
    case item21_3_4Row:
        SaveItem21_3_4();
        break;
    case item21_3_5Row:
        SaveItem21_3_5();
        break;
    case item21_4Row:
        SaveItem21_4();
        break;
    case item21_4_1Row:
        SaveItem21_4_1();
        break;
    case item21_4_1_1Row:
        SaveItem21_4_1_1();
        break;
    case item21_4_1_2Row:
        SaveItem21_4_1_2();
        break;
    case item21_4_2Row:
        SaveItem21_4_2();
        break;
    case item21_4_2_1Row:
        SaveItem21_4_2_1();
        break;
    case item21_4_2_2Row:
        SaveItem21_4_2_2();
        break;
    case item21_4_3Row:
        SaveItem21_4_3();
        break;
    case item21_4_3_1Row:
        SaveItem21_4_3_1();
        break;
    case item21_4_3_2Row:
        SaveItem21_4_3_2();
        break;
    case item21_2Row:
        SaveItem21_2();
        break;
    case item21_2_1Row:
        SaveItem21_2_1();
        break;
    case item21_2_2Row:
        SaveItem21_2_2();
        break;
    case item21_2_3Row:
        SaveItem21_2_3();
        break;
    case item20Row:
        SaveItem20();
        break;
    case item20_1Row:
        SaveItem20_1();
        break;
    case item20_1_1Row:
        SaveItem20_1_1();
        break;
    case item20_1_2Row:
        SaveItem20_1_2();
        break;
    case item20_1_3Row:
        SaveItem20_1_3();
        break;
    case item20_1_4Row:
        SaveItem20_1_4();
        break;
    case item20_1_5Row:
        SaveItem20_1_5();
        break;
    case item20_1_6Row:
        SaveItem20_1_6();
        break;
    case item20_1_7Row:
        SaveItem20_1_7();
        break;
    case item20_2Row:
        SaveItem20_2();
        break;
    case item20_2_1Row:
        SaveItem20_2_1();
        break;
    case item20_2_2Row:
        SaveItem20_2_2();
        break;
    case item20_2_3Row:
        SaveItem20_2_3();
        break;
    case item20_2_4Row:
        SaveItem20_2_4();
        break;
    case item19_1Row:
        SaveItem19_1();
        break;
    case item19_2Row:
        SaveItem19_2();
        break;
    case item19_3Row:
        SaveItem19_3();
        break;
    case item19_4Row:
        SaveItem19_4();
        break;
    case item19_5Row:
        SaveItem19_5();
        break;
    case item19_6Row:
        SaveItem19_6();
        break;
    case item19_7Row:
        SaveItem19_7();
        break;
    case item19_8Row:
        SaveItem19_8();
        break;
    case item19_9Row:
        SaveItem19_9();
        break;
    case item19_9_1Row:
        SaveItem19_9_1();
        break;
    case item19_9_2Row:
        SaveItem19_9_2();
        break;
    case frontalCephalogramRow:
        SaveItem22_3();
        break;
    case item23Row:
        SaveItem23();
        break;
    case item23_1Row:
        SaveItem23_1();
        break;
    case item23_1_1Row:
        SaveItem23_1_1();
        break;
    case item23_1_2Row:
        SaveItem23_1_2();
        break;
    case item23_1_3Row:
        SaveItem23_1_3();
        break;
    case item23_1_4Row:
        SaveItem23_1_4();
        break;
    case item23_2Row:
        SaveItem23_2();
        break;
    case item23_3Row:
        SaveItem23_3();
        break;
    case item24Row:
        SaveItem24();
        break;
    case item25Row:
        SaveItem25();
        break;
    case item26Row:
        SaveItem26Treatment();
        break;
    case item27Row:
        SaveItem28();
        break;
    // Reached by item21_2_4Row and item29Row, which have builders but no save step here, and by
    // rows that show only a title page.
    default:
        // The diary stores each click itself.
        break;
    }
}

} // namespace Zelk::Components
