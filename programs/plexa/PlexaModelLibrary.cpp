/*
 * Serves a host program that lists a study's models, exports one as pictures and text files, or
 * writes an edited arch back. The work is done in the functions ending in Checked, which stop at
 * the first step that fails and return its code; the outer CreateObjects and SaveCoordinates turn
 * exceptions into codes as well. An export loads the scene, collects its vertices in model
 * coordinates, renders the views and then writes texts from those same vertices and frames. Files
 * written before a failure stay in the folder.
 */
#include "programs/plexa/PlexaModelLibrary.h"

#include "programs/plexa/PlexaArchWriting.h"
#include "programs/plexa/PlexaModelFile.h"
#include "programs/plexa/PlexaModelFileReader.h"
#include "programs/plexa/PlexaModelViews.h"
#include "programs/plexa/PlexaObject.h"
#include "programs/plexa/PlexaRender.h"
#include "programs/plexa/PlexaToothWidths.h"

#include "zelk/utils/FileReplacing.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>

#include <map>
#include <memory>
#include <new>

namespace Plexa::Models {

namespace {

// Room around the jaw in every picture, model millimetres.
constexpr double kMargin = 2.0;
constexpr double kMillimetresPerInch = 25.4;
// Limits the picture size: 2400 dpi is about 94.5 pixels per millimetre.
constexpr int kLargestDpi = 2400;
// IsTooth also accepts place 8, which TEETH.txt leaves out.
constexpr int kTeethInTextLine = 7;

// Six decimals and a decimal point whatever the system's locale: 1.5 becomes 1.500000. The
// semicolon-separated files depend on there being no decimal comma.
QString Number(double value) { return QString::number(value, 'f', 6); }

int WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Zelk::Utils::Log("Plexa models: %s cannot be created", qPrintable(path));
        return kCreateFailed;
    }
    // The flush brings a failure of the buffered write to light here; at closing in the destructor
    // it would go unnoticed.
    if (file.write(text) != text.size() || !file.flush()) {
        Zelk::Utils::Log("Plexa models: %s cannot be written", qPrintable(path));
        return kWriteFailed;
    }
    return kOk;
}

int WritePicture(const QString& path, const QImage& picture)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Zelk::Utils::Log("Plexa models: %s cannot be created", qPrintable(path));
        return kCreateFailed;
    }
    // The format is named because saving to a device gives Qt no file suffix to choose it by.
    if (!picture.save(&file, "BMP")) {
        Zelk::Utils::Log("Plexa models: %s cannot be written", qPrintable(path));
        return kWriteFailed;
    }
    return kOk;
}

// The tens digit is the quadrant and the units digit the place in it: 11 to 18 up to 41 to 48
// pass, while 19, 20 and 51 do not.
bool IsTooth(int tooth)
{
    const int quadrant = tooth / 10;
    const int place = tooth % 10;
    return quadrant >= 1 && quadrant <= 4 && place >= 1 && place <= 8;
}

// The tooth at a scene slot, 0 for the jaws and the other parts.
int ToothOfSlot(int slot)
{
    const bool lower = slot >= CMyObject::kLowerJaw;
    const int tooth = slot % CMyObject::kLowerJaw;
    // Teeth below 30 belong to the upper jaw, so a number found in the other jaw's half is
    // refused: kLowerJaw + 36 gives 36, kLowerJaw + 16 gives 0.
    if (!IsTooth(tooth) || (tooth < 30) == lower)
        return 0;
    return tooth;
}

struct ModelGeometry {
    ModelBox jaws[2]; // upper, lower
    ToothVertices teeth[2];
};

// Sorts the transformed vertices by jaw and, where the slot is a tooth, by tooth number as well.
// The part matrix already holds the bite and the scene's turn; toModel on its left takes the turn
// away and leaves the bite, so lower jaw points keep their position against the upper jaw.
ModelGeometry CollectGeometry(const CMyObject& object, const CMyMatrix& toModel)
{
    ModelGeometry geometry;
    for (int slot = 0; slot < CMyObject::kSubObjects; ++slot) {
        const CMySubObject& part = object.subObjects[static_cast<std::size_t>(slot)];
        // Such parts add nothing to the boxes or the teeth. A jaw without any other part keeps its
        // untouched box, for which ParametersText has fallback heights.
        if (part.kind == 0 || part.kind == 1 || part.vertexIndexCount == 0)
            continue;
        const int jaw = slot < CMyObject::kLowerJaw ? 0 : 1;
        CMyMatrix matrix = toModel;
        matrix.Multiply(part.matrix);
        const int tooth = ToothOfSlot(slot);
        for (std::uint32_t i = 0; i < part.vertexIndexCount; ++i) {
            const CMyPoint p = TransformPoint(object.vertices[part.vertexIndices[i]].position, matrix);
            geometry.jaws[jaw].Add(p);
            if (tooth)
                geometry.teeth[jaw][tooth].push_back(p);
        }
    }
    return geometry;
}

