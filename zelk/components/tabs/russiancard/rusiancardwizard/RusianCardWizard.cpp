/*
 * Runs a modal dialog that edits one medical card through a tree of rows beside a single page
 * area. One row table supplies the labels, states, builders and save steps, and its order is
 * shared by the Row enum, treeItems and the row index used throughout. The arrow buttons and the
 * user's own selection both change the tree's current item, whose signal leads to ReDrawItem.
 * There the old page is saved into the record and deleted before the next one is built. Closing
 * the dialog takes the same path with no item, so the last page is saved too.
 */
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"

#include "zelk/components/controls/RussianGroupBox.h"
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
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

// The navigation arrows and the card's schemes are drawn by the build.
static void RegisterCardWizardPictures()
{
    // Q_INIT_RESOURCE declares an external function, so it has to be expanded outside any
    // namespace; that is why this helper stands at global scope. It must run before the arrow
    // icons are loaded from their ":/resources" paths.
    Q_INIT_RESOURCE(interview_pictures);
    Q_INIT_RESOURCE(russian_card_pictures);
}

namespace Zelk::Components {

using Studies::RusianData;

// One row of the card. A depth of 0 means a top-level row. A null state means the row is neither
// coloured nor hidden by the filter, whereas build and save are called without a null check and
// must be set.
struct RusianCardWizard::RowInfo {
    int depth;
    const char* label;
    bool tooltip;
    RusianData::ItemState (RusianData::*state)() const;
    QWidget* (RusianCardWizard::*build)(QWidget* parent);
    void (RusianCardWizard::*save)();
};

// Expands the same ZELK_CARD_ROWS list as the Row enum, so kRows[r] describes the row whose enum
// value is r. Reordering the list moves the enum, this table and the tree items together.
const RusianCardWizard::RowInfo RusianCardWizard::kRows[] = {
#define ZELK_CARD_ROW_INFO(name, depth, label, tooltip, state, build, save) \
    { depth, label, tooltip, state, &RusianCardWizard::build, &RusianCardWizard::save },
    ZELK_CARD_ROWS(ZELK_CARD_ROW_INFO)
#undef ZELK_CARD_ROW_INFO
};

namespace {

// Shared by all wizards in the process; null means that saving goes straight to the row's own
// step.
RusianCardWizard::SaveHook g_saveHook = nullptr;

} // namespace

void RusianCardWizard::SetSaveHook(SaveHook hook) { g_saveHook = hook; }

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
    // Without a primary screen the size counts as 0 x 0, which selects the 800 x 600 frame below.
    const QSize desktop = screen ? screen->availableGeometry().size() : QSize(0, 0);
    // Both comparisons are strict and use the area left free by task bars. A free area of 1920 x
    // 1040 gives 1366 x 768, while 1366 x 728 gives 800 x 600.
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

    // The grid has ten columns: the tree takes 0 and 1, the page area 2 to 9. Both span rows 0 to
    // 8, leaving row 9 for the arrows and check boxes.
    grid->addWidget(itemTree, 0, 0, 9, 2);
    grid->addWidget(pageArea, 0, 2, 9, 8);
    grid->addWidget(navigation, 9, 0, 1, 2);
    grid->addWidget(boxes, 9, 2, 1, 8);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mainWidget);

    // The rows, each under the nearest earlier row one level up.
    QTreeWidgetItem* rowItems[RowCount] = {};
    // The path from the top level down to the row added last; parents[d] is the latest item at
    // depth d.
    std::vector<QTreeWidgetItem*> parents;
    for (int row = 0; row < RowCount; ++row) {
        auto* item = new QTreeWidgetItem;
        const QString label = QString::fromUtf8(kRows[row].label);
        item->setText(0, label);
        if (kRows[row].tooltip)
            item->setToolTip(0, label);
        const auto depth = std::size_t(kRows[row].depth);
        // Cuts the path back to the ancestors of this row. After rows of depth 0, 1 and 2 the path
        // holds three items; a following row of depth 1 shrinks it to one, and that top item
        // becomes the parent. A row may be at most one level deeper than the row before it,
        // otherwise resize would pad the path with null and back() would yield a null parent.
        parents.resize(depth);
        if (depth == 0)
            itemTree->addTopLevelItem(item);
        else
            parents.back()->addChild(item);
        parents.push_back(item);
        rowItems[row] = item;
    }
