# Shared by ./run and ./test, which set $root first.

build=$root/build
build_packages=(g++ cmake ninja-build libsqlite3-dev unixodbc-dev libcli11-dev)
window_packages=(qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core)

# Installs those of the named Debian packages that are missing. Elsewhere it only says what is needed.
install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "KEVO needs what Debian packages as: $*" >&2
    return
  fi
  local missing=() package
  for package; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *'ok installed' ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  echo "Installing ${missing[*]}" >&2
  "${apt[@]}" update >&2
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

# build_in FOLDER TARGET [CMAKE OPTION...]
build_in() {
  local folder=$1 target=$2
  shift 2
  local wanted="$*"
  if [[ ! -f $folder/build.ninja || $(cat "$folder/.options" 2>/dev/null) != "$wanted" ]]; then
    cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@" >&2
    echo "$wanted" >"$folder/.options"
  fi
  cmake --build "$folder" --target "$target" -- --quiet >&2
}
