/*
 * Shows one jaw's card codes as coloured cells and turns the cells back into codes. A code is a
 * plain index into its row's static list, which gives the cell text, the colour and the menu
 * entry. Loading writes text and colour into the model; making a cell current runs a menu whose
 * choice overwrites them. Saving looks the text up again, so the cell text is the real state and
 * the colour is never read back. The remembered menu cell links the menu to the handler of its
 * choice.
 */
#include "zelk/components/tabs/russiancard/RusianTable.h"

#include "zelk/math/ArchOrder.h"
#include "zelk/studies/RusianData.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTimer>

namespace Zelk::Components {

namespace {

// Shared by all tables of the process; null means the menu is run with exec.
RusianTable::MenuRunner g_menuRunner = nullptr;

// Rows 0 to 2 have no constant of their own because they share the presence codes. The row numbers
// must agree with the order of kRowHeaders and of the card's arrays.
constexpr int kRows = 6;
constexpr int kColumns = 16;
constexpr int kPositionRow = 3;
constexpr int kEruptionRow = 4;
constexpr int kNumberRow = 5;

// The position of an entry in its list is the number kept in the card, so moving or inserting
// entries changes the meaning of numbers already stored.
struct Code {
    const char* text; // the cell's text
    QRgb colour;
    const char* entry; // the menu entry
};

constexpr QRgb kWhite = qRgb(255, 255, 255);

// Code 0 of every row is the empty text on white.
const Code kPresence[] = { { "", kWhite, "удалять" }, { "+", qRgb(255, 255, 0), "+" } };
// Texts must differ within a list, since the text alone leads back to the code. The ten entries
// after the first pair with m_positionActions, so a new entry needs a larger array too.
const Code kPosition[] = {
    { "", kWhite, "удалять" },
    { "В", qRgb(244, 12, 66), "В - вестибулярное" },
    { "О", qRgb(244, 12, 144), "О - оральное" },
    { "Д", qRgb(171, 12, 244), "Д - дистальное" },
    { "М", qRgb(78, 12, 244), "М - мезиальное" },
    { "С", qRgb(12, 205, 244), "С - супраположение" },
    { "И", qRgb(12, 244, 86), "И - инфраположение" },
    { "Т", qRgb(198, 244, 12), "Т - тортоаномалия" },
    { "Тр", qRgb(246, 184, 12), "Тр - транспозиция" },
    { "Пр", qRgb(246, 12, 12), "Пр - протрузия" },
    { "Рт", qRgb(246, 12, 246), "Рт - ретрузия" },
};
const Code kEruption[] = {
    { "", kWhite, "удалять" },
    { "Р", qRgb(255, 0, 0), "Р - ретенция" },
    { "П", qRgb(0, 0, 255), "П - персистентный" },
    { "РУ", qRgb(0, 128, 0), "РУ - раннее удаление" },
};
const Code kNumber[] = {
    { "", kWhite, "удалять" },
    { "АП", qRgb(0, 255, 255), "АП - адентия первичная" },
    { "АВ", qRgb(255, 255, 0), "АВ - адентия вторичная" },
    { "СК", qRgb(128, 128, 128), "СК - сверхкомплектный" },
};

struct RowCodes {
    const Code* codes;
    int count;
};

// The default also takes in row numbers outside the table, so the result never holds a null list.
RowCodes CodesOfRow(int row)
{
    switch (row) {
    case kPositionRow:
        return { kPosition, int(std::size(kPosition)) };
    case kEruptionRow:
        return { kEruption, int(std::size(kEruption)) };
    case kNumberRow:
        return { kNumber, int(std::size(kNumber)) };
    default:
        return { kPresence, int(std::size(kPresence)) };
    }
}

const char* const kRowHeaders[kRows] = { "цвета", "структуры", "формы", "положения", "сроков прорез", "количества" };
// The tooth of each column: 18 .. 28 above, 38 .. 48 below.
int ColumnTooth(bool upper, int column)
{
    // The lower jaw reads the arch backwards: column 0 takes entry 15 and column 15 takes entry 0.
    const std::array<int, kColumns> arch = Math::FdiArchOrder(upper);
    return arch[static_cast<std::size_t>(upper ? column : kColumns - 1 - column)];
}

QIcon Swatch(QRgb colour)
{
    QPixmap pixmap(100, 100);
    pixmap.fill(QColor(colour));
    return QIcon(pixmap);
}

QAction* CodeAction(const Code& code, QObject* parent)
{
    auto* action = new QAction(Swatch(code.colour), QString::fromUtf8(code.entry), parent);
    return action;
}

// The first of the twelve arrays that belong to this jaw.
int FirstArray(bool upper) { return upper ? 0 : kRows; }

} // namespace

void RusianTable::SetMenuRunner(MenuRunner runner) { g_menuRunner = runner; }

RusianTable::RusianTable(bool upper, QWidget* parent)
    : QTableView(parent)
    , m_upper(upper)
{
    setObjectName(QStringLiteral("RussianTabble"));
    setMinimumHeight(200);
    // Tab leaves the table for the next field; the arrows move from cell to cell (Qt's table view
    // takes Tab round its cells for good).
    setTabKeyNavigation(false);
    // The table owns the actions and the menus merely list them, so they outlive each deleted menu
    // and can be told apart by pointer.
    m_plus = new QAction(QStringLiteral("+"), this);
    m_remove = new QAction(QStringLiteral("удалять"), this);
    // Code 0 gets no action of its own, because m_remove stands for it. Hence action i means code
    // i + 1, here and in the two loops below.
    for (std::size_t i = 0; i < m_positionActions.size(); ++i)
        m_positionActions[i] = CodeAction(kPosition[i + 1], this);
    for (std::size_t i = 0; i < m_eruptionActions.size(); ++i)
        m_eruptionActions[i] = CodeAction(kEruption[i + 1], this);
    for (std::size_t i = 0; i < m_numberActions.size(); ++i)
        m_numberActions[i] = CodeAction(kNumber[i + 1], this);

    setSelectionMode(QAbstractItemView::SingleSelection);
    // With typing shut off, texts come from the code lists, which is what lets saving find their
    // codes.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideMiddle);

    m_model = new QStandardItemModel(kRows, kColumns, this);
    setModel(m_model);
    for (int row = 0; row < kRows; ++row)
        m_model->setVerticalHeaderItem(row, new QStandardItem(QString::fromUtf8(kRowHeaders[row])));
    for (int column = 0; column < kColumns; ++column)
        m_model->setHorizontalHeaderItem(column, new QStandardItem(QString::number(ColumnTooth(m_upper, column))));
    // Widths are settled here, before any cell has a text, and do not follow texts set later.
    resizeColumnsToContents();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The item gets a colour but no text, so saving skips it until a load or a menu choice
            // writes one.
            auto* item = new QStandardItem;
            item->setBackground(QColor(kWhite));
            m_model->setItem(row, column, item);
        }
    }
    // A selected cell keeps showing its own colour.
    setStyleSheet(QStringLiteral("selection-background-color: rgba(255, 255, 255, 0); text-align:center;"));
}

