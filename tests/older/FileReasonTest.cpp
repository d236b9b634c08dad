// A file's failure told in the program's language whatever the kind of the failure.
#include "programs/older/FileReason.h"
#include "programs/older/LanguageTable.h"

#include "support/SpecialFiles.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>

namespace {

TEST(FileReasonTest, EachKindOfFailureIsToldInTheProgramsLanguage)
{
    ZelkTest::TempDir dir;
    const struct {
        const char* what;
        // Has to leave its error in the file it is given, since the reason is read from that same
        // QFile afterwards.
        std::function<void(QFile&)> fail;
        const char* italian;
        const char* english;
    } cases[] = {
        {"a file in a missing folder",
            [&](QFile& file) {
                // Opening for writing does not create folders, so the missing parent makes it
                // fail. This path gives the general "cannot be opened", not "does not exist".
                file.setFileName(dir.FilePath(QStringLiteral("missing/x.txt")));
                EXPECT_FALSE(file.open(QIODevice::WriteOnly));
            },
            "il file non si apre", "the file cannot be opened"},
        {"a full disk",
            [](QFile& file) {
                // This Linux device opens normally and fails every write with "no space left",
                // which stands in for a full disk.
                file.setFileName(QStringLiteral("/dev/full"));
                // Without Unbuffered the single byte would go into QFile's buffer and write would
                // return 1; the failure would only show at the flush.
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
                EXPECT_EQ(file.write("x", 1), -1);
            },
            "il disco è pieno o il sistema non ha risorse libere", "the disk is full or the system has no free resources"},
    };
    for (const auto& c : cases)
        for (const char* language : {"IT", "EN"}) {
            SCOPED_TRACE(std::string(c.what) + " in " + language);
            Older::LanguageTable::SetCode(QString::fromLatin1(language));
            // A new object for each round, so no error from the round before can be taken for this
            // one.
            QFile file;
            c.fail(file);
            const bool italian = QLatin1String(language) == QLatin1String("IT");
            EXPECT_EQ(Older::FileReason::Of(file), QString::fromUtf8(italian ? c.italian : c.english));
        }
    // The language is shared by the whole process, so it is set to a known value for the tests
    // that follow.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

TEST(FileReasonTest, ASystemCallsFailureIsToldInTheProgramsLanguage)
{
    ZelkTest::TempDir dir;
    dir.WriteFile(QStringLiteral("file.txt"), "x");
    // Writing a file inside makes "full" a folder, and rename cannot put a plain file in a
    // folder's place.
    dir.WriteFile(QStringLiteral("full/inside.txt"), "x");
    const struct {
        const char* what;
        const char* from;
        const char* to;
        const char* italian;
        const char* english;
    } cases[] = {
        {"nothing to move", "missing.txt", "moved.txt", "il file o la cartella non esiste", "the file or folder does not exist"},
        {"a folder in the way", "file.txt", "full", "al suo posto c'è una cartella", "a folder stands in its place"},
    };
    for (const auto& c : cases)
        for (const char* language : {"IT", "EN"}) {
            SCOPED_TRACE(std::string(c.what) + " in " + language);
            Older::LanguageTable::SetCode(QString::fromLatin1(language));
            // errno is read inside the same expression, before the temporary byte arrays are
            // destroyed and before another call can change it.
            const int code = std::rename(QFile::encodeName(dir.FilePath(QString::fromLatin1(c.from))).constData(),
                                 QFile::encodeName(dir.FilePath(QString::fromLatin1(c.to))).constData())
                    != 0
                ? errno
                : 0;
            // A code of 0 would mean the rename went through. As a failed rename changes nothing
            // on disk, the second language finds the same files again.
            ASSERT_NE(code, 0);
            const bool italian = QLatin1String(language) == QLatin1String("IT");
            EXPECT_EQ(Older::FileReason::OfSystem(code), QString::fromUtf8(italian ? c.italian : c.english));
        }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

// A file chosen to be read: a regular file that reads has no reason against it; anything else is
// told by its kind in the program's language, a pipe at once, without waiting for a writer.
TEST(FileReasonTest, AChosenFileThatCannotBeReadIsToldWhy)
{
    ZelkTest::TempDir dir;
    const QString pipe = dir.FilePath(QStringLiteral("pipe.png"));
    ASSERT_TRUE(ZelkTest::MakeFifo(pipe));
    const QString unreadable = ZelkTest::UnreadableFile(dir.Path());
    ASSERT_FALSE(unreadable.isEmpty());
    // Permissions do not stop a superuser, so for one the helper gives a path under /proc instead.
    // The expected reason then changes from "access denied" to "the disk cannot be read".
    const bool superuser = unreadable.startsWith(QLatin1String("/proc/"));
    // An empty expected text means there is nothing against reading the file. That holds for a
    // file of zero bytes too, and for one whose content is no complete picture, as only
    // readability is judged.
    const struct {
        const char* what;
        // Held as a QString because the paths are made at run time; a plain pointer into a
        // temporary would dangle once the table is built.
        QString path;
        const char* italian;
        const char* english;
    } cases[] = {
        {"a picture", dir.WriteFile(QStringLiteral("picture.png"), "\x89PNG"), "", ""},
        {"an empty file", dir.WriteFile(QStringLiteral("empty"), ""), "", ""},
        {"a pipe", pipe, "non è un file ma una pipe, un dispositivo o un socket", "it is no file but a pipe, a device or a socket"},
        {"a device", ZelkTest::DeviceFile(), "non è un file ma una pipe, un dispositivo o un socket",
            "it is no file but a pipe, a device or a socket"},
        {"a folder", dir.Path(), "è una cartella", "it is a folder"},
        {"a missing file", dir.FilePath(QStringLiteral("missing.png")), "il file o la cartella non esiste",
            "the file or folder does not exist"},
        {"an unreadable file", unreadable, superuser ? "il disco non si può leggere" : "accesso negato",
            superuser ? "the disk cannot be read" : "access denied"},
    };
    for (const auto& c : cases)
        for (const char* language : {"IT", "EN"}) {
            SCOPED_TRACE(std::string(c.what) + " in " + language);
            Older::LanguageTable::SetCode(QString::fromLatin1(language));
            const bool italian = QLatin1String(language) == QLatin1String("IT");
            EXPECT_EQ(Older::FileReason::ForReading(c.path), QString::fromUtf8(italian ? c.italian : c.english));
        }
    // Leaves English set, as the loop ends each case with it and later tests may depend on the
    // shared code.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

} // namespace
