// The analysis comparison report: eight analyses of every model of the study side by side, one A4
// page per analysis and one column per model, printed to a PDF the user names.
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/studies/ModelLetter.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabframe/OpenResultFile.h"
#include "zelk/measurements/AnterioAnalyse.h"
#include "zelk/measurements/BoltonAnalyse.h"
#include "zelk/measurements/KorkhausAnalyse.h"
#include "zelk/measurements/LundstromAnalyse.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PontAnalyse.h"
#include "zelk/measurements/PopovithAnalyse.h"
#include "zelk/measurements/TonnAnalyse.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include <functional>
#include <utility>
#include <vector>

namespace Zelk::Components {

namespace {

using namespace Measurements;

// One table row: its label and the text of a model's value.
struct ReportRow {
    // Untranslated key; WriteJuxtaposition passes it to tr() when it draws the row.
    const char* label;
    // Expects an analysis of the page's own kind that has already been calculated; the functions
    // cast without checking.
    std::function<QString(Measurements::Analyse&)> value;
};

// Hides the concrete analysis type behind functions, so one drawing loop serves all pages. For a
// given analysis the order is isKind, then calculate, then the rows; the later two are valid only
// if isKind returned true.
struct ReportPage {
    const char* title;
    std::function<bool(const Measurements::Analyse&)> isKind;
    std::function<void(Measurements::Analyse&)> calculate;
    std::vector<ReportRow> rows;
};

// A point whatever the user's locale.
QString Fixed(float value, int decimals) { return QString::number(static_cast<double>(value), 'f', decimals); }

// Wraps a typed reader into a row that accepts the base class. The kind has to be named at each
// call, because it cannot be deduced from a lambda; the lambda must capture nothing, or it will
// not convert to the function pointer.
template <class Kind>
ReportRow Row(const char* label, float (*read)(const Kind&), int decimals = 1)
{
    // Captures the function pointer and the decimals by value, so the row stays usable after this
    // call has returned. The cast is unchecked and relies on the page's isKind.
    return { label, [read, decimals](Measurements::Analyse& a) { return Fixed(read(static_cast<Kind&>(a)), decimals); } };
}

// Supplies the type test and the calculation for one kind. Only the test uses a checked cast, and
// it is what makes the static casts in the calculation and in the rows valid.
template <class Kind>
ReportPage Page(const char* title, std::vector<ReportRow> rows)
{
    return { title, [](const Measurements::Analyse& a) { return dynamic_cast<const Kind*>(&a) != nullptr; },
        [](Measurements::Analyse& a) { static_cast<Kind&>(a).Calculate(); }, std::move(rows) };
}

// Leaves the bare literal in place, with the context spelled out because these functions are
// outside the class. The text is translated when it is drawn.
#define TR(text) QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", text)

// Builds the page descriptions afresh for a report. The order of the push_back calls is the order
// of the printed pages, and the order of the rows is their order down the page.
std::vector<ReportPage> MakePages()
{
    using B = BoltonAnalyse;
    using T = TonnAnalyse;
    using A = AnterioAnalyse;
    using L = LundstromAnalyse;
    using P = PontAnalyse;
    using V = PopovithAnalyse;
    using K = KorkhausAnalyse;
    // On the Bolton page the maxilla and mandible labels occur twice: the first set follows the
    // partial index, the second the entire index, so the rows must not be reordered across that
    // border.
    std::vector<ReportPage> pages;
    // Each jaw's deviation sits under its own index and expectation: index minus expected.
    pages.push_back(Page<B>(TR("BOLTON"),
        { Row<B>(TR("Partial index"), [](const B& b) { return b.GetPartialIndex(); }),
            Row<B>(TR("Partial exp. index"), [](const B& b) { return b.GetPartialIndexExpected(); }),
            Row<B>(TR("Partial deviation"), [](const B& b) { return b.GetPartialIndexDeviation(); }),
            Row<B>(TR("Maxilla index"), [](const B& b) { return b.GetPartialMaxillaSum(); }),
            Row<B>(TR("Maxilla exp. index"), [](const B& b) { return b.GetPartialMaxillaExpected(); }),
            Row<B>(TR("Maxilla deviation"), [](const B& b) { return b.GetPartialMaxillaExcess(); }),
            Row<B>(TR("Mandible index"), [](const B& b) { return b.GetPartialMandibleSum(); }),
            Row<B>(TR("Mandible exp. index"), [](const B& b) { return b.GetPartialMandibleExpected(); }),
            Row<B>(TR("Mandible deviation"), [](const B& b) { return b.GetPartialMandibleExcess(); }),
            Row<B>(TR("Entire index"), [](const B& b) { return b.GetEntireIndex(); }),
            Row<B>(TR("Entire exp. index"), [](const B& b) { return b.GetEntireIndexExpected(); }),
            Row<B>(TR("Entire deviation"), [](const B& b) { return b.GetEntireIndexDeviation(); }),
            Row<B>(TR("Maxilla index"), [](const B& b) { return b.GetEntireMaxillaSum(); }),
            Row<B>(TR("Maxilla exp. index"), [](const B& b) { return b.GetEntireMaxillaExpected(); }),
            Row<B>(TR("Maxilla deviation"), [](const B& b) { return b.GetEntireMaxillaExcess(); }),
            Row<B>(TR("Mandible index"), [](const B& b) { return b.GetEntireMandibleSum(); }),
            Row<B>(TR("Mandible exp. index"), [](const B& b) { return b.GetEntireMandibleExpected(); }),
            Row<B>(TR("Mandible deviation"), [](const B& b) { return b.GetEntireMandibleExcess(); }) }));
    // The deviations are worked out here as measured minus expected: 30.5 against 32.0 prints
    // -1.5, a negative value meaning less than expected.
    pages.push_back(Page<T>(TR("TONN"),
        { Row<T>(TR("Measured index"), [](const T& t) { return t.ratio; }),
            Row<T>(TR("Expected index"), [](const T& t) { return t.norm; }),
            Row<T>(TR("Upper measured"), [](const T& t) { return t.upperSum; }),
            Row<T>(TR("Upper expected"), [](const T& t) { return t.expectedUpperSum; }),
            Row<T>(TR("Upper deviation"), [](const T& t) { return t.upperSum - t.expectedUpperSum; }),
            Row<T>(TR("Lower measured"), [](const T& t) { return t.lowerSum; }),
            Row<T>(TR("Lower expected"), [](const T& t) { return t.expectedLowerSum; }),
            Row<T>(TR("Lower deviation"), [](const T& t) { return t.lowerSum - t.expectedLowerSum; }) }));
    // The ratio heads the rows of each jaw, so it is added here for the maxilla and again in the
    // loop for the mandible. That gives 2 * (1 + 13) = 28 rows, the longest page of the report.
    std::vector<ReportRow> anterio { Row<A>(TR("Anterio ratio"), [](const A& a) { return a.anteriorRatio; }) };
    // Pairs each jaw's labels with a pointer to the matching member, so both jaws can go through
    // the same list of readers.
    const struct {
        // Runs parallel to the parts array below; label i names the value that parts[i] reads.
        const char* labels[13];
        const AnterioAnalyse::Jaw A::*jaw;
    } jaws[2] = {
        { { TR("Maxilla space PC"), TR("Maxilla space I"), TR("Maxilla space CP"), TR("Maxilla space Total"),
              TR("Maxilla teeth width PC"), TR("Maxilla teeth width I"), TR("Maxilla teeth width CP"),
              TR("Maxilla teeth width Total"), TR("Maxilla leeway PC"), TR("Maxilla leeway I"),
              TR("Maxilla leeway CP"), TR("Maxilla leeway Total"), TR("Build up / Striping") },
            &A::maxilla },
        { { TR("Mandible space PC"), TR("Mandible space I"), TR("Mandible space CP"), TR("Mandible space Total"),
              TR("Mandible teeth width PC"), TR("Mandible teeth width I"), TR("Mandible teeth width CP"),
              TR("Mandible teeth width Total"), TR("Mandible leeway PC"), TR("Mandible leeway I"),
              TR("Mandible leeway CP"), TR("Mandible leeway Total"), TR("Build up / Striping") },
            &A::mandible },
    };
    for (int j = 0; j < 2; ++j) {
        if (j == 1)
            anterio.push_back(Row<A>(TR("Anterio ratio"), [](const A& a) { return a.anteriorRatio; }));
        // Copied out of the local array because the row functions outlive it; they hold the member
        // pointer by value.
        const auto member = jaws[j].jaw;
        using Part = float (*)(const AnterioAnalyse::Jaw&);
        // The total tooth width is added up here from its three parts, while the space and
        // difference totals are read from the analysis.
        const Part parts[13] = { [](const AnterioAnalyse::Jaw& w) { return w.spacePC; },
            [](const AnterioAnalyse::Jaw& w) { return w.spaceI; }, [](const AnterioAnalyse::Jaw& w) { return w.spaceCP; },
            [](const AnterioAnalyse::Jaw& w) { return w.spaceTotal; },
            [](const AnterioAnalyse::Jaw& w) { return w.widthPC; }, [](const AnterioAnalyse::Jaw& w) { return w.widthI; },
            [](const AnterioAnalyse::Jaw& w) { return w.widthCP; },
            [](const AnterioAnalyse::Jaw& w) { return w.widthPC + w.widthI + w.widthCP; },
            [](const AnterioAnalyse::Jaw& w) { return w.differencePC; },
            [](const AnterioAnalyse::Jaw& w) { return w.differenceI; },
            [](const AnterioAnalyse::Jaw& w) { return w.differenceCP; },
            [](const AnterioAnalyse::Jaw& w) { return w.differenceTotal; },
            [](const AnterioAnalyse::Jaw& w) { return w.caninePremolarCorrection; } };
        // The count 13 is shared by the labels and the readers; a new row needs an entry in both
        // jaws' labels and in parts.
        for (int i = 0; i < 13; ++i) {
            const Part part = parts[i];
            // Built directly rather than with Row, since the reader takes a jaw and not the whole
            // analysis: the member pointer picks the jaw, then part picks the number.
            anterio.push_back({ jaws[j].labels[i],
                [member, part](Measurements::Analyse& a) { return Fixed(part(static_cast<A&>(a).*member), 1); } });
        }
    }
    pages.push_back(Page<A>(TR("ANTERIO"), std::move(anterio)));
    // The lower segments are numbered from the patient's right, like the upper ones.
    pages.push_back(Page<L>(TR("LUNDSTROM"),
        { Row<L>(TR("Maxilla S1"), [](const L& l) { return l.maxilla[0]; }, 2),
            Row<L>(TR("Maxilla S2"), [](const L& l) { return l.maxilla[1]; }, 2),
            Row<L>(TR("Maxilla S3"), [](const L& l) { return l.maxilla[2]; }, 2),
            Row<L>(TR("Maxilla SUM 123"), [](const L& l) { return l.GetMaxillaRightSum(); }, 2),
            Row<L>(TR("Maxilla S4"), [](const L& l) { return l.maxilla[3]; }, 2),
            Row<L>(TR("Maxilla S5"), [](const L& l) { return l.maxilla[4]; }, 2),
            Row<L>(TR("Maxilla S6"), [](const L& l) { return l.maxilla[5]; }, 2),
            Row<L>(TR("Maxilla SUM 456"), [](const L& l) { return l.GetMaxillaLeftSum(); }, 2),
            Row<L>(TR("Maxilla discrepancy"), [](const L& l) { return l.maxillaDiscrepancy; }, 2),
            Row<L>(TR("Mandible S1"), [](const L& l) { return l.mandible[5]; }, 2),
            Row<L>(TR("Mandible S2"), [](const L& l) { return l.mandible[4]; }, 2),
            Row<L>(TR("Mandible S3"), [](const L& l) { return l.mandible[3]; }, 2),
            Row<L>(TR("Mandible SUM 123"), [](const L& l) { return l.GetMandibleLeftSum(); }, 2),
            Row<L>(TR("Mandible S4"), [](const L& l) { return l.mandible[2]; }, 2),
            Row<L>(TR("Mandible S5"), [](const L& l) { return l.mandible[1]; }, 2),
            Row<L>(TR("Mandible S6"), [](const L& l) { return l.mandible[0]; }, 2),
            Row<L>(TR("Mandible SUM 456"), [](const L& l) { return l.GetMandibleRightSum(); }, 1),
            Row<L>(TR("Mandible discrepancy"), [](const L& l) { return l.mandibleDiscrepancy; }, 2) }));
    // The expected anterior and posterior widths are the same for both jaws, so each is printed
    // twice; the deviations are separate for each jaw.
    pages.push_back(Page<P>(TR("PONT"),
        { Row<P>(TR("Upper incisors sum"), [](const P& p) { return p.incisorSum; }),
            Row<P>(TR("Maxilla ant. measured"), [](const P& p) { return p.upperAnteriorWidth; }),
            Row<P>(TR("Maxilla ant. expected"), [](const P& p) { return p.expectedAnteriorWidth; }),
            Row<P>(TR("Maxilla ant. deviation"), [](const P& p) { return p.upperAnteriorDeviation; }),
            Row<P>(TR("Maxilla post. measured"), [](const P& p) { return p.upperPosteriorWidth; }),
            Row<P>(TR("Maxilla post. expected"), [](const P& p) { return p.expectedPosteriorWidth; }),
            Row<P>(TR("Maxilla post. deviation"), [](const P& p) { return p.upperPosteriorDeviation; }),
            Row<P>(TR("Mandible ant. measured"), [](const P& p) { return p.lowerAnteriorWidth; }),
            Row<P>(TR("Mandible ant. expected"), [](const P& p) { return p.expectedAnteriorWidth; }),
            Row<P>(TR("Mandible ant. deviation"), [](const P& p) { return p.lowerAnteriorDeviation; }),
            Row<P>(TR("Mandible post. measured"), [](const P& p) { return p.lowerPosteriorWidth; }),
            Row<P>(TR("Mandible post. expected"), [](const P& p) { return p.expectedPosteriorWidth; }),
            Row<P>(TR("Mandible post. deviation"), [](const P& p) { return p.lowerPosteriorDeviation; }) }));
    // There is one expected segment length per jaw, compared with the right and the left side in
    // turn.
    pages.push_back(Page<V>(TR("POPOVICH"),
        { Row<V>(TR("Lover incisors sum"), [](const V& v) { return v.incisorSum; }),
            Row<V>(TR("Maxilla right measured"), [](const V& v) { return v.upperRight; }),
            Row<V>(TR("Maxilla right expected"), [](const V& v) { return v.expectedUpperSegment; }),
            Row<V>(TR("Maxilla right deviation"), [](const V& v) { return v.upperRightDeviation; }),
            Row<V>(TR("Maxilla left measured"), [](const V& v) { return v.upperLeft; }),
            Row<V>(TR("Maxilla left expected"), [](const V& v) { return v.expectedUpperSegment; }),
            Row<V>(TR("Maxilla left deviation"), [](const V& v) { return v.upperLeftDeviation; }),
            Row<V>(TR("Mandible right measured"), [](const V& v) { return v.lowerRight; }),
            Row<V>(TR("Mandible right expected"), [](const V& v) { return v.expectedLowerSegment; }),
            Row<V>(TR("Mandible right deviation"), [](const V& v) { return v.lowerRightDeviation; }),
            Row<V>(TR("Mandible left measured"), [](const V& v) { return v.lowerLeft; }),
            Row<V>(TR("Mandible left expected"), [](const V& v) { return v.expectedLowerSegment; }),
            Row<V>(TR("Mandible left deviation"), [](const V& v) { return v.lowerLeftDeviation; }) }));
    // One length per jaw, each with an expectation and a deviation of its own.
    pages.push_back(Page<K>(TR("KORKHAUS"),
        { Row<K>(TR("Upper incisors sum"), [](const K& k) { return k.incisorSum; }),
            Row<K>(TR("Maxilla measured"), [](const K& k) { return k.upperLength; }),
            Row<K>(TR("Maxilla expected"), [](const K& k) { return k.expectedUpperLength; }),
            Row<K>(TR("Maxilla deviation"), [](const K& k) { return k.upperDeviation; }),
            Row<K>(TR("Mandible measured"), [](const K& k) { return k.lowerLength; }),
            Row<K>(TR("Mandible expected"), [](const K& k) { return k.expectedLowerLength; }),
            Row<K>(TR("Mandible deviation"), [](const K& k) { return k.lowerDeviation; }) }));
    // A single row that does not use Row, because the score is a whole number with its own text
    // form instead of a float with decimals.
    pages.push_back(Page<PARIndexAnalyse>(TR("PAR INDEX"),
        { { TR("Sum"), [](Measurements::Analyse& a) {
               int sum = 0;
               // AddScore updates the running sum with one item at a time. The addition and the
               // text go through the tab widget's own helpers, so the rules for scores are not
               // repeated here.
               for (int i = 0; i < PARIndexAnalyse::kItemCount; ++i)
                   AnalisysTabWidget::AddScore(sum, static_cast<PARIndexAnalyse&>(a).GetItem(i));
               return AnalisysTabWidget::ScoreText(sum);
           } } }));
    return pages;
}

#undef TR

} // namespace

// Draws the whole report into the file at path. On failure it returns false and sets reason to a
// translated text; on success reason is left untouched. The analyses of the study are recalculated
// on the way.
bool AnalisysTabWidget::WriteJuxtaposition(Studies::Study& study, const QString& path, QString& reason)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The paint area below is asked for in this same resolution, so its pixels are the painter's
    // units.
    printer.setResolution(600);
    printer.setOutputFileName(path);
    // Declared after the printer so that it is destroyed first; a painter must not outlive the
    // device it draws on.
    QPainter painter;
    // Starting to paint opens the output file, so the printer has to be set up completely before,
    // and a path that cannot be written shows up here.
    if (!painter.begin(&printer)) {
        reason = tr("the file cannot be written");
        return false;
    }
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    // The page is divided into 16 columns and 50 rows. The table runs from 1u to 15u, leaving one
    // unit free on each side, and starts at 6v; the longest one has 28 rows and a header and so
    // ends at 35v.
    const int u = area.width() / 16;
    const int v = area.height() / 50;
    // Turns grid units into pixels: with u = 300, cell(1, 6, 4, 1) starts at x 300 and is 1200
    // wide, the label column.
    auto cell = [u, v](double x, int y, double width, int height) {
        return QRect(static_cast<int>(x * u), y * v, static_cast<int>(width * u), height * v);
    };
    // Taken from the painter after begin, so the fonts are based on the one set for the printer.
    QFont title = painter.font();
    title.setPointSize(20);
    title.setBold(true);
    QFont body = painter.font();
    body.setPointSize(12);
    body.setBold(false);
    QFont header = body;
    header.setBold(true);

