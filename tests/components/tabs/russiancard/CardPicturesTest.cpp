/*
 * Presses on the card's clickable pictures with real mouse events, then compares the RusianData
 * record with the crosses found in grabbed pixels. The pictures work on a record and a check box
 * that belong to the test, so both are declared before the picture and outlive it. A press reaches
 * the record at once, while the text fields of the foot picture exchange values with it only
 * through LoadFromCard and SaveToCard. Box positions and sizes are taken from
 * RussianCardPictureBoxes, so most expectations follow that table.
 */
#include "support/ActiveWindow.h"
#include "zelk/components/tabs/russiancard/RussianCardPictureBoxes.h"
#include "zelk/components/tabs/russiancard/RussianCardPictures.h"
#include "zelk/studies/RusianData.h"

#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

using namespace Zelk::Components;
namespace Boxes = Zelk::Components::RussianCardPictureBoxes;
using Zelk::Studies::RusianData;

namespace {

void Press(QWidget& picture, int x, int y) { QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }

// Samples a single pixel at the centre of the box, so it relies on the cross passing through there
// in pure black and on the artwork not being black at that point. Image pixels match box
// coordinates at a device pixel ratio of 1.
bool CrossAt(QWidget& picture, const Boxes::Box& box)
{
    const QImage shot = picture.grab().toImage();
    return shot.pixelColor((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2) == QColor(Qt::black);
}

// What a press at a point marks, read back from the record.
struct Hit {
    // Besides labelling failures, the name decides which picture class the test below builds for
    // the box.
    const char* name;
    Boxes::Box box;
    std::function<bool(const RusianData&)> marked;
};

} // namespace

TEST(CardPicturesTest, BoxesHitUpToTheirFarCornerAndNoFurther)
{
    std::vector<Hit> hits;
    for (int k = 1; k <= 5; ++k) {
        // The record counts forms from 1 and the box table from 0: form 3 is kArcBoxes[2]. k is
        // captured by value because the predicate runs long after this loop has ended.
        hits.push_back({ "arch upper", Boxes::kArcBoxes[k - 1][0], [k](const RusianData& c) { return c.upperArchForm == k; } });
        hits.push_back({ "arch lower", Boxes::kArcBoxes[k - 1][1], [k](const RusianData& c) { return c.lowerArchForm == k; } });
    }
    // Returns a predicate holding its own copy of n. The flags are gathered inside the inner
    // lambda, so they are read from the card after the press, not when the list is built.
    const auto occlusion = [](int n) {
        return [n](const RusianData& c) {
            const bool flags[3] = { c.occlusionPictureChoice1, c.occlusionPictureChoice2, c.occlusionPictureChoice3 };
            return flags[n];
        };
    };
    const auto growth = [](int n) {
        return [n](const RusianData& c) {
            const bool flags[3] = { c.growthPictureChoice1, c.growthPictureChoice2, c.growthPictureChoice3 };
            return flags[n];
        };
    };
    for (int n = 0; n < 3; ++n) {
        hits.push_back({ "occlusion", Boxes::kOcclusionBoxes[n], occlusion(n) });
        hits.push_back({ "growth", Boxes::kGrowthBoxes[n], growth(n) });
    }
    for (int mark = 0; mark < Boxes::kDiaryMarks; ++mark)
        hits.push_back({ "diary", Boxes::DiaryBox(mark), [mark](const RusianData& c) { return c.diaryMarks[std::size_t(mark)]; } });

    for (const Hit& hit : hits) {
        // Both presses get a new card and a new picture. A second press on a marked box would
        // clear it, so sharing them would mix up the two cases.
        for (const bool inside : { true, false }) {
            RusianData card;
            QCheckBox noForm;
            std::unique_ptr<QWidget> picture;
            const std::string name = hit.name;
            // rfind with position 0 is a prefix test, so "arch upper" and "arch lower" both build
            // the arch picture.
            if (name.rfind("arch", 0) == 0)
                picture = std::make_unique<RussianArcPicture>(&card, &noForm, 0, nullptr);
            else if (name == "occlusion")
                picture = std::make_unique<RussianOcclusionPicture>(&card, nullptr);
            else if (name == "growth")
                picture = std::make_unique<RussianCephalometryPicture>(&card, nullptr);
            else
                picture = std::make_unique<RussianJurnalPicture>(&card, nullptr);
            ASSERT_TRUE(ZelkTest::ShowActive(picture));
            // The far corner (x2, y2) itself still belongs to the box; one pixel further right, on
            // the same row, must leave this box's mark unset.
            Press(*picture, inside ? hit.box.x2 : hit.box.x2 + 1, hit.box.y2);
            EXPECT_EQ(hit.marked(card), inside) << hit.name << " box at " << hit.box.x1 << "," << hit.box.y1
                                                 << (inside ? " pressed at its corner" : " pressed beside it");
            if (inside) {
                EXPECT_TRUE(CrossAt(*picture, hit.box)) << hit.name << " " << hit.box.x1 << "," << hit.box.y1;
            }
        }
    }
}

TEST(CardPicturesTest, DiaryGroupsThirteenAndFourteenKeepTheRecordOrder)
{
    RusianData card;
    RussianJurnalPicture diary(&card, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&diary));
    // The box lower on the picture holds the smaller index: y 268 sets mark 39 and y 238 sets mark
    // 42. Sorting the boxes by height would swap the two in the record.
    Press(diary, 436, 268); // y 264-273 of column 0
    Press(diary, 436, 238); // y 233-244 of column 0
    // Walks the whole array, so a press that also set some other mark would show up.
    for (std::size_t mark = 0; mark < card.diaryMarks.size(); ++mark)
        EXPECT_EQ(card.diaryMarks[mark], mark == 39 || mark == 42) << mark;
    Press(diary, 436, 268);
    EXPECT_FALSE(card.diaryMarks[39]) << "a second press clears the mark";
    EXPECT_TRUE(card.diaryMarks[42]);
}

