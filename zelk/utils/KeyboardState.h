#pragma once

namespace Zelk::Utils {

// Whether Shift, Control and Alt are held down, for code without the current input event. The 3D views
// keep it current; GUI thread only.
class KeyboardState {
public:
    static KeyboardState& Instance();

    // qtKey: Qt::Key_Shift, Qt::Key_Control or Qt::Key_Alt; any other key is never pressed.
    bool IsPressed(int qtKey) const;
    // Other keys are ignored.
    void SetPressed(int qtKey, bool pressed);

private:
    KeyboardState() = default;
    bool* Flag(int qtKey);

    bool m_shift = false;
    bool m_control = false;
    bool m_alt = false;
};

} // namespace Zelk::Utils
