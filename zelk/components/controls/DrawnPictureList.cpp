#include "zelk/components/controls/DrawnPictureList.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace Zelk::Components {

DrawnPictureList::DrawnPictureList(const char* program)
    : m_program(program)
    , m_list(&m_listText)
{
}

int DrawnPictureList::Start(int argc, char** argv, const QString& subfolder)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", m_program);
        return 2;
    }
    m_argument = QString::fromLocal8Bit(argv[1]);
    m_folder = QDir(m_argument).absolutePath();
    if (!QDir().mkpath(m_folder + QLatin1Char('/') + subfolder)) {
        std::fprintf(stderr, "%s: cannot make %s\n", m_program, argv[1]);
        return 1;
    }
    m_list << "<RCC>\n  <qresource prefix=\"/resources\">\n";
    return 0;
}

bool DrawnPictureList::Add(const QImage& image, const QString& name)
{
    const QString path = m_folder + QLatin1Char('/') + name;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", m_program, qPrintable(path));
        return false;
    }
    m_list << "    <file alias=\"" << name << "\">" << path << "</file>\n";
    return true;
}

int DrawnPictureList::Finish(const QString& listName)
{
    m_list << "  </qresource>\n</RCC>\n";
    m_list.flush();
    QFile file(m_folder + QLatin1Char('/') + listName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(m_listText.toUtf8()) < 0) {
        std::fprintf(stderr, "%s: cannot write the resource list in %s\n", m_program, qPrintable(m_argument));
        return 1;
    }
    return 0;
}

} // namespace Zelk::Components
