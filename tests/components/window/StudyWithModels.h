#pragma once

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"

#include <memory>
#include <string>

namespace ZelkTest {

// A study with the given number of models, named "jaws a", "jaws b" and so on.
inline std::unique_ptr<Zelk::Studies::Study> StudyWithModels(int count)
{
    auto study = std::make_unique<Zelk::Studies::Study>(true);
    for (int i = 1; i < count; ++i)
        study->AddGeometry(Zelk::Geometry::MakeSharedScene(study.get()));
    for (int i = 0; i < count; ++i)
        RecordsOf(*study->GetGeometry(static_cast<unsigned>(i))).SetName(std::wstring(L"jaws ") + wchar_t(L'a' + i));
    return study;
}

} // namespace ZelkTest
