/*
 * Shows the scan-body library in a sortable, searchable table and remembers which record the user
 * chose. Records are copied into an item model, and the view sees them through a proxy that sorts
 * and filters, so each row carries its record's place in the library as hidden data. Selecting a
 * row enables the use button; the button and a double-click both read that place back and accept
 * the dialog. Construction ends with the import of waiting files, after which the table is filled
 * again.
 */
#include "zelk/components/implantlibrary/ScanBodiesLibraryDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/implantlibrary/ImportScanBodiesDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/implants/ScanBodiesLibrary.h"
#include "zelk/utils/FileUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExp>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace Zelk::Components {

ScanBodiesLibraryDialog::ScanBodiesLibraryDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Scan bodies library"));
    setMinimumSize(950, 600);
    setMaximumSize(1100, 700);

    m_model = new QStandardItemModel(0, ColumnCount, this);
    m_model->setHorizontalHeaderLabels({ QString(), QCoreApplication::translate("QObject", "Supplier"),
        QCoreApplication::translate("QObject", "Type"), QCoreApplication::translate("QObject", "Name"),
        QCoreApplication::translate("QObject", "Description") });
    // The view works on the proxy, so a row number in the view is neither a row number in m_model
    // nor a place in the library.
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setDynamicSortFilter(true);
    // Column -1 makes the filter test every column; a row stays when any one of its cells matches.
    m_proxy->setFilterKeyColumn(-1);

    auto* searchGroup = new QGroupBox(tr("Search"), this);
    auto* searchLayout = new QHBoxLayout(searchGroup);
    m_search = new QLineEdit(searchGroup);
    searchLayout->addWidget(m_search);

    auto* listGroup = new QGroupBox(tr("Scan bodies library"), this);
    auto* listLayout = new QHBoxLayout(listGroup);
    m_view = new QTreeView(listGroup);
    m_view->setModel(m_proxy);
    m_view->setRootIsDecorated(false);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(SupplierColumn, Qt::AscendingOrder);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setColumnWidth(CheckColumn, 30);
    listLayout->addWidget(m_view);

    m_use = new QPushButton(tr("Use Scan body"), this);
    m_use->setEnabled(false);
    m_use->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_cancel = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_use, 0, Qt::AlignCenter);
    buttons->addWidget(m_cancel, 0, Qt::AlignCenter);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchGroup);
    layout->addWidget(listGroup);
    layout->addLayout(buttons);

    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would watch the old one.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &ScanBodiesLibraryDialog::ListSelectionChanged);
    connect(m_use, &QPushButton::clicked, this, &ScanBodiesLibraryDialog::UseScanBodyClickSlot);
    connect(m_search, &QLineEdit::textChanged, this, &ScanBodiesLibraryDialog::SearchLineEditChanged);
    connect(m_view, &QTreeView::doubleClicked, this, &ScanBodiesLibraryDialog::ScanBodiesListDoubleClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Needs m_model and m_use, so it cannot move above their creation.
    RefreshScanBodiesList();
    m_selectedIndex = 0;
    m_search->setFocus();
    // Comes last because it may open message boxes over this dialog and refill the list, which
    // needs the finished widgets. It runs inside the constructor, so the import is over before the
    // caller gets the dialog.
    ImportWaitingScanBodies();
}

void ScanBodiesLibraryDialog::RefreshScanBodiesList()
{
    // Drops the rows but keeps the header labels, which clear() would remove too.
    m_model->setRowCount(0);
    const std::vector<Implants::ScanBody> records = Implants::ScanBodiesLibrary::Instance()->GetScanBodies();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Implants::ScanBody& record = records[i];
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(Qt::Unchecked);
        auto* supplier = new QStandardItem(QString::fromStdWString(record.Supplier));
        // The place in the library travels with the row, because sorting and filtering change row
        // numbers but not this value.
        supplier->setData(int(i), Qt::UserRole);
        // Each record goes in on top, so the model holds them in reverse: of three records, place
        // 0 ends up in row 2. The order on screen comes from the proxy's sort.
        m_model->insertRow(0, { check, supplier, new QStandardItem(QString::fromStdWString(record.Type)),
            new QStandardItem(QString::fromStdWString(record.Name)),
            new QStandardItem(QString::fromStdWString(record.Description)) });
    }
    // The view keeps its selection model across the refill; only the button is reset.
    m_use->setEnabled(false);
}

void ScanBodiesLibraryDialog::ListSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    m_use->setEnabled(m_view->selectionModel()->selectedRows().size() == 1);
}

void ScanBodiesLibraryDialog::UseScanBodyClickSlot()
{
    // Reset first, so that an early return does not leave an earlier choice behind.
    m_selectedIndex = 0;
    // Asks for the supplier cell of the selected row, since that is the cell carrying the library
    // place.
    const QModelIndexList rows = m_view->selectionModel()->selectedRows(SupplierColumn);
    if (rows.size() != 1)
        return;
    // Place 0 is also the first record's, so the accepted result, not the number, tells the caller
    // that a choice was made.
    m_selectedIndex = rows.front().data(Qt::UserRole).toInt();
    accept();
}

void ScanBodiesLibraryDialog::ScanBodiesListDoubleClicked(const QModelIndex&) { UseScanBodyClickSlot(); }

void ScanBodiesLibraryDialog::SearchLineEditChanged(const QString& text)
{
    // Text that is no valid expression, "(" for one, is looked for as it is.
    QRegExp expression(text, Qt::CaseInsensitive, QRegExp::RegExp);
    if (!expression.isValid())
        expression.setPatternSyntax(QRegExp::FixedString);
    // An empty search box gives an empty expression, which lets every row through.
    m_proxy->setFilterRegExp(expression);
}

void ScanBodiesLibraryDialog::ImportWaitingScanBodies()
{
    const std::wstring directory = ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataDirectory();
    std::vector<std::wstring> files;
    Utils::FileUtils::GetFileList(files, directory, L"*.sbl", 1, false);
    if (files.empty())
        return;
    UserDialogs& dialogs = UserDialogs::Current();
    dialogs.ShowInformation(this, tr("Scan bodies import"), tr("Found %1 scan bodies ready to import").arg(files.size()));
    ImportScanBodiesDialog options(this);
    // On cancel the waiting files are left untouched, so the next dialog constructed finds them
    // again.
    if (!dialogs.ExecDialog(&options)) {
        RefreshScanBodiesList();
        return;
    }
    ImportScanBodyFiles(this, directory, files, options.GetImportMode(), tr("Error during importing library"),
        tr("Imported %1 scan bodies.\nSkiped %2 scan bodies.\nOverwritten %3 scan bodies."));
    // The places stored in the rows hold only for the list they were read from, so they are
    // renewed once the library may have changed.
    RefreshScanBodiesList();
}

} // namespace Zelk::Components
