#pragma once

#include <QListView>

namespace Zelk::Components {

// A list view that reports a double click instead of handling it.
class ListView : public QListView {
    Q_OBJECT
public:
    ListView();
    QSize sizeHint() const override { return QSize(200, 100); }

signals:
    void mouseDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace Zelk::Components
