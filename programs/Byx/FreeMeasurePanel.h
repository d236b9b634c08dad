#pragma once

#include "programs/Byx/ProjectRecord.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;

namespace Byx {

// Ten free measurements of a step window: a description of at most 20 characters, the length (read
// only, one decimal, empty while 0) and a delete button per row. The row that gets the focus becomes
// the current one, painted light yellow; a key typed marks the project modified; a description is
// kept when its box is left. The rows and the current index are the project's.
class FreeMeasurePanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 10;

    FreeMeasurePanel(std::array<MeasureRecord, kRows>& rows, ProjectRecord& record, QWidget* parent = nullptr);

    // Every row from the project.
    void Fill();
    void Set_MisurazioneAttiva(int row);
    // The current row's length as measured.
    void ShowCurrentValue();
    void SetTitle(const QString& title);
    // The height the rows take below the title.
    int RowsHeight() const;

    QLineEdit* Description(int row) const { return m_rows[std::size_t(row)].des; }
    QLineEdit* Value(int row) const { return m_rows[std::size_t(row)].value; }
    QToolButton* Delete(int row) const { return m_rows[std::size_t(row)].remove; }

signals:
    // A row's description box got the focus: the caller shows the measurement's view.
    void DescriptionFocused(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        QLineEdit* des = nullptr;
        QLineEdit* value = nullptr;
        QToolButton* remove = nullptr;
    };
    void DeleteRow(int row);
    int RowOf(QObject* box, bool& description) const;

    std::array<MeasureRecord, kRows>& m_data;
    ProjectRecord& m_record;
    QLabel* m_title = nullptr;
    std::array<Row, kRows> m_rows{};
};

} // namespace Byx
