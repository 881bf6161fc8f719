# What ./play, ./check, .ci/run and sounds/make share. They source it from the project's root.

# install_packages [list]: installs whichever of the list's packages are missing (packages.txt).
install_packages() {
  local list=${1:-packages.txt}
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. This needs the likes of:" >&2
    sed 's/^/  /' "$list" >&2
    return
  fi

  local package missing=()
  for package in $(<"$list"); do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get -o DPkg::Lock::Timeout=300)
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Installing the packages needs root or sudo. As root, run:" \
        "apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      return 1
    fi
    apt=(sudo "${apt[@]}")
  fi

  # apt's own figures, from a run that stops before it changes anything.
  local log=$PWD/build/install.log sizes
  mkdir -p build
  "${apt[@]}" update >"$log" 2>&1 || true # one broken source must not stop the install
  sizes=$({ "${apt[@]}" install --assume-no --no-install-recommends "${missing[@]}" 2>>"$log" || :; } |
    sed -n 's/^Need to get \(.*\) of archives\./\1 to download/p
            s/^After this operation, \(.*\) of additional disk space.*/\1 on disk/p' |
    paste -sd ',' | sed 's/,/, /')
  local packages="${#missing[@]} Debian package"
  ((${#missing[@]} == 1)) || packages+=s
  echo "Installing $packages${sizes:+ ($sizes)}: ${missing[*]}" >&2
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >>"$log" 2>&1 || {
    echo "Installing the packages failed: see $log" >&2
    return 1
  }
}

# Warnings stop CI's build and nobody else's. Each run says which: the cache would keep the last.
warnings() {
  if [[ ${CI:-} ]]; then echo -DSKOLLO_WERROR=ON; else echo -DSKOLLO_WERROR=OFF; fi
}

# Whether the folder was configured with these -DNAME=VALUE options.
configured_as() {
  local cache=$1/CMakeCache.txt option name value
  [[ -f $1/build.ninja && -f $cache ]] || return 1
  for option in "${@:2}"; do
    name=${option#-D} value=${option#*=}
    name=${name%%=*} name=${name%%:*}
    [[ $option == -D*=* && $(sed -n "s/^$name:[A-Z]*=//p" "$cache") == "$value" ]] || return 1
  done
}

# Fits what the build and the tests print to the terminal, or to 100 columns elsewhere. A terminal
# that cannot wipe a line gets the latter.
fit_lines() {
  local rows columns=0
  if [[ -t 1 && ${TERM:-dumb} != dumb ]]; then
    read -r rows columns < <(stty size </dev/tty 2>/dev/null) || columns=0
  fi
  awk -v columns="${columns:-0}" -f tools/fit_lines.awk
}

# build <folder> <target> [cmake option]...: ninja configures again itself when CMake files change.
build() {
  configured_as "$1" "${@:3}" ||
    CMAKE_GENERATOR=Ninja cmake -B "$1" --log-level=WARNING "${@:3}" 2>&1 | fit_lines
  cmake --build "$1" --target "$2" --parallel "${JOBS:-$(nproc)}" 2>&1 | fit_lines
}

# run_tests <folder> [ctest option]...
run_tests() {
  ctest --test-dir "$1" --parallel "${JOBS:-$(nproc)}" --output-on-failure --no-tests=error \
    "${@:2}" 2>&1 | fit_lines
}
