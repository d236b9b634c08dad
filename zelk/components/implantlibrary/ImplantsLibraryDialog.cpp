/*
 * Shows the shared implants library as a sortable, searchable table and runs the commands that
 * change it. FillImplantsList copies the library into a Qt item model, and each row carries its
 * library index, which later commands read back through the proxy or straight from the model.
 * Choose mode ends with accept() and a remembered index, while manage mode edits, removes, imports
 * and exports. Creating and editing work on a separate definition handed to the creator dialog,
 * which reaches the library only when the creator is accepted. Indexes go stale when the library
 * changes, so the list is refilled afterwards.
 */
#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/implantlibrary/ImplantsCreatorDialog.h"
#include "zelk/components/implantlibrary/ImplantsLibraryActionsGenerator.h"
#include "zelk/components/implantlibrary/ImportImplantsLibraryDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantsLibrary.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/StringUtils.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QToolBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace Zelk::Components {

namespace {

// Serves two purposes in MatchesFilter: a reference measure no larger than this counts as not
// given, and two measures no further apart count as equal. A reference length of 10 accepts
// 10.000005 but not 10.0001.
constexpr double kTolerance = 1e-5;

Implants::ImplantsLibrary& Library() { return *Implants::ImplantsLibrary::Instance(); }

QString Number(double value)
{
    return QString::fromStdString(Utils::StringUtils::FloatToString(float(value), 2));
}

// The radii run from top to bottom, so the last one is the bottom. Without radii the result is 0,
// which MatchesFilter takes as "not given" when it comes from the reference.
double BottomRadius(const Implants::ImplantLayer& body)
{
    return body.radiusVector.empty() ? 0.0 : body.radiusVector.back();
}

// A missing layer and a layer without segments both count as absent.
Qt::CheckState HasSegments(const Implants::ImplantDefinition& definition, unsigned type)
{
    const Implants::ImplantLayer* layer = definition.GetLayer(type);
    return layer && layer->numberOfSegments > 0 ? Qt::Checked : Qt::Unchecked;
}

// Adding the content to the layout makes the box its parent, so the box then owns and deletes it.
QGroupBox* Boxed(QWidget* content, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

} // namespace

// The order matters: RetranslateUi uses the widgets without null checks, and FillImplantsList
// switches buttons and actions, so both run after everything has been made.
ImplantsLibraryDialog::ImplantsLibraryDialog(QWidget* parent, bool manageMode)
    : QDialog(parent)
    , m_manageMode(manageMode)
{
    setModal(false);
    setMinimumSize(950, 600);
    setMaximumSize(1100, 700);

    m_model = new QStandardItemModel(0, ColumnCount, this);
    m_proxy = new QSortFilterProxyModel(this);
    // The view sees the proxy, so its row numbers are proxy rows and need mapToSource before they
    // are used on m_model.
    m_proxy->setSourceModel(m_model);
    m_proxy->setDynamicSortFilter(true);
    // Column -1 makes the search look in all columns instead of one.
    m_proxy->setFilterKeyColumn(-1);
    m_view = new QTreeView(this);
    m_view->setModel(m_proxy);
    m_view->setRootIsDecorated(false);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(ModelColumn, Qt::AscendingOrder);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths can be set here because the model already has its columns, though no rows yet, so the
    // header has sections to resize.
    m_view->setColumnWidth(CheckColumn, 30);
    for (int column : { ImplantColumn, InsertColumn, AbutmentColumn })
        m_view->setColumnWidth(column, 60);

    {
        // The generator is destroyed at the end of this block while the actions stay in use, so
        // they must be owned by something that lives longer. The lookup keys are the untranslated
        // names, and later uses of these pointers test for null.
        ApplicationSettings::ImplantsLibraryActionsGeneratorImpl generator(this);
        m_createAction = generator.GetAction("Create new implant");
        m_editAction = generator.GetAction("Edit implant");
        m_removeAction = generator.GetAction("Remove implant");
        m_importAction = generator.GetAction("Import library");
        m_exportAction = generator.GetAction("Export library");
    }
    const int iconSize = ApplicationSettings::ApplicationSettings::Instance().GetToolBarIconSize();
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(iconSize, iconSize));
    bool first = false, second = false;
    for (QAction* action : { m_createAction, m_editAction, m_removeAction })
        if (action) {
            m_toolBar->addAction(action);
            first = true;
        }
    // The separator is wanted only when there are actions on both sides of it.
    second = m_importAction || m_exportAction;
    if (first && second)
        m_toolBar->addSeparator();
    for (QAction* action : { m_importAction, m_exportAction })
        if (action)
            m_toolBar->addAction(action);
    for (QAction* action : { m_editAction, m_removeAction })
        if (action)
            action->setEnabled(false);

