// Study-wide operations on the models' pictures and notes: picture numbers, the note a view pane
// shows, and the taking over of a case's records when the next model of the case is opened.
#include "zelk/studies/Study.h"

#include "zelk/studies/CustomViewPanes.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/images/PictureListCreator.h"
#include "zelk/interview/DoctorInterviewData.h"
#include "zelk/interview/Interview.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/StudyModelRecords.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace Zelk::Studies {

namespace {

// The text a note sorts by: its creation time, then at most six lines of its body.
QString NoteSortText(const Notes::RegionNote& note)
{
    // Fixed-width, zero-padded fields, largest unit first, make plain string order the same as
    // time order: "2024-03-07" sorts before "2024-11-02", which unpadded months would reverse.
    QString text = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d ", note.year, note.month, note.day, note.hour,
        note.minute, note.second);
    const QStringList lines = QString::fromStdWString(note.body).split("\n");
    for (int i = 0; i < lines.size(); ++i) {
        // Reached only when a seventh line exists, so a body of exactly six lines gets no marker.
        if (i == 6) {
            text += "\n[...]";
            break;
        }
        QString line = lines[i];
        if (line.size() > 29)
            line = line.left(30) + "...";
        if (i > 0)
            text += "\n";
        text += line;
    }
    return text;
}

// Positions in the note list, oldest first; equal dates keep their list order.
std::vector<unsigned> SortRegionNotesByDate(const std::vector<const Notes::RegionNote*>& notes)
{
    std::vector<QString> texts;
    texts.reserve(notes.size());
    for (const Notes::RegionNote* note : notes)
        texts.push_back(NoteSortText(*note));
    std::vector<unsigned> order(notes.size());
    std::iota(order.begin(), order.end(), 0u);
    // The positions are sorted, not the texts, so each result still points into the caller's list.
    // Notes of the same second are ordered by their body text; the list order decides only when
    // the whole sort texts match.
    std::stable_sort(order.begin(), order.end(), [&texts](unsigned a, unsigned b) { return texts[a] < texts[b]; });
    return order;
}

} // namespace

std::vector<const Notes::RegionNote*> Study::GetRegionNoteList(bool firstModelOnly) const
{
    std::vector<const Notes::RegionNote*> notes;
    for (const auto& model : m_models) {
        if (model)
            for (const auto& entry : RecordsOf(*model).GetRegionNotes())
                notes.push_back(entry.second.get());
        // The break stands outside the null check: an empty first slot gives an empty list, not
        // the notes of the second model.
        if (firstModelOnly)
            break;
    }
    return notes;
}

namespace {

using NoteMapOf = const Geometry::SceneRecords::RegionNoteMap& (Geometry::SceneRecords::*)() const;

// Lists the notes of the chosen models in slot order, and within a model in map order.
// firstModelOnly wins when both flags are set. The pointers are borrowed: the models' maps own the
// notes, so deleting a note leaves a dangling entry in a list made earlier.
std::vector<Notes::RegionNote*> ListNotes(const std::vector<std::shared_ptr<Geometry::Geometry>>& models,
    unsigned current, bool currentModelOnly, bool firstModelOnly, NoteMapOf notesOf)
{
    std::vector<Notes::RegionNote*> list;
    const auto listModel = [&](unsigned index) {
        // An index past the end counts as a missing model, so a study without models yields an
        // empty list.
        const Geometry::Geometry* model = index < models.size() ? models[index].get() : nullptr;
        if (!model)
            return;
        for (const auto& entry : (RecordsOf(*model).*notesOf)()) {
            // Each listing stamps the note with its map key and model slot, so a caller holding
            // just the pointer can tell where it belongs. This writes to the notes even though the
            // public methods are const.
            entry.second->number = entry.first;
            entry.second->modelIndex = static_cast<int>(index);
            list.push_back(entry.second.get());
        }
    };
    if (firstModelOnly)
        listModel(0);
    else if (currentModelOnly)
        listModel(current);
    else
        for (unsigned i = 0; i < models.size(); ++i)
            listModel(i);
    return list;
}

} // namespace

std::vector<Notes::RegionNote*> Study::GetRegionNotes(bool currentModelOnly, bool firstModelOnly) const
{
    return ListNotes(m_models, m_currentModelIndex, currentModelOnly, firstModelOnly,
        static_cast<NoteMapOf>(&Geometry::SceneRecords::GetRegionNotes));
}

