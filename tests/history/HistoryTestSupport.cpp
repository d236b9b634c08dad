#include "HistoryTestSupport.h"

#include "zelk/history/CommandsSet.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistoryNotifier.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>

using namespace Zelk::History;

namespace HistoryTest {

ValueCommand::ValueCommand(HistorySet* set, Target& target, Trace* trace)
    : HistoryCommand(set), m_target(target), m_trace(trace), m_stored(target.value)
{
}

ValueCommand::~ValueCommand() { Record("delete"); }

void ValueCommand::Prepare()
{
    m_target.Increment();
    Record("prepare");
}

void ValueCommand::SwapState()
{
    std::swap(m_target.value, m_stored);
    Record("swap");
    if (onSwap)
        onSwap();
}

void ValueCommand::Finish()
{
    m_target.Decrement();
    m_target.Refresh();
    Record("finish");
}

void ValueCommand::Discard() { Record("discard"); }

void ValueCommand::Record(const char* what)
{
    if (m_trace)
        m_trace->push_back(std::string(what) + " " + std::to_string(m_stored));
}

void SetValue(Target& target, int value, HistorySet* set, Trace* trace)
{
    if (set)
        set->AddCommand(new ValueCommand(set, target, trace));
    target.value = value;
}

void RequestUpdate(HistorySet& set, int category)
{
    switch (category) {
    case 0: set.UpdateObserver0(); break;
    case 1: set.UpdateObserver1(); break;
    case 2: set.UpdateObserver2(); break;
    case 3: set.UpdateObserver3(); break;
    case 4: set.UpdateObserver4(); break;
    case 5: set.UpdateObserver5(); break;
    case 6: set.UpdateObserver6(); break;
    default: FAIL() << "no category " << category;
    }
}

void HistoryFixture::SetUp()
{
    ASSERT_TRUE(m_logDir.IsValid());
    Zelk::Utils::SetLogFilePrefix((m_logDir.Path() + QStringLiteral("/test")).toStdWString());
    HistoryManager::Instance().Clear();
    HistoryManager::Instance().DiscardCurrentSet();
    HistoryNotifier::Instance().ClearPending();
    HistoryNotifier::Instance().SetObserver(&m_observer);
}

void HistoryFixture::TearDown()
{
    EXPECT_EQ(CommandsSet::GetNestingLevel(), 0);
    HistoryNotifier::Instance().SetObserver(nullptr);
    HistoryManager::Instance().Clear();
    HistoryManager::Instance().DiscardCurrentSet();
    Zelk::Utils::SetLogFilePrefix(std::wstring());
}

std::string HistoryFixture::ReadLog() const
{
    std::string all;
    const QDir dir(m_logDir.Path());
    for (const QString& name : dir.entryList({ QStringLiteral("*.log") }, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll().toStdString();
    }
    return all;
}

} // namespace HistoryTest