    m_okButton = new QPushButton(this);
    m_useButton = new QPushButton(this);
    m_useButton->setEnabled(false);
    m_useButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_cancelButton = new QPushButton(this);
    // Ok rejects on purpose of the result: accept() is called only by UseImplantClickSlot, so an
    // accepted dialog means that an implant was chosen, and closing in manage mode does not look
    // like a choice.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_useButton, &QPushButton::clicked, this, &ImplantsLibraryDialog::UseImplantClickSlot);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    m_searchEdit = new QLineEdit(this);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &ImplantsLibraryDialog::SearchLineEditChanged);
    m_addWaxUp = new QCheckBox(this);
    m_searchBox = Boxed(m_searchEdit, this);
    m_libraryBox = Boxed(m_view, this);
    m_waxUpBox = Boxed(m_addWaxUp, this);
    m_waxUpBox->hide();

    auto* layout = new QGridLayout(this);
    int row = 0;
    layout->addWidget(m_toolBar, row++, 0, 1, 2);
    layout->addWidget(m_searchBox, row++, 0, 1, 2);
    layout->addWidget(m_libraryBox, row++, 0, 1, 2);
    layout->addWidget(m_waxUpBox, row++, 0, 1, 2);
    layout->addWidget(m_useButton, row, 0, Qt::AlignRight);
    layout->addWidget(m_cancelButton, row++, 1, Qt::AlignLeft);
    layout->addWidget(m_okButton, row, 0, 1, 2, Qt::AlignCenter);

    // setModel gives the view a new selection model, so this connection has to come after it. A
    // later setModel call would need the connection made again.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &ImplantsLibraryDialog::ListSelectionChanged);
    connect(m_view, &QTreeView::doubleClicked, this, &ImplantsLibraryDialog::ImplantsListDoubleClicked);
    RetranslateUi();

    m_okButton->setVisible(m_manageMode);
    m_useButton->setVisible(!m_manageMode);
    m_cancelButton->setVisible(!m_manageMode);
    FillImplantsList();
    m_selectedImplantIndex = 0;
    m_searchEdit->setFocus(Qt::OtherFocusReason);
    // May show message boxes and the import options while still inside the constructor, before
    // this dialog itself is visible.
    ImportWaitingImplants();
}

// Defined here because the unique_ptr members need the complete ImplantDefinition to delete it,
// and the header only declares that class.
ImplantsLibraryDialog::~ImplantsLibraryDialog() = default;

