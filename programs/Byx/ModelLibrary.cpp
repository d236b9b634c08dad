/*
 * Calls three routines of a library that is loaded at run time from the program folder. Each
 * routine's wrapper first asks Library for the loaded object, which is created on the first
 * request and kept in one static state. It then encodes the paths for the file system, fetches its
 * routine by position and calls it. When loading fails, Library fills in the error and returns
 * null, and the wrapper returns false with result untouched.
 */
#include "programs/Byx/ModelLibrary.h"

#include "programs/Byx/Messages.h"

#include "related_projects/hubframe/DllLib.h"
#include "related_projects/hubframe/HubKind.h"
#include "related_projects/hubframe/HubPaths.h"
#include "zelk/utils/Log.h"

#include <QFile>

#include <memory>

namespace Byx {

namespace {

using GetModelNames = int (*)(char*, char*, int);
using CreateObjects = int (*)(char*, char*, int, int);
using SaveCoordinates = int (*)(char*, char*, int);

// The wrappers fetch these by position (0, 1, 2), each with its own function type. Reordering the
// names without changing the wrappers would call a routine through the wrong signature.
const char* const kRoutines[] = { "PlxGetModelNames", "PlxCreateObjects", "PlxSaveCoordinates" };
const Zelk::Hubs::HubKind kKind { kRoutines, 3, 0, false };

// The error numbers of a library that is not there and of a routine it lacks.
constexpr int kLibraryNotFound = 53;
constexpr int kRoutineNotFound = 453;

// A null library means that none has been loaded yet, that the last attempt failed or that the
// file name was changed; the next call then loads.
struct Loaded {
    QString fileName = QStringLiteral("plexa.so");
    std::unique_ptr<Zelk::Hubs::DllLib> library;
};

Loaded& State()
{
    static Loaded state;
    return state;
}

const Zelk::Hubs::DllLib* Library(Older::RunError& error)
{
    Loaded& state = State();
    const std::wstring folder = Zelk::Hubs::GetProgramDirectory();
    if (!state.library)
        state.library = std::make_unique<Zelk::Hubs::DllLib>(folder, state.fileName.toStdWString(), kKind);
    // The pointer stays owned by the state and is valid only until SetFileName drops the library,
    // so callers use it at once and don't keep it.
    if (state.library->IsValid())
        return state.library.get();
    // The name is appended without a separator, so the folder has to end with one.
    const QString path = QString::fromStdWString(folder) + state.fileName;
    // The file's presence alone picks the error: a file that exists but gave no valid library is
    // reported as 453, an absent one as 53.
    const bool present = QFile::exists(path);
    error = Older::RunError { present ? kRoutineNotFound : kLibraryNotFound,
        Messages::Get(present ? Msg::ModelLibraryRoutineMissing : Msg::ModelLibraryMissing).arg(path),
        0 };
    Zelk::Utils::Log("Byx: %s", qPrintable(error.description));
    // Tried again at the next call: the library may be installed meanwhile.
    state.library.reset();
    return nullptr;
}

} // namespace

bool ModelLibrary::PlxGetModelNames(const QString& modelFile, char* buffer, int size, int& result, Older::RunError& error)
{
    const Zelk::Hubs::DllLib* library = Library(error);
    if (!library)
        return false;
    // The routine takes a plain char pointer, so it gets a local writable copy that lives until
    // the call returns.
    QByteArray file = QFile::encodeName(modelFile);
    result = library->Get<GetModelNames>(0)(file.data(), buffer, size);
    // True says only that the routine was called; whether it succeeded has to be read from result.
    return true;
}

bool ModelLibrary::PlxCreateObjects(const QString& modelFile, const QString& folder, int resolution, int modelIndex,
    int& result, Older::RunError& error)
{
    const Zelk::Hubs::DllLib* library = Library(error);
    if (!library)
        return false;
    QByteArray file = QFile::encodeName(modelFile);
    QByteArray out = QFile::encodeName(folder);
    result = library->Get<CreateObjects>(1)(file.data(), out.data(), resolution, modelIndex);
    return true;
}

bool ModelLibrary::PlxSaveCoordinates(const QString& modelFile, const QString& folder, int modelIndex, int& result,
    Older::RunError& error)
{
    const Zelk::Hubs::DllLib* library = Library(error);
    if (!library)
        return false;
    QByteArray file = QFile::encodeName(modelFile);
    QByteArray in = QFile::encodeName(folder);
    result = library->Get<SaveCoordinates>(2)(file.data(), in.data(), modelIndex);
    return true;
}

void ModelLibrary::SetFileName(const QString& fileName)
{
    State().fileName = fileName;
    // Without this reset an already loaded library would go on serving calls under the new name.
    State().library.reset();
}

QString ModelLibrary::FileName() { return State().fileName; }

} // namespace Byx
