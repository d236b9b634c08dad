/*
 * Tests pictures on disk together with their XML side files: listing a folder, cropping, turning,
 * renaming, describing, removing and copying. The fixture builds a fresh folder for each test, and
 * the tests compare file bytes before and after an operation and its undo. Edits of a picture with
 * an observer become steps in the shared history, while the same edits without an observer change
 * the files and record nothing. ImageMagick creates the pictures and reports their format and
 * size, so the results are judged by a tool other than the code under test.
 */
#include "zelk/history/HistoryManager.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/ExternalImageObserver.h"

#include "support/ImageMagick.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "support/XmlLint.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUuid>

#include <map>

using Zelk::History::HistoryManager;
using Zelk::Images::ExternalImage;
using Zelk::Images::ExternalImageList;

namespace {

// Counts notices of each kind; the fixture attaches it to the pictures it creates unless told
// otherwise.
struct FolderObserver : Zelk::Images::ExternalImageObserver {
    int components = 0;
    int pictures = 0;
    void NotifyComponentsChanged() override { ++components; }
    void NotifyPicturesChanged() override { ++pictures; }
};

// A scratch folder of ImageMagick pictures with side files, an observer and an empty history.
class ExternalImageTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on both
    // pictures being present.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // The helper returns an error text, empty on success. "logo:" is a picture built into
        // ImageMagick, 640 by 480 pixels.
        ASSERT_EQ(ZelkTest::MakePictureFile({ "logo:" }, m_dir.FilePath("A.jpg")), QString());
        // Red, 40 by 30, with columns 0 to 19 painted blue. The two halves make the direction of a
        // turn or a mirroring visible.
        ASSERT_EQ(ZelkTest::MakePictureFile({ "-size", "40x30", "xc:red", "-fill", "blue", "-draw",
                      "rectangle 0,0 19,29" },
                      m_dir.FilePath("b.png")),
            QString());
        // Must not show up in the listing. Only A.jpg gets a side file below; b.png covers the
        // case without one.
        m_dir.WriteFile("notes.txt", "not a picture");
        m_dir.WriteFile("A.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ImageInfo Model=\"case.vxp\" Description=\"front\"/>\n");
    }
    // Runs before the fixture's members are destroyed, so the steps go while the folder and the
    // observer still exist.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Reads the side file first and passes its contents to the constructor, which takes the
    // description before the model, the reverse of the reading order. Without a side file both
    // stay empty. Pass false for observed to get a picture whose edits leave no history step.
    std::unique_ptr<ExternalImage> Picture(const char* file, bool observed = true)
    {
        const std::wstring path = m_dir.FilePath(file).toStdWString();
        std::wstring model;
        std::wstring description;
        ExternalImage::ReadInfoFile(ExternalImage::GetInfoFilePath(path), model, description);
        auto picture = std::make_unique<ExternalImage>(
            path, QFileInfo(file).completeBaseName().toStdWString(), description, model);
        if (observed)
            picture->AddObserver(&m_observer);
        return picture;
    }

    // Every file of the folder with its bytes.
    std::map<QString, QByteArray> Folder() const
    {
        // Comparing two of these maps finds a changed, missing or extra file at once, including a
        // leftover copy or side file.
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(m_dir.Path()).entryList(QDir::Files))
            files[name] = ZelkTest::ReadAll(m_dir.FilePath(name));
        return files;
    }

    ZelkTest::TempDir m_dir;
    FolderObserver m_observer;
};

} // namespace

