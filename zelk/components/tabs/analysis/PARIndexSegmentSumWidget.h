#pragma once

#include <QWidget>

class QTableWidget;

namespace Zelk::Components {

// The read-only table of one PAR segment: its contact scores and their sum. Filled anew on every
// opening by the analysis tab.
class PARIndexSegmentSumWidget : public QWidget {
    Q_OBJECT
public:
    explicit PARIndexSegmentSumWidget(QWidget* parent);

    void Clear();
    void AddRow(const QString& label, const QString& value);
    QTableWidget* GetTable() const { return m_table; }

private:
    QTableWidget* m_table = nullptr;
};

} // namespace Zelk::Components
