#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

namespace Zelk::Components {

// The pattern of the PAR index scoring windows: a fixed-size tool window of group boxes, each a
// column of scores beside their radio buttons, above Apply and Cancel. The checked buttons are the
// form's whole state; the page loads them before showing it and reads them back on applyChanges.
class PARIndexScoringForm : public QWidget {
    Q_OBJECT
public:
    // The checked button's id, -1 when none is.
    static int Value(const QButtonGroup* group);
    // Checks the button whose id is the value and no other; a value without a button checks none.
    static void Load(QButtonGroup* group, int value);

    QPushButton* GetApplyButton() const { return m_apply; }
    QPushButton* GetCancelButton() const { return m_cancel; }

signals:
    void applyChanges();

public slots:
    // The page stores the values while the form still holds them, then the form hides.
    virtual void ApplyButtonClicked();
    void CancelButtonClicked();

protected:
    PARIndexScoringForm(QWidget* parent, const QString& title, int width, int height);

    // A group box appended to the form with its grid; the scores run 0, 1, ... from the top.
    QGroupBox* AddGroupBox(const QString& title, QGridLayout*& grid);
    // One exclusive group of score rows starting at grid row firstRow, ids = scores.
    QButtonGroup* AddScores(QGroupBox* box, QGridLayout* grid, int firstRow, const QStringList& texts);
    // The Apply and Cancel row and the stretch factors of the group boxes, in height units.
    void FinishLayout(const std::initializer_list<int>& stretches);

private:
    QVBoxLayout* m_layout = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Zelk::Components
