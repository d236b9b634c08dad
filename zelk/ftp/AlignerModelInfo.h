#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVector>

namespace Zelk::FTP {

// One aligner order on the laboratory's FTP server.
struct AlignerModelInfo {
    QString directoryName;    // the order's directory: its bar code
    QString patientFullName;  // from the order's XML record
    QString modelFileName;    // the newest model file
    QString originalFileName; // the client's local model file, from the XML record
    QDateTime lastModified;   // server time of the newest model file
    int status = -1;          // 0 locked, 1 blocked, 2 test, 3 ok, -1 none of these
};

// Registers the records and listings that the FTP handler's signals carry across threads.
void RegisterFtpMetaTypes();

} // namespace Zelk::FTP

Q_DECLARE_METATYPE(Zelk::FTP::AlignerModelInfo)
Q_DECLARE_METATYPE(QVector<Zelk::FTP::AlignerModelInfo>)
