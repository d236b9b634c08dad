#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace Byx {

struct OptionsRecord;
struct ProjectRecord;

// The floating table of the 32 teeth: width and planned change typed straight into the project's
// tooth records, and whether the tooth counts in the analyses (red fields when not). Its four
// quadrants stand in a row, a column or a square ("MisureDentiForm" 0, 1, 2), turned by the picture
// at its corner; its place is kept in "MisureDentiFormLeft" and "MisureDentiFormTop" (twips).
class ToothWidthTableWindow : public QWidget {
    Q_OBJECT
public:
    ToothWidthTableWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath);

    // Shown without waiting, owned by the step window that opened it.
    void form_show(QWidget* caller);
    void Fill_List();
    // The typed width of the tooth into its record; another width than the stored one drops the
    // measured segment. A field that holds no number changes nothing.
    void SalvaMisuraDente(int tooth);
    void ChangeLang();

    QLineEdit* WidthField(int tooth) const;
    QLineEdit* ChangeField(int tooth) const;
    QCheckBox* CountedBox(int tooth) const;
    QWidget* RotatePicture() const { return m_rotate; }
    QWidget* Quadrant(int index) const { return m_quadrants[index]; }

    // After a width or change was typed: the caller's Bolton analysis.
    std::function<void()> analysisChanged;
    // After any edit: the caller's diagram.
    std::function<void()> redrawCaller;
    // A click into a tooth's field selects the tooth in the caller.
    std::function<void(int)> toothChosen;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QLabel* tooth = nullptr;
        QLineEdit* width = nullptr;
        QLineEdit* change = nullptr;
        QCheckBox* counted = nullptr;
    };
    void Arrange();
    void SavePosition();
    void WidthTyped(int tooth);
    void ChangeTyped(int tooth);
    void CountedClicked(int tooth);
    void Colour(int tooth);

    ProjectRecord& m_record;
    OptionsRecord& m_options;
    QString m_iniPath;
    QWidget* m_rotate = nullptr;
    QWidget* m_quadrants[4] = {};
    std::map<int, Row> m_rows;
    std::vector<QLabel*> m_measLabels, m_varLabels;
};

} // namespace Byx
