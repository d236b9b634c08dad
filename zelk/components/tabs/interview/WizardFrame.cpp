/*
 * Lays out the wizard dialog and drives its page switches from the tree's current item. The
 * navigation buttons only change that item; the tree's signal then runs ReDrawItem, which stores,
 * destroys and builds pages through the virtual StorePage and BuildPage. Closing takes the same
 * path with a null item, so the last page is stored too. m_switching turns away a nested switch
 * and m_closed ends switching for good. FinishSetUp has to run before navigation works, because it
 * fills m_items and connects the tree.
 */
#include "zelk/components/tabs/interview/WizardFrame.h"

#include <QDebug>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

// The arrows are drawn by the build with the tooth chart's pictures.
static void RegisterWizardPictures() { Q_INIT_RESOURCE(interview_pictures); }

namespace Zelk::Components {

namespace {

QPushButton* MakeArrowButton(QWidget* parent, const char* resource)
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon(QString::fromLatin1(resource)));
    return button;
}

// Restores the frame on every way out of a switch, an exception included.
class SwitchGuard {
public:
    // The flag must be false on entry, which the callers test first: the destructor clears it
    // without restoring an earlier value, so a nested guard would end the outer switch early.
    // Painting is off meanwhile, so the area does not show the gap between two pages.
    SwitchGuard(bool& flag, QWidget* area)
        : m_flag(flag)
        , m_area(area)
    {
        m_flag = true;
        m_area->setUpdatesEnabled(false);
    }
    ~SwitchGuard()
    {
        m_area->setUpdatesEnabled(true);
        m_flag = false;
    }
    SwitchGuard(const SwitchGuard&) = delete;
    SwitchGuard& operator=(const SwitchGuard&) = delete;

private:
    bool& m_flag;
    QWidget* m_area;
};

} // namespace

// Both sides must pass. A 1366 x 768 area gives the large size under AtLeastLaptop but 800 x 600
// under LargerThanLaptop, and 1920 x 760 gives 800 x 600 under both.
QSize WizardFrame::PickSize(const QSize& available, SizeRule rule)
{
    const bool large = rule == SizeRule::LargerThanLaptop
        ? available.width() > 1366 && available.height() > 768
        : available.width() >= 1366 && available.height() >= 768;
    return large ? QSize(1366, 768) : QSize(800, 600);
}

