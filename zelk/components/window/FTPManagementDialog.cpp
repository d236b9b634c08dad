#include "zelk/components/window/FTPManagementDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/window/AccountDialog.h"
#include "zelk/ftp/AlignerOrderNames.h"
#include "zelk/ftp/FtpHandler.h"
#include "zelk/utils/FileUtils.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QSet>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>

#include <algorithm>

namespace Zelk::Components {

namespace {

// A tree that opens many items under one layout: opened one by one, each item lays out every row
// below it again, which made a filter pass over a large listing slow.
class FtpTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    void ExpandItems(const QList<QTreeWidgetItem*>& items)
    {
        if (items.isEmpty())
            return;
        // With a layout pending an expansion only notes the item (and still reports it).
        scheduleDelayedItemsLayout();
        for (QTreeWidgetItem* item : items)
            item->setExpanded(true);
        executeDelayedItemsLayout();
    }
};

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::FTP::FtpHandler;
using Zelk::FTP::UrlInfo;

const char* const kTimeFormat = "dd-MM-yyyy HH:mm";

const QColor kTopMatch(0, 100, 0, 150);
const QColor kChildMatch(0, 150, 0, 150);
const QColor kNewestModel(0, 150, 150, 255);

QColor StatusColour(int status)
{
    switch (status) {
    case 0:
        return QColor(100, 0, 0, 255);
    case 1:
        return QColor(100, 100, 0, 255);
    case 2:
        return QColor(0, 0, 100, 255);
    case 3:
        return QColor(0, 100, 0, 255);
    default:
        return QColor();
    }
}

QTreeWidgetItem* NewEntryItem(const UrlInfo& entry)
{
    return new QTreeWidgetItem(QStringList { entry.name(), entry.lastModified().toString(QLatin1String(kTimeFormat)) });
}

// Every change of an item's look is a change signal for the view: a filter pass over thousands of
// items changes only those whose highlight differs.
void SetHighlight(QTreeWidgetItem* item, const QBrush& brush)
{
    if (item->background(0) != brush)
        item->setBackground(0, brush);
}

void MarkDirectory(QTreeWidgetItem* item)
{
    static const QIcon icon
        = CreateIconWithDisabledState(Settings::Instance().GetLayoutResourcePath(QStringLiteral("toolbar/open.png")));
    item->setIcon(0, icon);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    item->setData(0, FTPManagementDialog::IsDirectoryRole, true);
}

} // namespace

FTPManagementDialog::FTPManagementDialog(QWidget* mainWindow) : QDialog(nullptr)
{
    if (mainWindow)
        connect(mainWindow, SIGNAL(CloseClicked()), this, SLOT(OnMainWindowClosed()));
    Zelk::FTP::RegisterFtpMetaTypes();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("FTP Management"));
    setMinimumSize(320, 240);
    if (mainWindow) {
        const QPoint centre = mainWindow->rect().center();
        const int w = mainWindow->width() / 3;
        const int h = mainWindow->height() / 3;
        setGeometry(QRect(QPoint(centre.x() - w, centre.y() - h), QPoint(centre.x() + w, centre.y() + h)));
    }

    auto* layout = new QGridLayout(this);
    auto* box = new QGroupBox(tr("FTP Tools"), this);
    layout->addWidget(box, 1, 1);
    auto* boxGrid = new QGridLayout(box);
    boxGrid->addWidget(new QLabel(tr("Client ID"), box), 1, 1);
    m_clientEdit = new QLineEdit(box);
    m_clientEdit->setObjectName(QStringLiteral("clientIdLineEdit"));
    boxGrid->addWidget(m_clientEdit, 1, 2);
    boxGrid->addWidget(new QLabel(tr("Barcode"), box), 1, 3);
    m_barcodeEdit = new QLineEdit(box);
    m_barcodeEdit->setObjectName(QStringLiteral("barcodeLineEdit"));
    boxGrid->addWidget(m_barcodeEdit, 1, 4);
    auto* refresh = new QPushButton(tr("Refresh main directory"), box);
    refresh->setObjectName(QStringLiteral("refreshMainDirectoryPushButton"));
    boxGrid->addWidget(refresh, 2, 1);
    connect(refresh, &QPushButton::clicked, this, &FTPManagementDialog::RefreshMainDirectory);
    connect(m_clientEdit, &QLineEdit::returnPressed, this, &FTPManagementDialog::OnFilterLineEditsReturnPressed);
    connect(m_barcodeEdit, &QLineEdit::returnPressed, this, &FTPManagementDialog::OnFilterLineEditsReturnPressed);

    m_tree = new FtpTree(this);
    m_tree->setObjectName(QStringLiteral("FTPManagementTreeWidget"));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setColumnCount(3);
    m_tree->setHeaderLabels({ tr("Name"), tr("Modified"), tr("Description") });
    connect(m_tree, &QTreeWidget::itemExpanded, this, &FTPManagementDialog::OnFilesTreeWidgetItemExpanded);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            &FTPManagementDialog::OnFileTreeWidgetCustomContextMenuRequested);
    layout->addWidget(m_tree, 2, 1);

    // Why the last request failed; the tree keeps what it showed.
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("ftpStateLabel"));
    m_state->setWordWrap(true);
    m_state->hide();
    layout->addWidget(m_state, 3, 1);

    RefreshMainDirectory();
}

