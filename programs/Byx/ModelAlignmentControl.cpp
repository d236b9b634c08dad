/*
 * Lets the user place three constructions on the project's pictures: a triangle on each jaw to
 * align them, the symmetry axis and the occlusal line. The points live in the record at zoom 1;
 * drawing multiplies them by the zoom and mouse positions are divided by it. A mouse move without
 * a button picks the point under the pointer, and a move with the left button drags the point
 * picked last. Paint prepares the derived values and requests the redraw, and DrawPicture does the
 * drawing from the pictures' paint events. SetVistaAttiva selects the construction and gives an
 * empty one its starting points.
 */
#include "programs/Byx/ModelAlignmentControl.h"

#include "programs/Byx/CanvasStripLayout.h"
#include "programs/Byx/CanvasToolStrip.h"
#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/ImageCanvas.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/PlaneGeometry.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/ScrollSurfaceLayout.h"
#include "programs/Byx/ZoomedPicture.h"
#include "programs/Byx/TriangleFit.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/ZoomStep.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/math/MathConstants.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace Byx {

namespace {

constexpr int kStripHeight = 40;
// Colours are written with blue in the high byte and red in the low one, so 0xFF is red and
// 0xFF0000 is blue.
constexpr uint32_t kRed = 0xFF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kGreen = 0x8000;
constexpr uint32_t kOrange = 0xC0FF;

// Takes the bytes apart from the low end: 0xC0FF gives red 255, green 192, blue 0.
QColor Colour(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

QPointF P(const PointXYZ& p) { return QPointF(p.x, p.y); }

// The corners are in slots 1 to 3, and slot 0 is not read. Corners (0,0), (3,0) and (0,3) give
// (1,1).
QPointF Centroid(const std::array<PointXYZ, 4>& t)
{
    return QPointF((t[1].x + t[2].x + t[3].x) / 3.f, (t[1].y + t[2].y + t[3].y) / 3.f);
}

// Both new coordinates are computed from the unturned point. Paint and Drag count on the opposite
// angle about the same centre undoing the turn.
QPointF Turn(const QPointF& p, const QPointF& centre, float angle)
{
    return QPointF(PlaneGeometry::RuotaX(float(p.x()), float(p.y()), float(centre.x()), float(centre.y()), angle),
        PlaneGeometry::RuotaY(float(p.x()), float(p.y()), float(centre.x()), float(centre.y()), angle));
}

// The C locale gives a decimal point whatever the language of the system.
QString Fixed(double value, int decimals) { return QLocale::c().toString(value, 'f', decimals); }

} // namespace

// A sample of the current point size or line width beside its "+" and "-" buttons.
class AlignmentSizeSample : public QWidget {
public:
    // Keeps a reference to the option and no copy, so after a change an update() is enough to show
    // the new size. The options have to outlive this widget.
    AlignmentSizeSample(const int16_t& size, bool dot, QWidget* parent)
        : QWidget(parent)
        , m_size(size)
        , m_dot(dot)
    {
        setFixedSize(20, 30);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (m_dot) {
            DrawingHelpers::DisegnoPunto(painter, float(width()) / 2.f, float(height()) / 2.f, m_size, 0);
            return;
        }
        // A pen of width 0 would be Qt's cosmetic pen, so at least 1 is used. The flat cap keeps
        // thick lines from growing beyond their ends.
        painter.setPen(QPen(Qt::black, std::max<int>(1, m_size), Qt::SolidLine, Qt::FlatCap));
        // An odd width is centred on a pixel; an even one on the edge between two.
        const double x = (m_size % 2 != 0) ? width() / 2 + 0.5 : width() / 2;
        // In the fixed 20 by 30 area a width of 3 gives x = 10.5 and a width of 2 gives x = 10,
        // with the line running from y = 5 to 25.
        painter.drawLine(QPointF(x, 5), QPointF(x, height() - 5));
    }

private:
    const int16_t& m_size;
    bool m_dot;
};

// One of the two pictures with the constructions drawn over it.
class ModelAlignmentPicture : public QWidget {
public:
    ModelAlignmentPicture(ModelAlignmentControl* control, bool upper, QWidget* parent)
        : QWidget(parent)
        , m_control(control)
        , m_upper(upper)
    {
        setObjectName(upper ? QStringLiteral("picSup") : QStringLiteral("picInf"));
        // Without tracking, Qt reports moves only while a button is down, and no point could be
        // picked by hovering.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_control->DrawPicture(m_upper, painter);
    }
    // The position is in this widget's own pixels, thus still zoomed. There is no press handler:
    // what a drag moves was settled by the last move without a button.
    void mouseMoveEvent(QMouseEvent* event) override { m_control->PictureMove(m_upper, event->buttons(), event->localPos()); }

private:
    ModelAlignmentControl* m_control;
    bool m_upper;
};

// The record and the options are held by reference and have to outlive the control.
ModelAlignmentControl::ModelAlignmentControl(ProjectRecord& record, OptionsRecord& options, QWidget* parent)
    : QWidget(parent)
    , m_record(record)
    , m_options(options)
{
    setObjectName(QStringLiteral("ucAllinea"));
    // Set by the call below, which also fills m_tools. The widgets added to the row afterwards
    // follow the tools in the order of adding.
    CanvasStripLayout* row = nullptr;
    m_strip = MakeCanvasToolStrip(this, kStripHeight,
        {{ToolAlign, "Align"}, {ToolReset, "Reset"}, {ToolRefresh, "Refresh"}, {ToolZoom100, "Zoom100"},
            {ToolZoomIn, "ZoomIn"}, {ToolZoomOut, "ZoomOut"}},
        row, m_tools);
    // The size test needs Align, Reset and Refresh to have the lowest indexes, ahead of the zoom
    // tools.
    for (Older::IconToolButton* button : m_tools) {
        // The captioned ones need room for their text.
        if (button->Index() <= ToolRefresh)
            button->setFixedSize(84, 30);
        else
            button->setFixedSize(28, 30);
        connect(button, &Older::IconToolButton::ClickSignal, this, &ModelAlignmentControl::ToolClicked);
    }
    m_chkTriangle = new QCheckBox(m_strip);
    m_chkTriangle->setObjectName(QStringLiteral("chkMostraTriangolo"));
    m_chkTriangle->setChecked(true);
    // The clicked signal comes from the user only, so a setChecked in code does not redraw the
    // pictures.
    connect(m_chkTriangle, &QCheckBox::clicked, this, &ModelAlignmentControl::Paint);
    row->addWidget(m_chkTriangle);
    // Point size + and -, then line width + and -.
    for (int i = 0; i < 4; ++i) {
        // An even i is "+" and an odd one "-"; ModifyClicked relies on this order of the four
        // buttons.
        m_modify[i] = new QPushButton(i % 2 == 0 ? QStringLiteral("+") : QStringLiteral("-"), m_strip);
        m_modify[i]->setObjectName(QStringLiteral("cmdModify%1").arg(i));
        m_modify[i]->setFixedSize(18, 16);
        connect(m_modify[i], &QPushButton::clicked, this, [this, i] { ModifyClicked(i); });
        row->addWidget(m_modify[i]);
        // Each sample is added after the second button of its pair, and is bound to the option
        // value that this pair changes.
        if (i == 1)
            row->addWidget(m_pointSample = new AlignmentSizeSample(m_options.spessorePunto, true, m_strip));
        else if (i == 3)
            row->addWidget(m_lineSample = new AlignmentSizeSample(m_options.spessoreLinea, false, m_strip));
    }
    m_lblZoom = new QLabel(m_strip);
    m_lblZoom->setObjectName(QStringLiteral("lblZoom"));
    row->addWidget(m_lblZoom);
    m_lblInfo = new QLabel(m_strip);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    row->addWidget(m_lblInfo);

    connect(m_strip, &CanvasStrip::HeightWanted, this, &ModelAlignmentControl::LayoutControl);

    m_viewport = MakeCanvasViewport(this);
    // Both pictures are children of one surface, so they scroll together.
    m_surface = new QWidget(m_viewport);
    m_picSup = new ModelAlignmentPicture(this, true, m_surface);
    m_picInf = new ModelAlignmentPicture(this, false, m_surface);
    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(QStringLiteral("VScroll"));
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    m_hScroll->setObjectName(QStringLiteral("HScroll"));
    ScrollSurfaceLayout::Connect(m_surface, m_vScroll, m_hScroll);
    ChangeLang();
    // Stands last because a resize leads to LayoutControl and Paint, which use the strip, the
    // samples, the pictures and the scroll bars.
    resize(900, 600);
}

// Null when no tool has that index. ChangeLang and SetVistaAttiva use the result directly, so
// Align, Reset and Refresh have to stay in the constructor's list.
Older::IconToolButton* ModelAlignmentControl::ToolButton(int index) const
{
    for (Older::IconToolButton* button : m_tools)
        if (button->Index() == index)
            return button;
    return nullptr;
}

QWidget* ModelAlignmentControl::UpperPicture() const { return m_picSup; }

QWidget* ModelAlignmentControl::LowerPicture() const { return m_picInf; }

QWidget* ModelAlignmentControl::PointSample() const { return m_pointSample; }

QWidget* ModelAlignmentControl::LineSample() const { return m_lineSample; }

void ModelAlignmentControl::ChangeLang()
{
    ToolButton(ToolAlign)->SetCaption(Messages::Get(Msg::Align));
    ToolButton(ToolReset)->SetCaption(Messages::Get(Msg::ResetCaption));
    ToolButton(ToolRefresh)->SetCaption(Messages::Get(Msg::RefreshCaption));
    m_chkTriangle->setText(Messages::Get(Msg::ShowTriangle));
}

void ModelAlignmentControl::SetVistaAttiva(int view)
{
    // Set before DisplayPicture, which chooses the pictures by the active view.
    m_vista = view;
    ToolButton(ToolAlign)->setVisible(view == ViewTriangles);
    m_chkTriangle->setVisible(view == ViewTriangles);
    DisplayPicture();
    const auto& a = m_record.allinea;
    // Points never placed are all zero. For the triangles the x of the first upper corner stands
    // for the whole set; for the two lines both ends have to be zero.
    const bool empty = (view == ViewTriangles && a.allPSup[1].x == 0.f)
        || (view == ViewSymmetryAxis && a.as1.x == 0.f && a.as1.y == 0.f && a.as2.x == 0.f && a.as2.y == 0.f)
        || (view == ViewOcclusalPlane && a.po1.x == 0.f && a.po1.y == 0.f && a.po2.x == 0.f && a.po2.y == 0.f);
    // Reset derives the starting points from the picture widgets' sizes, so DisplayPicture has to
    // run before it. It also marks the record as modified, even when the user has only opened the
    // view.
    if (empty)
        Reset();
    Paint();
}

const QImage* ModelAlignmentControl::SourcePicture(bool upper) const
{
    // The occlusal plane needs a single picture, so there is none for the lower widget.
    // DrawPicture checks for this null.
    if (m_vista == ViewOcclusalPlane && !upper)
        return nullptr;
    // A model case has no X-ray: its occlusal plane is still placed, on the not-found picture.
    const QImage& picture = m_vista == ViewOcclusalPlane ? m_record.rad.picture
        : upper                                          ? m_record.sup.picture
                                                         : m_record.inf.picture;
    return &ImageCanvas::OrNotFound(picture);
}

// Sizes the widgets for the zoom and sets the lower picture to the right of the upper one.
// Pictures shown at 200 by 150 and 180 by 160 need a surface of 380 by 160.
void ModelAlignmentControl::DisplayPicture()
{
    const auto scaled = [this](const QImage* picture) { return ZoomedPicture::Size(picture, m_zoom); };
    const QSize upper = scaled(SourcePicture(true));
    m_picSup->setGeometry(QRect(QPoint(0, 0), upper));
    if (m_vista == ViewOcclusalPlane) {
        // An empty rectangle outside the surface takes the lower picture out of view without
        // hiding the widget.
        m_picInf->setGeometry(-1, -1, 0, 0);
    } else {
        m_picInf->setGeometry(QRect(QPoint(upper.width(), 0), scaled(SourcePicture(false))));
    }
    m_surface->resize(m_picSup->width() + std::max(0, m_picInf->width()), std::max(m_picSup->height(), m_picInf->height()));
    // The surface has to have its new size before the layout, which works with it and the scroll
    // bars.
    LayoutControl();
    m_lblZoom->setText(ZoomedPicture::Caption(m_zoom));
}

void ModelAlignmentControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutControl();
}

