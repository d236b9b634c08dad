#pragma once

#include <QTextEdit>

namespace Zelk::Components {

// The tabs' report text field: it asks for no width of its own, so a narrow panel keeps it.
class TextEdit : public QTextEdit {
public:
    explicit TextEdit(QWidget* parent) : QTextEdit(parent) { }
    QSize sizeHint() const override { return QSize(150, 0); }
};

} // namespace Zelk::Components
