#pragma once

#include <QDateEdit>

namespace Zelk::Components {

// A date editor whose lowest date means "no date", shown as its special value text. Qt's editor
// keeps Tab while it shows that text (it has no day, month or year to step to), so a user tabbing
// through a form stays in it for good and types the next field's text into it; this one lets Tab
// go on to the next field then.
class OptionalDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit OptionalDateEdit(QWidget* parent = nullptr);
    bool IsNotSet() const;

protected:
    bool focusNextPrevChild(bool next) override;
};

} // namespace Zelk::Components
