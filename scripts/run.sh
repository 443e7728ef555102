#!/usr/bin/env bash
# Installs what is missing, builds everything and starts Kivo1 with the shipped
# content. Without a display it starts Kivo1 under Xvfb, saves a screenshot of
# the window after start-up and says where it is.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
bash scripts/setup-deps.sh
bash scripts/build.sh
build=${KIVO_BUILD_DIR:-build}
program="$build/bin/Kivo1"
if [ ! -x "$program" ]; then
  echo "Kivo1 was not built; see the build output above." >&2
  exit 1
fi
export QT_MEDIA_BACKEND=${QT_MEDIA_BACKEND:-gstreamer}

if [ -n "${DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

shot="$here/$build/kivo1-startup.png"
seconds=${KIVO_RUN_SECONDS:-12}
cat > "$build/kivo1-shot.sh" <<INNER
#!/usr/bin/env bash
"$program" "\$@" &
pid=\$!
sleep $seconds
import -window root "$shot"
kill \$pid 2>/dev/null || true
wait \$pid 2>/dev/null || true
INNER
echo "No display: starting Kivo1 under Xvfb for $seconds s to take a screenshot..."
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$build/kivo1-shot.sh" "$@"
echo "Screenshot of Kivo1 after start-up: $shot"