FTPManagementDialog::~FTPManagementDialog()
{
    // A session still closing its connection would otherwise run on after the window, and past the
    // program's end when the window closes last. One bound for all: a dead server must not hold the
    // window for every session's command time-out.
    const QDeadlineTimer deadline(kCloseWaitMilliseconds);
    for (const QPointer<QThread>& thread : m_threads) {
        if (thread) {
            thread->quit();
            thread->wait(deadline);
        }
    }
}

QString FTPManagementDialog::GetItemPath(const QTreeWidgetItem* item)
{
    QStringList parts;
    for (const QTreeWidgetItem* at = item; at; at = at->parent())
        parts.prepend(at->text(0));
    return parts.join(QLatin1Char('/'));
}

int FTPManagementDialog::GetFileStatus(const QString& name)
{
    static const QStringList kPrecedence
        = { QStringLiteral("zelk"), QStringLiteral("test"), QStringLiteral("locked"), QStringLiteral("ok") };
    return Zelk::FTP::FindStatusMarker(name, kPrecedence);
}

QString FTPManagementDialog::GetFileStatusText(int status)
{
    switch (status) {
    case 0:
        return tr("BLOCKED for client");
    case 1:
        return tr("Sent to client for checking");
    case 2:
        return tr("Sent by client");
    case 3:
        return tr("Accepted by client");
    default:
        return QString();
    }
}

void FTPManagementDialog::OnMainWindowClosed()
{
    connect(this, &QDialog::rejected, this, &QObject::deleteLater);
    reject();
}

QTreeWidgetItem* FTPManagementDialog::FindItem(const QString& path) const
{
    if (path.isEmpty())
        return nullptr;
    const QStringList parts = path.split(QLatin1Char('/'));
    QTreeWidgetItem* found = nullptr;
    for (const QString& part : parts) {
        const int count = found ? found->childCount() : m_tree->topLevelItemCount();
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem* candidate = found ? found->child(i) : m_tree->topLevelItem(i);
            if (candidate->text(0) == part)
                next = candidate;
        }
        if (!next)
            return nullptr;
        found = next;
    }
    return found;
}

void FTPManagementDialog::RefreshMainDirectory() { StartListDirectory(QString()); }

void FTPManagementDialog::StartListDirectory(const QString& dir)
{
    const QString serverDir = dir.isEmpty() ? QStringLiteral("/") : dir;
    StartRequest(dir, false, QString(),
                 [serverDir](FtpHandler* handler) { handler->ListDirectory(serverDir, nullptr); });
}

