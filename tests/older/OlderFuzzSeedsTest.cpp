// The files the older programs' fuzz targets start from, made by the programs' own writers, and the
// targets' promises on each of them. With ZELK_FUZZ_SEEDS set they are written for scripts/fuzz.sh.
#include "MetafileBytes.h"
#include "OlderFuzzTargets.h"

#include "programs/older/IniFile.h"
#include "programs/older/Registry.h"
#include "programs/older/RtfText.h"
#include "programs/older/SignedList.h"
#include "programs/older/UpdateCheck.h"
#include "programs/older/ZipArchive.h"
#include "support/FuzzFiles.h"
#include "support/TempDir.h"
#include "PackageCheckFuzzTarget.h"
#include "utils/net/UpdatePackage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ExpectPromisesAndWrite(const char* folder, const std::vector<QByteArray>& seeds,
    const std::function<bool(const std::uint8_t*, std::size_t)>& target)
{
    for (std::size_t i = 0; i < seeds.size(); ++i)
        EXPECT_TRUE(target(reinterpret_cast<const std::uint8_t*>(seeds[i].constData()), std::size_t(seeds[i].size())))
            << folder << " seed " << i;
    EXPECT_TRUE(ZelkTest::WriteFuzzSeeds(folder, seeds));
}

QByteArray NotesOf(const std::function<void(QTextCursor&)>& compose)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    compose(cursor);
    return Older::RtfText::Write(document).toLatin1();
}

} // namespace

TEST(OlderFuzzSeeds, NotesRtf)
{
    std::vector<QByteArray> seeds;
    seeds.push_back(NotesOf([](QTextCursor& cursor) { cursor.insertText(QStringLiteral("Plain notes")); }));
    seeds.push_back(NotesOf([](QTextCursor& cursor) {
        QTextCharFormat bold;
        bold.setFontFamily(QStringLiteral("Arial"));
        bold.setFontWeight(QFont::Bold);
        bold.setForeground(QColor(200, 0, 0));
        cursor.insertText(QStringLiteral("Bold red {x\\y} \u00E8 \u20AC"), bold);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.insertBlock(centred);
        cursor.createList(QTextListFormat::ListDisc);
        QTextCharFormat italic;
        italic.setFontItalic(true);
        italic.setFontUnderline(true);
        italic.setFontPointSize(16);
        cursor.insertText(QStringLiteral("first point"), italic);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("second point"));
    }));
    seeds.push_back(QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fswiss Tahoma;}}\r\n"
                               "{\\colortbl ;\\red0\\green128\\blue0;}\r\n"
                               "\\viewkind4\\uc1\\pard\\qc\\f0\\fs20 Caf\\'e8 \\cf1\\b green\\cf0\\b0  end\\par\r\n"
                               "{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-720\\li720 item\\par\r\n}"));
    ExpectPromisesAndWrite("rtf", seeds, ZelkTest::FuzzNotesRtf);
}

TEST(OlderFuzzSeeds, ZipArchives)
{
    ZelkTest::TempDir source;
    source.WriteFile(QStringLiteral("Byx"), QByteArray("#!/bin/sh\necho new\n"));
    ASSERT_TRUE(QDir(source.Path()).mkpath(QStringLiteral("00001/Caso1")));
    source.WriteFile(QStringLiteral("00001/Caso1/Radio.ini"), QByteArray("[Radio]\r\nNome=lateral\r\n"));
    source.WriteFile(QStringLiteral("00001/Casi.ini"), QByteArray(300, 'x'));
    source.WriteFile(QStringLiteral("empty.txt"), QByteArray());
    ZelkTest::TempDir out;
    std::vector<QByteArray> seeds;
    QString error;
    // An update package, a patient archive with its comment, a backup stored without packing.
    ASSERT_TRUE(Older::ZipArchive::Create(out.FilePath(QStringLiteral("update.zip")), source.Path(),
        {QStringLiteral("Byx"), QStringLiteral("empty.txt")}, error))
        << error.toStdString();
    Older::ZipPackOptions patient;
    patient.comment = QStringLiteral("Patient 00001 \u00E8");
    ASSERT_TRUE(Older::ZipArchive::CreateFromFolder(out.FilePath(QStringLiteral("patient.zip")), source.Path(),
        QStringLiteral("00001"), error, patient))
        << error.toStdString();
    Older::ZipPackOptions stored;
    stored.level = 0;
    ASSERT_TRUE(Older::ZipArchive::Create(out.FilePath(QStringLiteral("backup.zip")), source.Path(),
        {QStringLiteral("00001/Casi.ini"), QStringLiteral("00001/Caso1/Radio.ini"), QStringLiteral("Byx")}, error, stored))
        << error.toStdString();
    // A package holding one file twice, which is refused whole.
    ASSERT_TRUE(Older::ZipArchive::Create(out.FilePath(QStringLiteral("twice.zip")), source.Path(),
        {QStringLiteral("Byx"), QStringLiteral("empty.txt"), QStringLiteral("Byx")}, error))
        << error.toStdString();
    for (const char* name : {"update.zip", "patient.zip", "backup.zip", "twice.zip"})
        seeds.push_back(ReadAll(out.FilePath(QString::fromLatin1(name))));
    ExpectPromisesAndWrite("zip", seeds, ZelkTest::FuzzZipArchive);
}

