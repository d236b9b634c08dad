/*
 * Runs picture edits on a small two-colour PNG and checks the outcome through pixels, stored
 * bytes, notifications and the undo history. A case starts from a fresh picture and an empty
 * history, edits it, then steps the history back and forth. Recorded edits turn the PNG into JPEG
 * bytes, so undo has to return the old bytes themselves. Input that cannot be decoded, or a naming
 * that changes nothing, must leave no undo step.
 */
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/PictureEdits.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/images/InternalImageObserver.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <functional>
#include <string>

using Zelk::History::HistoryManager;
using Zelk::Images::InternalImage;
namespace Edits = Zelk::Geometry::PictureEdits;

namespace {

// The history is one shared instance, so a leftover step would upset the exact undo counts.
// Clearing in the destructor also covers a test that an ASSERT leaves early.
struct EditHistoryGuard {
    EditHistoryGuard() { HistoryManager::Instance().Clear(); }
    ~EditHistoryGuard() { HistoryManager::Instance().Clear(); }
};

struct CountingObserver : Zelk::Images::InternalImageObserver {
    int pictures = 0;
    int modified = 0;
    void NotifyGeometryChanged() override { }
    void NotifyComponentsChanged() override { }
    void NotifyRepaint() override { }
    void NotifyPicturesChanged() override { ++pictures; }
    void NotifyModified() override { ++modified; }
};

// A 40 x 20 PNG whose left half is red and right half blue, named and flagged.
std::unique_ptr<InternalImage> HalvesPicture()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Columns 0 to 19 turn red and 20 to 39 stay blue, so a turn or a mirroring shows in where the
    // red lies.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The number, the texts and both flags are set so that the edits can be checked for carrying
    // them over.
    auto picture = std::make_unique<InternalImage>(7);
    picture->Allocate(0, L"halves", L"red and blue");
    picture->SetData(png.toStdString());
    picture->SetCalibrated(true);
    picture->SetCephalogram(true);
    return picture;
}

bool Reddish(QRgb c)
{
    // Limits instead of an exact colour, because JPEG is lossy and one edit also adjusts the
    // picture. The blue half fails both conditions.
    return qRed(c) > 200 && qBlue(c) < 60;
}

} // namespace

TEST(PictureEditsTest, EachEditIsOneUndoStepThatGivesTheBytesBack)
{
    // Turning left sends the left half to the bottom, so (10, 35) is red in the 20 x 40 result;
    // turning right sends it to the top. The crop corners come in reverse order and both ends
    // count: 10 - 5 + 1 = 6 wide and 20 - 8 + 1 = 13 high.
    const struct {
        const char* name;
        std::function<void(InternalImage&)> edit;
        QSize size;
        QPoint redPixel; // a pixel that is red after the edit
    } rows[] = {
        { "rotate left", [](InternalImage& p) { Edits::RotateLeft(p); }, { 20, 40 }, { 10, 35 } },
        { "rotate right", [](InternalImage& p) { Edits::RotateRight(p); }, { 20, 40 }, { 10, 5 } },
        { "mirror horizontally", [](InternalImage& p) { Edits::MirrorHorizontally(p); }, { 40, 20 },
            { 35, 10 } },
        { "mirror vertically", [](InternalImage& p) { Edits::MirrorVertically(p); }, { 40, 20 }, { 5, 10 } },
        { "crop", [](InternalImage& p) { Edits::Crop(p, QPoint(10, 20), QPoint(5, 8)); }, { 6, 13 },
            { 2, 2 } },
        { "rotate and mirror", [](InternalImage& p) { Edits::RotateAndMirror(p, 90, true, false); },
            { 20, 40 }, { 10, 35 } },
        { "adjust", [](InternalImage& p) { Edits::Adjust(p, -20, 100, 100); }, { 40, 20 }, { 5, 5 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EditHistoryGuard guard;
        auto picture = HalvesPicture();
        CountingObserver observer;
        picture->AddObserver(&observer);
        const std::string before = picture->GetData();
        row.edit(*picture);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        ASSERT_NE(picture->GetImage(), nullptr);
        EXPECT_EQ(picture->GetImage()->size(), row.size);
        EXPECT_TRUE(Reddish(picture->GetImage()->pixel(row.redPixel)));
        // FF D8 opens a JPEG, while a PNG starts with other bytes, so this proves that the edit
        // stored a new encoding.
        EXPECT_EQ(picture->GetData().substr(0, 2), std::string("\xFF\xD8")) << "edits store JPEG";
        EXPECT_EQ(picture->GetName(), L"halves");
        EXPECT_EQ(picture->GetNumber(), 7);
        EXPECT_TRUE(picture->IsCalibrated());
        EXPECT_TRUE(picture->IsCephalogram());
        // At least one, since an edit may notify more than once.
        EXPECT_GE(observer.pictures, 1);
        EXPECT_GE(observer.modified, 1);

        // Turning the JPEG back could not pass the next check: the original is a PNG and must
        // return unchanged.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(picture->GetData(), before) << "byte for byte";
        ASSERT_NE(picture->GetImage(), nullptr);
        EXPECT_EQ(picture->GetImage()->size(), QSize(40, 20)) << "the cached decoding went with the bytes";
        HistoryManager::Instance().Redo();
        EXPECT_EQ(picture->GetImage()->size(), row.size);
    }
}

TEST(PictureEditsTest, EditsWithoutHistoryAndOfUndecodablePictures)
{
    EditHistoryGuard guard;
    auto picture = HalvesPicture();
    // The unrecorded variant still encodes the picture anew, but adds nothing to the history.
    Edits::MirrorVerticallyUnrecorded(*picture);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(picture->GetData().substr(0, 2), std::string("\xFF\xD8"));

    InternalImage broken(-1);
    broken.SetData("not a picture");
    // With no decoded image to work on, an edit must keep the bytes as they are and record no
    // step.
    Edits::RotateLeft(broken);
    Edits::AdjustGamma(broken, 50);
    EXPECT_EQ(broken.GetData(), "not a picture");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST(PictureEditsTest, NamingRecordsAStepOnlyForAChange)
{
    EditHistoryGuard guard;
    auto picture = HalvesPicture();
    CountingObserver observer;
    picture->AddObserver(&observer);
    // Both texts equal the present ones, so the call returns false and neither records nor
    // notifies.
    EXPECT_FALSE(Edits::SetNameAndDescription(*picture, L"halves", L"red and blue"));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(observer.modified, 0);

    // One differing text is enough for a step; the name stays the same and must survive the undo.
    EXPECT_TRUE(Edits::SetNameAndDescription(*picture, L"halves", L"two colours"));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(picture->GetDescription(), L"two colours");
    EXPECT_EQ(observer.modified, 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(picture->GetDescription(), L"red and blue");
    EXPECT_EQ(picture->GetName(), L"halves");
}