void FTPManagementDialog::StartRequest(const QString& dir, bool download, const QString& localPath, const Job& job)
{
    const quint64 number = ++m_requestNumber;
    // The handler is made when its turn comes, so that a queued request holds no connection.
    m_queue.push_back([this, dir, download, localPath, job, number] {
        auto* handler = new FtpHandler();
        handler->GetLocalPath() = localPath;
        auto* thread = new QThread;
        handler->moveToThread(thread);
        // The item pointer the handler sends back is never read: the listing is found by its path.
        connect(handler, &FtpHandler::directoryListing, this,
                [this, dir, number](QTreeWidgetItem*, QVector<UrlInfo> listing) { ApplyListing(dir, number, listing); });
        if (download) {
            auto* progress = new ProgressDialog(this, Qt::CustomizeWindowHint);
            progress->setObjectName(QStringLiteral("ftpDownloadProgressDialog"));
            progress->setWindowModality(Qt::ApplicationModal);
            progress->setFixedSize(progress->sizeHint());
            progress->setLabelText(tr("Downloading model"));
            connect(handler, &FtpHandler::setProgress, progress,
                    [progress](qint64 value) { progress->setValue(int(value)); });
            connect(handler, &FtpHandler::setProgressRange, progress,
                    [progress](qint64 minimum, qint64 maximum) { progress->setRange(int(minimum), int(maximum)); });
            const auto close = [progress] {
                progress->reset();
                progress->hide();
                progress->deleteLater();
            };
            connect(handler, &FtpHandler::finished, progress, close);
            connect(handler, &FtpHandler::returnError, progress, close);
            connect(handler, &FtpHandler::returnInfo, progress, close);
            connect(handler, &FtpHandler::modelFileAvailable, this, &FTPManagementDialog::OnFileDownloaded);
            progress->show();
        }
        connect(thread, &QThread::started, handler, [handler, job] { job(handler); });
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        for (auto end : { &FtpHandler::finished }) {
            connect(handler, end, thread, &QThread::quit);
            connect(handler, end, handler, &QObject::deleteLater);
            connect(handler, end, this, &FTPManagementDialog::OnRequestEnded);
        }
        for (auto end : { &FtpHandler::returnError, &FtpHandler::returnInfo }) {
            connect(handler, end, thread, &QThread::quit);
            connect(handler, end, handler, &QObject::deleteLater);
            connect(handler, end, this, &FTPManagementDialog::ShowFailure);
            connect(handler, end, this, &FTPManagementDialog::OnRequestEnded);
        }
        ++m_running;
        m_threads.erase(std::remove(m_threads.begin(), m_threads.end(), nullptr), m_threads.end());
        m_threads.emplace_back(thread);
        thread->start();
    });
    LaunchQueued();
}

void FTPManagementDialog::LaunchQueued()
{
    // Servers cap the sessions of an account; a refused listing would simply vanish.
    while (m_running < kMaxSessions && !m_queue.empty()) {
        const std::function<void()> launch = m_queue.front();
        m_queue.pop_front();
        launch();
    }
}

void FTPManagementDialog::OnRequestEnded()
{
    --m_running;
    LaunchQueued();
}

void FTPManagementDialog::ShowFailure(const QString& text)
{
    m_state->setText(text);
    m_state->show();
}

void FTPManagementDialog::ApplyListing(const QString& dir, quint64 number, const QVector<UrlInfo>& listing)
{
    // A later request's listing of the same directory has been applied already, or one of a
    // directory above it, which made the items below anew after this request was sent.
    QString above = dir;
    while (true) {
        if (m_appliedListing.value(above) > number)
            return;
        if (above.isEmpty())
            break;
        const int cut = above.lastIndexOf(QLatin1Char('/'));
        above = cut < 0 ? QString() : above.left(cut);
    }
    if (dir.isEmpty()) {
        m_appliedListing.insert(dir, number);
        FillMainDirectory(listing);
    } else if (QTreeWidgetItem* item = FindItem(dir)) {
        m_appliedListing.insert(dir, number);
        FillDirectory(item, listing);
    } else {
        return;
    }
    m_tree->resizeColumnToContents(0);
    m_tree->setColumnWidth(0, std::max(m_tree->columnWidth(0), int(0.2 * m_tree->viewport()->width())));
}

void FTPManagementDialog::ShowListing(const QString& path, const QVector<UrlInfo>& listing)
{
    ApplyListing(path, ++m_requestNumber, listing);
}

void FTPManagementDialog::FillMainDirectory(const QVector<UrlInfo>& listing)
{
    const QString client = m_clientEdit->text();
    m_tree->clear();
    QSet<QString> added;
    QList<QTreeWidgetItem*> items;
    QList<QTreeWidgetItem*> toExpand;
    for (const UrlInfo& entry : listing) {
        if (added.contains(entry.name()))
            continue;
        added.insert(entry.name());
        QTreeWidgetItem* item = NewEntryItem(entry);
        items << item;
        if (entry.isDir()) {
            MarkDirectory(item);
            item->setData(0, ItemKindRole, ClientDirectory);
        } else {
            item->setData(0, IsDirectoryRole, false);
            item->setText(2, GetFileStatusText(GetFileStatus(entry.name())));
        }
        if (entry.name() == client) {
            item->setBackground(0, kTopMatch);
            toExpand << item;
        }
    }
    // Added at once: one insertion for the view instead of one per entry.
    m_tree->addTopLevelItems(items);
    static_cast<FtpTree*>(m_tree)->ExpandItems(toExpand);
}