std::vector<Notes::RegionNote*> Study::GetConsultationNotes(bool currentModelOnly, bool firstModelOnly) const
{
    return ListNotes(m_models, m_currentModelIndex, currentModelOnly, firstModelOnly,
        static_cast<NoteMapOf>(&Geometry::SceneRecords::GetConsultationNotes));
}

std::vector<Images::InternalImage*> Study::GetInternalImageList() const
{
    return GetInternalImageList(false, QString(), false);
}

std::vector<Images::InternalImage*> Study::GetInternalImageList(
    bool activeModelOnly, const QString& nameFilter, bool includeLoadingScene) const
{
    Images::StudyPictureLists lists;
    // A missing model still takes a slot, as null, because the current model is passed on by its
    // index and the positions must match m_models.
    for (const auto& model : m_models)
        lists.scenes.push_back(model ? &RecordsOf(*model).GetInternalImages() : nullptr);
    if (GetCurrentGeometry())
        lists.current = static_cast<int>(m_currentModelIndex);
    // A loading model already among the models is listed there, once.
    const bool loadingListed = std::any_of(
        m_models.begin(), m_models.end(), [this](const auto& model) { return model == m_loadingModel; });
    if (m_loadingModel && !loadingListed)
        lists.loading = &RecordsOf(*m_loadingModel).GetInternalImages();
    return Images::PictureListCreator::GetInternalImageList(lists, activeModelOnly, nameFilter, includeLoadingScene);
}

// Returns -1 for a study without numbered pictures, the same value that marks a picture as
// unnumbered, so the next number is then 0.
int Study::GetHighestPictureNumber()
{
    int highest = -1;
    for (const Images::InternalImage* picture : GetInternalImageList())
        highest = std::max(highest, picture->GetNumber());
    return highest;
}

// Gives numbers to unnumbered pictures and leaves the others alone. With pictures numbered 0, 3,
// -1, -1 the highest is 3, so the last two become 4 and 5; the gap at 1 and 2 is not filled.
void Study::NumberInternalImages()
{
    int next = GetHighestPictureNumber() + 1;
    for (Images::InternalImage* picture : GetInternalImageList())
        if (picture->GetNumber() == -1)
            picture->SetNumber(next++);
}

Images::InternalImage* Study::GetInternalImageByNumber(int number)
{
    for (Images::InternalImage* picture : GetInternalImageList())
        if (picture->GetNumber() == number)
            return picture;
    return nullptr;
}

// The result is a position in the first model's note list, not a note's key. It is 0 both for no
// notes and when the first note is the newest.
unsigned Study::GetNewestRegionNoteIndex() const
{
    const std::vector<unsigned> order = SortRegionNotesByDate(GetRegionNoteList(true));
    return order.empty() ? 0 : order.back();
}

// Two reserved keys pick by age among the first model's notes and ignore modelIndex. Another key
// is looked up in the model given, then in all models from the first on; null means no model has
// it.
Notes::RegionNote* Study::FindPaneNote(unsigned char key, int modelIndex) const
{
    if (key == Components::CustomViewPanes::kNewestNoteKey || key == Components::CustomViewPanes::kOldestNoteKey) {
        const Geometry::Geometry* first = GetGeometry(0);
        if (!first || RecordsOf(*first).GetRegionNotes().empty())
            return nullptr;
        const std::vector<unsigned> order = SortRegionNotesByDate(GetRegionNoteList(true));
        if (order.empty())
            return nullptr;
        const unsigned index = key == Components::CustomViewPanes::kOldestNoteKey ? order.front() : order.back();
        // The sorted positions count in map order, as GetRegionNoteList walks the same map, so
        // stepping from begin() reaches the right note. Notes 1, 4 and 7 dated March, January and
        // February sort to positions 1, 2, 0: the oldest is note 4, the newest note 1.
        auto entry = RecordsOf(*first).GetRegionNotes().begin();
        std::advance(entry, std::min<std::size_t>(index, RecordsOf(*first).GetRegionNotes().size() - 1));
        return entry->second.get();
    }
    const auto findIn = [key](const Geometry::Geometry* model) -> Notes::RegionNote* {
        if (!model)
            return nullptr;
        const auto entry = RecordsOf(*model).GetRegionNotes().find(key);
        return entry == RecordsOf(*model).GetRegionNotes().end() ? nullptr : entry->second.get();
    };
    // A negative or too large modelIndex is no error; it goes straight to the search through all
    // models.
    if (modelIndex >= 0 && static_cast<std::size_t>(modelIndex) < m_models.size())
        if (Notes::RegionNote* note = findIn(m_models[static_cast<std::size_t>(modelIndex)].get()))
            return note;
    for (const auto& model : m_models)
        if (Notes::RegionNote* note = findIn(model.get()))
            return note;
    return nullptr;
}

