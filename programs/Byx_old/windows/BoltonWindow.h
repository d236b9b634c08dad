#pragma once

#include "programs/Byx_old/stages/ArchPlacement.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace ByxOld {

// The anterior and the total Bolton index of the placed teeth, with the change of each arch that
// would meet the norm; printable.
class BoltonWindow : public QDialog {
    Q_OBJECT
public:
    BoltonWindow(const ArchPlacement::WidthSums& sums, const QString& handOver, QWidget* parent = nullptr);
    ~BoltonWindow() override;

    // "0.0"; an index without an upper sum is "-".
    static QString OneDecimal(double value);
    // The suggestion lines of one block; empty without an upper sum.
    static QString Suggestion(double upper, double lower, double norm);

    // Prints on the printer of the run time; false (and said) when the print did not come out.
    bool PrintBolton();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Value(int index) const { return m_values[index]; }
    bool PrintOn(QPrinter& printer, QString& failure);

    ArchPlacement::WidthSums m_sums;
    QString m_handOver;
    QLabel* m_values[6] = {};
    QLabel* m_captions[6] = {};
    QLabel* m_suggestionTitles[2] = {};
    QPlainTextEdit* m_suggestions[2] = {};
    QString m_suggestionText[2];
    QPushButton* m_print = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace ByxOld
