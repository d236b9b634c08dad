/*
 * Creates, hit-tests, edits and paints one drawing object, with tipo deciding what the entries of
 * punti mean. Creation starts in StartPoint, which sizes and zeroes the list, and goes on through
 * EndPoint, Angolo, NewPoint and MoveLastPoint. A later edit has a fixed order: Seleziona sets the
 * frame and its handle, GetMouseIco turns the mouse position into editAction, and Trasforma
 * applies the move and selects again. Draw stores the zoom that the frame margin and the mouse
 * tolerance then use. The picture palette is the one state shared by all objects.
 */
#include "programs/Byx/Elemento.h"

#include "programs/Byx/DrawingHelpers.h"
#include "programs/older/BezierSampler.h"
#include "programs/older/IniFile.h"
#include "zelk/math/MathConstants.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Byx {

namespace {

// The function-local static is built on first use and holds an empty function until SetPalette
// runs, which is why Draw tests it before calling it.
std::function<QImage(int)>& Palette()
{
    static std::function<QImage(int)> palette;
    return palette;
}

float Length(PuntoXY a, PuntoXY b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

QPointF Screen(PuntoXY p, float zoom) { return QPointF(p.x * zoom, p.y * zoom); }

// Takes the two corners in any order and counts the edges as inside.
bool InBox(PuntoXY a, PuntoXY b, float x, float y)
{
    return x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x) && y >= std::min(a.y, b.y) && y <= std::max(a.y, b.y);
}

void SetPenColour(QPainter& painter, uint32_t colour)
{
    QPen pen = painter.pen();
    pen.setColor(DrawingHelpers::ToColor(colour));
    painter.setPen(pen);
}

// The round cap turns the wide point into a disc. The old pen is put back, so a caller can go on
// drawing lines with it.
void Dot(QPainter& painter, QPointF at, uint32_t colour)
{
    QPen old = painter.pen();
    QPen pen = old;
    pen.setColor(DrawingHelpers::ToColor(colour));
    pen.setWidth(5);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawPoint(at);
    painter.setPen(old);
}

// Bars of length screen pixels to both sides of the end R of the direction Q->R; none for a
// piece shorter than a hundredth of the bar.
void EndBars(QPainter& painter, PuntoXY q, PuntoXY r, float zoom, float length, float angle, uint32_t colour)
{
    // The bar is turned into picture units because Screen multiplies by the zoom again: 4 screen
    // pixels at zoom 2 are 2 here. Equal points give d = 0 and return before the divisions by d
    // below; the negated comparison also returns on a NaN.
    const float d = Length(q, r);
    const float bar = length / zoom;
    if (!(d / bar >= 0.01f))
        return;
    // This point lies one bar length beyond r on the line from q. Turning it about r by a quarter
    // turn gives a cross bar, and a larger angle folds it back along the line.
    const PuntoXY end{r.x + (r.x - q.x) * bar / d, r.y + (r.y - q.y) * bar / d};
    SetPenColour(painter, colour);
    for (const float turn : {angle, -angle})
        painter.drawLine(Screen(r, zoom), Screen(Elemento::Rotate(end, r, turn), zoom));
}

// The part of the picture scaled to target (nearest pixel) that falls in view, placed at its offset,
// with the palette's magenta made transparent. The side comes from the points: only the part the
// view shows is made, however large the picture is scaled. Null when nothing shows.
QImage ScaledInView(const QImage& picture, const QRectF& target, const QRectF& view)
{
    // toAlignedRect rounds outwards and can reach past the view by a pixel, hence the second
    // intersection.
    const QRect shown = target.intersected(view).toAlignedRect().intersected(view.toAlignedRect());
    if (picture.isNull() || shown.isEmpty())
        return QImage();
    // One fixed 32-bit format lets the loops below read and write the scan lines as QRgb values.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage result(shown.size(), QImage::Format_ARGB32);
    if (source.isNull() || result.isNull())
        return QImage();
    // Maps the centre of a target pixel to a source index. With start 10, length 64 and 32 source
    // pixels, position 10 gives 0.25 and so index 0, and position 73 gives 31.75 and so index 31.
    // The clamp catches border pixels that the outward rounding added outside the target.
    const auto sourceIndex = [](double at, double start, double length, int count) {
        const double index = std::floor((at + 0.5 - start) / length * count);
        return static_cast<int>(std::clamp(index, 0.0, count - 1.0));
    };
    for (int y = 0; y < result.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(
            source.constScanLine(sourceIndex(shown.top() + y, target.top(), target.height(), source.height())));
        QRgb* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = from[sourceIndex(shown.left() + x, target.left(), target.width(), source.width())];
            // The mask leaves alpha out of the comparison; a matching pixel becomes 0, which is
            // fully transparent.
            row[x] = (pixel & 0xFFFFFF) == 0xFF00FF ? 0 : pixel;
        }
    }
    // The offset carries the screen position to Draw, which paints the image there.
    result.setOffset(shown.topLeft());
    return result;
}

} // namespace

