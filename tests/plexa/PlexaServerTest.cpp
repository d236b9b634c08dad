// The viewer control's library as a host meets it: loaded by absolute path from the program folder,
// its factory, its count of live controls, its per-user record and its exported names.
#include "support/ActiveWindow.h"
#include "programs/plexa/PlexaServer.h"

#include "related_projects/hubframe/DllLib.h"
#include "related_projects/hubframe/HubKind.h"
#include "related_projects/hubframe/HubPaths.h"
#include "support/DynamicExports.h"
#include "support/TempDir.h"
#include "zelk/Version.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Plexa;
using Zelk::Hubs::DllLib;

const Zelk::Hubs::HubKind kServerKind { kPlexaServerNames, 5, kGetLiveObjectCount, false };

std::wstring ProgramFolder() { return Zelk::Hubs::GetProgramDirectory(); }

// The name is appended without a separator, so the program folder has to end with one.
QString LibraryFile() { return QString::fromStdWString(ProgramFolder()) + QString::fromLatin1(kPlexaServerFileName); }

// Records the events it is told, under its own name.
struct RecordingSink : IPlexaXEvents {
    // The log is held by reference. Several sinks share one log, so the order of its entries is
    // the order in which the sinks were told.
    RecordingSink(const char* name, std::vector<std::string>& log) : name(name), log(log) {}
    void OnDestroy() override { log.push_back(name + ":destroy"); }
    std::string name;
    std::vector<std::string>& log;
};

// Loads the library once per suite and looks up its exports by name for the tests. Live controls
// and server locks are counted inside the library, so they carry over from one test to the next;
// each test has to bring both back to zero before it ends.
class PlexaServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_library = new DllLib(ProgramFolder(), QString::fromLatin1(kPlexaServerFileName).toStdWString(), kServerKind);
    }
    static void TearDownTestSuite()
    {
        delete s_library;
        s_library = nullptr;
    }
    // A fatal failure here keeps the test body from running, so no test looks up a function in a
    // library that did not load.
    void SetUp() override { ASSERT_TRUE(s_library->IsValid()) << LibraryFile().toStdString(); }

    // Gives null on any error code, so callers assert on the pointer before they use it.
    static IPlexaXFactory* GetFactory()
    {
        IPlexaXFactory* factory = nullptr;
        const int result = s_library->Get<GetClassObjectFunction>(kGetClassObject)(kPlexaXClassId, &factory);
        return result == kPlexaOk ? factory : nullptr;
    }
    static int LiveCount() { return s_library->Get<GetLiveObjectCountFunction>(kGetLiveObjectCount)(); }
    static int CanUnloadNow() { return s_library->Get<CanUnloadNowFunction>(kCanUnloadNow)(); }
    // No event loop runs in these tests, so objects marked for deferred deletion would stay alive.
    // This delivers those events by hand, for every receiver, and is called after Release before
    // the count is read.
    static void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static DllLib* s_library;
};

DllLib* PlexaServerTest::s_library = nullptr;

TEST_F(PlexaServerTest, GivesOneFactoryForItsClassAndAnErrorForAnyOther)
{
    IPlexaXFactory* first = GetFactory();
    ASSERT_NE(first, nullptr);
    // Repeated calls hand out the same factory, not a new one each time.
    EXPECT_EQ(GetFactory(), first);

    const auto getClassObject = s_library->Get<GetClassObjectFunction>(kGetClassObject);
    // The comparison ignores letter case but needs the braces: the lower-case id is accepted, the
    // same id without braces is refused.
    const struct {
        const char* name;
        const char* classId;
        int result;
    } rows[] = {
        { "the class id in lower case", "{6b0c39e2-4f1d-4e8a-9c57-2d8e1a4b7f30}", kPlexaOk },
        { "another class", "{00000000-0000-0000-0000-000000000000}", kPlexaClassNotAvailable },
        { "the class id without braces", "6B0C39E2-4F1D-4E8A-9C57-2D8E1A4B7F30", kPlexaClassNotAvailable },
        { "the ProgID instead of the class id", kPlexaXProgId, kPlexaClassNotAvailable },
        { "no class id", nullptr, kPlexaClassNotAvailable },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A refused call must not leave the caller's old pointer behind.
        static char stale;
        // The address of a static char is a non-null value that is certainly not the factory. It
        // is only compared, never followed, and a refused call passes only if it overwrites it
        // with null.
        IPlexaXFactory* factory = reinterpret_cast<IPlexaXFactory*>(&stale);
        EXPECT_EQ(getClassObject(row.classId, &factory), row.result);
        EXPECT_EQ(factory, row.result == kPlexaOk ? first : nullptr);
    }
    // A missing output pointer has its own error code, given even when the class id is right.
    EXPECT_EQ(getClassObject(kPlexaXClassId, nullptr), kPlexaNullPointer);
}

