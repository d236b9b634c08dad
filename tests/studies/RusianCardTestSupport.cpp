/*
 * Builds a study with a clinical card in a scratch folder, has its PDF written and searches the
 * result for texts and marks. CardStudy holds the folder and the study; the study's model records
 * own the card, while the scene's records have a plain pointer to it. CardPdf extracts the words
 * at construction and renders a page when it is first asked for. Word boxes and page pixels share
 * one coordinate system, which lets MarksOnPage use both together.
 */
#include "RusianCardTestSupport.h"

#include "zelk/geometry/MedicalCardPath.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/GeometryJobGenerateRusianCard.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelRecords.h"

#include <cmath>
#include <utility>

namespace ZelkTest {

using Zelk::Studies::RusianData;

CardStudy::CardStudy(const QString& fileName)
    : m_study(std::make_unique<Zelk::Studies::Study>(true))
{
    Zelk::Studies::StudyModelRecords* records = m_study->GetModelRecords(&Scene());
    // The unique_ptr here owns the card and the scene gets the raw pointer, so the two must be
    // changed together, as DropCard does.
    records->clinicalCard = std::make_unique<RusianData>();
    RecordsOf(Scene()).SetClinicalCard(records->clinicalCard.get());
    m_study->SetSourceStudyFile(m_dir.FilePath(fileName).toStdWString(), nullptr);
    Zelk::Geometry::RegisterMedicalCardServices();
    // The values alone, on blank pages: the form is the road test's.
    Zelk::Geometry::GeometryJobGenerateRusianCard::SetFormFolder(m_dir.FilePath(QStringLiteral("no-form")));
}

// The form folder is a static setting that outlives this object, so it is set again here. Two
// CardStudy objects alive at once share it, and the first one destroyed changes it for the other.
CardStudy::~CardStudy() { Zelk::Geometry::GeometryJobGenerateRusianCard::SetFormFolder(QString()); }

RusianData& CardStudy::Card()
{
    // Not to be called after DropCard, which clears the pointer dereferenced here.
    return *RecordsOf(Scene()).GetClinicalCard();
}
Zelk::Studies::PersonalInformation& CardStudy::Info() { return *m_study->GetPersonalInformation(); }
Zelk::Studies::Study& CardStudy::GetStudy() { return *m_study; }
Zelk::Geometry::Geometry& CardStudy::Scene() { return *m_study->GetGeometry(0); }

void CardStudy::DropCard()
{
    // The scene's pointer is cleared before the card is destroyed, so it never points to a deleted
    // record.
    RecordsOf(Scene()).SetClinicalCard(nullptr);
    m_study->GetModelRecords(&Scene())->clinicalCard.reset();
}

QString CardStudy::Folder() const { return m_dir.Path(); }
QString CardStudy::StudyPath() const { return QString::fromStdWString(m_study->GetStudyPath()); }

QString CardStudy::CardPath() const
{
    return QString::fromStdWString(Zelk::Geometry::GetMedicalCardPath(m_study->GetStudyPath()));
}

bool CardStudy::Generate()
{
    return RecordsOf(Scene()).GenerateMedicalCard(m_study.get());
}

RusianData EmptyCardRecord()
{
    RusianData card;
    card.fillDate = QDate();
    card.upperArchForm = 0;
    card.lowerArchForm = 0;
    return card;
}

// The words are read from m_path because path has been moved from by then; this relies on m_path
// being declared before m_words. The nine pages start as null images.
CardPdf::CardPdf(QString path)
    : m_path(std::move(path))
    , m_words(PdfWords(m_path))
    , m_pages(9)
{
}

std::vector<PdfWord> CardPdf::WordsOn(int page) const
{
    std::vector<PdfWord> words;
    for (const PdfWord& word : m_words)
        if (word.page == page)
            words.push_back(word);
    return words;
}

const PdfWord* CardPdf::WordAt(int page, double x, double y) const
{
    // The edges of a box count as inside. Where boxes overlap, the first word in extraction order
    // wins.
    for (const PdfWord& word : m_words)
        if (word.page == page && word.xMin <= x && x <= word.xMax && word.yMin <= y && y <= word.yMax)
            return &word;
    return nullptr;
}

const PdfWord* CardPdf::FindWord(int page, const QString& text) const
{
    // Returns the first match, so a text that occurs twice on a page needs TextAt, which tries all
    // of them.
    for (const PdfWord& word : m_words)
        if (word.page == page && word.text == text)
            return &word;
    return nullptr;
}

const QImage& CardPdf::Page(int page)
{
    // Pages count from 1, so page 1 is slot 0. Page 0 or page 10 makes at() throw
    // std::out_of_range.
    QImage& image = m_pages.at(std::size_t(page - 1));
    // A null image means not rendered yet. A page whose rendering gave a null image is therefore
    // tried again on the next call.
    if (image.isNull())
        image = PdfPageImage(m_path, page);
    return image;
}

namespace {

bool IsPlaced(const PdfWord& word, Placement placement, int x, int y, int width, int height)
{
    switch (placement) {
    case Placement::Point:
        // The left edge must be less than 4 units off, while the baseline y need only lie strictly
        // between the word's top and bottom.
        return std::abs(word.xMin - x) < 4 && word.yMin < y && y < word.yMax;
    case Placement::Left:
        return std::abs(word.xMin - x) < 4 && std::abs(word.yMin - y) < 12;
    case Placement::Centre:
        // Dividing by 2.0 keeps the half unit of an odd size: a height of 53 has its middle at
        // 26.5.
        return std::abs(word.CentreX() - (x + width / 2.0)) < 6 && std::abs(word.CentreY() - (y + height / 2.0)) < 12;
    }
    return false;
}

} // namespace

::testing::AssertionResult TextAt(
    const CardPdf& pdf, int page, const QString& text, Placement placement, int x, int y, int width, int height)
{
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // The message is built up front and gains the place of each match that lies elsewhere, so a
    // failure shows where the text went.
    failure << "'" << text.toStdString() << "' on page " << page << " not at (" << x << ", " << y << ");";
    for (const PdfWord& word : pdf.WordsOn(page)) {
        if (word.text != text)
            continue;
        if (IsPlaced(word, placement, x, y, width, height))
            return ::testing::AssertionSuccess();
        failure << " found at (" << word.xMin << ", " << word.yMin << ") to (" << word.xMax << ", " << word.yMax << ")";
    }
    return failure;
}

bool HasCross(const QImage& page, int x, int y, int width, int height)
{
    // Ink along both strokes, none at the middle of the box's top and left edges.
    for (double t : { 0.15, 0.5, 0.85 }) {
        // For the default box of 56 by 53, t = 0.15 gives dx 8 and dy 8, so the points (8, 8) and
        // (8, 45) must be dark, one on each stroke.
        const int dx = int(std::lround(width * t));
        const int dy = int(std::lround(height * t));
        if (!IsDark(page, x + dx, y + dy) || !IsDark(page, x + dx, y + height - dy))
            return false;
    }
    // A solid block or a framed box would pass the stroke points; these two edge points rule them
    // out.
    return !IsDark(page, x + width / 2, y) && !IsDark(page, x, y + height / 2);
}

bool HasCircle(const QImage& page, int x, int y)
{
    // The diagonal points lie at about 80 / √2 = 57, so a square outline of half-side 80 does not
    // pass as a circle.
    for (const auto& [dx, dy] : { std::pair(80, 0), std::pair(-80, 0), std::pair(0, 80), std::pair(0, -80),
             std::pair(57, 57), std::pair(-57, -57) })
        if (!IsDark(page, x + dx, y + dy))
            return false;
    // The centre, a point halfway out and one beyond the rim must be light, which rules out a
    // filled disc or a larger dark area.
    return !IsDark(page, x, y) && !IsDark(page, x + 40, y) && !IsDark(page, x + 120, y);
}

bool HasInk(const QImage& page, int x, int y, int width, int height)
{
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            if (IsDark(page, column, row))
                return true;
    return false;
}

::testing::AssertionResult MarksOnPage(CardPdf& pdf, int page, const std::vector<CardMark>& marks)
{
    const QImage& picture = pdf.Page(page);
    if (picture.isNull())
        return ::testing::AssertionFailure() << "page " << page << " could not be rendered";
    std::vector<QRect> allowed;
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // Set for a missing mark or for stray ink. The checks go on after the first problem, so one
    // failure message lists them all.
    bool missing = false;
    for (const CardMark& mark : marks) {
        const bool drawn = mark.kind == CardMark::Kind::Cross ? HasCross(picture, mark.x, mark.y, mark.width, mark.height)
                                                              : HasCircle(picture, mark.x, mark.y);
        if (!drawn) {
            missing = true;
            failure << (mark.kind == CardMark::Kind::Cross ? " no cross at (" : " no circle at (") << mark.x << ", "
                    << mark.y << ")";
        }
        // Room for the pen's width and its smoothed edges.
        if (mark.kind == CardMark::Kind::Cross)
            allowed.emplace_back(mark.x - 10, mark.y - 10, mark.width + 21, mark.height + 21);
        else
            allowed.emplace_back(mark.x - 100, mark.y - 100, 201, 201);
    }
    // Word boxes are allowed wherever they lie, so a misplaced text goes unnoticed here and has to
    // be checked with TextAt.
    for (const PdfWord& word : pdf.WordsOn(page))
        allowed.emplace_back(int(word.xMin) - 10, int(word.yMin) - 10, int(word.xMax - word.xMin) + 21,
            int(word.yMax - word.yMin) + 21);
    QPoint first;
    const int stray = CountInkOutside(picture, allowed, &first);
    if (stray > 0) {
        failure << " " << stray << " ink pixels lie outside the expected marks and words, the first at (" << first.x()
                << ", " << first.y() << ")";
        missing = true;
    }
    if (missing)
        return failure << " on page " << page;
    return ::testing::AssertionSuccess();
}

} // namespace ZelkTest
