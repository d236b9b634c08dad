/*
 * Answers small questions for the program's windows: an age as text, the items of a combo box, the
 * model file of a folder, the foot of a record grid, help pages and version checks. The functions
 * keep no state between calls; they work on their arguments, the current language and the files on
 * disk. Help goes through two lookups, from window name or topic key to a page name, and the page
 * is then opened in the folder of the current help language. Version checks compare version texts
 * for equality, so a newer file fails as an older one does.
 */
#include "programs/Byx/GeneralHelpers.h"

#include "programs/Byx/Messages.h"
#include "programs/older/FileLookup.h"
#include "programs/older/FileVersion.h"
#include "programs/older/HelpViewer.h"
#include "programs/older/LanguageTable.h"
#include "zelk/Version.h"
#include "zelk/utils/Log.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QFile>

namespace Byx {

namespace {

// The help follows the texts: Italian for "IT" in any case, English otherwise.
QString HelpLanguage()
{
    return Older::LanguageTable::Current() == Older::Language::Italian ? QStringLiteral("IT") : QStringLiteral("EN");
}

} // namespace

// Only year and month count, never the day. November 2010 to May 2013 gives 3 * 12 + 5 - 11 = 30
// months, which reads as 2 years and 6 months; 31 January to 1 February already counts as one
// month.
QString GeneralHelpers::Eta(const QDate& birth, const QDate& reference)
{
    if (!birth.isValid() || !reference.isValid())
        return QString();
    const int months = (reference.year() - birth.year()) * 12 + reference.month() - birth.month();
    if (months <= 0)
        return QString();
    const int years = months / 12;
    const int rest = months % 12;
    QString text;
    if (years == 1)
        text = QStringLiteral("1 ") + Messages::Get(Msg::Year);
    else if (years > 1)
        text = QString::number(years) + QLatin1Char(' ') + Messages::Get(Msg::Years);
    // A remainder of 0 leaves this text empty, so 24 months show the years alone, and under a year
    // the months stand alone.
    QString monthsText;
    if (rest == 1)
        monthsText = QStringLiteral("1 ") + Messages::Get(Msg::Month);
    else if (rest > 1)
        monthsText = QString::number(rest) + QLatin1Char(' ') + Messages::Get(Msg::Months);
    // No blanks are added around the joining word here, so any spacing has to be part of the
    // message text itself.
    if (!monthsText.isEmpty())
        text = text.isEmpty() ? monthsText : text + Messages::Get(Msg::And) + monthsText;
    return text;
}

// Items are appended in list order and the selection is made once at the end. A selectedId that is
// not in the list leaves the combo as filling left it, which in Qt means on the first item.
void GeneralHelpers::FillCBOElenco_ID(QComboBox* combo, const QString& list, bool addEmpty, long selectedId)
{
    combo->clear();
    if (addEmpty)
        combo->addItem(QString(), 0);
    const QStringList parts = list.split(QLatin1Char(';'));
    int selected = -1;
    // Pieces are taken in pairs and a last piece without a partner is dropped: "1;A;2;B;" splits
    // into five pieces and gives two items. A text containing a semicolon would shift the pairs
    // after it. An id that is no number becomes 0.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const long id = parts[i].trimmed().toLong();
        combo->addItem(parts[i + 1], static_cast<qlonglong>(id));
        // The search goes on after a match, so with a repeated id the later item wins.
        if (id == selectedId)
            selected = combo->count() - 1;
    }
    if (selected >= 0)
        combo->setCurrentIndex(selected);
}

QString GeneralHelpers::FindModelFile(const QString& folder)
{
    const QString name = QStringLiteral("Model3D.VEXA");
    // Both names are looked up in one call, and the results are read by position: 0 is the current
    // name, 1 the older one.
    const auto found = Older::FileLookup::Find(folder, QStringList{name, QStringLiteral("Model3D.QVR")});
    if (found[0].result == Older::FileLookup::Result::Found)
        return found[0].path;
    // An ambiguous current name stops here even if the older file exists, because renaming would
    // add one more candidate.
    if (found[0].result == Older::FileLookup::Result::Ambiguous
        || found[1].result != Older::FileLookup::Result::Found)
        return QString();
    const QString target = QDir(folder).filePath(name);
    // QFile::rename does not overwrite an existing file, so a target that has appeared meanwhile
    // ends in the logged failure and an empty result.
    if (!QFile::rename(found[1].path, target)) {
        Zelk::Utils::Log("FindModelFile: cannot rename %s to %s", qPrintable(found[1].path), qPrintable(target));
        return QString();
    }
    return target;
}

bool GeneralHelpers::CheckMainProgramVersion(const QString& programFolder)
{
    // The expected version is this build's: the suite is built and installed as one.
    const QString program = QDir(programFolder).filePath(QStringLiteral("vexaplan"));
    const QString own = Older::FileVersion::Text(QCoreApplication::applicationFilePath());
    // The existence test comes first, so a missing program fails whatever text the version lookup
    // gives for it.
    return QFileInfo::exists(program) && Older::FileVersion::Text(program) == own;
}

// Uses two grid rows, row and row + 1, so the caller must keep both free. The grid should already
// belong to a widget, since the asterisk takes its parent from there.
void GeneralHelpers::AddRecordFooter(
    QGridLayout* grid, int row, QLabel* mandatoryText, const QList<QPushButton*>& buttons)
{
    auto* mandatory = new QHBoxLayout;
    mandatory->addWidget(MandatoryMark(grid->parentWidget()));
    mandatory->addWidget(mandatoryText);
    mandatory->addStretch(1);
    grid->addLayout(mandatory, row, 0, 1, 3);
    auto* line = new QHBoxLayout;
    // The stretch comes before the buttons and pushes them right; in the row above it comes last
    // and keeps the text left.
    line->addStretch(1);
    for (QPushButton* button : buttons)
        line->addWidget(button);
    grid->addLayout(line, row + 1, 0, 1, 3);
}

