/*
 * Exercises the tooth colour picker against palette files in a temporary folder, plus the column
 * calculation and the palette reader on their own. The fixture points the shared application
 * settings at that folder, so a test writes its files first and then builds a picker, which fills
 * its palette box and swatch grid from them. The static GetColor creates its own dialog, so there
 * the fake dialogs choose Ok or Cancel and pass the open picker to a callback that clicks in it.
 * The last test runs fixed inputs through the fuzzer's check and can save them as its starting
 * files.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/objects/ToothColorPicker.h"

#include "components/tabs/objects/ToothPaletteFuzzTarget.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLayoutItem>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <gtest/gtest.h>

using Zelk::Components::ToothColorPicker;
using Zelk::Components::ToothPalette;

namespace {

// Qt reads eight hex digits as alpha, red, green, blue, so L1 is the opaque colour (0xF3, 0xE7,
// 0xD2).
const char kSample[] = R"({"paletteName": "Sample shades", "colors": [
    {"id": "L1", "argb": "#FFF3E7D2"}, {"id": "L2", "argb": "#FFEADAC0"}]})";

// Returns the elements without the enclosing brackets, which the caller adds. The comma goes
// before every element but the first: Colors(2) gives C0, a comma, then C1.
QByteArray Colors(int count)
{
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += QByteArray(i ? "," : "") + "{\"id\": \"C" + QByteArray::number(i) + "\", \"argb\": \"#FF102030\"}";
    return list;
}

// A palettes folder of its own under a documents folder of its own.
class ToothColorPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The documents folder has to be set before the palettes folder is asked for, because the
        // second path is expected to lie under the first.
        Settings().SetDocumentsDirectory(m_documents.Path().toStdWString());
        m_palettes = QString::fromStdWString(Settings().GetPalettesDirectory());
        ASSERT_TRUE(QDir().mkpath(m_palettes));
    }
    // The settings are one instance shared by the whole process, so the path is replaced here,
    // before m_documents is destroyed.
    void TearDown() override { Settings().SetDocumentsDirectory(std::wstring()); }
    static Zelk::ApplicationSettings::ApplicationSettings& Settings()
    {
        return Zelk::ApplicationSettings::ApplicationSettings::Instance();
    }
    // A failed ASSERT here leaves this helper but not the test that called it. The file is closed,
    // and so flushed, when it goes out of scope, before a picker reads it.
    void Write(const QString& name, const QByteArray& text) const
    {
        QFile file(QDir(m_palettes).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    ZelkTest::TempDir m_documents;
    QString m_palettes;
    FakeUserDialogs m_dialogs;
};

TEST_F(ToothColorPickerTest, PaletteFilesReadInNameOrderAndBadOnesSkipped)
{
    Write("b.json", kSample);
    Write("a.JSON", R"({"paletteName": "Sample shades", "colors": [
        {"id": "X"}, 5, {"id": "N", "argb": "no colour"}, {"id": 3, "argb": "#FF000000"}]})");
    Write("c.json", "{\"paletteName\": \"Empty\", \"colors\": []}");
    // One broken rule per file: cut-off JSON, an array at the top, both keys missing, a name that
    // is a number, colors that is an object, and no name.
    const std::pair<const char*, const char*> skipped[] = {
        { "d.json", "{\"paletteName\": " },
        { "e.json", "[1, 2]" },
        { "f.json", "{}" },
        { "g.json", "{\"paletteName\": 7, \"colors\": []}" },
        { "h.json", "{\"paletteName\": \"No list\", \"colors\": {}}" },
        { "i.json", "{\"colors\": []}" },
    };
    for (const auto& file : skipped)
        Write(file.first, file.second);
    Write("j.txt", kSample);
    Write(".hidden.json", kSample);
    // A folder whose name matches the palette pattern must not be taken for a file.
    ASSERT_TRUE(QDir(m_palettes).mkdir("k.json"));
    // Larger than any palette: read whole, it would be skipped with a log line.
    Write("l.json", QByteArray(kSample) + QByteArray(1024 * 1024, ' '));

    // The scale is passed as 1.0 so that the sizes do not depend on the screen the test runs on.
    ToothColorPicker picker(QColor(1, 2, 3), nullptr, false, 1.0f);
    const std::vector<ToothPalette>& palettes = picker.GetPalettes();
    ASSERT_EQ(palettes.size(), 3U);
    // "a.JSON" comes before "b.json": two palettes of one name stay two.
    EXPECT_EQ(palettes[0].name, "Sample shades");
    ASSERT_EQ(palettes[0].colors.size(), 1U) << "an element without argb or with a number id is skipped";
    EXPECT_EQ(palettes[0].colors[0].id, "N");
    EXPECT_FALSE(palettes[0].colors[0].color.isValid()) << "no colour: the swatch stays, invalid";
    ASSERT_EQ(palettes[1].colors.size(), 2U);
    EXPECT_EQ(palettes[1].colors[0].id, "L1");
    EXPECT_EQ(palettes[1].colors[1].id, "L2");
    EXPECT_EQ(palettes[1].colors[0].color, QColor(0xF3, 0xE7, 0xD2, 255));
    EXPECT_EQ(palettes[1].colors[1].color.alpha(), 255);
    EXPECT_EQ(palettes[2].name, "Empty");
    QComboBox* box = picker.GetPaletteBox();
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), "Sample shades");
    EXPECT_EQ(box->itemText(1), "Sample shades");
    EXPECT_EQ(box->currentIndex(), 0);
    // The one swatch is "N", whose colour is invalid: it still gets a button.
    EXPECT_EQ(picker.GetSwatches().size(), 1U);

    // Another palette replaces the grid; the empty one shows no swatch.
    box->setCurrentIndex(1);
    // Checked with no event processing in between, so the grid has to be rebuilt within the index
    // change itself.
    EXPECT_EQ(picker.GetSwatches().size(), 2U);
    box->setCurrentIndex(2);
    EXPECT_TRUE(picker.GetSwatches().empty());
}

TEST_F(ToothColorPickerTest, NoPaletteFolderLeavesTheBoxEmpty)
{
    // SetUp made this folder; the picker must cope with its absence and still return the initial
    // colour.
    ASSERT_TRUE(QDir(m_palettes).removeRecursively());
    ToothColorPicker picker(QColor(9, 9, 9), nullptr);
    EXPECT_EQ(picker.GetPaletteBox()->count(), 0);
    EXPECT_EQ(picker.GetPaletteBox()->currentIndex(), -1);
    EXPECT_TRUE(picker.GetSwatches().empty());
    EXPECT_EQ(picker.GetSelectedColor(), QColor(9, 9, 9));
}

TEST_F(ToothColorPickerTest, SwatchesFillRowsOfTheColumnsThatFit)
{
    Write("a.json", "{\"paletteName\": \"Eight\", \"colors\": [" + Colors(8) + "]}");
    ToothColorPicker picker(QColor(), nullptr, false, 1.0f);
    QGridLayout* grid = picker.GetGrid();
    ASSERT_NE(grid, nullptr);
    // Four swatches take 4 * 64 + 3 * 2 = 262 pixels; a fifth would bring it to 328, more than the
    // 320 there are.
    const int columns = Zelk::Components::ToothPaletteColumns(picker.GetScrollArea()->width(),
        picker.GetScrollArea()->contentsMargins().left(), 64, 2);
    ASSERT_EQ(columns, 4) << "320 pixels hold four 64-pixel swatches";
    ASSERT_EQ(picker.GetSwatches().size(), 8U);
    for (int i = 0; i < 8; ++i) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        // The grid holds the swatch's parent widget, not the button, so that parent is what has to
        // be looked up.
        grid->getItemPosition(grid->indexOf(picker.GetSwatches()[std::size_t(i)]->parentWidget()), &row, &column,
            &rowSpan, &columnSpan);
        // Rows fill from left to right: swatch 5 belongs in row 1, column 1.
        EXPECT_EQ(row, i / 4) << i;
        EXPECT_EQ(column, i % 4) << i;
    }
    // Eight swatches use rows 0 and 1 and columns 0 to 3. The filler sits beyond them at (3, 4),
    // and its row and column take the stretch, so spare space goes there instead of between the
    // swatches.
    EXPECT_EQ(grid->itemAtPosition(2, 0), nullptr) << "row 2 stays empty";
    ASSERT_NE(grid->itemAtPosition(3, 4), nullptr) << "the filler";
    EXPECT_EQ(grid->rowStretch(3), 1);
    EXPECT_EQ(grid->columnStretch(4), 1);
}

TEST(ToothPaletteColumns, AtLeastOneColumn)
{
    // The last case has neither swatch size nor spacing, so a plain division by their sum would
    // divide by zero; the answer must still be 1.
    struct Case {
        int width, margin, swatch, spacing, columns;
    } const cases[] = {
        { 300, 0, 64, 2, 4 },
        { 50, 0, 96, 3, 1 }, // no room for even one swatch
        { 10, 20, 64, 2, 1 }, // margins wider than the area
        { 100, 0, 0, 0, 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Zelk::Components::ToothPaletteColumns(c.width, c.margin, c.swatch, c.spacing), c.columns)
            << c.width << " " << c.swatch;
}

TEST_F(ToothColorPickerTest, ScreenScaleSizesTheDialogAndSwatches)
{
    Write("a.json", kSample);
    ToothColorPicker picker(QColor(), nullptr, false, 1.5f);
    // At scale 1.5 a swatch is 1.5 * 64 = 96 pixels and the spacing 1.5 * 2 = 3.
    EXPECT_EQ(picker.size(), QSize(480, 450));
    EXPECT_EQ(picker.GetSwatchSize(), 96);
    EXPECT_EQ(picker.GetSwatchSpacing(), 3);
    ASSERT_FALSE(picker.GetSwatches().empty());
    EXPECT_EQ(picker.GetSwatches()[0]->size(), QSize(96, 96));
    EXPECT_EQ(picker.GetGrid()->horizontalSpacing(), 3);
}

TEST_F(ToothColorPickerTest, ChoicesReachTheCaller)
{
    Write("a.json", kSample);
    const QColor initial(10, 20, 30);

    // Cancel: the initial colour, the flag untouched.
    m_dialogs.acceptDialogs = false;
    // Runs while GetColor has its dialog open and plays the user. The ticked box and the clicked
    // swatch must both be dropped by the Cancel that follows.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* picker = qobject_cast<ToothColorPicker*>(dialog);
        ASSERT_NE(picker, nullptr);
        picker->GetApplyToAllCheckBox()->setChecked(true);
        picker->GetSwatches()[1]->click();
    };
    bool all = false;
    EXPECT_EQ(ToothColorPicker::GetColor(initial, &all, nullptr), initial);
    EXPECT_FALSE(all);

    // Ok after a swatch: that swatch alone ticked, its colour and the box's state returned.
    m_dialogs.acceptDialogs = true;
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* picker = static_cast<ToothColorPicker*>(dialog);
        EXPECT_TRUE(picker->GetApplyToAllCheckBox()->isChecked()) << "the caller's flag ticks the box";
        // The swatches exclude one another: clicking 1 unticks 0, and clicking 1 again must not
        // leave the picker without a choice.
        picker->GetSwatches()[0]->click();
        picker->GetSwatches()[1]->click();
        picker->GetSwatches()[1]->click();
        EXPECT_FALSE(picker->GetSwatches()[0]->isChecked());
        EXPECT_TRUE(picker->GetSwatches()[1]->isChecked()) << "a second click leaves it ticked";
        picker->GetApplyToAllCheckBox()->setChecked(false);
    };
    // The flag goes both ways: true ticks the box when the picker opens, and on Ok the box's
    // state, cleared in the callback, is written back.
    all = true;
    EXPECT_EQ(ToothColorPicker::GetColor(initial, &all, nullptr), QColor(0xEA, 0xDA, 0xC0));
    EXPECT_FALSE(all);

    // Ok untouched: the initial colour.
    m_dialogs.beforeAccept = nullptr;
    // acceptDialogs is still true, so the dialog is accepted with no clicks made.
    EXPECT_EQ(ToothColorPicker::GetColor(initial, &all, nullptr), initial);

    // A custom colour accepts the picker at once; a cancelled one leaves it open.
    ToothColorPicker picker(initial, nullptr);
    // An invalid colour is what Qt's colour dialog returns when the user cancels it.
    m_dialogs.nextColor = QColor();
    picker.GetCustomColorButton()->click();
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.GetSelectedColor(), initial);
    m_dialogs.nextColor = QColor(0, 128, 0);
    picker.GetCustomColorButton()->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.GetSelectedColor(), QColor(0, 128, 0));
}

// The check returns true for a refused input as well, provided the palette was left as it was, so
// malformed seeds belong here beside the good ones.
TEST(ToothPaletteFuzzSeeds, ReaderKeepsItsPromises)
{
    // The files the fuzzer starts from; with ZELK_FUZZ_SEEDS set they go to its "palette" subfolder.
    const QByteArray seeds[] = {
        kSample,
        R"({"paletteName": "Mixed", "colors": [{"id": "A", "argb": "red"}, {"id": "B", "argb": "#abc"},
            {"id": "C", "argb": "#123456789"}, {"id": "D", "argb": "x"}, [], null, {"id": "E"}], "other": 1})",
        "{\"paletteName\": \"\\u00e9\", \"colors\": []}",
        "[{\"paletteName\": \"x\"}]",
        "{\"paletteName\": \"x\", \"colors\": [",
    };
    // With the variable unset the test touches no files and just runs the check.
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/palette")));
    }
    int index = 0;
    for (const QByteArray& seed : seeds) {
        // Adds the seed's index to a failure message, the same number its file name carries.
        SCOPED_TRACE(index);
        EXPECT_TRUE(ZelkTest::FuzzToothPalette(
            reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())));
        if (!folder.isEmpty()) {
            QFile file(folder + QStringLiteral("/palette/seed-%1.json").arg(index));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(seed);
        }
        // Counts whether or not a file was written, so a seed's number is its position in the
        // array.
        ++index;
    }
}

} // namespace
