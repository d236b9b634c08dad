/*
 * Adds phantom teeth and nerve objects to the scene. For a tooth, the dialog's choice is turned
 * into a type code and a source, an existing tooth of that code is removed with the user's
 * consent, and the builder makes the new one. Removal and creation share one history set, so they
 * are undone together.
 */
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/objects/PhantomToothDialog.h"
#include "zelk/geometry/GeometrySceneObjects.h"
#include "zelk/geometry/PhantomToothBuilder.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <memory>

namespace Zelk::Components {

namespace {

QString& PhantomModelFolder()
{
    // One folder serves the whole process. Returning a reference lets SetPhantomModelFolder
    // replace it, and later calls of AddPhantomTeeth read the new value.
    static QString folder = QStringLiteral(":/resources/phantom/");
    return folder;
}

} // namespace

void Objects3DTabWidget::SetPhantomModelFolder(const QString& folder) { PhantomModelFolder() = folder; }

void Objects3DTabWidget::AddPhantomTeeth()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    PhantomToothDialog dialog(*scene, this);
    if (!UserDialogs::Current().ExecDialog(&dialog) || dialog.result() != QDialog::Accepted)
        return;
    const int number = dialog.GetToothNumber();
    // The full number makes the code: 11 gives 2816 and 267 gives 68352. The texts use the number
    // with 256 taken off, so 267 is shown as 11.
    const int type = number << 8;
    const int fdi = number >= 256 ? number - 256 : number;
    // One step for everything, the replaced tooth and the bracket points included.
    auto set = std::make_unique<History::HistorySet>();
    if (Geometry::ItemsOf(*scene).GetGeometryObjectOfType(type)) {
        // Declining returns before anything has been removed, and the still empty set is simply
        // dropped.
        if (!UserDialogs::Current().AskYesNo(
                this, tr("Replace"), tr("Selected tooth exist. Do you want replace present tooth?")))
            return;
        Geometry::ItemsOf(*scene).RemoveGeometryObjectOfType(static_cast<unsigned>(type), set.get(), true);
    }
    Geometry::PhantomSource source = Geometry::PhantomSource::Model;
    if (dialog.GetSource() == PhantomToothDialog::Source::Cuboid)
        source = Geometry::PhantomSource::Cuboid;
    else if (dialog.GetSource() == PhantomToothDialog::Source::Mirrored)
        source = Geometry::PhantomSource::Mirrored;
    // For tooth 11 the untranslated texts are "Tooth: 11 (Phantom)" here and "Tooth: 11 Phantom"
    // for the mirrored name. Both go to the builder along with the source.
    const QString modelName = tr("Tooth: ") + QString::number(fdi) + QLatin1Char(' ') + tr("(Phantom)");
    const QString mirrorName = QStringLiteral("Tooth: ") + QString::number(fdi) + QStringLiteral(" Phantom");
    // A failure does not return, because the old tooth may already be gone: its removal must still
    // reach the history and the lists must still be refreshed.
    if (!Geometry::AddPhantomTooth(*scene, number, source, PhantomModelFolder().toStdWString(), modelName.toStdWString(),
            mirrorName.toStdWString(), set.get()))
        UserDialogs::Current().ShowCritical(this, tr("Add phantom tooth"),
            tr("The phantom of tooth %1 could not be made.").arg(fdi));
    // An empty set would add a step that undoes nothing, so it stays with the unique_ptr and is
    // deleted.
    if (!set->IsEmpty())
        History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyStudy();
    UpdateComponents(GetStudy());
}

void Objects3DTabWidget::CreateNerveObjectActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (scene && Geometry::AddNerve(*scene, tr("Nerve").toStdWString()))
        NotifyStudy();
}

} // namespace Zelk::Components
