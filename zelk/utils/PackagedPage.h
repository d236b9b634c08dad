#pragma once

#include <QString>

namespace Zelk::Utils {

// A help page written for both kinds of copy: text for a copy the user keeps up to date himself
// between <!--unpackaged--> and <!--/unpackaged-->, and text for a copy installed from the system's
// package inside <!--packaged: ... -->. Any other copy shows the page as it is, where the packaged
// text stays a comment.
class PackagedPage {
public:
    // The page's HTML as a packaged copy shows it.
    static QString ForPackagedCopy(const QString& html);
    // Whether a page at this path belongs to a packaged copy: the marker lies in the page's folder or
    // in the folder above, the program folder that holds the help folders.
    static bool OfPackagedCopy(const QString& pagePath);
};

} // namespace Zelk::Utils
