#pragma once

#include <QGroupBox>

namespace Zelk::Components {

// The frame of one optional section of a clinical card page. Ticking its title enables every input
// inside it, at any depth; unticking clears them (check boxes, line and text edits, integer spin
// boxes, combo boxes, nested checkable boxes). Double spin boxes keep their values.
class RussianGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit RussianGroupBox(QWidget* parent);
    RussianGroupBox(const QString& title, QWidget* parent);
    ~RussianGroupBox() override;

    // Pages filling themselves from the card: the loaded state enables or clears as a click would,
    // also on a box that is not checkable.
    void SetChecked(bool bChecked);

public slots:
    void Clicked(bool bClicked);
};

} // namespace Zelk::Components