TEST(OlderFuzzSeeds, IniFiles)
{
    using Older::IniFile;
    ZelkTest::TempDir dir;
    std::vector<QByteArray> seeds;
    const auto make = [&](const char* name, const std::function<void(const QString&)>& write) {
        const QString path = dir.FilePath(QString::fromLatin1(name));
        write(path);
        seeds.push_back(ReadAll(path));
    };
    make("Byx.ini", [](const QString& path) {
        IniFile::Write(path, QStringLiteral("Opzioni"), QStringLiteral("Password"), QStringLiteral("0123abcd"));
        IniFile::Write(path, QStringLiteral("Opzioni"), QStringLiteral("Zoom"), IniFile::FormatNumber(1.25));
        IniFile::Write(path, QStringLiteral("Archivio"), QStringLiteral("Directory"), QStringLiteral("/home/user/Archivio"));
    });
    make("AutomaticUpdate.ini", [](const QString& path) {
        IniFile::Write(path, QStringLiteral("Aggiornamenti"),
            {{QStringLiteral("ByxStabile"), QStringLiteral("https://updates.example/stable/")},
                {QStringLiteral("ByxBeta"), QStringLiteral("https://updates.example/beta/")},
                {QStringLiteral("Marcatore"), QString::fromLatin1(Older::UpdateService::kDefaultMarker)}});
    });
    make("Casi.ini", [](const QString& path) {
        IniFile::Write(path, QStringLiteral("Casi"), {{QStringLiteral("Numero"), QStringLiteral("2")},
                                                         {QStringLiteral("Caso1"), QStringLiteral("Caso1")},
                                                         {QStringLiteral("Caso2"), QStringLiteral("Controllo \u00E8")}});
    });
    make("Boot.ini", [](const QString& path) {
        IniFile::Write(path, QStringLiteral("Boot"),
            {{QStringLiteral("Cognome"), QStringLiteral("Rossi")}, {QStringLiteral("Nome"), QStringLiteral("Anna")},
                {QStringLiteral("DataNascita"), QStringLiteral("01/02/1990")},
                {QStringLiteral("NomeCaso"), QStringLiteral("Caso1")},
                {QStringLiteral("Directory"), QStringLiteral("/home/user/Archivio/00001/Caso1/")}});
    });
    // As another program wrote it: comments, blanks, a key before any section, a doubled section.
    seeds.push_back(QByteArray("Loose=1\r\n; comment\r\n[Lista]\r\nFile1 = Byx.zip ; 123\r\n\r\n[lista]\r\nFile1=other\r\n"));
    ExpectPromisesAndWrite("ini", seeds, ZelkTest::FuzzIniFile);
}

TEST(OlderFuzzSeeds, RegistryFiles)
{
    std::vector<std::pair<const char*, QByteArray>> saved;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        saved.emplace_back(name, qgetenv(name));
    // The target's first call points the registry at its own folder.
    ASSERT_TRUE(ZelkTest::FuzzRegistry(nullptr, 0));
    const QString file = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QString::fromLatin1(ZelkTest::FuzzRegistryFile()));
    QFile::remove(file);
    const auto set = [](const char* section, const char* name, int type, const QVariant& value) {
        Older::Registry registry;
        registry.classKey = Older::Registry::HKEY_CURRENT_USER;
        registry.sectionKey = QString::fromLatin1(section);
        registry.valueKey = QString::fromLatin1(name);
        registry.valueType = type;
        EXPECT_TRUE(registry.SetValue(value)) << name;
    };
    set("Software\\Corvane\\Byx", "Login", Older::Registry::REG_DWORD, 1);
    set("Software\\Corvane\\Byx", "Folder", Older::Registry::REG_SZ, QStringLiteral("/home/user"));
    set("Software\\Corvane\\Byx\\Paths", "Temp", Older::Registry::REG_EXPAND_SZ, QStringLiteral("%HOME%/tmp"));
    set("Software\\Corvane\\Viewer", "Key", Older::Registry::REG_BINARY, QByteArray("\x01\x02\xFF", 3));
    set("Software\\Corvane\\Viewer", "", Older::Registry::REG_SZ, QStringLiteral("default value"));
    std::vector<QByteArray> seeds = {ReadAll(file)};
    ASSERT_FALSE(seeds[0].isEmpty());
    ExpectPromisesAndWrite("registry", seeds, ZelkTest::FuzzRegistry);
    for (const auto& value : saved)
        qputenv(value.first, value.second);
}