TEST(CardPicturesTest, ArchFormsFollowTheNoFormBox)
{
    RusianData card;
    QCheckBox noForm;
    noForm.setChecked(true);
    RussianArcPicture arcs(&card, &noForm, 0, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&arcs));
    // A new record holds -1, which is distinct from the 0 left behind when a chosen form is
    // pressed again.
    ASSERT_EQ(card.upperArchForm, -1);
    // Even a press that hits nothing brings the check box in line with the record, and -1 is
    // enough to uncheck it.
    Press(arcs, 5, 5); // outside every box
    EXPECT_FALSE(noForm.isChecked()) << "a form not filled yet counts as one";

    card.upperArchForm = card.lowerArchForm = 0;
    noForm.setChecked(true);
    const Boxes::Box third = Boxes::kArcBoxes[2][0];
    Press(arcs, third.x1 + 3, third.y1 + 3);
    EXPECT_EQ(card.upperArchForm, 3);
    EXPECT_FALSE(noForm.isChecked());
    // Checked by hand, since the next press takes the upper form from 3 back to 0. With both forms
    // at 0 the picture leaves the box alone, so it must still be checked afterwards.
    noForm.setChecked(true);
    Press(arcs, third.x1 + 3, third.y1 + 3);
    EXPECT_EQ(card.upperArchForm, 0);
    EXPECT_TRUE(noForm.isChecked()) << "both forms 0: the box keeps its state";

    const Boxes::Box second = Boxes::kArcBoxes[1][0];
    const Boxes::Box fifth = Boxes::kArcBoxes[4][0];
    // Form 2 is not cleared before form 5 is pressed, so the picture itself has to replace the
    // value and repaint without the old cross.
    Press(arcs, second.x1 + 3, second.y1 + 3);
    Press(arcs, fifth.x1 + 3, fifth.y1 + 3);
    EXPECT_EQ(card.upperArchForm, 5);
    EXPECT_TRUE(CrossAt(arcs, fifth));
    EXPECT_FALSE(CrossAt(arcs, second)) << "one cross per choice";
}

