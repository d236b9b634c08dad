// The aligner order uploads of FtpHandler.
#include "zelk/ftp/FtpHandler.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/ftp/AlignerOrderNames.h"
#include "zelk/ftp/FtpClient.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Zelk::FTP {

namespace {

const int kNameQuestionAttempts = 3;

QString JoinPath(const QString& directory, const QString& name)
{
    if (directory.endsWith(QLatin1Char('/')) || directory.endsWith(QLatin1Char('\\')))
        return directory + name;
    return directory + QLatin1Char('/') + name;
}

} // namespace

QString FtpHandler::MailBody() const
{
    return QStringLiteral("Klient ID: ") + Zelk::ApplicationSettings::ApplicationSettings::Instance().UserId
        + QStringLiteral(" - barcode: ") + m_barCode;
}

bool FtpHandler::StageModelFile(QString* stagingPath)
{
    if (m_localPath.isEmpty() || m_remoteDirectory.isEmpty() || m_remoteFileName.isEmpty()) {
        StopWithError(tr("Local or remote file path are empty."));
        return false;
    }
    if (!QFileInfo::exists(m_localPath)) {
        StopWithError(tr("Local file do not exists."));
        return false;
    }
    const QString source = JoinPath(m_localPath, m_localFileName);
    *stagingPath = TemporaryDirectory() + m_remoteFileName;
    if (QFileInfo::exists(*stagingPath) && !QFile::remove(*stagingPath)) {
        StopWithError(tr("Could not remove existing file in temporary directory."));
        return false;
    }
    if (!QFile::copy(source, *stagingPath)) {
        StopWithError(tr("Could not copy file to temporary directory."));
        return false;
    }
    return true;
}

bool FtpHandler::UploadOrderRecord(bool fullForm)
{
    const QString name = m_barCode + QStringLiteral(".xml");
    const QString path = TemporaryDirectory() + name;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(WriteOrderRecord(m_patientFullName, m_localFileName, fullForm)) < 0 || !file.commit()) {
        m_failure = tr("Could not write %1: %2").arg(path, file.errorString());
        return false;
    }
    QFile record(path);
    return UploadDevice(&record, name);
}

bool FtpHandler::BeginInOrderDirectory(bool listIt, const QString& subDirectory)
{
    if (!CheckClientAndBarCode())
        return false;
    if (!BeginOperation(true))
        return false;
    if (!EnterOrCreate(m_clientDirectory) || !EnterOrCreate(m_barCode)
        || (!subDirectory.isEmpty() && !EnterOrCreate(subDirectory))) {
        FailOperation(tr("entering the order directory"));
        return false;
    }
    if (listIt && !ListCurrentDirectory()) {
        FailOperation(tr("listing the order directory"));
        return false;
    }
    return true;
}

bool FtpHandler::StageOrderModel(const QString& remoteFileName, QString* stagingPath)
{
    m_remoteDirectory = QLatin1Char('/') + m_clientDirectory + QLatin1Char('/') + m_barCode + QLatin1Char('/');
    m_remoteFileName = remoteFileName;
    return StageModelFile(stagingPath);
}

bool FtpHandler::UploadModelFile(const QString& path)
{
    QFile model(path);
    if (UploadDevice(&model, m_remoteFileName))
        return true;
    FailOperation(tr("uploading %1").arg(m_remoteFileName));
    return false;
}

bool FtpHandler::RemoveStagedFile(const QString& stagingPath)
{
    if (QFile::remove(stagingPath))
        return true;
    StopWithError(tr("Could not remove file in temporary directory."));
    return false;
}

void FtpHandler::FinishStagedUpload(const QString& stagingPath, const QString& mailSubject)
{
    if (!UploadModelFile(stagingPath))
        return;
    emit sendMail(mailSubject, MailBody());
    if (!RemoveStagedFile(stagingPath))
        return;
    EndOperation();
}

