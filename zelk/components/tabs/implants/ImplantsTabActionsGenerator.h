#pragma once

#include "zelk/components/tabframe/ActionsGenerator.h"

namespace Zelk::ApplicationSettings {

// The commands of the implants tab, each bound to the tab's slot of the same name; the scan-body
// group's only with scan bodies.
class ImplantsTabActionsGenerator : public ActionsGenerator {
public:
    ImplantsTabActionsGenerator(QObject* parent, bool scanBodies) : ActionsGenerator(parent), m_scanBodies(scanBodies) { }
    virtual ~ImplantsTabActionsGenerator() = default;

    // Runs the group operations in order.
    virtual void GenerateActions();
    virtual void GenerateScanBodyActions();

private:
    bool m_scanBodies;
};

// Made with its actions.
class ImplantsTabActionsGeneratorImpl : public ImplantsTabActionsGenerator {
public:
    ImplantsTabActionsGeneratorImpl(QObject* parent, bool scanBodies) : ImplantsTabActionsGenerator(parent, scanBodies)
    {
        GenerateActions();
    }
};

} // namespace Zelk::ApplicationSettings
