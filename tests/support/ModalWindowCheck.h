#pragma once

#include <QObject>

namespace ZelkTest {

// Fails the running test when a modal window is shown that could hide alone: one that offers a
// minimise button, or one whose transient parent is not a shown window while a window it could have
// been opened from is shown. Installed on the application before the program's guard, so it sees each
// window as the guard left it.
class ModalWindowCheck : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ZelkTest
