/*
 * Tests RegionNote against an owner that gives predictable text widths and logs each notification.
 * Wrapping and label lines are static functions and need no owner, while hit testing and the
 * setters work on a local note. The setters put their undo steps into the one HistoryManager of
 * the process, so the tests that count steps clear it first. They clear it again at the end, while
 * the local note that those steps change still exists.
 */
#include "zelk/notes/RegionNote.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/notes/RegionNoteOwner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zelk::History::HistoryManager;
using Zelk::Math::Point;
using Zelk::Notes::RegionNote;

namespace {

// Ten pixels per character, so label widths follow from the texts.
class RecordingOwner : public Zelk::Notes::RegionNoteOwner {
public:
    void OnRegionNoteChanged() override { events.push_back("changed"); }
    void OnRegionNoteMoved() override { events.push_back("moved"); }
    int GetNoteTextWidth(const std::wstring& text) override { return 10 * static_cast<int>(text.size()); }
    void DrawNoteText(int, int, const std::wstring&) override { }
    std::vector<std::string> events;
};

// Empty pieces are kept, so "ab\n" gives { 2, 0 } and an empty text gives { 0 }.
std::vector<std::size_t> LineLengths(const std::wstring& text)
{
    std::vector<std::size_t> lengths;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(L'\n', start);
        lengths.push_back((end == std::wstring::npos ? text.size() : end) - start);
        if (end == std::wstring::npos)
            return lengths;
        start = end + 1;
    }
}

} // namespace

TEST(RegionNoteTest, WrapsLongLines)
{
    struct Row {
        const char* name;
        std::wstring text;
        std::vector<std::size_t> lines;
    };
    // 95 + 1 + 20 = 116 characters. The limit of 100 falls among the b's, so the break moves back
    // behind the space, which stays on the first line: 96, then 20.
    const std::wstring words = std::wstring(95, L'a') + L" " + std::wstring(20, L'b');
    // The lengths leave out the newline itself. The last row has 199 characters, but neither half
    // reaches 100, so no break may be added.
    const Row rows[] = {
        { "short text stays", L"hello world", { 11 } },
        { "250 characters without spaces", std::wstring(250, L'x'), { 100, 100, 50 } },
        { "break after the last space", words, { 96, 20 } },
        { "existing breaks restart the count", std::wstring(99, L'c') + L"\n" + std::wstring(99, L'd'),
            { 99, 99 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LineLengths(RegionNote::WrapText(row.text)), row.lines);
    }
}

TEST(RegionNoteTest, LabelLinesDropEmptyLinesAndCutLongOnes)
{
    // Four pieces go in and three come out, as the blank one is dropped. The 120 y's keep their
    // first 105 characters and gain three dots.
    const std::vector<std::wstring> lines
        = RegionNote::GetLabelLines(L"head\n\n" + std::wstring(120, L'y') + L"\nend");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], L"head");
    EXPECT_EQ(lines[1], std::wstring(105, L'y') + L"...");
    EXPECT_EQ(lines[2], L"end");
}

TEST(RegionNoteTest, LabelSizeAndHitTest)
{
    RecordingOwner owner;
    RegionNote note(&owner);
    note.header = L"Caries";
    note.body = L"Check 36";
    note.position = Point(0.0f, 0.0f, 0.0f);
    // 200 x 100 view: the anchor is pixel (100, 50); the label is 80 x 30 pixels.
    struct Row {
        const char* name;
        bool visible;
        float x, y;
        bool hit;
    };
    // One unit is 100 pixels across and 50 pixels in height, with y pointing up. So x = -0.1 is
    // pixel 90, just within the margin, and -0.12 is pixel 88, outside. On the right the limit is
    // 100 + 80 + 10 = 190, which is x = 0.9. y = 0.62 lies 31 pixels above the anchor, one more
    // than the label's height.
    const Row rows[] = {
        { "hidden note is never hit", false, 0.05f, 0.05f, false },
        { "inside the label", true, 0.05f, 0.05f, true },
        { "left margin of ten pixels", true, -0.1f, 0.0f, true },
        { "past the left margin", true, -0.12f, 0.0f, false },
        { "right edge with its margin", true, 0.9f, 0.0f, true },
        { "past the right margin", true, 0.92f, 0.0f, false },
        { "twenty pixels below the anchor", true, 0.0f, -0.4f, true },
        { "above the label", true, 0.0f, 0.62f, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        note.region = row.visible;
        EXPECT_EQ(note.HitTest(row.x, row.y, 200, 100), row.hit);
    }
    // HitTest is the only method called on the note so far, so the size must be known without any
    // drawing. The width is that of the longer text: "Check 36" has 8 characters, "Caries" only 6.
    EXPECT_EQ(note.labelWidth, 80);
    EXPECT_EQ(note.labelHeight, 30);
    note.body.clear();
    EXPECT_FALSE(note.HitTest(0.05f, 0.05f, 200, 100)) << "an empty body is never hit";
}

TEST(RegionNoteTest, SettersRecordOneStepOnlyOnChange)
{
    HistoryManager::Instance().Clear();
    RecordingOwner owner;
    RegionNote note(&owner);
    note.SetBody(L"text", 2026, 12, 16);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    note.SetBody(L"text", 2026, 12, 16);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "same text and date";
    // A new note is 0xFFFFFFFF, so this asks for 0x10FFFFFF: the same colour with another alpha,
    // which must give neither a step nor an event.
    note.SetColor((note.colour & 0x00FFFFFFu) | 0x10000000u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "alpha alone is no change";
    note.SetColor(0xFF0000FFu);
    note.SetVisible(true);
    note.SetVisible(true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    EXPECT_EQ(owner.events, (std::vector<std::string> { "changed", "changed", "changed" }));

    // Steps come back in reverse order: visibility, then colour, then body.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(note.region);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(note.colour, 0xFFFFFFFFu);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(note.body.empty());
    EXPECT_EQ(note.owner, &owner) << "undo keeps the note's owner";
    HistoryManager::Instance().Redo();
    EXPECT_EQ(note.body, L"text");
    HistoryManager::Instance().Clear();
}

TEST(RegionNoteTest, PositionKeepsXAtLeastMinusOne)
{
    HistoryManager::Instance().Clear();
    RecordingOwner owner;
    RegionNote note(&owner);
    note.SetPosition(Point(-1.5f, 0.25f, 0.0f));
    EXPECT_FLOAT_EQ(note.position.x, -1.0f);
    EXPECT_FLOAT_EQ(note.position.y, 0.25f);
    // Moves and notifies like SetPosition but adds no step, hence two "moved" events and an undo
    // count of 1.
    note.SetPositionUnrecorded(Point(0.5f, 0.5f, 0.0f));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(owner.events, (std::vector<std::string> { "moved", "moved" }));
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(note.position.x, 0.0f) << "the step holds the position before the first move";
    HistoryManager::Instance().Clear();
}

TEST(RegionNoteTest, NewNoteIsDatedWhiteAndHidden)
{
    RecordingOwner owner;
    const RegionNote note(&owner);
    EXPECT_GT(note.year, 2000);
    EXPECT_EQ(note.colour, 0xFFFFFFFFu);
    EXPECT_FALSE(note.region);
    EXPECT_TRUE(note.body.empty());
    EXPECT_EQ(note.owner, &owner);
}
