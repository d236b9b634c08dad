/*
 * Keeps three flags for held keys in one shared object. Reading and setting both go through Flag,
 * so it alone decides which keys are known.
 */
#include "zelk/utils/KeyboardState.h"

#include <Qt>

namespace Zelk::Utils {

KeyboardState& KeyboardState::Instance()
{
    static KeyboardState instance;
    return instance;
}

bool* KeyboardState::Flag(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
        return &m_shift;
    case Qt::Key_Control:
        return &m_control;
    case Qt::Key_Alt:
        return &m_alt;
    default:
        return nullptr;
    }
}

bool KeyboardState::IsPressed(int qtKey) const
{
    // Flag is not const because it gives out a writable pointer; here the flag is only read.
    const bool* flag = const_cast<KeyboardState*>(this)->Flag(qtKey);
    return flag && *flag;
}

void KeyboardState::SetPressed(int qtKey, bool pressed)
{
    if (bool* flag = Flag(qtKey))
        *flag = pressed;
}

} // namespace Zelk::Utils