void Elemento::SetPalette(std::function<QImage(int)> palette) { Palette() = std::move(palette); }

// In the default rounding mode 8.5 becomes 8 and 9.5 becomes 10.
void Elemento::SetFontSize(float size) { m_fontSize = static_cast<int16_t>(std::nearbyint(size)); }

// With y pointing down a positive angle turns clockwise on the screen: (1, 0) about the origin by
// a quarter turn becomes (0, 1), which is below.
PuntoXY Elemento::Rotate(PuntoXY p, PuntoXY c, float a)
{
    const float cosA = std::cos(a), sinA = std::sin(a);
    return PuntoXY{(p.x - c.x) * cosA - (p.y - c.y) * sinA + c.x, (p.x - c.x) * sinA + (p.y - c.y) * cosA + c.y};
}

float Elemento::VectorAngle(float x, float y)
{
    // The tangent of half the angle is y / (length + x). For (0, 1) that is 1, so the result is
    // twice 45 degrees. The sum is zero for the zero vector and along -x, where the division has
    // to be avoided.
    const float denominator = std::sqrt(x * x + y * y) + x;
    return denominator == 0.f ? Zelk::Math::kPiF : 2.f * std::atan(y / denominator);
}

bool Elemento::OnSegment(PuntoXY a, PuntoXY b, float x, float y)
{
    if (!InBox(a, b, x, y))
        return false;
    // On a level or upright segment the box has no thickness, so passing InBox is already a hit.
    // The formula below would divide by zero here.
    if (a.x == b.x || a.y == b.y)
        return true;
    // Compares how far along the segment the point lies in x and in y. From (0, 0) to (100, 50),
    // the point (50, 30) gives 0.5 against 0.6 and hits, while (20, 40) gives 0.2 against 0.8 and
    // misses. The tolerance is a share of the segment, so it grows with its size.
    return std::fabs((x - a.x) / (b.x - a.x) - (y - a.y) / (b.y - a.y)) < 0.3f;
}

void Elemento::StartPoint(float x, float y, int16_t chosenPicture)
{
    // A type without a case below keeps its number of points, though their values are still reset.
    std::size_t count = punti.size();
    switch (tipo) {
    case Line: case Polyline: case Arrow: case Circle: case Rectangle: case Square: case MeasuredPath:
    case TextBox: case Picture:
        count = 2;
        break;
    case Curve: case Distance:
        count = 3;
        besierIsInEdit = true;
        break;
    case Angle:
        count = 4;
        break;
    default:
        break;
    }
    // Zeroing matters beyond tidiness: Draw takes an Angle whose third point is still (0, 0) as
    // unfinished and does not paint it.
    punti.assign(count, PuntoXY{});
    if (tipo == TextBox) {
        coloreLinea = 6340543;
        coloreInterno = 0x80FFFF;
        text = QStringLiteral("Inserire il testo...");
    } else if (tipo == Picture) {
        idOggetto = chosenPicture;
        // Gives the picture a side of 32 before any call of EndPoint, so that it has a size from
        // the start.
        punti[1] = PuntoXY{x + 32.f, y + 32.f};
    }
    punti[0] = PuntoXY{x, y};
}

