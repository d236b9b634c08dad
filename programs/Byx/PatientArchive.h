#pragma once

#include <QDate>
#include <QString>

#include <cstddef>

#include <vector>

namespace Older {
class DesktopDatabase;
}

namespace Byx {

// One X-ray / model record of a patient, as "Radio.ini" lists it.
struct RecordEntry {
    QString section; // "Radio" + five digits
    QString data, tipo, note, etaRad, oggetto;
};

// One case (project) of a record, as "Casi.ini" lists it.
struct CaseEntry {
    QString section; // "Brylan" + five digits
    QString nome, data, modificato, protetto;
};

// The patient archive: the database folder with "Data.mdb" (or "Data_open.mdb") and its workgroup
// file, and under "Projects" one folder a patient, one a record inside it and one a case inside that,
// each level listed by a small INI file. Numbers of records and cases are never given twice.
class PatientArchive {
public:
    explicit PatientArchive(QString root);

    // "Byx.ini" [Archivi] "PathArchivi", or the documents folder + "tByx/" when it is empty.
    static QString RootFromSettings(const QString& iniPath);

    const QString& Root() const { return m_root; }
    QString DatabaseFolder() const;
    QString ProjectsFolder() const;
    // "Data_open.mdb" when it lies there, else "Data.mdb".
    QString DatabaseFile() const;
    QString PatientFolder(const QString& directory) const;
    static QString RecordFolder(const QString& patientFolder, const QString& section);
    static QString CaseFolder(const QString& recordFolder, const QString& section);
    static QString DirectoryText(long number);
    // A folder name read from the database or a list file is one part: no separator, no "." or
    // "..", no drive.
    static bool IsFolderName(const QString& name);
    // "Radio.ini" of a patient folder, "Casi.ini" of a record folder.
    static QString RecordList(const QString& patientFolder);
    static QString CaseList(const QString& recordFolder);

    // Makes the folders, the database with its table "Pazienti" and a stand-in workgroup file where
    // they are missing; false with the reason in error.
    bool CreateEmpty(QString& error) const;
    // The table "Pazienti" when the database lacks it.
    static bool CreatePatientTable(Older::DesktopDatabase& db, QString& error);

    // The most sections a list shows, and the longest list file read: far beyond any patient's
    // records, far below what would hold the program up.
    static constexpr std::size_t kListedLimit = 2000;
    static constexpr qint64 kListFileLimit = 4 * 1024 * 1024;
    // The records of a patient folder with a date, in section order; the cases of a record folder
    // with a name. Only the sections the list holds are read, whatever highest number it gives; a
    // section that is no folder name is left out (and logged), and so is what lies beyond the limits.
    static std::vector<RecordEntry> ListRecords(const QString& patientFolder);
    static std::vector<CaseEntry> ListCases(const QString& recordFolder);
    // The list text of a record's kind: "Solid Models", "Qvrt Digital Models", "STL Digital Models"
    // or the kind itself.
    static QString RecordKindText(const QString& oggetto);
    // The next number of "Radio.ini" or "Casi.ini" (its highest + 1), written back.
    static long TakeNextRecordNumber(const QString& patientFolder);
    static long TakeNextCaseNumber(const QString& recordFolder);

    // Deletions: the folder first (records and cases not forced: a folder holding a file without
    // write permission stays and false is returned), then the list's keys are emptied; the section
    // and the highest number stay. A name that is no folder name, or a folder that resolves outside
    // the one it is listed in, is refused with the reason and nothing is deleted.
    static bool DeleteRecord(const QString& patientFolder, const QString& section, QString& error);
    static bool DeleteCase(const QString& recordFolder, const QString& section, QString& error);
    // The patient's folder, forced, then the patient's row.
    bool DeletePatient(Older::DesktopDatabase& db, long id, const QString& directory, QString& error) const;
    // A copy of the case beside it, named "Copy of" + the name, dated today; its section or empty.
    static QString DuplicateCase(const QString& recordFolder, const CaseEntry& source, QString& error);

    // Copies a folder tree into another (made when missing), overwriting; links are left out. False
    // at the first file that cannot be copied, named in error.
    static bool CopyFolder(const QString& from, const QString& to, QString& error);
    // Removes a folder tree; not forced, it stops before anything when a file in it may not be
    // written, and names that file in error.
    static bool RemoveFolder(const QString& folder, bool forced, QString& error);

private:
    QString m_root;
};

} // namespace Byx
