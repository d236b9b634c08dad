#pragma once

#include "programs/older/ZipArchive.h"

#include <QDate>
#include <QString>
#include <QUrl>

namespace Older {
class DesktopDatabase;
}

namespace Zelk::ApplicationSettings {
class SecretStore;
}

namespace Byx {

class PatientArchive;

// Where patients are shared: "Byx.ini" [Condivisione] holds the addresses, the secret store the
// FTP password. The FTP login's folder and the HTTP address are the same folder of the server.
struct SharingServer {
    static constexpr const char* kSection = "Condivisione";
    static constexpr const char* kPasswordKey = "Byx/SharingFtpPassword";

    QString name = QStringLiteral("Main server");
    // The shared folder's address, ending in "/"; an archive is fetched at it + the code.
    QUrl httpBase;
    QString ftpHost;
    quint16 ftpPort = 21;
    QString ftpUser;
    QString ftpPassword;
    // Servers without TLS (plain FTP, HTTP) are refused unless this is set ("ConsentiSenzaTls" = 1).
    bool allowPlain = false;
    // The certificates trusted for the FTP server in PEM; empty: the system's store.
    QString caFile;
    // What an imported archive may unpack to.
    Older::ZipLimits importLimits;

    // Keys "IndirizzoHttp", "HostFtp", "PortaFtp", "UtenteFtp", "ConsentiSenzaTls", "FileCertificati",
    // "LimiteImportazioneMB" (the unpacked total), "RapportoImportazione" (unpacked to packed bytes).
    static SharingServer FromSettings(const QString& iniPath, Zelk::ApplicationSettings::SecretStore& secrets);
};

// The personal data an archive's comment carries.
struct SharedPatient {
    QString surname;
    QString name;
    QString sex;
    QDate birth;
};

// Packing a patient into one shared archive and creating a patient from one.
class PatientTransfer {
public:
    static constexpr int kCodeLength = 5;
    // Letters and digits without 0 and 1, which read like O and I.
    static const char kAlphabet[];

    // length characters of the alphabet from the system's cryptographic generator.
    static QString RandomCode(int length);
    // "tipo.paziente/|\surname/|\first name/|\sex/|\dd/mm/yyyy".
    static QString Comment(const SharedPatient& patient);
    // False for fewer than five parts or another first part.
    static bool ParseComment(const QString& comment, SharedPatient& patient);

    // Copies the patient's folder into workFolder/data and packs "data" at level 9 into
    // archivePath with the comment; false with the reason.
    static bool ZipPatient(const QString& patientFolder, const SharedPatient& patient, const QString& workFolder,
        const QString& archivePath, const Older::ZipProgressFunction& progress, QString& error);

    enum class ImportResult { Imported, NotAnArchive, Failed };
    // Reads the comment, unpacks the archive (within the limits) into workFolder, moves its "data"
    // into a new folder numbered like every new patient's and only then adds the row ("+ " before the
    // surname). Any failure removes what it made; patientId is the new row's.
    static ImportResult ImportArchive(const QString& archivePath, const QString& workFolder, const PatientArchive& archive,
        Older::DesktopDatabase& db, long& patientId, const Older::ZipProgressFunction& progress, QString& error,
        const Older::ZipLimits& limits = Older::ZipLimits());
};

} // namespace Byx
