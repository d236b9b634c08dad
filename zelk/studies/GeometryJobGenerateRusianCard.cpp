/*
 * Prints a clinical card to PDF and hands the scene the functions that start such a job. A job is
 * made with its output path and record pointers, and Execute then checks them, opens a printer on
 * a temporary file, paints page after page and renames the result to the target. Each page gets
 * its form first and its values second, through PaintRusianCardPage. The folder of form pages is
 * one setting shared by all jobs, looked up again for each page.
 */
#include "zelk/studies/GeometryJobGenerateRusianCard.h"

#include "zelk/geometry/MedicalCardPath.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/RusianCardForm.h"
#include "zelk/studies/RusianCardPages.h"
#include "zelk/studies/RusianCardPainter.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <cstdio>
#include <memory>
#include <utility>

namespace Zelk::Geometry {

namespace {

constexpr int kPageCount = 9;

std::wstring ReadStudyPath(const Studies::Study* study) { return study ? study->GetStudyPath() : std::wstring(); }

// A null study gives a job without patient data. A missing card is not refused here; Execute
// reports it when the job runs.
std::unique_ptr<GeometryJob> MakeCardJob(Geometry& scene, Studies::Study* study, const std::wstring& outputPath)
{
    auto job = std::make_unique<GeometryJobGenerateRusianCard>(&scene);
    job->SetCardData(
        outputPath, RecordsOf(scene).GetClinicalCard(), study ? study->GetPersonalInformation() : nullptr);
    return job;
}

} // namespace

GeometryJobGenerateRusianCard::GeometryJobGenerateRusianCard(Geometry* scene)
    : GeometryJob(scene)
{
}

namespace {

QString& FormFolder()
{
    // Built on the first call, so it can be set from other static initialisers whatever their
    // order.
    static QString folder;
    return folder;
}

} // namespace

void GeometryJobGenerateRusianCard::SetFormFolder(const QString& folder) { FormFolder() = folder; }

QString GeometryJobGenerateRusianCard::FormPagePath(int page)
{
    const QString folder = FormFolder().isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/card_form")
                                                  : FormFolder();
    // Page 3 in the default folder gives "card_form/edit-3.txt" beside the program.
    return folder + QStringLiteral("/edit-%1.txt").arg(page);
}

void GeometryJobGenerateRusianCard::SetCardData(
    std::wstring outputPath, const Studies::RusianData* card, const Studies::PersonalInformation* info)
{
    m_outputPath = std::move(outputPath);
    // Only the pointers are kept, so both records must outlive the run of the job.
    m_card = card;
    m_info = info;
}

bool GeometryJobGenerateRusianCard::Execute()
{
    // Both checks come before the printer is set up, so a refused job creates no file.
    if (!m_card) {
        Utils::Log("GeometryJobGenerateRusianCard::DoThreadJob the model has no clinical card");
        return false;
    }
    if (m_outputPath.empty()) {
        Utils::Log("GeometryJobGenerateRusianCard::DoThreadJob no output file");
        return false;
    }
    Utils::Progress* progress = GetProgress();
    if (progress) {
        progress->SetRange(0, 12);
        progress->SetValue(0);
    }

    const QString target = QString::fromStdWString(m_outputPath);
    // The same folder as the target, since rename cannot move a file to another file system.
    const QString temporary = target + QStringLiteral(".tmpsave");
    // Kept in a variable because the log calls and the rename use its raw pointer.
    const QByteArray targetName = QFile::encodeName(target);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Resolution, page size and file name must be set before the painter begins, as the printer is
    // active from then on.
    printer.setResolution(600);
    // The page pictures cover the whole sheet; the printer's margins would shift every mark.
    printer.setFullPage(true);
    printer.setOutputFileName(temporary);

    QPainter painter;
    if (!painter.begin(&printer)) {
        Utils::Log("GeometryJobGenerateRusianCard::DoThreadJob Can not open file '%s' for writing", targetName.constData());
        // Each failure from here on removes the temporary file, so no partial card is left beside
        // the target.
        QFile::remove(temporary);
        return false;
    }
    RusianCardPainter marks(painter);
    for (int page = 1; page <= kPageCount; ++page) {
        // The painter's begin has already opened page 1, so a new page is asked for only from page
        // 2 on; otherwise the PDF would start with a blank sheet.
        if (page > 1 && !printer.newPage()) {
            Utils::Log("GeometryJobGenerateRusianCard::DoThreadJob Write error '%s'", targetName.constData());
            painter.end();
            QFile::remove(temporary);
            return false;
        }
        if (progress)
            progress->Step();
        {
            // The form's page under the values, its labels kept as text.
            if (!PaintCardFormPage(painter, FormPagePath(page)))
                Utils::Log("GeometryJobGenerateRusianCard::DoThreadJob no form page '%s'",
                    QFile::encodeName(FormPagePath(page)).constData());
        }
        marks.StartPage();
        PaintRusianCardPage(page, marks, *m_card, m_info);
    }
    // Ending the painter completes the PDF, so it must succeed before the rename; an earlier card
    // is still untouched if it fails.
    if (!painter.end()) {
        Utils::Log("GeometryJobGenerateRusianCard::DoThreadJob Write error '%s'", targetName.constData());
        QFile::remove(temporary);
        return false;
    }
    // rename replaces an earlier card in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), targetName.constData()) != 0) {
        Utils::Log("GeometryJobGenerateRusianCard::DoThreadJob Can not rename to '%s'", targetName.constData());
        QFile::remove(temporary);
        return false;
    }
    return true;
}

void PaintRusianCardPage(int page, RusianCardPainter& marks, const Studies::RusianData& card,
    const Studies::PersonalInformation* info)
{
    // The patient data reach page 1 only; the other painted pages draw on the card alone. A number
    // without a case paints nothing.
    switch (page) {
    case 1:
        PaintCardPassportPage(marks, card, info);
        break;
    case 2:
        PaintCardAnamnesisPage(marks, card);
        break;
    case 3:
        PaintCardFacePage(marks, card);
        break;
    case 4:
        PaintCardFormulaPage(marks, card);
        break;
    case 5:
        PaintCardOcclusionPage(marks, card);
        break;
    case 6:
        PaintCardDiagnosisPage(marks, card);
        break;
    case 7:
        PaintCardDiaryPage(marks, card);
        break;
    default:
        // Pages 8 and 9 are their pictures only.
        break;
    }
}

void RegisterMedicalCardServices()
{
    // The scene's side gets plain function pointers, so it can make the job without knowing its
    // class. Both functions accept a null study.
    Zelk::Geometry::SetMedicalCardServices(&ReadStudyPath, &MakeCardJob);
}

} // namespace Zelk::Geometry
