/*
 * Converts between a QTextDocument and RTF text, in both directions. Writing walks the document's
 * blocks and fragments, builds the body first and gathers the fonts and colours it meets, then
 * puts the tables made from them in front. Reading is one pass over the characters with a stack of
 * groups: an opening brace copies the current state, a closing one drops the copy, and control
 * words change the top entry. Text reaches the document through one helper, which first gives a
 * waiting paragraph its format. A construct outside the supported set does not stop the pass; it
 * raises a flag, and at the end the document is reduced to its plain text.
 */
#include "programs/older/RtfText.h"

#include <QColor>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QVector>

#include <map>
#include <vector>

namespace Older {

namespace {

QString Escaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\tab ");
        else if (u == 0x2028)
            out += QStringLiteral("\\line ");
        else if (u < 0x80)
            out += c;
        else
            // Signed 16 bits, then the stand-in a reader without Unicode shows.
            out += QStringLiteral("\\u%1?").arg(int(short(u)));
    }
    return out;
}

// Finds the name or appends it, so the position doubles as the number written after \f. The first
// font met gets 0, the number that \deff0 in the header refers to.
int IndexOf(QStringList& list, const QString& name)
{
    int index = list.indexOf(name);
    if (index < 0) {
        list << name;
        index = list.size() - 1;
    }
    return index;
}

// Like IndexOf, but shifted by one: with red met first and blue second, red returns 1, blue 2, and
// red again 1.
int ColourIndex(QVector<QRgb>& colours, QRgb rgb)
{
    int index = colours.indexOf(rgb);
    if (index < 0) {
        colours << rgb;
        index = colours.size() - 1;
    }
    // 0 is the table's empty "auto" entry.
    return index + 1;
}

// Character formatting in force at one point of the reading. The defaults are what reading starts
// with and what \plain restores; 24 half-points are 12 points.
struct CharState {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;
};

// Says where a group's text goes: Text into the document, FontTable into the pending font name,
// while the others let insert drop it. Colour entries are completed in the main loop instead.
enum class Destination { Text, FontTable, ColourTable, Skipped, Bullet };

// What a brace saves and restores. Paragraph settings are not in here, so they outlive the group
// that set them.
struct Group {
    CharState chars;
    Destination destination = Destination::Text;
};

} // namespace

// The body has to be built before the header, because font and colour numbers are given out while
// the fragments are visited. A bold "Hi" in the first font at 12 points becomes {\f0\fs24\b Hi}.
QString RtfText::Write(const QTextDocument& document)
{
    QStringList fonts;
    QVector<QRgb> colours;
    QString body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body += QStringLiteral("\\pard");
        // The mask drops the vertical bits; a block with no horizontal alignment set falls through
        // to \ql.
        const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        body += align & Qt::AlignHCenter ? QStringLiteral("\\qc")
            : align & Qt::AlignRight     ? QStringLiteral("\\qr")
            : align & Qt::AlignJustify   ? QStringLiteral("\\qj")
                                         : QStringLiteral("\\ql");
        // A block in a list of whatever style is written as a bullet. Read recognises it by the
        // group's start, \*\pn followed by a backslash, so the two must change together.
        if (block.textList())
            body += QStringLiteral("{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'B7}}\\fi-360\\li360");
        body += QLatin1Char(' ');
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // A fragment's format holds only what was set on it, so family and size fall back to
            // the document's default font.
            const QString family = format.fontFamily().isEmpty() ? document.defaultFont().family() : format.fontFamily();
            const double points = format.fontPointSize() > 0 ? format.fontPointSize() : document.defaultFont().pointSizeF();
            // RTF sizes are in half-points: 10.5 points become \fs21. A group per fragment means
            // that bold, italic or colour need not be switched off again.
            body += QStringLiteral("{\\f%1\\fs%2").arg(IndexOf(fonts, family)).arg(qRound(points * 2));
            if (format.fontWeight() >= QFont::Bold)
                body += QStringLiteral("\\b");
            if (format.fontItalic())
                body += QStringLiteral("\\i");
            if (format.fontUnderline())
                body += QStringLiteral("\\ul");
            // Text without a colour of its own gets no \cf, which leaves it automatic instead of
            // fixing it to black.
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                body += QStringLiteral("\\cf%1").arg(ColourIndex(colours, format.foreground().color().rgb()));
            // The space ends the last control word. Without it, the text "5" after \fs24 would be
            // read as size 245.
            body += QLatin1Char(' ') + Escaped(fragment.text()) + QLatin1Char('}');
        }
        if (block.next().isValid())
            body += QStringLiteral("\\par\n");
    }
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl");
    for (int i = 0; i < fonts.size(); ++i)
        rtf += QStringLiteral("{\\f%1 %2;}").arg(i).arg(Escaped(fonts[i]));
    // The semicolon right after \colortbl closes the empty entry 0, which is why ColourIndex
    // starts at 1.
    rtf += QStringLiteral("}{\\colortbl;");
    for (QRgb rgb : colours)
        rtf += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
    rtf += QStringLiteral("}\n") + body + QStringLiteral("\\par\n}");
    return rtf;
}