void ModelAlignmentControl::LayoutControl()
{
    // The strip's height depends on the width available, so it is asked for anew at each layout.
    ScrollSurfaceLayout::ApplyBelowStrip(this, m_strip, m_strip->HeightFor(width()), m_viewport, m_surface, m_vScroll, m_hScroll);
    Paint();
}

void ModelAlignmentControl::Reset()
{
    m_record.modificato = true;
    auto& a = m_record.allinea;
    // Stored at zoom 1: the surfaces' sizes divided by the zoom.
    const auto size = [this](const QWidget* picture) { return QSizeF(picture->size()) / double(m_zoom); };
    // Only the construction of the active view is reset; the points of the other two stay.
    if (m_vista == ViewTriangles) {
        // Both jaws get the same proportions, each from its own picture. A picture of 500 by 400
        // at zoom 1 gives the corners (100,80), (400,200) and (100,320).
        for (auto [points, picture] : {std::pair{&a.allPSup, m_picSup}, std::pair{&a.allPInf, m_picInf}}) {
            const QSizeF s = size(picture);
            const float w = float(s.width()), h = float(s.height());
            (*points)[1] = {w / 5.f, h / 5.f, 0.f};
            (*points)[2] = {4.f * w / 5.f, h / 2.f, 0.f};
            (*points)[3] = {w / 5.f, 4.f * h / 5.f, 0.f};
        }
    } else if (m_vista == ViewSymmetryAxis) {
        // Gives an upright axis: on 500 by 400 it runs from (100,80) to (100,320).
        const QSizeF s = size(m_picSup);
        a.as1 = {float(s.width()) / 5.f, float(s.height()) / 5.f, 0.f};
        a.as2 = {float(s.width()) / 5.f, 4.f * float(s.height()) / 5.f, 0.f};
    } else if (m_vista == ViewOcclusalPlane) {
        // Gives a level line at half height: on 400 by 200 it runs from (50,100) to (350,100).
        const QSizeF s = size(m_picSup);
        a.po1 = {float(s.width()) / 8.f, float(s.height()) / 2.f, 0.f};
        a.po2 = {7.f * float(s.width()) / 8.f, float(s.height()) / 2.f, 0.f};
    }
}

