# Helpers shared by every area, program, plug-in, test and benchmark.

function(zelk_apply_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12's SLP vectoriser drops double->float->double narrowing on packed values, which the
  # single-precision rounding of the math types relies on.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-tree-slp-vectorize)
  endif()
  if(ZELK_SANITIZE)
    # Line tables are all a report's stack needs; full debug information in each of the hundred test
    # programs took some 48 GB.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -g1)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    # libjpeg keeps a thread-local; loaded later with Qt's image plug-in, its block comes from the
    # sanitizer's heap, where the leak checker can take it for an older glibc's and crash reading it.
    # Loaded at start, the block lies in the static TLS area instead.
    target_link_options(${target} PRIVATE -Wl,--push-state,--no-as-needed -l:libjpeg.so.62 -Wl,--pop-state)
  endif()
  # The fuzzers see the coverage of every library they link, not only of their own sources.
  if(ZELK_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# Qt-using targets reuse the one precompiled header; plain ones keep their own flags. gcc's debug
# information of code built on a precompiled header depends on the folder the header was built in,
# so the Debian package, whose builds must give the same bytes wherever they run, includes the same
# headers unprecompiled (ZELK_PROGRAM_PCH=OFF, which scripts/package-flags.sh gives the test build too).
option(ZELK_PROGRAM_PCH "The libraries and programs reuse the precompiled header" ON)
function(zelk_use_pch target)
  if(ZELK_PROGRAM_PCH)
    target_precompile_headers(${target} REUSE_FROM zelk_pch)
  else()
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/pch/Prelude.h>")
  endif()
endfunction()

# Test code builds at -O1 while the libraries keep their release flags: the tests still exercise
# release code, and the test files, most of the build's slowest units, spend less time in the optimiser.
# -Winvalid-pch: a test whose flags drift from the shared header's would silently lose it.
# A release build takes the Debian package's flags, -g among them, so that the package finds the
# libraries in the compiler cache; the tests' own code and executables leave the debug information
# out, which halves the build folder and the time spent linking the test executables.
function(zelk_apply_test_flags target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1> -Winvalid-pch
    $<$<CONFIG:Release>:-g0>)
  target_link_options(${target} PRIVATE $<$<CONFIG:Release>:-Wl,--strip-debug>)
endfunction()

# Test code reuses the tests' own precompiled header (tests/support), which adds gtest to zelk_pch's.
function(zelk_use_test_pch target)
  target_precompile_headers(${target} REUSE_FROM zelk_test_pch)
endfunction()

# zelk_add_library(<target> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [NO_PCH])
function(zelk_add_library target)
  cmake_parse_arguments(ARG "NO_PCH" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  zelk_apply_warnings(${target})
  if(NOT ARG_NO_PCH)
    zelk_use_pch(${target})
  endif()
  if(ZELK_UNITY_LIBRARIES)
    zelk_batch_sources(${target} 16 ${ARG_SOURCES})
  endif()
endfunction()

# zelk_add_plugin(<target> SOURCES ... [LIBS ...]): a shared object in bin/, no "lib" prefix.
function(zelk_add_plugin target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  set_target_properties(${target} PROPERTIES PREFIX "" AUTOMOC ON)
  zelk_apply_warnings(${target})
endfunction()

# Files whose file-local names clash with those of another file of their target compile alone in a
# batched build: the test programs always, the libraries in the fuzz replay (scripts/fuzz.sh). A new
# file whose helper names clash there is listed here, or better, shares the helper.
set(ZELK_UNITY_ALONE
  programs/Byx/AcquisitionStepWindow.cpp
  programs/Byx/ModelAcquisition.cpp
  programs/Byx/ToothMeasureCanvas.cpp
  programs/Byx/ToothMeasureStepWindow.cpp
  programs/Byx/ToothWidthTableWindow.cpp
  programs/Byx/UcByx.cpp
  programs/Byx_old/stages/Stage310.cpp
  programs/Byx_old/stages/Stage320.cpp
  programs/Qerdan/DrawPage.cpp
  programs/Qerdan/OggettoAnalysis.cpp
  programs/Qerdan/OggettoCalculations.cpp
  programs/Qerdan/OggettoPassive.cpp
  programs/Qerdan/OggettoSymbols.cpp
  programs/Qerdan/ProjectBrowser.cpp
  programs/Qerdan/VectorCalcPage.cpp
  tests/contours/ContourCreationRunTest.cpp
  tests/contours/ToothContourClipPreparationTest.cpp
  tests/contours/ToothContourClipTest.cpp
  tests/contours/ToothContourCrownTest.cpp
  tests/contours/ToothContourEditsTest.cpp
  tests/contours/ToothContourPathsTest.cpp
  tests/contours/ToothContourPickingTest.cpp
  tests/contours/ToothContourShapingTest.cpp
  tests/contours/ToothContourSideTest.cpp
  tests/ftp/FtpHandlerTest.cpp
  tests/ftp/TransferThreadTest.cpp
  tests/geometry/ContactMapsTest.cpp
  tests/geometry/GeometryAddTest.cpp
  tests/geometry/GeometryJobCreateDrillGuideTest.cpp
  tests/geometry/GeometryJobLibraryToAllMotionTest.cpp
  tests/geometry/GeometryObjectDrawGLTest.cpp
  tests/geometry/GeometryObjectMatricesTest.cpp
  tests/geometry/GeometryPickingTest.cpp
  tests/geometry/GeometryRemoveTest.cpp
  tests/geometry/GeometrySelectAtTest.cpp
  tests/geometry/GeometrySelectionTest.cpp
  tests/geometry/GeometryTemporaryLayoutTest.cpp
  tests/geometry/MoveableEditTest.cpp
  tests/geometry/ObjImporterTest.cpp
  tests/geometry/PictureNoteCommandsTest.cpp
  tests/geometry/PlyImporterTest.cpp
  tests/geometry/TeethMovementRangesTest.cpp
  tests/geometry/VRMLImporterTest.cpp
  tests/layers/LayerContainerPanoramicTest.cpp
  tests/layers/LayerContainerSectionsTest.cpp
  tests/layers/LayerMaskContainerTest.cpp
  tests/measurements/CustomPlaneEditsTest.cpp
  tests/measurements/GuideLineTest.cpp
  tests/measurements/MacroProgramsTest.cpp
  tests/measurements/MeasurementEditsTest.cpp
  tests/measurements/MeasurementKindsTest.cpp
  tests/measurements/MeasurementOcclusionTest.cpp
  tests/measurements/MeasurementPicksTest.cpp
  tests/measurements/MeasurementRemovalTest.cpp
  tests/measurements/ToothMeasurementSetsTest.cpp
  tests/mesh/PlaneClipTest.cpp
  tests/meshlib/MeshCleaningTest.cpp
  tests/meshlib/MeshMeasuresTest.cpp
  tests/studies/StudyArchChunksTest.cpp
  tests/studies/StudyFileTest.cpp
  tests/studies/StudyReaderFuzzTarget.cpp
  tests/studies/StudySegmentationChunksTest.cpp
  tests/utils/EmailIUtilsTest.cpp
  tests/utils/FileUtilsTest.cpp
  tests/vexaplan/MainWindowModelAssemblyTest.cpp
  tests/vexaplan/StartedProgramFrameTest.cpp
  zelk/arches/ArchShape.cpp
  zelk/arches/GavartArchDraw.cpp
  zelk/brackets/ApplianceGizmoDraw.cpp
  zelk/brackets/AttachmentShapeSource.cpp
  zelk/brackets/JawDistanceIndex.cpp
  zelk/brackets/MotionFit.cpp
  zelk/brackets/ToothBracket.cpp
  zelk/brackets/ToothBracketSeating.cpp
  zelk/components/tabs/analysis/AnalisysTabWidget.cpp
  zelk/components/tabs/analysis/AnalisysTabWidgetAnterio.cpp
  zelk/components/tabs/analysis/AnalisysTabWidgetArches.cpp
  zelk/components/tabs/analysis/AnalisysTabWidgetBolton.cpp
  zelk/components/tabs/analysis/AnalisysTabWidgetGrid.cpp
  zelk/components/tabs/analysis/AnalisysTabWidgetJuxtaposition.cpp
  zelk/components/tabs/analysis/AnalisysTabWidgetModell.cpp
  zelk/components/tabs/analysis/AnalisysTabWidgetPARIndex.cpp
  zelk/components/tabs/analysis/AnalisysTabWidgetSymetry.cpp
  zelk/components/tabs/analysis/AnalisysTabWidgetTonn.cpp
  zelk/components/tabs/analysis/PARIndexMeasuredForm.cpp
  zelk/components/tabs/analysis/ValuePageBuilder.cpp
  zelk/components/tabs/brackets/BracketsTabWidgetLists.cpp
  zelk/components/tabs/brackets/BracketsTabWidgetRefresh.cpp
  zelk/components/tabs/cephalometry/CephalometryTabResults.cpp
  zelk/components/tabs/cephalometry/CephalometryTabWidget.cpp
  zelk/components/tabs/cephalometry/CephalometryWizard.cpp
  zelk/components/tabs/cephalometry/CephalometryWizardFunctions.cpp
  zelk/components/tabs/cephalometry/CephalometryWizardLines.cpp
  zelk/components/tabs/cephalometry/CephalometryWizardPoints.cpp
  zelk/components/tabs/cephalometry/HarmonyBoxWidget.cpp
  zelk/components/tabs/cracow/CracowTabWidget.cpp
  zelk/components/tabs/interview/TreatmentScheduleWizard.cpp
  zelk/components/tabs/measurements/MeasurementsTabLists.cpp
  zelk/components/tabs/measurements/MeasurementsTabMacro.cpp
  zelk/components/tabs/measurements/MeasurementsTabWidget.cpp
  zelk/components/tabs/objects/Objects3DTabWidget.cpp
  zelk/components/tabs/objects/Objects3DTabWidgetCommands.cpp
  zelk/components/tabs/objects/Objects3DTabWidgetExport.cpp
  zelk/components/tabs/objects/Objects3DTabWidgetLists.cpp
  zelk/components/tabs/objects/Objects3DTabWidgetMeshTools.cpp
  zelk/components/tabs/objects/Objects3DTabWidgetPhantom.cpp
  zelk/components/tabs/objects/Objects3DTabWidgetTransform.cpp
  zelk/components/tabs/pictures/ViewPicturesListFloatingDialog.cpp
  zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.cpp
  zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizardOralCavity.cpp
  zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizardTeeth.cpp
  zelk/components/tabs/russiancard/russiantooth/RusianTooth.cpp
  zelk/components/tabs/segmentation/ContourTabWidgetRefresh.cpp
  zelk/components/tabs/vectors/VectorsTabWidget.cpp
  zelk/components/views/GLFramebufferObject.cpp
  zelk/components/views/GLWidgetMouse.cpp
  zelk/components/views/GLWidgetSelection.cpp
  zelk/components/volume/DICOMWidgetDrag.cpp
  zelk/components/volume/PanoramicSlicesWidgetInput.cpp
  zelk/components/volume/PanoramicSlicesWidgetPaint.cpp
  zelk/components/window/AccountDialog.cpp
  zelk/components/window/ImplantPropertiesToolbarExport.cpp
  zelk/contours/BorderCornerFill.cpp
  zelk/contours/BorderLoops.cpp
  zelk/contours/ContourCreationRun.cpp
  zelk/contours/FaceRemoval.cpp
  zelk/contours/MeshHoleFilling.cpp
  zelk/contours/ShortEdgeCollapse.cpp
  zelk/contours/SideFillFront.cpp
  zelk/contours/ToothContourCone.cpp
  zelk/contours/ToothContourShaping.cpp
  zelk/contours/ToothContourSideFill.cpp
  zelk/ftp/Uploader.cpp
  zelk/geometry/AxisHandle.cpp
  zelk/geometry/CombineTeethWithAttachments.cpp
  zelk/geometry/GeometryBracketHandles.cpp
  zelk/geometry/GeometryCollisions.cpp
  zelk/geometry/GeometryCuttingPlanes.cpp
  zelk/geometry/GeometryCuttingPolygon.cpp
  zelk/geometry/GeometryDrag.cpp
  zelk/geometry/GeometryJobContourCones.cpp
  zelk/geometry/GeometryJobContourSegment.cpp
  zelk/geometry/GeometryJobFillHoles.cpp
  zelk/geometry/GeometryJobFillHolesSurface.cpp
  zelk/geometry/GeometryJobMerger.cpp
  zelk/geometry/GeometryJobOnSelectedLibraryToAllBrackets.cpp
  zelk/geometry/GeometryJobRemoveSmallObjects.cpp
  zelk/geometry/GeometryMoveByMatrix.cpp
  zelk/geometry/GeometryObjectDerived.cpp
  zelk/geometry/GeometryObjectDraw.cpp
  zelk/geometry/GeometryObjectIndirectMatrix.cpp
  zelk/geometry/GeometryObjectMatrices.cpp
  zelk/geometry/GeometryObjectProperties.cpp
  zelk/geometry/GeometryObjectQueries.cpp
  zelk/geometry/GeometryPaintFramePasses.cpp
  zelk/geometry/GeometryPaintMarkers.cpp
  zelk/geometry/GeometryToothMeasurementSets.cpp
  zelk/geometry/HistoryCommandObjectMesh.cpp
  zelk/geometry/LabModelReaderMeasurements.cpp
  zelk/geometry/LabModelReaderPictures.cpp
  zelk/geometry/MergeJawObjects.cpp
  zelk/geometry/MeshBooleanClassify.cpp
  zelk/geometry/MeshBooleanCrossings.cpp
  zelk/geometry/MeshBooleanTriangulate.cpp
  zelk/geometry/SceneMeasurementModes.cpp
  zelk/geometry/ScrewMovementDraw.cpp
  zelk/geometry/importers/PlyImporter.cpp
  zelk/layers/DicomLoaderPixelData.cpp
  zelk/layers/LayerSection.cpp
  zelk/layers/PanoramicCurves.cpp
  zelk/measurements/MeasurementDraw.cpp
  zelk/measurements/PARIndexAnalyse.cpp
  zelk/mesh/BaseWalls.cpp
  zelk/meshlib/ObjFile.cpp
  zelk/meshlib/StlFile.cpp
  zelk/studies/StudyAttachmentChunks.cpp
  zelk/studies/StudyFile.cpp
  zelk/studies/StudyInterviewChunks.cpp
  zelk/studies/StudyObjectChunks.cpp
)

# zelk_batch_sources(<target> <batch size> <sources...>): a unity build, with the files of
# ZELK_UNITY_ALONE compiled on their own.
function(zelk_batch_sources target size)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  # GCC takes each included file for a header and warns about its file-local types.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    if(path IN_LIST ZELK_UNITY_ALONE)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# zelk_add_test(<target> SOURCES ... [LIBS ...] [GL])
# GL tests run on the xcb platform under Xvfb with Mesa's software renderer and carry the label "gl";
# the others run on the offscreen platform.
function(zelk_add_test target)
  cmake_parse_arguments(ARG "GL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} zelk_test_support GTest::gtest GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(${target} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  if(ZELK_UNITY_TESTS)
    zelk_batch_sources(${target} 8 ${ARG_SOURCES})
  endif()
  zelk_apply_warnings(${target})
  zelk_apply_test_flags(${target})
  zelk_use_test_pch(${target})
  # The test main picks the platform; the environment holds one value only, since a list does not
  # survive test discovery at test time.
  if(ARG_GL)
    target_link_libraries(${target} PRIVATE zelk_gl_test_main)
    set(env "QT_QPA_PLATFORM=xcb")
    set(labels gl)
  else()
    target_link_libraries(${target} PRIVATE zelk_unit_test_main)
    set(env "QT_QPA_PLATFORM=offscreen")
    set(labels unit)
  endif()
  # The sanitizer build runs the file-robustness and decoding tests several times slower.
  if(ZELK_SANITIZE)
    set(timeout 1200)
  else()
    set(timeout 300)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${env}" LABELS "${labels}" TIMEOUT ${timeout})
endfunction()

# zelk_add_test_translation(<target> <ts file> <name>)
# The translation compiled by lrelease as the program's are, built into the test as the resource
# ":/language/<name>" (lrelease: qttools5-dev-tools, installed by scripts/install-deps.sh).
function(zelk_add_test_translation target ts name)
  find_program(ZELK_LRELEASE NAMES lrelease HINTS /usr/lib/qt5/bin)
  if(NOT ZELK_LRELEASE)
    message(FATAL_ERROR "lrelease not found: run scripts/install-deps.sh")
  endif()
  set(qm ${CMAKE_CURRENT_BINARY_DIR}/${target}_${name})
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_language.qrc)
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${target}_language.cpp)
  add_custom_command(OUTPUT ${qm} COMMAND ${ZELK_LRELEASE} -silent ${ts} -qm ${qm} DEPENDS ${ts})
  file(WRITE ${qrc} "<RCC><qresource prefix=\"/language\"><file alias=\"${name}\">${qm}</file></qresource></RCC>\n")
  add_custom_command(OUTPUT ${cpp}
    COMMAND Qt5::rcc --name ${target}_language --output ${cpp} ${qrc}
    DEPENDS ${qm} ${qrc})
  set_source_files_properties(${cpp} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${cpp})
endfunction()

# zelk_add_bench(<target> SOURCES ... [LIBS ...])
function(zelk_add_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-bin)
  zelk_apply_warnings(${target})
endfunction()

# A libFuzzer harness (clang, ZELK_FUZZ on): the target's sources define LLVMFuzzerTestOneInput;
# the shared start-up (application object, log folder, quiet Qt messages) comes from tests/support.
function(zelk_add_fuzzer target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/FuzzInitialize.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()

# zelk_add_fuzz_target(<target> FUNCTION <name> SOURCES ... [LIBS ...] [GUI]): a harness whose entry
# (tests/support/FuzzEntry.cpp) calls ZelkTest::<name>(data, size) and stops the run when it returns
# false; the target's sources, shared with the test that writes its seeds, may use
# tests/support/FuzzFiles.h. GUI: a GUI application on the offscreen platform.
function(zelk_add_fuzz_target target)
  cmake_parse_arguments(ARG "GUI" "FUNCTION" "SOURCES;LIBS" ${ARGN})
  zelk_add_fuzzer(${target} SOURCES ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/FuzzEntry.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/FuzzFiles.cpp LIBS ${ARG_LIBS} zelk_utils Qt5::Core)
  target_compile_definitions(${target} PRIVATE ZELK_FUZZ_FUNCTION=${ARG_FUNCTION})
  if(ARG_GUI)
    target_compile_definitions(${target} PRIVATE ZELK_FUZZ_GUI)
    target_link_libraries(${target} PRIVATE Qt5::Gui)
  endif()
endfunction()

# zelk_expect_one_test_run(<ctest name>): the run of a GoogleTest program with a filter passes only
# where one test ran and passed; a filter that names no test of the program passes it with none run.
function(zelk_expect_one_test_run test)
  set_tests_properties(${test} PROPERTIES
    PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 1 test\\."
    FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
endfunction()

# zelk_desktop_language_tests(<name> <target> [GL])
# The test <name>.OnTheDesktopOfThisRun of <target> on desktops of 1280 x 1024 and 1024 x 768, each
# on an X server of its own, with the desktop in Italian, English and German (the older programs
# start in English there). The test reads nothing but the desktop it runs on, at the unrounded scale
# the programs take from the screen (Xvfb's 100 dots an inch: 1024 pixels are 983 of the windows').
# With GL the windows draw with Mesa's software renderer, as a user's desktop does; without it, with
# no OpenGL at all.
function(zelk_desktop_language_tests name target)
  cmake_parse_arguments(ARG "GL" "" "" ${ARGN})
  if(ARG_GL)
    # On the run's own server, not on one the test program would start at another size.
    set(gl "ZELK_SHARED_DISPLAY=1;")
    set(labels gl)
  else()
    set(gl "QT_XCB_GL_INTEGRATION=none;")
    set(labels unit)
  endif()
  foreach(screen 1280x1024 1024x768)
    foreach(locale it_IT en_US de_DE)
      string(SUBSTRING ${locale} 0 2 language)
      add_test(NAME ${name}.OnDesktop${screen}.${language}
        COMMAND xvfb-run -a -s "-screen 0 ${screen}x24" $<TARGET_FILE:${target}>
          --gtest_filter=${name}.OnTheDesktopOfThisRun)
      set_tests_properties(${name}.OnDesktop${screen}.${language} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_ENABLE_HIGHDPI_SCALING=1;QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough;${gl}LC_ALL=${locale}.UTF-8;LANG=${locale}.UTF-8;LANGUAGE=${language};ZELK_DESKTOP_RUN=1"
        LABELS ${labels} TIMEOUT 300)
      zelk_expect_one_test_run(${name}.OnDesktop${screen}.${language})
    endforeach()
  endforeach()
endfunction()
