/*
 * Checks the files exported into the case folder by listing their tooth widths side by side and by
 * plotting their points and measurements on the exported pictures. Both checks read through Find,
 * Lines and Number, so a missing file gives an empty path and an unreadable number gives zero.
 * They share m_grid for the values and, for the plots, m_picture, which has to be passed to
 * ShowPicture after a change before the label shows it. The two switches write straight into the
 * record, which is held by reference and must outlive the window.
 */
#include "programs/Byx/DebugToolsWindow.h"

#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/FileLookup.h"
#include "programs/older/IniFile.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>

#include <cmath>

namespace Byx {

namespace {

// The least number of rows the grid gets for the upper arch plot: 200 triples still give 645 rows,
// 700 triples give 700.
constexpr int kArchRows = 645;
// Far above any arch the export writes: a larger file is not read.
constexpr int kMostTriples = 100000;
// In bytes, 1,048,576. A longer line is not dropped: readLine returns it in pieces, and each piece
// becomes an entry of its own in Lines.
constexpr qint64 kLineLimit = 1 << 20;

// Reads with the C locale, so the decimal separator is a point whatever the user's settings. Text
// that is no number, and also "inf" or "nan", gives 0.0 with ok false; callers that pass no ok
// cannot tell this from a real zero.
double Number(const QString& text, bool* ok = nullptr)
{
    bool read = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &read);
    if (ok)
        *ok = read && std::isfinite(value);
    return read && std::isfinite(value) ? value : 0.0;
}

// Gives the path only for the result Found; each other outcome becomes an empty string, which the
// callers test as "file missing".
QString Find(const QString& folder, const char* name)
{
    const auto found = Older::FileLookup::Find(folder, QString::fromLatin1(name));
    return found.result == Older::FileLookup::Result::Found ? found.path : QString();
}

// An unopenable file gives the same empty list as an empty file. Blank lines stay in the list,
// because TEETH.txt is read by line position.
QStringList Lines(const QString& path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd())
        lines << QString::fromLatin1(file.readLine(kLineLimit)).trimmed();
    return lines;
}

} // namespace

DebugToolsWindow::DebugToolsWindow(ProjectRecord& record, QWidget* parent)
    : QDialog(parent)
    , m_record(record)
{
    setObjectName(QStringLiteral("frm_debug_tools"));
    setWindowTitle(QStringLiteral(" Debug tools"));
    m_switches[0] = new QCheckBox(
        QStringLiteral("Visualizza circonferenze per verificare la corretta misura del dente sull'arco"), this);
    m_switches[1] = new QCheckBox(QStringLiteral("Offset Canino"), this);
    // The boxes take their state from the record before toggled is connected, so opening the
    // window writes nothing back.
    m_switches[0]->setChecked(record.visualizzaCirconferenze);
    m_switches[1]->setChecked(record.occ.offsetCaninoSiNo != 0);
    connect(m_switches[0], &QCheckBox::toggled, this, [this](bool on) { m_record.visualizzaCirconferenze = on; });
    // The record keeps this flag as a number: -1 for on and 0 for off, while any non-zero value is
    // shown as on.
    connect(m_switches[1], &QCheckBox::toggled, this, [this](bool on) { m_record.occ.offsetCaninoSiNo = on ? -1 : 0; });

    auto* check = new QPushButton(QStringLiteral("Verifica misure denti"), this);
    check->setObjectName(QStringLiteral("cmd_action2"));
    auto* undo = new QPushButton(QStringLiteral("Annulla tutto"), this);
    undo->setObjectName(QStringLiteral("cmd_action1"));
    auto* close = new QPushButton(QStringLiteral("Chiudi"), this);
    close->setObjectName(QStringLiteral("cmd_action0"));
    m_grid = new QTableWidget(0, 3, this);
    m_grid->setObjectName(QStringLiteral("hfgrid"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Dente"), QStringLiteral("Misura"), QStringLiteral("Punti")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view = new QLabel(this);
    m_view->setObjectName(QStringLiteral("pic_sup"));
    // Without tracking, move events would arrive only while a mouse button is held, and the
    // coordinates would stand still.
    m_view->setMouseTracking(true);
    m_view->installEventFilter(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_view);
    m_coordinates = new QLabel(QStringLiteral("coordinate"), this);
    m_coordinates->setObjectName(QStringLiteral("lbl_coordinate"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_switches[0], 0, 0, 1, 2);
    grid->addWidget(m_switches[1], 1, 0, 1, 2);
    grid->addWidget(check, 2, 0);
    grid->addWidget(m_grid, 3, 0);
    grid->addWidget(scroll, 3, 1);
    auto* plots = new QHBoxLayout;
    const char* names[] = {"sup", "supinf", "mis sup", "mis inf"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(names[i]), this);
        button->setObjectName(QStringLiteral("cmdVerificaEsportazione%1").arg(i));
        // The index is captured by value because the loop variable is gone by the time the button
        // is clicked.
        connect(button, &QPushButton::clicked, this, [this, i] {
            QString error;
            if (!VerificaEsportazione(i, error))
                Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), error);
        });
        plots->addWidget(button);
    }
    plots->addWidget(m_coordinates, 1);
    grid->addLayout(plots, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(undo);
    buttons->addWidget(close);
    grid->addLayout(buttons, 4, 0);
    resize(1000, 700);

    connect(check, &QPushButton::clicked, this, &DebugToolsWindow::VerificaMisureDenti);
    // Switches both options off rather than back to their state at opening. The record follows
    // through the toggled handlers, which run only for a box that was on.
    connect(undo, &QPushButton::clicked, this, [this] {
        m_switches[0]->setChecked(false);
        m_switches[1]->setChecked(false);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Marks the point of the clicked row on the picture, taking columns 1 and 2 as its pixel
    // position, the way plot 0 fills them. A cell without an item counts as 0.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) {
        const auto value = [this, row](int column) {
            return m_grid->item(row, column) ? QLocale::c().toDouble(m_grid->item(row, column)->text()) : 0.0;
        };
        if (m_picture.isNull())
            return;
        // ToColor takes blue from the high byte, so 0xFF0000 is blue here and stands out from the
        // red points of the plot. The mark is painted into m_picture itself and stays until a
        // picture is loaded again.
        m_picture.setPixelColor(int(value(1)), int(value(2)), DrawingHelpers::ToColor(0xFF0000));
        ShowPicture();
    });
}

void DebugToolsWindow::ShowPicture()
{
    m_view->setPixmap(QPixmap::fromImage(m_picture));
    // The scroll area does not resize its widget, so the label must take the size of the new
    // pixmap itself or it would keep the old one.
    m_view->adjustSize();
}

bool DebugToolsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The label is as large as its picture, so a position in the label is also a pixel position in
    // the picture, even when scrolled.
    if (watched == m_view && event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->pos();
        m_coordinates->setText(QString::number(at.x()) + QStringLiteral(" - ") + QString::number(at.y()));
    }
    return QDialog::eventFilter(watched, event);
}

