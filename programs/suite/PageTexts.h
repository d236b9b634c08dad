#pragma once

#include <QLabel>
#include <QMap>
#include <QPushButton>

namespace Suite {

// The labels and buttons of a window's pages with the text each shows, so that a change of
// language sets them all again.
template <class Text>
class PageTexts {
public:
    void Add(QLabel* label, Text text) { m_labels.insert(label, text); }
    void Add(QPushButton* button, Text text) { m_buttons.insert(button, text); }
    // Each caption again, from translate(text).
    template <class Translate>
    void Apply(Translate translate) const
    {
        for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it)
            it.key()->setText(translate(it.value()));
        for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
            it.key()->setText(translate(it.value()));
    }

private:
    QMap<QLabel*, Text> m_labels;
    QMap<QPushButton*, Text> m_buttons;
};

} // namespace Suite
