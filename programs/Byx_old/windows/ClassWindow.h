#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ByxOld {

struct Workspace;

// The molar and canine class of both sides for the teeth placed on the arch curves; OK writes them
// to the case folder's class.txt, which the notes and the printout read.
class ClassWindow : public QDialog {
    Q_OBJECT
public:
    // firstRegion: where the arch curves' segment was drawn (1, 2 the upper arch, 3, 4 the lower,
    // 0 no curves).
    ClassWindow(const Workspace& workspace, int firstRegion, QWidget* parent = nullptr);
    ~ClassWindow() override;

    // Computes the classes and shows the window modally; folder ends with a separator or not.
    void Open_(const QString& caseFolder);
    void ComputeClasses();
    // The file's text: title, rule, the four results, each line closed by CR LF.
    QString FileText() const;

private:
    void Accept();

    const Workspace& m_w;
    int m_firstRegion;
    QString m_folder;
    QLabel* m_results[4] = {};
    QLabel* m_sides[2] = {};
    QLineEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace ByxOld
