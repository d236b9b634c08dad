#pragma once

#include "programs/Byx/Elemento.h"

#include <QString>

#include <memory>
#include <vector>

class QImage;
class QPainter;

namespace Byx {

struct ProjectRecord;

// The one collection of the open project's drawing objects, in the order they were added. Keys
// ("1_Key", "2_Key", ...) count on for the whole run, also across loads.
class Elementi {
public:
    static Elementi& Instance();

    Elemento* Add(int32_t tipo, int32_t vista);
    // 1-based position; null outside.
    Elemento* Item(int index) const;
    Elemento* Item(const QString& key) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    void Remove(int index);
    void Remove(const QString& key);
    void Clear() { m_items.clear(); }

    // Draws the objects of a view in order. Views 21 and 23 add the objects of 17 and 16 over what the
    // picture shows; any other view first clears the overlay to transparent.
    void Draw(QImage& overlay, float zoom, int32_t vista);
    // The first object of the view (in order) under (x, y) becomes the one selected, every other one
    // loses its selection; the overlay is redrawn. Null when none is hit.
    Elemento* Seleziona(QImage& overlay, float x, float y, float zoom, int32_t vista);
    void DeSeleziona();
    // The object being edited: the first one selected; null when none is.
    Elemento* Editing() const;
    // A copy lying on the source, added last.
    Elemento* Duplicate(const Elemento& source);

    // Fills the record's object array; false (array empty) without objects.
    bool SaveObject(ProjectRecord& record) const;
    // Rebuilds the collection from the record's object array; the keys count on.
    void LoadObject(const ProjectRecord& record);

private:
    std::vector<std::unique_ptr<Elemento>> m_items;
    int32_t m_counter = 0;
};

} // namespace Byx
