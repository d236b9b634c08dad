#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QPrinter;
class QTextEdit;

namespace Older {
class PictureSurface;
}

namespace Qerdan {

class Progetto;

// "Printing tools": one landscape page (more when the report runs over) with the project's name in
// a header, the calling page's report in a text column on the left and the project picture with
// that page's drawing at true size on the right. The page code names the caller: 0 image, 1
// drawing, 2 analysis, 3 vector calculator, 4 wire calculator.
class PrintWindow : public QDialog {
    Q_OBJECT
public:
    // What a page puts on the picture (drawn at zoom 1 over the project picture; whatever it reports
    // goes nowhere) and the report box whose text is printed (null: an empty column).
    struct Source {
        std::function<void(Older::PictureSurface&)> draw;
        const QTextEdit* report = nullptr;
    };

    PrintWindow(Progetto& project, int code, const Source& source, QWidget* parent = nullptr);
    ~PrintWindow() override;
    static void Display(Progetto& project, int code, const Source& source, QWidget* parent = nullptr);

    // The printer the window prints on: the system's default until "Printer..." chooses another,
    // which the later print windows of the program keep.
    QPrinter& Printer() { return *m_printer; }
    int Code() const { return m_code; }

    // Prints the page (or pages); the pages printed, 0 when the printer could not start.
    int Stampa();

private:
    void Stampa_Intestazione(QPainter& painter, QTextEdit& box);
    void Stampa_Immagine(QPainter& painter, const QImage& picture);
    void Stampa_Testo(QPainter& painter, QTextEdit& box, int& pages);
    void DrawLine(QPainter& painter, double left, double top, double width, double height, bool box);

    Progetto& m_project;
    int m_code;
    Source m_source;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace Qerdan
