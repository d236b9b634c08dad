# The sanitizers' options for running the tests of a ZELK_SANITIZE=ON build; sourced by
# scripts/test.sh, scripts/sanitize-changed.sh and scripts/fuzz.sh. ROOT is the checkout.
# Leak checks are on by default; the drawing tests turn them off in their own main.
export ASAN_OPTIONS="abort_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
