/*
 * Keeps one plain pointer; whoever sets a handler must remove it before destroying it.
 */
#include "zelk/components/views/ViewObjectHandler.h"

namespace Zelk::Components {

namespace {

ViewObjectHandler* g_handler = nullptr;

} // namespace

void ViewObjectHandler::Set(ViewObjectHandler* handler) { g_handler = handler; }

ViewObjectHandler* ViewObjectHandler::Get() { return g_handler; }

} // namespace Zelk::Components
