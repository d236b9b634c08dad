#pragma once

#include "zelk/math/Point.h"
#include "zelk/utils/LifeToken.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Notes {

class RegionNoteOwner;

// A dated note pinned to a region of a model (or kept as a consultation note), drawn as a 2D label
// over the 3D view. Plain copies are what the undo steps and the study file keep.
struct RegionNote {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Label anchor in normalised view coordinates (-1..1, y up); z unused.
    Math::Point position;
    std::uint32_t colour = 0xFF00FFFF; // 0xAABBGGRR
    std::wstring body;
    std::wstring header;
    // Whether the label is shown.
    bool region = false;
    // Text block in pixels; 0 until measured.
    int labelWidth = 0;
    int labelHeight = 0;
    RegionNoteOwner* owner = nullptr; // not owned
    // Filled when notes are listed: the key in the scene's map and the scene's index in the study.
    std::uint8_t number = 0;
    int modelIndex = 0;
    // Undo steps check it before they touch the note.
    Utils::LifeToken lifeToken;

    RegionNote() = default;
    // Dated now, white, hidden, empty.
    explicit RegionNote(RegionNoteOwner* noteOwner);

    void SetHeader(const std::wstring& text);
    // An undo step and the owner's notice only when text or date differ; the time becomes now.
    void SetBody(const std::wstring& text, int newYear, int newMonth, int newDay);
    void SetBodyAndColor(const std::wstring& text, int newYear, int newMonth, int newDay, std::uint32_t rgba);
    // Header, body, date and, when given, colour as one undo step holding the whole note as it was,
    // header included; nothing when all are the same. The time becomes now when body or date differ.
    void Edit(const std::wstring& newHeader, const std::wstring& text, int newYear, int newMonth, int newDay,
        const std::uint32_t* rgba);
    // Alpha alone is no change.
    void SetColor(std::uint32_t rgba);
    void SetVisible(bool visible);
    // x is kept at -1 or above so the label never leaves the view on the left. One undo step; a
    // drag's later moves, Unrecorded, are undone with its first.
    void SetPosition(const Math::Point& p);
    void SetPositionUnrecorded(const Math::Point& p);

    // Pointer in normalised view coordinates, view size in pixels.
    bool HitTest(float x, float y, int width, int height);
    // In the view's 2D pixel projection.
    void Draw(int width, int height);

    std::wstring GetDisplayText() const;
    std::wstring GetWrappedBody() const;
    // Lines of at most 100 characters, broken after the last space where a line has one.
    static std::wstring WrapText(const std::wstring& text);
    // The display lines as the label shows them: empty lines dropped, each cut to 105 characters
    // with "..." behind a cut one.
    static std::vector<std::wstring> GetLabelLines(const std::wstring& displayText);
    void UpdateLabelSize();
    // Label anchor in pixels.
    void GetAnchor(int width, int height, int& x, int& y) const;
    bool IsShown() const { return region; }

private:
    void RecordUndo();
    void SetTimeNow();
    void NotifyOwner();
};

} // namespace Zelk::Notes
