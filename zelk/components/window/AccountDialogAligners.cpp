// The "Aligners" tab of the account dialog: the user's aligner models on the laboratory's FTP order
// server, each listing, download and acceptance one FtpHandler on a worker thread of its own.
#include "zelk/components/window/AccountDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/ftp/FtpHandler.h"
#include "zelk/utils/APIUtils.h"
#include "zelk/utils/FileUtils.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QThread>

namespace Zelk::Components {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::FTP::AlignerModelInfo;
using Zelk::FTP::FtpHandler;

// Two spaces on either side pad a tab or column title, so "Aligners" becomes "  Aligners  ".
QString AlignerTitle(const QString& text) { return QStringLiteral("  ") + text + QStringLiteral("  "); }

// Maps the server's status number to the text of the status column. A number outside 0 to 3 gives
// an empty cell rather than an error.
QString AlignerStatusText(int status)
{
    switch (status) {
    case 0:
        return AccountDialog::tr("Waiting for examination");
    case 1:
        return AccountDialog::tr("Under examination");
    case 2:
        return AccountDialog::tr("Awaiting your verification");
    case 3:
        return AccountDialog::tr("Ordered");
    default:
        return QString();
    }
}

// An invalid QColor means "leave the row alone"; status 0 and unknown numbers get it, and the
// caller tests isValid() before painting.
QColor AlignerRowColour(int status)
{
    switch (status) {
    case 1:
        return QColor(0, 0, 90);
    case 2:
        return QColor(90, 90, 0);
    case 3:
        return QColor(0, 90, 0);
    default:
        return QColor();
    }
}

// Clears only the editable bit and keeps the other default flags, so the cell can still be
// selected and double-clicked.
QTableWidgetItem* AlignerItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The user's directory on the order server: the non-zero "id" of the user information, else empty.
QString UserDirectory(const QJsonObject& info)
{
    const QJsonValue id = info.value(QStringLiteral("id"));
    // JSON numbers arrive as doubles, so 42.0 gives the directory "42". A missing id, or one sent
    // as a string, counts as 0 and gives an empty directory, which callers take as "no listing
    // possible".
    const qint64 number = id.isDouble() ? qint64(id.toDouble()) : 0;
    return number > 0 ? QString::number(number) : QString();
}

} // namespace

// Builds the tab once m_tabs and m_api exist. It fills no rows itself: the table stays empty until
// OnAlignerModelsAvailable receives a listing.
void AccountDialog::BuildAlignerPage()
{
    m_alignerPage = new QWidget(m_tabs);
    m_tabs->addTab(m_alignerPage, AlignerTitle(tr("Aligners")));
    if (m_api->GetUserInfo().isEmpty())
        m_api->RequestUserInfo();
    // The tab starts disabled. UpdateAlignerTabState opens it when the user information holds a
    // usable id, and a later listing decides again by whether it has models.
    m_tabs->setTabEnabled(m_tabs->indexOf(m_alignerPage), false);

    auto* grid = new QGridLayout(m_alignerPage);
    auto* box = new QGroupBox(m_alignerPage);
    auto* boxGrid = new QGridLayout(box);
    auto* download = new QPushButton(tr("Download"), box);
    download->setObjectName(QStringLiteral("downloadAlignerPushButton"));
    boxGrid->addWidget(download, 1, 1);
    auto* line = new QFrame(box);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    boxGrid->addWidget(line, 1, 2);
    auto* refresh = new QPushButton(tr("Refresh"), box);
    refresh->setObjectName(QStringLiteral("refreshAlignersPushButton"));
    boxGrid->addWidget(refresh, 1, 3);
    connect(download, &QPushButton::clicked, this, &AccountDialog::OnDownloadSelectedAlignerModelPushButtonClicked);
    // Refresh reuses the slot for arrived user information: it takes the id already held, sets the
    // tab state again and starts a new listing, without requesting the user information anew.
    connect(refresh, &QPushButton::clicked, this, &AccountDialog::OnUserInfoAvailable);
    grid->addWidget(box, 1, 1);

    m_alignerState = new QLabel(m_alignerPage);
    m_alignerState->setObjectName(QStringLiteral("alignerStateLabel"));
    m_alignerState->setWordWrap(true);
    m_alignerState->hide();
    grid->addWidget(m_alignerState, 2, 1);

    m_alignerTable = new QTableWidget(0, 3, m_alignerPage);
    m_alignerTable->setObjectName(QStringLiteral("apiAlignerModelTableWidget"));
    connect(m_alignerTable, &QTableWidget::itemDoubleClicked, this,
            &AccountDialog::OnAlignerModelListItemDoubleClicked);
    m_alignerTable->verticalHeader()->hide();
    // The user may reorder rows by clicking a header, so a row number says nothing about the place
    // of a model in the listing. That is why each row carries its own model.
    m_alignerTable->setSortingEnabled(true);
    m_alignerTable->setHorizontalHeaderLabels(
        { AlignerTitle(tr("Patient's name")), AlignerTitle(tr("Model status")), AlignerTitle(tr("Last modified")) });
    m_alignerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_alignerTable->setShowGrid(false);
    m_alignerTable->horizontalHeader()->setStretchLastSection(true);
    // Whole-row selection together with single selection means a selection is either nothing or
    // the three cells of one row; the download and accept slots rely on this.
    m_alignerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_alignerTable->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->addWidget(m_alignerTable, 3, 1);
}

