#pragma once

#include <QTextBrowser>

namespace Suite {

// The browser of the line's guide pages. A page may hold text for a copy the user keeps up to date
// himself, between <!--unpackaged--> and <!--/unpackaged-->, and text for a copy installed from the
// system's package inside <!--packaged: ... -->: a packaged copy shows only the second, any other
// copy only the first (the packaged text stays a comment there).
class GuideBrowser : public QTextBrowser {
    Q_OBJECT
public:
    GuideBrowser(bool packaged, QWidget* parent = nullptr);

    // The page's HTML as a packaged copy shows it.
    static QString ForPackagedCopy(const QString& html);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    bool m_packaged = false;
};

} // namespace Suite