QLabel* GeneralHelpers::MandatoryMark(QWidget* parent)
{
    auto* star = new QLabel(QStringLiteral("*"), parent);
    star->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    return star;
}

QString GeneralHelpers::HelpTopicPage(const QString& windowName)
{
    // The comparison is case sensitive. An empty name falls to the general page, which
    // ShowGuideTopic relies on.
    return windowName == QLatin1String("frmGP_Radiografia") || windowName == QLatin1String("frmGP_NomeTraccato")
        ? QStringLiteral("1000.htm")
        : QStringLiteral("0.htm");
}

QString GeneralHelpers::GuidePage(const QString& key)
{
    struct Topic {
        const char* key;
        const char* page;
    };
    static const Topic kTopics[] = {
        {"AcquisizioneImmagini", "5020_AcquisizioneImmagini.htm"},
        {"EleborazioneImmagini", "5021_EleborazioneImmagini.htm"},
        {"Modello3D", "5022_Modello3D.htm"},
        {"MisureDenti", "5100_MisureDenti.htm"},
        {"AllineaModelli", "5200_AllineaModelli.htm"},
        {"AsseSimmetria", "5210_AsseSimmetria.htm"},
        {"PianoOcclusale", "5220_PianoOcclusale.htm"},
        {"AllineamentoVerticale", "5300_AllineaVerticale.htm"},
        {"DisegnaIncisivi", "5310_DisegnaIncisivi.htm"},
        {"DisegnaBasiOssee", "5315_DisegnaBasiOssee.htm"},
        {"MuoviBasiOssee", "5320_MuoviBasiOssee.htm"},
        {"MuoviIncisivi", "5330_MuoviIncisivi.htm"},
        {"DisegnaArco", "5340_DisegnaArco.htm"},
        {"PosizioneDenti", "5350_PosizioneDenti.htm"},
    };
    // These keys share one page, so they are kept as a plain list instead of repeating the page in
    // the table above.
    static const char* const kArch3D[] = {"forma_arcsup_curva", "forma_arcinf_curva", "pt_arcsup_post_dest",
        "pt_arcinf_post_dest", "pt_arcsup_ant_dest", "pt_arcinf_ant_dest", "pt_arcsup_post_sin", "pt_arcinf_post_sin",
        "pt_arcsup_ant_sin", "pt_arcinf_ant_sin", "pt_arcsup_front", "auto_posizione_punti", "curva_laterale",
        "forma_front", "curva_front_sup", "curva_front_inf", "visualizzazione_libera", "costruzione_arco", "modello_3d"};
    if (key == QLatin1String("blank"))
        return QStringLiteral("about:blank");
    for (const Topic& topic : kTopics) {
        if (key == QLatin1String(topic.key))
            return QString::fromLatin1(topic.page);
    }
    for (const char* arch : kArch3D) {
        if (key == QLatin1String(arch))
            return QStringLiteral("5400_Arco3D.htm");
    }
    return QString();
}

bool GeneralHelpers::ShowHelpTopic(const QString& programFolder, const QString& windowName, QWidget* owner)
{
    return Older::HelpViewer::Show(Older::HelpViewer::Folder(programFolder, HelpLanguage()),
        HelpTopicPage(windowName), owner);
}

bool GeneralHelpers::ShowGuideTopic(const QString& programFolder, const QString& key, QWidget* owner)
{
    const QString page = GuidePage(key);
    // The help window has nothing to show for an unknown or blank topic, so both open the start
    // page; the empty window name selects it.
    if (page.isEmpty() || page == QLatin1String("about:blank"))
        return ShowHelpTopic(programFolder, QString(), owner);
    return Older::HelpViewer::Show(Older::HelpViewer::Folder(programFolder, HelpLanguage()), page, owner);
}

bool GeneralHelpers::CallGuida(const QString& key, QTextBrowser* browser, const QString& programFolder)
{
    // Unlike in ShowGuideTopic, "blank" is passed on to the browser as a page, while an unknown
    // key returns false before the browser is touched.
    const QString page = GuidePage(key);
    if (page.isEmpty())
        return false;
    return Older::HelpViewer::Navigate(browser, Older::HelpViewer::Folder(programFolder, HelpLanguage()),
        page);
}

bool GeneralHelpers::CheckComponents(const QString& programFolder, bool quiet, QString& report)
{
    report.clear();
    const QString required = QStringLiteral(ZELK_VERSION_STRING);
    bool all = true;
    for (const char* name : {"plexa.so", "plexax.so"}) {
        const QString version = Older::FileVersion::Text(QDir(programFolder).filePath(QString::fromLatin1(name)));
        const bool ok = version == required;
        all = all && ok;
        // A quiet check stops at the first mismatch, with the report still empty from the clear
        // above. Otherwise the loop goes on, so that the report lists both components even if the
        // first one fails.
        if (quiet && !ok)
            return false;
        if (!quiet)
            report += QString::fromLatin1(name) + QStringLiteral(" version ") + version + QStringLiteral(" => ")
                + (ok ? QStringLiteral("Ok") : Messages::Get(Msg::Error)) + QStringLiteral("\r\n");
    }
    return all;
}

} // namespace Byx
