/*
 * Keeps a questionnaire in memory, reads and writes its template as XML, and derives a new
 * revision from an accepted form. Templates carry only the name, the question texts and the
 * presets, so dates, answers and the filled mark do not survive a save and load. Saving takes the
 * file name from the record's own name, which GetTemplatePath must accept first. ReviseInterview
 * changes the record it is given as well as returning a new one.
 */
#include "zelk/interview/Interview.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/utils/Log.h"

#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <utility>

namespace Zelk::Interview {

namespace {

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

Interview::Interview()
{
    const QDate today = QDate::currentDate();
    day = static_cast<std::uint32_t>(today.day());
    month = static_cast<std::uint32_t>(today.month());
    year = static_cast<std::uint32_t>(today.year());
}

// The pointer leads into the vector, so adding, removing or loading questions can leave it
// dangling. Fetch it again after such a change.
InterviewQuestion* Interview::GetQuestion(std::size_t index)
{
    return index < questions.size() ? &questions[index] : nullptr;
}

void Interview::AddQuestion(std::wstring question, std::wstring templateText)
{
    // The answer starts empty, which ReviseInterview takes as "none given yet".
    questions.push_back({ std::move(question), std::move(templateText), std::wstring() });
}

void Interview::RemoveQuestion(std::size_t index)
{
    if (index < questions.size())
        questions.erase(questions.begin() + static_cast<std::ptrdiff_t>(index));
}

void Interview::SwapQuestions(std::size_t first, std::size_t second)
{
    if (first < questions.size() && second < questions.size())
        std::swap(questions[first], questions[second]);
}

bool Interview::LoadInterview(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, QStringLiteral("Can not open interview file"));
        Utils::Log("Interview: cannot open the template %s", qPrintable(path));
        return false;
    }
    // Parsing goes into a local document, and the members are touched only once it has succeeded.
    // That is what keeps the record intact on failure.
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(&file, &message, &line)) {
        SetError(error, QStringLiteral("Can not open interview file"));
        Utils::Log("Interview: the template %s does not parse (line %d: %s)", qPrintable(path), line,
            qPrintable(message));
        return false;
    }
    const QDomElement root = document.documentElement();
    // Without a Name attribute the current name stays; a present but empty one clears it.
    if (root.hasAttribute(QStringLiteral("Name")))
        name = root.attribute(QStringLiteral("Name")).toStdWString();
    SetFilled(false);
    questions.clear();
    // If there is no Questions element, list is a null element, the loop does not run, and the
    // load still succeeds with no questions.
    const QDomElement list = root.firstChildElement(QStringLiteral("Questions"));
    for (QDomElement e = list.firstChildElement(QStringLiteral("Question")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Question")))
        AddQuestion(e.attribute(QStringLiteral("Question")).toStdWString(),
            e.attribute(QStringLiteral("Template")).toStdWString());
    return true;
}

QString Interview::GetTemplatePath(const QString& folder) const
{
    const QString base = QString::fromStdWString(name);
    const QString fileName = base + QStringLiteral(".xml");
    // One file name the system takes: no separator, "..", control character, nor more than the
    // 255 bytes a name may have.
    const bool control = std::any_of(base.begin(), base.end(), [](QChar c) { return c.unicode() < 0x20; });
    // The length is tested on the encoded name with its extension: 251 ASCII letters plus ".xml"
    // make 255 bytes and pass, 252 do not. Two dots in a row are refused anywhere, so "a..b" fails
    // as well.
    if (base.isEmpty() || control || base.contains(QLatin1Char('/')) || base.contains(QLatin1Char('\\'))
        || base.contains(QStringLiteral("..")) || QFile::encodeName(fileName).size() > 255)
        return QString();
    // Joined by hand: QDir takes a name that starts with ":" for a resource path and drops the folder.
    return (folder.isEmpty() ? QStringLiteral(".") : QDir::cleanPath(folder)) + QLatin1Char('/') + fileName;
}

bool Interview::SaveInterview(const QString& folder, QString* error) const
{
    // The empty folder has to be resolved before the call below, because GetTemplatePath would
    // take it for the current directory.
    const QString directory = folder.isEmpty()
        ? QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetInterviewDirectory())
        : folder;
    const QString path = GetTemplatePath(directory);
    if (path.isEmpty()) {
        SetError(error, QStringLiteral("Can not save interview file"));
        Utils::Log("Interview: \"%s\" is no template file name", qPrintable(QString::fromStdWString(name)));
        return false;
    }
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Interview"));
    root.setAttribute(QStringLiteral("Name"), QString::fromStdWString(name));
    document.appendChild(root);
    QDomElement list = document.createElement(QStringLiteral("Questions"));
    root.appendChild(list);
    for (std::size_t i = 0; i < questions.size(); ++i) {
        QDomElement e = document.createElement(QStringLiteral("Question"));
        // The ID is just the position at saving; LoadInterview ignores it and goes by element
        // order.
        e.setAttribute(QStringLiteral("ID"), QString::number(i));
        e.setAttribute(QStringLiteral("Question"), QString::fromStdWString(questions[i].question));
        e.setAttribute(QStringLiteral("Template"), QString::fromStdWString(questions[i].templateText));
        list.appendChild(e);
    }
    // The document has no XML declaration of its own, so it is put in front; toByteArray encodes
    // as UTF-8, matching it.
    const QByteArray bytes = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + document.toByteArray(1);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed or
    // short write leaves an earlier template as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        SetError(error, QStringLiteral("Can not save interview file"));
        Utils::Log("Interview: cannot write the template %s", qPrintable(path));
        return false;
    }
    return true;
}

Interview ReviseInterview(Interview& shown, const std::vector<QuestionEdit>& edits)
{
    Interview revision;
    // Copied before the suffix is added below, so the revision keeps the old name. If shown was
    // already marked, the revision carries the suffix too.
    revision.name = shown.name;
    static const std::wstring kChanged = L" zmieniony";
    // The size test must come first: for a shorter name the subtraction would wrap around and
    // compare would throw.
    const bool marked = shown.name.size() >= kChanged.size()
        && shown.name.compare(shown.name.size() - kChanged.size(), kChanged.size(), kChanged) == 0;
    if (!marked)
        shown.name += kChanged;
    shown.SetFilled(true);
    for (std::size_t i = 0; i < shown.questions.size(); ++i) {
        const InterviewQuestion& before = shown.questions[i];
        InterviewQuestion question;
        // For a template text "none" with no answer and an edit "yes", the revision holds "none"
        // and "yes"; revising that one in turn gives "yes" as its template text.
        question.templateText = before.answer.empty() ? before.templateText : before.answer;
        // Edits match questions by position. Questions beyond the end of edits keep their text and
        // answer, and surplus edits are ignored.
        question.question = i < edits.size() ? edits[i].question : before.question;
        question.answer = i < edits.size() ? edits[i].answer : before.answer;
        revision.questions.push_back(std::move(question));
    }
    return revision;
}

} // namespace Zelk::Interview
