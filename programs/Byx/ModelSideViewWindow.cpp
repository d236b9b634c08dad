/*
 * Shows one rendered picture of an arch in a floating window and draws one measuring segment over
 * it. form_show picks the bitmap from the view number and the side and fits the window to it. The
 * segment comes either from the mouse, whose press point and moves the picture widget hands to
 * RulerMove, or from DrawMisura, which reads a tooth's end points from the project record. Both
 * end in SetSegment, so the later one replaces the earlier. Closing forgets the view and side and
 * saves the window's position.
 */
#include "programs/Byx/ModelSideViewWindow.h"

#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/FileLookup.h"
#include "programs/older/IniFile.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace Byx {

namespace {

// A twip is 1/1440 inch, so at 96 pixels per inch a pixel is 15 twips: a window at x = 300 is
// stored as 4500.
constexpr int kTwipsPerPixel = 15;
constexpr float kTickSize = 10.f;

} // namespace

// The side view with the ruler or the tooth's segment drawn over it.
class ModelSideViewPicture : public QWidget {
public:
    explicit ModelSideViewPicture(ModelSideViewWindow* window)
        : QWidget(window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("img"));
        setMouseTracking(true);
    }
    void SetPicture(const QImage& picture)
    {
        m_picture = picture;
        // The widget takes the picture's size, so mouse positions in it are picture pixels and
        // need no offset.
        resize(picture.size());
        update();
    }
    // The segment drawn over the picture; none when both ends are equal and not asked for.
    void SetSegment(const QPointF& a, const QPointF& b, bool shown)
    {
        m_a = a;
        m_b = b;
        m_shown = shown;
        update();
    }
    // The ruler's fixed end, set by a left press and read by RulerMove during the drag.
    QPointF start;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(0, 0, m_picture);
        if (m_shown)
            DrawingHelpers::DisegnoMisura(painter, float(m_a.x()), float(m_a.y()), float(m_b.x()), float(m_b.y()), kTickSize);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            start = event->localPos();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Mouse tracking delivers moves with no button down as well; only a left drag may draw the
        // ruler.
        if (event->buttons() & Qt::LeftButton)
            m_window->RulerMove(event->localPos());
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // This clears whichever segment is shown, so even a plain click removes a tooth's segment
        // until DrawMisura is called again.
        SetSegment(QPointF(), QPointF(), false);
        m_window->m_lblMisura->hide();
    }

private:
    ModelSideViewWindow* m_window;
    QImage m_picture;
    QPointF m_a, m_b;
    bool m_shown = false;
};

ModelSideViewWindow::ModelSideViewWindow(const ProjectRecord& record, OptionsRecord& options, const QString& iniPath)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_record(record)
    , m_options(options)
    , m_iniPath(iniPath)
{
    setObjectName(QStringLiteral("frm_tools_immagini"));
    m_img = new ModelSideViewPicture(this);
    // As a child of the picture, the label is placed in the same coordinates as the mouse
    // positions.
    m_lblMisura = new QLabel(m_img);
    m_lblMisura->setObjectName(QStringLiteral("lblMisura"));
    m_lblMisura->setAutoFillBackground(true);
    QPalette green = m_lblMisura->palette();
    green.setColor(QPalette::Window, Qt::darkGreen);
    green.setColor(QPalette::WindowText, Qt::white);
    m_lblMisura->setPalette(green);
    QFont bold = m_lblMisura->font();
    bold.setBold(true);
    m_lblMisura->setFont(bold);
    m_lblMisura->hide();
    // Empty or non-numeric text converts to 0, which puts the window at the screen origin.
    move(m_options.showViewFormLeft.toInt() / kTwipsPerPixel, m_options.showViewFormTop.toInt() / kTwipsPerPixel);
}

ModelSideViewWindow::~ModelSideViewWindow() = default;

QWidget* ModelSideViewWindow::PictureBox() const { return m_img; }

void ModelSideViewWindow::form_show(QWidget* caller, const QString& side, int view)
{
    // An empty side never equals m_side, so a call with an empty side and the same view reloads
    // the picture instead of closing the window.
    if (view == m_view && side == m_side) {
        Unload();
        return;
    }
    m_view = view;
    if (!side.isEmpty())
        m_side = side;
    if (caller && parentWidget() != caller) {
        // setParent moves the widget to (0, 0) and hides it, hence the saved position and the
        // show() that follows. Passing the flags again keeps it a separate window instead of
        // embedding it in the caller.
        const QPoint place = pos();
        setParent(caller, windowFlags());
        move(place);
    }
    show();
    // Any view other than 31 selects the lower arch: 31 with "FRONT" gives UPPER_FRONT.bmp, 32
    // gives LOWER_FRONT.bmp.
    const QString name = (view == 31 ? QStringLiteral("UPPER_") : QStringLiteral("LOWER_")) + m_side + QStringLiteral(".bmp");
    const Older::FileLookup::Match file = Older::FileLookup::Find(m_record.caso.path, name);
    // If the file is not found or can't be read, the previous picture stays and the window keeps
    // fitting that one.
    if (file.result == Older::FileLookup::Result::Found) {
        const QImage picture(file.path);
        if (!picture.isNull())
            m_img->SetPicture(picture);
    }
    m_img->move(0, 0);
    resize(m_img->size());
}

void ModelSideViewWindow::DrawMisura(int tooth)
{
    // The tooth number is the index into the records; one outside them leaves the current segment
    // as it is.
    if (tooth < 0 || tooth >= int(m_record.dente.size()))
        return;
    const MeasureRecord& d = m_record.dente[std::size_t(tooth)];
    // An end stored as x 80, y 120, z 40 is drawn at (120, 40) with a zoom of 1.
    m_img->SetSegment(QPointF(d.p1.y, d.p1.z) * double(m_zoom), QPointF(d.p2.y, d.p2.z) * double(m_zoom), true);
}

void ModelSideViewWindow::RulerMove(const QPointF& at)
{
    m_img->SetSegment(m_img->start, at, true);
    // Without a positive scale the divisor is 1 and the length shown is in pixels. With 10 pixels
    // per millimetre, a drag from (100, 50) to (130, 90) is 50 pixels long and shows 5.0.
    const double pxPerMm = m_record.allinea.pxPerMm > 0.f ? double(m_record.allinea.pxPerMm) : 1.0;
    const double length = QLineF(m_img->start, at).length() / pxPerMm / double(m_zoom);
    m_lblMisura->setText(QLatin1Char(' ') + QLocale::c().toString(length, 'f', 1));
    m_lblMisura->adjustSize();
    m_lblMisura->move(int(std::lround(at.x())), int(std::lround(at.y())) + 32);
    m_lblMisura->show();
}

void ModelSideViewWindow::Unload()
{
    m_view = 0;
    m_side = QStringLiteral("-");
    close();
}

void ModelSideViewWindow::closeEvent(QCloseEvent* event)
{
    // The title bar's button closes the window without going through Unload. If the old view and
    // side were kept, the next form_show for them would take the window as open and close it
    // instead of showing it.
    m_view = 0;
    m_side = QStringLiteral("-");
    m_options.showViewFormTop = QString::number(y() * kTwipsPerPixel);
    m_options.showViewFormLeft = QString::number(x() * kTwipsPerPixel);
    Older::IniFile::Write(m_iniPath, QStringLiteral("Opzioni"), QStringLiteral("ShowViewFormTop"), m_options.showViewFormTop);
    Older::IniFile::Write(m_iniPath, QStringLiteral("Opzioni"), QStringLiteral("ShowViewFormLeft"), m_options.showViewFormLeft);
    event->accept();
}

} // namespace Byx