TEST_F(PlexaServerTest, CountsEachControlUntilItIsDestroyed)
{
    IPlexaXFactory* factory = GetFactory();
    ASSERT_NE(factory, nullptr);
    // The later counts of 2, 1 and 0 are absolute, so the test stops here if an earlier one left a
    // control behind.
    ASSERT_EQ(LiveCount(), 0);
    auto host = std::make_unique<QWidget>();
    IPlexaXControl* placed = factory->CreateInstance(host.get());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetWidget()->parentWidget(), host.get());
    EXPECT_TRUE(placed->GetWidget()->inherits("Plexa::PlexaX"));
    IPlexaXControl* released = factory->CreateInstance(nullptr);
    ASSERT_NE(released, nullptr);
    // Without a parent the control becomes a top-level window, and nothing but Release ends it.
    EXPECT_TRUE(released->GetWidget()->isWindow());
    EXPECT_EQ(LiveCount(), 2);

    released->Release();
    RunDeferredDeletes();
    EXPECT_EQ(LiveCount(), 1);
    // The host's window takes its control with it.
    host.reset();
    // A QWidget deletes its children in its destructor, so the count falls at once, with no
    // deferred delete to run. The pointer placed must not be used after this.
    EXPECT_EQ(LiveCount(), 0);
}

TEST_F(PlexaServerTest, HostCallsAndEventsReachTheCreatedControl)
{
    IPlexaXFactory* factory = GetFactory();
    ASSERT_NE(factory, nullptr);
    QWidget host;
    IPlexaXControl* control = factory->CreateInstance(&host);
    ASSERT_NE(control, nullptr);
    auto* toolBar = control->GetWidget()->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);

    EXPECT_TRUE(control->Invoke(kPlxShowToolbar, {}, nullptr));
    // The host is never shown, so isVisible would be false in any case. isVisibleTo asks whether
    // the tool bar would appear if the control were shown.
    EXPECT_TRUE(toolBar->isVisibleTo(control->GetWidget()));
    control->GetInterface().PlxHideToolbar();
    EXPECT_FALSE(toolBar->isVisibleTo(control->GetWidget()));

    ZelkTest::TempDir folder;
    int loaded = -1;
    // Invoke returns true because the call was carried out; that the file could not be loaded is
    // told by the 0 in loaded. The starting value -1 shows that the result was really written.
    EXPECT_TRUE(control->Invoke(kPlxLoadObject, { folder.FilePath("missing.stu").toStdWString(), 0 }, &loaded));
    EXPECT_EQ(loaded, 0);
    // Nothing loaded: enabling keeps every action off.
    control->GetInterface().PlxEnable();
    for (QAction* action : toolBar->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        }
    }
    // An id that stands for no method is refused with false.
    EXPECT_FALSE(control->Invoke(999, {}, nullptr));

    std::vector<std::string> log;
    RecordingSink first("first", log), second("second", log), gone("gone", log);
    control->Connect(&first);
    control->Connect(&gone);
    control->Connect(&second);
    // The sink taken out lies between the other two, so the log also shows that removing it
    // neither skips nor reorders its neighbours.
    control->Disconnect(&gone);
    // The control has to go before the function ends. The sinks are declared after host and are
    // destroyed before it, so a control left to the host's destructor would tell sinks that no
    // longer exist.
    control->Release();
    RunDeferredDeletes();
    EXPECT_EQ(log, (std::vector<std::string> { "first:destroy", "second:destroy" }));
    EXPECT_EQ(LiveCount(), 0);
}