void ImplantsLibraryDialog::RetranslateUi()
{
    setWindowTitle(tr("Implants library"));
    // The labels follow the order of the Column enum, and the first is blank for the tick boxes. A
    // new column needs its label at the same position.
    m_model->setHorizontalHeaderLabels({ QString(), tr("Producer"), tr("Line"), tr("Model"), tr("Length"), tr("Top"),
        tr("Bottom"), tr("Color"), tr("Implant"), tr("Insert"), tr("Abutment") });
    const std::pair<QAction*, const char*> actions[] = { { m_createAction, QT_TR_NOOP("Create new implant") },
        { m_editAction, QT_TR_NOOP("Edit implant") }, { m_removeAction, QT_TR_NOOP("Remove implant") },
        { m_importAction, QT_TR_NOOP("Import library") }, { m_exportAction, QT_TR_NOOP("Export library") } };
    // The action texts are translated again here, in this dialog's own context, replacing the ones
    // the generator set. QT_TR_NOOP only marks the literals for extraction; tr() does the lookup.
    for (const auto& [action, text] : actions)
        if (action)
            action->setText(tr(text));
    m_okButton->setText(tr("Ok"));
    m_useButton->setText(tr("Use implant"));
    m_cancelButton->setText(tr("Cancel"));
    m_searchBox->setTitle(tr("Search"));
    m_libraryBox->setTitle(tr("Implants library"));
    m_waxUpBox->setTitle(tr("Wax-up"));
    m_addWaxUp->setText(tr("Add wax-up"));
}

// Repeats the last steps of the constructor for a dialog that is used again. The mode has to be
// stored before the refill, which enables create, import and export according to it. Waiting files
// are offered again as well.
void ImplantsLibraryDialog::SetManageMode(bool manage)
{
    m_manageMode = manage;
    m_okButton->setVisible(manage);
    m_useButton->setVisible(!manage);
    m_cancelButton->setVisible(!manage);
    FillImplantsList();
    m_selectedImplantIndex = 0;
    m_searchEdit->setFocus(Qt::OtherFocusReason);
    ImportWaitingImplants();
}

void ImplantsLibraryDialog::SetWaxUpEnabled(bool enabled)
{
    m_waxUpEnabled = enabled;
    m_waxUpBox->setVisible(enabled);
}

bool ImplantsLibraryDialog::IsAddWaxUpChecked() const { return m_addWaxUp->isChecked(); }

void ImplantsLibraryDialog::SetFilterDefinition(std::unique_ptr<Implants::ImplantDefinition> reference)
{
    m_filterDefinition = std::move(reference);
}

void ImplantsLibraryDialog::open()
{
    // A tick left from an earlier use must not carry over to the next implant.
    m_addWaxUp->setChecked(false);
    QDialog::open();
}

void ImplantsLibraryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A library that does not open would otherwise just look empty. Told once the dialog is up,
    // whether it was opened, shown or run modally.
    QTimer::singleShot(0, this, [this] {
        // The timer fires from the event loop after showEvent has returned, so the dialog may be
        // hidden again by then. With this as the context object, the call is dropped if the dialog
        // is destroyed first.
        if (isVisible() && !Library().GetLastError().isEmpty())
            UserDialogs::Current().ShowWarning(this, tr("Implants library"), Library().GetLastError());
    });
}

// Reads the library's last error at the moment of the call, so it belongs directly after the
// failed operation, before another library call can change that text.
QString ImplantsLibraryDialog::NotSavedText() const
{
    const QString reason = Library().GetLastError();
    return reason.isEmpty() ? tr("The implants library could not be saved.")
                            : tr("The implants library could not be saved.") + QLatin1Char('\n') + reason;
}

// The tests form a chain in which a blank field in the reference ends the comparison with a match.
// A reference with a producer but no line accepts everything from that producer, whatever its
// size, and a line without a producer is ignored.
bool ImplantsLibraryDialog::MatchesFilter(const Implants::ImplantDefinition* reference, const Implants::ImplantDefinition& definition)
{
    if (!reference || reference->producer.empty())
        return true;
    if (definition.producer != reference->producer)
        return false;
    if (reference->line.empty())
        return true;
    if (definition.line != reference->line)
        return false;
    // Layer 0 is the body, the only part whose size is compared. If either side has none, the
    // matching producer and line are enough.
    const Implants::ImplantLayer* mine = definition.GetLayer(0);
    const Implants::ImplantLayer* theirs = reference->GetLayer(0);
    if (!mine || !theirs)
        return true;
    // Radii are compared here, while the list shows diameters. With a reference of bottom radius
    // 1.5 and length 10, a body of 1.5 and 12 passes this test and fails the next; with a
    // reference length of 0 it would match.
    if (std::fabs(BottomRadius(*theirs)) > kTolerance && std::fabs(BottomRadius(*mine) - BottomRadius(*theirs)) > kTolerance)
        return false;
    if (std::fabs(theirs->GetLength()) > kTolerance)
        return std::fabs(mine->GetLength() - theirs->GetLength()) <= kTolerance;
    return true;
}

