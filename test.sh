#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs the tests: in the build that players get, and
# again under the address and undefined-behaviour sanitizers. Arguments go to CTest: try -R Whale.
set -euo pipefail
cd "$(dirname "$0")"

Tools/install-packages.sh clang-format libgtest-dev libgmock-dev default-jdk-headless xvfb xauth xdotool

find Classes Engine Hosts Tests Tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

for build in default:build sanitize:build/sanitize; do
    cmake --preset "${build%:*}" --log-level=WARNING >/dev/null
    cmake --build "${build#*:}" --parallel "$(nproc)"
    ctest --test-dir "${build#*:}" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
done
