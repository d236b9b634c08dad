#pragma once

#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"
#include "zelk/components/views/ViewImplantInserter.h"

#include <QPointer>

class QWidget;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Implants {

class Implant;

// Inserts an implant chosen from the implants library at a point picked in a 2D view, placed by the
// view's two axes, or one on every selected tooth position of the current panoramic curve; each
// insertion is one undo step.
class ImplantInserter : public Components::ViewImplantInserter {
    Q_OBJECT
public:
    // Raised above the body's own offset when an implant is placed at a picked point.
    static constexpr double kLift = 0.1;

    explicit ImplantInserter(QObject* parent);
    ~ImplantInserter() override;

    // The placement at a picked point: the implant's axis along the view's down direction and its
    // x axis across the view, turned by a half turn about x for the maxilla.
    static Math::Matrix GetPlacement(const Math::Vector& right, const Math::Vector& down, const Math::Point& point,
        bool maxillary);
    // The placement on a tooth position: the axis along the tooth's direction, turned for the
    // mandible.
    static Math::Matrix GetToothPlacement(const Math::Vector& toothDirection, const Math::Vector& normal,
        const Math::Point& point, bool maxillary);
    Components::ImplantsLibraryDialog* GetChooser() override;
    // Makes the CT views' inserters ones of this kind (ViewImplantInserter).
    static void RegisterForViews();

public slots:
    // False when nothing was placed (chooser refused, no scene, no model, creation failed); without
    // a model nothing changes.
    bool AddImplant(Zelk::Studies::Study* study, const Zelk::Math::Vector& right, const Zelk::Math::Vector& down,
        const Zelk::Math::Point& point, bool maxillary, QWidget* parent) override;

private:
    // A window of the view that owns the inserter; gone with it when that goes first.
    QPointer<Components::ImplantsLibraryDialog> m_chooser;
};

} // namespace Zelk::Implants
