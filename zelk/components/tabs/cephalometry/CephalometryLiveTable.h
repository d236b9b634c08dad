#pragma once

#include <QDialog>

class QModelIndex;
class QStandardItemModel;
class QTableView;
class QTextEdit;

namespace Zelk::Cephalometry {
class Cephalometry;
}

namespace Zelk::Components {

// The floating "Cephalometry results" window: every measure of an analysis with its norm and
// deviation; a click on a row highlights the measure's construction, the box below edits the
// diagnosis. The analysis is not owned.
class CephalometryLiveTable : public QDialog {
    Q_OBJECT
public:
    CephalometryLiveTable(Cephalometry::Cephalometry* analysis, QWidget* parent);

    void SetCephalometry(Cephalometry::Cephalometry* analysis) { m_analysis = analysis; }
    Cephalometry::Cephalometry* GetCephalometry() const { return m_analysis; }
    // One row per measure of the analysis, rebuilt each time, and its diagnosis.
    void UpdateRows();
    QStandardItemModel* GetModel() const { return m_model; }
    QTableView* GetTableView() const { return m_tableView; }
    QTextEdit* GetDiagnosisBox() const { return m_diagnosis; }

public slots:
    void OnResultTableClicked(const QModelIndex& index);
    void OnDiagnosisTextEditEdited();

private:
    Cephalometry::Cephalometry* m_analysis;
    QTableView* m_tableView;
    QStandardItemModel* m_model;
    QTextEdit* m_diagnosis;
};

} // namespace Zelk::Components
