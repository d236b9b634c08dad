/*
 * Turns arbitrary bytes into drawn-object records and runs them through the program's own load,
 * draw, select and save code. The object store is a single shared instance, so a run fills it,
 * works on it and clears it before returning. The verdict rests on two successive saves being
 * equal; a crash on the way is left to the caller's process to show.
 */
#include "ByxObjectsFuzzTarget.h"

#include "programs/Byx/Elementi.h"
#include "programs/Byx/Elemento.h"
#include "programs/Byx/ProjectRecord.h"
#include "tests/support/FuzzFiles.h"

#include <QImage>
#include <QList>
#include <QSet>

namespace ZelkTest {

namespace {

// Decoding cannot fail: a missing line or number, or one that does not parse, becomes empty or 0,
// and lines after the third are ignored.
Byx::ObjectRecord DecodeByxObject(const QByteArray& part)
{
    const QList<QByteArray> lines = part.split('\n');
    const QList<QByteArray> numbers = lines.value(0).simplified().split(' ');
    // Read as 64 bits so that a full unsigned colour such as 4294967295 fits; the casts below then
    // narrow, so 70000 for a 16-bit field wraps to 4464.
    const auto number = [&](int i) { return numbers.value(i).toLongLong(); };
    Byx::ObjectRecord record;
    record.vista = static_cast<int32_t>(number(0));
    record.tipo = static_cast<int32_t>(number(1));
    record.numOggetto = static_cast<int16_t>(number(2));
    record.coloreLinea = static_cast<uint32_t>(number(3));
    record.coloreInterno = static_cast<uint32_t>(number(4));
    record.coloreTesto = static_cast<uint32_t>(number(5));
    record.spessore = static_cast<int16_t>(number(6));
    record.fontSize = static_cast<int16_t>(number(7));
    record.text = QString::fromUtf8(lines.value(1));
    record.elencoPunti = QString::fromUtf8(lines.value(2));
    return record;
}

// Compares the drawn objects alone, in order: the same objects in another sequence count as
// different.
bool SameRecords(const Byx::ProjectRecord& a, const Byx::ProjectRecord& b)
{
    if (a.oggetti.size() != b.oggetti.size())
        return false;
    for (std::size_t i = 0; i < a.oggetti.size(); ++i) {
        const Byx::ObjectRecord& x = a.oggetti[i];
        const Byx::ObjectRecord& y = b.oggetti[i];
        if (x.vista != y.vista || x.tipo != y.tipo || x.numOggetto != y.numOggetto || x.coloreLinea != y.coloreLinea
            || x.coloreInterno != y.coloreInterno || x.coloreTesto != y.coloreTesto || x.spessore != y.spessore
            || x.fontSize != y.fontSize || x.text != y.text || x.elencoPunti != y.elencoPunti)
            return false;
    }
    return true;
}

} // namespace

// The text must hold no newline to decode back: "a\nb" would return as text "a" with "b" as the
// point list.
QByteArray EncodeByxObject(const Byx::ObjectRecord& r)
{
    return QByteArray::number(r.vista) + ' ' + QByteArray::number(r.tipo) + ' ' + QByteArray::number(r.numOggetto) + ' '
        + QByteArray::number(r.coloreLinea) + ' ' + QByteArray::number(r.coloreInterno) + ' '
        + QByteArray::number(r.coloreTesto) + ' ' + QByteArray::number(r.spessore) + ' ' + QByteArray::number(r.fontSize)
        + '\n' + r.text.toUtf8() + '\n' + r.elencoPunti.toUtf8();
}

bool FuzzByxObjects(const std::uint8_t* data, std::size_t size)
{
    // A static initialiser, so the palette is set once per process, before the first draw.
    static const bool palette = [] {
        // The picker's pictures key out magenta.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 255));
        picture.setPixel(2, 2, qRgb(10, 20, 30));
        Byx::Elemento::SetPalette([picture](int) { return picture; });
        return true;
    }();
    (void)palette;
    Byx::ProjectRecord loaded;
    // A set, so a view named by several records is drawn once per zoom.
    QSet<int32_t> views;
    for (const QByteArray& part : SplitFuzzParts(FuzzBytes(data, size))) {
        loaded.oggetti.push_back(DecodeByxObject(part));
        views.insert(loaded.oggetti.back().vista);
    }
    Byx::Elementi& objects = Byx::Elementi::Instance();
    objects.LoadObject(loaded);
    QImage overlay(64, 48, QImage::Format_ARGB32);
    for (const int32_t view : views) {
        for (const float zoom : {1.0f, 0.37f}) {
            objects.Draw(overlay, zoom, view);
            objects.Seleziona(overlay, 10.f, 10.f, zoom, view);
        }
    }
    // These two views are drawn for every input, even when no record names them.
    objects.Draw(overlay, 1.f, 21);
    objects.Draw(overlay, 1.f, 23);
    // The first save is the reference, not the decoded input, so values that loading changes are
    // no failure.
    Byx::ProjectRecord saved;
    objects.SaveObject(saved);
    objects.LoadObject(saved);
    Byx::ProjectRecord again;
    objects.SaveObject(again);
    objects.Clear();
    return SameRecords(saved, again);
}

} // namespace ZelkTest
