#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace ZelkTest {

// What poppler-utils read from a PDF file. Positions are in units of the page at 600 dpi (one
// unit 0.12 pt), from the page's top-left corner.
struct PdfWord {
    int page = 0; // from 1
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    double CentreX() const { return (xMin + xMax) / 2; }
    double CentreY() const { return (yMin + yMax) / 2; }
};

// pdfinfo's output ("Pages:", "Page size:" and the rest); empty when the tool failed.
QString PdfInfo(const QString& path);
// The words pdftotext -bbox finds, page by page.
std::vector<PdfWord> PdfWords(const QString& path);
// One page rendered in grey at 600 dpi by pdftoppm; a null image when the tool failed.
QImage PdfPageImage(const QString& path, int page);
// One page rendered in colour by pdftoppm at that resolution; a null image when the tool failed.
QImage PdfPageColourImage(const QString& path, int page, int dpi);
// A pixel that is clearly ink; false outside the picture.
bool IsDark(const QImage& picture, int x, int y);
// The ink pixels that lie in none of the rectangles; the first of them (row by row) in first.
int CountInkOutside(const QImage& picture, const std::vector<QRect>& allowed, QPoint* first = nullptr);

} // namespace ZelkTest
