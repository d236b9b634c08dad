#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace Zelk::Studies {
class Study;
}
namespace Zelk::Components {
class ImplantsLibraryDialog;
}

namespace Zelk::Implants {

class Implant;

// Inserts an implant chosen from the implants library at a point picked in a 2D view, placed by the
// view's two axes, or one on every selected tooth position of the current panoramic curve; each
// insertion is one undo step.
class ImplantInserter : public QObject {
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
    Components::ImplantsLibraryDialog* GetChooser();

signals:
    // The library is about to be shown for this jaw and placement at the picked point.
    void LibraryRequested(bool maxillary, const Zelk::Math::Matrix& placement);
    void ImplantSelected(Zelk::Implants::Implant* implant);

public slots:
    // False when nothing was placed (chooser refused, no scene, no model, creation failed); without
    // a model nothing changes.
    bool AddImplant(Zelk::Studies::Study* study, const Zelk::Math::Vector& right, const Zelk::Math::Vector& down,
        const Zelk::Math::Point& point, bool maxillary, QWidget* parent);

private:
    // A window of the view that owns the inserter; gone with it when that goes first.
    QPointer<Components::ImplantsLibraryDialog> m_chooser;
};

} // namespace Zelk::Implants