QByteArray ParametersText(const std::vector<ModelView>& views, const ModelBox* jaws, int dpi, double scale)
{
    QByteArray text;
    for (const ModelView& view : views) {
        const ModelBox& jaw = jaws[view.upper ? 0 : 1];
        // Height along z: the picture's own vertical where z runs up it, else the jaw's with the margin.
        const bool zUp = view.up.z != 0;
        // A jaw from z 1 to 9 is written as -1 to 11 with the margin of 2, and an empty one as -7
        // to 7.
        const double minZ = zUp ? view.minV : (jaw.empty ? -5.0 : jaw.min.z) - kMargin;
        const double maxZ = zUp ? view.maxV : (jaw.empty ? 5.0 : jaw.max.z) + kMargin;
        text += '[' + view.picture.toUpper().toUtf8() + "]\r\n";
        text += "sizeX=" + QByteArray::number(view.width) + "\r\n";
        text += "sizeY=" + QByteArray::number(view.height) + "\r\n";
        text += "minX=" + Number(view.minH).toUtf8() + "\r\n";
        text += "maxX=" + Number(view.maxH).toUtf8() + "\r\n";
        text += "minY=" + Number(view.minV).toUtf8() + "\r\n";
        text += "maxY=" + Number(view.maxV).toUtf8() + "\r\n";
        text += "minZ=" + Number(minZ).toUtf8() + "\r\n";
        text += "maxZ=" + Number(maxZ).toUtf8() + "\r\n";
        text += "dpi=" + QByteArray::number(dpi) + "\r\n";
        text += "pixelsPerMm=" + Number(scale).toUtf8() + "\r\n\r\n";
    }
    return text;
}

// Takes an array of two lists, upper then lower. The mesial point fills X1 to Z1 and the distal
// one X2 to Z2, in the order of the heading.
QByteArray MeasurementsText(const std::vector<ToothWidth>* jaws)
{
    QByteArray text = "Tooth;Width;X1;Y1;Z1;X2;Y2;Z2\r\n";
    for (int jaw = 0; jaw < 2; ++jaw)
        for (const ToothWidth& w : jaws[jaw]) {
            QStringList fields { QString::number(w.tooth), Number(w.width) };
            for (const CMyPoint& p : { w.mesial, w.distal })
                fields << Number(p.x) << Number(p.y) << Number(p.z);
            text += fields.join(QLatin1Char(';')).toUtf8() + "\r\n";
        }
    return text;
}

// Four lines, quadrants 1, 2, 4, 3; teeth 1 to 7 of each with mesial and distal point; an absent
// tooth is six times 100, as the arch export writes one.
QByteArray TeethText(const std::vector<ToothWidth>* jaws)
{
    // Points into the caller's lists, which outlive this local map. If a tooth occurs twice, the
    // later entry is used.
    std::map<int, const ToothWidth*> byTooth;
    for (int jaw = 0; jaw < 2; ++jaw)
        for (const ToothWidth& w : jaws[jaw])
            byTooth[w.tooth] = &w;
    QByteArray text;
    for (const int quadrant : { 1, 2, 4, 3 }) {
        QStringList fields;
        for (int place = 1; place <= kTeethInTextLine; ++place) {
            const auto it = byTooth.find(quadrant * 10 + place);
            if (it == byTooth.end()) {
                // The filler keeps a line at 42 fields, 7 teeth of 6 numbers, so a reader can find
                // a tooth by its position alone.
                for (int i = 0; i < 6; ++i)
                    fields << Number(100);
                continue;
            }
            for (const CMyPoint& p : { it->second->mesial, it->second->distal })
                fields << Number(p.x) << Number(p.y) << Number(p.z);
        }
        text += fields.join(QLatin1Char(';')).toUtf8() + "\r\n";
    }
    return text;
}

