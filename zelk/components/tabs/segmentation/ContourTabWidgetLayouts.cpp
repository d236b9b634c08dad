// The set-up page's two layout lists: their rows, the row choices and the context-menu operations.
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <memory>

namespace Zelk::Components {

namespace {

// Item data slot that holds a layout's id. A row number only gives the position in the list, so
// every operation reads the id from here before it addresses the scene.
constexpr int kIdRole = Qt::UserRole;

// Indices into m_layoutActions for the initial list. For Rename, Remove and Copy the final list's
// action sits one higher (Remove is 2 and 3); the move pair is kept together, so its final
// counterparts sit two higher, at 6 and 7. A new value must leave those slots free.
enum LayoutAction { Rename = 0, Remove = 2, MoveUp = 4, MoveDown = 5, Copy = 8 };

} // namespace

// Null without a study. A non-null result therefore also proves that GetStudy() is non-null, which
// the operations below rely on when they call it unchecked at their end.
Geometry::Geometry* ContourTabWidget::LayoutScene() const
{
    return GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
}

// Makes the list show the scene's layouts with selectedId as the current row. A null scene gives
// an empty name table, which empties the list.
void ContourTabWidget::UpdateMatrixList(QListWidget* list, Geometry::Geometry* scene, std::uint32_t selectedId)
{
    if (!list)
        return;
    const auto& names = scene ? Geometry::NamedMatricesOf(scene)->GetNamedMatricesTable().names
                              : decltype(Geometry::NamedMatricesOf(scene)->GetNamedMatricesTable().names) {};
    // An unchanged list is left alone, which avoids a needless clear and refill. Text, id and
    // current row must all agree: with ids 3 and 5, selectedId 5 and current row 0, the check
    // fails at row 1 and the list is rebuilt.
    if (list->count() == static_cast<int>(names.size())) {
        bool same = true;
        int row = 0;
        for (const auto& [id, name] : names) {
            const QListWidgetItem* item = list->item(row);
            if (item->text() != QString::fromStdWString(name) || item->data(kIdRole).toUInt() != id
                || (id == selectedId && list->currentRow() != row)) {
                same = false;
                break;
            }
            ++row;
        }
        if (same)
            return;
    }
    // The earlier state is restored at the end instead of a plain true, so a caller that had
    // already switched updates off keeps them off.
    const bool updates = list->updatesEnabled();
    list->setUpdatesEnabled(false);
    // Clearing and selecting would otherwise emit currentRowChanged, and CurrentRowChanged would
    // write a passing selection back into the scene.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const auto& [id, name] : names) {
        // Passing the list as parent appends the item and gives the list ownership, so clear()
        // deletes it. Item pointers must not be kept across a refill.
        auto* item = new QListWidgetItem(QString::fromStdWString(name), list);
        item->setData(kIdRole, id);
        if (id == selectedId)
            list->setCurrentItem(item);
    }
    list->setUpdatesEnabled(updates);
}

void ContourTabWidget::UpdateMatrixLists()
{
    Geometry::Geometry* scene = LayoutScene();
    // Without a scene the id 0 is only a filler: the name table is empty, so it is compared with
    // nothing.
    UpdateMatrixList(
        m_initialMatrixList, scene, scene ? Geometry::NamedMatricesOf(scene)->GetInitialMatrixID() : 0);
    UpdateMatrixList(
        m_finalMatrixList, scene, scene ? Geometry::NamedMatricesOf(scene)->GetFinalMatrixID() : 0);
}

// Builds the menu for the current row from the shared actions. The menu only refers to them; their
// work is done by the slots connected in ConnectLayouts.
void ContourTabWidget::ShowLayoutMenu(QListWidget* list, const QPoint& pos, bool initial)
{
    Geometry::Geometry* scene = LayoutScene();
    const int count = scene
        ? static_cast<int>(Geometry::NamedMatricesOf(scene)->GetNamedMatricesTable().names.size())
        : 0;
    if (count == 0)
        return;
    const int row = list->currentRow();
    const int offset = initial ? 0 : 1;
    QMenu menu(this);
    menu.addAction(m_layoutActions[Rename + offset]);
    menu.addAction(m_layoutActions[Copy + offset]);
    if (count > 1) {
        // The first layout gets no Remove entry, and a single layout gets neither Remove nor the
        // move entries.
        if (row != 0)
            menu.addAction(m_layoutActions[Remove + offset]);
        menu.addSeparator();
        // The step is 2 here, not offset, because MoveUp + 1 is already MoveDown of the initial
        // list.
        if (row > 0)
            menu.addAction(m_layoutActions[initial ? MoveUp : MoveUp + 2]);
        // With three layouts, rows 0 and 1 can move down and row 2 cannot.
        if (row >= 0 && row < count - 1)
            menu.addAction(m_layoutActions[initial ? MoveDown : MoveDown + 2]);
    }
    // The position arrives in viewport coordinates, so it is the viewport that maps it to the
    // screen. exec() returns once the menu has closed.
    menu.exec(list->viewport()->mapToGlobal(pos));
}