void DebugToolsWindow::VerificaMisureDenti()
{
    const QString folder = m_record.caso.path;
    const auto set = [this](int row, int column, const QString& text) {
        // Grows the grid on demand, since setItem needs an existing row. The row number is the
        // tooth number, so tooth 47 needs 48 rows.
        if (row >= m_grid->rowCount())
            m_grid->setRowCount(row + 1);
        m_grid->setItem(row, column, new QTableWidgetItem(text));
    };
    const QString measurements = Find(folder, "MEASUREMENTS.txt");
    if (!measurements.isEmpty()) {
        for (const QString& line : Lines(measurements)) {
            const QStringList fields = line.split(QLatin1Char(';'));
            bool number = false;
            const double tooth = Number(fields.value(0), &number);
            // Skips headings and blank lines, whose first field is no number, and keeps the row
            // index within 0 to 99.
            if (!number || tooth < 0 || tooth > 99)
                continue;
            const int n = int(std::lround(tooth));
            m_grid->setRowCount(n + 1);
            set(n, 0, QString::number(n));
            set(n, 1, QLocale::c().toString(Number(fields.value(1)), 'g', 7));
        }
    }
    const QString teeth = Find(folder, "TEETH.txt");
    if (!teeth.isEmpty()) {
        const QStringList lines = Lines(teeth);
        const int bases[] = {11, 21, 41, 31};
        for (int q = 0; q < 4 && q < lines.size(); ++q) {
            const QStringList values = lines[q].split(QLatin1Char(';'));
            for (int i = 0; i < 7; ++i) {
                // Each tooth takes six fields, two points of three values. For i = 2 the fields
                // are 12 to 17; fields past the end of a short line read as 0.
                const auto v = [&values, i](int k) { return Number(values.value(6 * i + k)); };
                // The distance uses the first two values of each point and leaves out the third:
                // (1, 2) and (4, 6) give 5.00.
                const double width = std::hypot(v(0) - v(3), v(1) - v(4));
                set(bases[q] + i, 2, QString::number(std::round(width * 100.0) / 100.0, 'f', 2));
            }
        }
    }
}

