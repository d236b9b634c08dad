/*
 * Keeps the drawn objects of the views in one shared collection, paints them on an overlay,
 * selects them by position and copies them to and from the project record. The collection owns its
 * items and hands out plain pointers, which end with Remove or LoadObject but survive the adding
 * of other items. The selection is not stored apart: it is the editMode flag of the items, set by
 * Seleziona and read by Editing. List order is the order of adding, and it decides drawing, hit
 * testing and saving.
 */
#include "programs/Byx/Elementi.h"

#include "programs/Byx/ProjectRecord.h"

#include <QImage>
#include <QPainter>

namespace Byx {

Elementi& Elementi::Instance()
{
    static Elementi collection;
    return collection;
}

Elemento* Elementi::Add(int32_t tipo, int32_t vista)
{
    auto item = std::make_unique<Elemento>();
    item->tipo = tipo;
    // The counter is raised before use and is not lowered on removal or loading, so a key is not
    // given out again: after 4 comes "5_Key", even if the fourth item is gone.
    item->key = QString::number(++m_counter) + QStringLiteral("_Key");
    item->vista = vista;
    m_items.push_back(std::move(item));
    return m_items.back().get();
}

// Indexes count from 1; 0, negative numbers and those above Count() give null.
Elemento* Elementi::Item(int index) const
{
    return index >= 1 && index <= Count() ? m_items[static_cast<std::size_t>(index - 1)].get() : nullptr;
}

Elemento* Elementi::Item(const QString& key) const
{
    for (const auto& item : m_items) {
        if (item->key == key)
            return item.get();
    }
    return nullptr;
}

// An index out of range is ignored. The items behind the removed one move down by one index but
// keep their keys.
void Elementi::Remove(int index)
{
    if (index >= 1 && index <= Count())
        m_items.erase(m_items.begin() + (index - 1));
}

void Elementi::Remove(const QString& key)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if ((*it)->key == key) {
            m_items.erase(it);
            // Erasing invalidates the iterator, so the loop must end here.
            return;
        }
    }
}

void Elementi::Draw(QImage& overlay, float zoom, int32_t vista)
{
    int32_t shown = vista;
    // Views 21 and 23 show the items of 17 and 16 and add them to what the overlay already holds;
    // other views clear it first.
    if (vista == 21)
        shown = 17;
    else if (vista == 23)
        shown = 16;
    else
        overlay.fill(Qt::transparent);
    // Tested after the clearing, so that removing the last item also wipes its picture from the
    // overlay.
    if (m_items.empty())
        return;
    QPainter painter(&overlay);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& item : m_items) {
        if (item->vista == shown)
            item->Draw(painter, zoom);
    }
}

Elemento* Elementi::Seleziona(QImage& overlay, float x, float y, float zoom, int32_t vista)
{
    Elemento* selected = nullptr;
    for (const auto& item : m_items) {
        item->zoom = zoom;
        // The first hit in list order wins. Once an item is selected the others are not tested,
        // only their editMode is reset, so at most one item stays in edit.
        if (!selected && item->vista == vista && item->Seleziona(nullptr, x, y)) {
            item->editMode = true;
            selected = item.get();
        } else {
            item->editMode = false;
        }
    }
    Draw(overlay, zoom, vista);
    return selected;
}

Elemento* Elementi::Editing() const
{
    for (const auto& item : m_items)
        if (item->editMode && !item->key.isEmpty())
            return item.get();
    return nullptr;
}

void Elementi::DeSeleziona()
{
    for (const auto& item : m_items)
        item->editMode = false;
}

Elemento* Elementi::Duplicate(const Elemento& source)
{
    // The new item gets its own key from Add, and its edit state is not taken over from the
    // source.
    const Elemento copy = source;
    Elemento* item = Add(copy.tipo, copy.vista);
    item->coloreInterno = copy.coloreInterno;
    item->coloreLinea = copy.coloreLinea;
    item->coloreTesto = copy.coloreTesto;
    item->idOggetto = copy.idOggetto;
    item->spessore = copy.spessore;
    item->SetFontSize(copy.FontSize());
    item->text = copy.text;
    item->SetElencoPunti(copy.ElencoPunti());
    return item;
}

bool Elementi::SaveObject(ProjectRecord& record) const
{
    // Cleared before the test for emptiness, so saving an empty collection also removes the rows
    // of an earlier save; false then means that there was nothing to store.
    record.oggetti.clear();
    if (m_items.empty())
        return false;
    for (const auto& item : m_items) {
        ObjectRecord row;
        row.vista = item->vista;
        row.numOggetto = item->idOggetto;
        row.tipo = item->tipo;
        row.coloreLinea = item->coloreLinea;
        row.coloreInterno = item->coloreInterno;
        row.coloreTesto = item->coloreTesto;
        row.spessore = item->spessore;
        row.fontSize = item->FontSize();
        row.text = item->text;
        row.elencoPunti = item->ElencoPunti();
        record.oggetti.push_back(row);
    }
    return true;
}

void Elementi::LoadObject(const ProjectRecord& record)
{
    // Replaces the whole collection, so pointers obtained earlier are no longer valid. Keys are
    // not part of the rows; the loaded items get new ones.
    m_items.clear();
    for (const ObjectRecord& row : record.oggetti) {
        Elemento* item = Add(row.tipo, row.vista);
        item->idOggetto = row.numOggetto;
        item->coloreInterno = row.coloreInterno;
        item->coloreLinea = row.coloreLinea;
        item->coloreTesto = row.coloreTesto;
        item->SetFontSize(row.fontSize);
        item->spessore = row.spessore;
        item->text = row.text;
        // A point list that cannot be read keeps what it gave; the other rows still load.
        item->SetElencoPunti(row.elencoPunti);
    }
}

} // namespace Byx