// What the host asks before it unloads the library: every control and every server lock keeps it.
TEST_F(PlexaServerTest, TheLibraryMayBeUnloadedOnlyWithoutControlsOrLocks)
{
    IPlexaXFactory* factory = GetFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(CanUnloadNow(), kPlexaOk);
    // Locks are counted, not kept as a flag: after two locks, one unlock still leaves the library
    // in use.
    factory->LockServer(true);
    factory->LockServer(true);
    EXPECT_EQ(CanUnloadNow(), kPlexaInUse);
    factory->LockServer(false);
    EXPECT_EQ(CanUnloadNow(), kPlexaInUse) << "one lock is left";
    factory->LockServer(false);
    EXPECT_EQ(CanUnloadNow(), kPlexaOk);
    // An unlock too many does not hide a later lock.
    factory->LockServer(false);
    // Had the surplus unlock taken the count to -1, this lock would bring it to 0 and the library
    // would look free to unload.
    factory->LockServer(true);
    EXPECT_EQ(CanUnloadNow(), kPlexaInUse);
    // The library is shared with the other tests, so the lock must not outlive this one.
    factory->LockServer(false);

    // A control keeps the library as a lock does, until it is destroyed.
    IPlexaXControl* control = factory->CreateInstance(nullptr);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(CanUnloadNow(), kPlexaInUse);
    control->Release();
    RunDeferredDeletes();
    EXPECT_EQ(CanUnloadNow(), kPlexaOk);
}

// A sink that throws while it is told an event: the host's exception callback hears which event,
// which sink and what, and the next sink is told regardless; without a callback nothing leaves the
// control.
struct ThrowingSink : IPlexaXEvents {
    // Counts before it throws, so the test can tell a sink that was called from one that was
    // passed over. The key is a short and is written as a number, 97 for 'a'.
    void OnKeyPress(short& key) override
    {
        ++told;
        throw std::runtime_error("sink failed on key " + std::to_string(key));
    }
    // An int is no std::exception, so a handler for that type alone would let it through.
    void OnDestroy() override { throw 42; }
    int told = 0;
};

// The key comes by reference and a sink may replace it. The value is copied to seen before the
// change, so seen holds what arrived at this sink.
struct KeySink : IPlexaXEvents {
    void OnKeyPress(short& key) override
    {
        seen = key;
        key = 'b';
    }
    short seen = 0;
};

TEST_F(PlexaServerTest, WhatASinkThrowsGoesToTheExceptionCallbackAndTheNextSinkIsTold)
{
    IPlexaXFactory* factory = GetFactory();
    ASSERT_NE(factory, nullptr);
    QWidget host;
    host.resize(400, 300);
    IPlexaXControl* control = factory->CreateInstance(&host);
    ASSERT_NE(control, nullptr);
    // A widget gets the keyboard focus only in an active window, so the host is shown and
    // activated before setFocus.
    ASSERT_TRUE(ZelkTest::ShowActive(&host));
    ThrowingSink throwing;
    KeySink after;
    control->Connect(&throwing);
    control->Connect(&after);
    std::vector<PlexaEventException> heard;
    control->SetExceptionCallback([&heard](const PlexaEventException& thrown) { heard.push_back(thrown); });

    // The user types a key into the control.
    QWidget* widget = control->GetWidget();
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A);
    ASSERT_EQ(throwing.told, 1);
    EXPECT_EQ(after.seen, 'a') << "the sink after the one that threw is told";
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].dispatchId, kOnKeyPress);
    // The throwing sink was connected first, hence index 0.
    EXPECT_EQ(heard[0].sink, 0);
    EXPECT_EQ(heard[0].description, "sink failed on key 97");

    // Without a callback the exception is dropped and the events go on.
    control->SetExceptionCallback({});
    QTest::keyClick(widget, Qt::Key_C);
    // The sink was called and threw again, while heard stays at one entry: the cleared callback is
    // no longer used.
    EXPECT_EQ(throwing.told, 2);
    EXPECT_EQ(after.seen, 'c');
    EXPECT_EQ(heard.size(), 1u);

    // Something else than a std::exception, from the last event of the control's life.
    control->SetExceptionCallback([&heard](const PlexaEventException& thrown) { heard.push_back(thrown); });
    // OnDestroy is told while the control is going away, so the callback must stay usable until
    // the deferred delete has run. It holds heard by reference, which outlives the control here.
    control->Release();
    RunDeferredDeletes();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].dispatchId, kOnDestroy);
    // An int carries no message, so the test asks for some text without fixing its wording.
    EXPECT_FALSE(heard[1].description.empty());
}