void ContourTabWidget::InitialMatrixListContextMenuRequestedSlot(const QPoint& pos)
{
    ShowLayoutMenu(m_initialMatrixList, pos, true);
}

void ContourTabWidget::FinalMatrixListContextMenuRequestedSlot(const QPoint& pos)
{
    ShowLayoutMenu(m_finalMatrixList, pos, false);
}

// Makes the chosen row's layout the scene's initial or final one. Row -1, which Qt reports when
// nothing is current, has no item and ends here, as does any change while m_filling is set.
void ContourTabWidget::CurrentRowChanged(int currentRow, bool initial)
{
    Geometry::Geometry* scene = LayoutScene();
    QListWidget* list = initial ? m_initialMatrixList : m_finalMatrixList;
    if (m_filling || !scene || !list->item(currentRow))
        return;
    const std::uint32_t id = list->item(currentRow)->data(kIdRole).toUInt();
    if (initial)
        Geometry::NamedMatricesOf(scene)->SetInitialMatrixID(id, nullptr);
    else
        Geometry::NamedMatricesOf(scene)->SetFinalMatrixID(id, nullptr);
    // Collisions are detected again after the id has changed and before the notification goes out.
    // The selected object's type picks the item to check; with no selection the step is skipped.
    if (const Geometry::GeometryObject* selected
        = Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject())
        Geometry::ItemsOf(*scene).DetectCollisionsOfObject(
            Geometry::ItemsOf(*scene).GetGeometryObjectOfType(selected->GetType()));
    Geometry::NotificationsOf(*scene).NotifyGeometryChanged();
}

void ContourTabWidget::AddIntermediateMatrix()
{
    if (Geometry::Geometry* scene = LayoutScene()) {
        // A copy of the final layout holds every object's present position.
        Geometry::NamedMatricesOf(scene)->CopyNamedMatrix(
            Geometry::NamedMatricesOf(scene)->GetFinalMatrixID(), tr("Intermediate").toStdWString(), nullptr);
        UpdateMatrixLists();
    }
}

void ContourTabWidget::RenameLayout(bool initial)
{
    Geometry::Geometry* scene = LayoutScene();
    QListWidgetItem* item = (initial ? m_initialMatrixList : m_finalMatrixList)->currentItem();
    if (!scene || !item)
        return;
    // The present name goes into the dialog and the answer comes back in the same variable. A
    // false result leaves the layout untouched.
    QString name = item->text();
    if (!UserDialogs::Current().AskText(this, tr("Change layout name"), tr("New name:"), name))
        return;
    Geometry::NamedMatricesOf(scene)->RenameNamedMatrix(
        item->data(kIdRole).toUInt(), name.toStdWString(), nullptr);
    UpdateMatrixLists();
}

void ContourTabWidget::CopyLayout(bool initial)
{
    Geometry::Geometry* scene = LayoutScene();
    QListWidgetItem* item = (initial ? m_initialMatrixList : m_finalMatrixList)->currentItem();
    if (!scene || !item)
        return;
    QString name = item->text();
    if (!UserDialogs::Current().AskText(this, tr("Copy layout"), tr("New name:"), name))
        return;
    const std::uint32_t source = item->data(kIdRole).toUInt();
    // Collects the new layout and its setup distance row, so that both enter the history as one
    // set.
    auto set = std::make_unique<History::HistorySet>();
    Geometry::NamedMatricesOf(scene)->CopyNamedMatrix(source, name.toStdWString(), set.get());
    // The copy's id is taken from the last key of the ordered table, so this must follow
    // CopyNamedMatrix and relies on the new layout having the highest id.
    const std::uint32_t copy
        = Geometry::NamedMatricesOf(scene)->GetNamedMatricesTable().names.rbegin()->first;
    Geometry::ParametersOf(*scene).CopySetupDistanceRow(source, copy, *set);
    // release() gives up ownership to the history manager; until then the unique_ptr frees the set
    // if something throws.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    GetStudy()->ComponentsChanged();
    GetStudy()->Repaint();
    UpdateMatrixLists();
}

