#pragma once

#include "zelk/geometry/GeometryParameterRule.h"

namespace Zelk::Geometry {

// The tabs of the study window whose visibility the scene looks at: its picks, handles and drawing
// differ while one of them is shown. The measurements tab counts as two, one a page.
enum class SceneTab : unsigned {
    MeasurementsPage,
    MacroPage,
    Analysis,
    Notes,
    DrillGuide,
    Contour,
    Brackets,
    Arches,
    Motion,
    Implants,
    Articulator,
};

// A set of tabs, one bit each.
class SceneTabs {
public:
    constexpr SceneTabs() = default;
    constexpr SceneTabs(SceneTab tab)
        : m_bits(Bit(tab))
    {
    }
    constexpr bool Has(SceneTab tab) const { return (m_bits & Bit(tab)) != 0; }
    constexpr SceneTabs With(SceneTab tab, bool in) const
    {
        return FromBits(in ? m_bits | Bit(tab) : m_bits & ~Bit(tab));
    }
    constexpr SceneTabs operator|(SceneTabs other) const { return FromBits(m_bits | other.m_bits); }
    constexpr SceneTabs operator&(SceneTabs other) const { return FromBits(m_bits & other.m_bits); }
    constexpr SceneTabs operator^(SceneTabs other) const { return FromBits(m_bits ^ other.m_bits); }
    constexpr SceneTabs operator~() const { return FromBits(~m_bits); }
    constexpr bool operator==(SceneTabs other) const { return m_bits == other.m_bits; }
    constexpr bool operator!=(SceneTabs other) const { return m_bits != other.m_bits; }
    constexpr bool Empty() const { return m_bits == 0; }

private:
    static constexpr unsigned Bit(SceneTab tab) { return 1u << static_cast<unsigned>(tab); }
    static constexpr SceneTabs FromBits(unsigned bits)
    {
        SceneTabs tabs;
        tabs.m_bits = bits;
        return tabs;
    }
    unsigned m_bits = 0;
};

// The two pages of the measurements tab, of which at most one is shown.
inline constexpr SceneTabs kMeasurementsTab = SceneTabs(SceneTab::MeasurementsPage) | SceneTab::MacroPage;

// What a change of a tab's visibility does besides storing it: the scene's notifications, named as
// for the parameter block (kView: the tabs and the views refresh), and what only a tab asks for. Tab
// visibility is view state: it is never undone or saved and never marks the study modified.
enum SceneTabRule : unsigned {
    kTabNotifyTabs = 1u << 8,
    // The next drawing refreshes the scene first.
    kTabRefresh = 1u << 9,
    // The arch curves are built if they are drawn now and have no points yet.
    kTabArchCurves = 1u << 10,
    // Any switch of the tab, to shown or hidden, shows it for good: once the tab has been in play
    // what it made available stays so after it is left.
    kTabKept = 1u << 11,
};

// The union of the rules of the tabs of a set (SceneTabs.cpp holds each tab's).
unsigned RuleOfTabs(SceneTabs tabs);
// The tabs whose rule has all of the bits of rule.
SceneTabs TabsWithRule(unsigned rule);

} // namespace Zelk::Geometry
