#pragma once

#include <QLineEdit>

class QCheckBox;

namespace Zelk::Components {

// The field of the shortcuts dialog in which a new shortcut is typed: it never inserts what is
// typed but shows the combination, and ticks the dialog's Shift, Ctrl and Alt boxes after the
// modifiers held. The boxes belong to the dialog and may be null. Escape cancels a combination being
// typed; with none it goes on to the dialog, which closes.
class LineEdit : public QLineEdit {
    Q_OBJECT
public:
    LineEdit(QCheckBox* shift, QCheckBox* ctrl, QCheckBox* alt);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QCheckBox* m_shift;
    QCheckBox* m_ctrl;
    QCheckBox* m_alt;
};

} // namespace Zelk::Components
