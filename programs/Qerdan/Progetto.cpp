/*
 * Keeps one project in memory, with its objects, bracket set, picture and scale, and moves it to
 * and from a database file. Loading fills a separate Progetto and takes over its content only when
 * everything was read, so a broken file never leaves a half-read project. Saving fills a copy of
 * the template beside the target, backs up the previous file and renames the copy into place as
 * the last step. The object list owns its objects, while currentObject and currentElement merely
 * point into them and are cleared wherever their target may disappear.
 */
#include "programs/Qerdan/Progetto.h"

#include "programs/Qerdan/PictureSaver.h"
#include "programs/Qerdan/QerdanDataFiles.h"
#include "programs/Qerdan/QerdanGrid.h"
#include "programs/Qerdan/RecordFields.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/IniFile.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace Qerdan {

namespace {

const QString kTitle = QStringLiteral("Qerdan");

// Replaces the target by the finished file in one step; the old file stays until then.
bool RenameOver(const QString& from, const QString& to, QString& error)
{
    // The C function replaces an existing target, which QFile::rename refuses to do. Both names
    // must be on one file system, so callers put the new file beside its target.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    error = QStringLiteral("%1 cannot be replaced: %2").arg(to, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// A copy that lands whole or not at all.
bool CopyOver(const QString& from, const QString& to, QString& error)
{
    const QString partial = to + QStringLiteral(".partial");
    // QFile::copy does not overwrite, so a remnant of an interrupted copy would make this one
    // fail.
    QFile::remove(partial);
    if (!QFile::copy(from, partial)) {
        error = QStringLiteral("%1 cannot be copied to %2").arg(from, to);
        return false;
    }
    // The copy inherits the source's permissions; a read-only source would otherwise give a file
    // its owner cannot write.
    QFile::setPermissions(partial, QFile::permissions(partial) | QFileDevice::WriteOwner);
    if (!RenameOver(partial, to, error)) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace

// A hook that can stop a save midway. WriteFile calls it after each saved object with the number
// saved so far, and a true result makes the write fail; an empty function, the initial state, has
// no effect.
std::function<bool(int)>& Progetto::WriteFailureSeam()
{
    static std::function<bool(int)> seam;
    return seam;
}

// File names are appended to the settings folder directly, so it has to end with a separator.
Progetto::Progetto(const QString& settingsFolder)
    : m_settingsFolder(settingsFolder)
{
}

// Adds an object and returns a pointer the project still owns, or null when the key is already
// taken. The pointer stays valid while other objects are added, because the list stores owning
// pointers and not the objects themselves; removing or clearing ends it.
Oggetto* Progetto::Add(int32_t tipo, const QString& key)
{
    ++m_counter;
    QString chosen = key;
    // Without a key, the raised counter supplies one, such as "5_Key" when it reaches 5. A given
    // key sets the counter to its own number, so numbering goes on from there.
    if (chosen.isEmpty())
        chosen = QString::number(m_counter) + QStringLiteral("_Key");
    else
        m_counter = Oggetto::KeyNumber(key);
    if (Item(chosen))
        return nullptr;
    auto object = std::make_unique<Oggetto>();
    object->key = chosen;
    object->tipo = tipo;
    object->visible = true;
    object->editable = true;
    // A unit starts with a bracket point and a centre of resistance, both at (10, 10).
    if (tipo == Oggetto::kUnit) {
        object->Add(Elemento::kBracketPoint, QStringLiteral("Bracket"))->StartPoint(10, 10);
        object->Add(Elemento::kCentroResistenza, QStringLiteral("CentroResistenza"))->StartPoint(10, 10);
    }
    m_objects.push_back(std::move(object));
    return m_objects.back().get();
}

// Positions count from 1, so index 1 is m_objects[0]; 0, negative numbers and anything above
// Count() give null.
Oggetto* Progetto::Item(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return m_objects[static_cast<size_t>(index - 1)].get();
}

Oggetto* Progetto::Item(const QString& key) const
{
    for (const auto& object : m_objects)
        if (object->key == key)
            return object.get();
    return nullptr;
}

bool Progetto::Remove(int index)
{
    if (index < 1 || index > Count())
        return false;
    // Compared before the erase destroys the object. The current element is dropped along with it,
    // since it would otherwise outlive its owner.
    if (m_objects[static_cast<size_t>(index - 1)].get() == currentObject) {
        currentObject = nullptr;
        currentElement = nullptr;
    }
    m_objects.erase(m_objects.begin() + (index - 1));
    return true;
}

bool Progetto::Remove(const QString& key)
{
    // Counts from 0 here, while Remove(int) counts from 1, hence the i + 1.
    for (int i = 0; i < Count(); ++i)
        if (m_objects[static_cast<size_t>(i)]->key == key)
            return Remove(i + 1);
    return false;
}

void Progetto::ClearObjects()
{
    m_objects.clear();
    currentObject = nullptr;
    currentElement = nullptr;
}

// Refills a grid with one row per matching object. Column 0 has zero width and carries the
// object's key, column 1 the name, and columns 2 to 4 the pictures for the actions of that mode.
// When Finish returns false, the current object and element are dropped.
void Progetto::FillList(QTableWidget* grid, float width, int mode)
{
    QerdanGrid::Reset(grid, { 0, static_cast<int>(width - 1440), 360, 360, 360 });
    for (const auto& object : m_objects) {
        const bool unit = object->tipo == Oggetto::kUnit;
        // The calculator lists every object that is not a unit; drawing and analysis list units
        // only. An unknown mode lists nothing.
        if ((mode == kListCalculator) == unit || (mode != kListCalculator && mode != kListDrawing && mode != kListAnalysis))
            continue;
        const int row = QerdanGrid::AddRow(grid);
        QerdanGrid::SetText(grid, row, 0, object->key);
        if (mode == kListCalculator) {
            QerdanGrid::SetText(grid, row, 1, object->nome);
            QerdanGrid::SetPicture(grid, row, 2, QStringLiteral("add_vector"));
            QerdanGrid::SetPicture(grid, row, 3, QStringLiteral("add_moment"));
            QerdanGrid::SetPicture(grid, row, 4, QStringLiteral("obj_delete"));
            continue;
        }
        QerdanGrid::SetText(grid, row, 1, object->passivo ? object->nome + QStringLiteral(" (P)") : object->nome);
        const bool drawing = mode == kListDrawing;
        QerdanGrid::SetPicture(grid, row, 2, drawing ? QStringLiteral("obj_add") : QStringLiteral("obj_move"));
        QerdanGrid::SetPicture(grid, row, 3, drawing ? QStringLiteral("obj_delete") : QStringLiteral("obj_rotate"));
        QerdanGrid::SetPicture(grid, row, 4, object->visible ? QStringLiteral("obj_hideyes") : QStringLiteral("obj_hideno"));
    }
    if (!QerdanGrid::Finish(grid)) {
        currentObject = nullptr;
        currentElement = nullptr;
    }
}

void Progetto::FillQerdanBracket(QTableWidget* grid, float width)
{
    if (m_bracket.FillQerdanBracket(grid, width) == 0) {
        currentObject = nullptr;
        currentElement = nullptr;
    }
}

void Progetto::HFGrid_hide_all_selection(QTableWidget* grid) { QerdanGrid::HideAllSelection(grid); }

QImage Progetto::BlankPicture() const
{
    // A missing or unreadable new.bin is no error: a white picture of the standard size replaces
    // it, so callers always get a picture to work with.
    QImage blank(m_settingsFolder + QStringLiteral("new.bin"));
    if (blank.isNull()) {
        blank = QImage(QerdanDataFiles::kBlankWidth, QerdanDataFiles::kBlankHeight, QImage::Format_RGB32);
        blank.fill(Qt::white);
    }
    return blank;
}

void Progetto::NewProject()
{
    zoom = 1.f;
    hScroll = 0;
    vScroll = 0;
    pathProgetto.clear();
    nome = QStringLiteral("New project");
    dataCreazione = QDate::currentDate();
    dataUltimaModifica = QDate::currentDate();
    note.clear();
    scalaImmagine = 10.f;
    ClearObjects();
    picture = BlankPicture();
    // The cache key changes when the image is modified or another one is assigned, so it tells
    // later whether the picture is still this blank one, without comparing pixels.
    m_newPictureKey = picture.cacheKey();
    if (projectReplaced)
        projectReplaced();
}

// Tells whether there is anything of the user's to lose. A fresh project gives false; a path, one
// object, a note or a different picture is enough for true. A changed name or scale alone does not
// count.
bool Progetto::HasUsersProject() const
{
    return !pathProgetto.isEmpty() || !m_objects.empty() || !note.isEmpty() || picture.cacheKey() != m_newPictureKey;
}

// Takes over what was read from a file. The path, folder, zoom, scroll position and callbacks are
// not part of that and stay as they are.
void Progetto::TakeContent(Progetto& other)
{
    nome = other.nome;
    note = other.note;
    dataCreazione = other.dataCreazione;
    dataUltimaModifica = other.dataUltimaModifica;
    scalaImmagine = other.scalaImmagine;
    vettoriScala = other.vettoriScala;
    assiCentroX = other.assiCentroX;
    assiCentroY = other.assiCentroY;
    assiRotazione = other.assiRotazione;
    picture = other.picture;
    // The old objects move into the other project and die with it, so the two current pointers
    // have to be cleared.
    m_objects.swap(other.m_objects);
    currentObject = nullptr;
    currentElement = nullptr;
    m_bracket.Clear();
    std::swap(m_bracket, other.m_bracket);
    m_counter = other.m_counter;
    m_warnings = other.m_warnings;
}

// Fills this project step by step and can return false with part of it already changed. It
// therefore belongs on a throwaway Progetto, as in LoadProject, and not on the one the user is
// working with.
bool Progetto::ReadFile(const QString& file, QString& error)
{
    if (!QFileInfo::exists(file)) {
        error = QStringLiteral("%1 does not exist.").arg(file);
        return false;
    }
    // A pipe, a device or a socket would hold the program in open() or read() for good.
    if (!QFileInfo(file).isFile()) {
        error = QStringLiteral("%1 is not a file.").arg(file);
        return false;
    }
    if (!QerdanDataFiles::IsProjectDatabase(file, error))
        return false;
    Older::DesktopDatabase database;
    if (!database.Open(file, error))
        return false;
    QSqlQuery project(database.Connection());
    if (!project.exec(QStringLiteral("SELECT * FROM Progetto")) || !project.next()) {
        error = QStringLiteral("%1 holds no project record.").arg(file);
        return false;
    }
    const QSqlRecord record = project.record();
    QString fieldError;
    if (!RecordFields::Single(record, "ScalaImmagine", scalaImmagine, fieldError)
        || !RecordFields::Single(record, "VettoriScala", vettoriScala, fieldError)
        || !RecordFields::Single(record, "assi_centro_x", assiCentroX, fieldError)
        || !RecordFields::Single(record, "assi_centro_y", assiCentroY, fieldError)
        || !RecordFields::Single(record, "assi_rotazione", assiRotazione, fieldError)) {
        error = QStringLiteral("%1: the project record is broken: %2.").arg(file, fieldError);
        return false;
    }
    nome = RecordFields::Text(record, "NomeProgetto");
    note = RecordFields::Text(record, "Note");
    dataCreazione = QDate::fromString(RecordFields::Text(record, "DataCreazione"), Qt::ISODate);
    dataUltimaModifica = QDate::fromString(RecordFields::Text(record, "DataUltimaModifica"), Qt::ISODate);
    const QByteArray bytes = record.value(QStringLiteral("Immagine")).toByteArray();
    // No stored bytes simply mean the blank picture. Bytes that cannot be decoded lead to the same
    // picture, but with a warning, since something was lost.
    picture = bytes.isEmpty() ? BlankPicture() : QImage::fromData(bytes);
    if (picture.isNull()) {
        m_warnings << QStringLiteral("The project picture cannot be read; the blank picture takes its place.");
        picture = BlankPicture();
    }

    QSqlQuery objects(database.Connection());
    // Add sets the key counter to each id in turn, so reading in ascending order leaves it at the
    // highest one and new objects get fresh keys.
    if (!objects.exec(QStringLiteral("SELECT * FROM Oggetti ORDER BY idOggetto"))) {
        error = QStringLiteral("%1: %2").arg(file, objects.lastError().text());
        return false;
    }
    while (objects.next()) {
        // The record goes into a temporary first, because its name and type decide which object
        // receives it. An empty name marks the bracket set, which lives outside the object list;
        // any other name creates an object.
        Oggetto fields;
        if (!fields.LoadFields(objects.record(), fieldError)) {
            error = QStringLiteral("%1: an object record is broken: %2.").arg(file, fieldError);
            return false;
        }
        double id = 0.0;
        RecordFields::Number(objects.record(), "idOggetto", id, fieldError);
        Oggetto* object = &m_bracket;
        if (!fields.nome.isEmpty()) {
            // The bounds keep the id positive and within a 32-bit integer, as keys are turned back
            // into int numbers elsewhere. Id 12 becomes the key "12_Key".
            if (id < 1.0 || id > 999999999.0) {
                error = QStringLiteral("%1: the object \"%2\" has no valid id.").arg(file, fields.nome);
                return false;
            }
            object = Add(fields.tipo, QString::number(static_cast<qint64>(id)) + QStringLiteral("_Key"));
            if (!object) {
                error = QStringLiteral("%1: two objects share the id %2.").arg(file).arg(static_cast<qint64>(id));
                return false;
            }
        }
        const QString key = object->key;
        fields.key = key;
        object->key = key;
        object->keyOgg = fields.keyOgg;
        object->tipo = fields.tipo;
        object->nome = fields.nome;
        object->visible = fields.visible;
        object->editable = fields.editable;
        object->coloreLinea = fields.coloreLinea;
        object->lunghezzaRadice = fields.lunghezzaRadice;
        object->passivo = fields.passivo;
        object->traslaX = fields.traslaX;
        object->traslaY = fields.traslaY;
        object->forza = fields.forza;
        object->ruota = fields.ruota;
        if (!object->LoadElements(database, id, m_warnings, error)) {
            error = QStringLiteral("%1: %2").arg(file, error);
            return false;
        }
    }
    return true;
}

// Opens the file that pathProgetto names without its extension. On success the content is swapped
// in, the views are told through projectReplaced, and parts that could not be read are listed in
// one warning. On failure an empty, unnamed project remains.
bool Progetto::LoadProject(QWidget* parent, QString& error)
{
    zoom = 1.f;
    hScroll = 0;
    vScroll = 0;
    m_warnings.clear();
    QString file = pathProgetto + QStringLiteral(".qerdan");
    if (!QFileInfo::exists(file)) {
        // The extension may be written in capitals ("X.QERDAN"), as the browser lists it.
        const QFileInfo wanted(file);
        const QString base = QFileInfo(pathProgetto).fileName();
        for (const QFileInfo& candidate : wanted.dir().entryInfoList(QDir::Files)) {
            const QString name = candidate.fileName();
            // Equal length, the same start and a matching end together mean that only the case of
            // the extension may differ: for the base "X", "X.QERDAN" fits, while "x.qerdan" and
            // "X1.qerdan" do not.
            if (name.size() == wanted.fileName().size() && name.startsWith(base)
                && name.endsWith(QLatin1String(".qerdan"), Qt::CaseInsensitive))
                file = candidate.absoluteFilePath();
        }
    }
    // Reading happens in a second project, so the present one is untouched until ReadFile has
    // succeeded.
    Progetto loaded(m_settingsFolder);
    if (!loaded.ReadFile(file, error)) {
        // No stand-in project: one would be saved under a name the user never gave, over another file.
        const QString folder = cartellaProgetto;
        NewProject();
        // An empty name marks that no project is open; SaveProject refuses to save in that state.
        nome.clear();
        cartellaProgetto = folder;
        std::fprintf(stderr, "Qerdan: the project cannot be opened: %s\n", qPrintable(error));
        Zelk::Components::UserDialogs::Current().ShowWarning(
            parent, kTitle, QStringLiteral("The project cannot be opened.\n%1").arg(error));
        return false;
    }
    TakeContent(loaded);
    if (projectReplaced)
        projectReplaced();
    if (!m_warnings.isEmpty())
        Zelk::Components::UserDialogs::Current().ShowWarning(parent, kTitle,
            QStringLiteral("%1 was opened without some of its parts:\n%2").arg(file, m_warnings.join(QLatin1Char('\n'))));
    return true;
}

// Replaces characters that cannot stand in a file name and tells whether there were any: "a/b:c"
// becomes "a_b_c" and gives true. The length never changes.
bool Progetto::SanitizeProjectName(QString& name)
{
    bool replaced = false;
    for (QChar& c : name) {
        if (QStringLiteral("\\/:*?<>|").contains(c)) {
            c = QLatin1Char('_');
            replaced = true;
        }
    }
    return replaced;
}

// Writes the whole project into an existing database that already has the three tables. Old
// records are deleted and new ones inserted in one transaction, so a failure rolls everything
// back.
bool Progetto::WriteFile(const QString& file, QString& error)
{
    Older::DesktopDatabase database;
    if (!database.Open(file, error))
        return false;
    if (!database.Begin()) {
        error = QStringLiteral("%1 cannot be written.").arg(file);
        return false;
    }
    // Each step runs only if the one before succeeded, so error keeps the reason of the first
    // failure.
    bool ok = database.Execute(QStringLiteral("DELETE FROM Progetto"), {}, error)
        && database.Execute(QStringLiteral("DELETE FROM Oggetti"), {}, error)
        && database.Execute(QStringLiteral("DELETE FROM Elementi"), {}, error);
    QByteArray jpeg;
    ok = ok && PictureSaver::EncodeJpeg(picture, PictureSaver::kProjectQuality, jpeg, error);
    // The record gets today's date as its last change, while the member is updated by SaveProject
    // once the file is in place. The name is cut to kNameLength in the file only.
    ok = ok
        && database.Execute(QStringLiteral("INSERT INTO Progetto (NomeProgetto, DataCreazione, DataUltimaModifica, Note, "
                                           "ScalaImmagine, VettoriScala, assi_centro_x, assi_centro_y, assi_rotazione, "
                                           "Immagine) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { nome.left(kNameLength), dataCreazione.toString(Qt::ISODate), QDate::currentDate().toString(Qt::ISODate),
                note, scalaImmagine, vettoriScala, assiCentroX, assiCentroY, assiRotazione, jpeg },
            error);
    int written = 0;
    for (const auto& object : m_objects) {
        if (!ok)
            break;
        ok = object->Save(database, error);
        if (ok && WriteFailureSeam() && WriteFailureSeam()(++written)) {
            error = QStringLiteral("the write stopped after %1 objects").arg(written);
            ok = false;
        }
    }
    if (ok) {
        // The bracket set is the last record, with an empty name.
        const QString savedName = m_bracket.nome;
        // ReadFile recognises the bracket set by its empty name, so the name is blanked for the
        // write and put back whether or not the write succeeded.
        m_bracket.nome.clear();
        ok = m_bracket.Save(database, error);
        m_bracket.nome = savedName;
    }
    if (!ok || !database.Commit()) {
        database.Rollback();
        database.Close();
        error = QStringLiteral("%1: %2").arg(file, error);
        return false;
    }
    // Closed here because the caller renames the file next, and the connection should be finished
    // with it by then.
    database.Close();
    return true;
}

// Settles the name with the user, then builds the new file, backs up the old one and swaps the new
// one in. The path and the date of last change move on only after the final rename, so a failed
// save leaves them as they were.
bool Progetto::SaveProject(QWidget* parent, QString& error)
{
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    if (nome.isEmpty()) {
        error = QStringLiteral("No project is open: there is nothing to save.");
        dialogs.ShowInformation(parent, kTitle, error);
        return false;
    }
    QString base;
    QString target;
    // Each round starts over with the cleaning and the existence check, because the properties
    // dialog can change the name or folder. The loop ends with a usable target or with the user
    // giving up.
    for (;;) {
        if (SanitizeProjectName(nome))
            dialogs.ShowInformation(parent, kTitle,
                QStringLiteral("Attention the name of this project contains characters \"/:\\*?<>|\" not accepted by "
                               "windows in the file name.\nAny forbidden characters will be replaced by the underscore "
                               "'_' character."));
        base = cartellaProgetto + QLatin1Char('/') + nome;
        target = base + QStringLiteral(".qerdan");
        // Saving a project over its own file asks nothing; the question is for a file that belongs
        // to some other project.
        if (pathProgetto == base || !QFileInfo::exists(target))
            break;
        if (dialogs.AskYesNo(parent, kTitle, QStringLiteral("A project with this name already exists you want to overwrite?")))
            break;
        if (!propertiesDialog || !propertiesDialog()) {
            error = QStringLiteral("The project was not saved.");
            return false;
        }
    }

    // The new file grows beside the target, which keeps the last rename within one file system. A
    // remnant of an earlier attempt goes first, because QFile::copy would fail on it.
    const QString partial = target + QStringLiteral(".saving");
    QFile::remove(partial);
    if (!QFile::copy(m_settingsFolder + QStringLiteral("Qerdan.new"), partial)) {
        error = QStringLiteral("%1 cannot be written from the template %2.").arg(target, m_settingsFolder + QStringLiteral("Qerdan.new"));
    } else {
        QFile::setPermissions(partial, QFile::permissions(partial) | QFileDevice::WriteOwner);
        // Built from the path before it changes: project "A" saved under the name "B" leaves its
        // backup as "A.bak" beside "A.qerdan". A project without a path has nothing to back up.
        const QString previous = pathProgetto + QStringLiteral(".qerdan");
        bool ok = WriteFile(partial, error);
        // The backup holds the file as it was before this save.
        if (ok && !pathProgetto.isEmpty() && QFileInfo::exists(previous))
            ok = CopyOver(previous, pathProgetto + QStringLiteral(".bak"), error);
        // The rename comes last, after the write and the backup. If either of those fails, the
        // target is still the old file and only the partial copy is removed.
        if (ok && RenameOver(partial, target, error)) {
            pathProgetto = base;
            dataUltimaModifica = QDate::currentDate();
            return true;
        }
    }
    QFile::remove(partial);
    std::fprintf(stderr, "Qerdan: the project was not saved: %s\n", qPrintable(error));
    dialogs.ShowCritical(parent, kTitle, QStringLiteral("The project was not saved.\n%1").arg(error));
    return false;
}

// Takes over a picture, name and scale that another program left in the temporary folder. Both
// files and the picture are checked before the first member changes, so a refusal leaves the
// project as it was.
bool Progetto::NewProjectExternal(const QString& temporaryFolder, QString& error)
{
    const QString folder = temporaryFolder.endsWith(QLatin1Char('/')) ? temporaryFolder : temporaryFolder + QLatin1Char('/');
    const QString ini = folder + QStringLiteral("Byx2Qerdan.ini");
    const QString bitmap = folder + QStringLiteral("Byx2Qerdan.bmp");
    // Files another user left in a shared temporary folder are no hand-over of this user's.
    for (const QString& file : { ini, bitmap }) {
        const QFileInfo info(file);
        if (!info.isFile()) {
            error = QStringLiteral("The files handed over by the arch-diagram program were not found: %1 is missing.").arg(file);
            return false;
        }
        if (info.ownerId() != static_cast<uint>(::geteuid())) {
            error = QStringLiteral("%1 belongs to another user and is not taken.").arg(file);
            return false;
        }
    }
    const QImage handed(bitmap);
    if (handed.isNull()) {
        error = QStringLiteral("%1 cannot be read as a picture.").arg(bitmap);
        return false;
    }
    nome = Older::IniFile::Read(ini, QStringLiteral("Export"), QStringLiteral("FileName"));
    double scale = 0.0;
    Older::IniFile::ParseNumber(Older::IniFile::Read(ini, QStringLiteral("Export"), QStringLiteral("PxPERmm")), scale);
    scalaImmagine = static_cast<float>(scale);
    picture = handed;
    if (projectReplaced)
        projectReplaced();
    return true;
}

// Lists the units by name with their key number as item data, after a "None" entry with 0. If no
// unit has the wanted id, "None" is selected.
void Progetto::FillCboOggetti(QComboBox* combo, int selectId) const
{
    combo->clear();
    combo->addItem(QStringLiteral("None"), 0);
    int selected = 0;
    for (const auto& object : m_objects) {
        if (object->tipo != Oggetto::kUnit)
            continue;
        const int id = Oggetto::KeyNumber(object->key);
        combo->addItem(object->nome, id);
        if (id == selectId)
            selected = combo->count() - 1;
    }
    combo->setCurrentIndex(selected);
}

void Progetto::AggiornaScala(float oldScale, float newScale)
{
    for (const auto& object : m_objects)
        object->AggiornaScala(oldScale, newScale);
}

// Limits how often an analysis runs, to once in 100 milliseconds. Only a granted call restarts the
// timer, so calls at 0, 60 and 120 ms give true, false and true, and steady calling cannot hold
// the analysis off.
bool Progetto::AnalysisDue()
{
    if (m_lastAnalysis.isValid() && m_lastAnalysis.elapsed() < 100)
        return false;
    m_lastAnalysis.restart();
    return true;
}

} // namespace Qerdan
