/*
 * Shows one picture in a pane, either a study picture known by its number or a picture file
 * without one, and opens a study picture at full size on a double click. The setters record the
 * source, then RefreshPicture turns it into an image scaled to the pane and hands that to the
 * canvas. The study pointer is read afresh at each refresh, double click and menu choice, so it
 * has to be set before a number is given. Menu slots and row methods pass on to CustomViewPaneMenu
 * and CustomViewPaneCommands.
 */
#include "zelk/components/views/CustomPictureWidget.h"

#include "zelk/components/views/CustomViewPaneCommands.h"
#include "zelk/components/views/CustomViewPaneMenu.h"
#include "zelk/components/views/PictureWidget.h"
#include "zelk/components/views/ViewPictureWidgetWithDescription.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// Turns a missing decoded image into a null QImage, so callers test isNull() and handle no
// pointer.
QImage DecodePicture(const Images::InternalImage& picture)
{
    const QImage* decoded = picture.GetImage();
    return decoded ? *decoded : QImage();
}

// Rejecting negative numbers keeps -1, the mark for "no study picture", out of the lookup;
// RefreshPicture then falls through to the picture file.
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
    // The lambda reads the member when a choice is made. Copying the pointer here would fix it at
    // null, since the layout sets the study later.
    m_menu = new CustomViewPaneMenu(this, paneIndex, [this] { return study; });

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(this);
    m_canvas = new PictureWidget;
    m_canvas->installEventFilter(this);
    m_scrollArea->setWidget(m_canvas);
    box->addWidget(m_scrollArea);
}

CustomPictureWidget::~CustomPictureWidget() = default;

void CustomPictureWidget::RetranslateUi() { m_menu->RetranslateUi(); }

QAction* CustomPictureWidget::GetAction(int index) const { return m_menu->GetAction(index); }

void CustomPictureWidget::SetPictureNumber(int number)
{
    m_pictureNumber = number;
    // Dropped before the refresh, or a number the study does not have would bring the old file
    // back.
    m_filePicture = QImage();
    // With -1 and no file, RefreshPicture assigns no new image while a study is set, so the old
    // one is cleared here.
    if (number == -1) {
        m_caption.clear();
        m_shownPicture = QImage();
    }
    RefreshPicture();
    repaint();
}

void CustomPictureWidget::ShowFilePicture(const QImage& picture, const QString& caption)
{
    // -1 makes FindPicture answer null, which sends RefreshPicture to the file branch.
    m_pictureNumber = -1;
    m_filePicture = picture;
    m_caption = caption;
    RefreshPicture();
    repaint();
}

void CustomPictureWidget::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void CustomPictureWidget::RefreshPicture()
{
    // Without a study even a picture file is not shown. m_filePicture is kept, so a refresh with a
    // study shows it again.
    if (!study) {
        m_shownPicture = QImage();
        m_caption.clear();
    } else if (const Images::InternalImage* picture = FindPicture(study, m_pictureNumber)) {
        const QImage decoded = DecodePicture(*picture);
        // A picture that does not decode leaves the one shown before.
        if (!decoded.isNull())
            m_shownPicture = decoded.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    } else if (!m_filePicture.isNull()) {
        // The proportions are kept: a file of 800 x 400 in a pane of 400 x 400 becomes 400 x 200.
        m_shownPicture = m_filePicture.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    m_canvas->SetImage(m_shownPicture);
}

void CustomPictureWidget::SetModelActionTriggered(QAction* action) { m_menu->SetModelActionTriggered(action); }

void CustomPictureWidget::SetNewestNoteActionTriggered() { m_menu->SetNewestNoteActionTriggered(); }

void CustomPictureWidget::SetOldestNoteActionTriggered() { m_menu->SetOldestNoteActionTriggered(); }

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

void CustomPictureWidget::SetPictureActionTriggered() { m_menu->SetPictureActionTriggered(); }

void CustomPictureWidget::SetNoteActionTriggered() { m_menu->SetNoteActionTriggered(); }

void CustomPictureWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && CustomViewPaneMenu::IsAllowed())
        m_menu->Exec(event->globalPos(), nullptr);
}

void CustomPictureWidget::mouseDoubleClickEvent(QMouseEvent* /*event*/) { MouseDoubleClickedSlot(); }

bool CustomPictureWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event here, so the canvas does not handle the same double click as
    // well.
    if (watched == m_canvas && event->type() == QEvent::MouseButtonDblClick) {
        MouseDoubleClickedSlot();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CustomPictureWidget::MouseDoubleClickedSlot()
{
    // A picture file has the number -1, so a double click on it opens no window.
    const Images::InternalImage* picture = FindPicture(study, m_pictureNumber);
    if (!picture)
        return;
    // Fetched again from the study because m_shownPicture is already scaled to the pane, while the
    // window takes the full size.
    const QImage decoded = DecodePicture(*picture);
    if (decoded.isNull())
        return;
    // Hidden, not deleted, when the picture is clicked; it goes with the pane.
    auto* window = new ViewPictureWidgetWithDescription(this);
    window->resize(decoded.size());
    window->SetImage(decoded);
    window->SetDescription(QString::fromStdWString(picture->GetDescription()));
    window->show();
}

// The canvas draws the picture; the pane itself draws nothing.
void CustomPictureWidget::paintEvent(QPaintEvent* /*event*/) {}

} // namespace Zelk::Components
