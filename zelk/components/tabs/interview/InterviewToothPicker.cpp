/*
 * Paints a chart by stacking full-size pictures at one origin, and turns a mouse press into a
 * tooth index. The decoded pictures sit in one process-wide store counted by live widgets: the
 * constructor acquires it, paintEvent reads it and the destructor releases it. A press is scaled
 * back to picture coordinates, matched by FindTooth against polygons made from the region table,
 * and reported through clicked. The marks do not change on a press; they follow the next SetTeeth
 * call.
 */
#include "zelk/components/tabs/interview/InterviewToothPicker.h"

#include "zelk/components/tabs/interview/InterviewToothRegions.h"

#include <QDebug>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <limits>
#include <vector>

// The pictures are drawn by the build into a resource of this library; a static library's resource
// is registered only when something names it.
static void RegisterInterviewPictures() { Q_INIT_RESOURCE(interview_pictures); }

namespace Zelk::Components {

namespace {

namespace Regions = InterviewToothRegions;

// The background, then per tooth its normal and its marked picture; shared by the live charts.
struct SharedPictures {
    int liveCharts = 0;
    int loads = 0;
    std::vector<QImage> images;
};

SharedPictures& Pictures()
{
    static SharedPictures pictures;
    return pictures;
}

// Slot 0 holds the background; tooth t has its normal picture at 1 + 2t and its marked one at 2 +
// 2t.
constexpr std::size_t kPictureCount = 1 + 2 * Regions::kTeeth;

QString PicturePath(std::size_t picture)
{
    if (picture == 0)
        return QStringLiteral(":/resources/interview/shadows-with-numbers.png");
    // Undoes the slot formula of paintEvent: slots 5 and 6 both give tooth 2, and the odd
    // remainder of 6 - 1 selects the marked picture.
    const int tooth = static_cast<int>((picture - 1) / 2);
    const bool marked = (picture - 1) % 2 == 1;
    return QStringLiteral(":/resources/interview/%1%2.png")
        .arg(Regions::FdiNumber(tooth))
        .arg(marked ? QStringLiteral("green") : QString());
}

void AcquirePictures()
{
    SharedPictures& pictures = Pictures();
    // The old count decides: the first live chart decodes, later ones share. The counter has no
    // lock, so charts belong on one thread.
    if (pictures.liveCharts++ > 0)
        return;
    RegisterInterviewPictures();
    pictures.images.resize(kPictureCount);
    for (std::size_t picture = 0; picture < kPictureCount; ++picture) {
        // A failed load leaves a null image in its slot. The vector keeps its size, so the
        // remaining pictures are still painted.
        if (!pictures.images[picture].load(PicturePath(picture)))
            qWarning() << "InterviewToothPicker: cannot load" << PicturePath(picture);
    }
    ++pictures.loads;
}

void ReleasePictures()
{
    SharedPictures& pictures = Pictures();
    if (--pictures.liveCharts == 0)
        pictures.images.clear();
}

struct RegionShape {
    QPolygon polygon;
    QPointF centre;
};

// The area centroid of a simple polygon.
QPointF Centroid(const QPolygon& polygon)
{
    // area sums to twice the signed area, hence the divisor 3 * area below. The square (0,0) (2,0)
    // (2,2) (0,2) gives area 8 and x 24, so the centre's x is 24 / 24 = 1. The winding's sign
    // cancels out.
    double area = 0.0;
    double x = 0.0;
    double y = 0.0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPoint a = polygon[i];
        const QPoint b = polygon[(i + 1) % polygon.size()];
        const double cross = double(a.x()) * b.y() - double(b.x()) * a.y();
        area += cross;
        x += (a.x() + b.x()) * cross;
        y += (a.y() + b.y()) * cross;
    }
    // Corners on one line enclose no area and would divide by zero.
    if (std::abs(area) < 1e-9)
        return polygon.boundingRect().center();
    return QPointF(x / (3.0 * area), y / (3.0 * area));
}

const std::vector<RegionShape>& Shapes()
{
    // Built on first use. FindTooth indexes this by tooth, so kRegions must be in tooth order.
    static const std::vector<RegionShape> shapes = [] {
        std::vector<RegionShape> made;
        for (const auto& region : Regions::kRegions) {
            QPolygon polygon;
            for (int i = 0; i < region.count; ++i)
                polygon << QPoint(region.corners[i].x, region.corners[i].y);
            made.push_back({polygon, Centroid(polygon)});
        }
        return made;
    }();
    return shapes;
}

} // namespace

InterviewToothPicker::InterviewToothPicker(QWidget* parent, float scale)
    : QWidget(parent)
    , m_scale(scale)
{
    qRegisterMetaType<Geometry::GeometryParameters::eTOOTH_MEASUREMENT>();
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(static_cast<int>(870 * scale), static_cast<int>(414 * scale));
    AcquirePictures();
}

InterviewToothPicker::~InterviewToothPicker() { ReleasePictures(); }

void InterviewToothPicker::SetTeeth(const int* teeth)
{
    for (int i = 0; i < kTeeth; ++i)
        m_teeth[static_cast<std::size_t>(i)] = teeth[i];
    repaint();
}

int InterviewToothPicker::FindTooth(const QPointF& picturePoint)
{
    // floor keeps a point just outside the edge outside: -0.4 becomes -1, where a plain cast would
    // give 0.
    const QPoint point(static_cast<int>(std::floor(picturePoint.x())), static_cast<int>(std::floor(picturePoint.y())));
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    const auto& shapes = Shapes();
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const RegionShape& shape = shapes[static_cast<std::size_t>(tooth)];
        if (!shape.polygon.containsPoint(point, Qt::OddEvenFill))
            continue;
        // Squared distance is enough for comparing; on a tie the lower tooth index wins.
        const QPointF offset = picturePoint - shape.centre;
        const double distance = offset.x() * offset.x() + offset.y() * offset.y();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = tooth;
        }
    }
    return best;
}

int InterviewToothPicker::GetPictureLoadCount() { return Pictures().loads; }

void InterviewToothPicker::mousePressEvent(QMouseEvent* event)
{
    qDebug() << "InterviewToothPicker: press at" << event->pos();
    // Reverses the painter's scaling: at scale 0.5 a press at (100, 50) means picture point (200,
    // 100).
    const QPointF point(event->pos().x() / m_scale, event->pos().y() / m_scale);
    const int tooth = FindTooth(point);
    if (tooth >= 0)
        emit clicked(static_cast<Geometry::GeometryParameters::eTOOTH_MEASUREMENT>(tooth));
    repaint();
}

void InterviewToothPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_scale != 1.0f)
        painter.scale(m_scale, m_scale);
    const auto& images = Pictures().images;
    if (images.size() != kPictureCount)
        return;
    painter.drawImage(0, 0, images[0]);
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        // Any state other than 0 moves one slot on to the marked picture.
        const std::size_t picture = 1 + 2 * static_cast<std::size_t>(tooth) + (m_teeth[static_cast<std::size_t>(tooth)] != 0 ? 1 : 0);
        painter.drawImage(0, 0, images[picture]);
    }
}

} // namespace Zelk::Components
