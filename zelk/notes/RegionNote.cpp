/*
 * Keeps a scene note's text, date, colour and position, wraps and measures its label, and draws it
 * with OpenGL. Recorded edits copy the note for undo before they assign fields, then tell the
 * owner. Measuring, drawing and hit testing work from the same label size and anchor, so a change
 * to one must be matched in the others. Without an owner a note can still be edited, but its label
 * measures zero wide and no text is drawn.
 */
#include "zelk/notes/RegionNote.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/notes/HistoryCommandRegionNote.h"
#include "zelk/notes/RegionNoteOwner.h"

#include <QDateTime>
#include <QtGui/qopengl.h>

#include <algorithm>

namespace Zelk::Notes {

namespace {

constexpr std::size_t kWrapLength = 100;
// Wrapped lines hold at most kWrapLength characters, so this clip acts only on text given to
// GetLabelLines without wrapping.
constexpr std::size_t kLabelLineLength = 105;
constexpr int kLineHeight = 15;

// 0xAABBGGRR with the alpha ignored.
std::uint32_t GetRGB(std::uint32_t rgba)
{
    return rgba & 0x00FFFFFFu;
}

float GetChannel(std::uint32_t rgba, int shift)
{
    return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f;
}

} // namespace

RegionNote::RegionNote(RegionNoteOwner* noteOwner)
    : colour(0xFFFFFFFFu)
    , owner(noteOwner)
{
    const QDate date = QDate::currentDate();
    year = date.year();
    month = date.month();
    day = date.day();
    SetTimeNow();
}

void RegionNote::SetTimeNow()
{
    const QTime now = QTime::currentTime();
    hour = now.hour();
    minute = now.minute();
    second = now.second();
}

// Must run before a field is assigned, because the command copies the note in its constructor.
void RegionNote::RecordUndo()
{
    History::HistoryManager::Instance().AddCommand(new HistoryCommandRegionNote(nullptr, this));
}

void RegionNote::NotifyOwner()
{
    if (owner)
        owner->OnRegionNoteChanged();
}

// Neither recorded for undo nor announced to the owner, unlike a header change through Edit.
void RegionNote::SetHeader(const std::wstring& text)
{
    header = text;
    UpdateLabelSize();
}

void RegionNote::SetBody(const std::wstring& text, int newYear, int newMonth, int newDay)
{
    // The colour alone never counts as a change, so keeping the current one is the same edit.
    SetBodyAndColor(text, newYear, newMonth, newDay, colour);
}

void RegionNote::SetBodyAndColor(
    const std::wstring& text, int newYear, int newMonth, int newDay, std::uint32_t rgba)
{
    // A call that differs only in colour ends here without storing it; SetColor and Edit can
    // change the colour alone.
    if (text == body && newYear == year && newMonth == month && newDay == day) {
        UpdateLabelSize();
        return;
    }
    RecordUndo();
    body = text;
    year = newYear;
    month = newMonth;
    day = newDay;
    colour = rgba;
    SetTimeNow();
    UpdateLabelSize();
    NotifyOwner();
}

void RegionNote::Edit(const std::wstring& newHeader, const std::wstring& text, int newYear, int newMonth,
    int newDay, const std::uint32_t* rgba)
{
    const bool bodyChanged = text != body || newYear != year || newMonth != month || newDay != day;
    // Alpha is left out of the test, so an alpha-only difference is no edit, though the full value
    // is stored when something else changes. A null rgba keeps the colour.
    const bool colourChanged = rgba && GetRGB(*rgba) != GetRGB(colour);
    if (!bodyChanged && !colourChanged && newHeader == header) {
        UpdateLabelSize();
        return;
    }
    RecordUndo();
    header = newHeader;
    body = text;
    year = newYear;
    month = newMonth;
    day = newDay;
    if (rgba)
        colour = *rgba;
    // A header or colour edit keeps the old time; a new text or date stamps the current one.
    if (bodyChanged)
        SetTimeNow();
    UpdateLabelSize();
    NotifyOwner();
}

void RegionNote::SetColor(std::uint32_t rgba)
{
    if (GetRGB(rgba) != GetRGB(colour)) {
        RecordUndo();
        colour = rgba;
        NotifyOwner();
    }
    UpdateLabelSize();
}

void RegionNote::SetVisible(bool visible)
{
    if (visible == region)
        return;
    RecordUndo();
    region = visible;
    NotifyOwner();
}

void RegionNote::SetPosition(const Math::Point& p)
{
    RecordUndo();
    SetPositionUnrecorded(p);
}

void RegionNote::SetPositionUnrecorded(const Math::Point& p)
{
    position = p;
    // GetAnchor maps -1 to the left edge, so -1.5 becomes -1 and the anchor cannot leave on that
    // side. The right and vertical sides are not limited.
    position.x = std::max(position.x, -1.0f);
    if (owner)
        owner->OnRegionNoteMoved();
}

// Counts characters since the last line start. With 60 letters, a space and 39 more letters, the
// 100th character fills the line, so a newline goes in behind the space and the 39 letters begin
// the next line. With no space the break follows the 100th character, even at the end of the text.
std::wstring RegionNote::WrapText(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size() + text.size() / kWrapLength + 1);
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::wstring::npos;
    for (const wchar_t ch : text) {
        out.push_back(ch);
        if (ch == L'\n') {
            lineStart = out.size();
            lastSpace = std::wstring::npos;
            continue;
        }
        if (ch == L' ')
            lastSpace = out.size() - 1;
        if (out.size() - lineStart < kWrapLength)
            continue;
        if (lastSpace != std::wstring::npos) {
            out.insert(lastSpace + 1, 1, L'\n');
            lineStart = lastSpace + 2;
        } else {
            out.push_back(L'\n');
            lineStart = out.size();
        }
        lastSpace = std::wstring::npos;
    }
    return out;
}