TEST(CardPicturesTest, ChoiceOfThreeKeepsAtMostOneMark)
{
    RusianData card;
    RussianOcclusionPicture occlusion(&card, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&occlusion));
    const auto pressBox = [&occlusion](int n) {
        const Boxes::Box& box = Boxes::kOcclusionBoxes[n];
        Press(occlusion, box.x1 + 2, box.y1 + 2);
    };
    pressBox(0);
    pressBox(2);
    EXPECT_FALSE(card.occlusionPictureChoice1);
    EXPECT_FALSE(card.occlusionPictureChoice2);
    EXPECT_TRUE(card.occlusionPictureChoice3);
    EXPECT_FALSE(CrossAt(occlusion, Boxes::kOcclusionBoxes[0]));

    RussianCephalometryPicture growth(&card, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&growth));
    const Boxes::Box& box = Boxes::kGrowthBoxes[1];
    Press(growth, box.x1 + 2, box.y1 + 2);
    // Stops here if the first press did not mark, because the second press would then set the mark
    // instead of clearing it.
    ASSERT_TRUE(card.growthPictureChoice2);
    Press(growth, box.x1 + 2, box.y1 + 2);
    EXPECT_FALSE(card.growthPictureChoice1 || card.growthPictureChoice2 || card.growthPictureChoice3);
    EXPECT_FALSE(CrossAt(growth, box));
}

TEST(CardPicturesTest, StabilometryFieldsLoadAndStoreThePlainText)
{
    RusianData card;
    // Guards against loading through a call that guesses the format: QTextEdit::setText would take
    // this for HTML and lose the tags.
    card.posturalValues[0] = L"<b>5</b>";
    card.posturalValues[19] = L"12 mm";
    RussianFootPicture feet(&card, nullptr);
    feet.LoadFromCard();
    EXPECT_EQ(feet.GetField(0)->toPlainText(), QStringLiteral("<b>5</b>")) << "markup-looking text is kept as typed";
    EXPECT_EQ(feet.GetField(19)->toPlainText(), QStringLiteral("12 mm"));
    EXPECT_EQ(feet.GetField(4)->geometry(), QRect(53, 278, 320, 60));
    feet.GetField(7)->setPlainText(QStringLiteral("typed"));
    EXPECT_TRUE(card.posturalValues[7].empty()) << "the record changes only when the page stores";
    feet.SaveToCard();
    EXPECT_EQ(card.posturalValues[0], L"<b>5</b>");
    EXPECT_EQ(card.posturalValues[7], L"typed");
    // Saving writes the fields back as they stand, so a loaded value that nobody edited comes
    // through unchanged.
    EXPECT_EQ(card.posturalValues[19], L"12 mm");
}

TEST(CardPicturesTest, PicturesComeWithTheirArtworkAtTheirSizes)
{
    RusianData card;
    QCheckBox noForm;
    RussianArcPicture arcs(&card, &noForm, 0, nullptr);
    RussianOcclusionPicture occlusion(&card, nullptr);
    RussianCephalometryPicture growth(&card, nullptr);
    RussianJurnalPicture diary(&card, nullptr);
    RussianFootPicture feet(&card, nullptr);
    const struct {
        RussianCardPicture* picture;
        Boxes::Size size;
    } cases[] = { { &arcs, Boxes::kArcSize }, { &occlusion, Boxes::kOcclusionSize }, { &growth, Boxes::kGrowthSize },
        { &diary, Boxes::kDiarySize }, { &feet, Boxes::kFootSize } };
    for (const auto& c : cases) {
        // The pictures are reached through their base class, so the class name from the meta
        // object tells which one failed.
        EXPECT_TRUE(c.picture->HasPicture()) << c.picture->metaObject()->className();
        EXPECT_EQ(c.picture->minimumSize(), QSize(c.size.width, c.size.height)) << c.picture->metaObject()->className();
        EXPECT_EQ(c.picture->focusPolicy(), Qt::StrongFocus);
    }
}