// Gives each named item member its item by the row's enum value, so wholeCardTreeItem and its
// siblings are usable from here on.
#define ZELK_CARD_ROW_ASSIGN(name, depth, label, tooltip, state, build, save) name##TreeItem = rowItems[name##Row];
    ZELK_CARD_ROWS(ZELK_CARD_ROW_ASSIGN)
#undef ZELK_CARD_ROW_ASSIGN
    // The first letter is a Latin P, as the form has it.
    itemTree->setHeaderLabel(QStringLiteral("Pазделы медицинской карты"));
    itemTree->setCurrentItem(wholeCardTreeItem);
    itemTree->expandAll();
    showColors = true;
    // This already fires ShowColorClickedSlot, but treeItems is still empty, so nothing is
    // coloured until the explicit UpdateItemColours call below.
    showColorsCheckBox->setChecked(true);
    // Connected after the first setCurrentItem, so that selecting the whole card does not start a
    // page switch during construction. The direct connection runs the switch inside
    // setCurrentItem: when that call returns, the exchange has been done.
    connect(itemTree, &QTreeWidget::currentItemChanged, this, &RusianCardWizard::myItemChanged, Qt::DirectConnection);
    // Positions in treeItems equal Row values; RowOf and the loops over kRows rely on this.
    treeItems.assign(rowItems, rowItems + RowCount);
    UpdateItemColours();

    // The first page is built like every other, under the busy guard, so that opening and closing
    // the card untouched changes nothing in it.
    busy = true;
    // m_shownRow must name the row of the page built here, because the first switch picks the save
    // step by it.
    currentPage = CreateMedicalCardPage(pageArea);
    ShowPage(currentPage);
    m_shownRow = wholeCardRow;
    busy = false;
    // Accepting and rejecting are treated alike: both save the page shown, so rejecting the dialog
    // does not discard input.
    connect(this, &QDialog::accepted, this, &RusianCardWizard::onCloseDialog);
    connect(this, &QDialog::rejected, this, &RusianCardWizard::onCloseDialog);
}

RusianCardWizard::~RusianCardWizard() = default;

// Takes a finished page, since only text fields that already exist are found. The scroll area
// becomes the page's owner.
void RusianCardWizard::ShowPage(QWidget* page)
{
    // The card is filled with Tab from field to field: its texts take no tab characters.
    for (QTextEdit* text : page->findChildren<QTextEdit*>())
        text->setTabChangesFocus(true);
    pageArea->setWidget(page);
}

void RusianCardWizard::SetWindowTitleFromRecord()
{
    setWindowTitle(m_title + QStringLiteral(" - ") + QString::fromStdWString(record->surname) + QLatin1Char(' ')
        + QString::fromStdWString(record->firstName) + QLatin1Char(' ')
        + QString::fromStdWString(record->patronymic));
}

// Returns the item's Row value, or -1 for null or an item outside the tree, which callers read as
// "no row".
int RusianCardWizard::RowOf(const QTreeWidgetItem* item) const
{
    for (std::size_t i = 0; i < treeItems.size(); ++i) {
        if (treeItems[i] == item)
            return int(i);
    }
    return -1;
}