std::wstring RegionNote::GetDisplayText() const
{
    return WrapText(header + L"\n" + body);
}

std::wstring RegionNote::GetWrappedBody() const
{
    return WrapText(body);
}

// Empty lines are dropped, so a blank header or a trailing break takes no room, and empty text
// gives no lines. A line of exactly 105 characters already gets the dots.
std::vector<std::wstring> RegionNote::GetLabelLines(const std::wstring& displayText)
{
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start <= displayText.size()) {
        std::size_t end = displayText.find(L'\n', start);
        if (end == std::wstring::npos)
            end = displayText.size();
        std::wstring line = displayText.substr(start, end - start);
        if (!line.empty()) {
            if (line.size() >= kLabelLineLength) {
                line.resize(kLabelLineLength);
                line += L"...";
            }
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return lines;
}

void RegionNote::UpdateLabelSize()
{
    const std::vector<std::wstring> lines = GetLabelLines(GetDisplayText());
    int width = 0;
    if (owner)
        for (const std::wstring& line : lines)
            width = std::max(width, owner->GetNoteTextWidth(line));
    labelWidth = width;
    labelHeight = kLineHeight * static_cast<int>(lines.size());
}

// Maps -1..1 to pixels around the centre: in a width of 800, x 0.5 gives 400 * 0.5 + 400 = 600.
// The halving is done in integers, so 801 also gives 400.
void RegionNote::GetAnchor(int width, int height, int& x, int& y) const
{
    const float hw = static_cast<float>(width / 2);
    const float hh = static_cast<float>(height / 2);
    x = static_cast<int>(hw * position.x + hw);
    y = static_cast<int>(hh * position.y + hh);
}

bool RegionNote::HitTest(float x, float y, int width, int height)
{
    if (!region || body.empty())
        return false;
    // Zero width stands for a label not yet measured.
    if (labelWidth == 0)
        UpdateLabelSize();
    int ax = 0;
    int ay = 0;
    GetAnchor(width, height, ax, ay);
    const float hw = static_cast<float>(width / 2);
    const float hh = static_cast<float>(height / 2);
    const int px = static_cast<int>(hw * x + hw);
    const int py = static_cast<int>(hh * y + hh);
    return px >= ax - 10 && px <= ax + labelWidth + 10 && py >= ay - 20 && py <= ay + labelHeight;
}

void RegionNote::Draw(int width, int height)
{
    if (!region || body.empty())
        return;
    if (labelWidth == 0)
        UpdateLabelSize();
    int x = 0;
    int y = 0;
    GetAnchor(width, height, x, y);
    const float left = static_cast<float>(x - 10);
    const float right = static_cast<float>(x + 30 + labelWidth);
    const float bottom = static_cast<float>(y - 20);
    const float top = static_cast<float>(y + labelHeight);
    const float r = GetChannel(colour, 0);
    const float g = GetChannel(colour, 8);
    const float b = GetChannel(colour, 16);
    // glColor4f applies to the vertices that follow, so it is set again wherever the two triangles
    // pass between the dark bottom and the light top corners; this shades the box.
    glBegin(GL_TRIANGLES);
    glColor4f(r * 0.3f, g * 0.3f, b * 0.3f, 1.0f);
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glColor4f(r * 0.9f, g * 0.9f, b * 0.9f, 1.0f);
    glVertex2f(right, top);
    glColor4f(r * 0.3f, g * 0.3f, b * 0.3f, 1.0f);
    glVertex2f(left, bottom);
    glColor4f(r * 0.9f, g * 0.9f, b * 0.9f, 1.0f);
    glVertex2f(right, top);
    glVertex2f(left, top);
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_LINE_LOOP);
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glVertex2f(right, top);
    glVertex2f(left, top);
    glEnd();
    if (!owner)
        return;
    // Rows run down from 20 below the top edge: y 100 with three lines has its top at 145 and rows
    // at 125, 110 and 95.
    int row = y + labelHeight - 20;
    for (const std::wstring& line : GetLabelLines(GetDisplayText())) {
        owner->DrawNoteText(x, row, line);
        row -= kLineHeight;
    }
}

} // namespace Zelk::Notes
