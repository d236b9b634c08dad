#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <QObject>

class QWidget;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Implants {

// Inserts an implant chosen from the implants library at a point picked in a 2D view, placed by the
// view's two axes. Until the library is offered it only computes the placement and says that no
// implant can be chosen.
class ImplantInserter : public QObject {
    Q_OBJECT
public:
    explicit ImplantInserter(QObject* parent);

    // The placement of a new implant at point: its axis along down (turned by a half turn for the
    // maxilla), its x axis along right.
    static Math::Matrix GetPlacement(const Math::Vector& right, const Math::Vector& down, const Math::Point& point,
        bool maxillary);
    // False when no implant was added.
    bool AddImplant(Studies::Study* study, const Math::Vector& right, const Math::Vector& down, const Math::Point& point,
        bool maxillary, QWidget* parent);

signals:
    // The library would be shown now for this jaw and placement.
    void LibraryRequested(bool maxillary, const Zelk::Math::Matrix& placement);
};

} // namespace Zelk::Implants
