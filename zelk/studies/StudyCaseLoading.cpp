// What follows the reading of a case (a study file or a laboratory model file opened as a case):
// the original and set-up models are paired, attachments find their teeth, and the tooth
// measurements of each model are bound to the objects the model has.
#include "zelk/studies/Study.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryToothMeasurementSets.h"
#include "zelk/geometry/PivotPointModes.h"
#include "zelk/geometry/ToothStageRecords.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/MD5.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/SharedMemoryValue.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QImage>

#include <cmath>
#include <cstring>
#include <memory>

namespace Zelk::Studies {

namespace {

// More objects than this: the file holds separate teeth, and no set-up copy is made of it.
constexpr std::size_t kMostObjectsForSetupCopy = 10;

bool HasTooth(const Geometry::Geometry& model)
{
    for (const Geometry::Moveable* item : ItemsOf(model).GetObjects())
        if (Geometry::GeometryObjectTypes::IsToothType(Geometry::GetItemType(item)))
            return true;
    return false;
}

// The object both points of a tooth measurement lie on: the jaw without separate teeth, else the
// jaw's gingiva; a tooth's height (ids 76 to 107) lies on the tooth itself while it is there, so
// that it follows the tooth. -1 keeps the points as they are.
int GetToothMeasurementObject(const Geometry::Geometry& model, int key, bool separateTeeth)
{
    const bool height = key >= 76 && key <= 107;
    if (separateTeeth && height) {
        const int tooth = Geometry::GetTypeOfToothIndex(static_cast<unsigned>(key - 76));
        if (ItemsOf(model).GetGeometryObjectOfType(tooth))
            return tooth;
    }
    const bool upper = (key >= 0 && key <= 15) || (separateTeeth && key >= 76 && key <= 91);
    const bool lower = (key >= 16 && key <= 31) || (separateTeeth && key >= 92 && key <= 107);
    if (!upper && !lower)
        return -1;
    if (separateTeeth)
        return upper ? 0x700 : 0x10700;
    return upper ? 0 : 0x10000;
}

// The vertex of the mesh nearest to p; 0 for an empty mesh.
int FindNearestVertex(const Geometry::GeometryObject& object, const Math::Point& p)
{
    int nearest = 0;
    float best = 0.0f;
    for (unsigned v = 0; v < object.GetVertexCount(); ++v) {
        const Math::Point& q = object.GetVertices()[v].position;
        const float d = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z);
        if (v == 0 || d < best) {
            best = d;
            nearest = static_cast<int>(v);
        }
    }
    return nearest;
}

// An attachment k of the tooth with code T has the code -(10 T + k).
void AttachToParentTooth(Geometry::Geometry& model, Geometry::GeometryObject& attachment)
{
    const int type = attachment.GetType();
    const int parentType = static_cast<int>(std::floor(type / -10.0));
    Geometry::GeometryObject* parent = ItemsOf(model).GetGeometryObjectOfType(parentType);
    if (!parent)
        return;
    Geometry::GeometryObjectParameters& parameters = attachment.GetObjectParameters();
    if (!parameters.attachmentTooth) {
        attachment.SetAttachmentOffset(Math::Vector());
        for (int axis = 0; axis < 3; ++axis)
            attachment.SetAttachmentHandle(axis, Math::Point());
        // Anchored at the tooth surface between the bracket's first two measurement points.
        const Geometry::GeometryObjectBracket* bracket = ItemsOf(model).GetToothBracketOfType(parentType);
        if (bracket) {
            const Math::Point a = bracket->GetMeasurementPoint(0);
            const Math::Point b = bracket->GetMeasurementPoint(1);
            attachment.SetAnchorVertex(FindNearestVertex(
                *parent, Math::Point((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f, (a.z + b.z) / 2.0f)));
        } else {
            attachment.SetAnchorVertex(1);
        }
    }
    attachment.SetAttachmentOf(static_cast<unsigned>(type), parent);
    attachment.CalculateLocalAxes();
}

} // namespace

bool Study::IsUnchangedSinceReference(const Geometry::Geometry& model)
{
    Math::MD5 digest;
    RecordsOf(model).ComputeStateDigest(digest);
    unsigned char current[16];
    digest.Finalize(current);
    return std::memcmp(current, RecordsOf(model).GetModelDigest().data(), sizeof current) == 0;
}

void Study::SetReferenceDigest(Geometry::Geometry& model)
{
    Math::MD5 digest;
    RecordsOf(model).ComputeStateDigest(digest);
    std::array<std::uint8_t, 16> reference {};
    digest.Finalize(reference.data());
    RecordsOf(model).SetModelDigest(reference);
}

void Study::PairOriginalAndSetupModels()
{
    if (m_models.size() == 1 && m_models.front() && !ItemsOf(*m_models.front()).GetObjects().empty()) {
        const bool unchanged = IsUnchangedSinceReference(*m_models.front());
        const bool many = ItemsOf(*m_models.front()).GetObjects().size() > kMostObjectsForSetupCopy;
        if (many) {
            // The set-up itself came from the laboratory: it goes second, after an empty original.
            m_models.push_back(CreateModel());
            SwapGeometries(0, 1);
        } else {
            GetSetupGeometry();
            // A changed model is already a set-up: the untouched copy becomes the original.
            if (!unchanged && m_models.size() == 2)
                SwapGeometries(0, 1);
        }
    }
    if (m_models.size() > 1) {
        m_currentModelIndex = 1;
        for (std::size_t i = 0; i < m_models.size(); ++i)
            if (m_models[i])
                RecordsOf(*m_models[i]).SetSetupCopy(i != 0);
    }
}

void Study::PrepareLoadedModels()
{
    for (const auto& model : m_models) {
        if (!model)
            continue;
        // Loaded teeth turn about their own pivot, shown at the set-up.
        Geometry::SetUseSecondPivotPoint(*model, true);
        for (Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
            auto* object = dynamic_cast<Geometry::GeometryObject*>(item);
            // A tooth whose per-step records mark different steps gets them rebuilt.
            Geometry::UpdateToothStages(*model, object);
            if (object && object->GetType() < 0)
                AttachToParentTooth(*model, *object);
        }
    }
}

void Study::ImportPicturesOfOfflineOrder()
{
    auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    if (!settings.StartedWithHandOverFile || settings.OfflineOrderPicturesImported)
        return;
    Utils::Log("IMG path before: %ls", m_studyPath.c_str());
    // The order id is the file name after its three-letter prefix, up to the first dot.
    const std::wstring name = Utils::FileUtils::GetFileName(m_studyPath);
    std::wstring order = name.size() > 3 ? name.substr(3) : std::wstring();
    order = order.substr(0, order.find(L'.'));
    std::wstring folder = Utils::FileUtils::GetDirectory(m_studyPath);
    const std::wstring models = L"dbmodels";
    const std::size_t at = folder.find(models);
    if (at != std::wstring::npos)
        folder.replace(at, models.size(), L"offline_ftp/" + order);
    if (!folder.empty() && folder.back() != L'/')
        folder += L'/';

    const QDir directory(QString::fromStdWString(folder));
    const QStringList files = directory.entryList({ QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                                      QStringLiteral("*.jpe"), QStringLiteral("*.jfif"),
                                                      QStringLiteral("*.png"), QStringLiteral("*.bmp"),
                                                      QStringLiteral("*.tif"), QStringLiteral("*.tiff") },
        QDir::Files, QDir::Name);
    // Taken once: pictures added here are not compared with each other.
    const std::vector<Images::InternalImage*> known = GetStudyPictures();
    Geometry::Geometry* model = GetCurrentGeometry();
    for (const QString& file : files) {
        const std::wstring fileName = file.toStdWString();
        bool present = false;
        for (const Images::InternalImage* picture : known) {
            Utils::Log("Compare %ls with %ls", picture->GetName().c_str(), fileName.c_str());
            if (picture->GetName() == fileName) {
                present = true;
                break;
            }
        }
        if (present || !model)
            continue;
        const QImage image(directory.filePath(file));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPG"))
            continue;
        auto picture = std::make_unique<Images::InternalImage>(-1);
        if (!picture->Allocate(std::size_t(bytes.size()), fileName, std::wstring()))
            continue;
        picture->GetData().assign(bytes.constData(), std::size_t(bytes.size()));
        picture->SetCalibrated(false);
        const QDate today = QDate::currentDate();
        picture->SetDate(today.day(), today.month(), today.year(), true);
        RecordsOf(*model).InsertInternalImage(picture.release(), -1);
        NumberInternalImages();
    }
    settings.OfflineOrderPicturesImported = true;
}

void Study::BindToothMeasurements(Geometry::Geometry& model)
{
    const bool separateTeeth = HasTooth(model);
    for (auto& [key, measurement] : MeasuringOf(model).GetToothMeasurements()) {
        if (!measurement || measurement->GetMeasurementType() != Measurements::Measurement::Type::PointToPoint)
            continue;
        const int object = GetToothMeasurementObject(model, key, separateTeeth);
        if (object < 0)
            continue;
        for (Measurements::MeasurementPoint& point : measurement->GetPoints())
            point.point.objectType = object;
    }
}

void Study::FinishLoadedCase()
{
    PairOriginalAndSetupModels();
    PrepareLoadedModels();
    ImportPicturesOfOfflineOrder();
    for (const auto& model : m_models) {
        if (!model)
            continue;
        Geometry::GeometryMeasurements::CreateToothWidthMeasurementsFromContours(*model);
        Geometry::GeometryMeasurements::AddLundstromMeasurements(*model);
        if (!ItemsOf(*model).GetObjects().empty())
            m_emptyStudy = false;
        BindToothMeasurements(*model);
    }
    // The program that handed the file over waits for this mark: the case is open.
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    if (settings.StartedWithHandOverFile && settings.SharedMemory)
        Utils::WriteSharedMemoryValue(2, settings.SharedMemory, 1);
    NotifyViewsHook6();
}

} // namespace Zelk::Studies