void FTPManagementDialog::FillDirectory(QTreeWidgetItem* item, const QVector<UrlInfo>& listing)
{
    const QString client = m_clientEdit->text();
    const QString barcode = m_barcodeEdit->text();
    const int kind = item->data(0, ItemKindRole).toInt();
    qDeleteAll(item->takeChildren());
    QTreeWidgetItem* newest = nullptr;
    QDateTime newestTime;
    QList<QTreeWidgetItem*> toExpand;
    // A name listed twice is shown once.
    QHash<QString, QTreeWidgetItem*> children;
    QList<QTreeWidgetItem*> added;
    for (const UrlInfo& entry : listing) {
        QTreeWidgetItem* child = children.value(entry.name());
        if (!child) {
            child = NewEntryItem(entry);
            children.insert(entry.name(), child);
            added << child;
            if (entry.isDir()) {
                MarkDirectory(child);
                if (kind == ClientDirectory) {
                    child->setData(0, ItemKindRole, BarcodeDirectory);
                    const bool chosen = !barcode.isEmpty() && entry.name().contains(barcode)
                        && (client.isEmpty() || item->text(0).contains(client));
                    if (chosen) {
                        child->setBackground(0, kTopMatch);
                        toExpand << child;
                    }
                }
            } else {
                child->setData(0, IsDirectoryRole, false);
                if (entry.name().contains(QLatin1String(".vexa")))
                    child->setData(0, ItemKindRole, ModelFile);
                else if (entry.name().contains(QLatin1String(".xml")))
                    child->setData(0, ItemKindRole, XmlFile);
                const int status = GetFileStatus(entry.name());
                child->setText(2, GetFileStatusText(status));
                if (StatusColour(status).isValid())
                    child->setBackground(0, StatusColour(status));
            }
        }
        if (kind == BarcodeDirectory && entry.name().contains(QLatin1String(".vexa"))) {
            const QDateTime time = QDateTime::fromString(child->text(1), QLatin1String(kTimeFormat));
            if (!newest || time > newestTime) {
                newest = child;
                newestTime = time;
            }
        }
    }
    item->addChildren(added);
    if (newest)
        newest->setBackground(1, kNewestModel);
    static_cast<FtpTree*>(m_tree)->ExpandItems(toExpand);
}

void FTPManagementDialog::OnFilesTreeWidgetItemExpanded(QTreeWidgetItem* item)
{
    if (item)
        StartListDirectory(GetItemPath(item));
}

void FTPManagementDialog::OnFilterLineEditsReturnPressed()
{
    const QString client = m_clientEdit->text();
    const QString barcode = m_barcodeEdit->text();
    if (!client.isEmpty() && m_tree->topLevelItemCount() == 0) {
        RefreshMainDirectory();
        return;
    }
    // One pass sets every highlight anew: a client whose lower-cased name holds the client text,
    // and the orders holding the bar code, of those clients or, without a client text, of all.
    // Collected first: an expansion starts a listing that later replaces children.
    QList<QTreeWidgetItem*> toExpand;
    bool matched = false;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = m_tree->topLevelItem(i);
        const bool topMatch = !client.isEmpty() && top->text(0).toLower().contains(client);
        matched = matched || topMatch;
        SetHighlight(top, topMatch ? QBrush(kTopMatch) : QBrush(Qt::transparent));
        if (topMatch)
            toExpand << top;
        const bool markOrders = !barcode.isEmpty() && (client.isEmpty() || topMatch);
        for (int c = 0; c < top->childCount(); ++c) {
            QTreeWidgetItem* child = top->child(c);
            const bool hit = markOrders && child->text(0).toLower().contains(barcode);
            SetHighlight(child, hit ? QBrush(kChildMatch) : QBrush(Qt::transparent));
            if (hit)
                toExpand << child;
        }
    }
    static_cast<FtpTree*>(m_tree)->ExpandItems(toExpand);
    if (!client.isEmpty() && !matched)
        RefreshMainDirectory();
}

void FTPManagementDialog::OnFileTreeWidgetCustomContextMenuRequested(const QPoint& pos)
{
    QTreeWidgetItem* item = m_tree->itemAt(pos);
    if (item && item->data(0, ItemKindRole).toInt() == XmlFile)
        return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ftpContextMenu"));
    const auto add = [&](const QString& text, void (FTPManagementDialog::*slot)()) {
        QAction* action = menu->addAction(text);
        // The path, not the item: a listing may replace the item while the menu is open.
        action->setProperty("itemPath", GetItemPath(item));
        connect(action, &QAction::triggered, this, slot);
    };
    if (item && item->data(0, IsDirectoryRole).toBool()) {
        add(tr("Refresh"), &FTPManagementDialog::OnRefreshDirectory);
        menu->addSeparator();
        add(tr("Create directory"), &FTPManagementDialog::OnCreateDirectory);
    } else if (item && item->data(0, ItemKindRole).toInt() == ModelFile) {
        add(tr("Download"), &FTPManagementDialog::OnDownloadSelectedFile);
        add(tr("Block model file"), &FTPManagementDialog::OnBlockSelectedFile);
        add(tr("Block and download model file"), &FTPManagementDialog::OnBlockAndDownloadSelectedFile);
        menu->addSeparator();
        add(tr("Unblock selected model file"), &FTPManagementDialog::OnUnblockSelectedFile);
        menu->addSeparator();
        add(tr("Delete this file"), &FTPManagementDialog::OnDeleteSelectedFile);
    }
    menu->exec(m_tree->viewport()->mapToGlobal(pos));
    menu->deleteLater();
}

