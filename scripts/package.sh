#!/usr/bin/env bash
# Builds the Debian package build-deb/kalimora_VERSION_ARCH.deb: the programs
# with Debian's hardening flags, the Indonesian translation imported into
# QURAN.DAT with its notice, and checks the package with lintian.
#
#   scripts/package.sh
#   sudo apt install ./build-deb/kalimora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/real_text.sh
kalimora_need "${KALIMORA_BUILD_PACKAGES[@]}" "${KALIMORA_PACKAGE_PACKAGES[@]}"
kalimora_quran_json

# A fresh tree each time, so that no setting of an earlier build slips in.
rm -rf build-deb
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DKALIMORA_BENCH=OFF -DKALIMORA_QURAN_JSON="$KALIMORA_QURAN_JSON" >/dev/null
cmake --build build-deb -j "$(nproc)"
(cd build-deb && cpack -G DEB)

package=$(ls build-deb/kalimora_*.deb)
echo "== lintian $package =="
lintian --fail-on error,warning --info "$package"
echo "$package"
