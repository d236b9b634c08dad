#pragma once

#include "zelk/components/tabframe/ActionsGenerator.h"

namespace Zelk::ApplicationSettings {

// The commands of the implants library dialog.
class ImplantsLibraryActionsGenerator : public ActionsGenerator {
public:
    explicit ImplantsLibraryActionsGenerator(QObject* parent) : ActionsGenerator(parent) { }
    virtual ~ImplantsLibraryActionsGenerator() = default;

    // Runs the group operations in order.
    virtual void GenerateActions();
    virtual void GenerateLibraryActions();
};

// Made with its actions.
class ImplantsLibraryActionsGeneratorImpl : public ImplantsLibraryActionsGenerator {
public:
    explicit ImplantsLibraryActionsGeneratorImpl(QObject* parent) : ImplantsLibraryActionsGenerator(parent) { GenerateActions(); }
};

} // namespace Zelk::ApplicationSettings
