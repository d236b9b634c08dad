#pragma once

#include "zelk/components/tabs/aligners/AlignerReportData.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QPainter;
class QProgressDialog;
class QThread;

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

namespace Zelk::Components {

// Writes the aligner report of a staged case as a PDF: per jaw a chart of the steps coloured by how
// much of the allowed movement each tooth uses, with the stripping between neighbours, a band with
// both arches, and a table of every tooth's total movement. The scene is read once, on the thread
// that constructs the generator; GeneratePDF then only draws, so it may run on a thread of its own.
// A run ends with exactly one of finished and returnError.
class AlignersPdfGenerator : public QObject {
    Q_OBJECT
public:
    // The scene is not owned and may be null (the run then fails).
    explicit AlignersPdfGenerator(Geometry::Geometry* scene, QObject* parent = nullptr);

    void SetOutputPath(const std::wstring& path) { m_outputPath = path; }
    void SetCaseDate(const QDate& date) { m_caseDate = date; }
    void SetCaseName(const QString& name) { m_caseName = name; }
    const std::wstring& GetOutputPath() const { return m_outputPath; }

public slots:
    void GeneratePDF();
    void reportProgress(int value);
    void reportTitleChange(std::wstring title);

signals:
    void setProgressRange(int minimum, int maximum);
    void setProgress(int value);
    void returnError(QString error);
    void finished();
    void setWindowTitle(QString title);

private:
    struct Page;
    // Each pair's largest stripping over the steps, its printed flag cleared.
    void FindLargestStrippings(int stages);
    // The band and the charts are drawn in their own pixels, U wide, the painter placing them.
    void DrawPictureBand(QPainter& painter, const Page& page) const;
    void DrawChart(QPainter& painter, const Page& page, bool upper);
    // Whether any cell of the jaw's chart gets a colour.
    bool IsChartColoured(const Page& page, bool upper) const;
    void DrawTablePage(QPainter& painter) const;

    bool m_hasScene;
    AlignerReportData m_data;
    std::wstring m_outputPath;
    QDate m_caseDate;
    QString m_caseName;
    // Pair (as the picture band lists it) to its largest stripping and whether that was printed.
    std::map<std::pair<int, int>, std::pair<float, bool>> m_pairs;
};

// The aligners tab's "Print PDF": reads the scene now, then writes the report to pdfPath on a
// thread of its own while progress (may be null) shows how far it is. done, if given, is called on
// this thread with an empty text once the file is written (its folder is then opened in the file
// browser) or with the reason it was not. The generator and its thread delete themselves; the
// thread is returned for a caller that must wait for it.
QThread* StartAlignerReport(Geometry::Geometry* scene, const QString& pdfPath, const QString& caseName,
    const QDate& caseDate, QProgressDialog* progress, std::function<void(const QString& error)> done = {});

} // namespace Zelk::Components
