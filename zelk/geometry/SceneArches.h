#pragma once

#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// The dental arches of the scene and the jaws it shows.
class SceneArches {
public:
    virtual bool IsUpperJawShown() const = 0;
    virtual bool IsLowerJawShown() const = 0;

    // Whether the upper teeth (0 to 15) and the lower teeth (16 to 31) with their contours are drawn,
    // picked and dragged; no undo, no notification.
    virtual void SetJawsVisibility(bool upper, bool lower) = 0;
    virtual Arches::Arch* GetUpperArch() const = 0;
    virtual Arches::Arch* GetLowerArch() const = 0;
    virtual Arches::ArchCurve* GetUpperArchCurve() const = 0;
    virtual Arches::ArchCurve* GetLowerArchCurve() const = 0;

    // The force-vector method's arch; the study and laboratory files read and write it here.
    virtual Arches::GavartArch& GetGavartArch() = 0;
    virtual const Arches::GavartArch& GetGavartArch() const = 0;
    virtual void SetJawsVisibility(bool upper, bool lower, History::HistorySet* set) = 0;
    virtual bool IsCurrentArchUpper() const = 0;

    // One step: the arch the arches tab edits, the jaw shown and the view onto it.
    virtual void SetCurrentArchJaw(bool upper) = 0;

    // Whether the upper (0) or lower (1) arch-positioning mode is on.
    virtual void SetArchPositioningMode(int jaw, bool on) = 0;
    virtual bool IsArchPositioningMode(int jaw) const = 0;

    // The Cracow values recorded before the set-up, in the order the study file keeps them.
    virtual std::array<float, 8>& GetBeforeSetupLengths() = 0;
    virtual const std::array<float, 8>& GetBeforeSetupLengths() const = 0;

    // The arches tab's switch that shows the arches in every tab.
    virtual void SetShowArchesGlobal(bool show) = 0;
    virtual bool IsShowArchesGlobal() const = 0;

    // The arches tab's width lines: 0 upper 3-3, 1 upper 6-6, 2 lower 3-3, 3 lower 6-6. No undo.
    virtual bool GetArchWidthLine(int line) const = 0;
    virtual void SetArchWidthLine(int line, bool on) = 0;
    virtual void SetShowBracketsInArches(bool show) = 0;

protected:
    ~SceneArches() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneArches& ArchesOf(Geometry& scene);
const SceneArches& ArchesOf(const Geometry& scene);

} // namespace Zelk::Geometry