TEST_F(ExternalImageTest, AFolderListsItsPicturesByNameWithTheirSideFiles)
{
    ExternalImageList list(&m_observer);
    list.Load(true, false, L"", L"", m_dir.Path().toStdWString());
    ASSERT_EQ(list.GetPictures().size(), 2u);
    const ExternalImage& a = *list.GetPictures()[0];
    const ExternalImage& b = *list.GetPictures()[1];
    EXPECT_EQ(a.GetName(), L"A");
    EXPECT_EQ(a.GetPath(), m_dir.FilePath("A.jpg").toStdWString());
    EXPECT_EQ(a.GetModel(), L"case.vxp");
    EXPECT_EQ(a.GetDescription(), L"front");
    EXPECT_EQ(b.GetName(), L"b");
    EXPECT_EQ(b.GetModel(), L"");
    EXPECT_EQ(b.GetDescription(), L"") << "no side file";

    // The same folder is given for both sources, so its two pictures appear twice. The total is 4
    // and not 6, because each load replaces the earlier list.
    list.Load(true, true, m_dir.Path().toStdWString(), L"case.vxp", m_dir.Path().toStdWString());
    EXPECT_EQ(list.GetPictures().size(), 4u) << "the study folder's pictures follow";
    // With both sources switched off the list ends up empty instead of keeping the last result.
    list.Load(false, false, L"", L"", L"");
    EXPECT_TRUE(list.GetPictures().empty());
}

TEST_F(ExternalImageTest, SideFilesAreWellFormedAndReadBack)
{
    // The description contains the characters XML must escape and letters outside ASCII, so both
    // escaping and UTF-8 encoding are needed for it to read back unchanged.
    ExternalImage picture(m_dir.FilePath("b.png").toStdWString(), L"b", L"<\"upper\" & 'lower'> żółw", L"my case.vxp");
    ASSERT_TRUE(picture.WriteInfoFile());
    const QString side = m_dir.FilePath("b.xml");
    EXPECT_EQ(ZelkTest::XmlLintErrors(side), QString());
    EXPECT_TRUE(ZelkTest::ReadAll(side).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ImageInfo>"));
    std::wstring model;
    std::wstring description;
    ExternalImage::ReadInfoFile(side.toStdWString(), model, description);
    EXPECT_EQ(model, L"my case.vxp");
    EXPECT_EQ(description, L"<\"upper\" & 'lower'> żółw");

    m_dir.WriteFile("broken.xml", "<ImageInfo Model=");
    // The variables still hold the values of the good file, so this shows that a failed read
    // empties them rather than leaving them alone.
    ExternalImage::ReadInfoFile(m_dir.FilePath("broken.xml").toStdWString(), model, description);
    EXPECT_EQ(model, L"");
    EXPECT_EQ(description, L"");
}

TEST_F(ExternalImageTest, ACropIsUndoneWithTheKeptCopy)
{
    auto picture = Picture("A.jpg");
    const auto before = Folder();
    // The corners are given in reverse order and both belong to the result: columns 5 to 10 make 6
    // and rows 8 to 20 make 13.
    ASSERT_TRUE(picture->Crop(QPoint(10, 20), QPoint(5, 8)));
    EXPECT_EQ(ZelkTest::IdentifyPicture(m_dir.FilePath("A.jpg")).size, QSize(6, 13));
    EXPECT_EQ(m_observer.pictures, 1);
    const QByteArray cropped = ZelkTest::ReadAll(m_dir.FilePath("A.jpg"));
    HistoryManager::Instance().Undo();
    // The whole folder is compared, so the copy kept for the redo may not lie beside the picture.
    EXPECT_EQ(Folder(), before) << "the uncropped picture and its side file";
    // The picture object was in use during the crop, so an image cached from that time would have
    // the wrong size here.
    ASSERT_NE(picture->GetImage(), nullptr);
    EXPECT_EQ(picture->GetImage()->size(), QSize(640, 480)) << "the file changed on disk, so it is read again";
    // Compared with the bytes saved after the crop, so the redo has to restore that file exactly.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(ZelkTest::ReadAll(m_dir.FilePath("A.jpg")), cropped);
}

TEST_F(ExternalImageTest, TransformsKeepTheFormatOfTheNameAndUndoToTheSameBytes)
{
    auto picture = Picture("b.png");
    const QByteArray before = ZelkTest::ReadAll(m_dir.FilePath("b.png"));
    ASSERT_TRUE(picture->RotateLeft());
    const ZelkTest::PictureIdentity rotated = ZelkTest::IdentifyPicture(m_dir.FilePath("b.png"));
    EXPECT_EQ(rotated.format, "PNG");
    EXPECT_EQ(rotated.size, QSize(30, 40));
    const QImage saved(m_dir.FilePath("b.png"));
    // A left turn moves column x to row 39 - x, so the blue columns 0 to 19 become rows 20 to 39.
    // Row 35 was column 4.
    EXPECT_EQ(saved.pixel(5, 35), qRgb(0, 0, 255)) << "the blue left half is at the bottom";
    const QByteArray rotatedBytes = ZelkTest::ReadAll(m_dir.FilePath("b.png"));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ZelkTest::ReadAll(m_dir.FilePath("b.png")), before) << "byte for byte";
    HistoryManager::Instance().Redo();
    EXPECT_EQ(ZelkTest::ReadAll(m_dir.FilePath("b.png")), rotatedBytes);

    ASSERT_TRUE(picture->MirrorVerticallyUnrecorded());
    // The one step counted is the earlier turn.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "no step of its own";
    ASSERT_NE(picture->GetImage(), nullptr);
    // The blue half lay at the bottom after the turn, so blue near the top shows that top and
    // bottom were exchanged.
    EXPECT_EQ(picture->GetImage()->pixel(5, 2), qRgb(0, 0, 255));

    // The file is turned all the same, from 640 by 480 to 480 by 640, but the step count stays at
    // 1.
    auto unobserved = Picture("A.jpg", false);
    ASSERT_TRUE(unobserved->RotateRight());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "nobody to hear of an undo";
    EXPECT_EQ(ZelkTest::IdentifyPicture(m_dir.FilePath("A.jpg")).size, QSize(480, 640));
}