TEST(OlderFuzzSeeds, UpdateReplies)
{
    const QByteArray marker(Older::UpdateService::kDefaultMarker);
    // Besides the plain replies: a two-field version, the build's own version, an older one a forced
    // check offers, and one with its length and digest.
    const std::vector<QByteArray> seeds = {marker + ";2;5.3;Byx.zip;Byx\r\n", marker + ";10;0;Byx_old.zip;Byx_old",
        marker + "; 3 ; 1.12 ; Pack.zip ; Program ", marker + ";3;11;Byx.zip;setup", marker + ";3;10.2026;Byx.zip;setup",
        marker + ";1;0.0;Byx.zip;setup",
        marker + ";3;10.2026.1;Byx.zip;setup;12;9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"};
    for (const QByteArray& seed : seeds) {
        Older::UpdateCheck::Version version;
        QString text, zip, program;
        EXPECT_TRUE(Older::UpdateCheck::ParseReply(seed, marker, version, text, zip, program)) << seed.constData();
    }
    ExpectPromisesAndWrite("updatereply", seeds, ZelkTest::FuzzUpdateReply);
}

TEST(OlderFuzzSeeds, SignedLists)
{
    ZelkTest::TempDir dir;
    const QString key = dir.WriteFile(QStringLiteral("maker.pem"), ZelkTest::FuzzPrivateKey(1));
    const QString replyFile = dir.WriteFile(QStringLiteral("version.3.php"),
        QByteArray(Older::UpdateService::kDefaultMarker) + ";3;11;Byx.zip;setup");
    const QByteArray reply = ReadAll(replyFile);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto at = [&now](int days) { return QDateTime::fromSecsSinceEpoch(now.addDays(days).toSecsSinceEpoch(), Qt::UTC); };
    // The reply signed with the target's test key as the service signs it, for the channel the target
    // checks, another one, expired, issued days ago, issued days ahead of the clock; then two files
    // not in the signed form.
    const ZelkTest::ListTerms terms[] = {
        {QStringLiteral("byx-stable"), at(0), at(30)},
        {QStringLiteral("byx-beta"), at(0), at(30)},
        {QStringLiteral("byx-stable"), at(-40), at(-1)},
        {QStringLiteral("byx-stable"), at(-5), at(30)},
        {QStringLiteral("byx-stable"), at(2), at(30)},
    };
    std::vector<QByteArray> seeds;
    for (const ZelkTest::ListTerms& signedFor : terms) {
        ASSERT_TRUE(ZelkTest::SignList(key, replyFile, signedFor, true));
        seeds.push_back(ZelkTest::JoinFuzzParts({ReadAll(replyFile + QStringLiteral(".sig")), reply}));
    }
    ASSERT_TRUE(ZelkTest::SignPackage(key, replyFile, true));
    seeds.push_back(ZelkTest::JoinFuzzParts({ReadAll(replyFile + QStringLiteral(".sig")), reply}));
    seeds.push_back(ZelkTest::JoinFuzzParts({"Channel: byx-stable\nIssued: 2026-12-01T10:00:00Z\nSignature: AAAA\n", reply}));
    QString error;
    const QString seen = dir.FilePath(QStringLiteral("UpdateListsSeen.ini"));
    const QString publicKey = dir.WriteFile(QStringLiteral("maker.pub.pem"), ZelkTest::FuzzPublicKey(1));
    const std::vector<QByteArray> first = ZelkTest::SplitFuzzParts(seeds[0]);
    EXPECT_TRUE(Older::SignedList::Verify(first[1], first[0], QStringLiteral("reply"), QStringLiteral("byx-stable"), publicKey, seen, error))
        << error.toStdString();
    ExpectPromisesAndWrite("signedlist", seeds, ZelkTest::FuzzSignedList);
}

TEST(OlderFuzzSeeds, Metafiles)
{
    std::vector<QByteArray> seeds;
    seeds.push_back(ZelkTest::MetafileRectangle(50, 20, 150, 80, 0x0000FFu));
    seeds.push_back(ZelkTest::MetafileRectangle(0, 0, 200, 100, 0x00FF00u));
    // The standard header alone, without the placeable one.
    seeds.push_back(ZelkTest::MetafileRectangle(10, 10, 20, 20, 0xFF0000u).mid(22));
    ExpectPromisesAndWrite("metafile", seeds, ZelkTest::FuzzMetafile);
}