void ModelAlignmentControl::Paint()
{
    // The fitted triangle is valid only for the points it was computed from, so every redraw
    // through here drops it, also one after a resize or a zoom.
    m_fitted.reset();
    // The lower limits are written back into the shared options, so values still at zero become
    // usable before anything is drawn with them.
    m_options.spessorePunto = std::max<int16_t>(m_options.spessorePunto, 6);
    m_options.spessoreLinea = std::max<int16_t>(m_options.spessoreLinea, 1);
    m_pointSample->update();
    m_lineSample->update();
    if (m_vista == ViewTriangles) {
        const auto& a = m_record.allinea;
        // The offset is kept in pixels and shown in millimetres: 50 pixels at 10 per millimetre
        // read 5.0. Without a scale the divisor is 1 and the pixels themselves are shown.
        const double scale = a.pxPerMm > 0.f ? double(a.pxPerMm) : 1.0;
        // The turn in degrees.
        m_lblInfo->setText(QStringLiteral("A:") + Fixed(TriangleFit::Degrees(a.allAlfa), 1) + QStringLiteral(" X:")
            + Fixed(double(a.all.x) / scale, 1) + QStringLiteral(" Y:") + Fixed(double(a.all.y) / scale, 1));
    }
    if (m_vista == ViewSymmetryAxis) {
        // The axis carried onto the lower picture: back through the alignment, the inverse of the
        // mapping a drag on the lower picture uses, so an end shown there stays under the pointer.
        const auto& a = m_record.allinea;
        // The offset is taken off first and the turn undone after it, the reverse of the order in
        // Drag. With no turn and an offset of (10,0), an end stored at (110,50) appears at
        // (100,50) on the lower picture.
        const QPointF centre = Centroid(a.allPInf);
        const QPointF offset(a.all.x, a.all.y);
        m_lowerAxis[0] = Turn(P(a.as1) - offset, centre, -a.allAlfa);
        m_lowerAxis[1] = Turn(P(a.as2) - offset, centre, -a.allAlfa);
    }
    // This only requests the drawing; the paint events that follow call DrawPicture.
    m_picSup->update();
    m_picInf->update();
}

