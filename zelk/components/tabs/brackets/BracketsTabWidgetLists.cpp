// The IPA tab's two lists: the printed list of the used brackets and the catalogue dump.
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

namespace Zelk::Components {

namespace {

// Builds two independent plain-text lists. For the list of used brackets, the slot opens a print
// preview, the preview asks paintList for pages, and paintList takes the text from the scene at
// that moment. The catalogue dump does not use the scene: its text comes from the bracket
// catalogue and is written to a file in the working directory. Both texts turn catalogue strings
// from UTF-8 into Qt strings on the way.
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.c_str(), static_cast<int>(text.size())); }

} // namespace

// Gives a heading and then exactly one line for each of the 32 teeth, with dashes where there is
// nothing to list, so a line's position always tells the tooth. Without a scene all 32 are dashes.
QString BracketsTabWidget::UsedBracketListText()
{
    Geometry::Geometry* scene = Scene();
    QString text = tr("Bracket used in this case:") + QLatin1Char('\n');
    const QLocale locale;
    for (int i = 0; i < 32; ++i) {
        Brackets::ToothBracket* bracket = scene ? Geometry::AppliancesOf(*scene).GetToothBracket(i) : nullptr;
        // The null test must stay first, since the tests after it read the bracket.
        if (!bracket || bracket->GetLibraryNr() <= 0 || bracket->GetBracketNr() == -1 || !bracket->IsPositionDefined()
            || !bracket->IsUsed()) {
            text += QStringLiteral("------\n");
            continue;
        }
        // A bracket its crown's short cut refused has no angulation or distance on it to list.
        if (bracket->IsOffsetBeyondCut() && !bracket->IsUsedAndPositioned()) {
            text += ToothIndexToCode(i) + QLatin1Char(' ') + FromUtf8(bracket->GetCatalogNr()) + QLatin1Char(' ')
                + tr("not seated") + QLatin1Char('\n');
            continue;
        }
        // Numbers follow the default locale with two decimals, so 1.5 appears as 1.50 or 1,50
        // depending on the language.
        text += ToothIndexToCode(i) + QLatin1Char(' ') + FromUtf8(bracket->GetCatalogNr()) + QLatin1Char(' ')
            + FromUtf8(bracket->GetCatalogNrAdditonalInfo()) + QStringLiteral(" Angulation=")
            + locale.toString(double(bracket->GetSettings().GetAngulation()), 'f', 2) + QStringLiteral(" DistanceToEdge=")
            + locale.toString(double(bracket->GetDistanceToEdge()), 'f', 2) + QLatin1Char('\n');
    }
    return text;
}

void BracketsTabWidget::UsedBracketListClickedSlot()
{
    // Declared before the preview and therefore destroyed after it; the preview holds a pointer to
    // the printer for its whole life.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(tr("Used bracket list"));
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, nullptr);
    // The preview can emit this signal more than once, for instance after a change of page layout,
    // so paintList must be able to start afresh each time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &BracketsTabWidget::paintList);
    preview.setWindowTitle(tr("Used bracket list"));
    preview.resize(900, 600);
    UserDialogs::Current().ExecDialog(&preview);
}

void BracketsTabWidget::paintList(QPrinter* pPrinter)
{
    if (!pPrinter || !Scene())
        return;
    // The text ends in a line break, so the split yields 34 pieces: the heading, 32 teeth and an
    // empty last one, which draws nothing visible.
    const QStringList lines = UsedBracketListText().split(QLatin1Char('\n'));
    QPainter painter(pPrinter);
    int y = 50;
    for (const QString& line : lines) {
        // Lines start at 50 and are 15 units apart, so a page takes 64 of them: the last stands at
        // 995, and the next would be at 1010. The 34 pieces of the list end at 545, on the first
        // page.
        if (y > 1000) {
            pPrinter->newPage();
            y = 50;
        }
        painter.drawText(50, y, line);
        y += 15;
    }
}

QString BracketsTabWidget::CatalogueText()
{
    using Brackets::BracketCatalogue;
    const std::vector<int> libraries = BracketCatalogue::GetLibraryNumbers();
    QString text = QStringLiteral("Ilosc bibliotek:") + QString::number(libraries.size());
    for (int id : libraries) {
        text += QStringLiteral("Biblioteka:") + QString::number(id) + FromUtf8(BracketCatalogue::GetLibraryName(id))
            + QLatin1Char('\n');
        // One row for each pair of tooth and torque, its columns parted by tabs. A tooth with a
        // torque count of 0 in this library leaves no row.
        for (int b = 0; b < 32; ++b)
            for (int t = 0; t < BracketCatalogue::GetTorqueCount(id, b); ++t)
                text += ToothIndexToCode(b) + QLatin1Char('\t') + FromUtf8(BracketCatalogue::GetTorqueName(id, b, t))
                    + QLatin1Char('\t') + FromUtf8(BracketCatalogue::GetCatalogNumber(id, b, t)) + QLatin1Char('\t')
                    + FromUtf8(BracketCatalogue::GetAdditionalInfo(id, b, t)) + QStringLiteral("\t\n");
    }
    return text;
}

void BracketsTabWidget::PrepareJuxtaposition()
{
    const QString folder
        = QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetWorkingDirectory());
    const QString path = QDir(folder).filePath(QStringLiteral("zamki.txt"));
    QSaveFile file(path);
    const QByteArray bytes = CatalogueText().toUtf8();
    // The steps run in this order and stop at the first failure; a short write counts as one.
    // QSaveFile replaces the target only on commit, so an earlier file survives a failed attempt.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(bytes) != bytes.size() || !file.commit()) {
        Utils::Log("The bracket catalogue could not be written to %s: %s", qPrintable(path),
            qPrintable(file.errorString()));
        UserDialogs::Current().ShowCritical(this, tr("Export error"), tr("Error during file export"));
    }
}

} // namespace Zelk::Components
