/*
 * Covers the life of an interview template: building questions, saving to XML, reading back, and
 * turning an accepted form into a revision. Most tests start from the same three-question sample
 * and compare lists flattened to text, so one expectation covers order, proposals and answers
 * together. Files go to a temporary folder, and the file name comes from the interview's own name,
 * which is why names get checks of their own. The last test runs the fuzz target over freshly
 * saved templates and offers them as seeds.
 */
#include "zelk/interview/Interview.h"

#include "InterviewFuzzTarget.h"
#include "support/FuzzFiles.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "support/XmlLint.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>

using Zelk::Interview::Interview;
using Zelk::Interview::QuestionEdit;

namespace {

// The second question has an empty proposal, and the third holds an ampersand, quotes and angle
// brackets, which XML has to escape.
Interview Sample()
{
    Interview interview;
    interview.name = L"Sample";
    interview.AddQuestion(L"Pain?", L"none");
    interview.AddQuestion(L"Since when?", L"");
    interview.AddQuestion(L"Allergies & \"other\"", L"<none>");
    return interview;
}

// Joins each question as question|template|answer. An empty last part, as in "Pain?|none|",
// therefore means that there is no answer.
std::vector<std::wstring> Questions(const Interview& interview)
{
    std::vector<std::wstring> out;
    for (const auto& q : interview.questions)
        out.push_back(q.question + L"|" + q.templateText + L"|" + q.answer);
    return out;
}

} // namespace

TEST(InterviewTest, TemplatesRoundTripWithoutAnswers)
{
    ZelkTest::TempDir dir;
    Interview sample = Sample();
    // The answer is set only to show that it is not saved: the list read back ends in "|" for this
    // question too.
    sample.questions[0].answer = L"a lot";
    ASSERT_TRUE(sample.SaveInterview(dir.Path()));
    const QString path = dir.FilePath("Sample.xml");
    EXPECT_EQ(ZelkTest::XmlLintErrors(path), QString());
    Interview read;
    // Marked as filled beforehand, so the check below proves that loading resets the flag.
    read.SetFilled(true);
    ASSERT_TRUE(read.LoadInterview(path));
    EXPECT_EQ(read.name, L"Sample");
    EXPECT_FALSE(read.IsFilled());
    EXPECT_EQ(Questions(read),
        (std::vector<std::wstring> { L"Pain?|none|", L"Since when?||", L"Allergies & \"other\"|<none>|" }));

    sample.RemoveQuestion(1);
    ASSERT_TRUE(sample.SaveInterview(dir.Path())) << "the file of that name is replaced";
    ASSERT_TRUE(read.LoadInterview(path));
    EXPECT_EQ(read.questions.size(), 2u);
}

TEST(InterviewTest, OnlyQuestionElementsAreRead)
{
    ZelkTest::TempDir dir;
    const QString path = dir.WriteFile("foreign.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Survey Name=\"Foreign\"><Other/><Questions>\n"
        "  <!-- a comment -->\n"
        "  <Question ID=\"5\" Question=\"First\" Template=\"one\"/>\n"
        "  <question Question=\"lower case\"/>\n"
        "  <Note Question=\"not a question\"/>\n"
        "  text\n"
        "  <Question Question=\"Second\"/>\n"
        "</Questions></Survey>\n");
    // The root's name does not matter, but the question elements are matched with their case:
    // "question" and "Note" are skipped. A missing Template attribute reads as an empty proposal.
    Interview read;
    ASSERT_TRUE(read.LoadInterview(path));
    EXPECT_EQ(read.name, L"Foreign");
    EXPECT_EQ(Questions(read), (std::vector<std::wstring> { L"First|one|", L"Second||" }));

    const QString bare = dir.WriteFile("bare.xml", "<Interview/>");
    // A valid file without a Name keeps the old name, while the question list ends up empty.
    Interview kept;
    kept.name = L"kept";
    ASSERT_TRUE(kept.LoadInterview(bare));
    EXPECT_EQ(kept.name, L"kept") << "no Name attribute";
    EXPECT_TRUE(kept.questions.empty());
}

TEST(InterviewTest, UnreadableTemplatesAndUnsafeNamesAreRefused)
{
    ZelkTest::TempDir dir;
    Interview interview = Sample();
    QString error;
    EXPECT_FALSE(interview.LoadInterview(dir.FilePath("missing.xml"), &error));
    EXPECT_EQ(error, "Can not open interview file");
    // The file breaks off after the opening tags. Name and questions must stay as they were, so
    // nothing may be taken over before the whole file has been read.
    EXPECT_FALSE(interview.LoadInterview(dir.WriteFile("broken.xml", "<Interview Name=\"x\"><Questions>"), &error));
    EXPECT_EQ(Questions(interview), Questions(Sample())) << "a broken file changes nothing";
    EXPECT_EQ(interview.name, L"Sample");

    // A template may name itself with a NUL or a line break, or longer than a file name may be.
    for (const std::wstring& name : { std::wstring(L"../outside"), std::wstring(L"sub/inside"), std::wstring(L"back\\slash"),
             std::wstring(L".."), std::wstring(), std::wstring(L"nul\0here", 8), std::wstring(L"two\nlines"),
             std::wstring(252, L'x') }) {
        // The NUL name gives its length of 8, as the text would otherwise end at the NUL. The 252
        // letters make 256 with ".xml", one more than the 255 that common file systems allow.
        interview.name = name;
        error.clear();
        EXPECT_TRUE(interview.GetTemplatePath(dir.Path()).isEmpty()) << name.size();
        EXPECT_FALSE(interview.SaveInterview(dir.Path(), &error)) << QString::fromStdWString(name).toStdString();
        EXPECT_EQ(error, "Can not save interview file");
    }
    EXPECT_FALSE(QFile::exists(dir.FilePath("../outside.xml")));
    interview.name = L"Sample";
    // The name is valid again, so this failure comes from the folder, which saving does not
    // create.
    EXPECT_FALSE(interview.SaveInterview(dir.FilePath("no/folder"), &error));
}

