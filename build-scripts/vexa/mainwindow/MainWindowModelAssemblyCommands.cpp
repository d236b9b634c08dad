// Model assembly: the teeth, attachments and jaw of one jaw merged into one object, one object's
// mesh replaced from a file, and attachments imported onto a tooth.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/AttachObjectsToTooth.h"
#include "zelk/geometry/GeometryJobMerger.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandObjectMesh.h"
#include "zelk/geometry/MergeJawObjects.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QStringList>

#include <vector>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Geometry::GeometryObject;

std::vector<GeometryObject*> ObjectsOf(const Zelk::Geometry::Geometry& scene)
{
    std::vector<GeometryObject*> objects;
    for (Zelk::Geometry::Moveable* item : Zelk::Geometry::ItemsOf(scene).GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            objects.push_back(object);
    return objects;
}

void Drop(const std::vector<GeometryObject*>& objects)
{
    for (GeometryObject* object : objects)
        if (object && object->Release())
            delete object;
}

} // namespace

void MainWindow::MergeUpperAttachmentsActionTriggered()
{
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel()) {
        Zelk::Geometry::MergeJawObjects(*scene, true);
        ComponentsChanged();
        RepaintViews();
    }
}

void MainWindow::MergeLowerAttachmentsActionTriggered()
{
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel()) {
        Zelk::Geometry::MergeJawObjects(*scene, false);
        ComponentsChanged();
        RepaintViews();
    }
}

void MainWindow::ReplaceGeometryObjectActionTriggered()
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    Settings& settings = Settings::Instance();
    const QString path = UserDialogs::Current().GetOpenFileName(this, tr("Open model file"),
        QString::fromStdWString(settings.GetOpenPath()), tr("Model files (*.stl; *.ply)"));
    if (path.isEmpty())
        return;
    settings.SetWorkingDirectory(QFileInfo(path).absolutePath().toStdWString() + L"/");
    const Zelk::Geometry::Importers::ImportOptions options;
    std::unique_ptr<Zelk::Geometry::Importers::GeometryObjectImporter> importer
        = Zelk::Geometry::Importers::CreateImporter(path.toStdWString(), m_study->GetProgress(), scene, &options);
    if (!importer)
        return;
    const std::vector<GeometryObject*> objects = ObjectsOf(*scene);
    QStringList names;
    for (const GeometryObject* object : objects)
        names << QString::fromStdWString(object->GetDisplayName());
    bool ok = false;
    const QString chosen = UserDialogs::Current().GetItem(this, tr("Object replace"), tr("Select object"), names, true, &ok);
    if (!ok || chosen.isEmpty()) {
        UserDialogs::Current().ShowCritical(nullptr, tr("Error"), tr("Import failed"));
        return;
    }
    GeometryObject* target = nullptr;
    for (GeometryObject* object : objects)
        if (QString::fromStdWString(object->GetDisplayName()) == chosen) {
            target = object;
            break;
        }
    if (!target)
        return;
    const std::vector<GeometryObject*> imported = importer->Import();
    if (imported.empty() || !imported.front()) {
        Drop(imported);
        return;
    }
    // The whole mesh is one undo step; name, type, transform and properties stay.
    auto* set = new Zelk::History::HistorySet;
    set->AddCommand(new Zelk::Geometry::HistoryCommandObjectMesh(set, target));
    Zelk::History::HistoryManager::Instance().AddHistorySet(set);
    target->RebuildFromRenderable(*imported.front());
    Drop(imported);
    target->NotifyGeometryChanged();
    target->NotifyModified();
    ComponentsChanged();
    RepaintViews();
}

void MainWindow::LoadAttachmentActionTriggered()
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    Settings& settings = Settings::Instance();
    const QString path = UserDialogs::Current().GetOpenFileName(this, tr("Open model file"),
        QString::fromStdWString(settings.GetAttachementPath()), tr("Model files (*.stl)"));
    if (path.isEmpty())
        return;
    settings.SetAttachementPath(QFileInfo(path).absolutePath().toStdWString() + L"/");
    const Zelk::Geometry::Importers::ImportOptions options;
    std::unique_ptr<Zelk::Geometry::Importers::GeometryObjectImporter> importer
        = Zelk::Geometry::Importers::CreateImporter(path.toStdWString(), m_study->GetProgress(), scene, &options);
    if (!importer)
        return;
    const std::vector<GeometryObject*> imported = importer->Import();
    using Types = Zelk::Geometry::GeometryObjectTypes;
    const GeometryObject* selected = Zelk::Geometry::ItemsOf(*scene).GetSelectedGeometryObject();
    GeometryObject* tooth = nullptr;
    if (selected && Types::IsToothType(selected->GetType()) && !selected->IsAttachment())
        tooth = Zelk::Geometry::ItemsOf(*scene).GetGeometryObjectOfType(selected->GetType());
    if (imported.empty()) {
        UserDialogs::Current().ShowCritical(this, tr("Error"), tr("No objects found"));
        return;
    }
    if (!tooth) {
        QStringList names;
        std::vector<GeometryObject*> teeth;
        for (GeometryObject* object : ObjectsOf(*scene))
            if (Types::IsToothType(object->GetType()) && !object->IsAttachment()) {
                teeth.push_back(object);
                names << QString::fromStdWString(object->GetDisplayName());
            }
        bool ok = false;
        const QString chosen
            = UserDialogs::Current().GetItem(this, tr("Attachment import"), tr("Select parent tooth"), names, true, &ok);
        if (ok && !chosen.isEmpty())
            for (std::size_t i = 0; i < teeth.size(); ++i)
                if (names.at(static_cast<int>(i)) == chosen) {
                    tooth = teeth[i];
                    break;
                }
    }
    // Without a tooth to carry them the imported objects go again.
    if (!tooth)
        Drop(imported);
    else
        Zelk::Geometry::AttachObjectsToTooth(*scene, *tooth, imported);
    ComponentsChanged();
}

void MainWindow::MergeTeethForSetup(bool upper)
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    // The merger copies what it needs here and merges the copy on its thread; the models join the
    // scene here once the thread has ended. The dialog closes when the thread ends, however the
    // merge ended.
    QThread thread;
    Zelk::Geometry::GeometryJobMerger merger(scene);
    merger.TakeSnapshot(upper);
    merger.moveToThread(&thread);
    QProgressDialog* dialog = GetProgressDialog();
    QString error;
    connect(&merger, &Zelk::Geometry::GeometryJobMerger::setProgress, dialog, &QProgressDialog::setValue);
    connect(&merger, &Zelk::Geometry::GeometryJobMerger::setWindowTitle, dialog, &QProgressDialog::setLabelText);
    connect(&thread, &QThread::started, &merger,
        upper ? &Zelk::Geometry::GeometryJobMerger::mergeUpperObjects : &Zelk::Geometry::GeometryJobMerger::mergeLowerObjects);
    connect(&merger, &Zelk::Geometry::GeometryJobMerger::returnError, &thread, [&error, &thread](const QString& text) {
        error = text;
        thread.quit();
    }, Qt::DirectConnection);
    connect(&merger, &Zelk::Geometry::GeometryJobMerger::finished, &thread, &QThread::quit, Qt::DirectConnection);
    RunWorker(&thread, upper ? tr("Merging upper teeth") : tr("Merging lower teeth"), WorkerGL::SuspendRendering);
    if (error.isEmpty())
        merger.AddResultsToScene();
    else
        UserDialogs::Current().ShowCritical(this, tr("Error"), error);
    ComponentsChanged();
    RepaintViews();
}

} // namespace Vexa
