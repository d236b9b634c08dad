#include "programs/Qerdan/QerdanDataFiles.h"

#include "programs/older/DesktopDatabase.h"

#include <QFile>
#include <QImage>
#include <QSqlQuery>
#include <QStringList>

namespace Qerdan {

namespace {

bool WriteDatabase(const QString& path, const QStringList& statements, QString& error)
{
    QFile::remove(path);
    Older::DesktopDatabase database;
    if (!database.Create(path, error))
        return false;
    for (const QString& sql : statements) {
        if (!database.Execute(sql, {}, error)) {
            error = QStringLiteral("%1: %2").arg(path, error);
            return false;
        }
    }
    database.Close();
    return true;
}

} // namespace

QStringList QerdanDataFiles::ProjectTables()
{
    return {
        QStringLiteral("CREATE TABLE Progetto (NomeProgetto TEXT, DataCreazione TEXT, DataUltimaModifica TEXT, "
                       "Note TEXT, ScalaImmagine REAL, VettoriScala REAL, assi_centro_x REAL, assi_centro_y REAL, "
                       "assi_rotazione REAL, Immagine BLOB)"),
        QStringLiteral("CREATE TABLE Oggetti (idOggetto REAL, KeyOgg TEXT, Tipo INTEGER, NomeOggetto TEXT, "
                       "Visibile INTEGER, Editabile INTEGER, Colore INTEGER, LunghezzaRadice REAL, Passivo INTEGER, "
                       "TraslaX REAL, TraslaY REAL, Forza REAL, rotazione REAL)"),
        QStringLiteral("CREATE TABLE Elementi (idElemento INTEGER PRIMARY KEY AUTOINCREMENT, idoggetto INTEGER, "
                       "Tipo INTEGER, Nome TEXT, Visibile INTEGER, ColoreLinea INTEGER, Spessore INTEGER, "
                       "ElencoPunti TEXT, rifBra1 INTEGER, rifBra2 INTEGER, Filo_Nome TEXT, Filo_WS INTEGER, "
                       "FiloMy INTEGER, Forza REAL, Momento REAL, Ruota REAL)"),
    };
}

bool QerdanDataFiles::IsProjectDatabase(const QString& path, QString& error)
{
    Older::DesktopDatabase database;
    if (!database.Open(path, error))
        return false;
    for (const char* table : { "Progetto", "Oggetti", "Elementi" }) {
        if (!database.HasTable(QString::fromLatin1(table))) {
            error = QStringLiteral("%1 is not a Qerdan project: the table %2 is missing.").arg(path, QLatin1String(table));
            return false;
        }
    }
    return true;
}

bool QerdanDataFiles::WriteTemplate(const QString& path, QString& error)
{
    return WriteDatabase(path, ProjectTables(), error);
}

bool QerdanDataFiles::WriteWireDatabase(const QString& path, QString& error)
{
    // Example rows, one or two per material of the filter: their My and Ws values are placeholders
    // that a clinician must replace before the calculations mean anything.
    QStringList statements
        = { QStringLiteral("CREATE TABLE Fili (Filo TEXT, My REAL, Ws REAL, Materiale TEXT)") };
    struct Row {
        const char* name;
        int my;
        int ws;
        const char* material;
    };
    const Row rows[] = {
        { "Example .014 NiTi", 350, 40, "NiTi 1" },
        { "Example .016 NiTi", 500, 60, "NiTi 1" },
        { "Example .016x.022 NiTi", 1100, 120, "NiTi 2" },
        { "Example .0175 Braided", 400, 30, "Braided" },
        { "Example .016 Nitiol", 550, 65, "Nitiol" },
        { "Example .016 Blue Elgioly", 900, 150, "Blue Elgioly" },
        { "Example .016 Blue Elgioly HT", 1200, 170, "Blue Elgioly Heat Tr." },
        { "Example .016 S.Steel", 900, 200, "S.Steel" },
        { "Example .019x.025 S.Steel", 4200, 800, "S.Steel" },
        { "Example .017x.025 Beta Titanium", 2100, 300, "Beta Titanium" },
    };
    for (const Row& row : rows)
        statements << QStringLiteral("INSERT INTO Fili VALUES ('%1', %2, %3, '%4')")
                          .arg(QLatin1String(row.name))
                          .arg(row.my)
                          .arg(row.ws)
                          .arg(QLatin1String(row.material));
    return WriteDatabase(path, statements, error);
}

bool QerdanDataFiles::WriteBlankPicture(const QString& path, QString& error)
{
    QImage blank(kBlankWidth, kBlankHeight, QImage::Format_RGB32);
    blank.fill(Qt::white);
    if (!blank.save(path, "BMP")) {
        error = QStringLiteral("%1: the blank picture cannot be written.").arg(path);
        return false;
    }
    return true;
}

bool QerdanDataFiles::WriteAll(const QString& folder, QString& error)
{
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return WriteTemplate(base + QStringLiteral("Qerdan.new"), error)
        && WriteWireDatabase(base + QStringLiteral("Qerdan.cfg"), error)
        && WriteBlankPicture(base + QStringLiteral("new.bin"), error);
}

} // namespace Qerdan