    const std::size_t scenes = study.GetGeometryCount();
    const std::vector<ReportPage> pages = MakePages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const ReportPage& page = pages[p];
        // Painting starts on a first page already, so only the later ones are asked for; a call
        // for page 0 would leave an empty sheet in front.
        if (p > 0)
            printer.newPage();
        // One more than the values, for the header row with the model letters.
        const int rows = static_cast<int>(page.rows.size()) + 1;
        painter.setFont(title);
        painter.drawText(cell(2, 3, 12, 2), Qt::AlignCenter, tr(page.title));
        painter.setFont(body);
        painter.drawRect(cell(1, 6, 4, rows));
        // Each row's frame runs across the label column and all model columns, 14 units from 1u to
        // 15u.
        for (int r = 0; r < rows; ++r)
            painter.drawRect(cell(1, 6 + r, 14, 1));
        // Without models the page keeps its title and empty frame. Leaving here also avoids the
        // division by zero in the next step.
        if (scenes == 0)
            continue;
        // The models share the ten units from 5u to 15u.
        const float share = 10.0f / static_cast<float>(scenes);
        for (std::size_t k = 0; k < scenes; ++k) {
            // The column is computed in floating point and cut to pixels last. With four models
            // and u = 300 the share is 2.5, so model 1 starts at (2.5 + 5) * 300 = 2250 and is 750
            // wide, and model 3 ends at 4500, which is 15u.
            const int x = static_cast<int>((static_cast<float>(k) * share + 5.0f) * static_cast<float>(u));
            const int width = static_cast<int>(static_cast<float>(u) * share);
            // Drawn before looking for the analysis, so a model that lacks it still has its
            // column, empty and without a letter.
            painter.drawRect(QRect(x, 6 * v, width, rows * v));
            for (Measurements::Analyse* analyse : AnalysesOfModel(study, k)) {
                // This test must come first: calculate and the row functions cast to the page's
                // kind without checking.
                if (!page.isKind(*analyse))
                    continue;
                // Brings the results up to date before any row reads them, so the report does not
                // depend on the analysis having been opened in the tab.
                page.calculate(*analyse);
                painter.setFont(header);
                painter.drawText(QRect(x, 6 * v, width, v), Qt::AlignCenter, Studies::ModelLetter(static_cast<int>(k)));
                painter.setFont(body);
                // Row 0 is the header, hence the r - 1 when fetching the row; the first value is
                // printed at 7v.
                for (int r = 1; r < rows; ++r) {
                    const ReportRow& row = page.rows[static_cast<std::size_t>(r - 1)];
                    // Labels are drawn together with the values of a model. If no model has this
                    // analysis, the label column stays blank; if several do, the same text lands
                    // in the same cell again.
                    painter.drawText(cell(1, 6 + r, 4, 1), Qt::AlignCenter, tr(row.label));
                    painter.drawText(QRect(x, (6 + r) * v, width, v), Qt::AlignCenter, row.value(*analyse));
                }
            }
        }
    }
    // Ending the painter completes the document, so it has to be called before the printer state
    // is read; an error while writing may show only then.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        reason = tr("the file cannot be written");
        return false;
    }
    return true;
}

