// The desktop's recent files, read and written by GLib's own bookmark file (the one GTK's file
// chooser and the desktops' file managers read) as the peer.
#include "zelk/utils/RecentFiles.h"

#include "RecentFilesFuzzTarget.h"
#include "support/FuzzFiles.h"
#include "support/GlibBookmarks.h"
#include "support/TempDir.h"

#include <QFile>
#include <QUrl>

#include <vector>

#include <gtest/gtest.h>

namespace {

using Zelk::Utils::RecentFiles;

const RecentFiles::Program kPlan { QStringLiteral("Vexa Plan"), QStringLiteral("vexaplan %u") };

QString Glib(const QStringList& arguments) { return ZelkTest::GlibBookmarks(arguments); }

QString Url(const QString& path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }

} // namespace

// A study opened twice and a scan once: GLib reads each file with its type and the program's
// count of opens, the newest last.
TEST(RecentFilesTest, OpenedFilesReadBackByTheDesktop)
{
    ZelkTest::TempDir dir;
    const QString list = dir.FilePath(QStringLiteral("data/recently-used.xbel"));
    const QString scan = dir.FilePath(QStringLiteral("lower jaw & bite.stl"));
    QFile stl(scan);
    ASSERT_TRUE(stl.open(QIODevice::WriteOnly));
    stl.write("solid m\nendsolid m\n");
    stl.close();
    const QString study = dir.FilePath(QStringLiteral("case.vexa"));
    const QDateTime first = QDateTime::fromString(QStringLiteral("2027-01-02T10:00:00Z"), Qt::ISODate);
    ASSERT_TRUE(RecentFiles::Add(study, kPlan, list, first));
    ASSERT_TRUE(RecentFiles::Add(scan, kPlan, list, first.addSecs(60)));
    ASSERT_TRUE(RecentFiles::Add(study, kPlan, list, first.addSecs(120)));
    const QStringList lines = Glib({ QStringLiteral("describe"), list }).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    // GLib gives the command with the file's address in it, as the desktop runs it.
    EXPECT_EQ(lines[0], QStringLiteral("%1|model/stl|Vexa Plan=vexaplan %1*1").arg(Url(scan)));
    EXPECT_TRUE(lines[1].startsWith(Url(study) + QLatin1Char('|'))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("|Vexa Plan=vexaplan %1*2").arg(Url(study)))) << lines[1].toStdString();
    // The study's entry was added at its first open and visited at its last.
    EXPECT_EQ(Glib({ QStringLiteral("dates"), list, Url(study) }),
        QStringLiteral("%1 %2\n").arg(first.toSecsSinceEpoch()).arg(first.addSecs(120).toSecsSinceEpoch()));
}

// A list other programs wrote (GLib itself, with a group, a title and a private entry) keeps all of
// theirs; the suite's entry joins it.
TEST(RecentFilesTest, OtherProgramsEntriesAreKept)
{
    ZelkTest::TempDir dir;
    const QString list = dir.FilePath(QStringLiteral("recently-used.xbel"));
    const QString made = Glib({ QStringLiteral("write-other"), list });
    ASSERT_TRUE(made.isEmpty()) << made.toStdString();
    const QString study = dir.FilePath(QStringLiteral("case.vexa"));
    ASSERT_TRUE(RecentFiles::Add(study, kPlan, list));
    EXPECT_EQ(Glib({ QStringLiteral("read-other"), list }),
        QStringLiteral("A letter|Office|1|application/vnd.oasis.opendocument.text|LibreOffice|") + Url(study) + QLatin1Char('\n'));
}

// A list that is not the desktop's bookmark file is left as it is, and the call says so.
TEST(RecentFilesTest, AListThatCannotBeReadIsLeftAsItIs)
{
    ZelkTest::TempDir dir;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        { "cut off", QByteArray("<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"><bookmark href=\"file:///a\"") },
        { "another document", QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>\n") },
        { "not XML", QByteArray("\x00\x01recent", 8) },
        // What a strict reader refuses though QDom takes it, which QDom would write back as no
        // reader takes it.
        { "a prefix never declared",
            QByteArray("<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"><bookmark href=\"file:///a\"><info>"
                       "<x:private/></info></bookmark></xbel>\n") },
        { "an attribute of a prefix never declared",
            QByteArray("<?xml version=\"1.0\"?>\n<xbel vemlns:.bookmark=\"http://r\">\n  <bookmark href=\"file:///a\"/>\n</xbel>\n") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString list = dir.FilePath(QString::fromLatin1(c.what) + QStringLiteral(".xbel"));
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_FALSE(RecentFiles::Add(dir.FilePath(QStringLiteral("case.vexa")), kPlan, list));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes);
    }
}

// The lists the fuzzer starts from, each keeping the promise: one GLib wrote with other programs'
// entries, one of the suite's own and one cut short.
TEST(RecentFilesTest, FuzzSeedsKeepTheListsPromise)
{
    ZelkTest::TempDir dir;
    const QString other = dir.FilePath(QStringLiteral("other.xbel"));
    ASSERT_TRUE(Glib({ QStringLiteral("write-other"), other }).isEmpty());
    const QString own = dir.FilePath(QStringLiteral("own.xbel"));
    ASSERT_TRUE(RecentFiles::Add(dir.FilePath(QStringLiteral("lower.stl")), kPlan, own));
    std::vector<QByteArray> seeds;
    for (const QString& path : { other, own }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        seeds.push_back(file.readAll());
    }
    seeds.push_back("<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"><bookmark href=\"file:///a\"");
    for (const QByteArray& seed : seeds)
        EXPECT_TRUE(ZelkTest::FuzzRecentFiles(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())));
    EXPECT_TRUE(ZelkTest::WriteFuzzSeeds("recentfiles", seeds));
}