// An offscreen context made current for the rendering; released with the object.
class OffscreenContext {
public:
    bool Make()
    {
        // Qt requires an offscreen surface to be created on the thread of the GUI application, so
        // a call from another thread or without an application is refused.
        if (!QGuiApplication::instance() || QThread::currentThread() != QGuiApplication::instance()->thread()) {
            Zelk::Utils::Log("Plexa models: rendering needs the application's own thread");
            return false;
        }
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setVersion(2, 1);
        format.setDepthBufferSize(24);
        m_context.setFormat(format);
        if (!m_context.create())
            return false;
        // The surface takes the format the context really received, which may differ from the one
        // requested; the two must be compatible for makeCurrent.
        m_surface.setFormat(m_context.format());
        m_surface.create();
        return m_surface.isValid() && m_context.makeCurrent(&m_surface);
    }
    ~OffscreenContext()
    {
        // Checked first so that a different context made current in the meantime is not released.
        if (QOpenGLContext::currentContext() == &m_context)
            m_context.doneCurrent();
    }

private:
    QOpenGLContext m_context;
    QOffscreenSurface m_surface;
};

int CreateObjectsChecked(const char* modelFile, const char* folder, int dpi, int modelIndex)
{
    ModelFile file;
    // kOk is 0, so any other code leaves at once. This first read supplies the precise reason why
    // a file is unusable; LoadModelFile, which reads the file again by its path, can tell no more
    // than true or false.
    if (const int code = ReadModelFile(modelFile ? modelFile : "", file))
        return code;
    if (file.names.empty())
        return kOlderFormat;
    if (modelIndex < 0 || modelIndex >= int(file.names.size()) || dpi <= 0 || dpi > kLargestDpi) {
        Zelk::Utils::Log("Plexa models: %s: no model %d, or %d dpi", modelFile, modelIndex, dpi);
        return kModelNotLoaded;
    }
    file.bytes.clear();
    // The folder has to exist already; it is not created here.
    const QDir out(QFile::decodeName(folder ? folder : ""));
    if (!folder || !*folder || !out.exists()) {
        Zelk::Utils::Log("Plexa models: no folder %s", folder ? folder : "");
        return kCreateFailed;
    }

    // Declared before the scene, so on an early return the scene is destroyed first and the
    // context after it.
    OffscreenContext context;
    if (!context.Make())
        return kOpenGLFailed;
    auto object = std::make_unique<CMyObject>();
    if (!LoadModelFile(*object, QFile::decodeName(modelFile).toStdWString().c_str(), modelIndex))
        return kModelNotLoaded;
    // The scene is shown turned; the files speak of the model's own coordinates.
    CMyMatrix toModel;
    // The same turn that LoadModelFile puts in front of the part matrices, inverted below to undo
    // it.
    toModel.RotateZ(-90.0f);
    if (!toModel.Invert())
        return kModelNotLoaded;
    const ModelGeometry geometry = CollectGeometry(*object, toModel);
    // The pictures show the model alone, in plaster colours.
    object->upperArchCurve.clear();
    object->lowerArchCurve.clear();
    for (auto& list : object->pointLists)
        list.clear();
    for (int slot = 0; slot < CMyObject::kSubObjects; ++slot) {
        CMySubObject& part = object->subObjects[static_cast<std::size_t>(slot)];
        part.alpha = 1.0f;
        part.selected = 0;
        part.color = ToothOfSlot(slot) ? CMyColor3(0.95f, 0.93f, 0.86f) : CMyColor3(0.85f, 0.6f, 0.6f);
    }
    SetUpViewerContext();

    // 300 dpi gives 300 / 25.4, about 11.81 pixels per millimetre.
    const double scale = dpi / kMillimetresPerInch;
    std::vector<ModelView> views = StandardViews();
    // Taken by reference, because ParametersText later prints the frame that FrameView sets in the
    // view.
    for (ModelView& view : views) {
        if (!FrameView(view, geometry.jaws[view.upper ? 0 : 1], kMargin, scale))
            return kNoMemory;
        QImage picture;
        if (!RenderView(*object, toModel, view, picture))
            return kOpenGLFailed;
        if (const int code = WritePicture(out.filePath(view.picture), picture))
            return code;
    }
    // The scene is no longer needed: the geometry holds its own copies of the points, and the
    // texts are made from these.
    object.reset();

    const std::vector<ToothWidth> widths[2] = { MeasureToothWidths(geometry.teeth[0], true),
        MeasureToothWidths(geometry.teeth[1], false) };
    // The texts come after all the pictures, so a failed rendering leaves no new parameters.ini.
    if (const int code = WriteText(out.filePath(QStringLiteral("parameters.ini")),
            ParametersText(views, geometry.jaws, dpi, scale)))
        return code;
    if (const int code = WriteText(out.filePath(QStringLiteral("MEASUREMENTS.txt")), MeasurementsText(widths)))
        return code;
    return WriteText(out.filePath(QStringLiteral("TEETH.txt")), TeethText(widths));
}

