# Sourced by the README's commands: installs the Debian packages that are
# missing, as root or through sudo, and nothing when all are there.
kalimora_need() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please run as root or install sudo." >&2; return 1; }
    sudo="sudo"
  fi
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

KALIMORA_BUILD_PACKAGES=(g++ clang-format cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libicu-dev xvfb xauth fonts-dejavu-core fonts-hosny-amiri fonts-liberation
  python3 desktop-file-utils appstream xdg-utils poppler-utils)
# What scripts/package.sh needs to make and check the Debian package.
KALIMORA_PACKAGE_PACKAGES=(dpkg-dev file lintian)
# For scripts/bench_search.sh and scripts/bench_table.sh, which time whole
# processes side by side (jq is the import's reference).
KALIMORA_BENCH_PACKAGES=(hyperfine time jq)
