#pragma once

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;

namespace Qerdan {

// The force system of a spring or straight wire between two brackets: from the force and moment at
// one bracket to the angles, linear activations and moments at both (tabs 1 and 2), or from the
// linear activations at both to the moments and force (tab 3); tab 4 reports the last results again
// for the distance and wire now chosen. The report warns when the wire would deform permanently.
class SpringCalculator : public QDialog {
    Q_OBJECT
public:
    SpringCalculator(const QString& wireDatabase, QWidget* parent = nullptr);

    QTextEdit* ReportBox() const { return m_report; }

private:
    void FillFili();
    // False, with a message naming the value and no report, for an input the model cannot take.
    bool CalcoloAttivazione();
    void Report();
    void PrintTxt(int style, const QString& text, bool lineBreak);
    void PrintSym(int sign, bool lineBreak);

    QString m_database;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_force[2] = {};
    QLineEdit* m_moment[2] = {};
    QLineEdit* m_linear[2] = {};
    QLineEdit* m_distance = nullptr;
    QTableWidget* m_wires = nullptr;
    QButtonGroup* m_material = nullptr;
    QTextEdit* m_report = nullptr;
    // The last calculation, kept for tab 4.
    double m_l = 0, m_f = 0, m_ma = 0, m_mb = 0, m_thetaA = 0, m_thetaB = 0, m_la = 0, m_lb = 0, m_w = 0, m_y = 0;
    QString m_wireName;
};

} // namespace Qerdan
