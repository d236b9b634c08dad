#pragma once

#include <QDialog>
#include <QImage>

class QCheckBox;
class QLabel;
class QTableWidget;

namespace Byx {

struct ProjectRecord;

// " Debug tools": checks the exchange with the model library of a case. Its tooth check puts the
// library's widths beside the widths of the exported points; its four export plots draw the
// exported arch points and measurements over the library's pictures; two switches of the arch
// drawing. Its texts are fixed Italian ones.
class DebugToolsWindow : public QDialog {
    Q_OBJECT
public:
    explicit DebugToolsWindow(ProjectRecord& record, QWidget* parent = nullptr);

    // Fills the grid from "MEASUREMENTS.txt" and "TEETH.txt"; a missing file leaves its column.
    void VerificaMisureDenti();
    // 0 "sup", 1 "supinf", 2 "mis sup", 3 "mis inf" over the matching picture; false with the
    // reason in error when a file it needs is missing.
    bool VerificaEsportazione(int index, QString& error);

    QCheckBox* Switch(int index) const { return m_switches[index]; }
    QTableWidget* Grid() const { return m_grid; }
    QLabel* Coordinates() const { return m_coordinates; }
    const QImage& PlotPicture() const { return m_picture; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPicture();

    ProjectRecord& m_record;
    QCheckBox* m_switches[2] = {};
    QTableWidget* m_grid = nullptr;
    QLabel* m_view = nullptr;
    QLabel* m_coordinates = nullptr;
    QImage m_picture;
};

} // namespace Byx
