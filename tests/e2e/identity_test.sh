#!/usr/bin/env bash
# The executable's identity: its file name and the record that carries its title, description
# and version.
set -euo pipefail
program="$1"
[[ "$(basename "$program")" == ssstarwick.scr ]] || { echo "FAIL: file name $(basename "$program")"; exit 1; }
record="$(readelf -p .ssstarwick.identity "$program")"
# The values the host must see, written out here rather than taken from the build, so that a
# wrong project() line fails this test instead of passing through it.
for entry in Title=SCRNSAVE:SsStarwick FileDescription=SCRNSAVE:SsStarwick \
             OriginalFilename=ssstarwick.scr InternalName=ssstarwick FileVersion=1.00.0001 \
             ProductVersion=1.00.0001 FileVersionNumbers=1.0.0.1 Language=0411 CodePage=1200; do
    grep -qF "$entry" <<<"$record" || { echo "FAIL: no $entry in the identity record"; exit 1; }
done
echo "identity: ok"
