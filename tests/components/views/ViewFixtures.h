#pragma once

#include "support/ActiveWindow.h"
#include "support/ViewOnScreen.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/OneViewWidget.h"
#include "zelk/components/views/ViewCamera.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ViewFixtures {

// Where a view's upper left texts stand in the views' font.
inline Zelk::Components::ViewCamera::OverlayText OverlayLayout()
{
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(QFont(painter.font().family()));
    return Zelk::Components::ViewCamera::OverlayTextLayout(painter.fontMetrics());
}

// The baseline of the index-th text row of a view's upper left corner ("Selected:" is the first):
// below the ruler's numbers, one line of the views' font apart.
inline int OverlayRowBaseline(int index)
{
    const auto layout = OverlayLayout();
    return layout.firstBaseline + index * layout.step;
}

using Zelk::Geometry::Color;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;
using Zelk::Math::Vector;

// A box of edge 2 * h around c, wound as the scene's meshes are (clockwise seen from outside, as
// the mirrored model files load).
inline GeometryObject* AddBox(Zelk::Geometry::Geometry& scene, int type, const Point& c, float h, const Color& colour)
{
    auto* object = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    ItemsOf(scene).AdoptObject(object);
    object->SetType(static_cast<unsigned>(type));
    object->CreateBox(Point(c.x - h, c.y - h, c.z - h), Vector(2 * h, 0, 0), Vector(0, 2 * h, 0), Vector(0, 0, 2 * h));
    object->CalculateBoundBoxLimits();
    object->GetObjectParameters().color = colour;
    return object;
}

// A one-view layout shown at a fixed size, with its view made and the study bound.
class ShownLayout {
public:
    explicit ShownLayout(Zelk::Studies::Study* study, int width = 200, int height = 200)
    {
        Zelk::History::HistoryManager::Instance().Clear();
        layout.resize(width, height);
        exposed = static_cast<bool>(ZelkTest::ShowActive(&layout));
        layout.EnsureViews();
        view = layout.GetViews().front();
        view->resize(width, height);
        // The camera is fitted to the view's size when the study comes: a loaded machine may not
        // have laid the window out yet.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        layout.SetStudy(study);
        QTest::qWait(20);
    }
    Zelk::Components::OneViewWidget layout;
    Zelk::Components::GLWidget* view = nullptr;
    bool exposed = false;
};

enum class Hue { None, Red, Green, Blue };

// Two specks far apart (upper and lower jaw), so the views frame a wide space and show mostly
// their ground, where texts are written.
inline void AddFarSpecks(Zelk::Geometry::Geometry& scene)
{
    for (const float corner : { -40.0f, 40.0f })
        AddBox(scene, corner > 0 ? 0x10700 : 0x700, Point(corner, corner, corner), 0.2f, Color(0, 0, 1, 1));
}

inline Hue HueOf(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r > 50 && r > 2 * g && r > 2 * b)
        return Hue::Red;
    if (g > 50 && g > 2 * r && g > 2 * b)
        return Hue::Green;
    if (b > 50 && b > 2 * r && b > 2 * g)
        return Hue::Blue;
    return Hue::None;
}

// Centre of the pixels of one hue; false when there are none.
inline bool CentreOf(const QImage& image, Hue hue, double& x, double& y, int* count = nullptr)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i)
            if (HueOf(image.pixel(i, j)) == hue)
                sx += i, sy += j, ++n;
    if (count)
        *count = n;
    if (n == 0)
        return false;
    x = sx / n;
    y = sy / n;
    return true;
}

} // namespace ViewFixtures
