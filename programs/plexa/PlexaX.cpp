/*
 * Runs the viewer control: actions, mouse drags and host calls change the current viewport, then
 * ask for a repaint, and the panel calls back into PaintPanel to draw. The control starts
 * disabled; a host loads a model and then enables it, and until then a paint only clears the
 * background. The scene is replaced or freed with the panel's context current, where there is one.
 * Widget events reach the connected sinks through Raise, which keeps their exceptions out of Qt's
 * event handling.
 */
#include "programs/plexa/PlexaX.h"

#include "programs/plexa/PlexaModelFileReader.h"
#include "programs/plexa/PlexaObject.h"
#include "programs/plexa/PlexaRender.h"

#include "zelk/opengl/Extensions.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace Plexa {

namespace {

constexpr float kBackground[3] = { 0.5f, 0.5f, 0.5f };
// Zoom limits for each axis; the lower one also keeps a scale above zero, so dragging can neither
// flatten nor mirror the model.
constexpr float kMinScale = 0.1f;
constexpr float kMaxScale = 8.0f;

// A fixed camera: the angles in degrees and the jaws it shows. The table below drives both the
// signal connections and the order of the view buttons on the tool bar, so a new row also needs
// its action made in CreateActions.
struct StandardView {
    PlexaX::ActionId action;
    float x, y, z;
    bool upper, lower;
};
constexpr StandardView kStandardViews[] = {
    { PlexaX::FrontViewAction, -90, 0, -90, true, true },
    { PlexaX::BackViewAction, -90, 0, 90, true, true },
    { PlexaX::LeftViewAction, -90, 0, 0, true, true },
    { PlexaX::RightViewAction, -90, 0, -180, true, true },
    { PlexaX::TopViewAction, 0, 0, -90, true, false },
    { PlexaX::BottomViewAction, -180, 0, -90, false, true },
};

float ClampScale(float value) { return std::min(kMaxScale, std::max(kMinScale, value)); }

// The four green corner brackets of the trackball's inner rectangle.
void DrawTrackballMarks(const CMyViewport& view)
{
    const int left = view.originX, bottom = view.originY, width = view.width, height = view.height;
    // The inner rectangle covers the middle half of each side. A viewport of 400 x 200 at the
    // origin gets corners at x 100 and 300 and y 50 and 150, with arms 50 and 25 long.
    // PanelPressed tests against the same quarters, so the two must change together.
    const int x0 = left + width / 4, x1 = left + 3 * width / 4;
    const int y0 = bottom + height / 4, y1 = bottom + 3 * height / 4;
    const int armX = width / 8, armY = height / 8;
    glColor4f(0, 1, 0, 0.8f);
    glBegin(GL_LINES);
    const int corners[4][2] = { { x0, y0 }, { x1, y0 }, { x1, y1 }, { x0, y1 } };
    for (const auto& c : corners) {
        // The signs turn both arms inwards: a corner on the left draws to the right, one at the
        // bottom draws upwards.
        const int sx = c[0] == x0 ? 1 : -1;
        const int sy = c[1] == y0 ? 1 : -1;
        glVertex2i(c[0], c[1]);
        glVertex2i(c[0] + sx * armX, c[1]);
        glVertex2i(c[0], c[1]);
        glVertex2i(c[0], c[1] + sy * armY);
    }
    glEnd();
}

} // namespace

// The OpenGL panel: it draws nothing itself and hands paint, size and mouse to the control.
class PlexaPanel : public QOpenGLWidget {
public:
    explicit PlexaPanel(PlexaX* control) : QOpenGLWidget(control), m_control(control)
    {
        // The format has to be set before the widget creates its context. The compatibility
        // profile keeps glBegin and the matrix stack, which the drawing here relies on.
        QSurfaceFormat format;
        format.setDepthBufferSize(24);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        setFormat(format);
        // Moves arrive without a button held too, so PanelMoved keeps its last position current
        // and can notice that a drag is over.
        setMouseTracking(true);
    }
    bool HasContext() const { return m_hasContext; }
    // The panel was set up and got no usable context.
    bool ContextFailed() const { return m_initialised && !m_hasContext; }

protected:
    void initializeGL() override
    {
        // Set before the context is tested, so that ContextFailed can tell a panel that was never
        // set up from one whose set-up failed.
        m_initialised = true;
        m_hasContext = context() && context()->isValid();
        if (!m_hasContext) {
            Zelk::Utils::Log("Plexa: no OpenGL context: the control stays disabled");
            return;
        }
        Zelk::OpenGL::Extensions* extensions = Zelk::OpenGL::Extensions::GetInstance();
        // Entry points are looked up against a current context, and Qt makes this one current
        // before the call. If an earlier look-up left this one unresolved, all are loaded again
        // here.
        if (!extensions->IsResolved(Zelk::OpenGL::Extensions::GenBuffersARB))
            extensions->Reload();
        SetUpViewerContext();
    }
    void resizeGL(int w, int h) override { m_control->PanelResized(w, h); }
    void paintGL() override
    {
        if (m_hasContext)
            m_control->PaintPanel(width(), height());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        m_control->PanelPressed(event->button(), event->x(), event->y());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        m_control->PanelMoved(event->buttons(), event->x(), event->y());
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_control->PanelReleased(); }

private:
    PlexaX* m_control;
    bool m_initialised = false;
    bool m_hasContext = false;
};

