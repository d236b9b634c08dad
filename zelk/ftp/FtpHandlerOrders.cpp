// The aligner order operations of FtpHandler: listing a client's orders, download, acceptance,
// blocking and unblocking.
#include "zelk/ftp/FtpHandler.h"

#include "zelk/ftp/AlignerOrderNames.h"
#include "zelk/ftp/FtpClient.h"

#include <QDebug>

namespace Zelk::FTP {

void FtpHandler::ListFileInClientDirectory()
{
    if (!CheckClientAndBarCode())
        return;
    if (!BeginOperation(false))
        return;
    if (!EnterOrCreate(m_clientDirectory))
        return FailOperation(tr("entering the client directory"));
    if (!ListCurrentDirectory())
        return FailOperation(tr("listing the client directory"));
    const QVector<UrlInfo> orders = m_listing;
    m_modelList.clear();
    for (const UrlInfo& order : orders) {
        if (!order.isDir())
            continue;
        if (!ChangeDirectory(order.name()) || !ListCurrentDirectory())
            return FailOperation(tr("reading order %1").arg(order.name()));
        QString fullName;
        QString originalName;
        QString newestName;
        QDateTime newestTime;
        bool modelFound = false;
        const QVector<UrlInfo> files = m_listing;
        for (const UrlInfo& file : files) {
            const QString suffix = GetNameSuffix(file.name());
            if (suffix == QLatin1String("xml")) {
                if (!DownloadToBuffer(file.name()))
                    return FailOperation(tr("reading the record of order %1").arg(order.name()));
                ReadOrderRecord(m_buffer.data(), &fullName, &originalName);
            } else if (suffix == QLatin1String("vexa")) {
                modelFound = true;
                if (!newestTime.isValid() || file.lastModified() > newestTime) {
                    newestTime = file.lastModified();
                    newestName = file.name();
                }
            }
        }
        if (modelFound) {
            AlignerModelInfo info;
            info.directoryName = order.name();
            info.patientFullName = fullName;
            info.modelFileName = newestName;
            info.originalFileName = originalName;
            info.lastModified = newestTime;
            info.status = GetOrderStatus(newestName);
            m_modelList.append(info);
        }
        if (!ChangeDirectory(QStringLiteral("..")))
            return FailOperation(tr("returning to the client directory"));
    }
    emit modelListAvailable(m_modelList);
    EndOperation();
}

bool FtpHandler::BeginInSelectedOrder(bool withProgress)
{
    if (!CheckClientAndBarCode())
        return false;
    if (!BeginOperation(withProgress))
        return false;
    if (!ChangeDirectory(m_clientDirectory) || !ChangeDirectory(m_selectedModel.directoryName)) {
        FailOperation(tr("entering the order directory"));
        return false;
    }
    return true;
}

void FtpHandler::DownloadAlignerModel()
{
    if (!BeginInSelectedOrder(true))
        return;
    if (!DownloadToFile(m_selectedModel.modelFileName))
        return FailOperation(tr("downloading %1").arg(m_selectedModel.modelFileName));
    emit modelFileAvailable(m_localPath);
    EndOperation();
}

void FtpHandler::AcceptThisOrder()
{
    if (!BeginInSelectedOrder(false))
        return;
    if (!ListCurrentDirectory())
        return FailOperation(tr("listing the order directory"));
    const QString name = m_selectedModel.modelFileName;
    if (ListingHasName(m_listing, name)) {
        if (!RenameRemoteFile(name, GetAcceptedName(name)))
            return FailOperation(tr("renaming %1").arg(name));
    }
    EndOperation();
}

void FtpHandler::RenameModel(const QString& dir, const QString& fileName, QTreeWidgetItem* item, bool block,
                             bool download)
{
    if (!BeginInPath(dir, download))
        return;
    if (!ListingHasName(m_listing, fileName))
        return EndOperation();
    const QString newName = block ? GetBlockedName(fileName) : GetUnblockedName(fileName);
    if (block)
        qDebug() << "Block" << fileName << "as" << newName;
    if (!RenameRemoteFile(fileName, newName))
        return FailOperation(tr("renaming %1").arg(fileName));
    if (download && !DownloadToFile(newName))
        return FailOperation(tr("downloading %1").arg(newName));
    if (!SendNewListing(dir, item))
        return;
    if (download)
        emit modelFileAvailable(m_localPath);
    EndOperation();
}

void FtpHandler::BlockSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item)
{
    RenameModel(dir, fileName, item, true, false);
}

void FtpHandler::UnblockSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item)
{
    RenameModel(dir, fileName, item, false, false);
}

void FtpHandler::BlockAndDownloadSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item)
{
    RenameModel(dir, fileName, item, true, true);
}

} // namespace Zelk::FTP
