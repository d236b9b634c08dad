/*
 * Fills a Workspace from the hand-over file in one pass through Carica_Progetto. The three project
 * files are first read into a plain ProjectFiles record and checked; only then do their angles,
 * lines and points reach the workspace. The pictures come from the cache, or are turned and then
 * cached, and their sizes decide the canvas and the place of the reference lines. A failure
 * returns early with an error number and a detail text, while the workspace may already hold the
 * patient and the folder.
 */
#include "programs/Byx_old/case/CaseLoader.h"

#include "programs/Byx_old/case/SequentialReader.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/Rounding.h"
#include "programs/older/FileLookup.h"
#include "programs/older/FileVersion.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"

#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QLocale>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace ByxOld {

namespace {

// The order is upper, X-ray, lower, the same as the pictures array in Carica_Progetto, which pairs
// the two by index. Changing one order alone would load a cached picture into the wrong place.
const char* const kCacheNames[] = { "Bitmap1.tmp", "Bitmap2.tmp", "Bitmap3.tmp" };

// A file of the case folder, found whatever the case of its name.
QString CaseFile(const QString& folder, const QString& name)
{
    return Older::FileLookup::Path(folder, name);
}

// The raw values of the three project files, kept apart from the workspace until the checks are
// passed. The arrays mid and xrayLine hold a line as x1, y1, x2, y2.
struct ProjectFiles {
    QString firstOU0, firstOU1, firstOU2;
    QString upperName, lowerName, xrayName;
    double scale = 0.0;
    double xA1 = 0, yA1 = 0, xA2 = 0, yA2 = 0;
    double mid[4] = { 0, 0, 0, 0 };
    double lowerTurn = 0.0;
    double xrayLine[4] = { 0, 0, 0, 0 };
};

// Reads one project file item by item; false with the file and the item that failed.
class ProjectReader {
public:
    // Keeps a reference to detail, so the caller's string must outlive the reader. A file that
    // does not open makes each later read fail, with the message set here left in place.
    ProjectReader(const QString& folder, const char* name, QString& detail)
        : m_name(QString::fromLatin1(name))
        , m_detail(detail)
    {
        // Only a regular file: a FIFO or a device would hold the load up.
        const QString path = CaseFile(folder, m_name);
        m_open = QFileInfo(path).isFile() && m_reader.Open(path);
        if (!m_open)
            m_detail = Older::LanguageTable::Pick("%1 non si apre", "%1 cannot be opened").arg(m_name);
    }
    bool Item(QString& item) { return Check(m_open && m_reader.Item(item)); }
    bool Line(QString& line) { return Check(m_open && m_reader.Line(line)); }
    bool Number(double& value)
    {
        QString item;
        if (!Item(item))
            return false;
        bool ok = false;
        value = item.toDouble(&ok);
        if (!ok && m_detail.isEmpty())
            m_detail = Older::LanguageTable::Pick("%1: l'elemento %2 non è un numero", "%1: item %2 is not a number").arg(m_name).arg(m_count);
        return ok;
    }

private:
    // Counts failed reads too, so the message names the position from 1 on. A whole line counts as
    // one item: in Project.OU1 three lines come first, so its first number is item 4. Only an
    // empty detail is filled, which keeps the first cause.
    bool Check(bool ok)
    {
        ++m_count;
        if (!ok && m_open && m_detail.isEmpty())
            m_detail = Older::LanguageTable::Pick("%1: manca l'elemento %2", "%1: item %2 is missing").arg(m_name).arg(m_count);
        return ok;
    }