PlexaX::PlexaX(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("PlexaX"));
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setVisible(false);
    layout->addWidget(m_toolBar);
    m_transparencyRow = new QWidget(this);
    m_transparencyRow->setFixedHeight(21);
    auto* row = new QHBoxLayout(m_transparencyRow);
    row->setContentsMargins(4, 0, 0, 0);
    // Named beside it: a bare bar under the tool bar reads as a stray scroll bar.
    auto* caption = new QLabel(tr("Transparency"), m_transparencyRow);
    caption->setObjectName(QStringLiteral("lblTransparency"));
    row->addWidget(caption);
    m_transparency = new QScrollBar(Qt::Horizontal, m_transparencyRow);
    m_transparency->setRange(0, 100);
    m_transparency->setPageStep(0);
    // Set before the signal is connected, so the start value does not reach TransparencyChanged.
    m_transparency->setValue(100);
    m_transparency->setFixedWidth(249);
    m_transparency->setToolTip(tr("Transparency"));
    row->addWidget(m_transparency);
    row->addStretch();
    m_transparencyRow->setVisible(false);
    layout->addWidget(m_transparencyRow);
    m_panel = new PlexaPanel(this);
    layout->addWidget(m_panel, 1);
    // The order matters from here on: CreateActions fills the tool bar made above, and PlxDisable
    // walks the finished actions and asks the panel for a repaint, so both must exist by then.
    CreateActions();
    connect(m_transparency, &QScrollBar::valueChanged, this, &PlexaX::TransparencyChanged);
    resize(539, 301);
    PlxDisable();
}

PlexaX::~PlexaX()
{
    // Sinks are told first, while the scene, the panel and the actions are still there to be
    // asked.
    Raise(kOnDestroy, [](IPlexaXEvents& sink) { sink.OnDestroy(); });
    // The scene's buffers belong to the panel's context.
    if (m_panel->HasContext())
        m_panel->makeCurrent();
    // Freed by hand: left to the member's own destructor, the scene would go only after
    // doneCurrent, with no context to release its buffers in.
    m_scene.reset();
    if (m_panel->HasContext())
        m_panel->doneCurrent();
}

QWidget* PlexaX::GetPanel() const { return m_panel; }

QImage PlexaX::GrabPanel() { return m_panel->grabFramebuffer(); }