TEST_F(ExternalImageTest, RenamingAndDescribing)
{
    auto picture = Picture("b.png");
    const auto untouched = Folder();
    // Setting the current values counts as success, yet writes no side file and records no step.
    EXPECT_TRUE(picture->SetInfo(L"b", L""));
    EXPECT_EQ(Folder(), untouched) << "unchanged touches no file";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    auto a = Picture("A.jpg");
    m_dir.WriteFile("taken.jpg", "someone else");
    // Taken after taken.jpg is written, so it also shows that the refused rename leaves that file
    // alone.
    const auto before = Folder();
    // A name in use or one containing a path separator is refused as a whole: the new description
    // is not stored either, in the object or on disk.
    EXPECT_FALSE(a->SetInfo(L"taken", L"new"));
    EXPECT_FALSE(a->SetInfo(L"../outside", L"new"));
    EXPECT_FALSE(a->SetInfo(L"sub/inside", L"new"));
    EXPECT_EQ(Folder(), before);
    EXPECT_EQ(a->GetName(), L"A");
    EXPECT_EQ(a->GetDescription(), L"front");

    // The new name is given without an extension and the file keeps .png. The description creates
    // smile.xml, as b.png had no side file.
    EXPECT_TRUE(picture->SetInfo(L"smile", L"after"));
    EXPECT_FALSE(QFile::exists(m_dir.FilePath("b.png")));
    EXPECT_EQ(ZelkTest::ReadAll(m_dir.FilePath("smile.png")), untouched.at("b.png")) << "renamed, not converted";
    EXPECT_EQ(ZelkTest::IdentifyPicture(m_dir.FilePath("smile.png")).format, "PNG");
    std::wstring model;
    std::wstring description;
    ExternalImage::ReadInfoFile(m_dir.FilePath("smile.xml").toStdWString(), model, description);
    EXPECT_EQ(description, L"after");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Rename and side file form one step, so a single undo restores the old name and also removes
    // the new smile.xml.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Folder(), before);

    // With the name unchanged only the side file is rewritten, and the model stored in it must
    // survive.
    EXPECT_TRUE(a->SetInfo(L"A", L"only the description"));
    EXPECT_TRUE(QFile::exists(m_dir.FilePath("A.jpg"))) << "the name keeps its extension";
    ExternalImage::ReadInfoFile(m_dir.FilePath("A.xml").toStdWString(), model, description);
    EXPECT_EQ(model, L"case.vxp");
    EXPECT_EQ(description, L"only the description");
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Folder(), before);
}

