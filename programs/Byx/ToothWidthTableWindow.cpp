/*
 * Shows the 32 tooth widths of a project as four frames of eight editable rows and writes what the
 * user types straight back into the shared ProjectRecord. Fill_List carries values from the record
 * to the fields, while WidthTyped, ChangeTyped and CountedClicked carry them the other way and
 * then call whichever callbacks the owner has set. A press in a field reports its tooth through
 * toothChosen, so the owner can follow the selection. The window's place and its arrangement live
 * in OptionsRecord as text and are also written to the ini file, so both must be changed together.
 */
#include "programs/Byx/ToothWidthTableWindow.h"

#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/StandInIcon.h"
#include "programs/older/IniFile.h"
#include "programs/older/NumberText.h"
#include "programs/older/ScreenFit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace Byx {

namespace {

// Stored positions and the arrangements below are in twips, while Qt works in pixels: 540 twips
// become 36 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kRowHeight = 18;
// Wide enough for a bold two-digit number, a width such as 10.5, a variation such as -1.5 and the
// counted box side by side: the narrower frames ran the numbers into the values and cut both.
constexpr int kFrameWidth = 112;
constexpr int kNumberWidth = 18;
// The columns must not overlap or leave the frame: 20 + 36 ends at 56, 58 + 34 at 92, and the box
// at 94 + 16 ends at 110 of 112.
constexpr int kWidthLeft = 20, kWidthWidth = 36;
constexpr int kChangeLeft = 58, kChangeWidth = 34;
constexpr int kCountedLeft = 94;
constexpr int kFrameHeight = kRowHeight * 9 + 4;

// Each arrangement has to hold four frames of 112 by 166 pixels and leave the 24-pixel rotate
// picture free. In the row, the first frame starts at 540 / 15 = 36, and the last ends at 396 +
// 112 = 508 of 515.
struct Arrangement {
    int width, height; // inner size, twips
    int frames[4][2]; // frame left and top, twips
};

// Row, column and square.
const Arrangement kArrangements[] = {
    {7725, 2580, {{540, 60}, {2340, 60}, {4140, 60}, {5940, 60}}},
    {1875, 10470, {{60, 480}, {60, 2940}, {60, 5400}, {60, 7860}}},
    {4125, 5115, {{540, 60}, {2340, 60}, {540, 2580}, {2340, 2580}}},
};

QString Text(float value) { return Older::NumberText::Single(value); }

// A figure longer than its field shows its start, the whole millimetres first.
void Show(QLineEdit* field, float value)
{
    field->setText(Text(value));
    field->setCursorPosition(0);
}

// Blanks around the number are ignored; the result tells whether the text could be read.
bool Number(const QString& text, double& value) { return Older::IniFile::ParseNumber(text.trimmed(), value); }

} // namespace