// Both pointers are null until the pages are built, so a call before that does nothing.
void AccountDialog::UpdateAlignerTabState()
{
    if (!m_tabs || !m_alignerPage)
        return;
    m_tabs->setTabEnabled(m_tabs->indexOf(m_alignerPage), !UserDirectory(m_api->GetUserInfo()).isEmpty());
}

void AccountDialog::OnUserInfoAvailable()
{
    // In log-in-only mode the arrival of the user information closes the dialog: accepted with a
    // user id in the settings, rejected without one. No aligner work is started.
    if (m_loginOnly) {
        if (Settings::Instance().UserId.isEmpty())
            reject();
        else
            accept();
        return;
    }
    if (!m_accountPage)
        return;
    UpdateAlignerTabState();
    // The rows stay until a new listing replaces them, so that a failed one loses nothing.
    RefreshAlignerModelList();
}

void AccountDialog::OnUserInfoUnavailable()
{
    if (m_loginOnly || !m_accountPage)
        return;
    UpdateAlignerTabState();
}

// The caller connects its own result slots and fills in the handler before calling this, because
// the job may finish soon after the start. The handler must have no parent, since Qt refuses to
// move an object that has one.
void AccountDialog::StartFtpJob(FtpHandler* handler, void (FtpHandler::*job)(), bool failureOnTab)
{
    // The thread has no parent, so closing the dialog does not destroy it while it runs; it
    // deletes itself after finishing.
    auto* thread = new QThread;
    handler->moveToThread(thread);
    // The handler lives in the new thread by now, so the job runs there and the window stays
    // responsive. Signals back to the dialog are queued to the GUI thread.
    connect(thread, &QThread::started, handler, job);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(handler, &FtpHandler::finished, thread, &QThread::quit);
    connect(handler, &FtpHandler::finished, handler, &QObject::deleteLater);
    // The two signals can share one loop because they have the same signature. Each ends the
    // thread and the handler just as finished does; otherwise a job ending in one of them would
    // leave both behind.
    for (auto end : { &FtpHandler::returnError, &FtpHandler::returnInfo }) {
        connect(handler, end, thread, &QThread::quit);
        connect(handler, end, handler, &QObject::deleteLater);
        if (failureOnTab)
            connect(handler, end, this, &AccountDialog::ShowAlignerFailure);
    }
    thread->start();
}

void AccountDialog::ShowAlignerFailure(const QString& text)
{
    if (!m_alignerState)
        return;
    m_alignerState->setText(text);
    m_alignerState->show();
}

// Without a usable id no job is started, and the rows and the state label stay as they are.
void AccountDialog::RefreshAlignerModelList()
{
    const QString directory = UserDirectory(m_api->GetUserInfo());
    if (directory.isEmpty())
        return;
    auto* handler = new FtpHandler(directory);
    // The model vector crosses threads in a queued signal, so Qt must know its type before the
    // worker emits it.
    Zelk::FTP::RegisterFtpMetaTypes();
    connect(handler, &FtpHandler::modelListAvailable, this, &AccountDialog::OnAlignerModelsAvailable);
    StartFtpJob(handler, &FtpHandler::ListFileInClientDirectory, true);
}

