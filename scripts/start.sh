#!/usr/bin/env bash
# Sets up, builds the editor alone (no tests, benchmarks or fuzz replays) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh --target orvanta

if [ "$(uname -s)" = Linux ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'MSG'
Orvanta je okenní program a potřebuje grafické prostředí (X11 nebo Wayland).
Orvanta is a desktop program and needs a display (X11 or Wayland).
Without one, start it on a virtual screen:  xvfb-run -a scripts/start.sh
MSG
    exit 1
fi
exec build/app/orvanta
