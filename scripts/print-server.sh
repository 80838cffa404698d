# Sourced, not run: a private CUPS print server for the Windows tests, with one PostScript
# queue whose device is a file, so that a job printed under Wine can be read back.
#   start_print_server FOLDER   -> CUPS_SERVER exported; the queue "Drukarka" is the default;
#                                  its jobs land in FOLDER/out/print.ps
#   stop_print_server FOLDER
# Wine reads CUPS_SERVER when its server starts: start Wine's server after this.
start_print_server() {
  local folder=$1
  stop_print_server "$folder"
  rm -rf "$folder"
  mkdir -p "$folder"/{spool/tmp,cache,run,log,out}
  chmod 1777 "$folder/out" "$folder/spool/tmp"
  cat >"$folder/cupsd.conf" <<CONF
Listen $folder/run/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
  cat >"$folder/cups-files.conf" <<CONF
ServerRoot $folder
RequestRoot $folder/spool
CacheDir $folder/cache
StateDir $folder/run
TempDir $folder/spool/tmp
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
FileDevice Yes
Sandboxing Relaxed
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
  cupsd -f -c "$folder/cupsd.conf" -s "$folder/cups-files.conf" </dev/null >/dev/null 2>&1 &
  echo $! >"$folder/cupsd.pid"
  export CUPS_SERVER="$folder/run/cups.sock"
  local tries=0
  until lpstat -r >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 50 ] || { echo "the private print server did not start" >&2; return 1; }
    sleep 0.2
  done
  # A server that answers lpstat may still drop its first connections on a busy machine
  # ("Bad file descriptor"): the queue is asked for up to three times.
  local made=0
  : >"$folder/log/lpadmin.log"
  for tries in 1 2 3; do
    if lpadmin -p Drukarka -E -v "file://$folder/out/print.ps" -m drv:///sample.drv/generic.ppd \
         2>>"$folder/log/lpadmin.log" && lpadmin -d Drukarka 2>>"$folder/log/lpadmin.log"; then
      made=1
      break
    fi
    sleep 1
  done
  if [ "$made" -ne 1 ]; then
    echo "the private print server refused the queue Drukarka:" >&2
    grep -v 'drivers are deprecated' "$folder/log/lpadmin.log" >&2 || true
    tail -5 "$folder/log/error_log" >&2 2>/dev/null || true
    return 1
  fi
}

stop_print_server() {
  local folder=$1
  if [ -f "$folder/cupsd.pid" ]; then
    local pid
    pid=$(cat "$folder/cupsd.pid")
    # Only the print server of this folder: a number left from an earlier run may by now
    # belong to another program.
    if grep -qF -- "$folder/cupsd.conf" "/proc/$pid/cmdline" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
    fi
    rm -f "$folder/cupsd.pid"
  fi
}