void ModelAlignmentControl::DrawPicture(bool upper, QPainter& painter)
{
    const QWidget* picture = upper ? m_picSup : m_picInf;
    // Leaves a plain white area when there is no picture to draw.
    painter.fillRect(picture->rect(), Qt::white);
    if (const QImage* source = SourcePicture(upper); source && !source->isNull())
        painter.drawImage(picture->rect(), *source);
    const auto& a = m_record.allinea;
    // Only positions are multiplied by the zoom. Point size and line width are used as they are,
    // so they look the same at each zoom.
    const double z = double(m_zoom);
    const int pointSize = m_options.spessorePunto;
    QPen pen;
    pen.setWidth(m_options.spessoreLinea);
    const auto line = [&](const QPointF& p, const QPointF& q, uint32_t colour) {
        pen.setColor(Colour(colour));
        painter.setPen(pen);
        painter.drawLine(p * z, q * z);
    };
    const auto dot = [&](const QPointF& p, uint32_t colour) {
        DrawingHelpers::DisegnoPunto(painter, float(p.x() * z), float(p.y() * z), pointSize, colour);
    };
    // The corner colours are the same for both jaws and show which corners belong together: blue,
    // red and green for 1, 2 and 3. The sides and the centroid carry the colour of the jaw.
    const auto triangle = [&](const std::array<PointXYZ, 4>& t, uint32_t colour) {
        line(P(t[1]), P(t[2]), colour);
        line(P(t[2]), P(t[3]), colour);
        line(P(t[3]), P(t[1]), colour);
        dot(P(t[1]), kBlue);
        dot(P(t[2]), kRed);
        dot(P(t[3]), kGreen);
        dot(Centroid(t), colour);
    };
    if (m_vista == ViewTriangles) {
        // The check box governs only the upper triangle laid over the lower picture; on the upper
        // picture it is always drawn.
        if (upper || m_chkTriangle->isChecked())
            triangle(a.allPSup, kRed);
        if (!upper)
            triangle(a.allPInf, kBlue);
        if (!upper && m_fitted) {
            const auto& f = *m_fitted;
            // The remainder closes the outline: the sides run 0 to 1, 1 to 2 and 2 to 0.
            for (int i = 0; i < 3; ++i)
                line(f[std::size_t(i)], f[std::size_t((i + 1) % 3)], kOrange);
            dot((f[0] + f[1] + f[2]) / 3.0, kOrange);
        }
    } else if (m_vista == ViewSymmetryAxis) {
        const float width = float(m_picSup->width());
        // The lower ends were computed by the last Paint, so a change to the axis or the alignment
        // has to go through Paint to show here.
        const QPointF p = upper ? P(a.as1) : m_lowerAxis[0];
        const QPointF q = upper ? P(a.as2) : m_lowerAxis[1];
        DrawingHelpers::DisegnoMediana(painter, float(p.x() * z), float(p.y() * z), float(q.x() * z), float(q.y() * z), width);
    } else if (m_vista == ViewOcclusalPlane && upper) {
        line(P(a.po1), P(a.po2), kRed);
        dot(P(a.po1), kRed);
        dot(P(a.po2), kRed);
    }
}