bool DebugToolsWindow::VerificaEsportazione(int index, QString& error)
{
    const QString folder = m_record.caso.path;
    const QString parameters = Find(folder, "parameters.ini");
    const bool upper = index == 0 || index == 2;
    const QString section = upper ? QStringLiteral("UPPER_OCCLUSAL.BMP") : QStringLiteral("LOWER_OCCLUSAL.BMP");
    // A missing key reads as "0", so an absent section leaves all limits at zero; the zero spans
    // are caught before each division below.
    const auto key = [&](const char* name) {
        return Number(Older::IniFile::Read(parameters, section, QString::fromLatin1(name), QStringLiteral("0")));
    };
    const double sizeX = key("sizeX"), sizeY = key("sizeY"), minX = key("minX"), maxX = key("maxX");
    const double minY = key("minY"), maxY = key("maxY");
    const QString pictureFile = Find(folder, index == 0 ? "sup.bmp" : index == 1 ? "inf.bmp" : upper ? "UPPER_OCCLUSAL.bmp" : "LOWER_OCCLUSAL.bmp");
    if (pictureFile.isEmpty() || !m_picture.load(pictureFile)) {
        error = QStringLiteral("The picture for \"%1\" is missing or unreadable in %2").arg(index).arg(folder);
        return false;
    }
    // Loaded bitmaps may use a palette, on which neither setPixelColor with a free colour nor
    // QPainter works; 32-bit pixels allow both.
    m_picture = m_picture.convertToFormat(QImage::Format_ARGB32);
    if (index <= 1) {
        const QString points = Find(folder, index == 0 ? "UPPER.txt" : "LOWER.txt");
        if (points.isEmpty()) {
            error = QStringLiteral("%1 has no %2").arg(folder, index == 0 ? QStringLiteral("UPPER.txt") : QStringLiteral("LOWER.txt"));
            ShowPicture();
            return false;
        }
        // The span is reversed for the lower arch, so with maxX above minX the scale is negative
        // and mirrors the points.
        const double span = index == 0 ? maxX - minX : minX - maxX;
        // Pixels per unit, used for both axes. With minX -30, maxX 30 and sizeX 600 the upper
        // scale is 10, so x = 5 lands at pixel 350; the lower scale is -10, so x = 10 lands at (10
        // - 30) * -10 = 200.
        const double s = span != 0.0 ? sizeX / span : 0.0;
        // Only the part of the first line before its first comma holds the points; an empty file
        // gives no triple and the plain picture.
        const QString first = Lines(points).value(0).section(QLatin1Char(','), 0, 0);
        const QStringList values = first.split(QLatin1Char(';'));
        const int triples = int(values.size() / 3);
        // Checked before the grid is sized, so an oversized file cannot make it allocate a row for
        // each triple.
        if (triples > kMostTriples) {
            error = QStringLiteral("%1 holds %2 points, more than the %3 an arch file can have")
                        .arg(points).arg(triples).arg(kMostTriples);
            ShowPicture();
            return false;
        }
        if (index == 0) {
            m_grid->clearContents();
            // One row per triple, however many the arch export wrote.
            m_grid->setRowCount(std::max(kArchRows, triples));
        }
        // Stops at the last complete triple: seven values give two points and the seventh is
        // ignored. The third value of a triple is not used.
        for (int t = 0; 3 * t + 2 < values.size(); ++t) {
            const double x = Number(values[3 * t]), y = Number(values[3 * t + 1]);
            const double px = (index == 0 ? x - minX : x + minX) * s, py = (y - minY) * s;
            // The range is tested before the conversion to int, which would turn -0.4 into 0 and
            // draw a point that lies outside the picture.
            if (px >= 0 && py >= 0 && px < m_picture.width() && py < m_picture.height())
                m_picture.setPixelColor(int(px), int(py), QColor(255, 0, 0));
            if (index == 0) {
                // Points outside the picture are listed too, so the row number stays equal to the
                // triple's number.
                m_grid->setItem(t, 0, new QTableWidgetItem(QString::number(t)));
                m_grid->setItem(t, 1, new QTableWidgetItem(QString::number(px, 'f', 1)));
                m_grid->setItem(t, 2, new QTableWidgetItem(QString::number(py, 'f', 1)));
            }
        }
        ShowPicture();
        return true;
    }
    const QString measurements = Find(folder, "MEASUREMENTS.txt");
    // Equal limits would divide by zero in mapX and mapY; in that case, or without the file, the
    // picture is shown with nothing drawn on it.
    if (!measurements.isEmpty() && maxX != minX && maxY != minY) {
        QPainter painter(&m_picture);
        const double h = m_picture.height();
        for (const QString& line : Lines(measurements)) {
            const QStringList f = line.split(QLatin1Char(';'));
            bool number = false;
            const double tooth = Number(f.value(0), &number);
            // Numbers below 30 belong to the upper picture and numbers above 30 to the lower one;
            // 30 itself is drawn on neither.
            if (!number || (upper ? !(tooth < 30) : !(tooth > 30)))
                continue;
            const auto mapX = [&](int i) { return float((Number(f.value(i)) - minX) / (maxX - minX) * sizeX); };
            // Picture rows count downwards, so y is taken from the bottom edge: with height and
            // sizeY 600 and limits 0 to 60, y = 15 gives row 450.
            const auto mapY = [&](int i) { return float(h - (Number(f.value(i)) - minY) / (maxY - minY) * sizeY); };
            DrawingHelpers::DisegnoMisura(painter, mapX(2), mapY(3), mapX(5), mapY(6), 10.f);
        }
    }
    ShowPicture();
    return true;
}

} // namespace Byx