    SequentialReader m_reader;
    QString m_name;
    QString& m_detail;
    bool m_open = false;
    int m_count = 0;
};

// A picture the project names is a file of the case folder: its pictures are copied into the case's
// cache, which goes out with the patient, so a name with a folder part or a link leading out of the
// folder is refused, and so is anything but a regular file (a FIFO would hold the load up). A
// picture that is not there is left to the loader, as before.
bool PictureInCase(const QString& folder, const QString& name, QString& detail)
{
    const QFileInfo info(CaseFile(folder, name));
    // Both sides are compared in canonical form, so a case folder that is itself reached through a
    // link still matches.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const bool plain = !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
    // A link whose target is gone does not "exist" but is still a link. It therefore does not
    // count as absent, and is refused below because it is no regular file.
    const bool absent = !info.exists() && !info.isSymLink();
    if (plain && (absent || (info.isFile() && QFileInfo(info.canonicalFilePath()).absolutePath() == root)))
        return true;
    detail = Older::LanguageTable::Pick("Project.OU0 nomina l'immagine \"%1\", che non è un file della cartella del caso",
        "Project.OU0 names the picture \"%1\", which is not a file of the case folder")
                 .arg(name);
    return false;
}

bool ReadProjectFiles(const QString& folder, ProjectFiles& p, QString& detail)
{
    ProjectReader ou0(folder, "Project.OU0", detail);
    // The order of the reads is the file format: marker, upper, lower and X-ray names, then the
    // scale. Here lower comes before X-ray, unlike in the pictures array.
    if (!ou0.Item(p.firstOU0) || !ou0.Item(p.upperName) || !ou0.Item(p.lowerName) || !ou0.Item(p.xrayName) || !ou0.Number(p.scale))
        return false;
    for (const QString* picture : { &p.upperName, &p.lowerName, &p.xrayName })
        if (!PictureInCase(folder, *picture, detail))
            return false;
    ProjectReader ou1(folder, "Project.OU1", detail);
    QString unused;
    // After the marker two lines are read only to step over them; the points and the midline
    // follow, with the turn of the lower picture last.
    if (!ou1.Line(p.firstOU1) || !ou1.Line(unused) || !ou1.Line(unused) || !ou1.Number(p.xA1) || !ou1.Number(p.yA1)
        || !ou1.Number(p.xA2) || !ou1.Number(p.yA2))
        return false;
    for (double& v : p.mid)
        if (!ou1.Number(v))
            return false;
    if (!ou1.Number(p.lowerTurn))
        return false;
    ProjectReader ou2(folder, "Project.OU2", detail);
    if (!ou2.Line(p.firstOU2) || !ou2.Line(unused))
        return false;
    for (double& v : p.xrayLine)
        if (!ou2.Number(v))
            return false;
    return true;
}

// The angle in degrees that brings the line level: (0,0)-(100,100) gives -45, and TurnedY of
// (100,100) by -45 is 0. Swapping the ends changes nothing. The x values must differ, which
// Carica_Progetto checks before it calls this.
double Angle(const double line[4])
{
    return -std::atan((line[1] - line[3]) / (line[0] - line[2])) * 180.0 / kPi;
}

// y of (x, y) turned about the origin by the angle in degrees.
double TurnedY(double x, double y, double degrees)
{
    const double r = std::hypot(x, y);
    const double theta = std::atan2(y, x);
    return r * std::sin(theta + Radians(degrees));
}

} // namespace

QString WindowTitle(const Workspace& workspace)
{
    const QString release = Older::FileVersion::ReleaseText(QCoreApplication::applicationFilePath());
    return QStringLiteral("CORVANE: ") + TextTable::Text(48) + QStringLiteral(" - Rel. ") + release + QStringLiteral(" - ")
        + workspace.patientLabel + QStringLiteral(" - ") + workspace.caseLabel;
}

QString StateFile(const Workspace& workspace)
{
    return CaseFile(workspace.workingCaseFolder, QStringLiteral("Project.IN3"));
}

void CaseLoader::Leggi_Parametri(Workspace& w, const QString& handOver)
{
    const auto key = [&](const char* name) {
        return Older::IniFile::Read(handOver, QStringLiteral("Boot"), QString::fromLatin1(name), QString(), 510);
    };
    w.patientLabel = key("Cognome") + QLatin1Char(' ') + key("Nome") + QStringLiteral(" (") + key("DataNascita") + QLatin1Char(')');
    w.caseName = key("NomeCaso");
    w.xrayDate = key("DataRadiografia");
    w.caseLabel = w.caseName + QStringLiteral(" (") + w.xrayDate + QLatin1Char(')');
    w.caseFolder = key("Directory");
    // The folder ends in a separator from here on. An empty Directory would become "/", so
    // Carica_Progetto refuses a blank one before it calls this method.
    if (!w.caseFolder.endsWith(QLatin1Char('/')) && !w.caseFolder.endsWith(QLatin1Char('\\')))
        w.caseFolder += QLatin1Char('/');
}

// Takes the newest time among the sources that exist and wants each cached picture to open and to
// be no older; equal times are accepted. Sources that are missing do not count, and if none
// exists, opening is the only test.
bool CaseLoader::Cache_Immagini_Valida(const QString& caseFolder, const QStringList& sources)
{
    QDateTime newestSource;
    for (const QString& source : sources) {
        const QFileInfo info(source);
        if (info.exists() && (!newestSource.isValid() || info.lastModified() > newestSource))
            newestSource = info.lastModified();
    }
    bool valid = true;
    for (const char* name : kCacheNames) {
        const QString path = QDir(caseFolder).filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || (newestSource.isValid() && QFileInfo(path).lastModified() < newestSource))
            valid = false;
    }
    // One bad picture removes all three, so pictures turned at different times are never mixed.
    if (!valid)
        for (const char* name : kCacheNames)
            QFile::remove(QDir(caseFolder).filePath(QString::fromLatin1(name)));
    return valid;
}