// Rebuilds the table from nothing, so ticks and the selection are lost. Setting the row count to 0
// keeps the header labels, which clear() would remove.
void ImplantsLibraryDialog::FillImplantsList()
{
    m_model->setRowCount(0);
    Implants::ImplantsLibrary& library = Library();
    for (std::size_t i = 0; i < library.GetDefinitionCount(); ++i) {
        const Implants::ImplantDefinition& definition = *library.PeekDefinition(i);
        if (!MatchesFilter(m_filterDefinition.get(), definition))
            continue;
        QList<QStandardItem*> items;
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(Qt::Unchecked);
        items << check;
        auto* producer = new QStandardItem(QString::fromStdWString(definition.producer));
        // The library index travels with the row because row numbers do not match it: filtered
        // definitions are skipped and each new row goes in at the top. With five definitions, of
        // which 1 and 3 are filtered out, model rows 0, 1 and 2 hold indexes 4, 2 and 0.
        producer->setData(int(i), Qt::UserRole);
        items << producer << new QStandardItem(QString::fromStdWString(definition.line))
              << new QStandardItem(QString::fromStdWString(definition.name));
        const Implants::ImplantLayer* body = definition.GetLayer(0);
        const double length = body ? body->GetLength() : 0.0;
        // Radii are doubled for display, so a top radius of 2.05 becomes a diameter of 4.1. A
        // missing body or an empty radius list shows as 0.
        const double top = body && !body->radiusVector.empty() ? 2.0 * body->radiusVector.front() : 0.0;
        const double bottom = body ? 2.0 * BottomRadius(*body) : 0.0;
        items << new QStandardItem(Number(length)) << new QStandardItem(Number(top)) << new QStandardItem(Number(bottom));
        QPixmap swatch(16, 16);
        swatch.fill(QColor(definition.color.GetRed(), definition.color.GetGreen(), definition.color.GetBlue(), 255));
        auto* colour = new QStandardItem;
        colour->setData(swatch, Qt::DecorationRole);
        items << colour;
        // The order must match the implant, insert and abutment columns, hence layer 2 before
        // layer 1. The implant column is ticked for every row, whether or not the body has
        // segments.
        for (Qt::CheckState state : { Qt::Checked, HasSegments(definition, 2), HasSegments(definition, 1) }) {
            auto* item = new QStandardItem;
            item->setData(state, Qt::CheckStateRole);
            // The check state makes the view draw a box; without this flag a click cannot change
            // it, so it serves as a plain yes or no mark.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            items << item;
        }
        // Starts at 1 so that only the first column stays tickable. ExportLibraryActionTriggered
        // reads those ticks.
        for (int column = 1; column < ColumnCount; ++column)
            items[column]->setFlags(items[column]->flags() & ~Qt::ItemIsUserCheckable);
        m_model->insertRow(0, items);
    }
    // Fresh rows carry no selection, so the commands that need one start disabled until
    // ListSelectionChanged turns them on.
    m_useButton->setEnabled(false);
    for (QAction* action : { m_editAction, m_removeAction })
        if (action)
            action->setEnabled(false);
    for (QAction* action : { m_createAction, m_importAction, m_exportAction })
        if (action)
            action->setEnabled(m_manageMode);
}

