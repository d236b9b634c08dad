/*
 * Checks the helpers that read an order's state from its file name, build the names for other
 * states, pick files from a directory listing, vet ids and store the order record. State lives in
 * marker words inside the name, so status and renaming have to agree on which marker counts. The
 * listing functions work on UrlInfo values built here, and the record functions on byte arrays, so
 * no server is involved.
 */
#include "zelk/ftp/AlignerOrderNames.h"

#include "ftp/FtpTestSupport.h"

#include <gtest/gtest.h>

using namespace Zelk::FTP;

namespace {

TEST(AlignerOrderNamesTest, StatusAndRenames)
{
    struct Row {
        const char* name;
        QString file;
        int status;
        QString blocked;
        QString unblocked;
        QString accepted;
    };
    // The markers map to locked 0, zelk 1, test 2 and ok 3, and a name with none of them gives -1.
    // With several markers, locked is preferred to ok, and so is test. Blocking puts zelk in place
    // of the deciding marker and unblocking puts locked there. Accepting turns locked or verified
    // into final but leaves ok, zelk and test as they are; verified has no status, yet can still
    // be accepted.
    const Row rows[] = {
        {"locked", QStringLiteral("123_aligner_locked.vexa"), 0, QStringLiteral("123_aligner_zelk.vexa"),
         QStringLiteral("123_aligner_locked.vexa"), QStringLiteral("123_aligner_final.vexa")},
        {"ok", QStringLiteral("123_aligner_ok.vexa"), 3, QStringLiteral("123_aligner_zelk.vexa"),
         QStringLiteral("123_aligner_locked.vexa"), QStringLiteral("123_aligner_ok.vexa")},
        {"numbered locked", QStringLiteral("123_aligner_locked_2.vexa"), 0, QStringLiteral("123_aligner_zelk_2.vexa"),
         QStringLiteral("123_aligner_locked_2.vexa"), QStringLiteral("123_aligner_final_2.vexa")},
        {"blocked", QStringLiteral("123_aligner_zelk.vexa"), 1, QStringLiteral("123_aligner_zelk.vexa"),
         QStringLiteral("123_aligner_locked.vexa"), QStringLiteral("123_aligner_zelk.vexa")},
        {"locked wins over ok", QStringLiteral("123_aligner_locked_ok.vexa"), 0,
         QStringLiteral("123_aligner_zelk_ok.vexa"), QStringLiteral("123_aligner_locked_ok.vexa"),
         QStringLiteral("123_aligner_final_ok.vexa")},
        // Only the marker that gives the status changes, at its last occurrence.
        {"marker inside the name", QStringLiteral("Brook_locked.vexa"), 0, QStringLiteral("Brook_zelk.vexa"),
         QStringLiteral("Brook_locked.vexa"), QStringLiteral("Brook_final.vexa")},
        {"marker twice", QStringLiteral("locked_by_locked.vexa"), 0, QStringLiteral("locked_by_zelk.vexa"),
         QStringLiteral("locked_by_locked.vexa"), QStringLiteral("locked_by_final.vexa")},
        {"test before ok", QStringLiteral("test_ok.vexa"), 2, QStringLiteral("zelk_ok.vexa"),
         QStringLiteral("locked_ok.vexa"), QStringLiteral("test_ok.vexa")},
        {"verified", QStringLiteral("123_aligner_verified.vexa"), -1, QStringLiteral("123_aligner_verified.vexa"),
         QStringLiteral("123_aligner_verified.vexa"), QStringLiteral("123_aligner_final.vexa")},
        {"final has no status", QStringLiteral("123_aligner_final.vexa"), -1, QStringLiteral("123_aligner_final.vexa"),
         QStringLiteral("123_aligner_final.vexa"), QStringLiteral("123_aligner_final.vexa")},
        {"words are case-sensitive", QStringLiteral("123_aligner_OK.vexa"), -1, QStringLiteral("123_aligner_OK.vexa"),
         QStringLiteral("123_aligner_OK.vexa"), QStringLiteral("123_aligner_OK.vexa")},
    };
    for (const Row& row : rows) {
        // The checks below are shared by all rows, so the trace is what tells which row failed.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GetOrderStatus(row.file), row.status);
        EXPECT_EQ(GetBlockedName(row.file), row.blocked);
        EXPECT_EQ(GetUnblockedName(row.file), row.unblocked);
        EXPECT_EQ(GetAcceptedName(row.file), row.accepted);
    }
}

TEST(AlignerOrderNamesTest, NewestAndFreeNames)
{
    const QDateTime t0(QDate(2026, 3, 1), QTime(10, 0));
    // The order matters: the second and third entries have equal times to test the tie, and the
    // last one is picked out below with last().
    const QVector<UrlInfo> listing = {
        UrlInfo(QStringLiteral("1_aligner_locked.vexa"), false, 1, t0),
        UrlInfo(QStringLiteral("1_aligner_locked_1.vexa"), false, 1, t0.addSecs(60)),
        UrlInfo(QStringLiteral("1_aligner_ok.vexa"), false, 1, t0.addSecs(60)),
        UrlInfo(QStringLiteral("1_aligner_test.VEXA"), false, 1, t0.addSecs(600)),
        UrlInfo(QStringLiteral("IPA"), true, 0, t0.addSecs(900)),
        UrlInfo(QStringLiteral("old.vexa"), false, 1, QDateTime(QDate(1899, 12, 31), QTime(0, 0))),
    };
    // Equal times: the first in the listing wins; capitals and directories do not count as models.
    EXPECT_EQ(FindNewestModelFile(listing), QStringLiteral("1_aligner_locked_1.vexa"));
    // Unlike the model search, this one also counts directories, so IPA at 900 seconds past t0
    // wins.
    EXPECT_EQ(FindNewestEntry(listing), QStringLiteral("IPA"));
    // A model dated 1899 is not returned even when it is the sole entry; the result is then an
    // empty name.
    EXPECT_EQ(FindNewestModelFile({listing.last()}), QString());
    // The plain name and the one with _1 are both taken, so the first free number is 2. With an
    // empty listing the name gets no number at all.
    EXPECT_EQ(FindFirstFreeName(listing, QStringLiteral("1_aligner_locked"), QStringLiteral(".vexa")),
              QStringLiteral("1_aligner_locked_2.vexa"));
    EXPECT_EQ(FindFirstFreeName({}, QStringLiteral("1_IPA"), QStringLiteral(".vexa")), QStringLiteral("1_IPA.vexa"));
}

TEST(AlignerOrderNamesTest, OnlyDigitsMakeAnId)
{
    struct Row {
        const char* name;
        QString text;
        bool ok;
    };
    // The Arabic-Indic row rules out a general Unicode digit test, which would accept that
    // character; only 0 to 9 may pass. An empty text has no wrong character but is still refused.
    const Row rows[] = {
        {"number", QStringLiteral("12345"), true},       {"empty", QString(), false},
        {"parent path", QStringLiteral("../1"), false},  {"slash", QStringLiteral("1/2"), false},
        {"arabic-indic digits", QString::fromUtf8("\xd9\xa1"), false}, {"space", QStringLiteral("1 2"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsDigitsOnly(row.text), row.ok);
    }
}

TEST(AlignerOrderNamesTest, OrderRecordRoundTripAndDamagedRecords)
{
    // The ampersand and angle brackets are markup characters, so they come back intact only if
    // writing escapes them and reading undoes it.
    const QByteArray full = WriteOrderRecord(QStringLiteral("Zofia Łęcka & syn"), QStringLiteral("a<b>.vexa"), true);
    QString name;
    QString original;
    ReadOrderRecord(full, &name, &original);
    EXPECT_EQ(name, QStringLiteral("Zofia Łęcka & syn"));
    EXPECT_EQ(original, QStringLiteral("a<b>.vexa"));

    // With false the second argument is left out of the record altogether.
    const QByteArray shortForm = WriteOrderRecord(QStringLiteral("Jan"), QStringLiteral("ignored"), false);
    EXPECT_FALSE(shortForm.contains("original_file"));
    name.clear();
    // The preset value shows that the reader leaves an output alone when its element is absent, so
    // a caller has to initialise both strings.
    original = QStringLiteral("kept");
    ReadOrderRecord(shortForm, &name, &original);
    EXPECT_EQ(name, QStringLiteral("Jan"));
    EXPECT_EQ(original, QStringLiteral("kept"));

    // A record cut short keeps what came before the break.
    name.clear();
    original.clear();
    // The cut falls just before the original_file element, and an unfinished tag takes its place.
    // The name was complete by then and survives, while the original stays empty; both were
    // cleared first so that no earlier value could pass for a result.
    ReadOrderRecord(full.left(full.indexOf("<original_file>")) + "<broken", &name, &original);
    EXPECT_EQ(name, QStringLiteral("Zofia Łęcka & syn"));
    EXPECT_TRUE(original.isEmpty());
}

} // namespace