void PlexaX::CreateActions()
{
    const struct {
        ActionId id;
        const char* text;
        bool checkable;
        bool checked;
    } rows[] = {
        { TranslateAction, QT_TR_NOOP("Translate"), true, false },
        { RotateAction, QT_TR_NOOP("Rotate"), true, true },
        { ScaleAction, QT_TR_NOOP("Scale"), true, false },
        { LowerJawAction, QT_TR_NOOP("Lower Jaw"), true, true },
        { UpperJawAction, QT_TR_NOOP("Upper Jaw"), true, true },
        { FrontViewAction, QT_TR_NOOP("Front view"), false, false },
        { BackViewAction, QT_TR_NOOP("Back View"), false, false },
        { LeftViewAction, QT_TR_NOOP("Left View"), false, false },
        { RightViewAction, QT_TR_NOOP("Right View"), false, false },
        { TopViewAction, QT_TR_NOOP("Top View"), false, false },
        { BottomViewAction, QT_TR_NOOP("Bottom view"), false, false },
        { AfterBeforeSetupAction, QT_TR_NOOP("After/Before Setup"), true, true },
    };
    for (const auto& row : rows) {
        auto* action = new QAction(tr(row.text), this);
        action->setCheckable(row.checkable);
        action->setChecked(row.checked);
        action->setToolTip(action->text());
        // Stored under its id, so the order of the rows is free, but each id below ActionCount
        // needs a row: SetActionsEnabled dereferences every slot.
        m_actions[row.id] = action;
    }
    // Connected to triggered, which a click or trigger() emits and setChecked does not. The
    // handlers and PlxLoadObject can therefore correct the check marks without starting another
    // round.
    connect(m_actions[TranslateAction], &QAction::triggered, this, [this] { ChooseTransform(TransformMode::Translate); });
    connect(m_actions[RotateAction], &QAction::triggered, this, [this] { ChooseTransform(TransformMode::Rotate); });
    connect(m_actions[ScaleAction], &QAction::triggered, this, [this] { ChooseTransform(TransformMode::Scale); });
    connect(m_actions[LowerJawAction], &QAction::triggered, this, [this](bool on) {
        m_views.GetCurrent().showLowerJaw = on;
        Render();
    });
    connect(m_actions[UpperJawAction], &QAction::triggered, this, [this](bool on) {
        m_views.GetCurrent().showUpperJaw = on;
        Render();
    });
    connect(m_actions[AfterBeforeSetupAction], &QAction::triggered, this, [this](bool on) {
        m_views.GetCurrent().afterSetup = on;
        Render();
    });
    for (const StandardView& view : kStandardViews) {
        const ActionId id = view.action;
        connect(m_actions[id], &QAction::triggered, this, [this, id] { ShowStandardView(id); });
    }
    m_toolBar->addSeparator();
    for (const ActionId id : { TranslateAction, RotateAction, ScaleAction })
        m_toolBar->addAction(m_actions[id]);
    m_toolBar->addSeparator();
    for (const ActionId id : { LowerJawAction, UpperJawAction })
        m_toolBar->addAction(m_actions[id]);
    m_toolBar->addSeparator();
    for (const StandardView& view : kStandardViews)
        m_toolBar->addAction(m_actions[view.action]);
    // The set-up switch stays off the tool bar.
}

// Calls each sink inside its own try block, so one that throws does not keep the event from those
// after it. The loop runs over a copy of the list; a sink that is disconnected meanwhile is still
// told this once and must stay alive until the event is over.
template <class Call>
void PlexaX::Raise(int dispatchId, Call call)
{
    // A sink may disconnect itself while it is told.
    const std::vector<IPlexaXEvents*> sinks = m_sinks;
    for (std::size_t i = 0; i < sinks.size(); ++i) {
        PlexaEventException thrown;
        try {
            call(*sinks[i]);
            // A sink that returned normally has nothing to report; the lines after the handlers
            // run only for one that threw.
            continue;
        } catch (const std::exception& exception) {
            thrown.description = exception.what();
        } catch (...) {
            thrown.description = "an exception that is no std::exception";
        }
        thrown.dispatchId = dispatchId;
        // The position in the list copied for this event, which is the order of connection,
        // counted from 0.
        thrown.sink = static_cast<int>(i);
        if (!m_exceptionCallback)
            continue;
        // The host's own callback must not end the events either.
        try {
            m_exceptionCallback(thrown);
        } catch (...) {
            Zelk::Utils::Log("Plexa: the exception callback threw");
        }
    }
}

void PlexaX::Connect(IPlexaXEvents* sink)
{
    // Null is ignored, and a sink already in the list is not added again, so one Disconnect is
    // enough to remove it.
    if (sink && std::find(m_sinks.begin(), m_sinks.end(), sink) == m_sinks.end())
        m_sinks.push_back(sink);
}

void PlexaX::Disconnect(IPlexaXEvents* sink) { m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), sink), m_sinks.end()); }

void PlexaX::SetActionsEnabled(bool enabled)
{
    for (QAction* action : m_actions)
        action->setEnabled(enabled);
    m_transparency->setEnabled(enabled);
}

// The scene and the camera state are kept; only the actions are locked and the next paint stops
// after clearing the panel. PlxEnable brings the same picture back.
void PlexaX::PlxDisable()
{
    SetActionsEnabled(false);
    m_disabled = true;
    Render();
}

// ContextFailed stays false until the panel has been set up, so a host may enable the control
// before it is first shown.
void PlexaX::PlxEnable()
{
    // Without a scene, or without a context to draw it in, the control stays disabled.
    if (!m_scene || m_panel->ContextFailed()) {
        m_disabled = true;
        return;
    }
    SetActionsEnabled(true);
    m_disabled = false;
    Render();
}

