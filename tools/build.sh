# What ./play, ./check and .ci/run share. They source it from the project's root.

# Installs whichever of packages.txt are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. The build needs the likes of:" >&2
    sed 's/^/  /' packages.txt >&2
    return
  fi

  local package missing=()
  for package in $(<packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  "${apt[@]}" update >&2 || true # one broken source must not stop the install
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

# build <folder> <target> [cmake option]...
build() {
  CMAKE_GENERATOR=Ninja cmake -B "$1" --log-level=WARNING "${@:3}"
  cmake --build "$1" --target "$2" --parallel "${JOBS:-$(nproc)}"
}

# run_tests <folder> [ctest option]...
run_tests() {
  ctest --test-dir "$1" --parallel "${JOBS:-$(nproc)}" --output-on-failure --no-tests=error "${@:2}"
}
