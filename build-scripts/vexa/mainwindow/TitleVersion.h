#pragma once

#include <QChar>
#include <QGuiApplication>
#include <QString>

namespace Vexa {

// The version as the window title shows it. Its numbers, dots and "_" have no direction of their
// own: after the word "version" of a right-to-left language they were reordered ("2026_3.10.0").
// Left-to-right marks on both sides keep them as written, whichever direction the title bar takes.
inline QString TitleVersion(const QString& version)
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return version;
    const QChar mark(0x200E);
    return mark + version + mark;
}

} // namespace Vexa