// Returns 1 on success and 0 on failure. The file is read into a new scene first, so a failed load
// leaves the old scene, the views and the buttons as they were. A disabled control stays disabled
// after a load until PlxEnable is called.
int PlexaX::PlxLoadObject(const std::wstring& filePath, int readModel)
{
    auto scene = std::unique_ptr<CMyObject>(new (std::nothrow) CMyObject());
    if (!scene)
        return 0;
    if (!LoadModelFile(*scene, filePath.c_str(), readModel))
        return 0;
    // The assignment below destroys the previous scene, and its buffers can only be released with
    // the context current.
    if (m_panel->HasContext())
        m_panel->makeCurrent();
    m_scene = std::move(scene);
    if (m_panel->HasContext())
        m_panel->doneCurrent();
    m_views.ResetAll();
    m_actions[RotateAction]->setChecked(true);
    m_actions[TranslateAction]->setChecked(false);
    m_actions[ScaleAction]->setChecked(false);
    m_transformMode = TransformMode::Rotate;
    // Moving the bar signals TransparencyChanged, which acts on m_scene, so the new scene has to
    // be in place by now. A bar already at 100 signals nothing.
    if (m_transparency->value() != 100)
        m_transparency->setValue(100);
    const CMyViewport& view = m_views.GetCurrent();
    m_actions[UpperJawAction]->setChecked(view.showUpperJaw);
    m_actions[LowerJawAction]->setChecked(view.showLowerJaw);
    m_actions[AfterBeforeSetupAction]->setChecked(view.afterSetup);
    return 1;
}

void PlexaX::PlxShowToolbar()
{
    m_toolBar->setVisible(true);
    m_transparencyRow->setVisible(true);
}

void PlexaX::PlxHideToolbar()
{
    m_transparencyRow->setVisible(false);
    m_toolBar->setVisible(false);
}

void PlexaX::QvrtExecuteAction(unsigned actionId)
{
    // The ids up to the bottom view can be run from outside; the set-up switch lies above them and
    // is refused like an unknown number. The parameter is unsigned, so there is no negative index
    // to rule out.
    if (actionId > BottomViewAction)
        return;
    QAction* action = m_actions[actionId];
    if (action->isEnabled())
        action->trigger();
}

// Makes the three buttons act as one group. All three are set each time because a click on the
// active button has just unchecked it, and it has to come back on.
void PlexaX::ChooseTransform(TransformMode mode)
{
    m_actions[TranslateAction]->setChecked(mode == TransformMode::Translate);
    m_actions[RotateAction]->setChecked(mode == TransformMode::Rotate);
    m_actions[ScaleAction]->setChecked(mode == TransformMode::Scale);
    m_transformMode = mode;
    Render();
}

void PlexaX::ShowStandardView(ActionId id)
{
    for (const StandardView& view : kStandardViews) {
        if (view.action != id)
            continue;
        CMyViewport& current = m_views.GetCurrent();
        // Reset comes first because it also clears zoom and pan and turns both jaws on; the angles
        // and jaws of the chosen view then replace its defaults. After it, the buttons are matched
        // to what is shown.
        current.Reset();
        SetRotation(view.x, view.y, view.z);
        current.showUpperJaw = view.upper;
        current.showLowerJaw = view.lower;
        Render();
        m_actions[UpperJawAction]->setChecked(current.showUpperJaw);
        m_actions[LowerJawAction]->setChecked(current.showLowerJaw);
    }
}

void PlexaX::TransparencyChanged(int position)
{
    if (!m_scene)
        return;
    // The bar runs from 0 to 100 and the scene takes a fraction, so 75 becomes 0.75.
    m_scene->SetTransparency(position * 0.01f);
    Render();
}

// Subtracts or adds as many whole turns as needed. For 270, ceil(450 / 360) - 1 is 1, which gives
// -90. Both ends are kept: 540 becomes 180, -540 becomes -180, and -180 itself passes unchanged,
// as the right view needs.
float PlexaX::WrapAngle(float v)
{
    if (v > 180.0f)
        return v - 360.0f * (std::ceil((v + 180.0f) / 360.0f) - 1.0f);
    if (v < -180.0f)
        return v + 360.0f * (std::ceil((180.0f - v) / 360.0f) - 1.0f);
    return v;
}

