/*
 * Gives archive tests a working database and folder tree without touching a real archive. SetUp
 * creates the archive first, since the database opened next is the file that creation leaves
 * behind. Rows and patient folders are then added straight through SQL and the file system,
 * bypassing the program's windows.
 */
#pragma once

#include "programs/Byx/PatientArchive.h"
#include "programs/older/DesktopDatabase.h"

#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QDir>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

// An empty patient archive in a scratch folder with its database open, the program's questions
// answered by the test.
class ArchiveFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_archive.CreateEmpty(error)) << qPrintable(error);
        ASSERT_TRUE(m_db.Open(m_archive.DatabaseFile(), error)) << qPrintable(error);
    }

    // A patient row with its folder.
    void AddPatient(const QString& surname, const QString& name, const QString& directory,
        const QString& birth = QStringLiteral("1990-04-03"), const QString& sex = QStringLiteral("M"))
    {
        QString error;
        EXPECT_TRUE(m_db.Execute(QStringLiteral("INSERT INTO Pazienti (Cognome, Nome, Sesso, Nascita, Note, Directory) "
                                                "VALUES (?, ?, ?, ?, 'note', ?)"),
            {surname, name, sex, birth, directory}, error))
            << qPrintable(error);
        QDir().mkpath(m_archive.PatientFolder(directory));
    }

    int PatientRows()
    {
        QSqlQuery query(m_db.Connection());
        query.exec(QStringLiteral("SELECT COUNT(*) FROM Pazienti"));
        query.next();
        return query.value(0).toInt();
    }

    // The order of these members matters: the archive is built from the scratch folder's path, and
    // destruction runs backwards, so the database object goes before the folder.
    ZelkTest::TempDir m_dir;
    Byx::PatientArchive m_archive{m_dir.Path()};
    Older::DesktopDatabase m_db;
    FakeUserDialogs m_dialogs;
};
