/*
 * Defines the virtual destructor out of line, which gives the class's vtable one home.
 */
#include "zelk/utils/ThreadJob.h"

namespace Zelk::Utils {

ThreadJob::~ThreadJob() = default;

} // namespace Zelk::Utils