// Runs in the GUI thread with the result of a listing and replaces all rows. It also hides the
// message of an earlier failure.
void AccountDialog::OnAlignerModelsAvailable(QVector<AlignerModelInfo> models)
{
    if (!m_accountPage)
        return;
    const bool light = Settings::Instance().GetLayout() == 1;
    m_alignerState->hide();
    // Sorting must be off while rows are filled. With it on, setting the name in row 2 could move
    // that row to the top, and the status and date would then land in another model's row.
    m_alignerTable->setSortingEnabled(false);
    m_alignerTable->setRowCount(0);
    m_tabs->setTabEnabled(m_tabs->indexOf(m_alignerPage), !models.isEmpty());
    for (int i = 0; i < models.size(); ++i) {
        const AlignerModelInfo& model = models.at(i);
        m_alignerTable->insertRow(i);
        auto* name = AlignerItem(model.patientFullName);
        // The full model travels with the name cell in column 0, where the download and accept
        // slots read it back whatever the sort order.
        name->setData(Qt::UserRole, QVariant::fromValue(model));
        m_alignerTable->setItem(i, 0, name);
        m_alignerTable->setItem(i, 1, AlignerItem(AlignerStatusText(model.status)));
        // Cells sort as text, and year-first order makes that chronological: "2024-03-09 10:00:00"
        // comes before "2024-11-02 08:00:00".
        m_alignerTable->setItem(i, 2, AlignerItem(model.lastModified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        const QColor colour = AlignerRowColour(model.status);
        if (!colour.isValid())
            continue;
        for (int c = 0; c < 3; ++c) {
            m_alignerTable->item(i, c)->setBackground(colour);
            // The row colours are dark, so the light layout needs white text on them to stay
            // readable.
            if (light)
                m_alignerTable->item(i, c)->setForeground(Qt::white);
        }
    }
    // Turning sorting back on sorts the new rows at once by the header's current column and order.
    m_alignerTable->setSortingEnabled(true);
    m_alignerTable->resizeColumnsToContents();
    m_alignerTable->horizontalHeader()->setStretchLastSection(true);
}

void AccountDialog::OnDownloadSelectedAlignerModelPushButtonClicked()
{
    const QList<QTableWidgetItem*> selected = m_alignerTable->selectedItems();
    // One selected row yields three items, one per column; no selection yields none and ends in
    // the message.
    if (selected.size() != m_alignerTable->columnCount()) {
        UserDialogs::Current().ShowInformation(this, tr("Selection error"), tr("Please select model to download"));
        return;
    }
    DownloadAlignerOfRow(selected.first()->row());
}

void AccountDialog::OnAlignerModelListItemDoubleClicked(QTableWidgetItem* item)
{
    if (item)
        DownloadAlignerOfRow(item->row());
}

void AccountDialog::DownloadAlignerOfRow(int row)
{
    const QTableWidgetItem* first = m_alignerTable->item(row, 0);
    if (!first)
        return;
    // A copy, not a reference into the table: a listing that arrives while a box or the file
    // dialog is open deletes the items.
    const AlignerModelInfo model = first->data(Qt::UserRole).value<AlignerModelInfo>();
    Settings& settings = Settings::Instance();
    // Status 3 (ordered) goes to a temporary file and opens read-only; other statuses ask the user
    // where to save.
    if (model.status == 3) {
        UserDialogs::Current().ShowInformation(
            this, tr("Ready only model"), tr("This model will be downloaded in read only mode."));
        // A file of its own: a second download or a second program never writes over it while it is read.
        const QString folder = QString::fromStdWString(settings.GetTemporaryDirectory());
        QDir().mkpath(folder);
        QTemporaryFile file(QDir(folder).filePath(QStringLiteral("readonly-XXXXXX.vexa")));
        // The file has to outlive this local object, which would otherwise delete it on leaving
        // the block, before the worker has written to it.
        file.setAutoRemove(false);
        if (!file.open()) {
            UserDialogs::Current().ShowCritical(this, tr("Downlaod error"),
                tr("No temporary file can be made in %1: %2").arg(folder, file.errorString()));
            return;
        }
        // The name is read after open(), which replaces the XXXXXX with unique characters and
        // creates the file. Closing it then lets the handler work on it by path.
        const QString path = file.fileName();
        file.close();
        StartAlignerModelDownload(model, path, true);
        return;
    }
    const QString open = QString::fromStdWString(settings.GetOpenPath());
    const QString name = ProposedFileName(model.originalFileName);
    const QString path = UserDialogs::Current().GetSaveFileName(this, tr("Save model as"),
        open.isEmpty() ? name : QDir(open).filePath(name), tr("Vexa Files") + QStringLiteral(" (*.vexa)"));
    // An empty path means the user cancelled: nothing is downloaded and the working directory
    // stays unchanged.
    if (path.isEmpty())
        return;
    settings.SetWorkingDirectory(Zelk::Utils::FileUtils::GetDirectory(path.toStdWString()));
    StartAlignerModelDownload(model, path, false);
}

void AccountDialog::StartAlignerModelDownload(const AlignerModelInfo& model, const QString& path, bool readOnly)
{
    auto* progress = new ProgressDialog(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    progress->setObjectName(QStringLiteral("alignerProgressDialog"));
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setFixedSize(progress->sizeHint());
    progress->setLabelText(tr("Downloading model"));

    auto* handler = new FtpHandler(Settings::Instance().UserId);
    // Model and path are set while the handler still belongs to this thread; after StartFtpJob it
    // is the worker's.
    handler->GetSelectedModelInfo() = model;
    handler->GetLocalPath() = path;
    // With the progress window as context the lambda runs in the GUI thread, and the connection
    // ends when the window is deleted.
    connect(handler, &FtpHandler::setProgress, progress, [progress](qint64 value) { progress->setValue(int(value)); });
    connect(handler, &FtpHandler::setProgressRange, progress,
            [progress](qint64 minimum, qint64 maximum) { progress->setRange(int(minimum), int(maximum)); });
    // The window the user cannot close goes on every end of the job.
    for (auto end : { &FtpHandler::returnError, &FtpHandler::returnInfo })
        connect(handler, end, progress, [progress] {
            progress->reset();
            progress->hide();
            progress->deleteLater();
        });
    connect(handler, &FtpHandler::finished, progress, [progress] {
        progress->reset();
        progress->hide();
        progress->deleteLater();
    });
    if (readOnly) {
        connect(handler, &FtpHandler::modelFileAvailable, this, &AccountDialog::OnModelFileReadyOnlyAvaiable);
        // A failed read-only download leaves no temporary file behind.
        connect(handler, &FtpHandler::returnError, this, [path] { QFile::remove(path); });
    } else {
        connect(handler, &FtpHandler::modelFileAvailable, this, &AccountDialog::OnModelFileAvailable);
    }
    // Connected after the lambdas above, and queued calls keep that order: the progress window
    // goes first, then a failed read-only file is removed, and only then does the message box
    // open.
    for (auto end : { &FtpHandler::returnError, &FtpHandler::returnInfo })
        connect(handler, end, this,
                [this](const QString& text) { UserDialogs::Current().ShowCritical(this, tr("Downlaod error"), text); });
    // False, because the box above already reports a failure; the tab's label would repeat it.
    StartFtpJob(handler, &FtpHandler::DownloadAlignerModel, false);
}

void AccountDialog::OnAcceptSelectedAlignerModelPushButtonClicked()
{
    const QList<QTableWidgetItem*> selected = m_alignerTable ? m_alignerTable->selectedItems() : QList<QTableWidgetItem*>();
    if (!m_alignerTable || selected.size() != m_alignerTable->columnCount()) {
        UserDialogs::Current().ShowInformation(this, tr("Selection error"), tr("Please select model to accept"));
        return;
    }
    // Copied before the question is asked, so a listing that replaces the rows meanwhile cannot
    // change which model is accepted.
    const AlignerModelInfo model = m_alignerTable->item(selected.first()->row(), 0)->data(Qt::UserRole).value<AlignerModelInfo>();
    if (model.status == 3) {
        UserDialogs::Current().ShowInformation(this, tr("Error"),
            tr("You can not accept alrady accepted orders. You need to upload this model again to start new order "
               "process or contact Halvec in order to regulate this order"));
        return;
    }
    if (!UserDialogs::Current().AskYesNo(this, tr("Order"),
            tr("Accepting this model will result in starting order for aligners in Halvec. \nAre you sure you want to "
               "accept?")))
        return;
    StartOrderAcceptance(model);
}

// Shares the job plumbing with listing and download, but a failure shows on the tab. The finished
// signal leads to a new listing.
void AccountDialog::StartOrderAcceptance(const AlignerModelInfo& model)
{
    auto* handler = new FtpHandler(Settings::Instance().UserId);
    handler->GetSelectedModelInfo() = model;
    connect(handler, &FtpHandler::finished, this, &AccountDialog::OnAcceptedSelectedAlignerModel);
    StartFtpJob(handler, &FtpHandler::AcceptThisOrder, true);
}

// The table is not edited locally; the new status comes from listing the server again. If the
// account page does not exist, nothing is done.
void AccountDialog::OnAcceptedSelectedAlignerModel()
{
    if (!m_accountPage)
        return;
    RefreshAlignerModelList();
}

} // namespace Zelk::Components