void ModelAlignmentControl::PictureMove(bool upper, Qt::MouseButtons buttons, const QPointF& at)
{
    // Only the left button alone drags. Any other state, including left together with another
    // button, picks again.
    if (buttons == Qt::LeftButton)
        Drag(upper, at);
    else
        Pick(upper, at);
}

void ModelAlignmentControl::Pick(bool upper, const QPointF& at)
{
    const auto& a = m_record.allinea;
    // The order of the candidates matters: position plus one becomes m_grabbed, which Drag uses as
    // the corner's slot or as the end's number.
    std::vector<QPointF> candidates;
    if (m_vista == ViewTriangles) {
        const auto& t = upper ? a.allPSup : a.allPInf;
        candidates = {P(t[1]), P(t[2]), P(t[3])};
    } else if (m_vista == ViewSymmetryAxis) {
        candidates = upper ? std::vector<QPointF>{P(a.as1), P(a.as2)}
                           : std::vector<QPointF>{m_lowerAxis[0], m_lowerAxis[1]};
    } else if (m_vista == ViewOcclusalPlane && upper) {
        candidates = {P(a.po1), P(a.po2)};
    } else {
        return;
    }
    // At zoom 2 the pointer at (200,100) stands for the stored point (100,50).
    const QPointF p = at / double(m_zoom);
    m_grabbed = 0;
    // The reach is measured at zoom 1, so on the screen it grows with the zoom. Where points lie
    // close together, the first in the list wins.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (std::fabs(candidates[i].x() - p.x()) < kPickHalfSide && std::fabs(candidates[i].y() - p.y()) < kPickHalfSide) {
            m_grabbed = int(i) + 1;
            break;
        }
    QWidget* picture = upper ? m_picSup : m_picInf;
    // The cross tells the user that pressing the left button now will move a point.
    picture->setCursor(m_grabbed != 0 ? Qt::CrossCursor : Qt::ArrowCursor);
}

