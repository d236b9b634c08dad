#include "zelk/history/Gesture.h"

#include "zelk/history/HistoryManager.h"

namespace Zelk::History {

Gesture::~Gesture() { HistoryManager::Instance().ForgetGesture(this); }

GestureScope::GestureScope(Gesture& gesture)
    : m_previous(HistoryManager::Instance().SetCurrentGesture(&gesture))
{
}

GestureScope::~GestureScope() { HistoryManager::Instance().SetCurrentGesture(m_previous); }

UnrecordedScope::UnrecordedScope() { HistoryManager::Instance().BeginUnrecorded(); }

UnrecordedScope::~UnrecordedScope() { HistoryManager::Instance().EndUnrecorded(); }

} // namespace Zelk::History
