#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need; does nothing when all are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev
  libcurl4-openssl-dev
  fonts-dejavu-core fonts-wqy-microhei fonts-symbola
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
[ "$(id -u)" -ne 0 ] && SUDO=(sudo)

# Another package manager (an unattended upgrade, a second ./test) may hold apt's locks:
# wait for it, at most LOCK_WAIT seconds in all, instead of failing at once.
LOCK_WAIT=${UMBRAFOLD_LOCK_WAIT:-600}
LOCK_DEADLINE=$((SECONDS + LOCK_WAIT))
apt_get() {
  local log status
  log=$(mktemp)
  while true; do
    status=0
    DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=10 "$@" 2>"$log" || status=$?
    cat "$log" >&2
    if [ "$status" -eq 0 ] || ! grep -qiE 'could not get lock|unable to acquire|another process' "$log"; then
      rm -f "$log"
      return "$status"
    fi
    if [ "$SECONDS" -ge "$LOCK_DEADLINE" ]; then
      echo "deps.sh: another package manager still holds the lock after ${LOCK_WAIT} s; try again later" >&2
      rm -f "$log"
      return "$status"
    fi
    echo "deps.sh: another package manager holds the lock; waiting" >&2
    sleep 5
  done
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq "${missing[@]}"
