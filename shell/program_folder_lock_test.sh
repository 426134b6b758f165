#!/usr/bin/env bash
# One set of configurations, one running configurator. While a first copy runs, a second copy
# is refused and the first keeps its lock: also when a folder or a dangling link stands under
# the lock file's name, when the program folder is read-only for the user, and when two program
# folders share their configurations through a link. An open configuration is held the same
# way, also where two program folders reach it through a link. A folder that cannot be locked
# at all is refused with the system's reason.
#   program_folder_lock_test.sh PROGRAM
set -euo pipefail
program=$1
work=$(cd "$(mktemp -d)" && pwd -P)
chmod 755 "$work"
started=()
stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
cleanup() {
  for pid in "${started[@]}"; do stop "$pid"; done
  chmod -R u+rwx "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Permission bits bind root in nothing: as root, copies that must meet them run as nobody.
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)

# install FOLDER: a program folder with the program in it.
install_program() {
  mkdir -p "$1"
  cp "$program" "$1/loomwright"
  chmod 755 "$1" "$1/loomwright"
}

# start FOLDER NAME [RUNNER...]: starts the program of FOLDER in the background, its output in
# $work/NAME.out; $last is its process id. Copies that are stopped leak nothing worth a report.
start() {
  local folder=$1 name=$2
  shift 2
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 LSAN_OPTIONS= "$@" "$folder/loomwright" \
    > "$work/$name.out" 2>&1 &
  last=$!
  started+=("$last")
}

# holds PID FOLDER: the process holds the system's lock on the folder (links resolved).
holds() {
  local inode
  inode=$(stat -L -c %i "$2")
  grep -Eq "FLOCK +ADVISORY +WRITE +$1 +[0-9a-f]+:[0-9a-f]+:$inode " /proc/locks
}
said() { grep -qF -- "$2" "$work/$1.out"; }
# eventually COMMAND...: true once the command is, within 60 s.
eventually() {
  for _ in $(seq 1 600); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# refused FIRST SECOND LOCKED MESSAGE [RUNNER...]: with the program of FIRST running, the program
# of SECOND says MESSAGE, and the first still holds LOCKED.
refused() {
  local first_folder=$1 second_folder=$2 locked=$3 message=$4
  shift 4
  start "$first_folder" first "$@"
  local first=$last
  eventually holds "$first" "$locked" || fail "the first copy in $first_folder holds no lock on $locked: $(cat "$work/first.out")"
  start "$second_folder" second "$@"
  local second=$last
  eventually said second "$message" || fail "the copy in $second_folder did not say: $message; it said: $(cat "$work/second.out")"
  holds "$first" "$locked" || fail "the first copy lost its lock on $locked"
  stop "$second"
  stop "$first"
}

in_use() { echo "The $1 $2 is in use by another copy of the configurator."; }

# A folder under the lock file's name.
install_program "$work/folder"
mkdir "$work/folder/Loomwright.lock"
refused "$work/folder" "$work/folder" "$work/folder" "$(in_use "program folder" "$work/folder")"

# A dangling link under the lock file's name, which is not followed.
install_program "$work/dangling"
ln -s "$work/nowhere" "$work/dangling/Loomwright.lock"
refused "$work/dangling" "$work/dangling" "$work/dangling" "$(in_use "program folder" "$work/dangling")"
[ ! -e "$work/nowhere" ] || fail "the lock was written through a link"

# A program folder the user may only read, with its folders made beforehand.
install_program "$work/read-only"
mkdir "$work/read-only/"{MASTER,PROJECTS,LANGUAGE,PROFINET_Catalog}
chmod 555 "$work/read-only" "$work/read-only/"*/
refused "$work/read-only" "$work/read-only" "$work/read-only" "$(in_use "program folder" "$work/read-only")" "${as_user[@]}"

# Two program folders whose configurations are one folder through a link.
install_program "$work/first"
mkdir "$work/first/PROJECTS"
install_program "$work/second"
ln -s "$work/first/PROJECTS" "$work/second/PROJECTS"
refused "$work/first" "$work/second" "$work/first/PROJECTS" "$(in_use "configurations folder" "$work/first/PROJECTS")"

# Two program folders with one configuration linked into both, each reopening it at start: the
# second copy is refused the configuration the first has open.
install_program "$work/c1"
mkdir -p "$work/c1/PROJECTS/plant/bin"
install_program "$work/c2"
mkdir "$work/c2/PROJECTS"
ln -s "$work/c1/PROJECTS/plant" "$work/c2/PROJECTS/plant"
for copy in c1 c2; do
  echo '<Conf_Settings><lastproj><projectname>plant</projectname></lastproj></Conf_Settings>' > "$work/$copy/Loomwright.xml"
done
refused "$work/c1" "$work/c2" "$work/c1/PROJECTS/plant" "$(in_use configuration "$work/c1/PROJECTS/plant")"

# A program folder the user may not even list cannot be locked: the program says why and ends.
install_program "$work/unlisted"
chmod 311 "$work/unlisted"
start "$work/unlisted" unlisted "${as_user[@]}"
eventually said unlisted "The program folder $work/unlisted cannot be locked: Permission denied." ||
  fail "no word that the folder cannot be locked: $(cat "$work/unlisted.out")"
stop "$last"
echo "ok"
