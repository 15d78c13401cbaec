#!/usr/bin/env bash
# The executable's identity: its file name and the record that carries its title, description
# and version.
set -euo pipefail
program="$1"
[[ "$(basename "$program")" == ssstarwick.scr ]] || { echo "FAIL: file name $(basename "$program")"; exit 1; }
record="$(readelf -p .ssstarwick.identity "$program")"
for entry in Title=SCRNSAVE:SsStarwick FileDescription=SCRNSAVE:SsStarwick \
             OriginalFilename=ssstarwick.scr InternalName=ssstarwick FileVersion=1.00.0001 \
             FileVersionNumbers=1.0.0.1; do
    grep -qF "$entry" <<<"$record" || { echo "FAIL: no $entry in the identity record"; exit 1; }
done
echo "identity: ok"