void CaseLoader::RemoveCache(const QString& caseFolder)
{
    if (caseFolder.isEmpty())
        return;
    for (const char* name : kCacheNames)
        QFile::remove(CaseFile(caseFolder, QString::fromLatin1(name)));
}

// The line and picture pointers of the workspace must be set before the call, as they are used
// without a test. Error 72 stands for a hand-over or project file that cannot be used, 70 for a
// wrong first item and 71 for an upright line. ok becomes true only at the very end.
CaseLoader::Result CaseLoader::Carica_Progetto(Workspace& w, const QString& handOver, const WaitRunner& wait, const Notice& notice)
{
    Result result;
    // Started alone, or on a hand-over that names no case: said as such, not as a missing
    // Project.OU0 in a folder nobody chose.
    if (!QFileInfo(handOver).isFile()
        || Older::IniFile::Read(handOver, QStringLiteral("Boot"), QStringLiteral("Directory"), QString(), 510).trimmed().isEmpty()) {
        result.errorText = 72;
        result.noProject = true;
        result.detail = handOver.trimmed().isEmpty()
            ? Older::LanguageTable::Pick("Nessun progetto indicato: Byx_old si apre da Byx, su un caso della versione precedente.",
                  "No project was given: Byx_old is opened from Byx, on a case of the older version.")
            : Older::LanguageTable::Pick("%1 non è un file di passaggio che indichi la cartella di un caso.",
                  "%1 is no hand-over file naming the folder of a case.")
                  .arg(QDir::toNativeSeparators(handOver));
        return result;
    }
    Leggi_Parametri(w, handOver);
    w.handOver = handOver;
    w.workingCaseFolder = w.caseFolder;
    // The current folder belongs to the whole process and stays changed even when the load fails
    // further down.
    QDir::setCurrent(w.caseFolder);

    ProjectFiles p;
    if (!ReadProjectFiles(w.caseFolder, p, result.detail)) {
        result.errorText = 72;
        return result;
    }
    const std::pair<const QString*, const char*> firsts[] = { { &p.firstOU0, "OU0" }, { &p.firstOU1, "OU1" }, { &p.firstOU2, "OU2" } };
    for (const auto& first : firsts)
        if (*first.first != QLatin1String(first.second)) {
            result.errorText = 70;
            result.detail = Older::LanguageTable::Pick("Project.%1 comincia con \"%2\", non con \"%1\"", "Project.%1 starts with \"%2\", not \"%1\"")
                                .arg(QLatin1String(first.second), *first.first);
            return result;
        }
    const std::pair<const double*, QString> lines[] = {
        { p.mid, Older::LanguageTable::Pick("Project.OU1: la linea mediana superiore", "Project.OU1: the upper midline") },
        { p.xrayLine, Older::LanguageTable::Pick("Project.OU2: la linea della teleradiografia", "Project.OU2: the X-ray line") } };
    // Angle divides by this difference in x, so ends at 100 and 100.0005 are refused before any
    // angle is computed.
    for (const auto& line : lines)
        if (std::fabs(line.first[0] - line.first[2]) < 0.001) {
            result.errorText = 71;
            result.detail = Older::LanguageTable::Pick("%1 è verticale (i suoi estremi distano %2 in x)", "%1 runs upright (its ends are %2 apart in x)")
                                .arg(line.second)
                                .arg(QLocale().toString(std::fabs(line.first[0] - line.first[2])));
            return result;
        }
    w.scale = p.scale;
    w.upperAngle = Angle(p.mid);
    w.xrayAngle = Angle(p.xrayLine);
    // The lower picture's turn is stored relative to the upper one: an upper angle of -45 and a
    // lowerTurn of 5 give -50.
    w.lowerAngle = w.upperAngle - p.lowerTurn;
    // These are still the ends as stored in the files; across turns them level and moves them onto
    // the canvas further down.
    w.upperMidline->p1() = Punto3D(p.mid[0], p.mid[1], 0);
    w.upperMidline->p2() = Punto3D(p.mid[2], p.mid[3], 0);
    w.xrayLine->p1() = Punto3D(p.xrayLine[0], p.xrayLine[1], 0);
    w.xrayLine->p2() = Punto3D(p.xrayLine[2], p.xrayLine[3], 0);
    w.xA1 = p.xA1;
    w.yA1 = p.yA1;
    w.xA2 = p.xA2;
    w.yA2 = p.yA2;
    w.dxA = p.xA1 - p.xA2;

    // The index i in the loops below ties together this array, kCacheNames, angles, files and the
    // titles 49 to 51. A new order has to be made in all of them.
    const std::shared_ptr<Bitmap2D> pictures[] = { w.upper, w.xray, w.lower };
    // The project files are listed with the pictures because they hold the lines and the turn: a
    // changed angle must make the cache stale. The files array below takes entries 3, 4 and 5, so
    // their order matters.
    const QStringList sources = { CaseFile(w.caseFolder, QStringLiteral("Project.OU0")), CaseFile(w.caseFolder, QStringLiteral("Project.OU1")),
        CaseFile(w.caseFolder, QStringLiteral("Project.OU2")), CaseFile(w.caseFolder, p.upperName), CaseFile(w.caseFolder, p.xrayName),
        CaseFile(w.caseFolder, p.lowerName) };
    if (Cache_Immagini_Valida(w.caseFolder, sources)) {
        // The cached pictures are already turned, so no angle is applied to them here; the angles
        // are still needed for the lines.
        for (int i = 0; i < 3; ++i)
            pictures[i]->SetNomeFile(QDir(w.caseFolder).filePath(QString::fromLatin1(kCacheNames[i])));
    } else {
        result.turned = true;
        const double angles[] = { w.upperAngle, w.xrayAngle, w.lowerAngle };
        const QString files[] = { sources[3], sources[4], sources[5] };
        for (int i = 0; i < 3; ++i)
            pictures[i]->SetNomeFile(files[i]);
        for (int i = 0; i < 3; ++i) {
            // The turn is a pure image operation; the wait window may run it on a worker thread.
            const QImage original = pictures[i]->Originale();
            const int32_t background = pictures[i]->coloreSfondo;
            QImage turned;
            // Captures locals by reference, and turned is read right after the wait. A WaitRunner
            // must therefore have finished the work when it returns.
            const auto work = [&]() { turned = Bitmap2D::Turned(original, angles[i], background); };
            if (wait)
                wait(TextTable::Text(49 + i), work);
            else
                work();
            pictures[i]->SetWorkingCopy(turned);
        }
        bool saved = true;
        // Stops at the first picture that cannot be saved. The load still goes on, since the
        // turned copies are already in the pictures.
        for (int i = 0; i < 3 && saved; ++i)
            saved = pictures[i]->SalvaBitmapCopia(QDir(w.caseFolder).filePath(QString::fromLatin1(kCacheNames[i])));
        if (!saved) {
            // No half cache: the next start turns all three again.
            for (const char* name : kCacheNames)
                QFile::remove(QDir(w.caseFolder).filePath(QString::fromLatin1(name)));
            // Static, so later loads in the same run stay silent. It is set only when a notice is
            // really given.
            static bool told = false;
            if (!told && notice) {
                told = true;
                notice(QStringLiteral("The turned pictures cannot be kept in the case folder %1; they are turned again at "
                                      "every load.")
                           .arg(QDir::toNativeSeparators(w.caseFolder)));
            }
        }
    }

    // Read after both branches above, because the layout needs the sizes of the pictures as they
    // will be shown.
    const double hu = w.upper->latoCopiaY, hx = w.xray->latoCopiaY, hl = w.lower->latoCopiaY;
    // Heights 400, 500 and 100 give H = 1100. The centres fall at (400 + 110) / 2 = 255, then 255
    // + 450 = 705 and 705 + 300 = 1005, so the pictures touch and leave 55 before the first and 45
    // after the last.
    w.H = 1.1 * (hu + hx + hl);
    // A widest picture of 1000 gives W = 1200 and, centred on 600, a margin of 100 on either side.
    w.W = 1.2 * std::max({ w.upper->latoCopiaX, w.xray->latoCopiaX, w.lower->latoCopiaX });
    const double upperY = (hu + 0.1 * w.H) / 2.0;
    const double xrayY = upperY + (hu + hx) / 2.0;
    const double lowerY = xrayY + (hx + hl) / 2.0;
    for (const auto& picture : pictures)
        picture->SetX_0(w.W / 2.0);
    w.upper->SetY_0(upperY);
    w.xray->SetY_0(xrayY);
    w.lower->SetY_0(lowerY);

    const AsseRot3D zAxis;
    // Turns the line level about the origin, stretches it over the canvas width and shifts it by
    // the centre of its picture. The turn has to come first: setting the x values of a sloping
    // line would change its slope.
    const auto across = [&](Segmento3D& line, double angle, double y) {
        line.Rot(zAxis, angle);
        line.p1().X = 0.0;
        line.p2().X = w.W;
        line.p1().Y += y;
        line.p2().Y += y;
    };
    across(*w.xrayLine, w.xrayAngle, xrayY);
    across(*w.upperMidline, w.upperAngle, upperY);
    const double lowerLineY = lowerY + (w.upperMidline->p1().Y - upperY) - (TurnedY(p.xA1, p.yA1, w.upperAngle) - TurnedY(p.xA2, p.yA2, w.lowerAngle));
    w.lowerMidline->p1() = Punto3D(0.0, lowerLineY, 0.0);
    w.lowerMidline->p2() = Punto3D(w.W, lowerLineY, 0.0);

    result.ok = true;
    return result;
}

} // namespace ByxOld