// The per-user records go to a scratch folder; other records in the same file are left alone.
class PlexaServerRecordTest : public PlexaServerTest {
protected:
    void SetUp() override
    {
        PlexaServerTest::SetUp();
        ASSERT_TRUE(m_folder.IsValid());
        // Only QSettings objects created after this call use the new path, so it has to come
        // before the library opens its records.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.Path());
    }
    void TearDown() override
    {
        // The path is set for the whole process; left as it was, later tests would look for their
        // settings in the scratch folder.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    }
    static QSettings Records()
    {
        // QSettings cannot be copied. Returning it straight from the constructor call builds it in
        // the caller's variable, which a named local would not allow.
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kServerSettingsOrganisation),
            QString::fromLatin1(kServerSettingsApplication));
    }

    ZelkTest::TempDir m_folder;
};

TEST_F(PlexaServerRecordTest, RegisterWritesTheLibraryAndUnregisterRemovesIt)
{
    {
        // QSettings writes pending changes when it is destroyed, so the block ends before the
        // library is asked to register.
        QSettings records = Records();
        records.setValue("Other.Control/Path", "/opt/other.so");
    }
    ASSERT_EQ(s_library->Get<RegisterServerFunction>(kRegisterServer)(), kPlexaOk);
    {
        QSettings records = Records();
        records.beginGroup(QString::fromLatin1(kPlexaXProgId));
        // The record holds the canonical path, with symbolic links and relative parts resolved.
        EXPECT_EQ(records.value(kServerPathKey).toString(), QFileInfo(LibraryFile()).canonicalFilePath());
        EXPECT_EQ(records.value(kServerVersionKey).toString(), QStringLiteral(ZELK_VERSION_STRING));
        EXPECT_EQ(records.value(kServerClassIdKey).toString(), QString::fromLatin1(kPlexaXClassId));
        EXPECT_EQ(records.value(kServerDescriptionKey).toString(), QStringLiteral("PlexaX Control"));
    }
    // A second registration replaces the record rather than failing.
    EXPECT_EQ(s_library->Get<RegisterServerFunction>(kRegisterServer)(), kPlexaOk);

    ASSERT_EQ(s_library->Get<UnregisterServerFunction>(kUnregisterServer)(), kPlexaOk);
    {
        QSettings records = Records();
        // The whole group has to go, not just its values. A slash separates groups and a dot does
        // not, so Other.Control is a single group.
        EXPECT_EQ(records.childGroups(), QStringList { "Other.Control" });
        EXPECT_EQ(records.value("Other.Control/Path").toString(), QStringLiteral("/opt/other.so"));
    }
    // Nothing left to remove is no error.
    EXPECT_EQ(s_library->Get<UnregisterServerFunction>(kUnregisterServer)(), kPlexaOk);
}

TEST_F(PlexaServerRecordTest, ACopyOutsideTheProgramFolderIsNotRegistered)
{
    ZelkTest::TempDir elsewhere;
    // The copy is the same library byte for byte and loads properly, so what sets it apart is the
    // folder it lies in.
    ASSERT_TRUE(QFile::copy(LibraryFile(), elsewhere.FilePath("plexax.so")));
    DllLib copy((elsewhere.Path() + "/").toStdWString(), L"plexax.so", kServerKind);
    ASSERT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.Get<RegisterServerFunction>(kRegisterServer)(), kPlexaRegistrationFailed);
    // The refusal comes before anything is written; the scratch folder is new for each test, so no
    // groups at all may be found.
    EXPECT_TRUE(Records().childGroups().isEmpty());
}

// Works on the file without the fixture. Comparing whole sets catches an extra export as well as a
// missing one, and the names found are printed on failure.
TEST(PlexaServerExportsTest, ExportsExactlyTheFactoryAndRegistrationNames)
{
    const QSet<QString> names = ZelkTest::DefinedExports(LibraryFile());
    EXPECT_EQ(names, ZelkTest::NameSet("DllGetClassObject DllGetLiveObjectCount DllRegisterServer DllUnregisterServer DllCanUnloadNow"))
        << QStringList(names.values()).join(' ').toStdString();
}

} // namespace