TEST(InterviewTest, ANameThatStartsLikeAResourceIsSavedInTheFolder)
{
    ZelkTest::TempDir dir;
    Interview interview = Sample();
    // Qt takes a path that begins with a colon for a built-in resource. The folder therefore has
    // to stand in front of the name, or the save would miss the disk.
    interview.name = L":Sel:apm:le:::";
    const QString path = dir.Path() + QStringLiteral("/:Sel:apm:le:::.xml");
    EXPECT_EQ(interview.GetTemplatePath(dir.Path()), path);
    ASSERT_TRUE(interview.SaveInterview(dir.Path()));
    Interview again;
    ASSERT_TRUE(again.LoadInterview(path));
    EXPECT_EQ(again.name, interview.name);
    EXPECT_EQ(Questions(again), Questions(interview));
}

TEST(InterviewTest, QuestionListOperationsIgnoreIndicesPastTheEnd)
{
    Interview interview = Sample();
    EXPECT_EQ(interview.GetQuestion(3), nullptr);
    ASSERT_NE(interview.GetQuestion(2), nullptr);
    // The valid indices are 0 to 2. This swap exchanges the ends; the two calls after it use 3 and
    // must change nothing.
    interview.SwapQuestions(0, 2);
    interview.SwapQuestions(0, 3);
    interview.RemoveQuestion(3);
    EXPECT_EQ(Questions(interview),
        (std::vector<std::wstring> { L"Allergies & \"other\"|<none>|", L"Since when?||", L"Pain?|none|" }));
    const Interview copy(interview);
    interview.ClearQuestions();
    EXPECT_EQ(copy.questions.size(), 3u) << "a copy keeps questions of its own";
}

TEST(InterviewTest, AcceptedFormsMakeRevisions)
{
    Interview shown = Sample();
    // An old year, so the current one in the result must come from the revision.
    shown.year = 2020;
    Interview first = Zelk::Interview::ReviseInterview(
        shown, { { L"Pain?", L"some" }, { L"Since when?", L"May" }, { L"Allergies?", L"none known" } });
    // The argument itself becomes the changed, filled form, while the returned interview carries
    // the plain name and the new answers.
    EXPECT_EQ(shown.name, L"Sample zmieniony");
    EXPECT_TRUE(shown.IsFilled());
    EXPECT_EQ(first.name, L"Sample");
    EXPECT_FALSE(first.IsFilled());
    EXPECT_EQ(first.year, static_cast<std::uint32_t>(QDate::currentDate().year()));
    EXPECT_EQ(Questions(first),
        (std::vector<std::wstring> { L"Pain?|none|some", L"Since when?||May", L"Allergies?|<none>|none known" }))
        << "the template's proposals stood before the first edit";

    // An earlier answer moves into the template part: "some" becomes the proposal beside the new
    // answer "less". In the first revision there was no answer yet, so "none" stayed.
    const Interview second = Zelk::Interview::ReviseInterview(
        first, { { L"Pain?", L"less" }, { L"Since when?", L"May" }, { L"Allergies?", L"pollen" } });
    EXPECT_EQ(first.name, L"Sample zmieniony");
    EXPECT_EQ(Questions(second),
        (std::vector<std::wstring> { L"Pain?|some|less", L"Since when?|May|May", L"Allergies?|none known|pollen" }))
        << "a second revision keeps the first one's answers as what it changed";

    Interview again = second;
    again.name = L"Sample zmieniony";
    Zelk::Interview::ReviseInterview(again, {});
    EXPECT_EQ(again.name, L"Sample zmieniony") << "marked once";
}

// The templates the fuzzer starts from, as the program saves them; with ZELK_FUZZ_SEEDS set they go
// to its "interview" subfolder.
TEST(InterviewFuzzSeeds, TemplatesKeepTheirPromises)
{
    ZelkTest::TempDir dir;
    Interview sample = Sample();
    ASSERT_TRUE(sample.SaveInterview(dir.Path()));
    Interview empty;
    // The letter outside ASCII tests the file name as well; below it is spelled as its UTF-8 bytes
    // C5 BC.
    empty.name = L"Pusty \u017C";
    ASSERT_TRUE(empty.SaveInterview(dir.Path()));
    std::vector<QByteArray> seeds;
    for (const char* name : {"Sample.xml", "Pusty \xC5\xBC.xml"}) {
        QFile file(dir.FilePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        seeds.push_back(file.readAll());
    }
    for (const QByteArray& seed : seeds)
        EXPECT_TRUE(ZelkTest::FuzzInterviewTemplate(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())));
    EXPECT_TRUE(ZelkTest::WriteFuzzSeeds("interview", seeds));
}
