# Sourced by run.sh and test.sh: installs the Debian packages the build needs
# (only the missing ones) and configures and builds the project in build/.

QUORVIN_PACKAGES="cmake ninja-build g++ make pkg-config qtbase5-dev qtbase5-dev-tools qttools5-dev \
libqt5sql5-sqlite libtinyxml-dev openssl libssl-dev libsecret-1-dev ccache \
openjdk-17-jdk-headless default-jre-headless libasm-java poppler-utils"

# The benchmarks under bench/.
QUORVIN_PACKAGES="$QUORVIN_PACKAGES libbenchmark-dev"

quorvin_install_packages() {
  local missing=""
  for p in $QUORVIN_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing || return 1
}

quorvin_jobs() { nproc 2>/dev/null || echo 2; }

quorvin_build() {
  local dir="$1"; shift
  cmake -S "$QUORVIN_ROOT" -B "$dir" -G Ninja "$@" || return 1
  cmake --build "$dir" -j"$(quorvin_jobs)" || return 1
}
