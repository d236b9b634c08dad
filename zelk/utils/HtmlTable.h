#pragma once

#include <string>

namespace Zelk::Utils {

// Builds one simple HTML table at a time in a process-wide string; for the GUI thread.
// Header and cell texts are escaped, so names with <, > or & show as written.
void HtmlTableBegin();
void HtmlTableBeginRow();
void HtmlTableNextRow();
void HtmlTableEndRow();
void HtmlTableAddHeader(const std::wstring& text);
void HtmlTableAddCell(const std::wstring& text, bool bold);
void HtmlTableEnd();
std::wstring HtmlTableGet();

} // namespace Zelk::Utils