void PlexaX::SetRotation(float x, float y, float z)
{
    m_views.GetCurrent().angles = CMyVector(WrapAngle(x), WrapAngle(y), WrapAngle(z));
}

void PlexaX::AddRotation(float dx, float dy, float dz)
{
    const CMyVector& a = m_views.GetCurrent().angles;
    // The sums are worked out as plain floats before SetRotation replaces the vector that a refers
    // to. The scale and translation versions work the same way.
    SetRotation(a.x + dx, a.y + dy, a.z + dz);
}

void PlexaX::SetScale(float x, float y, float z)
{
    m_views.GetCurrent().scale = CMyVector(ClampScale(x), ClampScale(y), ClampScale(z));
}

void PlexaX::AddScale(float dx, float dy, float dz)
{
    const CMyVector& s = m_views.GetCurrent().scale;
    SetScale(s.x + dx, s.y + dy, s.z + dz);
}

void PlexaX::SetTranslation(float x, float y, float z) { m_views.GetCurrent().translation = CMyVector(x, y, z); }

void PlexaX::AddTranslation(float dx, float dy, float dz)
{
    const CMyVector& t = m_views.GetCurrent().translation;
    SetTranslation(t.x + dx, t.y + dy, t.z + dz);
}

void PlexaX::Render() { m_panel->update(); }

void PlexaX::PanelResized(int width, int height)
{
    // Negative sizes are raised to 0 before the cast, which would otherwise turn them into huge
    // unsigned values.
    m_views.LayoutViewports(static_cast<unsigned>(std::max(0, width)), static_cast<unsigned>(std::max(0, height)));
    Render();
}

