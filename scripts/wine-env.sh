# Sourced: a Wine prefix of the project's own, in the zh_CN locale, on the
# desktop's display or else on a virtual screen of our own. Everything Wine
# writes stays under $VANTREL_SCRATCH, never in the real home.
#
# The tests run the 64-bit build under the 64-bit loader, which works on
# every machine; $VANTREL_WINE32 runs the 32-bit product where the machine
# runs 32-bit programs natively.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export VANTREL_SCRATCH="${VANTREL_SCRATCH:-$root/build/wine}"
export WINEPREFIX="$VANTREL_SCRATCH/prefix"
export WINEARCH=win64
export VANTREL_WINE=/usr/lib/wine/wine64
VANTREL_WINE32=""
if [ ! -e /proc/sys/fs/binfmt_misc/qemu-i386 ] && /usr/lib/wine/wine --version >/dev/null 2>&1; then
  VANTREL_WINE32=/usr/lib/wine/wine
fi
export VANTREL_WINE32
export WINEDEBUG=-all
export LC_ALL=zh_CN.UTF-8
# The prefix's Desktop is a link to $HOME: keep it in our scratch folder.
export HOME="$VANTREL_SCRATCH/home"
# Keep Wine from turning links into desktop entries of the real user, and a
# program that crashes from waiting for a debugger: it ends at once instead.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;winedbg.exe=d"
mkdir -p "$HOME"

# The screen is up once our own Xvfb holds the display's lock and serves a
# client on it. An Xvfb that exits lost the display number to another
# program, or failed: the next number is tried. One that runs but serves
# nobody is a fault of its own.
start_virtual_screen() {
  local display pid log="$VANTREL_SCRATCH/xvfb.log"
  for display in $(seq 91 140); do
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      if [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$display-lock")" = "$pid" ] &&
        xdpyinfo -display ":$display" >/dev/null 2>&1; then
        export DISPLAY=":$display" VANTREL_XVFB_PID=$pid
        return 0
      fi
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      echo "no virtual screen: Xvfb on :$display runs but serves no client after 10 s" >&2
      return 1
    fi
    echo "Xvfb on :$display ended: $(tail -n 1 "$log"); trying the next display" >&2
  done
  echo "no virtual screen: no Xvfb came up on displays :91 to :140" >&2
  return 1
}

# A wineserver that has exited restarts all of Wine's services on the next
# start: settings go in one regedit call and the server stays up.
make_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$VANTREL_WINE" wineboot -i >/dev/null 2>&1
    local settings="$VANTREL_SCRATCH/settings.reg"
    # Without a window manager Wine stalls on hiding an active window unless
    # its windows are unmanaged; 宋体 is drawn in a Song face, crisp at 12 px.
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
      '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="N"' '' \
      '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
      '"宋体"="AR PL UMing CN"' '"SimSun"="AR PL UMing CN"' \
      '"新宋体"="AR PL UMing CN"' '"NSimSun"="AR PL UMing CN"' |
      iconv -f UTF-8 -t UTF-16 >"$settings"
    "$VANTREL_WINE" regedit /S "$settings" >/dev/null 2>&1
  fi
  wineserver -p 2>/dev/null || true  # already up
  "$VANTREL_WINE" cmd /c ver >/dev/null 2>&1  # starts Wine's services once
}

stop_wine() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  [ -n "${VANTREL_XVFB_PID:-}" ] && kill "$VANTREL_XVFB_PID" 2>/dev/null || true
}