void FtpHandler::UploadOrUpdateAlignerModel()
{
    if (!BeginInOrderDirectory(true))
        return;
    const QString newest = FindNewestModelFile(m_listing);
    const bool isLocked = newest.contains(QLatin1String("locked"));
    const bool isTest = newest.contains(QLatin1String("test"));
    if (!newest.isEmpty() && !isLocked && !isTest) {
        CloseQuietly();
        if (newest.contains(QLatin1String("zelk")))
            emit returnInfo(tr("Model is being examined. Contact Halvec's office for more information."));
        else if (newest.contains(QLatin1String("ok")))
            emit returnInfo(tr("Order for alingers is pending. Contact Halvec's office for more information."));
        else
            emit returnError(tr("Unrecognized error. Please contact Halvec's office for more information."));
        return;
    }
    QString staging;
    if (!StageOrderModel(isLocked ? newest : m_barCode + QStringLiteral("_aligner_locked.vexa"), &staging))
        return;

    const QString recordName = m_barCode + QStringLiteral(".xml");
    if (ListingHasName(m_listing, recordName)) {
        if (!DownloadToBuffer(recordName))
            return FailOperation(tr("reading the order record"));
        ReadOrderRecord(m_buffer.data(), &m_patientFullName, nullptr);
    } else {
        // A date in place of a name would make the order unrecognisable to the laboratory, so an
        // empty answer asks again.
        for (int attempt = 0; m_patientFullName.trimmed().isEmpty(); ++attempt) {
            QString answer;
            if (attempt >= kNameQuestionAttempts || !AskText(tr("Please enter patient's full name"), &answer))
                return StopWithError(tr("The patient's full name is required."));
            m_patientFullName = answer.trimmed();
        }
    }
    if (!UploadOrderRecord(true))
        return FailOperation(tr("uploading the order record"));

    FinishStagedUpload(staging, QStringLiteral("Model do sprawdzenia - aligner - Vexa Rodorar"));
}

void FtpHandler::UploadAlignerModel()
{
    if (!BeginInOrderDirectory(true))
        return;
    if (FindNewestEntry(m_listing).contains(QLatin1String("final"))) {
        bool yes = false;
        if (!AskYesNo(tr("There is a order pending. Do you want to start new process for this model?"), &yes) || !yes)
            return StopWithError(QStringLiteral("User cancelled"));
    }
    QString staging;
    if (!StageOrderModel(FindFirstFreeName(m_listing, m_barCode + QStringLiteral("_aligner_locked"), QStringLiteral(".vexa")),
                         &staging))
        return;
    if (!UploadModelFile(staging))
        return;
    if (!ListingHasName(m_listing, m_barCode + QStringLiteral(".xml")) && !UploadOrderRecord(false))
        return FailOperation(tr("uploading the order record"));
    EndOperation();
}

void FtpHandler::UploadStrippedModelAndAccept()
{
    if (!BeginInOrderDirectory(true))
        return;
    if (FindNewestModelFile(m_listing).contains(QLatin1String("ok")))
        return StopWithError(tr("Order already placed. Contact Halvec's office for more information"));
    QString staging;
    if (!StageOrderModel(m_barCode + QStringLiteral("_aligner_ok.vexa"), &staging))
        return;
    FinishStagedUpload(staging, QStringLiteral("Zatwierdzenie zamowienia - aligner - Vexa Rodorar"));
}

void FtpHandler::UploadAlignerModelForClientToCheck()
{
    if (!BeginInOrderDirectory(false))
        return;
    m_remoteFileName = m_barCode + QStringLiteral("_aligner_test.vexa");
    const QString localFile = m_localPath + QLatin1Char('/') + m_localFileName;
    qDebug() << "Upload for checking:" << localFile;
    if (QFileInfo::exists(localFile) && !UploadModelFile(localFile))
        return;
    EndOperation();
}

void FtpHandler::UploadIPAModel()
{
    if (!BeginInOrderDirectory(true, QStringLiteral("IPA")))
        return;
    QString staging;
    if (!StageOrderModel(FindFirstFreeName(m_listing, m_barCode + QStringLiteral("_IPA"), QStringLiteral(".vexa")), &staging))
        return;
    if (!UploadModelFile(staging))
        return;
    emit sendMail(QStringLiteral("Model do sprawdzenia - IPA - Vexa Rodorar"),
                  MailBody() + QStringLiteral(" - KATALOG IPA, najnowszy plik: ") + m_remoteFileName);
    EndOperation();
}

} // namespace Zelk::FTP