RusianTable::~RusianTable() = default;

QMenu* RusianTable::NewMenu()
{
    // Deleting null is harmless the first time. A pointer taken from GetMenu is good only until
    // the next menu is made.
    delete m_menu;
    m_menu = new QMenu(this);
    connect(m_menu, &QMenu::triggered, this, &RusianTable::ActionTriggered);
    return m_menu;
}

void RusianTable::CreatePresenceMenu()
{
    QMenu* menu = NewMenu();
    menu->addAction(m_plus);
    menu->addAction(m_remove);
}

void RusianTable::CreatePositionMenu()
{
    QMenu* menu = NewMenu();
    for (QAction* action : m_positionActions)
        menu->addAction(action);
    menu->addAction(m_remove);
}

void RusianTable::CreateEruptionMenu()
{
    QMenu* menu = NewMenu();
    for (QAction* action : m_eruptionActions)
        menu->addAction(action);
    menu->addAction(m_remove);
}

void RusianTable::CreateNumberMenu()
{
    QMenu* menu = NewMenu();
    for (QAction* action : m_numberActions)
        menu->addAction(action);
    menu->addAction(m_remove);
}

void RusianTable::currentChanged(const QModelIndex& current, const QModelIndex&)
{
    // Takes the place of the view's own reaction: a new current cell opens its row's menu.
    switch (current.row()) {
    // There is no current cell any more; the last menu and its cell stay as they were.
    case -1:
        return;
    case kPositionRow:
        CreatePositionMenu();
        break;
    case kEruptionRow:
        CreateEruptionMenu();
        break;
    case kNumberRow:
        CreateNumberMenu();
        break;
    default:
        CreatePresenceMenu();
        break;
    }
    // Must be set before the menu runs, because ActionTriggered is called while exec is still
    // waiting.
    m_menuCell = current;
    // visualRect is in viewport coordinates, while menus are placed in screen coordinates.
    const QPoint corner = viewport()->mapToGlobal(visualRect(current).bottomRight());
    if (g_menuRunner) {
        m_menu->move(corner);
        g_menuRunner(m_menu);
    } else {
        m_menu->exec(corner);
    }
}