TEST_F(ExternalImageTest, ARemovalIsUndoneOrItsParkedFilesGoWithTheHistory)
{
    // A name of its own, so its parked copies can be found in the temporary folder.
    const QString unique = "gone" + QUuid::createUuid().toString(QUuid::Id128);
    ASSERT_TRUE(QFile::copy(m_dir.FilePath("A.jpg"), m_dir.FilePath(unique + ".jpg")));
    ASSERT_TRUE(QFile::copy(m_dir.FilePath("A.xml"), m_dir.FilePath(unique + ".xml")));
    const auto before = Folder();
    // Counts the parked copies by the end of their names, an underscore followed by the original
    // file name. The unique part keeps files of other runs out of the count.
    const auto parked = [&unique]() {
        return QDir(QDir::tempPath()).entryList({ "*_" + unique + ".*" }, QDir::Files).size();
    };
    auto picture = Picture(qPrintable(unique + ".jpg"));
    ASSERT_TRUE(picture->Remove());
    EXPECT_FALSE(QFile::exists(m_dir.FilePath(unique + ".jpg")));
    EXPECT_FALSE(QFile::exists(m_dir.FilePath(unique + ".xml")));
    // The picture and its side file are parked separately.
    EXPECT_EQ(parked(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Folder(), before) << "both files back, byte for byte";
    // The undo moves the files rather than copying them, so nothing stays behind in the temporary
    // folder.
    EXPECT_EQ(parked(), 0);

    // Parks the files again, so that clearing the history has copies to delete.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(parked(), 2);
    HistoryManager::Instance().Clear();
    EXPECT_EQ(parked(), 0) << "clearing the history deletes the parked copies";

    auto unobserved = Picture("b.png", false);
    ASSERT_TRUE(unobserved->Remove());
    EXPECT_FALSE(QFile::exists(m_dir.FilePath("b.png")));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(ExternalImageTest, ThumbnailsAndUnreadablePictures)
{
    auto picture = Picture("A.jpg");
    ASSERT_NE(picture->GetSmallImageVersion(), nullptr);
    // The 640 by 480 picture is scaled to fit with its proportions kept: 200 * 480 / 640 is 150.
    EXPECT_EQ(picture->GetSmallImageVersion()->size(), QSize(200, 150));
    // The extension promises a picture but the contents cannot be decoded. Loading gives null, and
    // each edit is refused before anything is written or recorded.
    m_dir.WriteFile("fake.jpg", "not a picture");
    auto fake = Picture("fake.jpg");
    EXPECT_EQ(fake->GetImage(), nullptr);
    EXPECT_EQ(fake->GetSmallImageVersion(), nullptr);
    EXPECT_FALSE(fake->RotateLeft());
    EXPECT_FALSE(fake->Crop(QPoint(0, 0), QPoint(1, 1)));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(ZelkTest::ReadAll(m_dir.FilePath("fake.jpg")), QByteArray("not a picture"));

    ASSERT_TRUE(picture->SaveCopyAs(m_dir.FilePath("copy.jpg").toStdWString()));
    // Equal bytes show that the copy is not encoded again, which would change a JPEG.
    EXPECT_EQ(ZelkTest::ReadAll(m_dir.FilePath("copy.jpg")), ZelkTest::ReadAll(m_dir.FilePath("A.jpg")));
    // A missing target folder makes the copy fail.
    EXPECT_FALSE(picture->SaveCopyAs(m_dir.FilePath("no/folder/copy.jpg").toStdWString()));
}
