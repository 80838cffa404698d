# Sourced, not run: a Wine prefix for the Windows programs and their tests.
#   prepare_wine_prefix FOLDER null|x11
# exports WINEPREFIX (and quiet Wine settings) and, once per prefix:
# - null: Wine's null graphics driver, windows without an X server (the tests);
#   x11: an X server's windows with Wine's own frames (Managed=N: no window manager
#   needed, and closed dialogs do not stall);
# - the fonts a Windows system has: Wine's own (MS Sans Serif, System, Tahoma for the
#   dialogs) copied into the prefix, and Arial, Courier New and Times New Roman shown in
#   their metric twins from the Liberation family.
# A prefix keeps the driver it was made with: the tests give each driver a prefix of its
# own, so that no test changes a prefix another one is using.
#   windows_path PATH   prints the Windows path of a Linux path (drive Z: is the root)
#   wine_server_pid FOLDER   prints the process id of the prefix's Wine server (none: nothing)
prepare_wine_prefix() {
  export WINEPREFIX=$1
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  local driver=$2
  local ready="$WINEPREFIX/.prepared-$driver"
  [ -f "$ready" ] && return 0
  if [ -n "$(ls -A "$WINEPREFIX"/.prepared-* 2>/dev/null)" ]; then
    echo "the Wine prefix $WINEPREFIX was made for another driver" >&2
    return 1
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== Preparing the Wine prefix $WINEPREFIX" >&2
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w
  fi
  if [ "$(readlink "$WINEPREFIX/dosdevices/z:")" != / ]; then
    echo "the Wine prefix $WINEPREFIX has no drive Z: for the root" >&2
    return 1
  fi
  if [ "$driver" = null ]; then
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d null /f >/dev/null 2>&1
  else
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  fi
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$fonts/" 2>/dev/null || true
  local pair
  for pair in "Arial=Liberation Sans" "Courier New=Liberation Mono" "Times New Roman=Liberation Serif"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" /t REG_SZ \
      /d "${pair#*=}" /f >/dev/null 2>&1
  done
  # The settings take effect with Wine's next server; the next program must not meet the
  # one that is ending.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  touch "$ready"
}

# Wine's own winepath is a program of its own (a start of Wine, which can fail on a busy
# machine and then prints nothing); the prefixes map drive Z: to the root.
windows_path() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s' "${path//\//\\}"
}

# Wine's server keeps its socket and lock in server-<device>-<inode of the prefix> (hex), in
# /tmp/.wine-<uid>; Debian's Wine puts that folder in a random one under TMPDIR (or /tmp)
# named in the prefix's file "wineserver", or in /run/user/<uid>/wine when that exists.
wine_server_dir() {
  local prefix=$1 device inode root uid
  uid=$(id -u)
  read -r device inode < <(stat -L -c '%d %i' "$prefix" 2>/dev/null) || return 1
  if [ -d "/run/user/$uid" ]; then
    root="/run/user/$uid/wine"
  elif [ -s "$prefix/wineserver" ]; then
    root="${TMPDIR:-/tmp}/$(head -n 1 "$prefix/wineserver")"
  else
    root="/tmp/.wine-$uid"
  fi
  printf '%s/server-%x-%x' "$root" "$device" "$inode"
}

# The server is the process holding the lock file's write lock (/proc/locks names it).
wine_server_pid() {
  local lock inode
  lock="$(wine_server_dir "$1")/lock" || return 0
  inode=$(stat -c %i "$lock" 2>/dev/null) || return 0
  awk -v inode="$inode" '$4 == "WRITE" { n = split($6, id, ":"); if (id[n] == inode) { print $5; exit } }' \
    /proc/locks 2>/dev/null || true
}