void Elemento::EndPoint(float x, float y)
{
    if (punti.size() < 2)
        return;
    punti[1] = PuntoXY{x, y};
    // The third point of a Distance is where its label goes, and it starts halfway between the
    // ends: (0, 0) and (10, 4) put it at (5, 2).
    if (tipo == Distance && punti.size() >= 3)
        punti[2] = PuntoXY{(punti[0].x + x) / 2.f, (punti[0].y + y) / 2.f};
}

// Sets the end of the second arm; point 0 is the vertex and point 1 the end of the first arm.
// Point 3 places the label halfway between the two arm ends.
void Elemento::Angolo(float x, float y)
{
    if (punti.size() < 4)
        return;
    punti[2] = PuntoXY{x, y};
    punti[3] = PuntoXY{(punti[1].x + x) / 2.f, (punti[1].y + y) / 2.f};
}

void Elemento::NewPoint(float x, float y)
{
    if (tipo == Polyline || tipo == MeasuredPath) {
        punti.push_back(PuntoXY{x, y});
    } else if (tipo == Curve) {
        // A Curve is stored in threes: an anchor followed by its two control points. All three are
        // added together so that anchors stay at indexes divisible by 3, which Trasforma and Draw
        // rely on. The control points stay at zero until MoveLastPoint sets them.
        punti.push_back(PuntoXY{x, y});
        punti.push_back(PuntoXY{});
        punti.push_back(PuntoXY{});
    }
}

void Elemento::MoveLastPoint(float x, float y)
{
    if (punti.empty() || tipo == NoShape || tipo == TextBox || tipo == Picture || tipo > MeasuredPath || tipo < 0)
        return;
    punti.back() = PuntoXY{x, y};
    // The control point before the last is mirrored through the anchor, which keeps the curve
    // smooth there. With the anchor at (10, 10) and the mouse at (14, 12) it lands on (6, 8).
    if (tipo == Curve && punti.size() >= 3) {
        const PuntoXY anchor = punti[punti.size() - 3];
        punti[punti.size() - 2] = PuntoXY{2.f * anchor.x - x, 2.f * anchor.y - y};
    }
}

QString Elemento::ElencoPunti() const
{
    QStringList numbers;
    for (const PuntoXY& p : punti)
        numbers << Older::IniFile::FormatNumber(p.x) << Older::IniFile::FormatNumber(p.y);
    return numbers.join(QLatin1Char(';'));
}

bool Elemento::SetElencoPunti(const QString& value)
{
    if (value.isEmpty())
        return true;
    const QStringList parts = value.split(QLatin1Char(';'));
    std::vector<PuntoXY> read;
    bool ok = true;
    // A number a float cannot hold is no point.
    const auto parse = [](const QString& text, double& number) {
        // A comparison with NaN is false, so NaN is turned away here along with infinity.
        return Older::IniFile::ParseNumber(text, number) && std::fabs(number) <= std::numeric_limits<float>::max();
    };
    for (int i = 0; i < parts.size() && ok; i += 2) {
        double x = 0, y = 0;
        if (!parse(parts[i], x)) {
            ok = false;
            break;
        }
        // A lone last x is kept with y = 0 and still reported as a failure: "1;2;3" leaves (1, 2)
        // and (3, 0) and returns false.
        if (i + 1 >= parts.size()) {
            read.push_back(PuntoXY{static_cast<float>(x), 0.f});
            ok = false;
            break;
        }
        if (!parse(parts[i + 1], y)) {
            ok = false;
            break;
        }
        read.push_back(PuntoXY{static_cast<float>(x), static_cast<float>(y)});
    }
    // The points read stand in for the old ones, also when a later number failed.
    if (!read.empty())
        punti = read;
    return ok;
}

