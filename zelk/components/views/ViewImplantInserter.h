#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <QObject>

#include <functional>

class QDialog;
class QWidget;

namespace Zelk::Implants {
class Implant;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// The implant insertion the CT views offer in their menus: an implant chosen from the implants
// library at a picked point, placed by the view's two axes. The views know no library: each owns an
// inserter that the implants feature makes, through the factory the main window sets when it starts
// (or a test); without a factory a view has none.
class ViewImplantInserter : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<ViewImplantInserter*(QObject* parent)>;
    static void SetFactory(Factory factory);
    // A new inserter with the parent; null without a factory.
    static ViewImplantInserter* Make(QObject* parent);

    // The library's chooser, made on first use.
    virtual QDialog* GetChooser() = 0;

signals:
    // The library is about to be shown for this jaw and placement at the picked point.
    void LibraryRequested(bool maxillary, const Zelk::Math::Matrix& placement);
    void ImplantSelected(Zelk::Implants::Implant* implant);

public slots:
    // False when nothing was placed.
    virtual bool AddImplant(Zelk::Studies::Study* study, const Zelk::Math::Vector& right,
        const Zelk::Math::Vector& down, const Zelk::Math::Point& point, bool maxillary, QWidget* parent)
        = 0;

protected:
    explicit ViewImplantInserter(QObject* parent) : QObject(parent) { }
};

} // namespace Zelk::Components