// Without a matching note the text is a null string. The date is not padded, as in 2024.3.7,
// unlike the sort text.
QString Study::GetNoteText(unsigned char key, int modelIndex) const
{
    const Notes::RegionNote* found = FindPaneNote(key, modelIndex);
    if (!found)
        return QString();
    return QString("%1.%2.%3").arg(found->year).arg(found->month).arg(found->day) + "\n\n"
        + QString::fromStdWString(found->header) + "\n\n" + QString::fromStdWString(found->body);
}

// Copies from the other study's first model into this study's current one; if either is missing,
// nothing changes, the card included. The other must be a different study, since the interview
// loops append to this study's lists while walking the other's.
void Study::TakeOverRecordsFrom(Study* other, bool replacePictures)
{
    Geometry::Geometry* target = GetCurrentGeometry();
    Geometry::Geometry* source = other ? other->GetGeometry(0) : nullptr;
    if (!target || !source)
        return;

    // The card is copied, since the other study frees its own record when it goes or loads
    // another. It goes to the first model, whose card alone is shown and saved; a study without
    // one leaves the card in place.
    if (const RusianData* card = other->GetClinicalCard())
        AttachClinicalCard(std::make_unique<RusianData>(*card));

    if (replacePictures) {
        for (const auto& model : m_models) {
            if (!model)
                continue;
            // This clears every model, not just the current one. Taking a picture passes its
            // ownership here, hence the delete; the last index is worked out anew each round as
            // the list shrinks.
            while (!RecordsOf(*model).GetInternalImages().empty())
                delete RecordsOf(*model).TakeInternalImage(
                    static_cast<int>(RecordsOf(*model).GetInternalImages().size()) - 1);
            RecordsOf(*model).DeleteRegionNotes();
        }
    }

    {
        // The take-over cannot be undone: the set is never handed to the history manager.
        History::HistorySet scratch;
        for (const Images::InternalImage* picture : RecordsOf(*source).GetInternalImages()) {
            // The copy starts unnumbered, as the source's number may already be in use here;
            // NumberInternalImages gives it a new one at the end.
            auto copy = std::make_unique<Images::InternalImage>(-1);
            if (!copy->Allocate(picture->GetData().size(), picture->GetName(), picture->GetDescription()))
                continue;
            copy->GetData() = picture->GetData();
            copy->SetCephalogram(picture->IsCephalogram());
            if (const Cephalometry::Cephalometry* tracing = picture->GetCephalometry()) {
                auto tracingCopy = std::make_unique<Cephalometry::Cephalometry>(*tracing);
                // The copied tracing must not stay tied to the source's scene, which belongs to
                // the other study.
                tracingCopy->SetScene(nullptr);
                copy->SetCephalometry(std::move(tracingCopy));
                // Read before the picture is added, the list's size is the position an appended
                // picture takes: with two pictures present, 2. If several pictures carry a
                // tracing, the last one copied sets the index.
                Geometry::ParametersFill(*target).Block().xrayIndex
                    = static_cast<int>(RecordsOf(*target).GetInternalImages().size());
            }
            RecordsOf(*target).AddInternalImage(copy.release(), &scratch, true);
        }
    }

    for (const auto& entry : RecordsOf(*source).GetRegionNotes()) {
        std::uint8_t number = 0;
        // Notes get a free number of the target instead of keeping their own, so notes already
        // there are not overwritten. Once no number is free, the remaining notes are left out.
        if (!RecordsOf(*target).GetFreeRegionNumber(number))
            break;
        const Notes::RegionNote& from = *entry.second;
        Notes::RegionNote* note = RecordsOf(*target).AddRegionNote(number);
        note->body = from.body;
        note->year = from.year;
        note->month = from.month;
        note->day = from.day;
        note->position = from.position;
        note->header = from.header;
    }

    *GetPersonalInformation() = *other->GetPersonalInformation();
    // New objects are made instead of sharing the pointers, so the two studies do not hold the
    // same interview. They are added to those already here, also when the pictures were replaced.
    for (const auto& interview : other->m_interviews)
        m_interviews.push_back(std::make_shared<Interview::Interview>(*interview));
    for (const auto& interview : other->m_doctorInterviews)
        m_doctorInterviews.push_back(std::make_shared<Interview::DoctorInterviewData>(*interview));
    // Must come after the pictures are added, as the copies still hold -1. They continue after the
    // study's highest number, or from 0 if no numbered picture remains.
    NumberInternalImages();
}

} // namespace Zelk::Studies