int Elemento::GetMouseIco(QWidget* host, float x, float y)
{
    // Starts from no action, so a move after a miss changes nothing in Trasforma.
    editAction = NoAction;
    QString tip;
    Qt::CursorShape shape = Qt::ArrowCursor;
    // The handle is tested before the points, so it wins where both are within reach.
    if (std::fabs(x - maniglia.x) <= 8.f && std::fabs(y - maniglia.y) <= 8.f) {
        editAction = MoveAll;
        shape = Qt::SizeAllCursor;
        tip = QStringLiteral("Drag");
    } else {
        for (std::size_t i = 0; i < punti.size(); ++i) {
            // Dividing by the zoom keeps the reach at 5 screen pixels; at zoom 2 that is 2.5
            // picture pixels. When points overlap, the lowest index is taken.
            if (std::fabs(punti[i].x - x) < 5.f / zoom && std::fabs(punti[i].y - y) < 5.f / zoom) {
                editAction = MovePoint;
                puntoInModifica = static_cast<int16_t>(i);
                shape = Qt::CrossCursor;
                tip = QStringLiteral("Modify position");
                break;
            }
        }
    }
    if (host) {
        host->setCursor(QCursor(shape));
        host->setToolTip(tip);
    }
    return 0;
}

int Elemento::Trasforma(QPainter* painter, float dx, float dy)
{
    if (editAction == MoveAll) {
        for (PuntoXY& p : punti) {
            p.x += dx;
            p.y += dy;
        }
    } else if (editAction == MovePoint && puntoInModifica >= 0 && puntoInModifica < static_cast<int>(punti.size())) {
        const std::size_t i = static_cast<std::size_t>(puntoInModifica);
        // Moving an anchor of a Curve takes its two control points along, so index 3 moves 3, 4
        // and 5, while index 4 moves alone. The minimum guards a list that does not end on a full
        // group of three.
        const std::size_t last = (tipo == Curve && i % 3 == 0) ? std::min(i + 2, punti.size() - 1) : i;
        for (std::size_t k = i; k <= last; ++k) {
            punti[k].x += dx;
            punti[k].y += dy;
        }
    } else {
        return 0;
    }
    // Selecting again at the object's own first point recomputes the frame and handle for the new
    // position. It also ends the state held in besierIsInEdit.
    Seleziona(painter, punti[0].x, punti[0].y);
    return 0;
}

void Elemento::SetFrame(PuntoXY a, PuntoXY b, QPainter* painter)
{
    // One screen pixel expressed in picture units, so the frame keeps the same distance at any
    // zoom.
    const float margin = 1.f / zoom;
    riquadroMin = PuntoXY{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin};
    riquadroMax = PuntoXY{std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin};
    // The handle that GetMouseIco tests is the upper left corner of the frame.
    maniglia = riquadroMin;
    if (painter)
        DrawFrame(*painter);
}

void Elemento::DrawFrame(QPainter& painter)
{
    painter.save();
    QPen pen(DrawingHelpers::ToColor(coloreLinea));
    pen.setWidth(1);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawRect(QRectF(Screen(riquadroMin, zoom), Screen(riquadroMax, zoom)));
    // Restoring before the dots ends the XOR mode and the dotted pen, which are meant for the
    // rectangle alone.
    painter.restore();
    for (const PuntoXY& p : punti)
        Dot(painter, Screen(p, zoom), coloreLinea);
}

