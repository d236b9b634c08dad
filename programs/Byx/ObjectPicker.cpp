#include "programs/Byx/ObjectPicker.h"

#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/Messages.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

namespace Byx {

// A note, arrow or picture of the picker: a click marks it, a double click confirms.
class PickerItem : public QLabel {
    Q_OBJECT
public:
    PickerItem(int group, int index, QWidget* parent)
        : QLabel(parent)
        , group(group)
        , index(index)
    {
        setAlignment(Qt::AlignCenter);
        SetMarked(false);
    }
    void SetMarked(bool marked)
    {
        this->marked = marked;
        setFrameShape(marked ? QFrame::Box : QFrame::NoFrame);
        setLineWidth(1);
    }
    int group;
    int index;
    bool marked = false;
    uint32_t colour = 0; // the note's background, the arrow's line

signals:
    void ClickedSignal(PickerItem* item);
    void DoubleClickedSignal(PickerItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            emit ClickedSignal(this);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            emit DoubleClickedSignal(this);
    }
};

namespace {

enum Group { Notes = 0, Arrows = 1, Pictures = 2 };

struct PageInfo {
    const char* key;
    Msg caption;
    std::vector<int> pictures;
};

const std::vector<PageInfo>& PageTable()
{
    static const std::vector<PageInfo> pages = {
        {"post-it", Msg::PostIt, {}},
        {"frecce", Msg::Arrows, {}},
        {"frecce_curve", Msg::CurvedArrows, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"corone", Msg::Crowns, {8, 9, 10, 11}},
        {"ponti", Msg::Pontics, {12, 13, 14, 15, 26, 29}},
        {"impianti", Msg::Implants, {16, 17, 18, 19, 24, 25, 30, 31, 32}},
        {"viti", Msg::AnchorageScrews, {20, 21, 22, 23, 27, 28}},
    };
    return pages;
}

QPixmap ArrowPicture(uint32_t colour, int thickness)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPen pen(DrawingHelpers::ToColor(colour));
    pen.setWidth(thickness * 2);
    painter.setPen(pen);
    painter.drawLine(10, 54, 54, 10);
    painter.drawLine(54, 10, 38, 12);
    painter.drawLine(54, 10, 52, 26);
    return QPixmap::fromImage(image);
}

} // namespace

QImage ObjectPicker::Picture(int index)
{
    // Stand-ins drawn by the program: a shape of the page's kind on magenta, with its number.
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3));
    const int kind = index <= 7 ? 0 : index <= 11 ? 1 : (index <= 15 || index == 26 || index == 29) ? 2
        : (index <= 19 || index == 24 || index == 25 || index >= 30) ? 3 : 4;
    switch (kind) {
    case 0:
        painter.drawArc(QRect(20, 20, 88, 88), 0, 180 * 16);
        break;
    case 1:
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRect(30, 20, 68, 88), 20, 20);
        break;
    case 2:
        painter.setBrush(QColor(240, 240, 220));
        painter.drawRect(QRect(16, 40, 96, 48));
        break;
    case 3:
        painter.setBrush(Qt::lightGray);
        painter.drawRect(QRect(52, 16, 24, 96));
        break;
    default:
        painter.setBrush(Qt::darkGray);
        painter.drawEllipse(QRect(44, 16, 40, 40));
        painter.drawLine(64, 56, 64, 112);
        break;
    }
    painter.drawText(QRect(0, 96, 128, 32), Qt::AlignCenter, QString::number(index));
    return image;
}

ObjectPicker& ObjectPicker::Instance()
{
    static ObjectPicker* picker = new ObjectPicker;
    return *picker;
}

