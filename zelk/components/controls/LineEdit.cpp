/*
 * Turns a key press into the text of a shortcut: the modifiers held are mirrored into the boxes
 * and become the prefix, the key's portable name follows, and the result replaces the field's
 * text.
 */
#include "zelk/components/controls/LineEdit.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>

namespace Zelk::Components {

namespace {

// Shifted characters of the digit row name their unshifted key, as on a US keyboard.
QString UnshiftedName(const QString& name)
{
    static const char* const kPairs[][2] = { { "!", "1" }, { "@", "2" }, { "#", "3" }, { "$", "4" }, { "%", "5" },
        { "^", "6" }, { "&", "7" }, { "*", "8" }, { "(", "9" }, { ")", "0" }, { "_", "-" }, { "+", "=" } };
    for (const auto& pair : kPairs)
        if (name == QLatin1String(pair[0]))
            return QLatin1String(pair[1]);
    return name;
}

} // namespace

LineEdit::LineEdit(QCheckBox* shift, QCheckBox* ctrl, QCheckBox* alt)
    : m_shift(shift)
    , m_ctrl(ctrl)
    , m_alt(alt)
{
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (text().isEmpty()) {
            event->ignore();
            return;
        }
        for (QCheckBox* box : { m_shift, m_ctrl, m_alt })
            if (box)
                box->setChecked(false);
        clear();
        return;
    }
    // Keys that carry no text, such as a modifier pressed alone, leave the field and the boxes as
    // they were.
    if (event->text().isEmpty())
        return;
    QString prefix;
    // The prefix needs all three boxes; with one of them null, the key's name is shown alone.
    if (m_shift && m_ctrl && m_alt) {
        const Qt::KeyboardModifiers held = event->modifiers();
        m_shift->setChecked(held & Qt::ShiftModifier);
        m_ctrl->setChecked(held & Qt::ControlModifier);
        m_alt->setChecked(held & Qt::AltModifier);
        if (m_shift->isChecked())
            prefix += QStringLiteral("Shift+");
        if (m_ctrl->isChecked())
            prefix += QStringLiteral("Ctrl+");
        if (m_alt->isChecked())
            prefix += QStringLiteral("Alt+");
    }
    // On a US keyboard Shift+1 arrives as the key "!", which is mapped back to "1", so the field
    // shows "Shift+1" and not "Shift+!".
    const QString name = UnshiftedName(QKeySequence(event->key()).toString(QKeySequence::PortableText));
    setText(prefix + name);
}

} // namespace Zelk::Components
