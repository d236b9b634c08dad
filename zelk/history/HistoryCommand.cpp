#include "zelk/history/HistoryCommand.h"

#include <atomic>

namespace Zelk::History {

namespace {

// Atomic because background jobs build commands into their own sets on worker threads.
std::atomic<int> g_nextCommandId { 1 };

} // namespace

HistoryCommand::HistoryCommand(HistorySet* set) : m_set(set), m_id(g_nextCommandId.fetch_add(1)) {}

HistoryCommand::~HistoryCommand() = default;

} // namespace Zelk::History
