# Shared by ./play and ./test: installs what is missing and builds. Source it from the repository root.

install_packages() {
  local entry missing=()
  while read -r entry; do
    if [[ $entry == *:* ]]; then
      command -v "${entry#*:}" >/dev/null || missing+=("${entry%:*}")
    elif [[ $(dpkg-query -W -f='${db:Status-Status}' "$entry" 2>/dev/null) != installed ]]; then
      missing+=("$entry")
    fi
  done < <(grep -vE '^(#|$)' packages.txt)
  ((${#missing[@]})) || return 0

  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# The programs that the tests talk to, at the versions of the lock file.
install_test_peers() {
  [[ tests/peers/node_modules/.package-lock.json -nt tests/peers/package-lock.json ]] ||
    npm ci --prefix tests/peers --no-audit --no-fund --ignore-scripts >&2
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
