#!/usr/bin/env bash
# Installs the Debian packages the project needs when they are missing, makes the Polish
# locale the tests use, then configures and builds into build/.
# As root it installs with apt-get; otherwise it prints the exact command and stops.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n xvfb libxcb1-dev
  proj-bin libproj-dev libtiff-dev proj-data geographiclib-tools
  locales fonts-liberation poppler-utils time
  python3 python3-mpmath
  clang libclang-rt-14-dev
)

source scripts/packages.sh
install_missing_packages "${packages[@]}"

# The number-reading tests run under a Polish locale (decimal comma).
if ! locale -a 2>/dev/null | grep -qix 'pl_PL.utf8'; then
  if [ "$(id -u)" -eq 0 ]; then
    sed -i 's/^# *\(pl_PL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
  else
    echo "note: locale pl_PL.UTF-8 is missing; run 'locale-gen pl_PL.UTF-8' as root" >&2
  fi
fi

# Warnings are errors here: both commands of the README share this one configuration of
# build/ (so neither rebuilds the other's objects) on the Debian 12 compiler it installs.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build -j"$(nproc)"