void ModelAlignmentControl::Drag(bool upper, const QPointF& at)
{
    m_record.modificato = true;
    auto& a = m_record.allinea;
    const QPointF p = at / double(m_zoom);
    const PointXYZ point{float(p.x()), float(p.y()), 0.f};
    if (m_vista == ViewTriangles) {
        // With nothing grabbed the number is 0, and the test keeps the drag from writing into the
        // unused slot.
        if (m_grabbed >= 1 && m_grabbed <= 3)
            (upper ? a.allPSup : a.allPInf)[std::size_t(m_grabbed)] = point;
        Paint();
        return;
    }
    if (m_vista == ViewSymmetryAxis) {
        m_record.occ.symmetryAxisChanged = true;
        PointXYZ end = point;
        // The axis is stored in upper picture coordinates only. With no turn and an offset of
        // (10,0), the pointer at (100,50) on the lower picture is stored as (110,50).
        if (!upper) {
            // Back into the upper picture through the alignment.
            const QPointF turned = Turn(p, Centroid(a.allPInf), a.allAlfa) + QPointF(a.all.x, a.all.y);
            end = {float(turned.x()), float(turned.y()), 0.f};
        }
        if (m_grabbed == 1)
            a.as1 = end;
        else if (m_grabbed == 2)
            a.as2 = end;
        // The y difference is taken the other way round from the x difference, because y grows
        // downwards in a picture.
        a.asAlfa = float(PlaneGeometry::C2Pt(a.as2.x - a.as1.x, a.as1.y - a.as2.y) + Zelk::Math::kHalfPiTo15Places);
        // Sent once the ends and the angle are both stored, so a receiver reading the record finds
        // them in agreement.
        emit PointsChanged();
        Paint();
        return;
    }
    if (m_vista == ViewOcclusalPlane && upper) {
        if (m_grabbed == 1)
            a.po1 = point;
        else if (m_grabbed == 2)
            a.po2 = point;
        a.poAlfa = float(PlaneGeometry::C2Pt(a.po2.x - a.po1.x, a.po1.y - a.po2.y));
        emit PointsChanged();
        Paint();
    }
}

