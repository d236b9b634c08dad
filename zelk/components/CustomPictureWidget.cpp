/*
 * Shows one picture of the study, scaled to the pane, and lets the user change what the pane
 * holds. A picture number leads through FindPicture and DecodePicture to m_shownPicture, which
 * RefreshPicture hands to the canvas in the scroll area. The right-click menu and the row methods
 * change nothing here themselves: they pass the study and the pane index to
 * CustomViewPaneCommands. A double click decodes the picture again and opens it unscaled in a
 * separate window.
 */
#include "zelk/components/CustomPictureWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/CustomViewPaneCommands.h"
#include "zelk/components/PictureWidget.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// The order is shared with kDirections and with the texts in RetranslateUi. The six view actions
// must stay first, because the constructor loops from Top to Back to give them their directions.
enum ActionIndex { Top, Bottom, Left, Right, Front, Back, SetPicture, SetNote, SetNewestNote, SetOldestNote };
// View directions of the view actions, in action order.
constexpr int kDirections[6] = { 5, 4, 2, 3, 0, 1 };

// A picture without a decoded image yields a null QImage, which callers test with isNull().
QImage DecodePicture(const Images::InternalImage& picture)
{
    const QImage* decoded = picture.GetImage();
    return decoded ? *decoded : QImage();
}

// Negative numbers mean no picture and are refused before the study is asked; a study without a
// current geometry gives none either.
Images::InternalImage* FindPicture(Studies::Study* study, int number)
{
    if (!study || !study->GetCurrentGeometry() || number < 0)
        return nullptr;
    return study->GetInternalImageByNumber(number);
}

} // namespace

CustomPictureWidget::CustomPictureWidget(QWidget* parent, int paneIndex)
    : QWidget(parent)
    , m_paneIndex(paneIndex)
{
    for (int index = 0; index < kActionCount; ++index)
        m_actions[index] = new QAction(this);
    // Each view action carries its direction as data, read back in SetModelActionTriggered: Top
    // carries 5, Front carries 0.
    for (int index = Top; index <= Back; ++index)
        m_actions[index]->setData(kDirections[index]);
    connect(m_actions[SetPicture], &QAction::triggered, this, &CustomPictureWidget::SetPictureActionTriggered);
    connect(m_actions[SetNote], &QAction::triggered, this, &CustomPictureWidget::SetNoteActionTriggered);
    connect(m_actions[SetNewestNote], &QAction::triggered, this, &CustomPictureWidget::SetNewestNoteActionTriggered);
    connect(m_actions[SetOldestNote], &QAction::triggered, this, &CustomPictureWidget::SetOldestNoteActionTriggered);
    // The actions must exist by now, since this call sets the text of each one.
    RetranslateUi();

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(this);
    m_canvas = new PictureWidget;
    // The scroll area takes ownership of the canvas, which was made without a parent.
    m_scrollArea->setWidget(m_canvas);
    box->addWidget(m_scrollArea);
}

CustomPictureWidget::~CustomPictureWidget() = default;

void CustomPictureWidget::RetranslateUi()
{
    const char* texts[kActionCount] = { QT_TR_NOOP("Top"), QT_TR_NOOP("Bottom"), QT_TR_NOOP("Left"),
        QT_TR_NOOP("Right"), QT_TR_NOOP("Front"), QT_TR_NOOP("Back"), QT_TR_NOOP("Set picture"),
        QT_TR_NOOP("Set note"), QT_TR_NOOP("Set newest note"), QT_TR_NOOP("Set oldest note") };
    for (int index = 0; index < kActionCount; ++index)
        m_actions[index]->setText(tr(texts[index]));
}

// The number -1 empties the pane. With another number the old picture stays until RefreshPicture
// has a decoded one to replace it.
void CustomPictureWidget::SetPictureNumber(int number)
{
    m_pictureNumber = number;
    if (number == -1) {
        m_caption.clear();
        m_shownPicture = QImage();
    }
    RefreshPicture();
    repaint();
}

void CustomPictureWidget::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

