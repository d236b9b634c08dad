#pragma once

#include <QScrollArea>

namespace Zelk::Components {

// A scroll area around a column of controls: it scrolls up and down only and asks for the width the
// column needs, so a narrow dock makes room for the column instead of cutting it at a side or
// scrolling it sideways, whatever the column shows at the moment. Its owner reads that width when
// a widget between them (a tool box) asks for none.
class ColumnScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit ColumnScrollArea(QWidget* parent);

    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Zelk::Components