bool RtfText::Read(const QString& rtf, QTextDocument& document)
{
    // Cleared before the header check, so text that is no RTF leaves an empty document.
    document.clear();
    if (!rtf.startsWith(QLatin1String("{\\rtf")))
        return false;
    // Words that change nothing the editor shows.
    static const QSet<QString> kHarmless = {QStringLiteral("rtf"), QStringLiteral("ansi"), QStringLiteral("ansicpg"),
        QStringLiteral("deff"), QStringLiteral("deflang"), QStringLiteral("deflangfe"), QStringLiteral("lang"),
        QStringLiteral("uc"), QStringLiteral("viewkind"), QStringLiteral("fnil"), QStringLiteral("fswiss"),
        QStringLiteral("froman"), QStringLiteral("fmodern"), QStringLiteral("fscript"), QStringLiteral("fdecor"),
        QStringLiteral("ftech"), QStringLiteral("fcharset"), QStringLiteral("fprq"), QStringLiteral("sa"),
        QStringLiteral("sb"), QStringLiteral("sl"), QStringLiteral("slmult"), QStringLiteral("nowidctlpar"),
        QStringLiteral("fi"), QStringLiteral("li"), QStringLiteral("ri"), QStringLiteral("pnlvlblt"),
        QStringLiteral("pnindent"), QStringLiteral("pnf"), QStringLiteral("pntxtb"), QStringLiteral("pnlvlbody"),
        QStringLiteral("pnstart"), QStringLiteral("tx")};

    // Keyed by the font's number: a table may number its fonts sparsely, and a huge or negative
    // number must not size anything.
    std::map<int, QString> fonts;
    // Entry 0, before the first ";", is the automatic colour.
    std::vector<QColor> colours;
    QString pendingFont;
    int pendingFontIndex = 0;
    int red = 0, green = 0, blue = 0;
    // Tells an entry with no components (automatic) from one that spells out black.
    bool colourSet = false;

    QTextCursor cursor(&document);
    QTextBlockFormat blockFormat;
    bool bullet = false;
    // A paragraph takes its format when its first text or its end comes, after its own \pard.
    bool blockPending = true;
    bool anyText = false;
    // The list that the current run of bulleted paragraphs belongs to; a paragraph without a
    // bullet ends the run.
    QTextList* list = nullptr;
    // The bottom entry stands for the level outside the outermost brace and is not popped, so
    // back() stays valid.
    std::vector<Group> stack{Group{}};
    bool unknown = false;
    int skipAfterUnicode = 0;

    const auto applyBlock = [&] {
        // The format must come before the list: setBlockFormat replaces the whole block format,
        // list membership included.
        cursor.setBlockFormat(blockFormat);
        if (bullet) {
            if (list)
                list->add(cursor.block());
            else
                list = cursor.createList(QTextListFormat::ListDisc);
        } else {
            list = nullptr;
        }
    };
    const auto insert = [&](const QString& text) {
        Group& group = stack.back();
        if (group.destination == Destination::FontTable) {
            pendingFont += text;
            return;
        }
        if (group.destination != Destination::Text)
            return;
        // With "\par\pard\qc Hi" the block already exists from \par, but its centring is known
        // only when "Hi" arrives.
        if (blockPending) {
            applyBlock();
            blockPending = false;
        }
        anyText = true;
        QTextCharFormat format;
        const CharState& c = group.chars;
        const auto font = fonts.find(c.font);
        // A font number missing from the table leaves the family unset, so the document's default
        // applies. Colours out of the table's range are passed over in the same way below.
        if (font != fonts.end() && !font->second.isEmpty())
            format.setFontFamily(font->second);
        format.setFontPointSize(c.halfPoints / 2.0);
        format.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(c.italic);
        format.setFontUnderline(c.underline);
        if (c.colour > 0 && c.colour < int(colours.size()))
            format.setForeground(colours[size_t(c.colour)]);
        cursor.insertText(text, format);
    };

    const int n = rtf.size();
    // Branches that consume more than one character leave i on the last one consumed, because the
    // loop itself steps past it.
    for (int i = 0; i < n; ++i) {
        const QChar c = rtf[i];
        if (c == QLatin1Char('{')) {
            stack.push_back(stack.back());
            if (stack.back().destination == Destination::Bullet)
                stack.back().destination = Destination::Skipped;
            continue;
        }
        if (c == QLatin1Char('}')) {
            // A font entry is stored when its group closes, since its name may arrive in several
            // pieces. {\f0 Arial;} stores "Arial" under 0.
            if (stack.back().destination == Destination::FontTable && !pendingFont.isEmpty()) {
                if (pendingFont.endsWith(QLatin1Char(';')))
                    pendingFont.chop(1);
                if (pendingFontIndex >= 0)
                    fonts[pendingFontIndex] = pendingFont.trimmed();
                pendingFont.clear();
            }
            if (stack.size() <= 1)
                break;
            stack.pop_back();
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        if (c != QLatin1Char('\\')) {
            if (skipAfterUnicode > 0) {
                --skipAfterUnicode;
                continue;
            }
            // Closes one colour entry. Components left out count as 0, and the values are reset so
            // that they do not leak into the next entry.
            if (stack.back().destination == Destination::ColourTable && c == QLatin1Char(';')) {
                colours.push_back(colourSet ? QColor(red, green, blue) : QColor());
                red = green = blue = 0;
                colourSet = false;
                continue;
            }
            int end = i;
            // Gathers a whole run for one insert. The character at i is none of the stops, so the
            // run has at least one character; in the colour table it also ends before a semicolon.
            while (end < n && rtf[end] != QLatin1Char('\\') && rtf[end] != QLatin1Char('{') && rtf[end] != QLatin1Char('}')
                && rtf[end] != QLatin1Char('\r') && rtf[end] != QLatin1Char('\n')
                && !(stack.back().destination == Destination::ColourTable && rtf[end] == QLatin1Char(';')))
                ++end;
            insert(rtf.mid(i, end - i));
            i = end - 1;
            continue;
        }
        // A control symbol or word.
        if (i + 1 >= n)
            break;
        const QChar next = rtf[i + 1];
        if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
            insert(QString(next));
            ++i;
            continue;
        }
        if (next == QLatin1Char('\'')) {
            bool ok = false;
            const int code = rtf.mid(i + 2, 2).toInt(&ok, 16);
            // Passes the quote and both hex digits: \'e9 gives 0xE9, an e with acute accent in
            // Latin-1.
            i += 3;
            if (ok && skipAfterUnicode == 0)
                insert(QString(QChar::fromLatin1(char(code))));
            else if (skipAfterUnicode > 0)
                --skipAfterUnicode;
            continue;
        }
        if (next == QLatin1Char('*')) {
            ++i;
            // An ignorable destination: a bullet's is read, any other skipped.
            const bool pn = rtf.midRef(i + 1, 4) == QLatin1String("\\pn\\") || rtf.midRef(i + 1, 4) == QLatin1String("\\pn ");
            // The test includes the character after \pn, so longer words beginning with the same
            // letters do not match. The group's closing brace brings the previous destination
            // back.
            stack.back().destination = pn ? Destination::Bullet : Destination::Skipped;
            if (pn)
                bullet = true;
            continue;
        }
        if (!next.isLetter()) {
            // "\~" and the like: a symbol the editor does not offer.
            if (stack.back().destination == Destination::Text)
                unknown = true;
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < n && rtf[end].isLetter())
            ++end;
        const QString word = rtf.mid(i + 1, end - i - 1);
        int numberEnd = end;
        if (numberEnd < n && rtf[numberEnd] == QLatin1Char('-'))
            ++numberEnd;
        while (numberEnd < n && rtf[numberEnd].isDigit())
            ++numberEnd;
        const bool hasNumber = numberEnd > end;
        // A word without a number counts as 1, so \b switches bold on and \b0 switches it off.
        const int number = hasNumber ? rtf.mid(end, numberEnd - end).toInt() : 1;
        // One space after a control word belongs to it and is swallowed. After "\fs24 Hi" is
        // parsed, i is on the space; for "\li360{" it is on the 0, and the brace is read next.
        i = numberEnd < n && rtf[numberEnd] == QLatin1Char(' ') ? numberEnd : numberEnd - 1;

        Group& group = stack.back();
        CharState& chars = group.chars;
        // Words in dropped groups have no effect and, just as important, do not mark the RTF as
        // unsupported.
        if (group.destination == Destination::Skipped || group.destination == Destination::Bullet)
            continue;
        if (word == QLatin1String("fonttbl"))
            group.destination = Destination::FontTable;
        else if (word == QLatin1String("colortbl"))
            group.destination = Destination::ColourTable;
        else if (word == QLatin1String("pntext"))
            group.destination = Destination::Skipped;
        else if (group.destination == Destination::ColourTable) {
            colourSet = true;
            if (word == QLatin1String("red"))
                red = number;
            else if (word == QLatin1String("green"))
                green = number;
            else if (word == QLatin1String("blue"))
                blue = number;
        } else if (word == QLatin1String("f")) {
            // In the font table \f numbers the entry being defined; elsewhere it selects a font.
            if (group.destination == Destination::FontTable)
                pendingFontIndex = number;
            else
                chars.font = number;
        } else if (word == QLatin1String("fs"))
            chars.halfPoints = number;
        else if (word == QLatin1String("b"))
            chars.bold = number != 0;
        else if (word == QLatin1String("i"))
            chars.italic = number != 0;
        else if (word == QLatin1String("ul"))
            chars.underline = number != 0;
        else if (word == QLatin1String("ulnone"))
            chars.underline = false;
        else if (word == QLatin1String("cf"))
            chars.colour = number;
        else if (word == QLatin1String("plain"))
            chars = CharState{};
        else if (word == QLatin1String("pard")) {
            // Also ends the bullet; a \pn group following the \pard sets it again, which is the
            // order Write uses.
            blockFormat = QTextBlockFormat();
            bullet = false;
        } else if (word == QLatin1String("ql"))
            blockFormat.setAlignment(Qt::AlignLeft);
        else if (word == QLatin1String("qc"))
            blockFormat.setAlignment(Qt::AlignHCenter);
        else if (word == QLatin1String("qr"))
            blockFormat.setAlignment(Qt::AlignRight);
        else if (word == QLatin1String("qj"))
            blockFormat.setAlignment(Qt::AlignJustify);
        else if (word == QLatin1String("par")) {
            // An empty paragraph had no text to trigger its format, so its end does.
            if (blockPending)
                applyBlock();
            // The new block starts plain instead of inheriting alignment and list. blockFormat and
            // bullet stay as they are, so they carry over to the next paragraph unless a \pard
            // resets them.
            cursor.insertBlock(QTextBlockFormat());
            blockPending = true;
            anyText = true;
        } else if (word == QLatin1String("line"))
            insert(QString(QChar(0x2028)));
        else if (word == QLatin1String("tab"))
            insert(QStringLiteral("\t"));
        else if (word == QLatin1String("u")) {
            // The casts undo the signed form: -3913 becomes 61623, U+F0B7.
            insert(QString(QChar(ushort(short(number)))));
            skipAfterUnicode = 1;
        } else if (!kHarmless.contains(word) && group.destination == Destination::Text)
            unknown = true;
    }
    // The last paragraph's \par leaves an empty block behind.
    if (anyText && blockPending && document.lastBlock().length() <= 1 && document.lastBlock().previous().isValid())
        cursor.deletePreviousChar();
    if (unknown) {
        // The text is taken before clearing, and setPlainText puts it back without formats or
        // lists.
        const QString text = document.toPlainText();
        document.clear();
        document.setPlainText(text);
        return false;
    }
    return true;
}

} // namespace Older
