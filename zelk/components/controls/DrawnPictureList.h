#pragma once

#include <QString>
#include <QTextStream>

class QImage;

namespace Zelk::Components {

// What a picture generator of the build writes: its pictures in the folder named on its command line
// and the Qt resource list that files them under /resources. Every failure is one line on stderr
// naming the program and the file.
class DrawnPictureList {
public:
    explicit DrawnPictureList(const char* program);

    // Takes the folder from the command line and makes it with the subfolder: 0, or the program's
    // exit code (2 for a wrong command line, 1 when the folder cannot be made).
    int Start(int argc, char** argv, const QString& subfolder);
    const QString& GetFolder() const { return m_folder; }
    // The picture as a PNG under the name (a path below the folder), listed under that alias.
    bool Add(const QImage& image, const QString& name);
    // Writes the list into the folder: 0, or 1 when it cannot be written.
    int Finish(const QString& listName);

private:
    const char* m_program;
    QString m_argument;
    QString m_folder;
    QString m_listText;
    QTextStream m_list;
};

} // namespace Zelk::Components
