#pragma once

#include "support/PdfProbe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Studies {
struct PersonalInformation;
struct RusianData;
class Study;
} // namespace Zelk::Studies

namespace ZelkTest {

// A study in a scratch folder whose first model holds a clinical card, as a loaded study file
// leaves it; its card PDF is written through the scene's entry with the services the program
// registers at start-up.
class CardStudy {
public:
    explicit CardStudy(const QString& fileName = QStringLiteral("smith.qvs"));
    ~CardStudy();
    CardStudy(const CardStudy&) = delete;
    CardStudy& operator=(const CardStudy&) = delete;

    Zelk::Studies::RusianData& Card();
    Zelk::Studies::PersonalInformation& Info();
    Zelk::Studies::Study& GetStudy();
    Zelk::Geometry::Geometry& Scene();
    // Takes the record from the model, as a study without a card chunk has none.
    void DropCard();
    QString Folder() const;
    QString StudyPath() const;
    QString CardPath() const;
    bool Generate();

private:
    TempDir m_dir;
    std::unique_ptr<Zelk::Studies::Study> m_study;
};

// Every flag clear, every choice, count and arch form 0, texts empty, dates null.
Zelk::Studies::RusianData EmptyCardRecord();

// Gives the fields of one card item their values, pairwise in order.
template <class T, class V> void Assign(std::initializer_list<T*> fields, std::initializer_list<V> values)
{
    const V* value = values.begin();
    for (T* field : fields)
        *field = *value++;
}

// A written card: its words, and its pages rendered on demand (each once).
class CardPdf {
public:
    explicit CardPdf(QString path);
    const QString& Path() const { return m_path; }
    const std::vector<PdfWord>& Words() const { return m_words; }
    std::vector<PdfWord> WordsOn(int page) const;
    // The word on the page whose box holds the point, or null.
    const PdfWord* WordAt(int page, double x, double y) const;
    const PdfWord* FindWord(int page, const QString& text) const;
    const QImage& Page(int page);

private:
    QString m_path;
    std::vector<PdfWord> m_words;
    std::vector<QImage> m_pages;
};

// Where a card text lies: Point has its baseline start at (x, y); Left its top-left corner at the
// box's; Centre its middle at the box's middle.
enum class Placement { Point, Left, Centre };
::testing::AssertionResult TextAt(const CardPdf& pdf, int page, const QString& text, Placement placement,
    int x, int y, int width = 0, int height = 0);

// The card's marks found as ink: a cross of two strokes across its box, a circle of radius 80.
bool HasCross(const QImage& page, int x, int y, int width = 56, int height = 53);
bool HasCircle(const QImage& page, int x, int y);
// Ink anywhere in the rectangle.
bool HasInk(const QImage& page, int x, int y, int width, int height);

// A mark the card should show: a cross with the top-left corner of its box, or a circle with its
// centre.
struct CardMark {
    enum class Kind { Cross, Circle };
    Kind kind = Kind::Cross;
    int x = 0;
    int y = 0;
    int width = 56;
    int height = 53;
};
inline CardMark Cross(int x, int y, int width = 56, int height = 53)
{
    return { CardMark::Kind::Cross, x, y, width, height };
}
inline CardMark Circle(int x, int y)
{
    return { CardMark::Kind::Circle, x, y, 0, 0 };
}

// Every mark is drawn on the page, and the page holds no other ink than these marks and the words
// pdftotext finds on it.
::testing::AssertionResult MarksOnPage(CardPdf& pdf, int page, const std::vector<CardMark>& marks);

} // namespace ZelkTest
