/*
 * Turns one fuzz input into a small archive in a scratch folder, drives the listing, duplicating,
 * numbering and deleting code over it, and checks that nothing beside the archive changed. The
 * sibling folder is recorded before any input is used, since that snapshot is the only measure of
 * damage. The INI lists are worked through first, then the database rows. The verdict comes from
 * comparing the folder trees, so errors returned by the archive calls are ignored: refusing bad
 * input is a good outcome.
 */
#include "PatientArchiveFuzzTarget.h"

#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/PatientRecordWindow.h"
#include "programs/older/DesktopDatabase.h"
#include "tests/support/FuzzFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace ZelkTest {

namespace {

// What is listed, duplicated or deleted per run: enough to reach every path, few enough to stay fast.
constexpr std::size_t kTaken = 4;

void Write(const QString& path, const QByteArray& bytes)
{
    // Opening for writing creates the file but not its folder, so the parents are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Every entry below the folder with its bytes (folders with none), links not followed.
std::vector<std::pair<QString, QByteArray>> Tree(const QString& folder)
{
    std::vector<std::pair<QString, QByteArray>> entries;
    // Hidden and System bring in dot files, broken links and special files too, so a change to one
    // of them shows in the comparison.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // The type is asked before opening, so a folder or a pipe is never opened and counts with
        // empty bytes.
        entries.emplace_back(QDir(folder).relativeFilePath(path),
            it.fileInfo().isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    // The iterator promises no order, and two trees are compared position by position.
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

bool FuzzPatientArchive(const std::uint8_t* data, std::size_t size)
{
    const std::vector<QByteArray> parts = SplitFuzzParts(FuzzBytes(data, size));
    // A missing part reads as empty, so even an input of zero bytes runs the whole target.
    auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : QByteArray(); };
    const QString scratch = QDir(FuzzScratchFolder()).filePath(QStringLiteral("patientarchive"));
    // A run that stopped early leaves its folder behind; its remains would distort this run's
    // comparison.
    QDir(scratch).removeRecursively();
    // Beside the archive: a folder whose every byte must stay, and the archive's parent itself.
    const QString outside = QDir(scratch).filePath(QStringLiteral("outside"));
    Write(QDir(outside).filePath(QStringLiteral("Paziente00001/Radio.ini")), "[Radio00001]\r\nData=01/01/2001\r\n");
    Write(QDir(outside).filePath(QStringLiteral("keep.txt")), "keep");
    const auto before = Tree(outside);

    const Byx::PatientArchive archive(QDir(scratch).filePath(QStringLiteral("archive")));
    QString error;
    // Without an archive nothing was tried, so no promise can have broken.
    if (!archive.CreateEmpty(error))
        return true;
    if (!part(2).isEmpty())
        Write(archive.DatabaseFile(), part(2));
    const QString patient = archive.PatientFolder(QStringLiteral("00001"));
    Write(Byx::PatientArchive::RecordList(patient), part(0));
    const QString record = Byx::PatientArchive::RecordFolder(patient, QStringLiteral("Radio00001"));
    Write(Byx::PatientArchive::CaseList(record), part(1));
    Write(QDir(Byx::PatientArchive::CaseFolder(record, QStringLiteral("Brylan00001"))).filePath(QStringLiteral("Project.OU0")), "OU0");

    const std::vector<Byx::RecordEntry> records = Byx::PatientArchive::ListRecords(patient);
    for (std::size_t r = 0; r < records.size() && r < kTaken; ++r) {
        const QString folder = Byx::PatientArchive::RecordFolder(patient, records[r].section);
        const std::vector<Byx::CaseEntry> cases = Byx::PatientArchive::ListCases(folder);
        // Duplicated before the deletions, while the source still exists. The copy is not in the
        // list read earlier, so it stays until its record is deleted.
        if (!cases.empty())
            Byx::PatientArchive::DuplicateCase(folder, cases.front(), error);
        for (std::size_t c = 0; c < cases.size() && c < kTaken; ++c)
            Byx::PatientArchive::DeleteCase(folder, cases[c].section, error);
        Byx::PatientArchive::DeleteRecord(patient, records[r].section, error);
    }

    Older::DesktopDatabase db;
    if (db.Open(archive.DatabaseFile(), error)) {
        if (part(2).isEmpty())
            for (const QByteArray& line : part(3).split('\n').mid(0, 16)) {
                // "Verdi|../../outside" gives the surname "Verdi" and the directory
                // "../../outside"; a line without a bar gets an empty directory.
                const int bar = line.indexOf('|');
                db.Execute(QStringLiteral("INSERT INTO Pazienti (Cognome, Directory) VALUES (?, ?)"),
                    { QString::fromUtf8(line.left(bar)), QString::fromUtf8(bar < 0 ? QByteArray() : line.mid(bar + 1)) }, error);
            }
        Byx::PatientRecordWindow::NewFolderNumber(db, archive);
        // The rows are collected and the query finished before deleting, so that no row is removed
        // from a table still being read.
        std::vector<std::pair<long, QString>> patients;
        QSqlQuery query(db.Connection());
        if (query.exec(QStringLiteral("SELECT idPaziente, Directory FROM Pazienti LIMIT 16")))
            while (query.next())
                patients.emplace_back(long(query.value(0).toLongLong()), query.value(1).toString());
        query.finish();
        for (const auto& [id, directory] : patients)
            archive.DeletePatient(db, id, directory, error);
    }
    db.Close();
    // The second half notices an archive folder that was itself deleted, and anything new next to
    // it. The folder listing is sorted by name, which is why the expected names stand in that
    // order.
    const bool kept = Tree(outside) == before
        && QDir(scratch).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
            == QStringList({ QStringLiteral("archive"), QStringLiteral("outside") });
    QDir(scratch).removeRecursively();
    return kept;
}

} // namespace ZelkTest