void RusianTable::ActionTriggered(QAction* action)
{
    // An index that is not valid, as before the first menu, gives no item and the call does
    // nothing.
    QStandardItem* item = m_model->itemFromIndex(m_menuCell);
    if (!item)
        return;
    if (action == m_plus) {
        item->setText(QStringLiteral("+"));
        item->setBackground(QColor(kPresence[1].colour));
    } else if (action == m_remove) {
        // The empty string still counts as a text, so saving stores code 0 here instead of
        // skipping the cell.
        item->setBackground(QColor(kWhite));
        item->setText(QString());
    } else {
        // Finds the action by pointer and reports whether it did, so the search stops at the right
        // list. The second eruption action has i = 1 and takes kEruption[2], "П" on blue.
        const auto show = [&](const std::size_t count, QAction* const* actions, const Code* codes) {
            for (std::size_t i = 0; i < count; ++i) {
                if (actions[i] == action) {
                    item->setBackground(QColor(codes[i + 1].colour));
                    item->setText(QString::fromUtf8(codes[i + 1].text));
                    return true;
                }
            }
            return false;
        };
        if (!show(m_positionActions.size(), m_positionActions.data(), kPosition)
            && !show(m_eruptionActions.size(), m_eruptionActions.data(), kEruption))
            show(m_numberActions.size(), m_numberActions.data(), kNumber);
    }
    // Having the table as context drops the call if the table is destroyed within the 250 ms.
    QTimer::singleShot(250, this, &RusianTable::updateSelection);
}

void RusianTable::updateSelection()
{
    // Only the selection goes; the current index stays, so this opens no menu.
    clearSelection();
    selectionModel()->clearSelection();
    update();
    repaint();
}

int RusianTable::CodeOfText(int row, const QString& text)
{
    // The row matters: "П" is code 2 in the eruption row but gives -1 in the position row.
    const RowCodes codes = CodesOfRow(row);
    for (int code = 0; code < codes.count; ++code) {
        if (text == QString::fromUtf8(codes.codes[code].text))
            return code;
    }
    return -1;
}

void RusianTable::ShowCode(int row, int column, int code)
{
    const RowCodes codes = CodesOfRow(row);
    // The number row has codes 0 to 3, so 4 changes nothing, whereas 0 actively clears the cell.
    if (code < 0 || code >= codes.count)
        return;
    QStandardItem* item = m_model->item(row, column);
    item->setBackground(QColor(codes.codes[code].colour));
    item->setText(QString::fromUtf8(codes.codes[code].text));
}

void RusianTable::LoadFromCard(const Studies::RusianData* card)
{
    if (!card)
        return;
    // The upper jaw fills arrays 0 to 5 and the lower 6 to 11; row 3 of the lower jaw is array 9.
    const int first = FirstArray(m_upper);
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row)
            ShowCode(row, column, card->toothAnomalyCodes[std::size_t(first + row)][std::size_t(column)]);
    }
}

void RusianTable::SaveToCard(Studies::RusianData* card) const
{
    if (!card)
        return;
    const int first = FirstArray(m_upper);
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const QStandardItem* item = m_model->item(row, column);
            // A cell that was never given a text is not the empty text of code 0.
            const QVariant text = item ? item->data(Qt::DisplayRole) : QVariant();
            // Skipping keeps the number the card already has, instead of overwriting it with 0.
            if (!text.isValid())
                continue;
            const int code = CodeOfText(row, text.toString());
            if (code >= 0)
                card->toothAnomalyCodes[std::size_t(first + row)][std::size_t(column)] = code;
        }
    }
}

} // namespace Zelk::Components
