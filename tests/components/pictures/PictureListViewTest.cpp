// The picture column: its items, its selection by position and the pictures the indices name.
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/pictures/SinglePictureDelegate.h"
#include "zelk/components/views/PicturesItemDelegate.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

#include "support/ActiveWindow.h"
#include "support/SceneParameters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::PictureListView;
using Zelk::Images::InternalImage;

namespace {

// Two models: "front" and "side" in the first, "panoramic" in the second, which is current.
class PictureList : public ::testing::Test {
protected:
    // The study starts with a model of its own, so the one added here gets index 1. The history is
    // a single shared instance; clearing it last also drops whatever adding the pictures recorded.
    void SetUp() override
    {
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        m_study->AddGeometry(Zelk::Geometry::MakeSharedScene(m_study.get()));
        // Positions run through the study model by model: front is 0, side 1 and panoramic 2. The
        // tests name pictures by these numbers, so another Add to model 0 moves panoramic along.
        Add(0, L"front");
        Add(0, L"side");
        Add(1, L"panoramic");
        m_study->SetCurrentGeometryIndex(1);
        Zelk::History::HistoryManager::Instance().Clear();
    }
    // Runs before the fixture's members are destroyed, so the shared history is emptied while
    // m_study still exists.
    void TearDown() override { Zelk::History::HistoryManager::Instance().Clear(); }

