// "Print PDF": the treatment report of the aligners tab, written on a thread of its own.
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/aligners/AlignersPdfGenerator.h"
#include "zelk/components/tabs/aligners/AlignersTabWidget.h"
#include "zelk/studies/Study.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace Zelk::Components {

namespace {

// The last part of the study's path, whichever separator it was written with.
QString StudyFileName(const QString& path)
{
    // lastIndexOf gives -1 for a separator that does not occur, so the larger value is the last
    // separator of either kind: "D:\cases/17" cuts at 8 and gives "17". With no separator cut
    // stays -1 and the whole path is the name.
    const int cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? path : path.mid(cut + 1);
}

} // namespace

void AlignersTabWidget::SavePDFStep()
{
    Studies::Study* study = GetStudy();
    if (!study || !Scene())
        return;
    const QString studyPath = QString::fromStdWString(study->GetStudyPath());
    const QString models = QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetModelsDirectory());
    // A study with a path gets its report proposed next to it, as "cases/17" gives
    // "cases/17_diagram.pdf". A study without one falls back to the models directory and the bare
    // suffix as file name.
    const QString proposed = studyPath.isEmpty() ? QDir(models).filePath(tr("_diagram.pdf")) : studyPath + tr("_diagram.pdf");
    QString path = UserDialogs::Current().GetSaveFileName(this, tr("Save PDF file as"), proposed, tr("PDF file (*.pdf)"));
    if (path.isEmpty())
        return;
    // The ending is added just where the typed name has none; a name such as "report.txt" keeps
    // the suffix the user gave it.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    SavePDFStep2(path, StudyFileName(studyPath));
}

// Blocks on a modal dialog for name and date, then starts the report and returns while it is being
// written. The dialog lives on the stack and owns its widgets, so their values have to be read
// before this method returns.
void AlignersTabWidget::SavePDFStep2(const QString& path, const QString& caseName)
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Name and date"));
    dialog.setModal(true);
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(tr("Case name:"), &dialog), 1, 1, 1, 1);
    auto* name = new QLineEdit(caseName, &dialog);
    name->setObjectName(QStringLiteral("CaseNameEdit"));
    grid->addWidget(name, 1, 2, 1, 2);
    auto* line = new QFrame(&dialog);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 3, 1, 1, 3);
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setSelectedDate(QDate::currentDate());
    grid->addWidget(calendar, 4, 1, 3, 3);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    auto* ok = new QPushButton(tr("Ok"), &dialog);
    // Enter in the name box writes the report, as Ok does.
    ok->setDefault(true);
    grid->addWidget(cancel, 7, 1, 1, 1);
    grid->addWidget(ok, 7, 3, 1, 1);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return;
    ProgressDialog* progress = GetAlignersProgressDialog();
    progress->setValue(0);
    progress->show();
    // The tab can be closed while the report is still being written. The guarded pointer turns
    // null then, and the callback leaves without touching the dead tab.
    QPointer<AlignersTabWidget> tab(this);
    m_reportThread = StartAlignerReport(Scene(), path, name->text(), calendar->selectedDate(), progress,
        [tab](const QString& error) {
            if (!tab)
                return;
            // Success and failure both put the progress dialog away, and before the message: it is
            // application modal and stays on top, so it would stand in front of the error box. An
            // empty error text means success.
            tab->GetAlignersProgressDialog()->reset();
            tab->GetAlignersProgressDialog()->hide();
            if (!error.isEmpty())
                UserDialogs::Current().ShowCritical(tab, tr("Error"), error);
        });
}

} // namespace Zelk::Components
