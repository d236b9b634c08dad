#pragma once

// The handbook's page sources as the tests read them: each text of the program a page quotes is
// written {{Context|Source}} (or {{Context|Source|Comment}}), the program's own context and source,
// which the window shows translated. A road test takes a page's steps by the texts its step list
// quotes in bold, in their order and as the window shows them in the language installed now.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace HandbookPages {

struct Mark {
    QString context; // as the page names it; empty for a text the page writes out (the card's Russian)
    QString source;
    QString comment;
    int line = 0;
    int offset = 0; // in the page's source
};

// The program's translation contexts and, per context, its sources, read once from its English file.
struct Catalogue {
    QStringList contexts;
    QSet<QString> messages; // context, unit separator, source
    static QString Key(const QString& context, const QString& source) { return context + QChar(0x1f) + source; }
};

inline const Catalogue& Texts()
{
    static const Catalogue catalogue = [] {
        Catalogue texts;
        QFile ts(QStringLiteral(ZELK_HANDBOOK_SOURCES "/translations/surgery_en.ts"));
        if (!ts.open(QIODevice::ReadOnly))
            return texts;
        QXmlStreamReader xml(&ts);
        QString context;
        bool inMessage = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("message"))
                inMessage = true;
            else if (xml.name() == QLatin1String("context"))
                inMessage = false;
            else if (!inMessage && xml.name() == QLatin1String("name"))
                texts.contexts << (context = xml.readElementText());
            else if (inMessage && xml.name() == QLatin1String("source"))
                texts.messages.insert(Catalogue::Key(context, xml.readElementText()));
        }
        return texts;
    }();
    return catalogue;
}

// The full context a page's name stands for, as the handbook's build takes it: the name itself, or
// the one context it ends, whichever has the source.
inline QString FullContext(const QString& name, const QString& source = QString())
{
    QStringList candidates;
    if (Texts().contexts.contains(name))
        candidates << name;
    QStringList ends;
    for (const QString& context : Texts().contexts)
        if (context.endsWith(QStringLiteral("::") + name))
            ends << context;
    if (ends.size() == 1)
        candidates << ends.front();
    for (const QString& context : candidates)
        if (source.isEmpty() || Texts().messages.contains(Catalogue::Key(context, source)))
            return context;
    return name;
}

// As the window shows a text and the handbook's build writes it: no mnemonic marks, arguments as an
// ellipsis, one line.
inline QString Displayed(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&(&?)"));
    static const QRegularExpression argument(QStringLiteral("%L?\\d+"));
    QString plain;
    int at = 0;
    for (auto it = mnemonic.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        plain += text.mid(at, m.capturedStart() - at) + m.captured(1);
        at = m.capturedEnd();
    }
    plain += text.mid(at);
    plain.replace(argument, QStringLiteral("…"));
    return plain.simplified();
}

// The mark's text in the language the application has installed now.
inline QString Shown(const Mark& mark)
{
    if (mark.context.isEmpty())
        return Displayed(mark.source);
    const QByteArray context = FullContext(mark.context, mark.source).toUtf8();
    const QByteArray source = mark.source.toUtf8();
    const QByteArray comment = mark.comment.toUtf8();
    return Displayed(QCoreApplication::translate(
        context.constData(), source.constData(), mark.comment.isEmpty() ? nullptr : comment.constData()));
}

