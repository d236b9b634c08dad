#include "programs/Qerdan/QerdanHelp.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Qerdan {

QString QerdanHelp::Document()
{
    return QStringLiteral(
        "<html><head><meta charset=\"utf-8\"><title>Qerdan help</title></head><body>"
        "<h1>Qerdan help</h1>"
        "<p>Qerdan computes the force systems of orthodontic appliances on a picture of the teeth. Every page "
        "has the same top bar: the other pages, the project's properties, save, zoom, close, print, the "
        "calculators, info and this help.</p>"
        "<h2>Projects</h2><p>The project browser lists the folders of the data folder and their projects. "
        "Pick a project to see its picture and units; open, save, delete or make a new one. A project "
        "named on the command line that is no longer there is named in a message, and the browser stays open.</p>"
        "<h2>Image</h2><p>Open, paste or make the picture; turn, mirror, crop or frame it; move a portion of it; "
        "define the scale by drawing a segment of known length. Undo and Redo walk back and forth through the "
        "changes.</p>"
        "<h2>Drawing</h2><p>\"New Unit\" makes a unit: click its bracket point, then its centre of resistance, "
        "then draw its outline from the list's \"Add item\".</p>"
        "<h2>Analysis</h2><p>Drag a unit after \"Move object\" or \"Rotate object\" in the list to see the "
        "centre of rotation, the moment-to-force ratios and the force systems that give the movement.</p>"
        "<h2>Vector calculator</h2><p>\"New calculation\" makes a vector sum, subtraction or couple "
        "replacement; add vectors by dragging from their point of application and moments by a click.</p>"
        "<h2>Wire calculator</h2><p>\"New bracket\" and a click place a bracket; \"New wire\" joins two "
        "brackets with a wire chosen from the wire table, optionally activated by a force and moment at one "
        "bracket. The name of a new wire is the wire's own: renaming a bracket later leaves it, as the dialog "
        "says. Drag a node with the right button to bend the wire; the report gives the moments and "
        "forces at both brackets. The wire table ships example values that a clinician must replace.</p>"
        "</body></html>");
}

bool QerdanHelp::Write(const QString& path, QString& error)
{
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) || file.write(Document().toUtf8()) < 0 || !file.commit()) {
        error = QStringLiteral("%1: the help cannot be written (%2).").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace Qerdan