// Without a study the pane is cleared, but a number that finds no picture keeps the one shown.
// Scaling fits the picture inside the pane: 800 by 600 in a pane of 400 by 400 becomes 400 by 300.
void CustomPictureWidget::RefreshPicture()
{
    if (!study) {
        m_shownPicture = QImage();
        m_caption.clear();
    } else if (const Images::InternalImage* picture = FindPicture(study, m_pictureNumber)) {
        const QImage decoded = DecodePicture(*picture);
        // A picture that does not decode leaves the one shown before.
        if (!decoded.isNull())
            m_shownPicture = decoded.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    m_canvas->SetImage(m_shownPicture);
}

void CustomPictureWidget::SetModelActionTriggered(QAction* action)
{
    if (!study || !action)
        return;
    CustomViewPaneCommands::SetModel(study, m_paneIndex, action->data().toInt());
}

void CustomPictureWidget::SetNewestNoteActionTriggered()
{
    CustomViewPaneCommands::SetNewestNote(study, m_paneIndex);
}

void CustomPictureWidget::SetOldestNoteActionTriggered()
{
    CustomViewPaneCommands::SetOldestNote(study, m_paneIndex);
}

QStringList CustomPictureWidget::GetPictureRowTexts() const
{
    return CustomViewPaneCommands::GetPictureRows(study);
}

std::vector<CustomPictureWidget::NoteRow> CustomPictureWidget::GetNoteRows() const
{
    return CustomViewPaneCommands::GetNoteRows(study);
}

void CustomPictureWidget::ApplyPictureRow(int row)
{
    CustomViewPaneCommands::ApplyPictureRow(study, m_paneIndex, row);
}

void CustomPictureWidget::ApplyNoteRow(int row)
{
    CustomViewPaneCommands::ApplyNoteRow(study, m_paneIndex, row);
}

void CustomPictureWidget::SetPictureActionTriggered()
{
    ApplyPictureRow(CustomViewPaneCommands::PickRow(
        tr("Pick picture"), GetPictureRowTexts(), study ? study->GetCurrentGeometry() : nullptr));
}

void CustomPictureWidget::SetNoteActionTriggered()
{
    QStringList texts;
    // The texts keep the order of GetNoteRows, so the index picked from the list is also the
    // note's row.
    for (const NoteRow& row : GetNoteRows())
        texts << row.text;
    ApplyNoteRow(CustomViewPaneCommands::PickRow(tr("Pick note"), texts));
}

void CustomPictureWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton || !ApplicationSettings::ApplicationSettings::Instance().GetGeneral().allowModCustomWidget)
        return;
    // Set again before each menu, so the texts follow a language changed since construction.
    RetranslateUi();
    QMenu menu(this);
    auto* models = new QMenu(tr("Set model"), &menu);
    for (const int index : { Back, Front, Top, Bottom, Left, Right })
        models->addAction(m_actions[index]);
    // Connected to this submenu alone, so the picture and note actions, which carry no direction,
    // do not reach the slot.
    connect(models, &QMenu::triggered, this, &CustomPictureWidget::SetModelActionTriggered);
    menu.addMenu(models);
    menu.addAction(m_actions[SetPicture]);
    auto* notes = new QMenu(tr("Set note"), &menu);
    notes->addAction(m_actions[SetNote]);
    notes->addAction(m_actions[SetNewestNote]);
    notes->addAction(m_actions[SetOldestNote]);
    menu.addMenu(notes);
    // Blocks until the menu closes. The submenus are then destroyed with the menu, while the
    // actions belong to the pane and serve the next one.
    menu.exec(event->globalPos());
}

void CustomPictureWidget::mouseDoubleClickEvent(QMouseEvent* /*event*/) { MouseDoubleClickedSlot(); }

// Decodes afresh because m_shownPicture is already reduced to the pane's size. A missing or
// undecodable picture opens no window.
void CustomPictureWidget::MouseDoubleClickedSlot()
{
    const Images::InternalImage* picture = FindPicture(study, m_pictureNumber);
    if (!picture)
        return;
    const QImage decoded = DecodePicture(*picture);
    if (decoded.isNull())
        return;
    // A window of its own with the whole picture and its description; it deletes itself.
    auto* window = new QWidget(this, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QString::fromStdWString(picture->GetName()));
    auto* box = new QVBoxLayout(window);
    auto* canvas = new QLabel(window);
    canvas->setPixmap(QPixmap::fromImage(decoded));
    box->addWidget(canvas);
    box->addWidget(new QLabel(QString::fromStdWString(picture->GetDescription()), window));
    window->resize(decoded.size());
    window->show();
}

// The canvas draws the picture; the pane itself draws nothing.
void CustomPictureWidget::paintEvent(QPaintEvent* /*event*/) {}

} // namespace Zelk::Components
