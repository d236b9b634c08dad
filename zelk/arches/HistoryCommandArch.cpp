/*
 * Undoes and redoes a settings change by exchange: after SwapState the command holds what the arch
 * had, so a second call brings it back. Finish notifies the scene afterwards; with a disabled
 * command or a null arch both do nothing.
 */
#include "zelk/arches/HistoryCommandArch.h"

#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchScene.h"

#include <utility>

namespace Zelk::History::Arches {

HistoryCommandArch::HistoryCommandArch(HistorySet* set, int disabled, Zelk::Arches::Arch* arch,
    const Zelk::Arches::ArchParameters* block)
    : HistoryCommand(set), m_arch(arch), m_disabled(disabled)
{
    if (block)
        m_saved = *block;
}

void HistoryCommandArch::SwapState()
{
    if (m_disabled != 0 || !m_arch)
        return;
    std::swap(m_arch->Parameters, m_saved);
}

void HistoryCommandArch::Finish()
{
    if (m_disabled != 0 || !m_arch || !m_arch->GetScene())
        return;
    m_arch->GetScene()->NotifyComponentsChanged();
    m_arch->GetScene()->NotifyRepaint();
}

} // namespace Zelk::History::Arches
