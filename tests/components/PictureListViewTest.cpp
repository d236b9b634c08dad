// The picture column: its items, its selection by position and the pictures the indices name.
#include "zelk/components/PictureListView.h"
#include "zelk/components/SinglePictureDelegate.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::PictureListView;
using Zelk::Images::InternalImage;

namespace {

// Two models: "front" and "side" in the first, "panoramic" in the second, which is current.
class PictureList : public ::testing::Test {
protected:
    // A new study already has model 0, so the geometry added here becomes model 1. Counted over
    // both models, the pictures get the indices 0 "front", 1 "side" and 2 "panoramic", which the
    // tests below rely on.
    void SetUp() override
    {
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        m_study->AddGeometry(std::make_shared<Zelk::Geometry::Geometry>(m_study.get()));
        Add(0, L"front");
        Add(0, L"side");
        Add(1, L"panoramic");
        m_study->SetCurrentGeometryIndex(1);
        Zelk::History::HistoryManager::Instance().Clear();
    }
    // Runs before the fixture's members are destroyed, so the history is emptied while the study
    // still exists.
    void TearDown() override { Zelk::History::HistoryManager::Instance().Clear(); }

    // The geometry receives the raw pointer, so the fixture never deletes the picture. Only a name
    // is supplied here; the painting test puts in the image bytes itself.
    void Add(unsigned model, const wchar_t* name)
    {
        auto* picture = new InternalImage(-1);
        ASSERT_TRUE(picture->Allocate(0, name, std::wstring()));
        m_study->GetGeometry(model)->AddInternalImage(picture, nullptr, false);
    }
    static QStringList Names(const std::vector<InternalImage*>& pictures)
    {
        QStringList names;
        for (const InternalImage* picture : pictures)
            names << QString::fromStdWString(picture->GetName());
        return names;
    }

    std::unique_ptr<Zelk::Studies::Study> m_study;
};

} // namespace

// The filter matches part of a name: "i" occurs in "side" and "panoramic" but not in "front". Both
// conditions must hold, so "front" together with the active model gives nothing, because that
// picture belongs to the other model.
TEST_F(PictureList, FlagAndFilterChooseThePictures)
{
    struct Case {
        bool onlyActive;
        const char* filter;
        QStringList names;
    };
    const Case cases[] = {
        { false, "", { "front", "side", "panoramic" } },
        { true, "", { "panoramic" } },
        { false, "i", { "side", "panoramic" } },
        { true, "front", {} },
    };
    PictureListView list;
    EXPECT_TRUE(list.GetPictureList().empty()) << "no study, no pictures";
    list.SetStudy(m_study.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // Both settings stay in the list from case to case, so each case sets both.
        list.SetOnlyActiveModel(c.onlyActive);
        list.SetFilterText(QString::fromLatin1(c.filter));
        EXPECT_EQ(Names(list.GetPictureList()), c.names);
    }
}