ObjectPicker::ObjectPicker()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
    setFixedSize(638, 501);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabBar(this);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_pages, 1);

    auto addItem = [this](QGridLayout* grid, int group, int index, int row, int column) {
        auto* item = new PickerItem(group, index, grid->parentWidget());
        grid->addWidget(item, row, column);
        connect(item, &PickerItem::ClickedSignal, this, &ObjectPicker::ItemClicked);
        connect(item, &PickerItem::DoubleClickedSignal, this, [this](PickerItem* clicked) {
            ItemClicked(clicked);
            Confirm();
        });
        return item;
    };

    const uint32_t noteColours[] = {0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFFFFF};
    const uint32_t arrowColours[] = {255, 16711680, 65280, 16711935};
    for (const PageInfo& info : PageTable()) {
        m_tabs->addTab(QString());
        auto* page = new QWidget(m_pages);
        auto* grid = new QGridLayout(page);
        const QString key = QString::fromLatin1(info.key);
        if (key == QLatin1String("post-it")) {
            for (int i = 0; i < 4; ++i) {
                PickerItem* note = addItem(grid, Notes, i, 0, i);
                note->setText(QStringLiteral("Post-it"));
                note->colour = noteColours[i];
                note->setAutoFillBackground(true);
                QPalette palette = note->palette();
                palette.setColor(QPalette::Window, i == 3 ? palette.color(QPalette::Base) : DrawingHelpers::ToColor(noteColours[i]));
                note->setPalette(palette);
                note->setMinimumSize(100, 100);
                m_notes.push_back(note);
            }
        } else if (key == QLatin1String("frecce")) {
            for (int i = 0; i < 16; ++i) {
                PickerItem* arrow = addItem(grid, Arrows, i, i / 4, i % 4);
                arrow->colour = arrowColours[i / 4];
                arrow->setPixmap(ArrowPicture(arrow->colour, i % 4 + 1));
                m_arrows.push_back(arrow);
            }
        } else {
            int n = 0;
            for (int index : info.pictures) {
                PickerItem* picture = addItem(grid, Pictures, index, n / 4, n % 4);
                picture->setPixmap(QPixmap::fromImage(Picture(index)));
                m_pictures.push_back(picture);
                ++n;
            }
        }
        m_pages->addWidget(page);
    }
    m_notes[0]->SetMarked(true);
    m_arrows[0]->SetMarked(true);
    for (PickerItem* picture : m_pictures)
        picture->SetMarked(picture->index == 0);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("cmdAction0"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cmdAction1"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &ObjectPicker::Confirm);
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_confirmed = false;
        done(QDialog::Rejected);
    });
    connect(m_tabs, &QTabBar::currentChanged, this, &ObjectPicker::ShowPage);
    ShowPage(0);
}

void ObjectPicker::ChangeLang()
{
    setWindowTitle(Messages::Get(Msg::Options));
    for (int i = 0; i < static_cast<int>(PageTable().size()); ++i)
        m_tabs->setTabText(i, Messages::Get(PageTable()[static_cast<std::size_t>(i)].caption));
    findChild<QPushButton*>(QStringLiteral("cmdAction0"))->setText(Messages::Get(Msg::Ok));
    findChild<QPushButton*>(QStringLiteral("cmdAction1"))->setText(Messages::Get(Msg::Cancel));
}

void ObjectPicker::ShowPage(int page)
{
    if (page < 0 || page >= m_pages->count())
        return;
    m_pages->setCurrentIndex(page);
    if (m_tabs->currentIndex() != page)
        m_tabs->setCurrentIndex(page);
}

void ObjectPicker::ItemClicked(PickerItem* item)
{
    const std::vector<PickerItem*>& group = item->group == Notes ? m_notes : item->group == Arrows ? m_arrows
                                                                                                  : m_pictures;
    for (PickerItem* other : group)
        other->SetMarked(other == item);
}

void ObjectPicker::Confirm()
{
    if (m_chosen) {
        const QString key = QString::fromLatin1(PageTable()[static_cast<std::size_t>(m_tabs->currentIndex())].key);
        const auto marked = [](const std::vector<PickerItem*>& group) {
            for (PickerItem* item : group)
                if (item->marked)
                    return item;
            return group.front();
        };
        if (key == QLatin1String("post-it")) {
            m_chosen->tipo = 9;
            m_chosen->coloreInterno = marked(m_notes)->colour;
            m_chosen->coloreLinea = 0;
            m_chosen->coloreTesto = 0;
            m_chosen->spessore = 1;
        } else if (key == QLatin1String("frecce")) {
            PickerItem* arrow = marked(m_arrows);
            m_chosen->tipo = 3;
            m_chosen->coloreLinea = arrow->colour;
            m_chosen->spessore = static_cast<int16_t>(arrow->index % 4 + 1);
        } else {
            m_chosen->tipo = 10;
            m_chosen->numOggetto = static_cast<int16_t>(marked(m_pictures)->index);
            m_chosen->coloreInterno = 0xFFFFFF;
            m_chosen->coloreLinea = 0;
            m_chosen->coloreTesto = 0;
            m_chosen->spessore = 1;
        }
    }
    m_confirmed = true;
    done(QDialog::Accepted);
}

bool ObjectPicker::Display(ObjectRecord& chosen)
{
    ChangeLang();
    m_chosen = &chosen;
    m_confirmed = false;
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
    m_chosen = nullptr;
    return m_confirmed;
}

} // namespace Byx

#include "ObjectPicker.moc"
