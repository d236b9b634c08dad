/*
 * Moves a project between its record in memory and its folder on disk. ProjectKeys ties each
 * database key to a field of the record; ValueOf and SetValue convert between the two, and
 * ProjectDatabase does the reading and writing. Load fills the record and then repairs values that
 * are absent or out of range. Save builds a complete new database under a temporary name and
 * touches the current one only after the commit, first copying it to a numbered backup. Each stage
 * of Save is a guarded step that reports failure as a RunError, and the result is true only after
 * the final rename.
 */
#include "programs/Byx/ProjectFile.h"

#include "programs/Byx/StatusWindow.h"

#include "programs/Byx/Elementi.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ProjectDatabase.h"
#include "programs/Byx/ProjectKeys.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/StatusWindow.h"
#include "programs/older/DateText.h"
#include "programs/older/ErrorReport.h"
#include "programs/older/ProcedureGuard.h"
#include "programs/older/FileLookup.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstdio>

namespace Byx {

namespace {

using Older::ProcedureGuard;
using Older::RunError;

// The key's field says what its untyped pointer refers to, so a wrong field in the key list would
// read memory as the wrong type. Integers travel as float, which is exact only up to 16777216;
// IdText sends the number as text and so keeps every digit.
QVariant ValueOf(const ProjectKey& key)
{
    switch (key.field) {
    case ProjectKey::Field::Float:
        return *static_cast<float*>(key.value);
    case ProjectKey::Field::Int16:
        return static_cast<float>(*static_cast<int16_t*>(key.value));
    case ProjectKey::Field::Int32:
        return static_cast<float>(*static_cast<int32_t*>(key.value));
    case ProjectKey::Field::Text:
        return *static_cast<QString*>(key.value);
    case ProjectKey::Field::IdText:
        return QString::number(*static_cast<int32_t*>(key.value));
    case ProjectKey::Field::Date:
        return *static_cast<QDate*>(key.value);
    case ProjectKey::Field::DateText:
        return Older::DateText::ToText(*static_cast<QDate*>(key.value));
    }
    return QVariant();
}

// The reverse of ValueOf, and the two must change together. The value is written straight into the
// record the key was made from.
void SetValue(const ProjectKey& key, const QVariant& value)
{
    switch (key.field) {
    case ProjectKey::Field::Float:
        *static_cast<float*>(key.value) = value.toFloat();
        break;
    // Rounded and not cut off, so a stored 2.9999 comes back as 3.
    case ProjectKey::Field::Int16:
        *static_cast<int16_t*>(key.value) = static_cast<int16_t>(qRound(value.toFloat()));
        break;
    case ProjectKey::Field::Int32:
        *static_cast<int32_t*>(key.value) = static_cast<int32_t>(qRound(value.toFloat()));
        break;
    case ProjectKey::Field::Text:
        *static_cast<QString*>(key.value) = value.toString();
        break;
    // Text that is not a number gives 0.
    case ProjectKey::Field::IdText:
        *static_cast<int32_t*>(key.value) = value.toString().toInt();
        break;
    case ProjectKey::Field::Date:
        *static_cast<QDate*>(key.value) = value.toDate();
        break;
    case ProjectKey::Field::DateText:
        *static_cast<QDate*>(key.value) = Older::DateText::FromText(value.toString(), true);
        break;
    }
}

// The case's files keep the spelling they have, whatever the case of the name asked for.
QString InFolder(const QString& folder, const QString& name) { return Older::FileLookup::Path(folder, name); }

// A missing file sets a null picture, so an image from a project loaded earlier does not remain in
// the record.
void LoadPicture(ImageRecord& image, const QString& path)
{
    image.picture = QFileInfo::exists(path) ? QImage(path) : QImage();
}

// A null picture writes nothing and counts as success; a file already there is left alone.
bool SavePicture(const ImageRecord& image, const QString& path)
{
    return image.picture.isNull() || image.picture.save(path, "BMP");
}

} // namespace

void ProjectFile::Load(ProjectRecord& record, const QString& extension)
{
    const QString folder = record.caso.path;
    // Pictures come first because the method returns early when there is no database.
    LoadPicture(record.sup, InFolder(folder, QStringLiteral("sup.bmp")));
    LoadPicture(record.inf, InFolder(folder, QStringLiteral("inf.bmp")));
    LoadPicture(record.rad, InFolder(folder, QStringLiteral("rad.bmp")));
    const QString path = InFolder(folder, QStringLiteral("Byx.") + extension);
    if (!QFileInfo(path).isFile())
        return;
    ProjectDatabase db;
    if (!db.Open(path))
        return;

    // The keys point into this record, so setting a value through one changes the record directly.
    // Keys with load off are written by Save but skipped here.
    for (const ProjectKey& key : ProjectKeys(record)) {
        if (!key.load)
            continue;
        const int type = static_cast<int>(key.table);
        // A key absent from the database does not leave its field as it was: the field gets
        // missingValue for a Single, else empty text or a null date.
        SetValue(key, db.RecordLoad(type, key.key, QVariant(key.missingValue)));
    }
    // An arch written before its two control offsets existed gets them from its ends.
    auto& arco = record.occ.arco;
    // Takes a quarter of the way between the ends, in opposite directions. With ends (0, 0) and
    // (40, 8), point 5 becomes (10, 2) and point 6 becomes (-10, -2).
    if (arco[5].x == 0.f) {
        arco[5].x = (arco[2].x - arco[1].x) / 4.f;
        arco[5].y = (arco[2].y - arco[1].y) / 4.f;
        arco[6].x = -(arco[2].x - arco[1].x) / 4.f;
        arco[6].y = -(arco[2].y - arco[1].y) / 4.f;
    }
    // Values outside the range go back to 1.5 and are not clamped to the nearer limit: 4 is kept,
    // 4.1 becomes 1.5.
    if (record.occ.distanzaArchi < -2.f || record.occ.distanzaArchi > 4.f)
        record.occ.distanzaArchi = 1.5f;
    if (record.occ.offsetCanino < 0.2f || record.occ.offsetCanino > 4.f)
        record.occ.offsetCanino = 1.5f;
    // The object list is handed on only after a successful read; a database without the table
    // skips this quietly.
    if (db.ReadObjects(record.oggetti))
        Elementi::Instance().LoadObject(record);
    // Save sets versioneNum to 1 before it writes the keys. A project that loads with 0 has this
    // offset put back to 0.
    if (record.versioneNum == 0)
        record.occ.allInf.x = 0.f;

    // The failures of the whole key loop are shown as one message, or only logged when error
    // handling is off.
    const QString errors = db.LoadErrors();
    db.Close();
    if (!errors.isEmpty() && Older::ErrorReport::IsHandlingOn()) {
        Older::ErrorReport::Display(RunError{1000, QStringLiteral("Error loading project file"), 0},
            QStringLiteral("Modulo modByx.Sub.Project_Load"), errors);
    } else if (!errors.isEmpty()) {
        Zelk::Utils::Log("ProjectFile: %s: %s", qPrintable(path), qPrintable(errors));
    }
}

QString ProjectFile::NextRevision(const QString& folder)
{
    // The folder is listed once: a lookup per number would list it up to ten thousand times.
    QSet<QString> taken;
    // Folders, hidden and system entries count too, since any of them would occupy the name.
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        taken.insert(entry.toLower());
    // Returns the lowest gap, in four digits: with Byx.0000 and Byx.0002 present the result is
    // "Byx.0001". A higher number is therefore not always a later version.
    for (int i = 0; i <= 9999; ++i) {
        const QString name = QStringLiteral("Byx.%1").arg(i, 4, 10, QLatin1Char('0'));
        if (!taken.contains(name.toLower()))
            return name;
    }
    return QString();
}

bool ProjectFile::Save(ProjectRecord& record, const QString& templatePath, bool showProgress)
{
    if (record.concluso) {
        Zelk::Components::UserDialogs::Current().ShowCritical(nullptr, Messages::Get(Msg::Error),
            Messages::Get(Msg::ProjectFinished));
        return false;
    }
    const QString folder = record.caso.path;
    const QString temporary = InFolder(folder, QStringLiteral("Byx.tmp"));
    const QString current = InFolder(folder, QStringLiteral("Byx.mdb"));
    ProcedureGuard guard(QStringLiteral("Modulo modByx.Sub.Project_Save"));
    ProjectDatabase db;
    bool written = false;
    // The saving message, one bar step a stage, closed by the application's timer afterwards.
    StatusWindow* status = showProgress ? StatusWindow::Show() : nullptr;
    int stage = 0;
    // Called after each stage whether or not its step succeeded. The seven calls match the maximum
    // of 7 set below.
    const auto advance = [&status, &stage] {
        if (status)
            status->my_bar(++stage);
    };
    if (status) {
        status->SetMaximum(7);
        status->my_msg(Messages::Get(Msg::Saving));
        status->my_bar(0);
    }
    // Runs on each way out of the method, so the early returns need no code of their own to close
    // the window.
    struct CloseStatus {
        StatusWindow* window;
        ~CloseStatus()
        {
            if (window)
                StatusWindow::CloseLater(2000);
        }
    } closeStatus{status};

    guard.Step([&]() -> ProcedureGuard::StepResult {
        // QFile::copy refuses to overwrite, so a temporary file left by an interrupted save has to
        // go first.
        QFile::remove(temporary);
        if (!QFile::copy(templatePath, temporary))
            return RunError{53, QStringLiteral("Cannot copy the project template %1 to %2").arg(templatePath, temporary), 0};
        return {};
    });
    advance();
    guard.Step([&]() -> ProcedureGuard::StepResult {
        if (!db.Open(temporary))
            return RunError{3049, QStringLiteral("Cannot open %1").arg(temporary), 0};
        return {};
    });
    advance();
    guard.Step([&]() -> ProcedureGuard::StepResult {
        // One transaction spans the records and the drawn objects up to the commit below, which
        // also spares a separate commit for each insert.
        if (!db.Database().Begin())
            return RunError{3000, QStringLiteral("Cannot start writing %1").arg(temporary), 0};
        // Set before the loop, because ValueOf reads the fields at the moment each key is saved.
        record.versioneNum = 1;
        for (const ProjectKey& key : ProjectKeys(record))
            db.RecordSave(static_cast<int>(key.table), key.key, ValueOf(key));
        return {};
    });
    advance();
    guard.Step([&]() -> ProcedureGuard::StepResult {
        // Pictures are separate files written directly under their final names, so the transaction
        // does not cover them. The first failure skips the rest.
        if (!SavePicture(record.sup, InFolder(folder, QStringLiteral("sup.bmp")))
            || !SavePicture(record.inf, InFolder(folder, QStringLiteral("inf.bmp")))
            || !SavePicture(record.rad, InFolder(folder, QStringLiteral("rad.bmp"))))
            return RunError{75, QStringLiteral("Cannot save the pictures in %1").arg(folder), 0};
        return {};
    });
    advance();
    guard.Step([&]() -> ProcedureGuard::StepResult {
        // When SaveObject returns false nothing is written, and the table stays as the template
        // had it.
        if (Elementi::Instance().SaveObject(record) && !db.WriteObjects(record.oggetti))
            return RunError{3000, QStringLiteral("Cannot write the drawn objects to %1").arg(temporary), 0};
        return {};
    });
    advance();
    guard.Step([&]() -> ProcedureGuard::StepResult {
        if (!db.Database().Commit())
            return RunError{3000, QStringLiteral("Cannot finish writing %1").arg(temporary), 0};
        // Set only once the commit has succeeded; without it the temporary file never replaces the
        // current one.
        written = true;
        return {};
    });
    advance();
    guard.Exit([&] { db.Close(); });
    // Both tests are needed: written tells that the commit was made, the guard tells whether the
    // run as a whole was stopped. The current database has not been touched yet.
    if (!written || guard.IsStopped()) {
        db.Close();
        QFile::remove(temporary);
        return false;
    }
    if (!QFileInfo::exists(temporary)) {
        Zelk::Components::UserDialogs::Current().ShowCritical(nullptr, Messages::Get(Msg::Error),
            Messages::Get(Msg::TemporaryFileDeleted));
        return false;
    }
    bool saved = false;
    // The first guard has already been exited, so the replacement runs under its own, with the
    // same procedure name in reports.
    ProcedureGuard replace(QStringLiteral("Modulo modByx.Sub.Project_Save"));
    replace.Step([&]() -> ProcedureGuard::StepResult {
        // The current file is copied and not moved, so Byx.mdb exists throughout. With Byx.0000
        // and Byx.0001 present it is kept as Byx.0002; a first save has nothing to keep.
        if (QFileInfo::exists(current)) {
            const QString revision = NextRevision(folder);
            // With every backup number taken the current database stays as it is.
            if (revision.isEmpty())
                return RunError{58, QStringLiteral("No backup number is left in %1 (Byx.0000 to Byx.9999 exist)").arg(folder), 0};
            const QString backup = InFolder(folder, revision);
            QFile::remove(backup);
            if (!QFile::copy(current, backup))
                return RunError{75, QStringLiteral("Cannot keep %1 as %2").arg(current, backup), 0};
        }
        // A rename replaces the old file in one step: a failure leaves it as it was.
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(current).constData()) != 0)
            return RunError{75, QStringLiteral("Cannot put %1 in place of %2").arg(temporary, current), 0};
        saved = true;
        return {};
    });
    advance();
    // The record stays marked as modified unless the new file is in place.
    if (saved)
        record.modificato = false;
    else
        QFile::remove(temporary);
    return saved;
}

// Reads a single key without loading the project. A database that cannot be opened gives 0, after
// the message shown by Open.
int ProjectFile::LoadCompletatoAl(const QString& folder)
{
    const QString database = InFolder(folder, QStringLiteral("Byx.mdb"));
    if (QFileInfo(database).isFile()) {
        ProjectDatabase db;
        if (!db.Open(database))
            return 0;
        // Type 1 is the Single table, so the step is stored as a number and rounded back; a
        // missing key gives 0.
        return static_cast<int16_t>(qRound(db.RecordLoad(1, QStringLiteral("CompletatoAl"), 0.f).toFloat()));
    }
    if (QFileInfo::exists(InFolder(folder, QStringLiteral("Project.IN3"))))
        return -1;
    return 0;
}

} // namespace Byx
