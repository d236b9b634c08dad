#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <memory>

class QCheckBox;
class QPainter;
class QPrinter;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace Byx {

struct OptionsRecord;
struct ProjectRecord;
class UcByx;

// Prints the open case and exports its arch-diagram picture: the notes page (diagnosis and job notes
// under a header of the doctor, the patient and the case), the arch-diagram page, and the picture of
// the three diagram views one above the other, kept as the case's "All.bmp", put on the clipboard
// and saved to a chosen file as the boxes say. Shown without waiting from every step window's Print.
class PrintWindow : public QDialog {
    Q_OBJECT
public:
    enum Action { ActionAll = 0, ActionNotes = 1, ActionDiagram = 2, ActionExport = 3 };

    PrintWindow(ProjectRecord& record, OptionsRecord& options, QWidget* parent = nullptr);
    ~PrintWindow() override;

    void Display();
    void ChangeLang();


    void Print_Documenti(QPrinter& printer, QPainter& painter);
    void Print_Brylan(QPrinter& printer, QPainter& painter);
    // The three diagram views composed and exported; false when "All.bmp" could not be written.
    bool Print_Image();
    const QImage& Composed() const { return m_monitor; }

    QToolButton* ActionButton(int index) const { return m_actions[index]; }
    QCheckBox* Box(const char* name) const;
    QPushButton* CommandButton(int index) const { return m_commands[index]; }
    UcByx* Renderer() const { return m_renderer; }

private:
    void RunAction(int index);
    void Command(int index);
    // Prints the pages asked for into one document; the pages printed.
    void PrintPages(bool notes, bool diagram);
    // The program's printer with the user's set-up, laid out for the pages.
    QPrinter& PagePrinter() const;
    void DrawLine(QPainter& painter, const QPrinter& printer, double x, double y, double width, double height);
    // The three diagram views one above the other, the upper and lower arch placed by their incisors.
    QImage ComposeDiagram();

    ProjectRecord& m_record;
    OptionsRecord& m_options;
    QToolButton* m_actions[4] = {};
    QPushButton* m_commands[3] = {};
    QTextEdit* m_rtBox = nullptr;
    UcByx* m_renderer = nullptr;
    QImage m_monitor;
};

} // namespace Byx
