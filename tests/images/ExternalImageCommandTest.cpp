/*
 * Runs the external image commands through the shared history manager on real files in a temporary
 * folder, and compares file contents after undo, redo and the dropping of steps. The tests make
 * the file change themselves, by a write or a rename, and the command then has to reverse and
 * repeat it. Transform commands are recorded before the file changes, while parked, renamed and
 * kept-copy commands are recorded after it. Where a command takes two paths, the first is where
 * its file lies now and the second is the other place involved. Commands and sets are created with
 * new and handed to the manager, and no test deletes them.
 */
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/ExternalImageObserver.h"
#include "zelk/images/HistoryCommandExternalImage.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTransform>

#include <string>

using Zelk::History::HistoryManager;
using Zelk::History::Images::HistoryCommandExternalImage;

namespace {

// Counts the two kinds of notice separately, so a test can tell how often a command reported a
// change.
struct Observer : Zelk::Images::ExternalImageObserver {
    int components = 0;
    int pictures = 0;
    void NotifyComponentsChanged() override { ++components; }
    void NotifyPicturesChanged() override { ++pictures; }
};

// A file that cannot be opened reads as empty, just like an empty one, so the expected contents in
// these tests are non-empty.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing truncates, so the old contents are replaced whole. A failed open ends only
// this function, not the calling test. The file is flushed and closed when it goes out of scope.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The quality is fixed, so the original and the rotated picture are encoded with the same setting.
QByteArray Jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// The history is one object for the whole process, so steps left by another test would be undone
// here. The destructor also runs when an ASSERT leaves the test early.
struct HistoryGuard {
    HistoryGuard() { HistoryManager::Instance().Clear(); }
    ~HistoryGuard() { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST(ExternalImageCommandTest, RotatedJpegIsByteIdenticalAfterUndo)
{
    HistoryGuard guard;
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath("photo.jpg");
    QImage image(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, qRgb(x * 8, y * 16, 90));
    const QByteArray original = Jpeg(image);
    Write(path, original);
    Observer observer;

    // The command is given only the path, so it must be recorded while the file still holds the
    // original bytes. JPEG is lossy: rotating the picture back and saving it again would not
    // reproduce them.
    HistoryManager::Instance().AddCommand(new HistoryCommandExternalImage(
        nullptr, HistoryCommandExternalImage::RotatedRight, &observer, path.toStdWString()));
    const QByteArray rotated = Jpeg(QImage::fromData(original).transformed(QTransform().rotate(90)));
    Write(path, rotated);

    // Several rounds, because a loss from repeated encoding could build up and show only later.
    for (int round = 0; round < 3; ++round) {
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Read(path), original);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(Read(path), rotated);
    }
    // Three rounds of one undo and one redo make six notices; recording the command sends none.
    EXPECT_EQ(observer.components, 6);
    EXPECT_EQ(observer.pictures, 6);
}

TEST(ExternalImageCommandTest, ParkedFilesComeBackAndAreDeletedOnlyWhenCommitted)
{
    // Whether the removal is undone before its step is dropped.
    struct Case {
        const char* name;
        bool undo;
    };
    const Case cases[] = {
        // The deletion stays: dropping its step deletes the parked files.
        { "committed, history cleared", false },
        // Undone: the files are back in use, the dropped redo deletes nothing.
        { "undone, redo dropped", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryGuard guard;
        ZelkTest::TempDir dir;
        const QString picture = dir.FilePath("photo.jpg");
        const QString side = dir.FilePath("photo.xml");
        Write(picture, "picture bytes");
        Write(side, "<picture/>");
        // Both files go into one set, so a single undo brings back the picture and its side file
        // together.
        auto* set = new Zelk::History::HistorySet;
        QStringList parked;
        for (const QString& path : { picture, side }) {
            // The test does the move itself, and the command receives the parking path first and
            // the original path second.
            const std::wstring park = HistoryCommandExternalImage::MakeParkingPath(path.toStdWString());
            ASSERT_TRUE(QFile::rename(path, QString::fromStdWString(park)));
            set->AddCommand(new HistoryCommandExternalImage(
                set, HistoryCommandExternalImage::Parked, nullptr, park, path.toStdWString()));
            parked << QString::fromStdWString(park);
        }
        // The set is added once it is complete; from here the history holds it as one step.
        HistoryManager::Instance().AddHistorySet(set);
        EXPECT_FALSE(QFile::exists(picture));
        if (c.undo) {
            HistoryManager::Instance().Undo();
            EXPECT_EQ(Read(picture), QByteArray("picture bytes"));
            EXPECT_EQ(Read(side), QByteArray("<picture/>"));
            // Dropping the undone step must not touch the picture, which is back at its own path.
            HistoryManager::Instance().ClearRedo();
            EXPECT_TRUE(QFile::exists(picture));
        } else {
            HistoryManager::Instance().Clear();
        }
        // Holds in both cases for different reasons: after the undo the files were moved back,
        // otherwise clearing the history deleted them.
        for (const QString& path : parked)
            EXPECT_FALSE(QFile::exists(path));
    }
}

TEST(ExternalImageCommandTest, ParkingNamesAreUniqueAndStayInTheTemporaryFolder)
{
    // The same input twice must give two names, so pictures of equal name can be parked at the
    // same time. The folders and the ".." in the path must not carry over into the result.
    const std::wstring first = HistoryCommandExternalImage::MakeParkingPath(L"/some/where/../photo.jpg");
    const std::wstring second = HistoryCommandExternalImage::MakeParkingPath(L"/some/where/../photo.jpg");
    EXPECT_NE(first, second);
    for (const std::wstring& path : { first, second }) {
        const QFileInfo info(QString::fromStdWString(path));
        // Both sides pass through QFileInfo, so the two folder paths are compared in the same
        // absolute form.
        EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_TRUE(info.fileName().endsWith(QStringLiteral("photo.jpg")));
    }
}

TEST(ExternalImageCommandTest, KeptCopyExchangesContentsAndGoesWithTheCommand)
{
    struct Case {
        const char* name;
        bool undo;
        // What the picture must contain once the step is gone.
        const char* kept;
    };
    const Case cases[] = {
        { "edit kept, history cleared", false, "cropped" },
        { "edit undone, redo dropped", true, "uncropped" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryGuard guard;
        ZelkTest::TempDir dir;
        const QString path = dir.FilePath("photo.jpg");
        const QString copy = dir.FilePath("photo.orig");
        Write(path, "uncropped");
        // Copied before the crop is written, so the copy holds the old contents. QFile::copy does
        // not overwrite an existing file, hence the check.
        ASSERT_TRUE(QFile::copy(path, copy));
        Write(path, "cropped");
        HistoryManager::Instance().AddCommand(new HistoryCommandExternalImage(
            nullptr, HistoryCommandExternalImage::KeptCopy, nullptr, copy.toStdWString(), path.toStdWString()));
        // Undo swaps the contents of the two files: the copy now holds the cropped bytes, which
        // the redo needs.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Read(path), QByteArray("uncropped"));
        EXPECT_EQ(Read(copy), QByteArray("cropped"));
        HistoryManager::Instance().Redo();
        EXPECT_EQ(Read(path), QByteArray("cropped"));
        EXPECT_EQ(Read(copy), QByteArray("uncropped"));
        // Both branches drop the step, once while it is undone and once while it is in effect.
        if (c.undo) {
            HistoryManager::Instance().Undo();
            HistoryManager::Instance().ClearRedo();
        } else {
            HistoryManager::Instance().Clear();
        }
        EXPECT_EQ(Read(path), QByteArray(c.kept));
        // The copy is gone either way and only the picture remains in the folder.
        EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList { "photo.jpg" });
    }
}

TEST(ExternalImageCommandTest, FailedFileOperationsLeaveCommandAndFilesAlone)
{
    HistoryGuard guard;
    ZelkTest::TempDir dir;
    const QString from = dir.FilePath("old.jpg");
    const QString to = dir.FilePath("new.jpg");
    Write(to, "renamed picture");
    // The pointer is kept to ask the command for its path later, which is valid only while the
    // history still holds the command.
    auto* rename = new HistoryCommandExternalImage(
        nullptr, HistoryCommandExternalImage::Renamed, nullptr, to.toStdWString(), from.toStdWString());
    HistoryManager::Instance().AddCommand(rename);
    // Something else took the old name meanwhile: the undo moves nothing and overwrites nothing.
    Write(from, "intruder");
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Read(to), QByteArray("renamed picture"));
    EXPECT_EQ(Read(from), QByteArray("intruder"));
    // After the failed move the command still names the file where it really is, so its next run
    // starts from the right place.
    EXPECT_EQ(rename->GetPath(), to.toStdWString());
    QFile::remove(from);
    // The command moves the file from its current path to the other one, whichever direction is
    // asked for. As the undo moved nothing, this redo carries out the move to the old name.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Read(from), QByteArray("renamed picture"));
    EXPECT_FALSE(QFile::exists(to));

    // A transform of a file that cannot be read keeps nothing and writes nothing.
    HistoryManager::Instance().AddCommand(new HistoryCommandExternalImage(
        nullptr, HistoryCommandExternalImage::MirroredVertically, nullptr, dir.FilePath("missing.jpg").toStdWString()));
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(QFile::exists(dir.FilePath("missing.jpg")));
}