int ImplantsLibraryDialog::GetSelectedLibraryIndex() const
{
    // Rows are selected whole, so asking for column 0 gives one index per selected row.
    const QModelIndexList rows = m_view->selectionModel()->selectedRows(0);
    if (rows.size() != 1)
        return -1;
    // Searching and sorting rearrange only the proxy, so the row has to be mapped back before the
    // stored index is read from the model.
    const QModelIndex source = m_proxy->mapToSource(rows.front());
    return m_model->item(source.row(), ProducerColumn)->data(Qt::UserRole).toInt();
}

void ImplantsLibraryDialog::ListSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    // The signal's arguments hold only what changed, so the state is worked out from the whole
    // selection instead.
    const bool one = m_view->selectionModel()->selectedRows(0).size() == 1;
    m_useButton->setEnabled(one);
    for (QAction* action : { m_editAction, m_removeAction })
        if (action)
            action->setEnabled(one && m_manageMode);
}

void ImplantsLibraryDialog::UseImplantClickSlot()
{
    // 0 is both the reset value and the index of the first definition, so the number alone does
    // not tell whether something was chosen; the accepted result does.
    m_selectedImplantIndex = 0;
    const int index = GetSelectedLibraryIndex();
    if (index < 0)
        return;
    m_selectedImplantIndex = index;
    accept();
}

void ImplantsLibraryDialog::ImplantsListDoubleClicked(const QModelIndex&)
{
    // The clicked index is not needed, because both branches work from the current selection.
    if (m_manageMode)
        EditImplantActionTriggered();
    else
        UseImplantClickSlot();
}

void ImplantsLibraryDialog::OpenCreator(std::unique_ptr<Implants::ImplantDefinition> definition, bool creating)
{
    // The creator is made once and reused. The connection belongs in this block, since repeating
    // it on each opening would run the handler several times for one accept.
    if (!m_creator) {
        m_creator = new ImplantsCreatorDialog(this);
        m_creator->setModal(false);
        connect(m_creator, &QDialog::accepted, this, &ImplantsLibraryDialog::ImplantsCreatorDialogTriggered);
    }
    // The earlier definition goes first, while the creator can still be detached from it. Only
    // accepted is connected, so after a cancel the unused definition stays here until the next
    // opening.
    ClearPendingDefinitions();
    m_pendingDefinitions.push_back(std::move(definition));
    m_creating = creating;
    // The creator gets a plain pointer; ownership stays in m_pendingDefinitions, which must not be
    // cleared without detaching the creator.
    m_creator->SetDefinition(m_pendingDefinitions.back().get());
    m_creator->open();
}

void ImplantsLibraryDialog::ClearPendingDefinitions()
{
    // The creator must not go on showing a definition that is gone.
    if (m_creator && !m_pendingDefinitions.empty())
        m_creator->SetDefinition(nullptr);
    m_pendingDefinitions.clear();
}

void ImplantsLibraryDialog::CreateNewImplantActionTriggered()
{
    OpenCreator(std::make_unique<Implants::ImplantDefinition>(), true);
}

void ImplantsLibraryDialog::EditImplantActionTriggered()
{
    const int index = GetSelectedLibraryIndex();
    if (index < 0)
        return;
    const Implants::ImplantDefinition* definition = Library().GetDefinition(std::size_t(index));
    if (!definition)
        return;
    // Works on a copy, so changes made in the creator do not touch the library entry before it is
    // accepted.
    OpenCreator(std::make_unique<Implants::ImplantDefinition>(*definition), false);
}