    void Add(unsigned model, const wchar_t* name)
    {
        auto* picture = new InternalImage(-1);
        ASSERT_TRUE(picture->Allocate(0, name, std::wstring()));
        RecordsOf(*m_study->GetGeometry(model)).AddInternalImage(picture, nullptr, false);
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

TEST_F(PictureList, FlagAndFilterChooseThePictures)
{
    struct Case {
        bool onlyActive;
        const char* filter;
        QStringList names;
    };
    // The flag and the filter apply together: front matches the last filter but belongs to the
    // model that is not current, so nothing is left. The filter matches inside a name, as "i" does
    // in side and panoramic. All rows use one list, so each setting has to replace the one before.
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
    // is selected; HasSelection does.
    EXPECT_EQ(list.GetSelectedPictureIndex(), 0);
    EXPECT_EQ(list.GetSelectedPicture(), nullptr);
    list.UpdateLayout();
    EXPECT_EQ(list.GetInnerWidget()->maximumHeight(), 0);

    // These are picture indices; an item's position is its place in this order. Position 0 shows
    // picture 2, and position 3 has index 7, which none of the three pictures has. Four items at
    // 200 each make the inner height of 800.
    for (int index : { 2, 0, 1, 7 })
        list.AddPicture(index);
    list.UpdateLayout();
    EXPECT_EQ(list.GetInnerWidget()->minimumHeight(), 800);
    EXPECT_EQ(list.GetInnerWidget()->maximumHeight(), 800);
    list.resize(300, 400);
    ASSERT_TRUE(ZelkTest::ShowActive(&list));
    QSignalSpy doubleClicks(&list, &PictureListView::mouseDoubleClicked);

    QTest::mouseClick(list.GetItem(0), Qt::LeftButton);
    EXPECT_TRUE(list.GetItem(0)->IsSelected());
    QTest::mouseClick(list.GetItem(2), Qt::LeftButton);
    EXPECT_FALSE(list.GetItem(0)->IsSelected());
    EXPECT_TRUE(list.GetItem(2)->IsSelected());
    // The position and the picture index differ: position 2 was added with index 1, which is side.
    EXPECT_EQ(list.GetSelectedIndex(), 2);
    EXPECT_EQ(list.GetSelectedPictureIndex(), 1);
    EXPECT_EQ(list.GetSelectedPicture()->GetName(), L"side");
    EXPECT_EQ(doubleClicks.count(), 0);
    // A double click selects its item as well as signalling, while the two single clicks before it
    // gave no signal.
    QTest::mouseDClick(list.GetItem(1), Qt::LeftButton);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(doubleClicks.count(), 1);

    // A position past the items changes nothing but still signals.
    list.SetSelectedItem(10, true);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(doubleClicks.count(), 2);

    // An item whose index is past the pictures selects no picture.
    list.SetSelectedItem(3, false);
    // A selection can exist without a picture behind it, so callers have to check the pointer and
    // not just HasSelection.
    EXPECT_TRUE(list.HasSelection());
    EXPECT_EQ(list.GetSelectedPictureIndex(), 7);
    EXPECT_EQ(list.GetSelectedPicture(), nullptr);
    EXPECT_EQ(list.GetItem(3)->GetPicture(), nullptr);
    EXPECT_FALSE(list.GetItem(3)->grab().isNull()) << "paints its background only";

}

TEST_F(PictureList, ARebuildMarksTheKeptPositionOrDropsIt)
{
    const struct {
        const char* name;
        unsigned kept;
        bool selected;
    } rows[] = {
        { "within the rebuilt items", 1, true },
        { "past the rebuilt items", 5, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PictureListView list;
        list.SetStudy(m_study.get());
        for (int index = 0; index < 6; ++index)
            list.AddPicture(index);
        list.UpdateLayout();
        list.SetSelectedItem(row.kept, false);
        // Clear drops the items but not the selected position, which the next layout applies to
        // the new items. With three items rebuilt, position 1 is marked again and position 5 is
        // dropped. Picture indices 3 to 5 name no picture here, which does not matter, as only
        // positions count.
        list.Clear();
        for (int index = 0; index < 3; ++index)
            list.AddPicture(index);
        list.UpdateLayout();
        EXPECT_EQ(list.HasSelection(), row.selected);
        // Looks at every item, so a mark left on a wrong one fails too: one item is marked in the
        // first row and none in the second.
        for (int position = 0; position < 3; ++position)
            EXPECT_EQ(list.GetItem(position)->IsSelected(), row.selected && position == int(row.kept)) << position;
    }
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
    // The picture keeps its encoded bytes, so the PNG goes in as it is. PNG loses nothing, which
    // lets the red be counted by exact colour.
    front->GetData().assign(png.constData(), std::size_t(png.size()));

    const auto redPixels = [](const QImage& shot) {
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                red += shot.pixelColor(x, y) == QColor(Qt::red);
        return red;
    };
    PictureListView list;
    list.SetStudy(m_study.get());
    list.AddPicture(0);
    list.UpdateLayout();
    list.resize(200, 220);
    ASSERT_TRUE(ZelkTest::ShowActive(&list));
    EXPECT_EQ(redPixels(list.GetItem(0)->grab().toImage()), 0) << "without a picture-file list: the background only";
    EXPECT_EQ(list.GetItem(0)->GetCaption(), QString());

    Zelk::Images::ExternalImageList noFiles(nullptr);
    // An empty file list is enough: the item already laid out then paints its picture and gives a
    // caption, with no new UpdateLayout.
    list.SetExternalImageList(&noFiles);
    EXPECT_GT(redPixels(list.GetItem(0)->grab().toImage()), 1000);
    EXPECT_EQ(list.GetItem(0)->GetCaption(), QStringLiteral("Model A - front [no date]"));
    // The small version is 150 high although the picture has just 60 rows, so it is scaled up.
    // Fitting 80 x 60 into 40 x 40 halves both sides and keeps the shape: 40 x 30.
    EXPECT_EQ(front->GetSmallImageVersion()->height(), 150);
    EXPECT_EQ(front->GetImageToFit(QSize(40, 40)).size(), QSize(40, 30));
}

TEST_F(PictureList, PictureFilesFollowTheCasePictures)
{
    ZelkTest::TempDir dir;
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.FilePath("xray.png")));
    ASSERT_TRUE(image.save(dir.FilePath("bite.jpg")));
    Zelk::Images::ExternalImageList files(nullptr);
    files.Load(true, false, L"", L"", dir.Path().toStdWString());

    PictureListView list;
    list.SetStudy(m_study.get());
    EXPECT_EQ(list.GetExternalPicture(3), nullptr) << "no files listed";
    list.SetExternalImageList(&files);
    EXPECT_EQ(list.GetExternalPicture(2), nullptr) << "a case picture";
    // File positions go on after the three case pictures, so 3 is the first file and 5 is past the
    // second. bite comes before xray although it was saved later, and the names carry no
    // extension.
    ASSERT_NE(list.GetExternalPicture(3), nullptr);
    EXPECT_EQ(list.GetExternalPicture(3)->GetName(), L"bite");
    EXPECT_EQ(list.GetExternalPicture(4)->GetName(), L"xray");
    EXPECT_EQ(list.GetExternalPicture(5), nullptr);

    // Position 4 is the PNG, whose blue survives saving exactly. A JPEG may shift a colour
    // slightly and fail the exact comparison below.
    list.AddPicture(4);
    list.UpdateLayout();
    list.resize(200, 220);
    ASSERT_TRUE(ZelkTest::ShowActive(&list));
    const QImage shot = list.GetItem(0)->grab().toImage();
    int blue = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            blue += shot.pixelColor(x, y) == QColor(Qt::blue);
    EXPECT_GT(blue, 1000) << "the item paints the file";
    EXPECT_EQ(list.GetItem(0)->GetCaption(), QStringLiteral("xray"));
}

TEST_F(PictureList, CaptionsMarkTheXRayPictureOfItsOwnModel)
{
    Add(0, L"third"); // model A now holds front, side, third; panoramic of model B is at position 3
    InternalImage* third = m_study->GetInternalImageList()[2];
    InternalImage* panoramic = m_study->GetInternalImageList()[3];
    // Each part of the caption has its source: the calibrated flag gives (CA), a date set as
    // absent gives [no date], and day 7, month 3, year 2015 is written as 2015-03-07. The star
    // comes from xrayIndex.
    panoramic->SetCalibrated(true);
    panoramic->SetDate(0, 0, 0, false);
    third->SetDate(7, 3, 2015, true);
    Zelk::Geometry::Geometry* a = m_study->GetGeometry(0);
    Zelk::Geometry::Geometry* b = m_study->GetGeometry(1);

    // xrayIndex counts through the whole study and not within the model: panoramic is the only
    // picture of model B, yet its index is 3.
    SceneTest::EditParameters(*b, [&](auto& p) { p.xrayIndex = 3; });
    EXPECT_EQ(Zelk::Components::PicturesItemDelegate::GetModelCaption(m_study.get(), *panoramic),
        QStringLiteral("Model B - panoramic (CA) (*) [no date]"));
    EXPECT_EQ(Zelk::Components::PicturesItemDelegate::GetCaption(a, 3), QStringLiteral("panoramic (CA) (*) [no date]"))
        << "the row form, whichever model it is asked through";

    SceneTest::EditParameters(*b, [&](auto& p) { p.xrayIndex = 2; });
    EXPECT_EQ(Zelk::Components::PicturesItemDelegate::GetCaption(m_study.get(), *third), QStringLiteral("third [2015-03-07]"))
        << "model B's X-ray index does not mark a picture of model A";
    SceneTest::EditParameters(*a, [&](auto& p) { p.xrayIndex = 2; });
    EXPECT_EQ(Zelk::Components::PicturesItemDelegate::GetCaption(m_study.get(), *third), QStringLiteral("third (*) [2015-03-07]"));

    // The items of the current model alone still mark by the study-wide position.
    PictureListView list;
    Zelk::Images::ExternalImageList noFiles(nullptr);
    list.SetExternalImageList(&noFiles);
    list.SetStudy(m_study.get());
    list.SetOnlyActiveModel(true);
    // The step above left 2 here, so it is set back to 3. With the active model alone, panoramic
    // is item 0 of the list; comparing that 0 with xrayIndex would lose the star.
    SceneTest::EditParameters(*b, [&](auto& p) { p.xrayIndex = 3; });
    list.AddPicture(0);
    list.UpdateLayout();
    EXPECT_EQ(list.GetItem(0)->GetCaption(), QStringLiteral("Model B - panoramic (CA) (*) [no date]"));
}
