/*
 * Names a gesture, or raises the unrecorded depth, in the HistoryManager for a scope's lifetime;
 * each scope puts back the gesture it found, so scopes must close in reverse order of opening.
 */
#include "zelk/history/Gesture.h"

#include "zelk/history/HistoryManager.h"

namespace Zelk::History {

Gesture::~Gesture() { HistoryManager::Instance().ForgetGesture(this); }

GestureScope::GestureScope(Gesture& gesture)
    : m_previous(HistoryManager::Instance().SetCurrentGesture(&gesture))
{
}

GestureScope::GestureScope(Unrecorded)
    : m_unrecorded(true)
{
    HistoryManager::Instance().BeginUnrecorded();
}

GestureScope::~GestureScope()
{
    if (m_unrecorded)
        HistoryManager::Instance().EndUnrecorded();
    else
        HistoryManager::Instance().SetCurrentGesture(m_previous);
}

} // namespace Zelk::History
