/*
 * Keeps the elements of one object in an ordered list that owns them, reached by key or by an
 * index from 1. Drawing, selection and scale changes are passed on to the elements, and a grid and
 * a combo box are filled from them. Wires point at brackets of the same list, so removal takes the
 * wires along. Save turns those pointers into database ids and LoadElements turns the ids back;
 * both depend on a bracket coming before the wires that use it.
 */
#include "programs/Qerdan/Oggetto.h"

#include "programs/Qerdan/QerdanGrid.h"
#include "programs/Qerdan/RecordFields.h"
#include "programs/older/DesktopDatabase.h"

#include <QComboBox>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QVariant>

#include <algorithm>

namespace Qerdan {

int Oggetto::KeyNumber(const QString& key)
{
    int end = 0;
    while (end < key.size() && key[end].isDigit())
        ++end;
    // "12_Key" gives 12, and a key without leading digits, such as "Bracket", gives 0. Nine digits
    // at most are read, so the number fits an int.
    return key.left(std::min(end, 9)).toInt();
}

Elemento* Oggetto::Add(int32_t kind, const QString& key)
{
    // The counter also moves on for a given key and for one refused as a duplicate, so it is not
    // the element count. After two elements with keys of their own, the next generated key is
    // "3_Key".
    ++m_contatoreElementi;
    const QString chosen = key.isEmpty() ? QString::number(m_contatoreElementi) + QStringLiteral("_Key") : key;
    if (Item(chosen))
        return nullptr;
    auto element = std::make_unique<Elemento>();
    element->tipo = kind;
    element->key = chosen;
    m_elements.push_back(std::move(element));
    // The list stays the owner. The address holds while the list grows, because the vector moves
    // only the owning pointers.
    return m_elements.back().get();
}

Elemento* Oggetto::Item(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return m_elements[static_cast<size_t>(index - 1)].get();
}

Elemento* Oggetto::Item(const QString& key) const
{
    for (const auto& element : m_elements)
        if (element->key == key)
            return element.get();
    return nullptr;
}

bool Oggetto::Remove(int index)
{
    Elemento* element = Item(index);
    if (!element)
        return false;
    // A wire never outlives a bracket it hangs on.
    m_elements.erase(std::remove_if(m_elements.begin(), m_elements.end(),
                         [element](const std::unique_ptr<Elemento>& other) {
                             // Only the address of the element is compared, since remove_if may
                             // already have destroyed it while closing the gap. One call can take
                             // several entries, so later indexes may drop by more than one.
                             return other.get() == element
                                 || (other->tipo == Elemento::kWire && (other->bra1 == element || other->bra2 == element));
                         }),
        m_elements.end());
    return true;
}

int Oggetto::WiresOn(const Elemento* bracket) const
{
    return static_cast<int>(std::count_if(m_elements.begin(), m_elements.end(), [bracket](const auto& other) {
        // The null test keeps a wire with an unset end from matching a null bracket. A wire with
        // both ends on one bracket counts once.
        return bracket && other->tipo == Elemento::kWire && (other->bra1 == bracket || other->bra2 == bracket);
    }));
}

bool Oggetto::Remove(const QString& key)
{
    for (int i = 0; i < Count(); ++i)
        if (m_elements[static_cast<size_t>(i)]->key == key)
            return Remove(i + 1);
    return false;
}

// Pointers handed out earlier die here, and the key counter runs on; LoadElements resets it
// itself.
void Oggetto::Clear() { m_elements.clear(); }

int Oggetto::FillQerdanBracket(QTableWidget* grid, float width) const
{
    QerdanGrid::Reset(grid, { 0, 0, static_cast<int>(width - 1080), 360, 360 });
    for (const auto& element : m_elements) {
        const int row = QerdanGrid::AddRow(grid);
        QerdanGrid::SetText(grid, row, 0, element->key);
        QerdanGrid::SetText(grid, row, 1, QString::number(element->tipo));
        QerdanGrid::SetText(grid, row, 2,
            element->nome + (element->tipo == Elemento::kBracket ? QStringLiteral("-Bra") : QStringLiteral("-Wire")));
        QerdanGrid::SetPicture(grid, row, 3, QStringLiteral("obj_delete"));
        QerdanGrid::SetPicture(grid, row, 4, element->visible ? QStringLiteral("obj_hideyes") : QStringLiteral("obj_hideno"));
    }
    QerdanGrid::Finish(grid);
    return grid->rowCount();
}

bool Oggetto::Seleziona(float x, float y, float zoom, Elemento** found)
{
    Elemento* hit = nullptr;
    for (const auto& element : m_elements) {
        // Every element is asked, even after the first hit.
        const bool isHit = element->Seleziona(x, y, zoom);
        // The first hit in list order wins, and any other element loses an earlier selection. With
        // no hit, found receives null.
        element->editMode = isHit && !hit;
        if (isHit && !hit)
            hit = element.get();
    }
    if (found)
        *found = hit;
    return hit != nullptr;
}

void Oggetto::Draw(Older::PictureSurface& pic, const DrawContext& context) const
{
    // List order is painting order, so later elements cover earlier ones.
    for (const auto& element : m_elements)
        element->Draw(pic, context);
}

void Oggetto::DeSeleziona()
{
    for (const auto& element : m_elements)
        element->editMode = false;
}

void Oggetto::SetBracket(float x, float y)
{
    // The element is found by place, not by kind or key: the first is taken as the bracket point,
    // the second, below, as the centre of resistance. A missing one is passed over.
    if (Elemento* element = Item(1))
        element->SetPunto(0, x, y);
}

void Oggetto::SetCentroResistenza(float x, float y)
{
    if (Elemento* element = Item(2))
        element->SetPunto(0, x, y);
}

void Oggetto::AggiornaScala(float oldScale, float newScale)
{
    for (const auto& element : m_elements)
        if (element->tipo == Elemento::kVector)
            element->AggiornaScala(oldScale, newScale);
}

void Oggetto::FillCboBrachet(QComboBox* combo, const Elemento* bracket) const
{
    combo->clear();
    QHash<QString, int> uses;
    for (const auto& element : m_elements)
        if (element->tipo == Elemento::kBracket)
            ++uses[element->nome];
    int remembered = -1;
    int ordinal = 0;
    for (const auto& element : m_elements) {
        if (element->tipo != Elemento::kBracket)
            continue;
        ++ordinal;
        // Brackets of one name (every new one is "New Bracket") are told apart by their place.
        const QString shown = uses.value(element->nome) > 1
            ? QStringLiteral("%1 (%2)").arg(element->nome).arg(ordinal)
            : element->nome;
        combo->addItem(shown, KeyNumber(element->key));
        if (element.get() == bracket)
            remembered = combo->count() - 1;
    }
    // A bracket that is null or not in the list falls back to the first entry.
    if (combo->count() > 0)
        combo->setCurrentIndex(remembered >= 0 ? remembered : 0);
}

bool Oggetto::Save(Older::DesktopDatabase& database, QString& error)
{
    const int id = KeyNumber(key);
    // Booleans are stored as -1 and 0. A null name is replaced by an empty one, since Qt would
    // bind a null string as NULL.
    if (!database.Execute(QStringLiteral("INSERT INTO Oggetti (idOggetto, KeyOgg, Tipo, NomeOggetto, Visibile, "
                                         "Editabile, Colore, LunghezzaRadice, Passivo, TraslaX, TraslaY, Forza, "
                                         "rotazione) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { static_cast<double>(id), keyOgg, tipo, nome.isNull() ? QStringLiteral("") : nome, visible ? -1 : 0, editable ? -1 : 0, coloreLinea,
                lunghezzaRadice, passivo ? -1 : 0, traslaX, traslaY, forza, ruota },
            error))
        return false;
    for (const auto& element : m_elements) {
        const bool wire = element->tipo == Elemento::kWire;
        // A wire stores the idDb of its brackets, which this same loop sets after each insert, so
        // the brackets must already have been written. A failure ends the saving with the earlier
        // rows in place, as no transaction is opened here.
        if (!database.Execute(QStringLiteral("INSERT INTO Elementi (idoggetto, Tipo, Nome, Visibile, ColoreLinea, "
                                             "Spessore, ElencoPunti, rifBra1, rifBra2, Filo_Nome, Filo_WS, FiloMy, "
                                             "Forza, Momento, Ruota) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                { id, element->tipo, element->nome, element->visible ? -1 : 0, element->coloreLinea, element->spessore,
                    element->ElencoPunti(), wire && element->bra1 ? element->bra1->idDb : 0,
                    wire && element->bra2 ? element->bra2->idDb : 0, element->filo.nome, element->filo.ws,
                    element->filo.my, element->forza, element->momento, element->ruota },
                error))
            return false;
        // SQLite keeps the last row id per connection, so it is asked on the inserting connection
        // before the next insert.
        QSqlQuery last(database.Connection());
        if (last.exec(QStringLiteral("SELECT last_insert_rowid()")) && last.next())
            element->idDb = last.value(0).toInt();
    }
    return true;
}

bool Oggetto::LoadFields(const QSqlRecord& record, QString& error)
{
    double id = 0.0;
    int32_t kind = 0;
    // The chain stops at the first bad field with its error, and the fields read before it are
    // already changed. The id is read as a check and not kept.
    if (!RecordFields::Number(record, "idOggetto", id, error) || !RecordFields::Int32(record, "Tipo", kind, error)
        || !RecordFields::Boolean(record, "Visibile", visible, error)
        || !RecordFields::Boolean(record, "Editabile", editable, error)
        || !RecordFields::Int32(record, "Colore", coloreLinea, error)
        || !RecordFields::Single(record, "LunghezzaRadice", lunghezzaRadice, error)
        || !RecordFields::Boolean(record, "Passivo", passivo, error)
        || !RecordFields::Single(record, "TraslaX", traslaX, error)
        || !RecordFields::Single(record, "TraslaY", traslaY, error)
        || !RecordFields::Single(record, "Forza", forza, error)
        || !RecordFields::Single(record, "rotazione", ruota, error))
        return false;
    tipo = kind;
    keyOgg = RecordFields::Text(record, "KeyOgg");
    nome = RecordFields::Text(record, "NomeOggetto");
    return true;
}

bool Oggetto::LoadElements(Older::DesktopDatabase& database, double idOggetto, QStringList& warnings, QString& error)
{
    QSqlQuery query(database.Connection());
    // The order by id brings back the order of saving, so a wire finds its brackets already loaded
    // and the places used by SetBracket hold.
    query.prepare(QStringLiteral("SELECT * FROM Elementi WHERE idoggetto = ? ORDER BY idElemento"));
    query.addBindValue(idOggetto);
    if (!query.exec()) {
        error = query.lastError().text();
        return false;
    }
    // The standard elements a new unit was given make way for the stored ones, numbered afresh.
    Clear();
    // Clear leaves the counter alone, so it is reset here for the keys to start from 1 again.
    m_contatoreElementi = 0;
    const QString owner = nome.isEmpty() ? QStringLiteral("the bracket set") : QStringLiteral("\"%1\"").arg(nome);
    while (query.next()) {
        const QSqlRecord record = query.record();
        QString fieldError;
        int32_t kind = 0, idDb = 0;
        if (!RecordFields::Int32(record, "Tipo", kind, fieldError) || !RecordFields::Int32(record, "idElemento", idDb, fieldError)) {
            warnings << QStringLiteral("An element of %1 was left out: %2.").arg(owner, fieldError);
            continue;
        }
        QString elementKey;
        switch (kind) {
        case Elemento::kBracketPoint:
            elementKey = QStringLiteral("Bracket");
            break;
        case Elemento::kCentroResistenza:
            elementKey = QStringLiteral("CentroResistenza");
            break;
        case Elemento::kCurve:
        case 3:
        case Elemento::kVector:
        case Elemento::kLine:
        case Elemento::kBracket:
        case Elemento::kWire:
        case Elemento::kMoment:
            break;
        default:
            warnings << QStringLiteral("An element of %1 of unknown kind %2 was left out.").arg(owner).arg(kind);
            continue;
        }
        // The row is read into a local element first, so a rejected one leaves nothing in the list
        // and uses up no key number.
        Elemento loaded;
        loaded.tipo = kind;
        loaded.idDb = idDb;
        int32_t rif1 = 0, rif2 = 0;
        const bool fieldsOk = RecordFields::Boolean(record, "Visibile", loaded.visible, fieldError)
            && RecordFields::Int32(record, "ColoreLinea", loaded.coloreLinea, fieldError)
            && RecordFields::Int16(record, "Spessore", loaded.spessore, fieldError)
            && RecordFields::Int32(record, "Filo_WS", loaded.filo.ws, fieldError)
            && RecordFields::Int32(record, "FiloMy", loaded.filo.my, fieldError)
            && RecordFields::Single(record, "Forza", loaded.forza, fieldError)
            && RecordFields::Single(record, "Momento", loaded.momento, fieldError)
            && RecordFields::Single(record, "Ruota", loaded.ruota, fieldError)
            && RecordFields::Int32(record, "rifBra1", rif1, fieldError)
            && RecordFields::Int32(record, "rifBra2", rif2, fieldError);
        if (!fieldsOk) {
            warnings << QStringLiteral("An element of %1 was left out: %2.").arg(owner, fieldError);
            continue;
        }
        if (!loaded.SetElencoPunti(RecordFields::Text(record, "ElencoPunti"))) {
            warnings << QStringLiteral("An element of %1 was left out: its point list is broken.").arg(owner);
            continue;
        }
        // Add would refuse the second one as well, but without a warning.
        if (!elementKey.isEmpty() && Item(elementKey)) {
            warnings << QStringLiteral("A second element \"%1\" of %2 was left out.").arg(elementKey, owner);
            continue;
        }
        if (kind == Elemento::kWire) {
            const auto find = [this](int32_t id) -> Elemento* {
                for (const auto& element : m_elements)
                    if (element->tipo == Elemento::kBracket && element->idDb == id)
                        return element.get();
                return nullptr;
            };
            // The search sees only brackets loaded so far. The pointers stay good as more elements
            // are added, since each has its own allocation.
            loaded.bra1 = find(rif1);
            loaded.bra2 = find(rif2);
            if (!loaded.bra1 || !loaded.bra2) {
                warnings << QStringLiteral("A wire of %1 was left out: it names no bracket of the file.").arg(owner);
                continue;
            }
        }
        Elemento* element = Add(kind, elementKey);
        if (!element)
            continue;
        // The copy below overwrites the key with the empty one of the local element, so the key
        // given by Add is kept and put back.
        const QString assignedKey = element->key;
        *element = loaded;
        element->key = assignedKey;
        element->nome = RecordFields::Text(record, "Nome");
        element->filo.nome = RecordFields::Text(record, "Filo_Nome");
    }
    return true;
}

} // namespace Qerdan