WizardFrame::WizardFrame(QWidget* parent, bool readOnly, const QString& title, SizeRule rule)
    : QDialog(parent)
    , m_readOnly(readOnly)
{
    RegisterWizardPictures();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(title);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowModality(Qt::ApplicationModal);
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the default QSize is -1 x -1, which fails either rule and gives 800 x 600.
    const QSize size = PickSize(screen ? screen->availableGeometry().size() : QSize(), rule);
    setMinimumSize(size);
    resize(size);

    auto* container = new QWidget(this);
    auto* grid = new QGridLayout(container);
    m_tree = new QTreeWidget(container);
    m_tree->setHeaderLabel(title);
    m_pageArea = new QScrollArea(container);
    m_pageArea->setWidgetResizable(true);
    // The tree takes columns 0 and 1 and the page columns 2 to 9, both over rows 0 to 8; row 9
    // holds the two button rows under them.
    grid->addWidget(m_tree, 0, 0, 9, 2);
    grid->addWidget(m_pageArea, 0, 2, 9, 8);

    auto* navigation = new QWidget(container);
    auto* navigationRow = new QHBoxLayout(navigation);
    navigationRow->setContentsMargins(0, 0, 0, 0);
    m_prevTopic = MakeArrowButton(navigation, ":/resources/double_left.png");
    m_prevItem = MakeArrowButton(navigation, ":/resources/single_left.png");
    m_nextItem = MakeArrowButton(navigation, ":/resources/single_right.png");
    m_nextTopic = MakeArrowButton(navigation, ":/resources/double_right.png");
    for (QPushButton* button : {m_prevTopic, m_prevItem, m_nextItem, m_nextTopic})
        navigationRow->addWidget(button);
    grid->addWidget(navigation, 9, 0, 1, 2);

    auto* closing = new QWidget(container);
    auto* closingRow = new QHBoxLayout(closing);
    closingRow->setContentsMargins(0, 0, 0, 0);
    m_accept = new QPushButton(tr("Accept"), closing);
    m_cancel = new QPushButton(tr("Cancel"), closing);
    closingRow->addWidget(m_accept);
    closingRow->addWidget(m_cancel);
    grid->addWidget(closing, 9, 2, 1, 8);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(container);

    connect(m_nextItem, &QPushButton::clicked, this, &WizardFrame::NextItemClickedSlot);
    connect(m_nextTopic, &QPushButton::clicked, this, &WizardFrame::NextTopicClickedSlot);
    connect(m_prevItem, &QPushButton::clicked, this, &WizardFrame::PrevItemClickedSlot);
    connect(m_prevTopic, &QPushButton::clicked, this, &WizardFrame::PrevTopicClickedSlot);
    connect(m_accept, &QPushButton::clicked, this, &WizardFrame::ValidateAndAccept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

WizardFrame::~WizardFrame() = default;

// Calls virtuals that the derived class implements, so it belongs in that class's constructor, not
// in this one's. The current item is set before the tree is connected; otherwise that change would
// already start a switch.
void WizardFrame::FinishSetUp(QTreeWidgetItem* first, std::vector<QTreeWidgetItem*> navigationOrder)
{
    m_tree->setCurrentItem(first);
    m_tree->expandAll();
    UpdateItemsColor();
    // Direct, so the switch is finished by the time setCurrentItem returns to MoveTo.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &WizardFrame::myItemChanged, Qt::DirectConnection);
    m_items = std::move(navigationOrder);
    m_page = BuildPage(first);
    m_shownItem = m_page ? first : nullptr;
    if (m_page)
        m_pageArea->setWidget(m_page);
    connect(this, &QDialog::accepted, this, &WizardFrame::onCloseDialog);
    connect(this, &QDialog::rejected, this, &WizardFrame::onCloseDialog);
}

// A retired page may already be gone through its deleteLater; its QPointer is then null and the
// delete does nothing.
void WizardFrame::DiscardPage()
{
    for (const QPointer<QWidget>& page : m_retired)
        delete page.data();
    m_retired.clear();
    if (!m_page)
        return;
    // takeWidget hands ownership back from the scroll area, so the page has to be deleted here.
    delete m_pageArea->takeWidget();
    m_page = nullptr;
    m_shownItem = nullptr;
}

// The old page is only hidden and queued for deletion, since one of its controls may still be on
// the call stack. When BuildPage gives no page, m_shownItem is cleared as well, so a later switch
// does not try to store one.
void WizardFrame::RebuildPageLater()
{
    if (m_switching || m_closed || !m_shownItem)
        return;
    SwitchGuard guard(m_switching, m_pageArea);
    if (QWidget* old = m_pageArea->takeWidget()) {
        // Kept a child of the dialog, so that it goes with the dialog when no event loop runs again.
        old->setParent(this);
        old->hide();
        old->deleteLater();
        m_retired.emplace_back(old);
    }
    m_page = BuildPage(m_shownItem);
    if (m_page)
        m_pageArea->setWidget(m_page);
    else
        m_shownItem = nullptr;
}

void WizardFrame::ReDrawItem(QTreeWidgetItem* item)
{
    // A page that failed to build leaves the frame switching; only closing ends it.
    if (m_switching || m_closed)
        return;
    {
        // The inner block ends the guard before the colours are painted, and also after a caught
        // exception, so a later switch can run.
        SwitchGuard guard(m_switching, m_pageArea);
        try {
            // Storing comes first because the values still live in the page's controls. If it
            // throws, DiscardPage is skipped and the old page stays shown; if BuildPage throws, no
            // page is left and m_shownItem is null.
            if (m_shownItem)
                StorePage(m_shownItem);
            DiscardPage();
            QWidget* page = item ? BuildPage(item) : nullptr;
            if (page) {
                m_pageArea->setWidget(page);
                m_page = page;
                m_shownItem = item;
            } else {
                qDebug() << "Brak itemu w 2";
            }
        } catch (const std::exception& error) {
            qWarning() << "WizardFrame: the page switch failed:" << error.what();
        } catch (...) {
            qWarning() << "WizardFrame: the page switch failed";
        }
    }
    // Painted after the switch, so the colours reflect what StorePage has just written.
    UpdateItemsColor();
    if (!m_page)
        qDebug() << "Active item not set";
}

// Searches first to last, both included, and gives -1 when the current item is outside that range
// or the range is empty.
int WizardFrame::FindCurrent(int first, int last) const
{
    QTreeWidgetItem* current = m_tree->currentItem();
    for (int i = first; i <= last && i < static_cast<int>(m_items.size()); ++i)
        if (m_items[static_cast<std::size_t>(i)] == current)
            return i;
    return -1;
}

// Walks from position by step to the first item that qualifies; a position of -1 moves nothing and
// only returns focus to the tree. With topic A, its children a1 and a2, then topic B at 0 to 3,
// the next topic from a1 starts at 2, passes a2 and stops at B.
void WizardFrame::MoveTo(int position, int step, bool topLevelOnly)
{
    for (int i = position; position >= 0 && i >= 0 && i < static_cast<int>(m_items.size()); i += step) {
        QTreeWidgetItem* item = m_items[static_cast<std::size_t>(i)];
        if (!topLevelOnly || !item->parent()) {
            m_tree->setCurrentItem(item);
            break;
        }
    }
    m_tree->setFocus(Qt::OtherFocusReason);
}

// The last item is left out of the search, so there the result is -1 and the selection stays put.
// With five items, positions 0 to 3 can move on.
void WizardFrame::NextItemClickedSlot()
{
    const int last = static_cast<int>(m_items.size()) - 1;
    const int at = FindCurrent(0, last - 1);
    MoveTo(at < 0 ? -1 : at + 1, 1, false);
}

void WizardFrame::NextTopicClickedSlot()
{
    const int last = static_cast<int>(m_items.size()) - 1;
    const int at = FindCurrent(0, last - 1);
    MoveTo(at < 0 ? -1 : at + 1, 1, true);
}

// The search starts at 1, as the first item has nothing before it.
void WizardFrame::PrevItemClickedSlot()
{
    const int at = FindCurrent(1, static_cast<int>(m_items.size()) - 1);
    MoveTo(at < 0 ? -1 : at - 1, -1, false);
}

// From a child this reaches the child's own topic, and from a topic the one before it.
void WizardFrame::PrevTopicClickedSlot()
{
    const int at = FindCurrent(1, static_cast<int>(m_items.size()) - 1);
    MoveTo(at < 0 ? -1 : at - 1, -1, true);
}

void WizardFrame::myItemChanged(QTreeWidgetItem* itemCurrent, QTreeWidgetItem*) { ReDrawItem(itemCurrent); }

void WizardFrame::myItemClicked(QTreeWidgetItem* item, int) { ReDrawItem(item); }

void WizardFrame::ValidateAndAccept() { accept(); }

// Runs for accepting and rejecting alike. m_closed is set last, because ReDrawItem returns at once
// when it is set and the shown page would not be stored.
void WizardFrame::onCloseDialog()
{
    ReDrawItem(nullptr);
    m_closed = true;
}

} // namespace Zelk::Components