QTreeWidgetItem* FTPManagementDialog::MenuItem() const
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return nullptr;
    return FindItem(action->property("itemPath").toString());
}

void FTPManagementDialog::OnRefreshDirectory()
{
    if (QTreeWidgetItem* item = MenuItem())
        StartListDirectory(GetItemPath(item));
}

void FTPManagementDialog::OnCreateDirectory()
{
    QTreeWidgetItem* item = MenuItem();
    if (!item)
        return;
    QString name;
    do {
        name.clear();
        if (!UserDialogs::Current().AskText(this, tr("Directory creation"), tr("Directory name: "), name))
            return;
    } while (name.isEmpty());
    const QString dir = GetItemPath(item);
    StartRequest(dir, false, QString(),
                 [dir, name](FtpHandler* handler) { handler->CreateDirectoryOnFTP(dir, nullptr, name); });
}

void FTPManagementDialog::StartDownload(QTreeWidgetItem* item, bool block)
{
    const QString fileName = item->text(0);
    const QString dir = GetItemPath(item->parent());
    const QString open = QString::fromStdWString(Settings::Instance().GetOpenPath());
    const QString path = UserDialogs::Current().GetSaveFileName(
        this, tr("Save file as"), open + QLatin1Char('/') + AccountDialog::ProposedFileName(fileName), QString());
    if (path.isEmpty())
        return;
    Settings::Instance().SetWorkingDirectory(Zelk::Utils::FileUtils::GetDirectory(path.toStdWString()));
    if (block)
        StartRequest(dir, true, path, [dir, fileName](FtpHandler* handler) {
            handler->BlockAndDownloadSelectedModelFile(dir, fileName, nullptr);
        });
    else
        StartRequest(dir, true, path,
                     [dir, fileName](FtpHandler* handler) { handler->DownloadSelectedFile(dir, fileName); });
}

void FTPManagementDialog::OnDownloadSelectedFile()
{
    if (QTreeWidgetItem* item = MenuItem())
        StartDownload(item, false);
}

void FTPManagementDialog::OnBlockAndDownloadSelectedFile()
{
    if (QTreeWidgetItem* item = MenuItem())
        StartDownload(item, true);
}

void FTPManagementDialog::StartRename(QTreeWidgetItem* item, bool block)
{
    const QString fileName = item->text(0);
    const QString dir = GetItemPath(item->parent());
    StartRequest(dir, false, QString(), [dir, fileName, block](FtpHandler* handler) {
        if (block)
            handler->BlockSelectedModelFile(dir, fileName, nullptr);
        else
            handler->UnblockSelectedModelFile(dir, fileName, nullptr);
    });
}

void FTPManagementDialog::OnBlockSelectedFile()
{
    if (QTreeWidgetItem* item = MenuItem())
        StartRename(item, true);
}

void FTPManagementDialog::OnUnblockSelectedFile()
{
    if (QTreeWidgetItem* item = MenuItem())
        StartRename(item, false);
}

void FTPManagementDialog::OnDeleteSelectedFile()
{
    QTreeWidgetItem* item = MenuItem();
    if (!item)
        return;
    const QString fileName = item->text(0);
    const QString dir = GetItemPath(item->parent());
    // The file goes from the shared server for everybody.
    if (!UserDialogs::Current().AskYesNo(this, tr("Delete file"),
            tr("Delete \"%1\" from the server?").arg(fileName)))
        return;
    StartRequest(dir, false, QString(),
                 [dir, fileName](FtpHandler* handler) { handler->DeleteSelectedFile(dir, fileName, nullptr); });
}

void FTPManagementDialog::OnFileDownloaded(QString path)
{
    if (!UserDialogs::Current().AskYesNo(this, tr("Open model"), tr("Do you want to open downloaded model?")))
        return;
    qDebug() << "Open downloaded model" << path;
    emit OpenModel(path);
}

} // namespace Zelk::Components