// The one place where pages are exchanged. The order is fixed: save while the widgets exist,
// delete the page, reset the page members, then build. The reset has to come before the build,
// which fills those members anew.
void RusianCardWizard::ReDrawItem(QTreeWidgetItem* item)
{
    if (busy || !pageArea->widget())
        return;
    // Saving, deleting and building can make widgets emit signals; the flag turns away a nested
    // call to this method as well as the pages' guarded slots.
    busy = true;
    pageArea->setUpdatesEnabled(false);
    try {
        // If the save step throws, the rest of the try block is skipped: the old page, currentPage
        // and m_shownRow all stay, so the input is still on screen and the next switch tries to
        // save it again.
        if (currentPage) {
            // The row the page was built for says which save step is its own.
            SaveRowPage(m_shownRow);
            // takeWidget hands ownership back to the caller, hence the delete.
            delete pageArea->takeWidget();
            currentPage = nullptr;
            // No member keeps the address of a widget of the deleted page or of a page nested in
            // it, so no save step can reach them later.
            static_cast<RusianCardWizardPages&>(*this) = RusianCardWizardPages();
        }
        m_shownRow = -1;
        // A null item gives -1, so the page area is left empty; this is how closing the dialog
        // ends.
        const int row = RowOf(item);
        if (row >= 0) {
            QWidget* page = BuildRowPage(row, pageArea);
            ShowPage(page);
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
    if (!currentPage)
        Utils::Log("Active item not set");
    // The save may have changed the state of rows, so colours are refreshed after each exchange.
    UpdateItemColours();
}

// Changing the current item is enough to switch the page, through myItemChanged. Choosing the item
// that is already current emits no signal and leaves the page alone.
void RusianCardWizard::MakeCurrent(std::size_t index)
{
    if (index < treeItems.size())
        itemTree->setCurrentItem(treeItems[index]);
}

// Steps through the flat row order, so from a parent it enters the first child and from a last
// child it leaves for the next branch. On the last row, or with no current item, only the focus
// moves back to the tree.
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
    if (row > 0)
        MakeCurrent(std::size_t(row - 1));
    itemTree->setFocus(Qt::OtherFocusReason);
}

void RusianCardWizard::NextTopicClickedSlot()
{
    const int row = RowOf(itemTree->currentItem());
    if (row >= 0) {
        for (std::size_t next = std::size_t(row) + 1; next < treeItems.size(); ++next) {
            // indexOfTopLevelItem returns -1 for nested items, so the search passes over the
            // children of the current topic.
            if (itemTree->indexOfTopLevelItem(treeItems[next]) >= 0) {
                MakeCurrent(next);
                break;
            }
        }
    }
    itemTree->setFocus(Qt::OtherFocusReason);
}

// From a nested row this goes to the topic's own head first. With heads at rows 4 and 10, row 12
// leads to 10 and a second click to 4. Without a current item the loop starts at -2 and does not
// run.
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

void RusianCardWizard::myItemChanged(QTreeWidgetItem* itemCurrent, QTreeWidgetItem*) { ReDrawItem(itemCurrent); }

void RusianCardWizard::onCloseDialog() { ReDrawItem(nullptr); }

void RusianCardWizard::ShowColorClickedSlot(int)
{
    showColors = showColorsCheckBox->isChecked();
    UpdateItemColours();
}

void RusianCardWizard::UpdateItemColours()
{
    for (int row = 0; row < int(treeItems.size()); ++row) {
        QTreeWidgetItem* item = treeItems[std::size_t(row)];
        if (!showColors) {
            // An invalid QVariant removes the stored colour, so the item falls back to the view's
            // default text colour.
            item->setData(0, Qt::ForegroundRole, QVariant());
            continue;
        }
        if (!kRows[row].state)
            continue;
        item->setForeground(0, RusianData::StateColor((record->*kRows[row].state)()));
    }
}

// The filter is worked out at the click: rows completed later stay visible until the box is
// toggled again.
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
        // The whole card, the passport part and item 1 stay visible even when complete, as do rows
        // without a state.
        if (row == wholeCardRow || row == passportRow || row == item1Row || !kRows[row].state)
            continue;
        if ((record->*kRows[row].state)() == RusianData::ItemState::Complete)
            treeItems[std::size_t(row)]->setHidden(true);
    }
}

// Saves a page that nests the pages of several items. The list is written by hand and not taken
// from kRows, so an item added to the passport part needs its save step here as well.
void RusianCardWizard::SavePassportPart()
{
    SaveItem1();
    SaveItemFullName();
    SaveItem3();
    SaveItem4();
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

void RusianCardWizard::SaveMedicalCardPage()
{
    SavePassportPart();
    SaveItem19();
    SaveItem20();
    SaveItem21();
    SaveItem22();
    SaveItem23();
    SaveItem24();
    SaveItem25();
    SaveItem26Treatment();
    SaveItem27();
}

// Fills the save column for rows without a save step, because SaveRowPage calls the pointer
// unchecked.
void RusianCardWizard::NothingToSave() { }

// Expects a row from 0 to RowCount - 1; the index is not checked here, and ReDrawItem filters out
// -1 beforehand.
QWidget* RusianCardWizard::BuildRowPage(int row, QWidget* parent)
{
    static_assert(sizeof(kRows) / sizeof(kRows[0]) == RowCount, "one entry per row");
    // The entry first, then its member: GCC's bounds sanitizer misreads the index of a call made
    // through a member pointer read straight out of the array.
    const RowInfo& info = kRows[row];
    return (this->*info.build)(parent);
}

void RusianCardWizard::SaveRowPage(int row)
{
    // The hook runs before the row's step, so one that throws prevents the save and ends in
    // ReDrawItem's catch, just as a failing step would.
    if (g_saveHook)
        g_saveHook(row);
    const RowInfo& info = kRows[row];
    (this->*info.save)();
}

} // namespace Zelk::Components