// m_creating, set by OpenCreator, decides between adding and replacing. The entry to replace is
// found through the selection at this moment, not the one at the time of Edit, so nothing may
// refill the list or move the selection while the creator is open.
void ImplantsLibraryDialog::ImplantsCreatorDialogTriggered()
{
    const Implants::ImplantDefinition* definition = m_creator ? m_creator->GetDefinition() : nullptr;
    if (definition) {
        Implants::ImplantsLibrary& library = Library();
        bool saved = true;
        bool changed = false;
        if (m_creating) {
            saved = library.AddDefinition(*definition);
            changed = true;
        } else if (const int index = GetSelectedLibraryIndex(); index >= 0) {
            saved = library.ReplaceDefinition(std::size_t(index), *definition);
            changed = true;
        }
        // A failed save brings a warning, but the list is refilled all the same so that it shows
        // what the library now holds. If an edit finds no single selected row, nothing is stored
        // and neither step runs.
        if (changed) {
            if (!saved)
                UserDialogs::Current().ShowWarning(this, tr("Implants library"), NotSavedText());
            FillImplantsList();
        }
    }
    ClearPendingDefinitions();
}

void ImplantsLibraryDialog::RemoveImplantActionTriggered()
{
    UserDialogs& dialogs = UserDialogs::Current();
    if (dialogs.AskYesNoCancel(this, tr("Remove implant"), tr("Are you sure to remove selected implant ?"))
        != UserDialogs::Answer::Yes)
        return;
    // Read after the question has been answered, so it names the row selected at that time.
    const int index = GetSelectedLibraryIndex();
    if (index < 0)
        return;
    if (!Library().RemoveDefinition(std::size_t(index)))
        dialogs.ShowWarning(this, tr("Remove implant"), NotSavedText());
    // Needed even when saving failed: removal can shift the indexes stored in the rows.
    FillImplantsList();
}

void ImplantsLibraryDialog::SearchLineEditChanged(const QString& text)
{
    // Text that is no valid expression, "(" for one, is looked for as it is.
    QRegExp expression(text, Qt::CaseInsensitive, QRegExp::RegExp);
    // A valid pattern keeps its special characters, so "4.1" also finds "4x1", because the dot
    // stands for any character. Empty text matches every row.
    if (!expression.isValid())
        expression.setPatternSyntax(QRegExp::FixedString);
    m_proxy->setFilterRegExp(expression);
}

void ImplantsLibraryDialog::ExportLibraryActionTriggered()
{
    Implants::ImplantsLibrary& library = Library();
    // One flag per library entry, placed by library index and not by row. With four definitions
    // and ticks on indexes 0 and 3 it becomes true, false, false, true.
    std::vector<bool> selection(library.GetDefinitionCount(), false);
    int checked = 0;
    // Walks the source model rather than the proxy, so ticked rows that the search currently hides
    // are included.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row, CheckColumn)->checkState() != Qt::Checked)
            continue;
        const int index = m_model->item(row, ProducerColumn)->data(Qt::UserRole).toInt();
        if (index >= 0 && std::size_t(index) < selection.size())
            selection[std::size_t(index)] = true;
        ++checked;
    }
    bool onlySelected = false;
    UserDialogs& dialogs = UserDialogs::Current();
    // Without ticks there is nothing to ask and the whole library is exported. With ticks, No also
    // means everything, and any answer other than Yes or No abandons the export.
    if (checked > 0) {
        const UserDialogs::Answer answer = dialogs.AskYesNoCancel(this, tr("Export implants library"),
            tr("Export only selected implants [Yes] or export all implants [No] ?"));
        if (answer == UserDialogs::Answer::Yes)
            onlySelected = true;
        else if (answer != UserDialogs::Answer::No)
            return;
    }
    const QString path = dialogs.GetSaveFileName(this, tr("Export implants library"),
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetOpenPath()),
        tr("Implants library (*.il)"));
    if (path.isEmpty())
        return;
    const bool exported = onlySelected ? library.ExportSelected(path.toStdWString(), selection)
                                       : library.ExportLibrary(path.toStdWString());
    if (!exported)
        dialogs.ShowCritical(this, tr("Export implants library"),
            tr("The implants library could not be written to %1.").arg(path));
}