// A miss leaves the previous frame and handle as they were; only a hit replaces them. The creation
// state in besierIsInEdit ends either way.
bool Elemento::Seleziona(QPainter* painter, float x, float y)
{
    besierIsInEdit = false;
    if (punti.empty())
        return false;
    switch (tipo) {
    case Line: case Arrow: case Distance:
        if (punti.size() >= 2 && OnSegment(punti[0], punti[1], x, y)) {
            SetFrame(punti[0], punti[1], painter);
            return true;
        }
        return false;
    case Polyline: case Curve: case MeasuredPath: {
        bool hit = false;
        // The test follows the straight joins between stored points in list order, which for a
        // Curve include its control points, not the sampled curve. One hit is enough, and the
        // frame then covers the whole list.
        for (std::size_t i = 0; i + 1 < punti.size() && !hit; ++i)
            hit = OnSegment(punti[i], punti[i + 1], x, y);
        if (!hit)
            return false;
        PuntoXY low{1000000.f, 1000000.f}, high{0.f, 0.f};
        for (const PuntoXY& p : punti) {
            low = PuntoXY{std::min(low.x, p.x), std::min(low.y, p.y)};
            high = PuntoXY{std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        SetFrame(low, high, painter);
        return true;
    }
    case Circle: {
        if (punti.size() < 2)
            return false;
        // The second point lies on the circumference. The hit area is the square around the
        // circle, so a click inside it selects too.
        const float r = Length(punti[0], punti[1]);
        const PuntoXY a{punti[0].x - r, punti[0].y - r}, b{punti[0].x + r, punti[0].y + r};
        if (!InBox(a, b, x, y))
            return false;
        SetFrame(a, b, painter);
        return true;
    }
    case Angle: {
        // Each arm counts with the whole box it spans. The label point takes no part in the hit or
        // the frame.
        if (punti.size() < 3 || !(InBox(punti[0], punti[1], x, y) || InBox(punti[0], punti[2], x, y)))
            return false;
        const PuntoXY low{std::min({punti[0].x, punti[1].x, punti[2].x}), std::min({punti[0].y, punti[1].y, punti[2].y})};
        const PuntoXY high{std::max({punti[0].x, punti[1].x, punti[2].x}), std::max({punti[0].y, punti[1].y, punti[2].y})};
        SetFrame(low, high, painter);
        return true;
    }
    case Rectangle: case Square: case TextBox: case Picture:
        if (punti.size() < 2 || !InBox(punti[0], punti[1], x, y))
            return false;
        SetFrame(punti[0], punti[1], painter);
        return true;
    default:
        return false;
    }
}

// The caller supplies the measuring function, so it has to use the font that the lines are later
// drawn with. An empty text gives no lines, but an empty paragraph inside a text gives an empty
// one.
std::vector<QString> Elemento::WrapText(const QString& value, const std::function<double(const QString&)>& width,
    double maxWidth)
{
    std::vector<QString> lines;
    if (value.isEmpty())
        return lines;
    for (const QString& paragraph : value.split(QStringLiteral("\r\n"))) {
        QStringList words = paragraph.split(QLatin1Char(' '));
        QString line;
        for (int i = 0; i < words.size(); ++i) {
            QString word = words[i];
            // The line so far is closed first, so that an overlong word is cut from the start of a
            // new line.
            if (!line.isEmpty() && width(line + QLatin1Char(' ') + word) > maxWidth) {
                lines.push_back(line);
                line.clear();
            }
            if (line.isEmpty() && width(word) > maxWidth && word.size() > 1) {
                // The longest leading part that fits is a line of its own; the rest goes on.
                int fit = 1;
                // Starting from one character guarantees progress even when that character is too
                // wide. With one unit per character and a limit of 4, "abcdefghij" gives "abcd",
                // "efgh" and "ij"; the rest is inserted as the next word, so "ij" can still share
                // its line with what follows.
                while (fit < word.size() && width(word.left(fit + 1)) <= maxWidth)
                    ++fit;
                lines.push_back(word.left(fit));
                words.insert(i + 1, word.mid(fit));
                continue;
            }
            line = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        }
        lines.push_back(line);
    }
    return lines;
}

void Elemento::DrawLabel(QPainter& painter, PuntoXY at, const QString& label)
{
    QFont font = painter.font();
    font.setPointSizeF(std::max(1, static_cast<int>(m_fontSize)));
    const QFontMetricsF unzoomed(font);
    painter.fillRect(QRectF(at.x, at.y, unzoomed.horizontalAdvance(label), unzoomed.height()),
        DrawingHelpers::ToColor(coloreInterno));
    // The lower limit keeps the size positive at very small zooms, as Qt does not accept a point
    // size of zero or less.
    font.setPointSizeF(std::max(0.5, m_fontSize * static_cast<double>(zoom)));
    painter.setFont(font);
    SetPenColour(painter, coloreTesto);
    // drawText expects the baseline, so adding the ascent makes the given point the top of the
    // text.
    painter.drawText(QPointF(at.x * zoom + 2.f, at.y * zoom + QFontMetricsF(font).ascent()), label);
}

void Elemento::Draw(QPainter& painter, float drawZoom)
{
    // Remembered for the calls between two paintings: SetFrame, DrawFrame and GetMouseIco all work
    // with this value.
    zoom = drawZoom;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen(DrawingHelpers::ToColor(coloreLinea));
    pen.setWidth(spessore);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QFont font = painter.font();
    font.setPointSizeF(std::max(1, static_cast<int>(m_fontSize)));
    painter.setFont(font);
    // The colour is set for each line because DrawLabel and others change the pen on the same
    // painter.
    const auto line = [&](PuntoXY a, PuntoXY b) {
        SetPenColour(painter, coloreLinea);
        painter.drawLine(Screen(a, zoom), Screen(b, zoom));
    };
    const auto number = [](float value) { return QString::number(static_cast<double>(value), 'f', 2); };
    const std::size_t n = punti.size();
    switch (tipo) {
    case Line:
        if (n >= 2)
            line(punti[0], punti[1]);
        break;
    case Polyline:
    case MeasuredPath: {
        float total = 0.f;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            line(punti[i], punti[i + 1]);
            total += Length(punti[i], punti[i + 1]);
        }
        if (tipo == MeasuredPath && n >= 2) {
            // The outer point is passed last, since the bars stand at the second point given. The
            // total in the label is in picture pixels and does not depend on the zoom: (0, 0), (3,
            // 4), (3, 10) give 5 + 6, shown as 11.00.
            EndBars(painter, punti[1], punti[0], zoom, 4.f, Zelk::Math::kHalfPiF, coloreLinea);
            EndBars(painter, punti[n - 2], punti[n - 1], zoom, 4.f, Zelk::Math::kHalfPiF, coloreLinea);
            DrawLabel(painter, punti[n - 1], number(total) + QLatin1Char(' ') + text);
        }
        break;
    }
    case Curve:
        if (n > 4) {
            // A piece joins the anchors at off and off + 3, using the second control point of the
            // first and the first control point of the next. Nine points give two pieces, at off 0
            // and 3.
            for (std::size_t off = 0; off + 4 < n; off += 3) {
                const auto at = [this](std::size_t i) { return Older::BezierPoint{punti[i].x, punti[i].y, 0.f}; };
                // Forty steps need 41 entries, as the loop below reads up to index 40.
                Older::BezierPoint samples[41];
                Older::SampleBezier(at(off), at(off + 2), at(off + 4), at(off + 3), 40, samples);
                QPointF previous = Screen(punti[off], zoom);
                for (int i = 1; i <= 40; ++i) {
                    const QPointF next = Screen(PuntoXY{samples[i].x, samples[i].y}, zoom);
                    SetPenColour(painter, coloreLinea);
                    painter.drawLine(previous, next);
                    previous = next;
                }
                if (editMode) {
                    line(punti[off], punti[off + 1]);
                    line(punti[off], punti[off + 2]);
                }
            }
        }
        // The loop above draws control lines only for the anchor that starts a piece, so the last
        // anchor gets its own here. A Curve just begun has no piece yet and shows only these.
        if (n >= 3 && (editMode || besierIsInEdit)) {
            const std::size_t m = n - 3;
            line(punti[m], punti[n - 1]);
            line(punti[m], punti[n - 2]);
        }
        break;
    case Arrow:
        if (n >= 2) {
            line(punti[0], punti[1]);
            // The angle is 135 degrees in radians, which folds the bars back to 45 degrees on
            // either side of the shaft and forms the arrow head.
            EndBars(painter, punti[0], punti[1], zoom, 8.f, 2.3561945f, coloreLinea);
            Dot(painter, Screen(punti[0], zoom), coloreLinea);
        }
        break;
    case Circle:
        if (n >= 2) {
            const float r = Length(punti[0], punti[1]) * zoom;
            painter.drawEllipse(Screen(punti[0], zoom), r, r);
        }
        break;
    case Angle:
        if (n >= 4 && !(punti[2].x == 0.f && punti[2].y == 0.f)) {
            line(punti[0], punti[1]);
            line(punti[0], punti[2]);
            painter.drawEllipse(Screen(punti[0], zoom), 15.0, 15.0);
            // The absolute difference of the two arm directions in degrees: arms along +x and +y
            // give 0 and 90 and show 90.00.
            const float a = std::fabs(VectorAngle(punti[2].x - punti[0].x, punti[2].y - punti[0].y)
                                - VectorAngle(punti[1].x - punti[0].x, punti[1].y - punti[0].y))
                * 180.f / Zelk::Math::kPiF;
            DrawLabel(painter, punti[3], number(a) + QString(QChar(0x00B0)) + QLatin1Char(' ') + text);
        }
        break;
    case Square:
    case Picture:
        if (n >= 2) {
            // Painting rewrites the stored corner so that the height equals the width, keeping the
            // vertical direction. From (10, 10), a corner at (50, 20) becomes (50, 50) and one at
            // (50, 5) becomes (50, -30). Hit tests and saved points therefore see the squared
            // shape once it has been drawn.
            const float dy = punti[1].y - punti[0].y;
            punti[1].y = punti[0].y + std::fabs(punti[1].x - punti[0].x) * (dy > 0 ? 1.f : dy < 0 ? -1.f : 0.f);
        }
        if (tipo == Square && n >= 2) {
            painter.drawRect(QRectF(Screen(punti[0], zoom), Screen(punti[1], zoom)));
        } else if (n >= 2 && Palette()) {
            const QPointF corner = Screen(punti[0], zoom);
            const double side = std::floor(static_cast<double>(punti[1].x - punti[0].x) * zoom);
            // Only a finite position and a side of at least one whole pixel go on to the scaling,
            // which divides by that side.
            if (std::isfinite(side) && side >= 1 && std::isfinite(corner.x()) && std::isfinite(corner.y())) {
                const QImage shown = ScaledInView(Palette()(idOggetto), QRectF(corner, QSizeF(side, side)),
                    QRectF(0, 0, painter.device()->width(), painter.device()->height()));
                if (!shown.isNull())
                    painter.drawImage(shown.offset(), shown);
            }
        }
        break;
    case Rectangle:
        if (n >= 2)
            painter.drawRect(QRectF(Screen(punti[0], zoom), Screen(punti[1], zoom)));
        break;
    case TextBox:
        if (n >= 2) {
            const QRectF box(Screen(punti[0], zoom), Screen(punti[1], zoom));
            painter.fillRect(box, DrawingHelpers::ToColor(coloreInterno));
            painter.drawRect(box);
            font.setPointSizeF(std::max(0.5, m_fontSize * static_cast<double>(zoom)));
            painter.setFont(font);
            SetPenColour(painter, coloreTesto);
            const QFontMetricsF metrics(font);
            const double lineHeight = 1.23 * metrics.boundingRect(QStringLiteral("Ggfp")).height();
            const double width = box.width() - 4, height = box.height() - 4;
            double used = 0;
            for (const QString& wrapped :
                WrapText(text, [&](const QString& s) { return metrics.horizontalAdvance(s); }, width)) {
                painter.drawText(QPointF(box.left() + 2, box.top() + 2 + used + metrics.ascent()), wrapped);
                used += lineHeight;
                // Checked after the line is drawn, so the first line is printed in a box of any
                // height. With a height of 40 and lines of 16, three are drawn, starting at 0, 16
                // and 32.
                if (used > height)
                    break;
            }
        }
        break;
    case Distance:
        if (n >= 3) {
            line(punti[0], punti[1]);
            EndBars(painter, punti[1], punti[0], zoom, 4.f, Zelk::Math::kHalfPiF, coloreLinea);
            EndBars(painter, punti[0], punti[1], zoom, 4.f, Zelk::Math::kHalfPiF, coloreLinea);
            // The label point only places the text; the length is measured between the two ends,
            // so moving the label does not change the number.
            DrawLabel(painter, punti[2], number(Length(punti[0], punti[1])) + QLatin1Char(' ') + text);
        }
        break;
    default:
        break;
    }
    // The frame comes after the restore so that it starts from the caller's painter state. Its
    // corners are those of the last hit in Seleziona and are not recomputed here.
    painter.restore();
    if (editMode)
        DrawFrame(painter);
}

} // namespace Byx