void PlexaX::PaintPanel(int width, int height)
{
    // Widget sizes are in logical pixels while OpenGL counts device pixels: at a ratio of 1.5, 200
    // logical pixels become 300.
    const qreal ratio = m_panel->devicePixelRatioF();
    // The whole panel first: the views leave a border that would keep whatever the buffer held.
    glScissor(0, 0, int(width * ratio), int(height * ratio));
    glClearColor(kBackground[0], kBackground[1], kBackground[2], 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Past this point a scene exists: PlxEnable refuses to enable without one, and a load only
    // ever replaces it.
    if (m_disabled)
        return;
    bool drawn = false;
    const auto paint = [&](CMyViewport& view) {
        PaintViewport(m_scene.get(), view, int(view.originX * ratio), int(view.originY * ratio),
            int(view.width * ratio), int(view.height * ratio));
    };
    // Viewports with a pending repaint are drawn and their count goes down by one per paint.
    for (int i = 0; i < m_views.count; ++i) {
        CMyViewport& view = m_views.viewports[i];
        if (view.redrawCount > 0) {
            paint(view);
            --view.redrawCount;
            drawn = true;
        }
    }
    CMyViewport& current = m_views.GetCurrent();
    // The panel has just been cleared, so a paint that nobody counted, such as one asked for by
    // Render, still has to draw the current view.
    if (!drawn)
        paint(current);
    // Without lighting and the depth test the marks keep their plain green and lie over the model.
    // The projection set next makes one unit one logical pixel of the current viewport, the units
    // DrawTrackballMarks uses.
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(current.originX, current.originX + current.width, current.originY, current.originY + current.height, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (m_transformMode == TransformMode::Rotate || m_transformMode == TransformMode::Roll)
        DrawTrackballMarks(current);
}

void PlexaX::PanelPressed(Qt::MouseButton button, int x, int y)
{
    if (m_disabled || button != Qt::LeftButton)
        return;
    // Qt counts y downwards from the top and the viewports count upwards from the bottom: in a
    // panel 300 high, y 20 becomes 280.
    const int flipped = m_panel->height() - y;
    m_lastX = x;
    m_lastY = flipped;
    m_dragging = true;
    if (m_transformMode == TransformMode::Rotate || m_transformMode == TransformMode::Roll) {
        const CMyViewport& view = m_views.GetCurrent();
        // A press in the middle half of both sides turns the model, one outside it rolls it. In a
        // viewport 400 wide at the origin, x from 101 to 299 counts as inside. The choice holds
        // for the whole drag and is made anew at the next press.
        const bool inside = x > view.originX + view.width / 4 && x < view.originX + view.width - view.width / 4
            && flipped > view.originY + view.height / 4 && flipped < view.originY + view.height - view.height / 4;
        m_transformMode = inside ? TransformMode::Rotate : TransformMode::Roll;
    }
}

void PlexaX::PanelMoved(Qt::MouseButtons buttons, int x, int y)
{
    const int flipped = m_panel->height() - y;
    const float dx = float(x - m_lastX);
    const float dy = float(flipped - m_lastY);
    // Kept up to date even when no drag is on, so each step measures only the way since the last
    // event.
    m_lastX = x;
    m_lastY = flipped;
    // A release that never reached the panel would leave the drag running; a move with neither
    // button held ends it.
    if (!(buttons & (Qt::LeftButton | Qt::RightButton)))
        m_dragging = false;
    if (!m_dragging)
        return;
    const CMyViewport& view = m_views.GetCurrent();
    switch (m_transformMode) {
    case TransformMode::Rotate:
        // Dragging up or down tilts about x and dragging sideways turns about y, 0.36 degrees a
        // pixel, so 100 pixels give 36 degrees.
        AddRotation(0.36f * dy, -0.36f * dx, 0);
        break;
    case TransformMode::Roll: {
        // Each direction of movement is weighted by its distance from the centre line: 0 on the
        // line, rising to 1 a quarter of the side away and staying there. With h 200, dx 10 and yr
        // 125 the weight is 25 / 50, so a gets -0.9; at yr 190 it gets the full -1.8 and at yr 10
        // it gets +1.8. The opposite signs on opposite sides make a circular drag add up in one
        // direction.
        const float r = 0.18f;
        const int xr = x - view.originX, yr = flipped - view.originY, w = view.width, h = view.height;
        float a = 0.0f;
        if (yr > h / 2)
            a += yr < h / 2 + h / 4 ? -r * dx * (yr - 0.5f * h) / (0.25f * h) : -r * dx;
        else
            a += yr > h / 4 ? r * dx * (1.0f - (yr - 0.25f * h) / (0.25f * h)) : r * dx;
        if (xr > w / 2)
            a += xr < w / 2 + w / 4 ? r * dy * (xr - 0.5f * w) / (0.25f * w) : r * dy;
        else
            a += xr > w / 4 ? -r * dy * (1.0f - (xr - 0.25f * w) / (0.25f * w)) : -r * dy;
        AddRotation(0, 0, a);
        break;
    }
    case TransformMode::Scale: {
        // Moving right or up enlarges, and one step serves all three axes: 30 pixels right and 20
        // up add 0.5. SetScale keeps the result within the limits.
        const float s = 0.01f * (dx + dy);
        AddScale(s, s, s);
        break;
    }
    case TransformMode::Translate:
        AddTranslation(0.2f * dx, 0.2f * dy, 0);
        break;
    }
    Render();
}

void PlexaX::PanelReleased() { m_dragging = false; }

void PlexaX::keyPressEvent(QKeyEvent* event)
{
    // Keys that produce no text, such as the arrows, go to Qt's own handling and raise no event.
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    short key = static_cast<short>(event->text().at(0).unicode());
    Raise(kOnKeyPress, [&key](IPlexaXEvents& sink) { sink.OnKeyPress(key); });
    // Stored after the sinks have run, and the lambda holds key by reference, so GetLastKey
    // returns what key contains once they are done.
    m_lastKey = key;
}

void PlexaX::mouseReleaseEvent(QMouseEvent* event)
{
    Raise(kOnClick, [](IPlexaXEvents& sink) { sink.OnClick(); });
    // The base handler runs after the sinks, so the widget has to survive their calls; a sink that
    // wants to be rid of the control must use a deferred deletion.
    QWidget::mouseReleaseEvent(event);
}

void PlexaX::mouseDoubleClickEvent(QMouseEvent* event)
{
    Raise(kOnDblClick, [](IPlexaXEvents& sink) { sink.OnDblClick(); });
    QWidget::mouseDoubleClickEvent(event);
}

void PlexaX::changeEvent(QEvent* event)
{
    // Qt sends the same event type for gaining and losing activation, so the window's present
    // state decides which of the two is raised.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Raise(kOnActivate, [](IPlexaXEvents& sink) { sink.OnActivate(); });
        else
            Raise(kOnDeactivate, [](IPlexaXEvents& sink) { sink.OnDeactivate(); });
    }
    QWidget::changeEvent(event);
}

void PlexaX::paintEvent(QPaintEvent* event)
{
    Raise(kOnPaint, [](IPlexaXEvents& sink) { sink.OnPaint(); });
    QWidget::paintEvent(event);
}

} // namespace Plexa
