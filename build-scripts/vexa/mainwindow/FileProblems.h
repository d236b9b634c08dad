#pragma once

#include "zelk/components/tabframe/FileProblems.h"

namespace Vexa {

// The window names files and their problems in the words the tabs use.
using Zelk::Components::DescribeFileProblem;
using Zelk::Components::GetFileAccessProblem;
using Zelk::Components::GetFileWriteProblem;
using Zelk::Components::GetLoadProblem;
using Zelk::Components::ShowFileError;

} // namespace Vexa
