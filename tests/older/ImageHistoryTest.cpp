// The image canvas's undo and redo history, per view, in a private folder.
#include "programs/older/ImageHistory.h"

#include "support/LockedFolder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

using Older::ImageHistory;

namespace {

// The width lets a test use pictures of different sizes, so that a restored state must bring back
// its size as well as its colours.
QImage Picture(const QColor& colour, int width = 8)
{
    QImage picture(width, 4, QImage::Format_ARGB32);
    picture.fill(colour);
    // A half-transparent corner the history must keep.
    picture.setPixelColor(0, 0, QColor(10, 20, 30, 128));
    return picture;
}

} // namespace

TEST(ImageHistoryTest, UndoAndRedoWalkTheEditsOfEachView)
{
    ImageHistory history(3);
    ASSERT_TRUE(history.IsValid());
    const QImage first = Picture(Qt::red);
    const QImage second = Picture(Qt::green, 6);
    const QImage third = Picture(Qt::blue, 4);

    // Two edits: first -> second -> third.
    QImage picture = first;
    // Add is given the picture as it was before the edit, and only then does the picture change.
    // The newest state, third, is therefore never added; Undo has to keep it for the redo.
    ASSERT_TRUE(history.Add(1, picture));
    picture = second;
    ASSERT_TRUE(history.Add(1, picture));
    picture = third;

    struct Step {
        bool undo;
        bool done;
        const QImage* shown;
    };
    const Step steps[] = {
        { true, true, &second }, { true, true, &first }, { true, false, &first }, // "No more undo!"
        { false, true, &second }, { false, true, &third }, { false, false, &third }, // "No more redo!"
    };
    // The picture goes in as the current state and comes out as the restored one. When a list is
    // at its end the call returns false and the picture stays as it was.
    for (const Step& s : steps) {
        EXPECT_EQ(s.undo ? history.Undo(1, picture) : history.Redo(1, picture), s.done);
        EXPECT_EQ(picture, *s.shown);
    }
    // The other views have their own, empty history.
    QImage other = first;
    EXPECT_FALSE(history.Undo(0, other));
    EXPECT_FALSE(history.Undo(2, other));
    // With three views the valid numbers are 0 to 2, so 3 is refused like an empty history.
    EXPECT_FALSE(history.Undo(3, other)) << "no such view";
    EXPECT_EQ(other, first);

    // An edit after an undo empties the redo list.
    ASSERT_TRUE(history.Undo(1, picture));
    EXPECT_EQ(history.RedoDepth(1), 1);
    ASSERT_TRUE(history.Add(1, picture));
    picture = Picture(Qt::yellow);
    EXPECT_EQ(history.RedoDepth(1), 0);
    EXPECT_FALSE(history.Redo(1, picture));
    ASSERT_TRUE(history.Undo(1, picture));
    EXPECT_EQ(picture, second);
}

TEST(ImageHistoryTest, TheFolderIsPrivateAndGoesWithTheHistory)
{
    auto history = std::make_unique<ImageHistory>(3);
    auto another = std::make_unique<ImageHistory>(3);
    // The path is copied because it is needed after the history is gone.
    const QString folder = history->Folder();
    EXPECT_NE(folder, another->Folder()) << "two canvases never share their files";
    ASSERT_TRUE(history->Add(2, Picture(Qt::red)));
    EXPECT_FALSE(QDir(folder).entryList(QDir::Files).isEmpty());
    history.reset();
    EXPECT_FALSE(QDir(folder).exists());
}

TEST(ImageHistoryTest, EveryKindOfPictureComesBackPixelForPixel)
{
    // Seven pixels of three bytes make 21, and QImage aligns each line to four bytes, so 24 are
    // used. The three left over are not part of the picture.
    QImage odd(7, 3, QImage::Format_RGB888); // lines of 21 bytes, padded in memory
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            odd.setPixel(x, y, qRgb(x * 30, y * 80, 200));
    QImage indexed(5, 5, QImage::Format_Indexed8);
    indexed.setColorTable({ qRgb(255, 0, 0), qRgb(0, 0, 255) });
    indexed.fill(0);
    indexed.setPixel(2, 2, 1);
    const QImage pictures[] = { Picture(Qt::green), odd, QImage(1, 1, QImage::Format_RGB32), indexed };
    for (const QImage& kept : pictures) {
        SCOPED_TRACE(kept.format());
        ImageHistory history(1);
        ASSERT_TRUE(history.Add(0, kept));
        // Smaller than most of the kept pictures, so Undo must replace size and format, not just
        // overwrite pixels.
        QImage picture = Picture(Qt::black, 3);
        const QImage later = picture;
        ASSERT_TRUE(history.Undo(0, picture));
        EXPECT_EQ(picture.size(), kept.size());
        // Both sides are brought to one format first: the colours must match, but the history may
        // return another pixel format.
        EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32), kept.convertToFormat(QImage::Format_ARGB32));
        ASSERT_TRUE(history.Redo(0, picture));
        EXPECT_EQ(picture, later);
    }
}

TEST(ImageHistoryTest, ADamagedStateIsRefusedAndThePictureKept)
{
    ImageHistory history(1);
    ASSERT_TRUE(history.Add(0, Picture(Qt::red)));
    for (const QString& name : QDir(history.Folder()).entryList(QDir::Files)) {
        QFile file(QDir(history.Folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Half a file simulates a state that was only partly written.
        ASSERT_TRUE(file.resize(file.size() / 2));
    }
    QImage picture = Picture(Qt::blue);
    const QImage before = picture;
    EXPECT_FALSE(history.Undo(0, picture));
    EXPECT_EQ(picture, before);
    // The refused state still counts as one step; a failed Undo does not take it off the list.
    EXPECT_EQ(history.UndoDepth(0), 1);
}

TEST(ImageHistoryTest, AStepThatCannotBeWrittenKeepsTheStatesThere)
{
    ImageHistory history(1);
    ASSERT_TRUE(history.Add(0, Picture(Qt::red)));
    QImage picture = Picture(Qt::blue);
    {
        // Unlocks at the end of the block, so that the same steps can succeed afterwards.
        ZelkTest::LockedFolder locked(history.Folder());
        if (!locked.IsLocked())
            GTEST_SKIP() << "the folder cannot be locked here";
        EXPECT_FALSE(history.Add(0, picture));
        // Undo fails too while the folder is locked, and neither the picture nor the depth moves,
        // so the step can be tried again.
        EXPECT_FALSE(history.Undo(0, picture));
        EXPECT_EQ(picture, Picture(Qt::blue));
        EXPECT_EQ(history.UndoDepth(0), 1);
    }
    // One state is one file: the red picture is still there and the two failed calls added
    // nothing.
    EXPECT_EQ(QDir(history.Folder()).entryList(QDir::Files).size(), 1) << "no part of a state is left";
    ASSERT_TRUE(history.Undo(0, picture));
    EXPECT_EQ(picture, Picture(Qt::red));
    ASSERT_TRUE(history.Redo(0, picture));
    EXPECT_EQ(picture, Picture(Qt::blue));
}
