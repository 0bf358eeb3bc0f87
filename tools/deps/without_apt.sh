#!/usr/bin/env bash
# On a system without apt: says which of the packages ./run needs are
# missing, by the names this system's own package manager gives them
# (tools/deps/other_systems.txt), and stops; with everything there it lets
# ./run go on. It installs nothing itself.
#
#   tools/deps/without_apt.sh DEBIAN-PACKAGE...
#
# MILTEA_OS_RELEASE names another os-release file to read the system's
# family from (/etc/os-release by default).
set -euo pipefail
here=$(dirname "$0")
os_release=${MILTEA_OS_RELEASE:-/etc/os-release}

id="" id_like="" name=""
if [ -r "$os_release" ]; then
  while IFS='=' read -r key value; do
    value=${value%\"}; value=${value#\"}
    case "$key" in
      ID) id=$value ;;
      ID_LIKE) id_like=$value ;;
      PRETTY_NAME) name=$value ;;
      NAME) name=${name:-$value} ;;
    esac
  done <"$os_release"
fi
family=""
for word in $id $id_like; do
  case "$word" in
    fedora | rhel | centos) family=fedora; break ;;
    arch) family=arch; break ;;
    debian | ubuntu) family=debian; break ;;
  esac
done
name=${name:-this system}

# Whether what a row's check names is on this machine.
is_there() {
  local check=${1#\?} kind what
  kind=${check%%:*}
  what=${check#*:}
  case "$kind" in
    command) command -v "$what" >/dev/null 2>&1 ;;
    file) [ -e "$what" ] ;;
    pkg-config) command -v pkg-config >/dev/null 2>&1 && pkg-config --exists "$what" ;;
    font)
      command -v fc-list >/dev/null 2>&1 || return 1
      local family_name
      IFS=',' read -ra families <<<"$what"
      for family_name in "${families[@]}"; do
        fc-list "$family_name" family | grep -q . || return 1
      done ;;
    fuzzer)
      command -v "$what" >/dev/null 2>&1 &&
        echo 'int LLVMFuzzerTestOneInput(const char *d, unsigned long n) { return 0; }' |
          "$what" -fsanitize=fuzzer -x c - -o /dev/null >/dev/null 2>&1 ;;
    *) return 1 ;;
  esac
}

declare -A fedora_name arch_name check_of
while read -r debian fedora arch check; do
  case "$debian" in '' | '#'*) continue ;; esac
  fedora_name[$debian]=$fedora
  arch_name[$debian]=$arch
  check_of[$debian]=$check
done <"$here/other_systems.txt"

missing=() unpackaged=() unknown=() optional=()
declare -A named
for package in "$@"; do
  if [ -z "${check_of[$package]:-}" ]; then
    unknown+=("$package")
    continue
  fi
  is_there "${check_of[$package]}" && continue
  case "$family" in
    fedora) ours=${fedora_name[$package]} ;;
    arch) ours=${arch_name[$package]} ;;
    *) ours=$package ;;
  esac
  if [ "$ours" = - ]; then
    unpackaged+=("$package")
    continue
  fi
  # One of this system's packages may give what two of Debian's do.
  IFS=',' read -ra names <<<"$ours"
  for one in "${names[@]}"; do
    [ -n "${named[$one]:-}" ] && continue
    named[$one]=yes
    if [ "${check_of[$package]:0:1}" = "?" ]; then optional+=("$one"); else missing+=("$one"); fi
  done
done

for package in ${unpackaged[@]+"${unpackaged[@]}"}; do
  case "$package" in
    timgm6mb-soundfont)
      echo "miltea: $name has no package of the TimGM6mb soundfont: with its TimGM6mb.sf2 in" \
           "/usr/share/sounds/sf2/ the tunes are rendered at build time; without it the game" \
           "synthesises them live (doc/BUILDING.md)." >&2 ;;
    *) echo "miltea: $name has no package of $package (Debian's name)." >&2 ;;
  esac
done
case "$family" in
  fedora) install="sudo dnf install" ;;
  arch) install="sudo pacman -S --needed" ;;
  *) install="" ;;
esac
# How to install a list of this system's packages.
install_line() {
  if [ -n "$install" ]; then echo "    $install $*"; else echo "    (Debian's names) $*"; fi
}
if ((${#missing[@]} + ${#unknown[@]} == 0)); then
  if ((${#optional[@]})); then
    echo "miltea: going on without what these give (doc/BUILDING.md says what the build does instead):" >&2
    install_line "${optional[@]}" >&2
  fi
  exit 0
fi
{
  echo "miltea: $name has no apt-get, so ./run cannot install what it needs itself."
  if ((${#missing[@]})); then
    echo "Install these first, then run ./run again:"
    install_line "${missing[@]}" ${optional[@]+"${optional[@]}"}
  fi
  if ((${#unknown[@]})); then
    echo "This also needs Debian's ${unknown[*]}, which only a Debian or Ubuntu system" \
         "(or a container of one) gives."
  fi
  echo "doc/BUILDING.md lists the packages for Debian, Ubuntu, Fedora and Arch Linux."
} >&2
exit 1