ToothWidthTableWindow::ToothWidthTableWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_record(record)
    , m_options(options)
    , m_iniPath(iniPath)
{
    setObjectName(QStringLiteral("frm_tools_misure"));
    auto* rotate = new QLabel(this);
    rotate->setObjectName(QStringLiteral("img_rotate"));
    rotate->setPixmap(StandInIcon(QStringLiteral("@")));
    rotate->setGeometry(0, 0, 360 / kTwipsPerPixel, 360 / kTwipsPerPixel);
    rotate->setScaledContents(true);
    rotate->setCursor(Qt::PointingHandCursor);
    rotate->installEventFilter(this);
    m_rotate = rotate;

    // The chart's small font, as its frames are measured for.
    QFont chart = font();
    chart.setPixelSize(11);
    setFont(chart);
    QFont bold = chart;
    bold.setBold(true);
    // Frame q holds quadrant q + 1, so q = 2 and k = 5 give tooth 35. Row 0 of a frame is taken by
    // the two headings, which is why tooth rows start at k = 1, 18 pixels down.
    for (int q = 0; q < 4; ++q) {
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("fra%1").arg(q));
        frame->resize(kFrameWidth, kFrameHeight);
        m_quadrants[q] = frame;
        auto* meas = new QLabel(frame);
        meas->setGeometry(kWidthLeft, 0, kWidthWidth, kRowHeight);
        meas->setAlignment(Qt::AlignCenter);
        m_measLabels.push_back(meas);
        auto* var = new QLabel(frame);
        var->setGeometry(kChangeLeft, 0, kChangeWidth, kRowHeight);
        var->setAlignment(Qt::AlignCenter);
        m_varLabels.push_back(var);
        for (int k = 1; k <= 8; ++k) {
            const int tooth = (q + 1) * 10 + k;
            const int top = k * kRowHeight;
            Row row;
            row.tooth = new QLabel(QString::number(tooth), frame);
            row.tooth->setFont(bold);
            row.tooth->setGeometry(0, top, kNumberWidth, kRowHeight);
            row.tooth->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row.width = new QLineEdit(QStringLiteral("0"), frame);
            row.width->setObjectName(QStringLiteral("txtMisura%1").arg(tooth));
            row.change = new QLineEdit(QStringLiteral("0"), frame);
            row.change->setObjectName(QStringLiteral("txtVariazione%1").arg(tooth));
            for (QLineEdit* field : {row.width, row.change}) {
                field->setAlignment(Qt::AlignRight);
                field->installEventFilter(this);
            }
            row.width->setGeometry(kWidthLeft, top, kWidthWidth, kRowHeight);
            row.change->setGeometry(kChangeLeft, top, kChangeWidth, kRowHeight);
            row.counted = new QCheckBox(frame);
            row.counted->setObjectName(QStringLiteral("chk_enabled%1").arg(tooth));
            row.counted->setGeometry(kCountedLeft, top, 16, kRowHeight);
            // These signals come from the user only: setText and setChecked in Fill_List do not
            // raise editingFinished or clicked, so refilling the table never writes back into the
            // record.
            connect(row.width, &QLineEdit::editingFinished, this, [this, tooth] { WidthTyped(tooth); });
            connect(row.change, &QLineEdit::editingFinished, this, [this, tooth] { ChangeTyped(tooth); });
            connect(row.counted, &QCheckBox::clicked, this, [this, tooth] { CountedClicked(tooth); });
            m_rows[tooth] = row;
        }
    }
    move(m_options.misureDentiFormLeft.toInt() / kTwipsPerPixel, m_options.misureDentiFormTop.toInt() / kTwipsPerPixel);
    Arrange();
    ChangeLang();
}

QLineEdit* ToothWidthTableWindow::WidthField(int tooth) const
{
    const auto it = m_rows.find(tooth);
    return it == m_rows.end() ? nullptr : it->second.width;
}

QLineEdit* ToothWidthTableWindow::ChangeField(int tooth) const
{
    const auto it = m_rows.find(tooth);
    return it == m_rows.end() ? nullptr : it->second.change;
}

QCheckBox* ToothWidthTableWindow::CountedBox(int tooth) const
{
    const auto it = m_rows.find(tooth);
    return it == m_rows.end() ? nullptr : it->second.counted;
}

void ToothWidthTableWindow::form_show(QWidget* caller)
{
    // Changing the parent hides a widget and resets its position, so the place is kept and
    // restored. The flags are passed again because without them it would become an embedded child
    // instead of a floating window.
    if (caller && parentWidget() != caller) {
        const QPoint place = pos();
        setParent(caller, windowFlags());
        move(place);
    }
    show();
    raise();
}

void ToothWidthTableWindow::ChangeLang()
{
    setWindowTitle(QLatin1Char(' ') + Messages::Get(Msg::Measurements));
    for (QLabel* label : m_measLabels)
        label->setText(Messages::Get(Msg::MeasAbbreviation));
    for (QLabel* label : m_varLabels)
        label->setText(Messages::Get(Msg::VarAbbreviation));
}

// Reads the record and replaces whatever the fields show, including text still being typed; call
// it after the record is changed from outside.
void ToothWidthTableWindow::Fill_List()
{
    for (auto& [tooth, row] : m_rows) {
        const MeasureRecord& d = m_record.dente[std::size_t(tooth)];
        Show(row.width, d.mis);
        Show(row.change, d.var);
        row.counted->setChecked(d.enabled != 0);
        Colour(tooth);
    }
}

void ToothWidthTableWindow::Colour(int tooth)
{
    const Row& row = m_rows[tooth];
    const QColor colour = m_record.dente[std::size_t(tooth)].enabled == 0 ? QColor(255, 0, 0) : QColor(Qt::black);
    for (QLineEdit* field : {row.width, row.change}) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, colour);
        field->setPalette(palette);
    }
}

void ToothWidthTableWindow::SalvaMisuraDente(int tooth)
{
    double width = 0.0;
    if (!Number(m_rows[tooth].width->text(), width))
        return;
    MeasureRecord& d = m_record.dente[std::size_t(tooth)];
    // A width that differs from the stored one no longer belongs to the segment drawn on the
    // picture, so its ends are cleared; leaving a field unchanged keeps them. The comparison is
    // made in float, since a typed 10.1 as a double would not equal the stored float 10.1.
    if (float(width) != d.mis) {
        d.p1.x = d.p1.y = 0.f;
        d.p2.x = d.p2.y = 0.f;
    }
    d.mis = float(width);
}