// A page's source; language is the folder of its pages ("en", "pl").
inline QString PageSource(const QString& language, const QString& page)
{
    QFile file(QStringLiteral(ZELK_HANDBOOK_SOURCES "/help/") + language + QLatin1Char('/') + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The marks of the page between the offsets, with their lines and offsets in the whole page.
inline std::vector<Mark> MarksIn(const QString& page, int from, int to)
{
    static const QRegularExpression mark(QStringLiteral("\\{\\{([^{}|]+)\\|([^{}|]+)(?:\\|([^{}|]*))?\\}\\}"));
    std::vector<Mark> marks;
    for (auto it = mark.globalMatch(page.mid(from, to - from)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        marks.push_back({ m.captured(1).trimmed(), m.captured(2).replace(QStringLiteral("\\n"), QStringLiteral("\n")),
            m.captured(3), page.left(from + m.capturedStart()).count(QLatin1Char('\n')) + 1, from + m.capturedStart() });
    }
    return marks;
}

// The marks a page quotes in bold or in quotes (“…”, „…”, "…" in its text, not in its tags'
// attributes), in the order they stand.
inline std::vector<Mark> QuotedMarks(const QString& page)
{
    // The tags blanked, so the quotes of their attributes are not taken for the text's.
    QString text = page;
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    for (auto it = tag.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A bold tag with attributes stays bold: "<b" and its end kept, the attributes blanked.
        const bool bold = m.captured() == QLatin1String("</b>") || m.captured().startsWith(QLatin1String("<b>"))
            || m.captured().startsWith(QLatin1String("<b "));
        QString blank(m.capturedLength(), QLatin1Char(' '));
        if (bold && m.captured() == QLatin1String("</b>"))
            blank = m.captured();
        else if (bold)
            blank.replace(0, 3, QStringLiteral("<b>"));
        text.replace(m.capturedStart(), m.capturedLength(), blank);
    }
    static const QRegularExpression quoted(QStringLiteral("<b>(.*?)</b>|“(.*?)”|„(.*?)”|\"(.*?)\""),
        QRegularExpression::DotMatchesEverythingOption);
    std::vector<Mark> marks;
    for (auto it = quoted.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const std::vector<Mark> inside = MarksIn(page, m.capturedStart(), m.capturedEnd());
        marks.insert(marks.end(), inside.begin(), inside.end());
    }
    return marks;
}

// The bold marks of the page's step lists, its numbered lists, in their order; of its first lists
// only, when given. A bold text without marks is a step in the page's own words.
inline std::vector<Mark> StepMarks(const QString& page, int lists = -1)
{
    static const QRegularExpression list(QStringLiteral("<ol>(.*?)</ol>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
    std::vector<Mark> marks;
    for (auto it = list.globalMatch(page); it.hasNext() && lists != 0; --lists) {
        const QRegularExpressionMatch steps = it.next();
        for (auto inList = bold.globalMatch(page, steps.capturedStart()); inList.hasNext();) {
            const QRegularExpressionMatch m = inList.next();
            if (m.capturedEnd() > steps.capturedEnd())
                break;
            const std::vector<Mark> inside = MarksIn(page, m.capturedStart(), m.capturedEnd());
            marks.insert(marks.end(), inside.begin(), inside.end());
            if (inside.empty())
                marks.push_back({ QString(), m.captured(1).simplified(), QString(),
                    page.left(m.capturedStart()).count(QLatin1Char('\n')) + 1, int(m.capturedStart()) });
        }
    }
    return marks;
}

// A page's steps taken one after the other by a road test.
class Road {
public:
    // The road through the page's step lists, or through its first lists only.
    Road(const QString& language, const QString& page, int lists = -1)
        : m_name(language + QLatin1Char('/') + page)
        , m_steps(StepMarks(PageSource(language, page), lists))
    {
        EXPECT_FALSE(m_steps.empty()) << "no steps on " << m_name.toStdString();
    }
    // The page's next step quotes source: its text as the window shows it. A step the page does
    // not take next fails and names the page's own.
    QString Take(const char* source)
    {
        if (m_next >= m_steps.size()) {
            ADD_FAILURE() << m_name.toStdString() << " has no step after its last for \"" << source << "\"";
            return QString::fromUtf8(source);
        }
        const Mark& step = m_steps[m_next++];
        EXPECT_EQ(step.source, QString::fromUtf8(source))
            << m_name.toStdString() << ":" << step.line << " takes another step here";
        return Shown(step);
    }
    // The page's next step quotes the text, which the window shows in context.
    QString Take(const char* context, const char* source)
    {
        if (m_next < m_steps.size()) {
            EXPECT_EQ(FullContext(m_steps[m_next].context, m_steps[m_next].source),
                FullContext(QString::fromUtf8(context), m_steps[m_next].source))
                << m_name.toStdString() << ":" << m_steps[m_next].line << " quotes another window's text";
        }
        return Take(source);
    }
    // Every step of the page was taken.
    ::testing::AssertionResult Finished() const
    {
        if (m_next == m_steps.size())
            return ::testing::AssertionSuccess();
        QStringList left;
        for (std::size_t i = m_next; i < m_steps.size(); ++i)
            left << m_steps[i].source;
        return ::testing::AssertionFailure() << m_name.toStdString() << " has steps the test did not take: "
                                             << left.join(QStringLiteral(", ")).toStdString();
    }

private:
    QString m_name;
    std::vector<Mark> m_steps;
    std::size_t m_next = 0;
};

} // namespace HandbookPages