// The callers take a negative result as refusal, so the modes themselves must be 0 or greater.
int ImplantsLibraryDialog::AskImportMode()
{
    ImportImplantsLibraryDialog options(this);
    if (!UserDialogs::Current().ExecDialog(&options))
        return -1;
    return options.GetImportMode();
}

void ImplantsLibraryDialog::ShowImportCounts(unsigned added, unsigned skipped, unsigned overwritten)
{
    UserDialogs::Current().ShowInformation(this, tr("Import finished succesfully"),
        tr("Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.").arg(added).arg(skipped).arg(overwritten));
}

void ImplantsLibraryDialog::ImportLibraryActionTriggered()
{
    UserDialogs& dialogs = UserDialogs::Current();
    const QString path = dialogs.GetOpenFileName(
        this, tr("Import library"), QString(), tr("Implants library (*.il);;Implants library (*.xml)"));
    if (path.isEmpty())
        return;
    const int mode = AskImportMode();
    if (mode < 0)
        return;
    Implants::ImplantsLibrary& library = Library();
    // The mode was asked for beforehand, so a file that cannot be read is reported only now. The
    // list is left as it is in that case.
    if (!library.Import(path.toStdWString(), mode, true)) {
        const QString reason = library.GetLastError();
        dialogs.ShowCritical(this, tr("Import error"),
            reason.isEmpty() ? tr("Error during importing library") : tr("Error during importing library") + '\n' + reason);
        return;
    }
    ShowImportCounts(library.GetAddedCount(), library.GetSkippedCount(), library.GetOverwrittenCount());
    FillImplantsList();
}

void ImplantsLibraryDialog::ImportWaitingImplants()
{
    const std::wstring directory = ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataDirectory();
    std::vector<std::wstring> files;
    // An empty result ends the function silently, which keeps the dialog quiet when nothing is
    // waiting.
    Utils::FileUtils::GetFileList(files, directory, L"*.eil", 1, false);
    if (files.empty())
        return;
    UserDialogs& dialogs = UserDialogs::Current();
    dialogs.ShowInformation(this, tr("Implant import"), tr("Found %1 implants ready to import").arg(files.size()));
    // Asked once and applied to all the files. After a refusal they stay in the folder and are
    // offered again the next time this runs.
    const int mode = AskImportMode();
    if (mode >= 0) {
        Implants::ImplantsLibrary& library = Library();
        unsigned added = 0, skipped = 0, overwritten = 0;
        QStringList failed;
        for (const std::wstring& file : files) {
            // The two parts are joined without adding a separator, so one of them has to bring it.
            const std::wstring path = directory + file;
            // A file that failed stays, to be offered again.
            if (!library.Import(path, mode, true)) {
                failed << QString::fromStdWString(file);
                continue;
            }
            // The counts are read after each file and summed, so two files that add 3 and 2
            // implants are reported as 5.
            added += library.GetAddedCount();
            skipped += library.GetSkippedCount();
            overwritten += library.GetOverwrittenCount();
            // Deleted only after a successful import; otherwise the same implants would be offered
            // again next time.
            Utils::FileUtils::DeleteFile(path);
        }
        // Any failure replaces the success message with one that holds both the totals and the
        // failed names. Each arg() fills the lowest marker left, so the calls must keep the order
        // of %1 to %6. The names go in last, so a "%1" inside a file name is not filled by a later
        // call.
        if (failed.isEmpty())
            ShowImportCounts(added, skipped, overwritten);
        else
            dialogs.ShowCritical(this, tr("Import error"),
                tr("Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.\n"
                   "%4 of %5 files could not be imported: %6")
                    .arg(added)
                    .arg(skipped)
                    .arg(overwritten)
                    .arg(failed.size())
                    .arg(files.size())
                    .arg(failed.join(QStringLiteral(", "))));
    }
    // The callers filled the list before the import, so it is filled again to show the new
    // entries.
    FillImplantsList();
}

} // namespace Zelk::Components
