#pragma once

#include <QButtonGroup>

namespace Zelk::Components {

// A button group with at most one checked button, where clicking the checked one unchecks it.
class GroupButton : public QButtonGroup {
    Q_OBJECT
public:
    explicit GroupButton(QObject* parent);

public slots:
    void myButtonClicked(QAbstractButton* button);
};

} // namespace Zelk::Components