int SaveCoordinatesChecked(const char* modelFile, const char* folder, int modelIndex)
{
    ModelFile file;
    if (const int code = ReadModelFile(modelFile ? modelFile : "", file))
        return code;
    if (file.names.empty())
        return kOlderFormat;
    if (modelIndex < 0 || modelIndex >= int(file.names.size()))
        return kModelNotLoaded;
    ExportedArch arch;
    // The arch files are read completely before the study is touched, so a missing or broken one
    // leaves the study as it was.
    if (const int code = ReadExportedArch(folder ? folder : "", arch))
        return code;
    const std::string bytes = WithArch(file, modelIndex, arch);
    Zelk::Utils::ReplaceFailure failure = Zelk::Utils::ReplaceFailure::None;
    if (Zelk::Utils::WriteFileReplacing(QFile::decodeName(modelFile).toStdWString(), bytes.data(), bytes.size(),
            Zelk::Utils::ReplaceWriteFunction(), &failure))
        return kOk;
    // Creating and moving have codes of their own; whatever else went wrong is reported as a
    // failed write.
    switch (failure) {
    case Zelk::Utils::ReplaceFailure::Create:
        return kCreateFailed;
    case Zelk::Utils::ReplaceFailure::Move:
        return kMoveFailed;
    default:
        return kWriteFailed;
    }
}

} // namespace

// The list is replaced even when the code is not kOk, so a caller has to look at the code first.
int ReadModelNames(const std::string& modelFile, std::vector<std::string>& names)
{
    ModelFile file;
    const int code = ReadModelFile(modelFile, file);
    names = file.names;
    return code;
}

// Without a buffer, or with a size of 0 or less, the call just counts the models, so a host can
// ask for the number first. Errors come back negative to keep them apart from a count.
int GetModelNames(const char* modelFile, char* buffer, int size)
{
    try {
        std::vector<std::string> names;
        if (const int code = ReadModelNames(modelFile ? modelFile : "", names))
            return -code;
        if (!buffer || size <= 0)
            return int(names.size());
        std::size_t used = 0;
        const std::size_t room = static_cast<std::size_t>(size);
        for (const std::string& name : names) {
            if (used >= room)
                break;
            std::size_t length = name.size();
            const bool fits = used + length + 1 <= room;
            if (!fits) {
                // One byte is kept for the zero. With 6 bytes of room, "ab" takes 3 and "cdef" is
                // cut to 2 characters, which fills the buffer as "ab", zero, "cd", zero. The
                // difference cannot drop below 0, because used is less than room here.
                length = room - used - 1;
                // Back to the start of a character of the 8-bit (UTF-8) name.
                while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
                    --length;
            }
            name.copy(buffer + used, length);
            // std::string::copy writes no zero of its own.
            buffer[used + length] = '\0';
            used += length + 1;
            if (!fits)
                break;
        }
        // The full number of models, even when names were cut or left out; a host sees this from
        // finding fewer strings than the count.
        return int(names.size());
    } catch (...) {
        return -kNoMemory;
    }
}

int CreateObjects(const char* modelFile, const char* folder, int dpi, int modelIndex)
{
    try {
        return CreateObjectsChecked(modelFile, folder, dpi, modelIndex);
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    } catch (...) {
        // An exception other than lack of memory is reported as a model that could not be loaded,
        // whichever step threw it.
        return kModelNotLoaded;
    }
}

int SaveCoordinates(const char* modelFile, const char* folder, int modelIndex)
{
    try {
        return SaveCoordinatesChecked(modelFile, folder, modelIndex);
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    } catch (...) {
        // Here the catch-all code is a failed write, even if the exception came while the study or
        // the arch files were being read.
        return kWriteFailed;
    }
}

} // namespace Plexa::Models
