#pragma once

#include "zelk/components/tabframe/ActionsGenerator.h"

namespace Zelk::ApplicationSettings {

// The main window's commands in 23 groups, connected to the parent's slots by signature (the parent
// is meant to be the main window); the tool-bar and window generators take them by name.
class MainActionsGenerator : public ActionsGenerator {
public:
    explicit MainActionsGenerator(QObject* parent) : ActionsGenerator(parent) { }
    virtual ~MainActionsGenerator() = default;

    // Runs the group operations below in order.
    virtual void GenerateActions();
    virtual void GenerateImportImageActions();
    virtual void GenerateSaveStudyActions();
    virtual void GenerateImportJawActions();
    virtual void GenerateImportModelActions();
    // Only where the edition offers CD images and the program does not run from one.
    virtual void GenerateCDContainerActions();
    virtual void GenerateExportActions();
    virtual void GenerateUploadActions();
    virtual void GenerateOpenStudyActions();
    virtual void GenerateHistoryActions();
    virtual void GenerateVisibilityActions();
    virtual void GenerateLayoutActions();
    virtual void GenerateViewMouseActions();
    virtual void GenerateObjectMouseActions();
    virtual void GenerateViewDirectionActions();
    virtual void GenerateDICOMSwapActions();
    virtual void GenerateSkinActions();
    virtual void GenerateModelFileActions();
    virtual void GenerateViewOptionActions();
    virtual void GenerateMeasurementActions();
    virtual void GeneratePrintActions();
    virtual void GenerateCephalometryActions();
    virtual void GenerateApplicationActions();

    // The disc-start test lives with the main window, above this library; it installs it here.
    // Without one the program counts as not running from a disc.
    using RunningFromCDQuery = bool (*)();
    static void SetRunningFromCDQuery(RunningFromCDQuery query);

private:
    // Makes the table's rows of one group.
    void GenerateGroup(int group);
};

// Made with its actions.
class MainActionsGeneratorImpl : public MainActionsGenerator {
public:
    explicit MainActionsGeneratorImpl(QObject* parent) : MainActionsGenerator(parent) { GenerateActions(); }
};

} // namespace Zelk::ApplicationSettings
