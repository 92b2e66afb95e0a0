#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvin with the given arguments.
set -euo pipefail
QUORVIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$QUORVIN_ROOT/scripts/setup.sh"
quorvin_install_packages
quorvin_build "$QUORVIN_ROOT/build"
if [ -x "$QUORVIN_ROOT/build/bin/quorvin" ]; then
  exec "$QUORVIN_ROOT/build/bin/quorvin" "$@"
fi
echo "Built; the program itself is not part of this build yet."
