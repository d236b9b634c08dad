/*
 * Appends tags and escaped text to one shared string, so calls must follow the order of the
 * markup: HtmlTableBegin, which drops the previous table, then the rows, then HtmlTableEnd before
 * HtmlTableGet.
 */
#include "zelk/utils/HtmlTable.h"

#include <QString>

namespace Zelk::Utils {

namespace {

std::wstring& Table()
{
    static std::wstring table;
    return table;
}

std::wstring Escaped(const std::wstring& text)
{
    return QString::fromStdWString(text).toHtmlEscaped().toStdWString();
}

} // namespace

void HtmlTableBegin()
{
    Table() = L"<table border='1' style='font-size:18px; background-color: white'>";
}

void HtmlTableBeginRow()
{
    Table() += L"<tr>";
}

void HtmlTableNextRow()
{
    // Goes between two rows only; the first is opened by HtmlTableBeginRow and the last closed by
    // HtmlTableEndRow.
    Table() += L"</tr><tr>";
}

void HtmlTableEndRow()
{
    Table() += L"</tr>";
}

void HtmlTableAddHeader(const std::wstring& text)
{
    Table() += L"<th>" + Escaped(text) + L"</th>";
}

void HtmlTableAddCell(const std::wstring& text, bool bold)
{
    std::wstring& table = Table();
    table += L"<td>";
    if (bold)
        table += L"<b>" + Escaped(text) + L"</b>";
    else
        table += Escaped(text);
    table += L"</td>";
}

void HtmlTableEnd()
{
    Table() += L"</table>";
}

std::wstring HtmlTableGet()
{
    return Table();
}

} // namespace Zelk::Utils
