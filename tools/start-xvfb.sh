# Sourced by scripts that need an X display: starts Xvfb on a display it
# picks itself, waits until it is ready, and points DISPLAY and Qt at it.
# Sets `xvfb` to its process id; the caller stops it.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$displayfile" ] && break; sleep 0.05; done
display=:$(cat "$displayfile")
rm -f "$displayfile"
export DISPLAY=$display
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME
