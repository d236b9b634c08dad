// The set-up page's second page: another model of the study laid over the current one, each of its
// jaws at a chosen aligner position, as the two objects "Second maxilla" and "Second mandible",
// which go again when the superimposition is switched off.
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/components/controls/Slider.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>

#include <cstdint>
#include <vector>

namespace Zelk::Components {

namespace {

constexpr unsigned kSecondMaxilla = 0x20201;
constexpr unsigned kSecondMandible = 0x20301;

// The overlay's light yellow, opaque: red 255, green 255, blue 103.
constexpr std::uint32_t kOverlayColour = 0xFF67FFFFu;

// Takes the object out and frees it, recording nothing: the overlay is rebuilt, never undone. Undo
// steps that still hold the old object keep it alive, away from the scene.
void DropOverlay(Geometry::Geometry& scene, unsigned type)
{
    Geometry::GeometryObject* old = ItemsOf(scene).GetGeometryObjectOfType(static_cast<int>(type));
    if (!old)
        return;
    if (Geometry::SceneObjects::ItemRelease release = ItemsOf(scene).RemoveItem(old))
        release(old);
}

// The jaw's objects of the overlaid model; a cut part stands for the uncut object it came from.
std::vector<Geometry::GeometryObject*> OverlaySources(const Geometry::Geometry& model, bool upper)
{
    using Types = Geometry::GeometryObjectTypes;
    std::vector<Geometry::GeometryObject*> sources;
    for (Geometry::Moveable* item : ItemsOf(model).GetObjects()) {
        auto* object = dynamic_cast<Geometry::GeometryObject*>(item);
        if (!object)
            continue;
        const int type = object->GetType();
        if (!(upper ? Types::IsUpperJawType(type) : Types::IsLowerJawType(type)) || Types::IsClippedTeethType(type))
            continue;
        sources.push_back(object->GetCutOriginal() ? object->GetCutOriginal() : object);
    }
    return sources;
}

bool BuildOverlay(Geometry::Geometry& target, const Geometry::Geometry& model, unsigned type, const QString& name,
    bool upper)
{
    const std::vector<Geometry::GeometryObject*> sources = OverlaySources(model, upper);
    if (sources.empty())
        return false;
    auto* overlay = new Geometry::GeometryObject(&target, false, NamedMatricesOf(&target));
    overlay->SetType(type);
    overlay->SetNameValue(name.toStdWString());
    overlay->GetObjectParameters().lowerJaw = !upper;
    if (!overlay->MergeFrom(sources)) {
        delete overlay;
        return false;
    }
    Geometry::GeometryObjectParameters& parameters = overlay->GetObjectParameters();
    parameters.color.SetFromRGBA(kOverlayColour);
    parameters.secondColor.SetFromRGBA(kOverlayColour);
    // The merged vertices are in world space; the scene draws its objects under its global matrix.
    Math::Matrix placement = ItemsOf(target).GetGlobalMatrix();
    placement.Invert();
    overlay->SetMatrix(placement);
    ItemsOf(target).AdoptObject(overlay);
    return true;
}

} // namespace

Geometry::Geometry* ContourTabWidget::SuperimposedScene() const
{
    Studies::Study* study = GetStudy();
    if (!study || study->GetSuperimposedModelIndex() < 0)
        return nullptr;
    const auto index = static_cast<unsigned>(study->GetSuperimposedModelIndex());
    if (index == study->GetCurrentGeometryIndex() || index >= study->GetGeometryCount())
        return nullptr;
    return study->GetGeometry(index);
}

void ContourTabWidget::SuperimpositionChecked(bool on)
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* current = study ? study->GetCurrentGeometry() : nullptr;
    if (!current)
        return;
    auto* models = findChild<QComboBox*>(QStringLiteral("SuperimpositionModelComboBox"));
    if (!on) {
        ItemsOf(*current).SetSetupSuperimpositionEnabled(false);
        study->SetSuperimposedModelIndex(-1);
        // Left behind, the overlay would be saved with the model and seen by every other tool.
        DropOverlay(*current, kSecondMaxilla);
        DropOverlay(*current, kSecondMandible);
        study->Repaint();
        return;
    }
    models->clear();
    for (std::size_t i = 0; i < study->GetGeometryCount(); ++i) {
        if (i == study->GetCurrentGeometryIndex() || !study->GetGeometry(static_cast<unsigned>(i)))
            continue;
        models->addItem(QString(QChar(static_cast<char16_t>('A' + i))), static_cast<int>(i));
    }
    ItemsOf(*current).SetSetupSuperimpositionEnabled(true);
    models->setCurrentIndex(models->count() - 1);
}

void ContourTabWidget::SuperimpositionModelChanged(int /*model*/)
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    auto* models = findChild<QComboBox*>(QStringLiteral("SuperimpositionModelComboBox"));
    // Without another model nothing is laid over: the current model would cover itself.
    study->SetSuperimposedModelIndex(models->count() > 0 ? models->currentData().toInt() : -1);
    Geometry::Geometry* model = SuperimposedScene();
    if (study->GetCurrentGeometry() && model) {
        const struct {
            Slider* slider;
            std::size_t positions;
            const char* label;
        } jaws[] = {
            { m_superimpositionUpperSlider, ParametersOf(*model).GetParameters().alignerMapA.size(), "Upper aligners size:" },
            { m_superimpositionLowerSlider, ParametersOf(*model).GetParameters().alignerMapB.size(), "Lower aligners size:" },
        };
        for (const auto& jaw : jaws) {
            const QSignalBlocker blocker(jaw.slider);
            jaw.slider->setRange(0, static_cast<int>(jaw.positions));
            jaw.slider->setValue(static_cast<int>(jaw.positions));
            Utils::Log("%s %d", jaw.label, static_cast<int>(jaw.positions));
        }
    }
    PrepareSuperimpositionModel();
    study->Repaint();
}

void ContourTabWidget::PrepareSuperimpositionModel()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    auto* models = findChild<QComboBox*>(QStringLiteral("SuperimpositionModelComboBox"));
    study->SetSuperimposedModelIndex(models->count() > 0 ? models->currentData().toInt() : -1);
    Geometry::Geometry* model = SuperimposedScene();
    Geometry::Geometry* target = study->GetCurrentGeometry();
    if (!model || !target)
        return;
    const int upper = m_superimpositionUpperSlider->value();
    const int lower = m_superimpositionLowerSlider->value();
    AppliancesOf(*model).SetAlignerDisplay(ObjectSceneOf(model)->IsStageMode(), upper, lower, ObjectSceneOf(model)->GetStageIndex(0));
    m_superimpositionUpperGroup->setTitle(
        tr("Upper jaw") + QStringLiteral(" - ") + QString::number(upper) + QLatin1Char(' ') + tr("step"));
    m_superimpositionLowerGroup->setTitle(
        tr("Lower jaw") + QStringLiteral(" - ") + QString::number(lower) + QLatin1Char(' ') + tr("step"));
    DropOverlay(*target, kSecondMaxilla);
    DropOverlay(*target, kSecondMandible);
    // The mandible follows only a maxilla that could be built.
    if (!BuildOverlay(*target, *model, kSecondMaxilla, tr("Second maxilla"), true))
        return;
    if (BuildOverlay(*target, *model, kSecondMandible, tr("Second mandible"), false))
        study->Repaint();
}

void ContourTabWidget::ConnectSuperimposition()
{
    connect(m_superimposeModelGroup, &QGroupBox::clicked, this, &ContourTabWidget::SuperimpositionChecked);
    connect(findChild<QComboBox*>(QStringLiteral("SuperimpositionModelComboBox")),
        qOverload<int>(&QComboBox::currentIndexChanged), this, &ContourTabWidget::SuperimpositionModelChanged);
    for (Slider* slider : { m_superimpositionUpperSlider, m_superimpositionLowerSlider })
        connect(slider, &Slider::valueReported, this, [this] { PrepareSuperimpositionModel(); });
}

} // namespace Zelk::Components
