#pragma once

#include <QTextBrowser>

namespace Suite {

// The browser of the line's guide pages, embedded in a window: a packaged copy shows each page as
// Zelk::Utils::PackagedPage gives it.
class GuideBrowser : public QTextBrowser {
    Q_OBJECT
public:
    GuideBrowser(bool packaged, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    bool m_packaged = false;
};

} // namespace Suite