TEST_F(PictureList, SelectionIsAPositionMarkedOnItsItem)
{
    PictureListView list;
    list.SetStudy(m_study.get());
    EXPECT_FALSE(list.HasSelection());
    // 0 is also the index of a real picture, so this value alone does not tell whether something
    // is selected. HasSelection or the null picture does.
    EXPECT_EQ(list.GetSelectedPictureIndex(), 0);
    EXPECT_EQ(list.GetSelectedPicture(), nullptr);
    list.UpdateLayout();
    EXPECT_EQ(list.GetInnerWidget()->maximumHeight(), 0);

    // Positions and picture indices differ on purpose: position 2 holds picture 1, and position 3
    // holds 7, for which there is no picture.
    for (int index : { 2, 0, 1, 7 })
        list.AddPicture(index);
    list.UpdateLayout();
    // Four items share 800 pixels, 200 each; the item without a picture takes its place like the
    // others. Minimum and maximum are equal, which fixes the height.
    EXPECT_EQ(list.GetInnerWidget()->minimumHeight(), 800);
    EXPECT_EQ(list.GetInnerWidget()->maximumHeight(), 800);
    list.resize(300, 400);
    list.show();
    QSignalSpy doubleClicks(&list, &PictureListView::mouseDoubleClicked);

    QTest::mouseClick(list.GetItem(0), Qt::LeftButton);
    EXPECT_TRUE(list.GetItem(0)->IsSelected());
    QTest::mouseClick(list.GetItem(2), Qt::LeftButton);
    // Selecting another item must take the mark off the earlier one.
    EXPECT_FALSE(list.GetItem(0)->IsSelected());
    EXPECT_TRUE(list.GetItem(2)->IsSelected());
    EXPECT_EQ(list.GetSelectedIndex(), 2);
    // Position 2 was filled with index 1, and picture 1 is "side".
    EXPECT_EQ(list.GetSelectedPictureIndex(), 1);
    EXPECT_EQ(list.GetSelectedPicture()->GetName(), L"side");
    EXPECT_EQ(doubleClicks.count(), 0);
    // A double click also selects the item, and it must signal once even though it includes
    // ordinary presses.
    QTest::mouseDClick(list.GetItem(1), Qt::LeftButton);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(doubleClicks.count(), 1);

    // A position past the items changes nothing but still signals.
    list.SetSelectedItem(10, true);
    // The selection stays at 1 because 10 is past the four items; the second argument asks for the
    // signal, which is sent all the same.
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(doubleClicks.count(), 2);

    // An item whose index is past the pictures selects no picture.
    list.SetSelectedItem(3, false);
    // There is an item at position 3, and that is enough for a selection, whether or not its index
    // leads to a picture.
    EXPECT_TRUE(list.HasSelection());
    EXPECT_EQ(list.GetSelectedPictureIndex(), 7);
    EXPECT_EQ(list.GetSelectedPicture(), nullptr);
    EXPECT_EQ(list.GetItem(3)->GetPicture(), nullptr);
    EXPECT_FALSE(list.GetItem(3)->grab().isNull()) << "paints its background only";

    // Clearing keeps the position: a rebuilt list may have a selection again without a mark.
    list.Clear();
    EXPECT_FALSE(list.HasSelection());
    // The kept position 3 counts as a selection only while the list has an item there: not with
    // zero items, but again after four are added. The new items start unmarked.
    EXPECT_EQ(list.GetSelectedIndex(), 3);
    for (int index = 0; index < 4; ++index)
        list.AddPicture(index);
    EXPECT_TRUE(list.HasSelection());
    EXPECT_FALSE(list.GetItem(3)->IsSelected());
}

TEST_F(PictureList, ItemsPaintTheirPicture)
{
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    InternalImage* front = m_study->GetInternalImageList().front();
    // The picture holds encoded file bytes, so the image is written as PNG into memory first. PNG
    // is lossless, which lets the pixel count below look for exact red.
    front->GetData().assign(png.constData(), std::size_t(png.size()));

    PictureListView list;
    list.SetStudy(m_study.get());
    list.AddPicture(0);
    list.UpdateLayout();
    list.resize(200, 220);
    list.show();
    const QImage shot = list.GetItem(0)->grab().toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            red += shot.pixelColor(x, y) == QColor(Qt::red);
    // A loose lower limit: how many pixels are red depends on how the item scales the picture and
    // on its margins.
    EXPECT_GT(red, 1000);
}

// Indices run on from the case pictures to the files. With three case pictures, 3 is the first
// file and 4 the second, and 5 is one past the end. The files come in name order, so "bite"
// precedes "xray" although it was saved later.
TEST_F(PictureList, PictureFilesFollowTheCasePictures)
{
    ZelkTest::TempDir dir;
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.FilePath("xray.png")));
    ASSERT_TRUE(image.save(dir.FilePath("bite.jpg")));
    // Declared before the list view, which only gets a pointer to it, so the view is destroyed
    // first.
    Zelk::Images::ExternalImageList files(nullptr);
    files.Load(true, false, L"", L"", dir.Path().toStdWString());

    PictureListView list;
    list.SetStudy(m_study.get());
    EXPECT_EQ(list.GetExternalPicture(3), nullptr) << "no files listed";
    list.SetExternalImageList(&files);
    EXPECT_EQ(list.GetExternalPicture(2), nullptr) << "a case picture";
    ASSERT_NE(list.GetExternalPicture(3), nullptr);
    EXPECT_EQ(list.GetExternalPicture(3)->GetName(), L"bite");
    EXPECT_EQ(list.GetExternalPicture(4)->GetName(), L"xray");
    EXPECT_EQ(list.GetExternalPicture(5), nullptr);

    // Index 4 is the PNG file. The JPEG at 3 would not do, since its compression may shift the
    // blue slightly and the count below wants the exact colour.
    list.AddPicture(4);
    list.UpdateLayout();
    list.resize(200, 220);
    list.show();
    const QImage shot = list.GetItem(0)->grab().toImage();
    int blue = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            blue += shot.pixelColor(x, y) == QColor(Qt::blue);
    EXPECT_GT(blue, 1000) << "the item paints the file";
}
