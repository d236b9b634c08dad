/*
 * Checks the exact markup of an HTML table builder whose calls take no table object and so share
 * one table. Begin starts that table afresh, the row and cell calls append to it, and the getter
 * returns the text so far, even before the table is ended.
 */
#include "zelk/utils/HtmlTable.h"

#include <gtest/gtest.h>

using namespace Zelk::Utils;

namespace {

const std::wstring kTableStart = L"<table border='1' style='font-size:18px; background-color: white'>";

} // namespace

TEST(HtmlTableTest, BuildsRowsAndCells)
{
    HtmlTableBegin();
    HtmlTableBeginRow();
    HtmlTableAddCell(L"1", true);
    HtmlTableEndRow();
    HtmlTableEnd();
    EXPECT_EQ(HtmlTableGet(), kTableStart + L"<tr><td><b>1</b></td></tr></table>");

    // Begin starts a new table rather than appending to the last one.
    HtmlTableBegin();
    HtmlTableBeginRow();
    HtmlTableAddHeader(L"Name");
    HtmlTableAddHeader(L"Value");
    HtmlTableNextRow();
    HtmlTableAddCell(L"SNA", false);
    HtmlTableAddCell(L"82.5", false);
    HtmlTableEndRow();
    HtmlTableEnd();
    EXPECT_EQ(HtmlTableGet(),
        kTableStart + L"<tr><th>Name</th><th>Value</th></tr><tr><td>SNA</td><td>82.5</td></tr></table>");
}

TEST(HtmlTableTest, TextIsEscaped)
{
    // No row is opened and the table is never ended, so the expected text stops at the bare cells.
    HtmlTableBegin();
    HtmlTableAddHeader(L"<b>");
    HtmlTableAddCell(L"Smith & <script>\"x\"", false);
    HtmlTableAddCell(L"a<b", true);
    EXPECT_EQ(HtmlTableGet(),
        kTableStart + L"<th>&lt;b&gt;</th><td>Smith &amp; &lt;script&gt;&quot;x&quot;</td><td><b>a&lt;b</b></td>");
}
