#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan, writes their seed corpora from
# the tests (ZELK_FUZZ_SEEDS) and runs each target: once over its seeds by default, or for the given
# number of seconds each, one process per target.
# Usage: scripts/fuzz.sh [seconds]   (ZELK_JOBS caps the compile jobs, as in build.sh)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-0}"
# Fuzzing wants fast targets; the replay runs each seed once, so its build skips the optimiser and
# costs well under half as much on a cold cache.
if [ "$SECONDS_EACH" -gt 0 ]; then
  FUZZ_DIR="$ROOT/build-fuzz"
  OPTIMIZE="-O1"
else
  FUZZ_DIR="$ROOT/build-fuzz-replay"
  OPTIMIZE="-O0"
fi
TESTS_DIR="${ZELK_TESTS_DIR:-$ROOT/build-tests}"
SEEDS="$FUZZ_DIR/seeds"

# Target, seed folder, test executable and the filter of the test that writes the seeds.
TARGETS=(
  "zelk_study_reader_fuzzer study zelk_studies_tests StudyFuzzSeedsTest.*"
  "zelk_clinical_card_reader_fuzzer card zelk_studies_tests StudyClinicalCardChunk.FuzzSeeds*"
  "zelk_lab_model_reader_fuzzer qvr zelk_geometry_tests LabModelRobustnessTest.FuzzSeeds*"
  "zelk_mesh_import_fuzzer meshimport zelk_geometry_import_tests MeshImportFuzzSeeds.*"
  "zelk_archive_reader_fuzzer archive zelk_utils_tests ArchiveFileTest.FuzzSeeds*"
  "zelk_recent_files_fuzzer recentfiles zelk_utils_tests RecentFilesTest.FuzzSeeds*"
  "zelk_implant_catalogue_fuzzer catalogue zelk_implants_tests ImplantCatalogueFuzzSeeds.*"
  "zelk_scan_body_catalogue_fuzzer scanbodies zelk_implants_tests ScanBodyCatalogueFuzzSeeds.*"
  "zelk_bracket_positions_reader_fuzzer brackets zelk_geometry_brackets_tests BracketPositionsFileTest.FuzzSeeds*"
  "qerdan_project_reader_fuzzer qerdan qerdan_tests ProjectFileTest.FuzzSeeds*"
  "zelk_tooth_palette_fuzzer palette zelk_components_dialog_tests ToothPaletteFuzzSeeds.*"
  "zelk_picture_side_file_fuzzer sidefile zelk_images_tests PictureSideFileFuzzSeeds.*"
  "older_package_check_fuzzer packagecheck older_tests PackageCheckFuzzSeeds.*"
  "zelk_dicom_reader_fuzzer dicom zelk_layers_tests DicomFuzzSeeds.*"
  "zelk_dicom_series_fuzzer dicomseries zelk_layers_tests DicomSeriesFuzzSeeds.*"
  "older_rtf_fuzzer rtf older_tests OlderFuzzSeeds.NotesRtf"
  "older_zip_fuzzer zip older_tests OlderFuzzSeeds.ZipArchives"
  "older_ini_fuzzer ini older_tests OlderFuzzSeeds.IniFiles"
  "older_registry_fuzzer registry older_tests OlderFuzzSeeds.RegistryFiles"
  "older_update_reply_fuzzer updatereply older_tests OlderFuzzSeeds.UpdateReplies"
  "older_metafile_fuzzer metafile older_tests OlderFuzzSeeds.Metafiles"
  "older_signed_list_fuzzer signedlist older_tests OlderFuzzSeeds.SignedLists"
  "suite_version_query_fuzzer versionquery suiteupdate_tests DueCheckTest.FuzzSeeds"
  "zelk_jaw_motion_fuzzer jawmotion zelk_zebris_tests JawMotionFuzzSeeds.*"
  "plexa_model_file_fuzzer plexamodel plexa_tests PlexaModelFileFuzzSeeds.*"
  "byx_objects_fuzzer byxobjects byx_tests ElementiTest.FuzzSeeds*"
  "byx_patient_archive_fuzzer patientarchive byx_tests PatientArchiveFuzzSeeds.*"
  "byx_old_project_fuzzer byxoldproject byx_old_tests ByxOldToothDraftTest.FuzzSeeds*"
  "zelk_settings_file_fuzzer settings zelk_applicationsettings_tests ApplicationSettingsFileTest.FuzzSeeds*"
  "zelk_interview_template_fuzzer interview zelk_interview_tests InterviewFuzzSeeds.*"
)

fuzzers=()
tests=()
for entry in "${TARGETS[@]}"; do
  read -r fuzzer _ test _ <<<"$entry"
  fuzzers+=("$fuzzer")
  tests+=("$test")
done

ZELK_TARGETS="${tests[*]}" "$ROOT/scripts/build.sh" "$TESTS_DIR" Release
# Line tables only: the reports keep their lines, and this second build of the libraries spends
# little time in the debug-information writer. Its libraries compile in batches.
CC=clang CXX=clang++ ZELK_TARGETS="${fuzzers[*]}" "$ROOT/scripts/build.sh" "$FUZZ_DIR" RelWithDebInfo \
  -DZELK_FUZZ=ON -DZELK_SANITIZE=ON -DZELK_BUILD_BENCH=OFF -DZELK_UNITY_LIBRARIES=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$OPTIMIZE -gline-tables-only -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$OPTIMIZE -gline-tables-only -DNDEBUG"

rm -rf "$SEEDS"
mkdir -p "$SEEDS"
for entry in "${TARGETS[@]}"; do
  read -r _ folder test filter <<<"$entry"
  mkdir -p "$SEEDS/$folder"
  QT_QPA_PLATFORM=offscreen ZELK_FUZZ_SEEDS="$SEEDS" "$TESTS_DIR/tests-bin/$test" --gtest_filter="$filter" >/dev/null
done

# shellcheck source=scripts/sanitizer-env.sh
source "$ROOT/scripts/sanitizer-env.sh"
# Targets that read JSON through Qt: their leak reports need the whole stack to reach the
# suppression of Qt's own leak.
FULL_UNWIND="zelk_tooth_palette_fuzzer"
# Targets whose promise includes time and memory: a run past these limits is a finding.
declare -A LIMITS=(["byx_patient_archive_fuzzer"]="-timeout=30 -rss_limit_mb=2048" ["suite_version_query_fuzzer"]="-timeout=30")
status=0
for entry in "${TARGETS[@]}"; do
  read -r fuzzer folder _ _ <<<"$entry"
  binary="$FUZZ_DIR/bin/$fuzzer"
  asan="abort_on_error=1"
  [[ " $FULL_UNWIND " == *" $fuzzer "* ]] && asan="$asan:fast_unwind_on_malloc=0"
  if [ "$SECONDS_EACH" -gt 0 ]; then
    corpus="$FUZZ_DIR/corpus/$folder"
    mkdir -p "$corpus" "$FUZZ_DIR/findings/$folder"
    # shellcheck disable=SC2086
    ASAN_OPTIONS="$asan" "$binary" -max_total_time="$SECONDS_EACH" -print_final_stats=1 ${LIMITS[$fuzzer]:-} \
      -artifact_prefix="$FUZZ_DIR/findings/$folder/" "$corpus" "$SEEDS/$folder" || status=1
  else
    # Once over the seeds: catches what only another compiler's build gets wrong.
    # shellcheck disable=SC2086
    ASAN_OPTIONS="$asan" "$binary" -runs=0 ${LIMITS[$fuzzer]:-} "$SEEDS/$folder" || status=1
  fi
done
exit $status
