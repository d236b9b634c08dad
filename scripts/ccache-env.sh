# shellcheck shell=bash
# The compiler cache's settings of every build, sourced by scripts/build.sh and scripts/check-package.sh.
# A fresh clone in another folder must hit the cache the last build filled: paths below the
# checkout are hashed relative to it, and the build's folder is not hashed (debug information keeps
# the folder of the build that filled the cache).
# Usage: CCACHE_BASEDIR=<checkout> source scripts/ccache-env.sh
export CCACHE_BASEDIR
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
export CCACHE_COMPILERCHECK=content
