/*
 * Holds one factory for the whole process; Make calls the current one and gives null while it is
 * empty.
 */
#include "zelk/components/views/ViewImplantInserter.h"

#include <utility>

namespace Zelk::Components {

namespace {

// Created on first use, so initialisation order does not matter.
ViewImplantInserter::Factory& CurrentFactory()
{
    static ViewImplantInserter::Factory factory;
    return factory;
}

} // namespace

void ViewImplantInserter::SetFactory(Factory factory) { CurrentFactory() = std::move(factory); }

ViewImplantInserter* ViewImplantInserter::Make(QObject* parent)
{
    return CurrentFactory() ? CurrentFactory()(parent) : nullptr;
}

} // namespace Zelk::Components