// Asks for the file name, prints into a temporary file, moves that to the chosen name and opens
// the result. A failure at any stage after the dialog ends in one common message below.
void AnalisysTabWidget::CreateJuxtapositionClicked()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    // The suggested name is the study's own file name with the extension changed to pdf, placed in
    // the configured open path.
    const std::wstring name = Utils::FileUtils::ChangeExtension(Utils::FileUtils::GetFileName(study->GetStudyPath()), L".pdf");
    const QString chosen = UserDialogs::Current().GetSaveFileName(
        this, tr("Save analyse PDF as"), QString::fromStdWString(settings.GetOpenPath() + name), tr("PDF files (*.pdf)"));
    // An empty name means the dialog was cancelled; nothing is written and the working directory
    // stays as it was.
    if (chosen.isEmpty())
        return;
    // Stored before printing, so the chosen folder is remembered even if the report then fails.
    settings.SetWorkingDirectory(Utils::FileUtils::GetDirectory(chosen.toStdWString()));

    // Printed beside the target and put in its place once complete, so a failed report leaves the
    // file that was there.
    const QFileInfo target(chosen);
    // The outcome is kept outside the block because the temporary file ends with the block, before
    // a message is shown or the report is opened.
    QString reason;
    bool written = false;
    {
        // Placed in the target's own folder so that the later rename stays on one file system. Qt
        // replaces the XXXXXX with a unique part, which keeps two reports from sharing a file.
        QTemporaryFile part(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
        // The unique name exists only after opening, so this comes before fileName() is used.
        if (!part.open()) {
            reason = part.errorString();
        } else {
            // Closed because the printer opens the file itself by name. The name stays valid, and
            // the file is still deleted with the object as long as automatic removal is on.
            part.close();
            written = WriteJuxtaposition(*study, part.fileName(), reason);
            if (written) {
                // QFile::rename does not overwrite, so an existing target has to go first, and
                // only once the new report is complete. The result is not checked: a missing
                // target is normal, and one that cannot be removed makes the rename fail.
                QFile::remove(target.absoluteFilePath());
                written = QFile::rename(part.fileName(), target.absoluteFilePath());
                // After a successful rename there is no temporary file left to delete, so
                // automatic removal is switched off. In the other cases it stays on and clears
                // away the partial or unplaced report.
                if (written)
                    part.setAutoRemove(false);
                else
                    reason = tr("the file cannot be replaced");
            }
        }
    }
    if (!written) {
        // The wide strings are temporaries that live until the end of the call, so their c_str()
        // pointers may be passed to it but not kept.
        Utils::Log("Analysis report: can not write %ls: %ls", target.absoluteFilePath().toStdWString().c_str(),
            reason.toStdWString().c_str());
        // The reason is either Qt's own error text from opening the temporary file or one of the
        // translated texts set above.
        UserDialogs::Current().ShowCritical(
            this, tr("Saving error"), tr("The report %1 was not written: %2.").arg(target.absoluteFilePath(), reason));
        return;
    }
    // Reached only when the report is in place under its final name.
    OpenResultFile(this, tr("Create juxtaposition"), target.absoluteFilePath());
}

} // namespace Zelk::Components