void ToothWidthTableWindow::WidthTyped(int tooth)
{
    m_record.modificato = true;
    QLineEdit* field = m_rows[tooth].width;
    double width = 0.0;
    // Unreadable text is replaced before saving, because SalvaMisuraDente leaves the record alone
    // when it cannot read the field; this way the tooth gets width 0 rather than keeping its old
    // one.
    if (!Number(field->text(), width))
        field->setText(QStringLiteral("0"));
    SalvaMisuraDente(tooth);
    Show(field, m_record.dente[std::size_t(tooth)].mis);
    if (analysisChanged)
        analysisChanged();
    if (redrawCaller)
        redrawCaller();
}

void ToothWidthTableWindow::ChangeTyped(int tooth)
{
    m_record.modificato = true;
    QLineEdit* field = m_rows[tooth].change;
    double change = 0.0;
    MeasureRecord& d = m_record.dente[std::size_t(tooth)];
    // Unreadable text counts as no variation. The measured width and its segment are not touched
    // here.
    d.var = Number(field->text(), change) ? float(change) : 0.f;
    Show(field, d.var);
    if (analysisChanged)
        analysisChanged();
    if (redrawCaller)
        redrawCaller();
}

void ToothWidthTableWindow::CountedClicked(int tooth)
{
    m_record.dente[std::size_t(tooth)].enabled = m_rows[tooth].counted->isChecked() ? 1 : 0;
    Colour(tooth);
    if (redrawCaller)
        redrawCaller();
}

void ToothWidthTableWindow::Arrange()
{
    const int index = m_options.misureDentiForm.toInt();
    // Only the exact texts 0, 1 and 2 are accepted: "x" also converts to 0, but differs from "0"
    // when written back. Otherwise the frames and the size stay as they are.
    if (m_options.misureDentiForm != QString::number(index) || index < 0 || index > 2)
        return;
    const Arrangement& a = kArrangements[index];
    for (int q = 0; q < 4; ++q)
        m_quadrants[q]->move(a.frames[q][0] / kTwipsPerPixel, a.frames[q][1] / kTwipsPerPixel);
    resize(a.width / kTwipsPerPixel, a.height / kTwipsPerPixel);
    // Turned where it stands, the column or the row may reach past the screen's edge.
    if (isVisible())
        Older::ScreenFit::Keep(this);
}

// Takes the position with the window's frame, the same point that move() sets, so saving and
// restoring does not shift the window. 200 pixels are stored as 3000 twips and divide back
// exactly.
void ToothWidthTableWindow::SavePosition()
{
    m_options.misureDentiFormTop = QString::number(y() * kTwipsPerPixel);
    m_options.misureDentiFormLeft = QString::number(x() * kTwipsPerPixel);
    Older::IniFile::Write(m_iniPath, QStringLiteral("Opzioni"), QStringLiteral("MisureDentiFormTop"), m_options.misureDentiFormTop);
    Older::IniFile::Write(m_iniPath, QStringLiteral("Opzioni"), QStringLiteral("MisureDentiFormLeft"), m_options.misureDentiFormLeft);
}

void ToothWidthTableWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The fields are created with 0 in them, so showing the window is what first loads the
    // record's values.
    Fill_List();
}

void ToothWidthTableWindow::closeEvent(QCloseEvent* event)
{
    SavePosition();
    event->accept();
}

bool ToothWidthTableWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    if (watched == m_rotate) {
        // The place is saved before turning, since Arrange may shift the window to keep it on the
        // screen. The new index must be in the options before Arrange reads it; it runs 0, 1, 2
        // and back to 0.
        SavePosition();
        const int next = (m_options.misureDentiForm.toInt() + 1) % 3;
        m_options.misureDentiForm = QString::number(next);
        Older::IniFile::Write(m_iniPath, QStringLiteral("Opzioni"), QStringLiteral("MisureDentiForm"), m_options.misureDentiForm);
        Arrange();
        return true;
    }
    for (const auto& [tooth, row] : m_rows)
        if (watched == row.width || watched == row.change) {
            if (toothChosen)
                toothChosen(tooth);
            break;
        }
    // The press is passed on, so the field still takes the focus and places its cursor after the
    // tooth has been reported.
    return false;
}

} // namespace Byx
