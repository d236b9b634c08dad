#pragma once

#include "zelk/components/ActionsGenerator.h"

namespace Zelk::ApplicationSettings {

// The commands of the implants tab.
class ImplantsTabActionsGenerator : public ActionsGenerator {
public:
    explicit ImplantsTabActionsGenerator(QObject* parent) : ActionsGenerator(parent) { }
    virtual ~ImplantsTabActionsGenerator() = default;

    // Runs the group operations in order.
    virtual void GenerateActions();
    virtual void GenerateScanBodyActions();
};

// Made with its actions.
class ImplantsTabActionsGeneratorImpl : public ImplantsTabActionsGenerator {
public:
    explicit ImplantsTabActionsGeneratorImpl(QObject* parent) : ImplantsTabActionsGenerator(parent) { GenerateActions(); }
};

} // namespace Zelk::ApplicationSettings