// Stores the turn and offset that TriangleFit finds between the two triangles, then shows the
// result on the lower picture.
void ModelAlignmentControl::AllienaTriangoli()
{
    auto& a = m_record.allinea;
    const TriangleFitResult fit = TriangleFit::Fit(a.allPSup, a.allPInf);
    a.all.x = fit.dx;
    a.all.y = fit.dy;
    const float best = fit.sum;
    const float bestAngle = fit.angle;
    a.allAlfa = bestAngle;
    // Has to run before m_fitted is set, because Paint clears it and also writes the information
    // line that is replaced below.
    Paint();
    // The lower triangle turned by the found angle, drawn on the lower picture until the next drawing.
    std::array<QPointF, 3> fitted;
    const QPointF lowerCentre = Centroid(a.allPInf);
    // The corners move from slots 1 to 3 into 0 to 2. Only the turn is applied, not the offset, so
    // the fitted triangle keeps the lower centroid and can be compared with the lower one in
    // place.
    for (std::size_t i = 0; i < 3; ++i)
        fitted[i] = Turn(P(a.allPInf[i + 1]), lowerCentre, bestAngle);
    m_fitted = fitted;
    // Only a repaint is requested here; calling Paint would remove the triangle just set.
    m_picInf->update();
    const double scale = a.pxPerMm > 0.f ? double(a.pxPerMm) : 1.0;
    // Shows the fit's sum, converted like the offsets, and the angle. The next Paint in this view
    // puts the usual line back.
    m_lblInfo->setText(QStringLiteral("D:") + Fixed(double(best) / scale, 1) + QStringLiteral(" A:")
        + Fixed(TriangleFit::Degrees(bestAngle), 2));
}

void ModelAlignmentControl::ToolClicked(int index)
{
    switch (index) {
    case ToolAlign:
        m_record.modificato = true;
        AllienaTriangoli();
        break;
    case ToolReset:
        // Only a yes resets the active view's points; the display is refreshed after either
        // answer.
        if (Zelk::Components::UserDialogs::Current().AskYesNo(
                this, QStringLiteral("Byx"), Messages::Get(Msg::Warning) + QLatin1Char('\r') + Messages::Get(Msg::CancelWorkDone)))
            Reset();
        DisplayPicture();
        Paint();
        break;
    case ToolRefresh:
        DisplayPicture();
        Paint();
        break;
    case ToolZoom100:
    case ToolZoomIn:
    case ToolZoomOut: {
        const char* command = index == ToolZoom100 ? "1" : index == ToolZoomIn ? "+" : "-";
        // The stored points need no change, since they are kept at zoom 1 and only their drawing
        // follows the zoom.
        m_zoom = Older::ZoomStep::Step(QString::fromLatin1(command), m_zoom);
        DisplayPicture();
        Paint();
        break;
    }
    default:
        break;
    }
}

void ModelAlignmentControl::ModifyClicked(int index)
{
    auto& point = m_options.spessorePunto;
    auto& width = m_options.spessoreLinea;
    switch (index) {
    // Points go in steps of 2 from 6 to 14, lines in steps of 1 from 1 to 5. The limit is applied
    // after the step: 13 would become 15 and is held at 14. The lower limits match those in Paint.
    case 0: point = std::min<int16_t>(int16_t(point + 2), 14); break;
    case 1: point = std::max<int16_t>(int16_t(point - 2), 6); break;
    case 2: width = std::min<int16_t>(int16_t(width + 1), 5); break;
    case 3: width = std::max<int16_t>(int16_t(width - 1), 1); break;
    default: break;
    }
    // Redraws the samples and both pictures with the new sizes.
    Paint();
}

} // namespace Byx