void ContourTabWidget::RemoveLayout(bool initial)
{
    Geometry::Geometry* scene = LayoutScene();
    QListWidgetItem* item = (initial ? m_initialMatrixList : m_finalMatrixList)->currentItem();
    // The table keeps at least one layout.
    if (!scene || !item || Geometry::NamedMatricesOf(scene)->GetNamedMatricesTable().names.size() < 2)
        return;
    // Read before the removal, since the refill at the end may delete the item.
    const std::uint32_t id = item->data(kIdRole).toUInt();
    auto set = std::make_unique<History::HistorySet>();
    // The layout's row and the layout go in one step: undo brings both back together.
    Geometry::ParametersOf(*scene).RemoveSetupDistanceRow(id, *set);
    Geometry::NamedMatricesOf(scene)->RemoveNamedMatrix(id, set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    GetStudy()->ComponentsChanged();
    GetStudy()->Repaint();
    UpdateMatrixLists();
}

// Moves a layout by exchanging contents with its neighbour while the ids stay in place. Moving "A"
// down from id 2 to id 5, which holds "B", leaves 2 as "B" and 5 as "A". A direction of -1 is up
// and 1 is down; past either end there is no item and nothing happens.
void ContourTabWidget::MoveLayout(bool initial, int direction)
{
    Geometry::Geometry* scene = LayoutScene();
    QListWidget* list = initial ? m_initialMatrixList : m_finalMatrixList;
    const int row = list->currentRow();
    if (!scene || !list->item(row) || !list->item(row + direction))
        return;
    const std::uint32_t a = list->item(row)->data(kIdRole).toUInt();
    const std::uint32_t b = list->item(row + direction)->data(kIdRole).toUInt();
    auto set = std::make_unique<History::HistorySet>();
    Geometry::ParametersOf(*scene).SwapSetupDistanceRows(a, b, *set);
    Geometry::NamedMatricesOf(scene)->SwapNamedMatrices(a, b, initial, set.get());
    // The names go with the contents; the table step taken before the swap brings them back on undo.
    auto& names = Geometry::NamedMatricesOf(scene)->GetNamedMatricesTable().names;
    std::swap(names[a], names[b]);
    History::HistoryManager::Instance().AddHistorySet(set.release());
    {
        const QSignalBlocker blocker(list);
        // The moved layout now lives under b, so selecting b lets the selection follow it.
        UpdateMatrixList(list, scene, b);
        QListWidget* other = initial ? m_finalMatrixList : m_initialMatrixList;
        // Both lists show the same table, so the other one changes too, but it keeps the selection
        // the scene holds for it.
        UpdateMatrixList(other, scene,
            initial ? Geometry::NamedMatricesOf(scene)->GetFinalMatrixID()
                    : Geometry::NamedMatricesOf(scene)->GetInitialMatrixID());
    }
    GetStudy()->ComponentsChanged();
    GetStudy()->Repaint();
}

// Needs the lists, the button and the actions to exist already. It should run once per widget, as
// a second run would connect the lambdas again and make each operation happen twice.
void ContourTabWidget::ConnectLayouts()
{
    connect(m_initialMatrixList, &QListWidget::customContextMenuRequested, this,
        &ContourTabWidget::InitialMatrixListContextMenuRequestedSlot);
    connect(m_finalMatrixList, &QListWidget::customContextMenuRequested, this,
        &ContourTabWidget::FinalMatrixListContextMenuRequestedSlot);
    connect(m_initialMatrixList, &QListWidget::currentRowChanged, this, [this](int row) { CurrentRowChanged(row, true); });
    connect(m_finalMatrixList, &QListWidget::currentRowChanged, this, [this](int row) { CurrentRowChanged(row, false); });
    connect(m_addIntermediateMatrixButton, &QPushButton::clicked, this, &ContourTabWidget::AddIntermediateMatrix);
    // Pairs each action with its method and list. The moves also need a direction, so they do not
    // fit this signature and are connected singly below.
    const struct {
        int index;
        void (ContourTabWidget::*run)(bool);
        bool initial;
    } plain[] = {
        { Rename, &ContourTabWidget::RenameLayout, true },
        { Rename + 1, &ContourTabWidget::RenameLayout, false },
        { Remove, &ContourTabWidget::RemoveLayout, true },
        { Remove + 1, &ContourTabWidget::RemoveLayout, false },
        { Copy, &ContourTabWidget::CopyLayout, true },
        { Copy + 1, &ContourTabWidget::CopyLayout, false },
    };
    for (const auto& entry : plain) {
        // Copied into locals so the lambda holds values; the table is gone when this method
        // returns, long before an action fires.
        const auto run = entry.run;
        const bool initial = entry.initial;
        connect(m_layoutActions[entry.index], &QAction::triggered, this, [this, run, initial] { (this->*run)(initial); });
    }
    connect(m_layoutActions[MoveUp], &QAction::triggered, this, [this] { MoveLayout(true, -1); });
    connect(m_layoutActions[MoveDown], &QAction::triggered, this, [this] { MoveLayout(true, 1); });
    connect(m_layoutActions[MoveUp + 2], &QAction::triggered, this, [this] { MoveLayout(false, -1); });
    connect(m_layoutActions[MoveDown + 2], &QAction::triggered, this, [this] { MoveLayout(false, 1); });
}

} // namespace Zelk::Components
