#include "zelk/components/CustomPictureWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/HistoryCommandCustomViewWidget.h"
#include "zelk/components/PictureWidget.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/CustomViewPanes.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStringListModel>
#include <QVBoxLayout>

#include <memory>

namespace Zelk::Components {

namespace {

enum ActionIndex { Top, Bottom, Left, Right, Front, Back, SetPicture, SetNote, SetNewestNote, SetOldestNote };
// View directions of the view actions, in action order.
constexpr int kDirections[6] = { 5, 4, 2, 3, 0, 1 };

QImage DecodePicture(const Images::InternalImage& picture)
{
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(picture.GetData().data()),
        static_cast<int>(picture.GetData().size()));
    return image;
}

Images::InternalImage* FindPicture(Studies::Study* study, int number)
{
    if (!study || !study->GetCurrentGeometry() || number < 0)
        return nullptr;
    return study->GetInternalImageByNumber(number);
}

// A modal list of rows with Apply and Cancel; the chosen row, or -1.
int PickRow(const QString& title, const QStringList& rows)
{
    std::unique_ptr<QDialog> dialog(new QDialog(nullptr));
    dialog->setWindowTitle(title);
    dialog->setMinimumSize(300, 500);
    auto* grid = new QGridLayout(dialog.get());
    auto* list = new QListView(dialog.get());
    list->setViewMode(QListView::ListMode);
    auto* model = new QStringListModel(rows, list);
    list->setModel(model);
    auto* apply = new QPushButton(QCoreApplication::translate("CustomPictureWidget", "Apply"), dialog.get());
    auto* cancel = new QPushButton(QCoreApplication::translate("CustomPictureWidget", "Cancel"), dialog.get());
    QObject::connect(apply, &QPushButton::clicked, dialog.get(), &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::reject);
    grid->addWidget(list, 0, 0, 1, 2);
    grid->addWidget(apply, 1, 0);
    grid->addWidget(cancel, 1, 1);
    if (dialog->exec() != QDialog::Accepted)
        return -1;
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

} // namespace

CustomPictureWidget::CustomPictureWidget(QWidget* parent, int paneIndex)
    : QWidget(parent)
    , m_paneIndex(paneIndex)
{
    for (int index = 0; index < kActionCount; ++index)
        m_actions[index] = new QAction(this);
    for (int index = Top; index <= Back; ++index)
        m_actions[index]->setData(kDirections[index]);
    connect(m_actions[SetPicture], &QAction::triggered, this, &CustomPictureWidget::SetPictureActionTriggered);
    connect(m_actions[SetNote], &QAction::triggered, this, &CustomPictureWidget::SetNoteActionTriggered);
    connect(m_actions[SetNewestNote], &QAction::triggered, this, &CustomPictureWidget::SetNewestNoteActionTriggered);
    connect(m_actions[SetOldestNote], &QAction::triggered, this, &CustomPictureWidget::SetOldestNoteActionTriggered);
    RetranslateUi();

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(this);
    m_canvas = new PictureWidget;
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

void CustomPictureWidget::RecordChange()
{
    auto* set = new History::HistorySet;
    set->AddCommand(new History::Components::HistoryCommandCustomViewWidget(set, study));
    History::HistoryManager::Instance().AddHistorySet(set);
}

void CustomPictureWidget::SetModelActionTriggered(QAction* action)
{
    if (!study || !action)
        return;
    RecordChange();
    CustomViewPanes::SetPaneModel(study->GetCustomViewLayout(), 
        m_paneIndex, action->data().toInt(), static_cast<int>(study->GetCurrentGeometryIndex()));
    study->NotifyViewsHook7(m_paneIndex);
    study->Modified();
    study->ComponentsChanged();
    study->NotifyViewsHook6();
}

void CustomPictureWidget::SetNewestNoteActionTriggered()
{
    if (!study)
        return;
    RecordChange();
    CustomViewPanes::SetPaneNote(study->GetCustomViewLayout(), m_paneIndex, CustomViewPanes::kNewestNoteKey, 0);
    study->Modified();
    study->NotifyViewsHook6();
}

void CustomPictureWidget::SetOldestNoteActionTriggered()
{
    if (!study)
        return;
    RecordChange();
    CustomViewPanes::SetPaneNote(study->GetCustomViewLayout(), m_paneIndex, CustomViewPanes::kOldestNoteKey, 0);
    study->Modified();
    study->NotifyViewsHook6();
}

QStringList CustomPictureWidget::GetPictureRowTexts() const
{
    QStringList rows;
    const Geometry::Geometry* current = study ? study->GetCurrentGeometry() : nullptr;
    if (!current)
        return rows;
    const int xrayIndex = current->GetParameters().xrayIndex;
    const std::vector<Images::InternalImage*> pictures = study->GetInternalImageList();
    for (std::size_t row = 0; row < pictures.size(); ++row) {
        const Images::InternalImage& picture = *pictures[row];
        QString text = QString::fromStdWString(picture.GetName());
        if (picture.IsCalibrated())
            text += QStringLiteral(" (CA)");
        if (static_cast<int>(row) == xrayIndex)
            text += QStringLiteral(" (*)");
        if (picture.HasDate()) {
            int day = 0, month = 0, year = 0;
            picture.GetDate(day, month, year);
            text += QDate(year, month, day).toString(QStringLiteral(" [yyyy-MM-dd]"));
        } else {
            text += tr(" [no date]");
        }
        rows << text;
    }
    return rows;
}

std::vector<CustomPictureWidget::NoteRow> CustomPictureWidget::GetNoteRows() const
{
    std::vector<NoteRow> rows;
    if (!study || !study->GetCurrentGeometry())
        return rows;
    for (std::size_t model = 0; model < study->GetGeometryCount(); ++model) {
        const Geometry::Geometry* scene = study->GetGeometry(static_cast<unsigned>(model));
        if (!scene)
            continue;
        for (const auto& entry : scene->GetRegionNotes())
            if (entry.second)
                rows.push_back({ QString::fromStdWString(entry.second->body), entry.first, static_cast<int>(model) });
    }
    return rows;
}

void CustomPictureWidget::ApplyPictureRow(int row)
{
    if (!study || !study->GetCurrentGeometry())
        return;
    const std::vector<Images::InternalImage*> pictures = study->GetInternalImageList();
    if (row < 0 || row >= static_cast<int>(pictures.size()))
        return;
    RecordChange();
    CustomViewPanes::SetPanePicture(study->GetCustomViewLayout(), m_paneIndex, pictures[static_cast<std::size_t>(row)]->GetNumber());
    study->Modified();
    study->ComponentsChanged();
    study->NotifyViewsHook6();
}

void CustomPictureWidget::ApplyNoteRow(int row)
{
    const std::vector<NoteRow> rows = GetNoteRows();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    RecordChange();
    const NoteRow& chosen = rows[static_cast<std::size_t>(row)];
    CustomViewPanes::SetPaneNote(study->GetCustomViewLayout(), m_paneIndex, chosen.key, chosen.model);
    study->Modified();
    study->ComponentsChanged();
    study->NotifyViewsHook6();
}

void CustomPictureWidget::SetPictureActionTriggered()
{
    ApplyPictureRow(PickRow(tr("Pick picture"), GetPictureRowTexts()));
}

void CustomPictureWidget::SetNoteActionTriggered()
{
    QStringList texts;
    for (const NoteRow& row : GetNoteRows())
        texts << row.text;
    ApplyNoteRow(PickRow(tr("Pick note"), texts));
}

void CustomPictureWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton || !ApplicationSettings::ApplicationSettings::Instance().GetGeneral().allowModCustomWidget)
        return;
    RetranslateUi();
    QMenu menu(this);
    auto* models = new QMenu(tr("Set model"), &menu);
    for (const int index : { Back, Front, Top, Bottom, Left, Right })
        models->addAction(m_actions[index]);
    connect(models, &QMenu::triggered, this, &CustomPictureWidget::SetModelActionTriggered);
    menu.addMenu(models);
    menu.addAction(m_actions[SetPicture]);
    auto* notes = new QMenu(tr("Set note"), &menu);
    notes->addAction(m_actions[SetNote]);
    notes->addAction(m_actions[SetNewestNote]);
    notes->addAction(m_actions[SetOldestNote]);
    menu.addMenu(notes);
    menu.exec(event->globalPos());
}

void CustomPictureWidget::mouseDoubleClickEvent(QMouseEvent* /*event*/) { MouseDoubleClickedSlot(); }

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
