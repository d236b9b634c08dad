#pragma once

#include "zelk/components/tabframe/ActionsGenerator.h"

namespace Zelk::ApplicationSettings {

// The commands of the Objects 3D tab and the vectors tab, connected to the parent tab's slots.
class Objects3DTabActionsGenerator : public ActionsGenerator {
public:
    explicit Objects3DTabActionsGenerator(QObject* parent) : ActionsGenerator(parent) { }
    virtual ~Objects3DTabActionsGenerator() = default;

    // Runs the group operations in order.
    virtual void GenerateActions();
    virtual void GenerateObjectActions();
};

// Made with its actions.
class Objects3DTabActionsGeneratorImpl : public Objects3DTabActionsGenerator {
public:
    explicit Objects3DTabActionsGeneratorImpl(QObject* parent) : Objects3DTabActionsGenerator(parent) { GenerateActions(); }
};

} // namespace Zelk::ApplicationSettings
